#pragma once

#include "app/ekranlar/kargo/etiket/etiket_sablonu.h"
#include "app/ekranlar/kargo/etiket/kargo_etiket_istemci.h"
#include "app/ekranlar/kargo/etiket/kargo_etiket_kayitlari.h"
#include "app/ekranlar/kargo/etiket/ke_bildirilecekler.h"
#include "app/yazdirma/windows_yazici.h"

#include <QObject>
#include <QSet>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>

namespace tarvix {

// What the print dialog was opened for: a channel's order numbers, or barcodes.
struct EtiketYazdirIstegi {
    QString kanal{};        // "" for barcodes
    QList<QString> liste{}; // cleaned, at most 100
    bool barkodMu = false;
    QString baslikEk{};
    bool kesildi = false;  // more than 100 were given
    bool hemenBas = false; // barcodes: print at once when the job is clean
};

// What the dialog hands back: the printed orders, and whether all of them were reported.
struct EtiketYazdirSonucu {
    QList<SiparisAnahtari> basilanOgeler{};
    bool kayitTamam = true;
};

// The printer and copies of the last print run in this process, for the next dialog.
struct KeSonBaski {
    std::optional<QString> yazici;
    std::optional<int> kopya;
};

// One notice strip's content: red problems, amber warnings, green success.
struct KeSeritIcerigi {
    enum class Ton { kirmizi, amber, yesil };
    Ton ton = Ton::amber;
    QString baslik{};
    QString govde{};
    bool kayitDugmesi = false; // "Kaydı tekrar dene"
    bool operator==(const KeSeritIcerigi &) const = default;
};

// The confirmation a risky run asks first.
struct KeOnaySorusu {
    QString metin{};
    QStringList maddeler{};
};

enum class YazdirAsamasi { hazirlaniyor, hazir, basiyor, bitti };

// The label print dialog without its window: loading the job in pieces of 20 with progress, the
// earlier prints, the templates and the drawing view, printers and copies, the choice of orders,
// and the print run (yazdir, in etiket_yazdir_calismasi.cpp), which draws each job at the printer's
// resolution, prints it as one document and reports it printed before the next job, so an order is
// reported only when its job went to the printer, and a job that failed leaves its orders and
// every later one chosen and unreported.
class EtiketYazdirDenetleyici : public QObject {
    Q_OBJECT
public:
    using Bekleme = std::function<QCoro::Task<>(std::chrono::milliseconds)>;
    struct Ortam {
        KargoEtiketIstemci *istemci = nullptr;
        KeSonBaski *son = nullptr;
        // This computer's label-printer setting: its printer and copies.
        QString yerelYazici{};
        int yerelKopya = 1;
        // The report's pauses between tries (tests shorten them).
        Bekleme bekle{};
        // The reports owed by earlier hand prints: sent before the job loads, and every chunk
        // of this dialog's reports kept there until the server took it.
        KeBildirilecekler bildirilecek{nullptr};
    };

    EtiketYazdirDenetleyici(Ortam ortam, EtiketYazdirIstegi istek, QObject *ust = nullptr);
    ~EtiketYazdirDenetleyici() override;

    // Opening: printers, copies, templates, the job.
    void baslat();
    // Loads the job again ("Tekrar dene").
    void yukle();
    void yazicilariOku();

    const EtiketYazdirIstegi &istek() const { return istek_; }
    YazdirAsamasi asama() const { return asama_; }
    int yuklenen() const { return yuklenen_; }
    const QString &yukHatasi() const { return yukHatasi_; }
    const std::optional<ManuelBaskiIsi> &baskiIsi() const { return baskiIsi_; }
    const BasimHaritasi &basimlar() const { return basimlar_; }
    const QSet<QString> &seciliAnahtarlar() const { return secili_; }
    const std::optional<SablonListesi> &sablonlar() const { return sablonlar_; }
    const Json &cizimSablonu() const { return cizimSablonu_; }
    // The order's labels as they will be drawn.
    QList<Json> gorunenEtiketler(const SiparisEtiketleri &s) const;
    const QList<YaziciBilgisi> &yazicilar() const { return yazicilar_; }
    const QString &yazici() const { return yazici_; }
    const QString &yaziciIpucu() const { return yaziciIpucu_; }
    int kopya() const { return kopya_; }
    const QString &durumMetni() const { return durumMetni_; }

    // The run's state, over every run of this dialog.
    const QList<SiparisEtiketleri> &basilanlar() const { return basilanlar_; }
    int basilanEtiket() const { return basilanEtiket_; }
    const QStringList &cizimHatalari() const { return cizimHatalari_; }
    const QString &baskiHatasi() const { return baskiHatasi_; }
    const QList<SiparisAnahtari> &kaydedilemeyenler() const { return kaydedilemeyenler_; }
    const QList<SiparisAnahtari> &bulunamayanlar() const { return bulunamayanlar_; }
    const QString &kayitHatasi() const { return kayitHatasi_; }
    bool kaydediliyor() const { return kaydediliyor_; }
    bool basildiMi(const SiparisEtiketleri &s) const;

    void secimDegistir(const QString &anahtar);
    void tumunuSec();
    void yalnizBasilmamislar();
    void hicbiri();
    void sablonSec(qint64 id);
    void yaziciSec(const QString &ad);
    void kopyaSec(int kopya);

    // The printable chosen orders in job order, and their labels (one per parcel).
    QList<SiparisEtiketleri> secilenler() const;
    int secilenEtiket() const;
    int basilabilirSayisi() const;
    bool kirada(const SiparisEtiketleri &s) const;
    qint64 etkinSablonId() const;
    bool sorunsuz() const;
    bool yazdirilabilir() const;
    // The question before a run, none when nothing is risky.
    std::optional<KeOnaySorusu> onaySorusu() const;

    // The run; the caller asked the question (or otomatik). Does nothing while one runs or with
    // nothing chosen. A blank printer ends in yaziciYok.
    QCoro::Task<> yazdir(bool otomatik = false);
    QCoro::Task<> kaydiTekrarDene();
    QList<KeSeritIcerigi> sonucSeritleri() const;
    // None when nothing was printed in this dialog.
    std::optional<EtiketYazdirSonucu> sonuc() const;

Q_SIGNALS:
    void degisti();
    // A blank printer stopped a run before it started.
    void yaziciYok();
    // Everything printed and reported: the toast, and the dialog closes with its result.
    void tamamlandi(const QString &mesaj, const QString &alt);

private:
    QCoro::Task<> yukleGorevi(int nesil);
    QCoro::Task<> sablonlariYukle();
    QCoro::Task<> basimlariYukle(int nesil);
    QCoro::Task<> kaydet(QList<BasildiParcasi> parcalar);
    void gorunumuKur();
    void asamaAyarla(YazdirAsamasi a);

    Ortam ortam_;
    EtiketYazdirIstegi istek_;
    YazdirAsamasi asama_ = YazdirAsamasi::hazirlaniyor;
    int yukNesli_ = 0;
    int yuklenen_ = 0;
    QString yukHatasi_;
    std::optional<ManuelBaskiIsi> baskiIsi_;
    BasimHaritasi basimlar_;
    QSet<QString> secili_;
    std::optional<SablonListesi> sablonlar_;
    qint64 secilenSablonId_ = 0;
    Json cizimSablonu_ = Json::object();
    QHash<QString, QList<Json>> gorunen_;
    QList<YaziciBilgisi> yazicilar_;
    QString yazici_;
    QString yaziciIpucu_;
    int kopya_ = 1;
    QString durumMetni_;

    QList<SiparisEtiketleri> basilanlar_;
    int basilanEtiket_ = 0;
    QStringList cizimHatalari_;
    QString baskiHatasi_;
    QList<SiparisAnahtari> kaydedilemeyenler_;
    QList<BasildiParcasi> kaydedilemeyenParcalar_;
    QList<SiparisAnahtari> bulunamayanlar_;
    QString kayitHatasi_;
    bool kaydediliyor_ = false;
    qsizetype yenidenKaydedilen_ = 0; // the items a hand-started retry is reporting
};

} // namespace tarvix
