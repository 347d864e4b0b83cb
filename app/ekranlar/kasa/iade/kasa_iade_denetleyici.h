#pragma once

#include "app/ekranlar/kasa/cekirdek/kasa_bekleyen_islem.h"
#include "app/ekranlar/kasa/cekirdek/kasa_islem_akisi.h"
#include "app/ekranlar/kasa/iade/kasa_iade_istegi.h"
#include "app/ekranlar/kasa/iade/kasa_iade_satirlari.h"
#include "app/ekranlar/kasa/kasa_satis_sorulari.h"
#include "app/ekranlar/kasa/kasa_yazici.h"
#include "app/ekranlar/kasa/kasa_yetki.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace tarvix {

class Kapsayici;
class KasaIstemci;
class KasaUrunOnbellegi;
class KasaYerel;
struct KasaFisDetayi;

// The receipt a return is taken against, as far as the form needs it.
struct KasaIadeFisi {
    qint64 satisId = 0;
    QString fisNo{};
    QString tarih{};
    double toplam = 0;
    QList<KasaOdeme> odemeler{};

    bool operator==(const KasaIadeFisi &) const = default;
};

// A receipt the search found, for the cashier to choose.
struct KasaIadeAdayi {
    qint64 satisId = 0;
    QString fisNo{};
    QString tarih{};
    QString kasiyer{};
    double toplam = 0;

    bool operator==(const KasaIadeAdayi &) const = default;
};

// What the returns window asks of the person at the till: the till's dialogs, its sounds and the
// receipt printer. Tests fill them with recordings; an empty hook answers "cancelled".
struct KasaIadeSorulari {
    std::function<QCoro::Task<bool>(KasaOnaySorusu soru)> onay;
    // The quantity of a line: its name, unit, current value and upper limit (none: no limit).
    std::function<QCoro::Task<std::optional<double>>(
        QString ad, QString birim, std::optional<double> baslangic, std::optional<double> enFazla)>
        miktarSor;
    std::function<QCoro::Task<std::optional<KasaUrun>>(QList<KasaUrun> adaylar, QString kod)> urunSec;
    std::function<void(KasaSes ses)> ses;
    std::function<QCoro::Task<KsBaskiSonucu>(KasaFis fis)> yazdir;
};

// The returns window without a window: finding the receipt, the lines, the refund choice, the
// approval, and the return's one idempotent write with its pending record on disk. One
// controller is one window; every change is signalled.
class KasaIadeDenetleyici : public QObject {
    Q_OBJECT
public:
    enum class Gorunum { form, bekleyen, sonuc };

    struct Bagimliliklar {
        qint64 firma = 0;
        qint64 kullanici = 0;
        qint64 kasaId = 0;
        KasaYerel *yerel = nullptr;
        KasaIstemci *istemci = nullptr;
        // The rights as they are now: read at every decision, never stored with a return.
        std::function<KasaYetki()> yetki;
        // The local setting for automatic receipt printing, read when a return succeeds.
        std::function<bool()> otomatikYazdir;
        KasaUrunOnbellegi *onbellek = nullptr; // receipt-less returns only with one
        KsAkisAyari akisAyari = kasaAkisAyari();
    };
    // The signed-in user's, from the session's container.
    static Bagimliliklar oturumdan(Kapsayici &oturum, qint64 kasaId, KasaUrunOnbellegi *onbellek);
    // The till's dialogs and printer, shown over baglam.
    static KasaIadeSorulari pencereSorulari(Kapsayici &oturum, QWidget *baglam);

    KasaIadeDenetleyici(Bagimliliklar b, KasaIadeSorulari sorular, QObject *ust = nullptr);
    ~KasaIadeDenetleyici() override;

    // Looks for a pending return on disk; the window calls it once, right after opening.
    void baslat();

    KsIslemAkisi<KasaIadeSonucu> *akis() const { return akis_.get(); }
    Gorunum gorunum() const;
    // Sending, asking or uncertain: the form is read-only.
    bool mesgul() const;
    // Sending or asking: the window may not close.
    bool kapatmaEngelli() const;

    // ---- The form ----
    bool fissizOlabilir() const { return onbellek_ != nullptr; }
    bool fissiz() const { return fissiz_; }
    void kipSec(bool fissiz);

    const QString &fisNoMetni() const { return fisNo_; }
    void fisNoAyarla(const QString &metin) { fisNo_ = metin; }
    const QString &pin() const { return pin_; }
    void pinAyarla(const QString &metin);
    const QString &onaylayan() const { return onaylayan_; }
    void onaylayanAyarla(const QString &metin) { onaylayan_ = metin; }
    const QString &aciklama() const { return aciklama_; }
    void aciklamaAyarla(const QString &metin) { aciklama_ = metin; }

    bool yukleniyor() const { return yukleniyor_; }
    const QString &aramaMesaji() const { return aramaMesaji_; }
    const QList<KasaIadeAdayi> &adaylar() const { return adaylar_; }
    const std::optional<KasaIadeFisi> &fis() const { return fis_; }

    const QList<KasaIadeSatiri> &satirlar() const { return satirlar_; }
    void miktarAyarla(int sira, double miktar);
    void azalt(int sira);
    void artir(int sira);
    QCoro::Task<> miktarGir(int sira);
    double tahmini() const { return ksIadeTahmini(satirlar_); }

    const std::optional<KsOdemeTipi> &odemeTipi() const { return odemeTipi_; }
    void odemeSec(std::optional<KsOdemeTipi> tip);
    QList<KsOdemeTipi> tipSecenekleri() const;
    bool nakitYerine() const { return nakitYerine_; }
    const QMap<int, double> &kalan() const { return kalan_; } // by KsOdemeTipi::Deger

    bool iadeYetkisi() const;
    bool onayGerekli() const;
    bool pinGerekli(const Json &govde) const;
    bool kayitPinGerekli() const;
    Json pinli(const Json &govde) const;

    const QString &mesaj() const { return mesaj_; }
    const QString &baskiDurumu() const { return baskiDurumu_; }
    bool bekleyenKontrolEdildi() const { return kontrolEdildi_; }
    bool bekleyenGorunumu() const { return bekleyenGorunum_; }
    const std::optional<KasaBekleyenIslem> &bekleyenKayit() const { return kayit_; }
    const std::optional<Json> &saklananGovde() const { return govde_; }
    // The uncertain text of this return: the flow's own, else the returns' unclear message.
    QString belirsizMetni() const;

    // ---- Finding a receipt (needs the history client) ----
    QCoro::Task<> fisGetir();
    QCoro::Task<> detayGetir(KasaIadeAdayi aday);
    void fisYukle(const KasaFisDetayi &detay);
    // The receipt becomes the loaded one and gives the lines; the refund choice starts afresh.
    void fisKoy(KasaIadeFisi fis, const QList<KasaIadeFisSatiri> &satirlar);

    // ---- Receipt-less ----
    QCoro::Task<> urunEkle(QString metin);

    // ---- The write ----
    QCoro::Task<> gonder();
    QCoro::Task<> tekrarDene();
    QCoro::Task<> birak();
    QCoro::Task<> elleYazdir();
    // The headline of the result view.
    QString sonucBasligi() const;

Q_SIGNALS:
    void degisti();
    // The PIN field was emptied after a PIN or approval error.
    void pinTemizlendi();
    // A receipt-less product was added: the product field empties.
    void urunEklendi();

private:
    void bildir() { Q_EMIT degisti(); }
    QCoro::Task<> kayitYukle();
    void akisDegisti();
    void odemeHatasiniIsle(const KsHata &hata);
    QCoro::Task<> islemKaydet(std::optional<QString> islemId);
    QCoro::Task<std::optional<KasaIadeSonucu>> islemSorgula(QString islemId);
    QCoro::Task<KasaIadeSonucu> gonderBir();
    KsIslemAkisi<KasaIadeSonucu>::Gonderim gonderim();
    void yazdir();
    KasaFis iadeFisi(const KasaIadeSonucu &sonuc) const;
    QCoro::Task<std::optional<KasaUrun>> sec(QList<KasaUrun> urunler, QString metin);

    qint64 firma_;
    qint64 kullanici_;
    qint64 kasaId_;
    KasaYerel *yerel_;
    KasaIstemci *istemci_;
    std::function<KasaYetki()> yetki_;
    std::function<bool()> otomatikYazdir_;
    KasaUrunOnbellegi *onbellek_;
    KasaIadeSorulari sorular_;
    std::unique_ptr<KsIslemAkisi<KasaIadeSonucu>> akis_;

    bool fissiz_ = false;
    QString fisNo_, pin_, onaylayan_, aciklama_;
    bool yukleniyor_ = false;
    QString aramaMesaji_;
    QList<KasaIadeAdayi> adaylar_;
    std::optional<KasaIadeFisi> fis_;
    QList<KasaIadeSatiri> satirlar_;
    std::optional<KsOdemeTipi> odemeTipi_;
    bool nakitYerine_ = false;
    QMap<int, double> kalan_;
    QString mesaj_;
    QString baskiDurumu_;
    bool kontrolEdildi_ = false;
    bool bekleyenGorunum_ = false;
    std::optional<KasaBekleyenIslem> kayit_;
    std::optional<Json> govde_;
    // The return whose success was printed: a flow signals more than once per outcome.
    std::optional<QString> basilan_;
    std::optional<KsAkisAsamasi> sonAsama_;
};

} // namespace tarvix
