#pragma once

// The cafe's point of sale ("/zelpa-kafem" for the cashier, "/zelpa-kafem/garson" for the
// waiter): the hall plan, the menu products and the selected table's ticket in three columns
// inside the module shell, with the header's figures and actions and the bands under it. The
// screen owns no business data: it polls, binds the keys, asks the user (confirmations, reasons,
// choice windows), calls one controller operation per handler and tells the outcome in a toast.
// Its dialogs, toasts and the payment window go through a record of hooks the screen fills and
// tests replace.

#include "app/ekranlar/kafe/kafe_masa.h"
#include "app/ekranlar/kafe/kafe_pencereleri.h"
#include "app/ekranlar/kafe/kafe_qr.h"
#include "app/ekranlar/kafe/kafe_urun_penceresi.h"
#include "app/ekranlar/kafe/kafe_veri.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/ikon.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>

class QTimer;
class QVBoxLayout;

namespace tarvix {

class KafeQrPaneli;

class Kapsayici;
class KafeAdisyonPaneli;
class KafeKabuk;
class KafeMasaPaneli;
class KafePencereIzi;
class KafePosDenetleyici;
class KafeUrunPaneli;
struct KafePosGorunumu;

class KafePosEkrani : public QWidget {
    Q_OBJECT
public:
    // Every question, window and toast of the screen. A hook left empty is an action this build
    // does not have yet: the payment window, the pre-bill, the receipt printer window, the X/Z
    // window and the reservation's opening of a table.
    struct Kancalar {
        std::function<QCoro::Task<bool>(QWidget *, QString baslik, QString mesaj, QString onay, Ikon simge)>
            onay{};
        std::function<QCoro::Task<std::optional<QString>>(QWidget *, QString baslik, QStringList hazir,
                                                          QString alt, QString onay)>
            sebep{};
        std::function<QCoro::Task<std::optional<QString>>(QWidget *, QString baslik, QString metin,
                                                          bool gonderebilir)>
            gonderilmemis{};
        std::function<QCoro::Task<std::optional<KafeUrunSecimi>>(QWidget *, KafeUrun)> urunSecimi{};
        std::function<QCoro::Task<std::optional<KafeIndirimSecimi>>(QWidget *, KafeAdisyon)> indirim{};
        std::function<QCoro::Task<std::optional<int>>(QWidget *, int)> misafir{};
        std::function<QCoro::Task<std::optional<KafeKalem>>(QWidget *, QList<KafeKalem>)> ikramKalemi{};
        std::function<QCoro::Task<std::optional<MasaSurukleme>>(QWidget *, KafeMasa, MasaPlani,
                                                                MasaSuruklemeTuru)>
            masaSecici{};
        std::function<QCoro::Task<bool>(QWidget *, MasaSurukleme)> suruklemeOnayi{};
        std::function<void(QWidget *, QString mesaj, DpxBildirimAyari)> bildirim{};
        std::function<QCoro::Task<std::optional<KafeKapatSonucu>>(QWidget *, KafeAdisyon,
                                                                  std::optional<KafeOdemeYontemi>)>
            odemeAl{};
        std::function<QCoro::Task<>(QWidget *, KafeAdisyon)> onHesap{};
        std::function<QCoro::Task<>(QWidget *)> fisYaziciPenceresi{};
        std::function<QCoro::Task<>(QWidget *)> zPenceresi{};
    };

    struct Secenekler {
        Kancalar kancalar{};
        bool zamanlayicilar = true; // false: the test ticks by hand
    };

    KafePosEkrani(Kapsayici &oturum, bool garson, QWidget *ust = nullptr);
    KafePosEkrani(Kapsayici &oturum, bool garson, Secenekler secenekler, QWidget *ust = nullptr);
    ~KafePosEkrani() override;

    // The real dialogs and toasts, for the hooks a caller leaves empty.
    static Kancalar varsayilanKancalar();

    bool garsonKipi() const { return garson_; }
    bool kasiyerKipi() const;
    // The turnover figure and the summary are for the cashier and the manager (or the reports
    // right), never in waiter mode.
    bool ciroGorur() const;
    KafePosDenetleyici *denetleyici() const { return denetleyici_; }
    KafeKabuk *kabuk() const { return kabuk_; }
    KafeMasaPaneli *masaPaneli() const { return masaPaneli_; }
    KafeUrunPaneli *urunPaneli() const { return urunPaneli_; }
    KafeAdisyonPaneli *adisyonPaneli() const { return adisyonPaneli_; }
    // What the body shows: "yetki", "hata", "yukleniyor", "pos".
    const QString &govdeTuru() const { return govdeTuru_; }
    QStringList bantlar() const;

    std::chrono::milliseconds yoklamaAraligi() const;
    bool gizli() const { return gizli_; }
    void gizliAyarla(bool gizli);
    void yoklamaTiki();

    // ---- Handlers; each stops at once after a wait when the screen has gone ----
    QCoro::Task<> masaSec(KafeMasa masa);
    // A reserved table opened from its card: the reservation becomes "Geldi" and the table's
    // ticket opens, then the table is selected.
    QCoro::Task<> rezMasaAc(KafeMasa masa);
    QCoro::Task<> urun(KafeUrun urun, bool secenekle = false);
    QCoro::Task<> azalt(KafeKalem kalem);
    QCoro::Task<> iptal(KafeKalem kalem);
    QCoro::Task<> ikram(KafeKalem kalem);
    QCoro::Task<> ikramSec();
    QCoro::Task<> mutfagaGonder();
    QCoro::Task<> onHesap();
    QCoro::Task<> indirim();
    QCoro::Task<> ode(std::optional<KafeOdemeYontemi> yontem);
    // "Kasa / Z": the X/Z window, then the point of sale reads itself again.
    QCoro::Task<> zPenceresiniAc();
    QCoro::Task<> adisyonIptal();
    QCoro::Task<> misafir();
    QCoro::Task<> masaSecici(MasaSuruklemeTuru tur);
    QCoro::Task<> surukle(MasaSurukleme surukleme);
    // Whether the user may leave the ticket (or pay it): its unsent lines asked about first.
    QCoro::Task<bool> gonderilmemisDenetle(bool odeme);
    void gonderildiBildir(int n, const QList<qint64> &fisIdleri);
    // Takes a table another screen opened from a reservation, once.
    QCoro::Task<> rezMasasiniSec();

protected:
    bool event(QEvent *olay) override;
    void keyPressEvent(QKeyEvent *olay) override;
    void showEvent(QShowEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;

private:
    void kur();
    void baslat();
    void durumDegisti();
    void ciz();
    void govdeCiz();
    void kpileriCiz();
    void eylemleriCiz();
    void bantlariCiz();
    void panelleriCiz();
    void sutunlariAyarla();
    KafePosGorunumu gorunum() const;
    void bildir(const QString &mesaj, const QString &alt = {}, bool hata = false);
    QCoro::Task<std::optional<QString>> sebepSor(QString baslik, QString metin, QString onay = {},
                                                 QStringList hazir = {});
    QCoro::Task<> uygula(MasaSurukleme surukleme);
    QCoro::Task<> cagriGordum(KafeQrCagri cagri);

    Kapsayici &oturum_;
    bool garson_;
    Secenekler secenekler_;
    KafePosDenetleyici *denetleyici_ = nullptr;
    KafeKabuk *kabuk_ = nullptr;
    QWidget *govdeYeri_ = nullptr;
    QVBoxLayout *govdeDizisi_ = nullptr;
    QWidget *bantYeri_ = nullptr;
    QVBoxLayout *bantDizisi_ = nullptr;
    QWidget *sutunlar_ = nullptr;
    QWidget *masaSutunu_ = nullptr;
    QWidget *adisyonSutunu_ = nullptr;
    KafeMasaPaneli *masaPaneli_ = nullptr;
    KafeUrunPaneli *urunPaneli_ = nullptr;
    KafeAdisyonPaneli *adisyonPaneli_ = nullptr;
    QWidget *durumGorunumu_ = nullptr;
    QString govdeTuru_;
    QString govdeImzasi_;
    QString eylemImzasi_;
    QString bantImzasi_;
    QTimer *yoklama_ = nullptr;
    bool gizli_ = false;
    std::optional<int> sonBilgiSayac_;
    std::optional<QString> sonRev_;
    std::optional<KafeRev> sonIsaret_;
    bool planVardi_ = false;
    KafePencereIzi *pencereIzi_ = nullptr;
    // The QR queue over the right edge while its panel is open.
    QPointer<KafeQrPaneli> qrPaneli_;
    void qrPaneliniYerlestir();
};

} // namespace tarvix
