#pragma once

#include "app/ekranlar/kasa/cekirdek/kasa_bekleyen_islem.h"
#include "app/ekranlar/kasa/cekirdek/kasa_islem_akisi.h"
#include "app/ekranlar/kasa/cekirdek/kasa_odeme.h"
#include "app/ekranlar/kasa/kasa_bosta_kilidi.h"
#include "app/ekranlar/kasa/kasa_okuyucu_girdisi.h"
#include "app/ekranlar/kasa/kasa_oturum_dosyasi.h"
#include "app/ekranlar/kasa/kasa_pos_notu.h"
#include "app/ekranlar/kasa/kasa_satis_istegi.h"
#include "app/ekranlar/kasa/kasa_satis_sorulari.h"
#include "app/ekranlar/kasa/kasa_sepet.h"
#include "app/ekranlar/kasa/kasa_urun_onbellegi.h"
#include "app/ekranlar/kasa/kasa_yazici.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class QEvent;
class QKeyEvent;

namespace tarvix {

class Kapsayici;
class KasaAyarNotifier;
class KasaIstemci;
class KasaSatisGorunumu;
class KasaSatisSaati;
class KasaSatisZamanlayici;
class KasaSunucuYetkiNotifier;
class KasaYerel;
struct KasaOturumVerisi;

// How a product enters the basket: the quantity, and for a scale or price label its unit, amount
// and code.
struct KasaUrunEklemesi {
    double miktar = 1;
    QString birim;
    std::optional<double> etiketTutar;
    QString teraziBarkod;
};

// The controller of one sale screen: the basket, the held baskets, the product cache and the
// sale's write flow, for as long as the screen is shown. Its parts keep the cashier's session file
// (KasaOturumDosyasi), the idle lock (KasaBostaKilidi) and the reader field's timing
// (KasaOkuyucuGirdisi); it restores the session, turns scanned and typed input into basket lines
// and runs the sale. It runs without a window; the screen draws what it holds and calls its
// operations.
class KasaSatisDenetleyici : public QObject {
    Q_OBJECT
public:
    static constexpr int kHizliTusMs = KasaOkuyucuGirdisi::kHizliTusMs;
    static constexpr int kOtomatikIslemeMs = KasaOkuyucuGirdisi::kOtomatikIslemeMs;
    static constexpr int kEnterKorumaMs = KasaOkuyucuGirdisi::kEnterKorumaMs;
    static constexpr int kKaydetMs = KasaOturumDosyasi::kKaydetMs;
    static constexpr int kTazeleMs = 180000;
    static constexpr int kEnFazlaBekleyen = 20;
    // The product sync before payment is waited for this long at most.
    static constexpr int kOdemeSenkronMs = 4000;

    static inline const QString kFisYok =
        QStringLiteral("Satış sunucuda kayıtlı; fişi \"Fiş geçmişi\"nden yazdırabilirsiniz.");
    static inline const QString kYerelYazdirmaKapali =
        QStringLiteral("Otomatik yazdırma bu bilgisayarda kapalı — \"Fişi yazdır\" ile basabilirsiniz.");
    static inline const QString kFirmaYazdirmaKapali = QStringLiteral(
        "Firmanın fiş ayarında otomatik yazdırma kapalı — \"Fişi yazdır\" ile basabilirsiniz.");

    struct Bagimliliklar {
        qint64 firma = 0;
        qint64 kullanici = 0;
        QString kasiyerAdi;
        KasaYerel *yerel = nullptr;
        KasaIstemci *istemci = nullptr;
        KasaAyarNotifier *ayar = nullptr;
        KasaSunucuYetkiNotifier *sunucuYetki = nullptr; // receives the start-up data; may be none
        std::shared_ptr<KasaSatisSaati> saat;           // the machine's when none
        KasaUrunOnbellegi::Ayarlar onbellekAyari;       // its clock follows saat when unset
        KsAkisAyari akisAyari = kasaAkisAyari();
        // Prints a receipt on this computer's receipt printer; none: there is no printer.
        std::function<QCoro::Task<KsBaskiSonucu>(KasaFis fis)> yazdir;
    };
    // The signed-in cashier's, from the session's container.
    static Bagimliliklar oturumdan(Kapsayici &oturum);

    KasaSatisDenetleyici(Bagimliliklar b, KasaSatisSorulari sorular, bool tamEkran = false,
                         QObject *ust = nullptr);
    ~KasaSatisDenetleyici() override;

    void gorunumAyarla(KasaSatisGorunumu *gorunum) { gorunum_ = gorunum; }
    KasaSatisSorulari &sorular() { return sorular_; }

    // Start, when the screen is first shown: the cache, the flow, the hooks, the restore, the
    // refresh. The end comes with the destructor, or earlier with bitir.
    void baslat();
    void bitir();

    // ---- The session file and the idle lock ----
    QCoro::Task<> yerelYukle(bool yeniden = false);
    void kaydetPlanla();
    // True when the session file is on disk.
    QCoro::Task<bool> oturumKaydet();
    KasaOturumVerisi oturumVerisi() const;
    void bostaKur();
    void bostaKilitle();
    void aktivite();
    // The application's key hook: whether the key was taken into the reader field.
    bool tusYakala(QKeyEvent *olay);
    void kilitAcildi();
    void odakla();
    qint64 kasaId() const;
    QString kasaAdi() const;

    // ---- Input ----
    void araDegisti(const QString &metin);
    // Enter in the reader field.
    void enterBasildi();
    QCoro::Task<> girdiIsle();
    QCoro::Task<bool> sunucudaAra(QString kod, double miktar);
    QCoro::Task<std::optional<KasaUrun>> urunSec(QList<KasaUrun> adaylar, QString kod);
    QCoro::Task<bool> urunEkle(KasaUrun urun, KasaUrunEklemesi ekleme = {});
    // A tile of the product grid: out of a search, the search text goes first.
    QCoro::Task<bool> karttanEkle(KasaUrun urun);
    void sepetDegisti(KasaSepet yeni, std::optional<QString> secili = std::nullopt);
    bool kilitliyseUyar();
    // The question asked (no when there is no way to ask), then the focus back on the scanner;
    // none when the screen went or the sale ended while it was open.
    QCoro::Task<std::optional<bool>> onayla(KasaOnaySorusu soru);
    bool sepetKilitli() const;
    QCoro::Task<> urunHatasi(KsHata hata);
    void stoktaAraAyarla(bool acik);

    // ---- Payment ----
    // F10, an empty Enter, the pay button: prepares, checks the basket and opens the payment
    // window; an unclear sale goes to it at once.
    QCoro::Task<> odemeAl();
    // Waits for the server scans and a product sync, then brings the basket's products up to
    // date; false when a scan failed or the screen went.
    QCoro::Task<bool> odemeyeHazirla();
    // Sends the basket as a sale with these payments and the total shown to the cashier.
    QCoro::Task<> gonder(QList<KasaOdeme> odemeler, double beklenenToplam);
    // Prints the receipt of the last sale.
    QCoro::Task<> fisBas();

    // ---- The screen's actions ----
    void sekmeSec(const QString &sekme);
    void satirSec(const QString &anahtar);
    void aramaOdakla();
    QCoro::Task<> miktarSor();
    QCoro::Task<> beklet();
    QCoro::Task<> bekleyenleriAc();
    QCoro::Task<> indirim();
    QCoro::Task<> iptal();
    QCoro::Task<> notEkle();
    void satirSil(const QString &anahtar);
    void miktarAyarla(const QString &anahtar, double miktar);
    QCoro::Task<> belirsizBirak();
    QCoro::Task<> tekrarDene();
    QCoro::Task<> kilitle();
    QCoro::Task<> oturumuKapat();
    QCoro::Task<> ayarAc();
    QCoro::Task<> temaDegistir();
    QCoro::Task<> gunSonuAc();
    QCoro::Task<> iadeAc();
    QCoro::Task<> gecmisAc();
    QCoro::Task<> tamEkranDegistir();
    // The full-screen copy pushed by this screen was closed.
    void tamEkranKopyasiKapandi();
    void tiklamaSonrasi();
    void tumunuTazele();

    // ---- What the screen draws ----
    bool tamEkran() const { return tamEkran_; }
    bool tamEkrandaGorunur() const;
    qint64 firma() const { return firma_; }
    const QString &kasiyerAdi() const { return kasiyerAdi_; }
    const KasaSepet &sepet() const { return sepet_; }
    const std::optional<QString> &secili() const { return secili_; }
    const QList<KasaBekleyenSepet> &bekletilenler() const { return bekletilenler_; }
    const std::optional<KasaBekleyenIslem> &belirsizSatis() const { return belirsizSatis_; }
    const std::optional<KasaBekleyenIslem> &birakilanSatis() const { return birakilanSatis_; }
    bool kilitli() const { return bostaKilidi_->kilitli(); }
    bool oturumYuklendi() const { return oturumDosyasi_->yuklendi(); }
    const QString &sekme() const { return sekme_; }
    bool stoktaAra() const { return stoktaAra_; }
    const QString &okuyucu() const { return okuyucuGirdisi_->metin(); }
    int bekleyenTarama() const { return bekleyenTarama_; }
    bool mesgulGostergesi() const { return bekleyenTarama_ > 0 || odemeHazirlaniyor_; }
    bool odemePenceresiAcik() const { return odemePenceresiAcik_; }
    bool tamEkranKopyasiAcik() const { return tamEkranKopyasiAcik_; }
    bool pencereTamEkran() const { return pencereTamEkran_; }
    const QString &fisDurumu() const { return fisDurumu_; }
    const std::optional<KasaFis> &sonFis() const { return sonFis_; }
    // A card charge the payment window noted for a total the server refused; kept across its
    // openings until the sale succeeds or the basket is cancelled, held or swapped.
    const std::optional<KasaPosNotu> &posNotu() const { return posNotu_; }
    void posNotuAyarla(std::optional<KasaPosNotu> not_);
    const KasaSepet &odenenSepet() const { return odenenSepet_; }
    KsIslemAkisi<KasaSatisSonucu> *akis() const { return akis_.get(); }
    KasaUrunOnbellegi *onbellek() const { return onbellek_.get(); }
    bool koyuTema() const;
    // The typed search of the product panel: the text, when it is not a code.
    bool aramaKipi() const;
    // What the product panel lists: the search's hits, or the chosen tab's products.
    KasaUrunListesi panelUrunleri() const;

Q_SIGNALS:
    // Anything the screen shows changed.
    void degisti();
    // The reader field's text was set by the controller (cleared, or a key taken into it).
    void okuyucuDegisti(const QString &metin);
    // The session file was written.
    void oturumYazildi();
    // A sale was recorded (after a send, a retry, or the server's answer on asking).
    void satisTamamlandi(const tarvix::KasaSatisSonucu &sonuc);
    // A server scan ended.
    void taramaBitti(int no, bool basarili);
    // The receipt's print status text or the card charge note changed.
    void odemeDurumuDegisti();

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    qint64 firma_;
    qint64 kullanici_;
    QString kasiyerAdi_;
    KasaYerel *yerel_;
    KasaIstemci *istemci_;
    KasaAyarNotifier *ayar_;
    KasaSunucuYetkiNotifier *sunucuYetki_;
    std::shared_ptr<KasaSatisSaati> saat_;
    KasaUrunOnbellegi::Ayarlar onbellekAyari_;
    KsAkisAyari akisAyari_;
    std::function<QCoro::Task<KsBaskiSonucu>(KasaFis fis)> yazdir_;
    KasaSatisSorulari sorular_;
    bool tamEkran_;
    KasaSatisGorunumu *gorunum_ = nullptr;

    std::unique_ptr<KasaUrunOnbellegi> onbellek_;
    std::unique_ptr<KsIslemAkisi<KasaSatisSonucu>> akis_;
    std::unique_ptr<KasaSatisZamanlayici> tazeleZ_;
    std::unique_ptr<KasaOturumDosyasi> oturumDosyasi_;
    std::unique_ptr<KasaBostaKilidi> bostaKilidi_;
    std::unique_ptr<KasaOkuyucuGirdisi> okuyucuGirdisi_;

    KasaSepet sepet_;
    QList<KasaBekleyenSepet> bekletilenler_;
    std::optional<KasaBekleyenIslem> belirsizSatis_;
    std::optional<KasaBekleyenIslem> birakilanSatis_;
    std::optional<QString> secili_;
    QString sekme_ = QStringLiteral("fav");
    bool stoktaAra_ = false;
    int bekleyenTarama_ = 0;
    int taramaNo_ = 0;
    QSet<int> bekleyenTaramalar_;
    std::optional<Json> sonGovde_;
    KasaSepet odenenSepet_;
    QList<KasaOdeme> odemeler_;
    std::optional<KasaSatisSonucu> sonGorulenSonuc_;
    std::optional<QString> sonGorulenHata_;
    KsAkisAsamasi sonGorulenAsama_ = KsAkisAsamasi::bos;
    QString fisDurumu_;
    std::optional<KasaFis> sonFis_;
    std::optional<KasaPosNotu> posNotu_;
    bool odemePenceresiAcik_ = false;
    bool odemeHazirlaniyor_ = false;
    bool tamEkranKopyasiAcik_ = false;
    bool pencereTamEkran_ = false;
    bool basladi_ = false;
    bool bitti_ = false;

    QCoro::Task<> islemKaydet(std::optional<QString> islemId);
    QCoro::Task<std::optional<KasaSatisSonucu>> islemSorgula(QString islemId);
    QCoro::Task<> geriYukleneniSor();
    // Opens the screen's window behind ac (none while locked), then the keys come back here.
    QCoro::Task<> pencereAc(std::function<QCoro::Task<>()> ac);
    void akisDegisti();
    void satisBasarili(const KasaSatisSonucu &sonuc);
    QCoro::Task<bool> taramalariBekle();
    void fisDurumuAyarla(const QString &metin);
    KasaBekleyenSepet bekleyenYap(const KasaSepet &sepet, qsizetype sira) const;
    QCoro::Task<bool> sunucudaAraIc(QString kod, double miktar);
    void okuyucuAyarla(const QString &metin);
    void tazeleKur();
    void tazele();
    void bildir(const QString &baslik, const QString &alt = {}, bool hata = true);
    void cal(KasaSes ses);
    bool akisMesgul() const;
    KsIslemAkisi<KasaSatisSonucu>::Gonderim gonderim(Json govde) const;
};

} // namespace tarvix
