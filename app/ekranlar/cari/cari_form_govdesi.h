#pragma once

// The account form as the user sees it once its values are there, on the kit's form frame: the
// header, the tab strip with counts and error badges, the warning about missing form options, the
// selected tab in a scrolling card, and the save row. It holds the controls and reads them into
// CariFormDegerleri; the logic (load, dirty flag, lookup, save, leaving) stays with the screen's
// controller, which hears every edit through `duzenlendi` and hands its state back through the
// setters. The frame shown before that (no right, loading, failed load) is cariFormCercevesi.

#include "app/ekranlar/cari/cari_form_mantigi.h"
#include "app/ekranlar/cari/cari_ortak.h"
#include "app/ekranlar/cari/cari_saglayicilar.h"
#include "app/ekranlar/cari/cari_secenek_veri.h"
#include "app/ekranlar/cari/cari_yetki.h"
#include "app/kit/dpx_form_alt_cubugu.h"
#include "app/kit/dpx_form_cercevesi.h"
#include "app/kit/ikon.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>

#include <exception>
#include <functional>
#include <initializer_list>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace tarvix {

class CariAlanBlogu;
class CariMetinKutusu;
struct CariMetinKutusuAyari;
class CariMetinDugmesi;
class CariResimAlani;
class CariTekrarKarti;
class DpxOnayKutusu;
class Kapsayici;
struct MobileUser;
template <class T> class DpxMiniSecim;
template <class T> class DpxSecici;

// The frame of a form that cannot show its fields yet: the header (back arrow straight to geri)
// and a status card. hata none: a spinner; with tekrar, the card offers "Tekrar dene".
QWidget *cariFormCercevesi(const QString &baslik, const QString &altBaslik, std::exception_ptr hata,
                           std::function<void()> tekrar, std::function<void()> geri, QWidget *ust = nullptr);
// The same with the load error as its text (none: the spinner).
QWidget *cariFormCercevesi(const QString &baslik, const QString &altBaslik,
                           const std::optional<QString> &hataMetni, std::function<void()> tekrar,
                           std::function<void()> geri, QWidget *ust = nullptr);
// The frame for a user without the right: "Cari düzenleme yetkiniz yok." when editing, "Yeni
// cari ekleme yetkiniz yok." for a new account; no retry.
QWidget *cariFormYetkiCercevesi(bool yeni, std::function<void()> geri, QWidget *ust = nullptr);

class CariFormGovdesi : public DpxFormCercevesi {
    Q_OBJECT
public:
    // id above 0: an edit. The session's container gives the options, the rights, the signed-in
    // user, the client of the classification window and the picture client.
    CariFormGovdesi(Kapsayici &oturum, qint64 id, QWidget *ust = nullptr);
    ~CariFormGovdesi() override;

    // The types and currencies offered until the options arrive and when they fail.
    static CariFormSecenekleri yerlesikSecenekler();
    // Whether the "Yetkiler" tab warns that the user left themselves out.
    static bool kendiniDislamaUyarisi(const MobileUser *kullanici, const QSet<qint64> &secili);
    // The picker items of one classification kind: (0, "— Seçiniz —" or "— Henüz kayıt yok —"), the
    // rows, then the stored choice when no row has it.
    static QList<std::pair<qint64, QString>> siniflandirmaOgeleri(const QList<SiniflandirmaSatiri> &liste,
                                                                  qint64 secili,
                                                                  const std::optional<CariRef> &kayitli);

    // Puts values into the controls without reporting them back. Texts that already read the
    // same are left alone (the caret stays); rows are rebuilt only when they differ.
    void degerleriGoster(const CariFormDegerleri &degerler);
    // What the controls read now; the shipping address is empty while its switch is off.
    CariFormDegerleri degerler() const;
    void aktifGoster(bool aktif);
    bool aktif() const { return aktif_; }
    // The loaded account (edit): names of stored classifications and of chosen staff no longer
    // active, and the header's subtitle.
    void detayAyarla(const std::optional<CariDetay> &detay);

    void hatalarAyarla(const CariHatalar &hatalar);
    const CariHatalar &hatalar() const { return hatalar_; }
    // The tab is the frame's page (sayfaSec); its change is the frame's sayfaSecildi.
    void sekmeAyarla(int sekme) { sayfaSec(sekme); }
    int sekme() const { return seciliSayfa(); }
    void kaydediliyorAyarla(bool kaydediliyor) { mesgulAyarla(kaydediliyor); }
    void sorguAyarla(bool kapali, bool suruyor, const QString &ton, const QString &metin);

    // For tests and the galleries.
    CariAlanBlogu *alan(const QString &anahtar) const { return alanlar_.value(anahtar); }
    QWidget *sekmeSayfasi(int sekme) const { return sayfaWidget(sekme); }
    // The six tabs, their texts and order fixed, with their counts and error badges.
    QList<DpxSekme> sekmeler() const;
    CariResimAlani *resimAlani() const { return resim_; }
    const CariFormSecenekleri &secenekler() const { return secenekler_; }
    bool seceneklerYuklu() const { return seceneklerYuklu_; }
    QList<CariTekrarKarti *> bankaKartlari() const;
    QList<CariTekrarKarti *> kisiKartlari() const;
    QList<CariTekrarKarti *> subeKartlari() const;
    QWidget *kendiniDislamaUyarisiKutusu() const { return dislamaUyarisi_; }
    // "Yönet" of the classification kind; null while hidden.
    QWidget *yonetDugmesi(int tip) const;
    // The classification management runs this instead of the window (tests).
    void yonetimAyarla(std::function<QCoro::Task<bool>(int)> yonetim) { yonetim_ = std::move(yonetim); }

Q_SIGNALS:
    // The user changed something: a text, a choice, a switch, a row, the image. The controller
    // reads degerler() (and aktif()). The save and leaving are the frame's kaydetIstendi and
    // vazgecildi.
    void duzenlendi();
    void vergiNoBirakildi();
    void sorgulaIstendi();

private:
    struct BankaSatiri;
    struct KisiSatiri;
    struct SubeSatiri;

    // A change made through the tabs: applied, the form brought up to date, the edit reported.
    void degistir(const std::function<void()> &degisiklik);
    void yenile();
    void seceneklerDegisti();
    void basligiKur();

    CariAlanBlogu *alanYap(const QString &anahtar, const QString &baslik, const QString &ipucu = {},
                           int satir = 1, bool sayi = false, bool zorunlu = false, QString notMetni = {});
    // One of the 25 text fields: kept by its key, its typing reported as an edit.
    CariAlanBlogu *alanYapIle(const QString &anahtar, const QString &baslik, CariMetinKutusuAyari ayar,
                              bool zorunlu = false, QString notMetni = {});

    QWidget *kimlikSekmesi();
    QWidget *cariSekmesi();
    QWidget *iletisimSekmesi();
    QWidget *siniflandirmaSekmesi();
    QWidget *yetkiSekmesi();
    QWidget *subeSekmesi();

    // A repeated list's section of a tab: its heading with the add button (adding a row is an
    // edit), a note, its error lines, its "none yet" line and its rows.
    struct TekrarListesi {
        QString baslik, dugme;
        Ikon simge;
        QString dugmeAdi;
        std::function<void()> ekle;
        QString bos;
        QWidget *bilgi = nullptr;
    };
    void tekrarListesi(QVBoxLayout *dizi, TekrarListesi liste, QVBoxLayout *&hata, QLabel *&yok,
                       QVBoxLayout *&satirlar);
    // A repeated row's card (a bank account, a contact, a branch) around icerik, with its remove
    // button and its fields' typing reported as edits; kept in liste, shown in dizi.
    template <class Satir>
    void satirKartiKur(Satir *s, QList<Satir *> &liste, QVBoxLayout *dizi, QWidget *icerik,
                       std::initializer_list<CariMetinKutusu *> kutular);
    void bankaEkle(const CariBanka &banka);
    void kisiEkle(const CariIletisimKisisi &kisi);
    void subeEkle(const CariSube &sube);
    void satirlariNumarala();
    void durumSeceneleriniKur();
    void kullanicilariCiz();
    void siniflandirmalariKur();
    QCoro::Task<> siniflandirmaYonet(int tip);

    Kapsayici &oturum_;
    const qint64 id_;
    CariFormSecenekSaglayici::Izleme seceneklerIzleme_;
    CariFormSecenekleri secenekler_;
    bool seceneklerYuklu_ = false;
    CariYetki yetki_;
    std::optional<CariDetay> detay_;
    CariHatalar hatalar_;
    bool gosteriliyor_ = false; // values are being put in: edits are not reported

    // State of the choices (the texts live in their fields).
    QString tip_ = QStringLiteral("musteri");
    QString paraBirimi_ = QStringLiteral("TRY");
    QString resimDegeri_;
    bool vergidenMuaf_ = false;
    bool ayriSevk_ = false;
    bool aktif_ = true;
    qint64 siniflandirma1_ = 0;
    qint64 siniflandirma2_ = 0;
    QList<qint64> yetkililer_;
    bool sorguKapali_ = false;
    bool sorgulaniyor_ = false;

    QHash<QString, CariAlanBlogu *> alanlar_;
    QList<BankaSatiri *> bankalar_;
    QList<KisiSatiri *> kisiler_;
    QList<SubeSatiri *> subeler_;

    CariResimAlani *resim_ = nullptr;
    DpxMiniSecim<QString> *tipSecimi_ = nullptr;
    DpxSecici<bool> *durumSecici_ = nullptr;
    QLabel *durumNotu_ = nullptr;
    QLabel *sorguSatiri_ = nullptr;
    CariMetinDugmesi *sorgulaDugmesi_ = nullptr;
    QWidget *sorguCarki_ = nullptr;
    DpxOnayKutusu *muafKutusu_ = nullptr;
    DpxSecici<QString> *paraSecici_ = nullptr;
    DpxOnayKutusu *sevkKutusu_ = nullptr;
    QVBoxLayout *bankaDizisi_ = nullptr;
    QVBoxLayout *kisiDizisi_ = nullptr;
    QVBoxLayout *subeDizisi_ = nullptr;
    QLabel *bankaYok_ = nullptr;
    QLabel *kisiYok_ = nullptr;
    QLabel *subeYok_ = nullptr;
    QVBoxLayout *bankaHata_ = nullptr;
    QVBoxLayout *kisiHata_ = nullptr;
    QVBoxLayout *subeHata_ = nullptr;
    QVBoxLayout *yetkiHata_ = nullptr;
    QWidget *dislamaUyarisi_ = nullptr;
    QVBoxLayout *kullaniciDizisi_ = nullptr;
    DpxSecici<qint64> *sinif1_ = nullptr;
    DpxSecici<qint64> *sinif2_ = nullptr;
    QWidget *yonet1_ = nullptr;
    QWidget *yonet2_ = nullptr;
    QLabel *sinifHata1_ = nullptr;
    QLabel *sinifHata2_ = nullptr;
    std::function<QCoro::Task<bool>(int)> yonetim_;
    QMetaObject::Connection yetkiBaglantisi_;
};

} // namespace tarvix
