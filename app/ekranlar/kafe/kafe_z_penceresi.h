#pragma once

// "Kafe kasası — X / Z": the cafe register's day end. The Z tab shows the open period and the
// drawer count and closes the period on the server; the X tab is the interim report, printed
// without closing anything; "Geçmiş" lists the stored closings. The close runs in the signed-in
// user's flow (kafe_z_akisi), not in the window: a close whose answer was lost is shown again
// whenever the window opens, and only that same request can settle it.

#include "app/ekranlar/kafe/kafe_hata.h"
#include "app/ekranlar/kafe/kafe_yetki.h"
#include "app/ekranlar/kafe/kafe_z_veri.h"
#include "app/ekranlar/kasa/cekirdek/kasa_fis.h"

#include <QMap>
#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QVBoxLayout;
class QHBoxLayout;

namespace tarvix {

class Kapsayici;
class KafeZAkisiKaynagi;
class KafeZGecmisi;
class FormBekcisi;
class KfGirdi;
class KafeBanknotSayimi;

// The receipts of the day's close: the X report of the open period, the Z of a close (with the
// session captured when it started), and the reprint of a stored Z. Empty ones print nothing.
struct KafeZFisleri {
    std::function<KasaFis(const KafeKasaOzeti &ozet, const QString &yazdiran)> x{};
    std::function<KasaFis(const KafeKapanisSonucu &sonuc, const std::optional<KafeKasaOturumu> &oturum,
                          const QString &yazdiran)>
        z{};
    std::function<KasaFis(const KafeZDetayi &detay)> yenidenBasim{};
};
// The receipts this build has.
KafeZFisleri kafeZFisleri();

class KafeZPenceresi : public QWidget {
    Q_OBJECT
public:
    enum class Sekme { z, x, gecmis };

    // What the window uses of its surroundings; tests give their own.
    struct Ortam {
        KafeZIstemci &istemci;
        KafeZAkisiKaynagi &akislar;
        KafeYetki yetki{};
        QString yazdiran{}; // the signed-in user's name, printed on the receipts
        // The till's danger confirmation: title, confirm label, points.
        std::function<QCoro::Task<bool>(QWidget *, QString, QString, QStringList)> onay{};
        std::function<QCoro::Task<bool>(QWidget *)> kasaAyar{};
        // Prints a receipt and tells the outcome; true when it printed.
        std::function<QCoro::Task<bool>(QWidget *, KasaFis, QString basari)> fisBas{};
        KafeZFisleri fisler{};
        // The pause before the history's finance post is sent again (tests shorten it).
        std::chrono::milliseconds gecikme{2000};
    };

    explicit KafeZPenceresi(Ortam ortam, QWidget *ust = nullptr);
    ~KafeZPenceresi() override;

    // The frame with its header and close control, for dpxDiyalogAc.
    QWidget *cerceve();

    // ---- State, for tests ----
    Sekme sekme() const { return sekme_; }
    const std::optional<KafeKasaOzeti> &ozet() const { return ozet_; }
    const std::optional<KafeHata> &yukHatasi() const { return yukHatasi_; }
    bool yukleniyor() const { return yukleniyor_; }
    const QString &yerelHata() const { return yerelHata_; }
    const QMap<int, int> &sayimlar() const { return sayimlar_; }
    int sayimNesli() const { return cizilenSayim_; }
    int gecmisNesli() const { return cizilenGecmis_; }
    const QString &sayilanMetni() const { return sayilanMetni_; }
    // The difference the count box shows now; none without a readable count.
    std::optional<double> farkTahmini() const;
    // The session a printed Z names: the one of the period the close started on.
    const std::optional<KafeKasaOturumu> &kapanisOturumu() const { return kapanisOturumu_; }

    // ---- Actions ----
    QCoro::Task<> yukle(bool sessiz = false);
    void sekmeSec(Sekme sekme);
    void sayilanYaz(const QString &metin);
    void notYaz(const QString &metin);
    void sayimDegisti(int kupur, int adet);
    void sayimSifirla();
    QCoro::Task<> kapat();
    QCoro::Task<> tekrarDene();
    QCoro::Task<> kasaAyarla();
    QCoro::Task<> xYazdir();
    QCoro::Task<> zYazdir();
    // Ignored while sending; asks first while kirli; a finished or refused close is reset; then
    // the window goes.
    void pencereyiKapat();
    // A count, a counted amount or a note typed and not closed with.
    bool kirli() const;

private:
    void kapanisiBitir();
    void kapanistanSonra(const std::optional<KafeKapanisSonucu> &sonuc);
    void kur();
    void basligiKur();
    void sekmeleriKur();
    void altBandiKur();
    QWidget *govdeKur();
    QWidget *yukDurumu();
    QWidget *zGovdesi();
    QWidget *ozetSutunu();
    QWidget *sayimSutunu();
    QWidget *sonucGorunumu(const KafeKapanisSonucu &s);
    QWidget *belirsizGorunumu();
    QWidget *kasaDugmesi(const QString &etiket, const QString &anahtar);
    void farkiGuncelle();
    bool gonderiliyor() const;

    Ortam o_;
    QString sayilanMetni_;
    QString notMetni_;
    std::optional<KafeKasaOzeti> ozet_;
    std::optional<KafeHata> yukHatasi_;
    bool yukleniyor_ = true;
    QString yerelHata_;
    Sekme sekme_ = Sekme::z;
    QMap<int, int> sayimlar_;
    // The generation of the count and of the history widget on show: each is made anew (and named
    // after it) when its number steps, the count after "Sıfırla", the history after a close.
    int cizilenSayim_ = 0;
    int cizilenGecmis_ = 0;
    std::optional<KafeKasaOturumu> kapanisOturumu_;

    QHBoxLayout *basYeri_ = nullptr;
    QHBoxLayout *sekmeYeri_ = nullptr;
    QVBoxLayout *govdeYeri_ = nullptr;
    QHBoxLayout *altYeri_ = nullptr;
    QVBoxLayout *farkYeri_ = nullptr;
    QWidget *sifirla_ = nullptr;
    QWidget *kapatX_ = nullptr;
    QPointer<FormBekcisi> bekci_;
    KafeBanknotSayimi *sayim_ = nullptr;
    QPointer<KafeZGecmisi> gecmis_;
    QMetaObject::Connection akisBaglantisi_;
    QMetaObject::Connection yenilenmeBaglantisi_;
};

// Opens the window over baglam's window as a dialog a click outside does not close; ends when it
// closes.
QCoro::Task<> kafeZPenceresiAc(QWidget *baglam, Kapsayici &oturum);

} // namespace tarvix
