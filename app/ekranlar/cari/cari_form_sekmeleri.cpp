// The bodies of the account form's six tabs.

#include "app/core/tema.h"
#include "app/core/tokensiz_istemci.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/cari/cari_form_govdesi.h"
#include "app/ekranlar/cari/cari_form_govdesi_ic.h"
#include "app/ekranlar/cari/cari_form_mantigi.h"
#include "app/ekranlar/cari/cari_form_parcalari.h"
#include "app/ekranlar/cari/cari_istemci.h"
#include "app/ekranlar/cari/cari_resim_alani.h"
#include "app/ekranlar/cari/cari_siniflandirma_penceresi.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_etiket.h"
#include "app/kit/dpx_mini_secim.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_secici.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include <qcoro/qcorosignal.h>

namespace tarvix {

namespace {

constexpr Ikon kArti{0xf067};
constexpr Ikon kArtiliKisi{0xf234};
constexpr Ikon kCiftTik{0xf560};
constexpr Ikon kKayarlar{0xf1de};
constexpr Ikon kCizikGoz{0xf070};
constexpr Ikon kBuyutec{0xf002};

// Starts a tab page as a widget without a parent and hands its column out through dizi. The column
// is made with spacing 0, so every gap on a page is added on purpose, with addSpacing or inside a
// nested layout that has its own spacing.
QWidget *sayfa(QVBoxLayout *&dizi) {
    auto *w = new QWidget;
    dizi = dpxDikeyDuzen(w, 0);
    return w;
}

// The grey line shown in place of an empty list. The repeated lists and the user list share it, so
// the object name bosSatir occurs once per list and is unique only within its tab.
QLabel *griSatir(const QString &metin) {
    QLabel *e = cariFormYazisi(metin, Tema::Palet::gri500, 12.5);
    e->setObjectName(QStringLiteral("bosSatir"));
    return e;
}

DpxDugme *ekleDugmesi(const QString &etiket, Ikon simge, std::function<void()> eylem, const QString &ad) {
    auto *d =
        new DpxDugme({.etiket = etiket, .simge = simge, .eylem = std::move(eylem), .ic = {12, 5, 12, 5}});
    d->setObjectName(ad);
    return d;
}

// A row field showing metin: no key, so it never shows an error of its own.
CariMetinKutusu *satirKutusu(const QString &ipucu, const QString &metin, int satir = 1,
                             QValidator *suzgec = nullptr) {
    CariMetinKutusu::Ayar a;
    a.ipucu = ipucu;
    a.satir = satir;
    a.suzgec = suzgec;
    auto *k = new CariMetinKutusu(a);
    // The text goes in before satirKartiKur connects duzenlendi, and metinAyarla skips the filter.
    // A stored value therefore appears whole even if the filter would refuse part of it, and
    // filling a new row does not count as an edit.
    k->metinAyarla(metin);
    return k;
}

// A repeated row's card content: its field rows one under another.
QWidget *kartIcerigi(QVBoxLayout *&d) {
    auto *icerik = new QWidget;
    d = dpxDikeyDuzen(icerik, 10);
    return icerik;
}

} // namespace

// Lays out the frame of a repeated list from top to bottom: title with its add button, optional
// information box, slot for errors, empty-list line, then the column for the cards. The last three
// are handed back through the reference parameters, so the members passed in are usable only after
// this call.
void CariFormGovdesi::tekrarListesi(QVBoxLayout *dizi, TekrarListesi liste, QVBoxLayout *&hata, QLabel *&yok,
                                    QVBoxLayout *&satirlar) {
    QPointer<CariFormGovdesi> ben = this;
    dizi->addWidget(cariBolumBasligi(liste.baslik, ekleDugmesi(
                                                       liste.dugme, liste.simge,
                                                       [ben, ekle = std::move(liste.ekle)] {
                                                           // The add action is not called directly but given to
                                                           // degistir, as with the other changes on these tabs.
                                                           // The callers' actions capture a bare this; checking
                                                           // ben first is what keeps them from running once the
                                                           // form is gone.
                                                           if (ben)
                                                               ben->degistir(ekle);
                                                       },
                                                       liste.dugmeAdi)));
    if (liste.bilgi)
        dizi->addWidget(liste.bilgi);
    // The error slot is an empty layout that takes no room of its own. It is added before the rows
    // so that a message about the list stands above its cards.
    hata = new QVBoxLayout;
    dizi->addLayout(hata);
    yok = griSatir(liste.bos);
    dizi->addWidget(yok);
    satirlar = new QVBoxLayout;
    satirlar->setSpacing(12);
    dizi->addLayout(satirlar);
}

// Turns a filled row struct into a visible card and enters it in its list. The struct must come
// from new: the list holds the bare pointer, and "Kaldır" deletes it. The element type differs
// between bank accounts, contacts and branches, but each needs a kart member for this to compile.
template <class Satir>
void CariFormGovdesi::satirKartiKur(Satir *s, QList<Satir *> &liste, QVBoxLayout *dizi, QWidget *icerik,
                                    std::initializer_list<CariMetinKutusu *> kutular) {
    QPointer<CariFormGovdesi> ben = this;
    // The address of the list is kept for as long as the card lives, so liste must be a member of
    // the form and not a local variable. The check of ben comes before any use of l, since the
    // list disappears together with the form.
    QList<Satir *> *l = &liste;
    s->kart = new CariTekrarKarti(QString(), {}, icerik);
    s->kart->kaldirDugmesi()->eylemAyarla([ben, l, s] {
        if (!ben)
            return;
        ben->degistir([ben, l, s] {
            // The order matters. The row leaves the list first, so satirlariNumarala no longer
            // meets it. The card is hidden at once but only deleted later, because the button
            // being clicked sits inside it. The struct can go immediately, as nothing reads s
            // after that point.
            l->removeOne(s);
            s->kart->hide();
            s->kart->deleteLater();
            s->kart = nullptr;
            delete s;
            ben->satirlariNumarala();
        });
    });
    // Only the boxes named in kutular report their edits to the form. A box left out of the list
    // would still accept typing, but the form would not emit duzenlendi for it. While
    // gosteriliyor_ is set, changes are not passed on.
    for (CariMetinKutusu *k : kutular)
        connect(k, &CariMetinKutusu::duzenlendi, this, [this] {
            if (!gosteriliyor_)
                Q_EMIT duzenlendi();
        });
    // The card was created with an empty title, and the row has to be in the list before
    // satirlariNumarala runs, so that the new row is counted. The same function is called again
    // after a removal.
    liste.append(s);
    dizi->addWidget(s->kart);
    satirlariNumarala();
}

// Builds a field that is known by its key: the block is entered in alanlar_, which the boxes of
// repeated rows are not. The settings are copied, but the filter and the suffix widget in them are
// bare pointers the box takes over, so one ayar must not serve two fields when either is set.
CariAlanBlogu *CariFormGovdesi::alanYapIle(const QString &anahtar, const QString &baslik,
                                           CariMetinKutusuAyari ayar, bool zorunlu, QString notMetni) {
    auto *kutu = new CariMetinKutusu(ayar);
    auto *blok = new CariAlanBlogu(baslik, kutu, zorunlu, std::move(notMetni));
    blok->setObjectName(anahtar);
    // The block and its editor carry the same object name, so a search by name has to give the
    // widget type as well to reach the intended one.
    kutu->editor()->setObjectName(anahtar);
    alanlar_.insert(anahtar, blok);
    connect(kutu, &CariMetinKutusu::duzenlendi, this, [this] {
        if (!gosteriliyor_)
            Q_EMIT duzenlendi();
    });
    return blok;
}

// ---------------------------------------------------------------------------------------------
// Kimlik

QWidget *CariFormGovdesi::kimlikSekmesi() {
    // The picture stands on the left at its own width, and the column of fields takes the rest
    // through the stretch factor 1. Widgets that other methods need later are kept in members; the
    // text fields are reached through their keys.
    QVBoxLayout *dizi = nullptr;
    QWidget *w = sayfa(dizi);
    w->setObjectName(QStringLiteral("sekme-kimlik"));
    dizi->addWidget(cariBolumBasligi(QStringLiteral("Kimlik Bilgileri")));
    auto *satir = new QHBoxLayout;
    satir->setSpacing(20);
    dizi->addLayout(satir);

    // The callbacks below outlive this method, so they hold a QPointer instead of this. It turns
    // null when the form is destroyed, and a late call then does nothing.
    QPointer<CariFormGovdesi> ben = this;
    TokensizIstemci *gorseller = &tokensizIstemciProvider(oturum_);
    resim_ = new CariResimAlani(
        gorseller,
        [ben](const QString &metin) {
            // The value is stored without surrounding blanks, so input made of spaces alone ends
            // up as an empty string, the same state the removal callback below leaves behind.
            if (ben)
                ben->degistir([ben, metin] { ben->resimDegeri_ = metin.trimmed(); });
        },
        [ben] {
            if (ben)
                ben->degistir([ben] {
                    // Removing has two halves: the stored value is cleared, and the picture area
                    // is told to show no link. resim_ is read when the callback runs, not when it
                    // is created, because the member is assigned only after the constructor has
                    // returned.
                    ben->resimDegeri_.clear();
                    ben->resim_->baglantiAyarla(QString());
                });
        });
    satir->addWidget(resim_, 0, Qt::AlignTop);

    auto *sutun = new QVBoxLayout;
    sutun->setSpacing(12);
    satir->addLayout(sutun, 1);

    auto *tipBlogu = new QVBoxLayout;
    tipBlogu->setSpacing(6);
    tipBlogu->addWidget(new DpxEtiket(QStringLiteral("Cari Tipi")));
    tipSecimi_ = new DpxMiniSecim<QString>(tip_, {}, [ben](const QString &t) {
        if (ben)
            ben->degistir([ben, t] { ben->tip_ = t; });
    });
    tipSecimi_->setObjectName(QStringLiteral("cari_tipi"));
    tipBlogu->addWidget(tipSecimi_, 0, Qt::AlignLeft);
    sutun->addLayout(tipBlogu);

    CariAlanBlogu *baslik = alanYap(QStringLiteral("baslik"), QStringLiteral("Kısa İsim / Firma Adı"),
                                    QStringLiteral("Örn: Acme A.Ş."), 1, false, true);
    CariAlanBlogu *unvan = alanYap(QStringLiteral("unvan"), QStringLiteral("Tam Ünvan"),
                                   QStringLiteral("Tüzel kişiliğin tam adı"));
    // With a minimum of 260 and gaps of 12, two columns need 2 × 260 + 12 = 532 pixels. On a
    // narrower row the second field moves under the first.
    sutun->addWidget(cariSatir({baslik, unvan}, 260));

    CariAlanBlogu *adiSoyadi =
        alanYap(QStringLiteral("adi_soyadi"), QStringLiteral("Adı Soyadı (şahıs ise)"));
    // The button and the turning arc share the suffix slot of the tax number box, and the arc
    // starts hidden. The button is created without an action; one is given to it through
    // eylemAyarla.
    auto *sonEk = new QWidget;
    auto *sonEkDizi = dpxYatayDuzen(sonEk);
    sorgulaDugmesi_ =
        new CariMetinDugmesi(QStringLiteral("Sorgula"), kBuyutec, Tema::Palet::mavi600, {}, sonEk);
    sorgulaDugmesi_->setObjectName(QStringLiteral("sorgula"));
    sonEkDizi->addWidget(sorgulaDugmesi_);
    sorguCarki_ = new CariCark(16, sonEk);
    sorguCarki_->hide();
    sonEkDizi->addWidget(sorguCarki_);
    CariMetinKutusu::Ayar vergiAyari;
    vergiAyari.ipucu = QStringLiteral("10 veya 11 hane");
    // The filter has no parent here because the box takes it over along with sonEk. Both belong to
    // this one field and must not be reused for another.
    vergiAyari.suzgec = new CariVergiNoSuzgeci;
    vergiAyari.sonEk = sonEk;
    CariAlanBlogu *vergiNo =
        alanYapIle(QStringLiteral("vergi_no"), QStringLiteral("Vergi No / TC Kimlik No"), vergiAyari);
    // Leaving the box is only passed on as a signal of the form. Whether a lookup follows is
    // decided by whoever listens to vergiNoBirakildi.
    connect(vergiNo->kutu(), &CariMetinKutusu::odakBitti, this, [this] { Q_EMIT vergiNoBirakildi(); });
    sutun->addWidget(cariSatir({adiSoyadi, vergiNo}, 260));

    sorguSatiri_ = cariFormYazisi(QString(), Tema::Palet::gri500, 12);
    sorguSatiri_->setObjectName(QStringLiteral("sorguSatiri"));
    sorguSatiri_->hide();
    sutun->addWidget(sorguSatiri_);

    CariAlanBlogu *vergiDairesi = alanYap(QStringLiteral("vergi_dairesi"), QStringLiteral("Vergi Dairesi"),
                                          QStringLiteral("Örn: Kadıköy VD"));
    // The note about an automatic code is for accounts that have no id yet: id_ = 0 shows it, id_
    // = 42 gives an empty note. The choice is made once, while the tab is being built.
    CariAlanBlogu *cariKodu =
        alanYap(QStringLiteral("cari_kodu"), QStringLiteral("Cari Kodu"), QStringLiteral("MUS-001"), 1, false,
                false, id_ < 1 ? QStringLiteral("Boş bırakılırsa otomatik verilir.") : QString());
    auto *durumBlogu = new QWidget;
    auto *durumDizi = dpxDikeyDuzen(durumBlogu, 5);
    durumDizi->addWidget(new DpxEtiket(QStringLiteral("Durum")));
    durumSecici_ = new DpxSecici<bool>(aktif_, {{true, QStringLiteral("Aktif")}}, [ben](const bool &aktif) {
        if (ben)
            ben->degistir([ben, aktif] { ben->aktif_ = aktif; });
    });
    durumSecici_->setObjectName(QStringLiteral("durum"));
    durumDizi->addWidget(durumSecici_);
    durumNotu_ = cariFormYazisi(QString(), Tema::Palet::gri500, 11.5);
    durumNotu_->setObjectName(QStringLiteral("durumNotu"));
    durumDizi->addWidget(durumNotu_);
    // Three columns need 3 × 200 + 2 × 12 = 624 pixels. Between 412 and 623 two fit and the status
    // block wraps onto a second line.
    sutun->addWidget(cariSatir({vergiDairesi, cariKodu, durumBlogu}, 200));
    sutun->addStretch(1);
    dizi->addStretch(1);
    return w;
}

// ---------------------------------------------------------------------------------------------
// Cari

QWidget *CariFormGovdesi::cariSekmesi() {
    QVBoxLayout *dizi = nullptr;
    QWidget *w = sayfa(dizi);
    w->setObjectName(QStringLiteral("sekme-cari"));
    QPointer<CariFormGovdesi> ben = this;
    dizi->addWidget(cariBolumBasligi(QStringLiteral("Cari & Finansal Bilgiler")));
    dizi->addWidget(cariBilgiKutusu(
        QStringLiteral("Kimlik bilgileri (VKN/TCKN ve vergi dairesi) Kimlik sekmesinde yönetilir.")));
    // The box is built unticked without reading vergidenMuaf_, and the callback carries a change
    // only from the box to the member. Setting the member alone does not move the tick; the box
    // has to be set too.
    muafKutusu_ = new DpxOnayKutusu(false, QStringLiteral("Vergiden muaf"), {}, [ben](bool deger) {
        if (ben)
            ben->degistir([ben, deger] { ben->vergidenMuaf_ = deger; });
    });
    muafKutusu_->setObjectName(QStringLiteral("vergiden_muaf"));
    dizi->addWidget(muafKutusu_, 0, Qt::AlignLeft);
    dizi->addSpacing(16);

    auto *paraBlogu = new QWidget;
    auto *paraDizi = dpxDikeyDuzen(paraBlogu, 5);
    paraDizi->addWidget(new DpxEtiket(QStringLiteral("Para Birimi")));
    paraSecici_ = new DpxSecici<QString>(paraBirimi_, {}, [ben](const QString &kod) {
        // An empty currency code is never stored by this callback: "" becomes "TRY", while "USD"
        // stays as it is.
        if (ben)
            ben->degistir([ben, kod] { ben->paraBirimi_ = kod.isEmpty() ? QStringLiteral("TRY") : kod; });
    });
    paraSecici_->setObjectName(QStringLiteral("para_birimi"));
    paraDizi->addWidget(paraSecici_);
    // The fields beside this block can be taller, as they have a number line and perhaps a note
    // under the box. The stretch takes up the difference and keeps the caption and the picker at
    // the top.
    paraDizi->addStretch(1);
    CariAlanBlogu *risk = alanYap(QStringLiteral("risk_limiti"), QStringLiteral("Risk Limiti (Açık Hesap)"),
                                  QStringLiteral("0,00"), 1, true, false,
                                  QStringLiteral("Künyedeki risk çubuğu bu limite göre çizilir."));
    CariAlanBlogu *vade =
        alanYap(QStringLiteral("vade_gun"), QStringLiteral("Vade (Gün)"), QStringLiteral("0"), 1, true);
    CariAlanBlogu *iskonto = alanYap(QStringLiteral("sabit_iskonto"), QStringLiteral("Sabit İskonto (%)"),
                                     QStringLiteral("0"), 1, true);
    // Each number field gets the rule that fits its unit: an amount, a count of days or a
    // percentage. The rule drives only the line under the box; which characters can be typed is
    // settled by the number filter requested in alanYap.
    risk->sayiSatiriKoy(cariTutarKurali());
    vade->sayiSatiriKoy(cariVadeKurali());
    iskonto->sayiSatiriKoy(cariOranKurali());
    dizi->addWidget(cariSatir({paraBlogu, risk, vade, iskonto}, 180));
    dizi->addSpacing(12);
    CariAlanBlogu *acilis = alanYap(
        QStringLiteral("acilis_bakiyesi"), QStringLiteral("Açılış Bakiyesi"), QStringLiteral("0,00"), 1, true,
        false,
        QStringLiteral(
            "Bakiyenin bileşenidir: değiştirmek cari bakiyesini değiştirir. Eksi değer = cariye borç."));
    // The same amount rule as for the risk limit, but called with true. The note of this field
    // gives a minus value a meaning of its own, which the risk limit has no use for.
    acilis->sayiSatiriKoy(cariTutarKurali(true));
    // 320 pixels wide; left unaligned in the column so its note wraps within that width.
    acilis->setMaximumWidth(320);
    dizi->addWidget(acilis);
    dizi->addSpacing(22);

    // No information box is given here, so that member stays null and tekrarListesi skips it. The
    // add action passes an empty CariBanka, which yields a card with blank boxes.
    tekrarListesi(dizi,
                  {QStringLiteral("Banka Hesapları"), QStringLiteral("Hesap Ekle"), kArti,
                   QStringLiteral("hesapEkle"), [this] { bankaEkle({}); },
                   QStringLiteral("Banka hesabı eklenmedi.")},
                  bankaHata_, bankaYok_, bankaDizisi_);
    // Must follow tekrarListesi, which is the call that creates bankaHata_.
    bankaHata_->setSpacing(0);
    dizi->addStretch(1);
    return w;
}

// Adds one bank account card. A blank account and a filled one take the same path, so the add
// button and code that shows a stored account get identical cards.
void CariFormGovdesi::bankaEkle(const CariBanka &banka) {
    auto *s = new BankaSatiri;
    s->ad = satirKutusu(QStringLiteral("Ziraat, Garanti, İş …"), banka.bankaAdi);
    // An empty IBAN bypasses ibanGoster and leaves the box to its hint. A Turkish one has 26
    // characters; in groups of four it is shown with 6 spaces, 32 in all, and the filter counts
    // just the 26 against its limit of 34.
    s->iban = satirKutusu(QStringLiteral("TR00 0000 0000 0000 0000 0000 00"),
                          banka.iban.isEmpty() ? QString() : ibanGoster(banka.iban), 1, new CariIbanSuzgeci);
    s->sahip = satirKutusu(QStringLiteral("Ad Soyad veya Firma Ünvanı"), banka.hesapSahibi);
    // These names repeat in every bank card, so they identify a box only within its own card.
    s->ad->editor()->setObjectName(QStringLiteral("banka_adi"));
    s->iban->editor()->setObjectName(QStringLiteral("iban"));
    s->sahip->editor()->setObjectName(QStringLiteral("hesap_sahibi"));
    QWidget *icerik = cariSatir({new CariAlanBlogu(QStringLiteral("Banka Adı"), s->ad),
                                 new CariAlanBlogu(QStringLiteral("IBAN"), s->iban),
                                 new CariAlanBlogu(QStringLiteral("Hesap Sahibi"), s->sahip)},
                                200);
    satirKartiKur(s, bankalar_, bankaDizisi_, icerik, {s->ad, s->iban, s->sahip});
}

// ---------------------------------------------------------------------------------------------
// İletişim

QWidget *CariFormGovdesi::iletisimSekmesi() {
    QVBoxLayout *dizi = nullptr;
    QWidget *w = sayfa(dizi);
    w->setObjectName(QStringLiteral("sekme-iletisim"));
    QPointer<CariFormGovdesi> ben = this;
    dizi->addWidget(cariBolumBasligi(QStringLiteral("İletişim Bilgileri")));
    // The page column has spacing 0, so the fields get a nested column with gaps of 12 between the
    // rows.
    auto *alanlar = new QVBoxLayout;
    alanlar->setSpacing(12);
    const QString cep = QStringLiteral("+90 5XX XXX XX XX");
    const QString sabit = QStringLiteral("(0XXX) XXX XX XX");
    alanlar->addWidget(cariSatir(
        {alanYap(QStringLiteral("yetkili_adi"), QStringLiteral("Yetkili Kişi")),
         alanYap(QStringLiteral("email"), QStringLiteral("E-Posta"), QStringLiteral("ornek@firma.com.tr"))},
        260));
    alanlar->addWidget(cariSatir({alanYap(QStringLiteral("telefon"), QStringLiteral("Cep Telefonu"), cep),
                                  alanYap(QStringLiteral("telefon2"), QStringLiteral("Cep Telefonu 2"), cep)},
                                 260));
    alanlar->addWidget(
        cariSatir({alanYap(QStringLiteral("sabit_telefon"), QStringLiteral("Sabit Telefon"), sabit),
                   alanYap(QStringLiteral("faks"), QStringLiteral("Faks"), sabit)},
                  260));
    alanlar->addWidget(cariSatir(
        {alanYap(QStringLiteral("website"), QStringLiteral("Web Sitesi"), QStringLiteral("www.firma.com.tr")),
         alanYap(QStringLiteral("diger_iletisim"), QStringLiteral("Diğer Erişim Bilgileri"),
                 QStringLiteral("Skype, WhatsApp …"))},
        260));
    // Starts two lines high and can grow to five while the user types.
    alanlar->addWidget(alanYap(QStringLiteral("adres"), QStringLiteral("Adres"),
                               QStringLiteral("Fatura / yazışma adresi"), 2));
    // Four columns need 4 × 160 + 3 × 12 = 676 pixels; at 600 pixels three fit and the postal code
    // goes onto the next line.
    alanlar->addWidget(
        cariSatir({alanYap(QStringLiteral("ilce"), QStringLiteral("İlçe")),
                   alanYap(QStringLiteral("sehir"), QStringLiteral("Şehir")),
                   alanYap(QStringLiteral("ulke"), QStringLiteral("Ülke"), QStringLiteral("Türkiye")),
                   alanYap(QStringLiteral("posta_kodu"), QStringLiteral("Posta Kodu"))},
                  160));
    sevkKutusu_ =
        new DpxOnayKutusu(false, QStringLiteral("Farklı sevk / teslimat adresi var"), {}, [ben](bool deger) {
            // The callback records the choice in ayriSevk_ and does not itself show or hide the
            // address field.
            if (ben)
                ben->degistir([ben, deger] { ben->ayriSevk_ = deger; });
        });
    sevkKutusu_->setObjectName(QStringLiteral("ayriSevk"));
    alanlar->addWidget(sevkKutusu_, 0, Qt::AlignLeft);
    CariAlanBlogu *sevk = alanYap(QStringLiteral("sevk_adresi"), QStringLiteral("Sevk Adresi"),
                                  QStringLiteral("Sevk / teslimat adresi"), 2);
    // The field starts hidden but exists from the beginning and is registered under its key, so it
    // can be shown, filled and read through alanlar_ like the others. Hiding it does not clear its
    // text.
    sevk->hide();
    alanlar->addWidget(sevk);
    dizi->addLayout(alanlar);
    dizi->addSpacing(22);

    tekrarListesi(dizi,
                  {QStringLiteral("İletişim Kurulacak Kişiler"), QStringLiteral("Kişi Ekle"), kArtiliKisi,
                   QStringLiteral("kisiEkle"), [this] { kisiEkle({}); },
                   QStringLiteral("İletişim kişisi eklenmedi.")},
                  kisiHata_, kisiYok_, kisiDizisi_);
    dizi->addStretch(1);
    return w;
}

// Adds one contact card. The boxes are owned by the widgets they are placed in, while the
// KisiSatiri struct only points to them, so those pointers are valid just as long as the card is.
void CariFormGovdesi::kisiEkle(const CariIletisimKisisi &kisi) {
    auto *s = new KisiSatiri;
    // The id has no box of its own. It is carried in the row struct so that an edited contact
    // keeps the identity it was loaded with.
    s->id = kisi.id;
    const QString cep = QStringLiteral("+90 5XX XXX XX XX");
    s->adSoyad = satirKutusu(QStringLiteral("Örn: Ayşe Yılmaz"), kisi.adSoyad);
    s->gorev = satirKutusu(QStringLiteral("Satınalma Müdürü"), kisi.gorev);
    s->eposta = satirKutusu(QStringLiteral("ayse@firma.com.tr"), kisi.eposta);
    s->telefon = satirKutusu(cep, kisi.telefon);
    s->telefon2 = satirKutusu(cep, kisi.telefon2);
    s->notlar = satirKutusu(QStringLiteral("Bu kişiyle ilgili kısa not"), kisi.notlar, 2);
    QVBoxLayout *d = nullptr;
    QWidget *icerik = kartIcerigi(d);
    d->addWidget(cariSatir({new CariAlanBlogu(QStringLiteral("Ad Soyad"), s->adSoyad),
                            new CariAlanBlogu(QStringLiteral("Görev / Ünvan"), s->gorev),
                            new CariAlanBlogu(QStringLiteral("E-Posta"), s->eposta)},
                           200));
    d->addWidget(cariSatir({new CariAlanBlogu(QStringLiteral("Telefon"), s->telefon),
                            new CariAlanBlogu(QStringLiteral("Telefon 2"), s->telefon2)},
                           200));
    d->addWidget(new CariAlanBlogu(QStringLiteral("Not"), s->notlar));
    // All six boxes are listed so that an edit in any of them reaches the form. A field added to
    // the card has to be added here as well.
    satirKartiKur(s, kisiler_, kisiDizisi_, icerik,
                  {s->adSoyad, s->gorev, s->eposta, s->telefon, s->telefon2, s->notlar});
}

// ---------------------------------------------------------------------------------------------
// Sınıflandırma

QWidget *CariFormGovdesi::siniflandirmaSekmesi() {
    QVBoxLayout *dizi = nullptr;
    QWidget *w = sayfa(dizi);
    w->setObjectName(QStringLiteral("sekme-siniflandirma"));
    QPointer<CariFormGovdesi> ben = this;
    dizi->addWidget(cariBolumBasligi(QStringLiteral("Sınıflandırma & Notlar")));
    // Builds one classification block and is called once for each of the two types. It captures
    // this for filling the members during the build and ben for the callbacks that run later.
    const auto secici = [this, ben](int tip) {
        auto *blok = new QWidget;
        auto *d = dpxDikeyDuzen(blok, 5);
        d->addWidget(new DpxEtiket(QStringLiteral("Sınıflandırma ") + QString::number(tip)));
        auto *satir = new QHBoxLayout;
        satir->setSpacing(8);
        // Starts with no choice and no options. siniflandirmalariKur fills both, and can do so
        // again whenever the lists change, without rebuilding the tab.
        auto *s = new DpxSecici<qint64>(std::nullopt, {}, [ben, tip](const qint64 &id) {
            if (ben)
                ben->degistir(
                    [ben, tip, id] { (tip == 2 ? ben->siniflandirma2_ : ben->siniflandirma1_) = id; });
        });
        s->setObjectName(QStringLiteral("siniflandirma_%1").arg(tip));
        satir->addWidget(s, 1);
        auto *yonet = new DpxDugme({.etiket = QStringLiteral("Yönet"),
                                    .simge = kKayarlar,
                                    .eylem =
                                        [ben, tip] {
                                            // The returned task is dropped on purpose of the flow:
                                            // a QCoro task starts at once and runs on without its
                                            // handle. The coroutine therefore has to watch for the
                                            // form's end by itself.
                                            if (ben)
                                                ben->siniflandirmaYonet(tip);
                                        },
                                    .ipucu = QStringLiteral("Sınıflandırma ekle, yeniden adlandır, sil")});
        yonet->setToolTip(QStringLiteral("Sınıflandırma ekle, yeniden adlandır, sil"));
        yonet->setObjectName(QStringLiteral("yonet_%1").arg(tip));
        satir->addWidget(yonet);
        d->addLayout(satir);
        QLabel *hata = cariFormYazisi(QString(), Tema::Palet::kirmizi600, 11.5);
        hata->hide();
        d->addWidget(hata);
        // Type 2 goes to the second set of members and any other value to the first, the same
        // split the selection callback uses. Both places must agree, or a choice would be stored
        // under the wrong type.
        if (tip == 2) {
            sinif2_ = s;
            yonet2_ = yonet;
            sinifHata2_ = hata;
        } else {
            sinif1_ = s;
            yonet1_ = yonet;
            sinifHata1_ = hata;
        }
        return blok;
    };
    QWidget *bir = secici(1);
    QWidget *iki = secici(2);
    dizi->addWidget(cariSatir({bir, iki}, 280));
    dizi->addSpacing(12);
    dizi->addWidget(alanYap(QStringLiteral("notlar"), QStringLiteral("Notlar"),
                            QStringLiteral("Bu cariye ait özel notlar…"), 5));
    dizi->addStretch(1);
    return w;
}

// Refills both pickers from the current options and the current choices. It can be called before
// the classification tab is built, since a null picker is skipped.
void CariFormGovdesi::siniflandirmalariKur() {
    const auto kur = [this](DpxSecici<qint64> *s, const QList<SiniflandirmaSatiri> &liste, qint64 secili,
                            const std::optional<CariRef> &kayitli) {
        if (!s)
            return;
        QList<DpxSecenek<qint64>> ogeler;
        // Besides the list, the helper receives the current choice and the reference saved with
        // the record. Without a loaded record, detay_ is empty and an empty optional stands in for
        // that reference.
        for (const auto &[id, ad] : siniflandirmaOgeleri(liste, secili, kayitli))
            ogeler.append({id, ad});
        // Options first, then the value, so that the value is set when its entry is already in the
        // picker.
        s->setOgeler(ogeler);
        s->setDeger(secili);
    };
    kur(sinif1_, secenekler_.siniflandirma.tip1, siniflandirma1_,
        detay_ ? detay_->siniflandirma1 : std::optional<CariRef>());
    kur(sinif2_, secenekler_.siniflandirma.tip2, siniflandirma2_,
        detay_ ? detay_->siniflandirma2 : std::optional<CariRef>());
}

// Opens the management window, waits for it, reloads the options and drops choices that no longer
// exist. Each co_await lets the event loop run, so the form may be destroyed meanwhile; ben is
// checked after every wait before a member is touched.
QCoro::Task<> CariFormGovdesi::siniflandirmaYonet(int tip) {
    QPointer<CariFormGovdesi> ben = this;
    // A function set in yonetim_ takes the place of the standard window. Either way the result
    // tells whether anything was changed, and false ends the work without a reload.
    QCoro::Task<bool> pencere = yonetim_ ? yonetim_(tip) : siniflandirmaYonetimi(this, oturum_, tip);
    const bool degisti = co_await std::move(pencere);
    if (!degisti || !ben)
        co_return;
    // Fresh options, whatever the window's own reload has reached by now; wait until they are in
    // (or failed).
    cariFormSecenekProvider(oturum_).yenile(0);
    // A change signal does not by itself mean that loading has ended, so the state is read again
    // after each one. The test of ben comes first because the state belongs to the form.
    while (ben && ben->seceneklerIzleme_.durum().yukleniyor) {
        auto sinyal = qCoro(&ben->seceneklerIzleme_.sinyal(), &SaglayiciSinyali::degisti);
        co_await sinyal;
    }
    if (!ben)
        co_return;
    const auto &durum = seceneklerIzleme_.durum();
    // A load that failed or brought no value counts as two empty lists. In that case the check
    // below finds no match and resets any chosen id to 0.
    const SiniflandirmaListesi liste =
        durum.deger && !durum.hata ? durum.deger->siniflandirma : SiniflandirmaListesi{};
    const auto var = [](const QList<SiniflandirmaSatiri> &l, qint64 id) {
        return std::any_of(l.cbegin(), l.cend(), [id](const SiniflandirmaSatiri &s) { return s.id == id; });
    };
    // Only ids above 0 are checked, as 0 stands for no choice. If siniflandirma1_ is 7 and the
    // list holds 3 and 9, it becomes 0. The lambda refers to local variables, so it relies on
    // degistir running it before returning.
    degistir([this, &liste, &var] {
        if (siniflandirma1_ > 0 && !var(liste.tip1, siniflandirma1_))
            siniflandirma1_ = 0;
        if (siniflandirma2_ > 0 && !var(liste.tip2, siniflandirma2_))
            siniflandirma2_ = 0;
    });
    siniflandirmalariKur();
}

// ---------------------------------------------------------------------------------------------
// Yetkiler

QWidget *CariFormGovdesi::yetkiSekmesi() {
    QVBoxLayout *dizi = nullptr;
    QWidget *w = sayfa(dizi);
    w->setObjectName(QStringLiteral("sekme-yetkiler"));
    dizi->addWidget(cariBolumBasligi(QStringLiteral("Kullanıcı Yetkileri")));
    dizi->addWidget(cariBilgiKutusu(QStringLiteral(
        "Dilerseniz bu cariyi yalnız seçtiğiniz çalışanların görmesini sağlayabilirsiniz. Hiç seçilmezse tüm "
        "çalışanlar görebilir. Firma sahibi ve kullanıcı yöneticileri her zaman görür.")));
    // The gap of 12 under the warning is a margin inside its holder, not spacing in the page.
    // While the holder is hidden, neither text nor gap takes up room.
    dislamaUyarisi_ = new QWidget;
    auto *ud = dpxDikeyDuzen(dislamaUyarisi_, -1, {0, 0, 0, 12});
    auto *uyari = new CariUyari(
        QStringLiteral("Kendinizi seçmediniz: kaydettikten sonra bu cariyi göremeyebilirsiniz."), kCizikGoz);
    ud->addWidget(uyari);
    dislamaUyarisi_->setObjectName(QStringLiteral("kendiniDislama"));
    dislamaUyarisi_->hide();
    dizi->addWidget(dislamaUyarisi_);
    yetkiHata_ = new QVBoxLayout;
    dizi->addLayout(yetkiHata_);
    // Left empty here; kullanicilariCiz fills this column and empties it again at each redraw, so
    // nothing permanent should be added to it.
    kullaniciDizisi_ = new QVBoxLayout;
    kullaniciDizisi_->setSpacing(0);
    dizi->addLayout(kullaniciDizisi_);
    dizi->addStretch(1);
    return w;
}

// Draws the whole user list anew from yetkililer_, which is the only record of the selection; the
// tick boxes merely mirror it. Before the tab is built there is no column and the call does
// nothing.
void CariFormGovdesi::kullanicilariCiz() {
    if (!kullaniciDizisi_)
        return;
    cariDuzeniBosalt(kullaniciDizisi_);
    QList<CariRef> liste = secenekler_.kullanicilar;
    // An employee saved with the record but absent from the options is still listed while
    // selected. With options 1 and 2 and a saved, selected 5, the list is 1, 2, 5. Once 5 is
    // unticked, the next redraw leaves it out.
    if (detay_)
        for (const CariRef &r : detay_->yetkiliCalisanlar) {
            const bool listede =
                std::any_of(liste.cbegin(), liste.cend(), [&r](const CariRef &k) { return k.id == r.id; });
            if (!listede && yetkililer_.contains(r.id))
                liste.append(r);
        }
    // Without users the two bulk buttons and the count are left out too, and only the grey line
    // remains.
    if (liste.isEmpty()) {
        kullaniciDizisi_->addWidget(griSatir(QStringLiteral("Atanacak aktif kullanıcı bulunamadı.")));
        return;
    }
    QPointer<CariFormGovdesi> ben = this;
    auto *ust = new QHBoxLayout;
    ust->setSpacing(8);
    auto *hepsi = new DpxDugme({.etiket = QStringLiteral("Tümünü Seç"),
                                .simge = kCiftTik,
                                .eylem =
                                    [ben, liste] {
                                        // The callback works on its own copy of the list as drawn,
                                        // so it selects exactly the users on display, including
                                        // those added from the record. Ids already present are
                                        // skipped, which keeps the list free of repeats.
                                        if (!ben)
                                            return;
                                        ben->degistir([ben, liste] {
                                            for (const CariRef &r : liste)
                                                if (!ben->yetkililer_.contains(r.id))
                                                    ben->yetkililer_.append(r.id);
                                        });
                                        // The redraw removes the very button whose click is being
                                        // handled. That works because cariDuzeniBosalt only hides
                                        // widgets and deletes them later.
                                        ben->kullanicilariCiz();
                                    },
                                .ic = {12, 5, 12, 5}});
    hepsi->setObjectName(QStringLiteral("tumunuSec"));
    auto *hic = new DpxDugme({.etiket = QStringLiteral("Tümünü Kaldır"),
                              .eylem =
                                  [ben] {
                                      if (!ben)
                                          return;
                                      // An empty selection means no restriction, as the
                                      // information box says: this opens the account to all
                                      // employees instead of closing it to them.
                                      ben->degistir([ben] { ben->yetkililer_.clear(); });
                                      ben->kullanicilariCiz();
                                  },
                              .ic = {12, 5, 12, 5}});
    hic->setObjectName(QStringLiteral("tumunuKaldir"));
    ust->addWidget(hepsi);
    ust->addWidget(hic);
    // Ids are counted through a set, so a repeated one counts once: 4, 4, 9 gives 2.
    QLabel *sayi =
        cariFormYazisi(yetkililer_.isEmpty()
                           ? QStringLiteral("Kısıt yok")
                           : QString::number(QSet<qint64>(yetkililer_.cbegin(), yetkililer_.cend()).size()) +
                                 QStringLiteral(" çalışan seçili"),
                       Tema::Palet::gri500, 12.5);
    sayi->setObjectName(QStringLiteral("seciliSayisi"));
    ust->addWidget(sayi, 1);
    kullaniciDizisi_->addLayout(ust);
    kullaniciDizisi_->addSpacing(12);

    QList<QWidget *> kutular;
    for (const CariRef &r : liste) {
        const bool secili = yetkililer_.contains(r.id);
        auto *kutu = new QFrame;
        kutu->setObjectName(QStringLiteral("kullanici-%1").arg(r.id));
        // The selector names this one frame, so the border and ground do not spread to the widgets
        // inside it. It must match the object name set above; for id 7 both are kullanici-7. The
        // first arg fills %1, and the second call fills %2 and %3 with the two colours.
        kutu->setStyleSheet(
            QStringLiteral(
                "QFrame#kullanici-%1 { background: %2; border: 1px solid %3; border-radius: 8px; }")
                .arg(r.id)
                .arg(Tema::stilRengi(secili ? Tema::Palet::mavi50 : Tema::Palet::beyaz),
                     Tema::stilRengi(secili ? Tema::Palet::mavi300 : Tema::Palet::gri200)));
        auto *kd = dpxDikeyDuzen(kutu, -1, {10, 8, 10, 8});
        // A user without a name is shown by number, for example "Kullanıcı #7", so the box never
        // stands without a label.
        const QString ad = r.ad.isEmpty() ? QStringLiteral("Kullanıcı #") + QString::number(r.id) : r.ad;
        const qint64 id = r.id;
        auto *onay = new DpxOnayKutusu(secili, ad, {}, [ben, id](bool deger) {
            if (!ben)
                return;
            // Ticking adds the id only if it is absent, while unticking removes every occurrence,
            // so a repeated id in the loaded data cannot survive being unticked.
            ben->degistir([ben, id, deger] {
                if (deger && !ben->yetkililer_.contains(id))
                    ben->yetkililer_.append(id);
                else if (!deger)
                    ben->yetkililer_.removeAll(id);
            });
            // Redrawn after the click is done: the box is still inside its own event.
            QTimer::singleShot(0, ben, [ben] {
                if (ben)
                    ben->kullanicilariCiz();
            });
        });
        // All user boxes share this name; the kullaniciId property tells them apart.
        onay->setObjectName(QStringLiteral("kullanici"));
        onay->setProperty("kullaniciId", r.id);
        kd->addWidget(onay);
        kutular.append(kutu);
    }
    // At 700 pixels three columns fit, since 3 × 220 + 2 × 12 = 684, and further users wrap onto
    // new lines.
    kullaniciDizisi_->addWidget(cariSatir(kutular, 220));
}

// ---------------------------------------------------------------------------------------------
// Şubeler

QWidget *CariFormGovdesi::subeSekmesi() {
    QVBoxLayout *dizi = nullptr;
    QWidget *w = sayfa(dizi);
    w->setObjectName(QStringLiteral("sekme-subeler"));
    // Unlike the other two repeated lists, this one passes an information box, which tekrarListesi
    // places between the title and the error slot.
    tekrarListesi(
        dizi,
        {QStringLiteral("Şube Bilgileri (Opsiyonel)"), QStringLiteral("Şube Ekle"), kArti,
         QStringLiteral("subeEkle"), [this] { subeEkle({}); }, QStringLiteral("Şube eklenmedi."),
         cariBilgiKutusu(QStringLiteral("Bu carinin birden fazla şubesi varsa her şube adresini ayrı "
                                        "ekleyebilirsiniz. Şubelere yapılan satışların "
                                        "carisi bu kayda yansır. Mevcut şubelerin kimliği korunur."))},
        subeHata_, subeYok_, subeDizisi_);
    dizi->addStretch(1);
    return w;
}

// Adds one branch card, blank for an empty CariSube. The id travels in the row struct without
// being shown, so a branch that already exists keeps its identity through edits.
void CariFormGovdesi::subeEkle(const CariSube &sube) {
    auto *s = new SubeSatiri;
    s->id = sube.id;
    s->subeAdi = satirKutusu(QStringLiteral("Merkez, İstanbul Şube …"), sube.subeAdi);
    s->subeKodu = satirKutusu(QStringLiteral("SUB-001"), sube.subeKodu);
    s->yetkiliKisi = satirKutusu(QString(), sube.yetkiliKisi);
    s->telefon = satirKutusu(QStringLiteral("+90 5XX XXX XX XX"), sube.telefon);
    s->eposta = satirKutusu(QString(), sube.eposta);
    s->postaKodu = satirKutusu(QString(), sube.postaKodu);
    s->sehir = satirKutusu(QString(), sube.sehir);
    s->ilce = satirKutusu(QString(), sube.ilce);
    s->adres = satirKutusu(QString(), sube.adres, 2);
    QVBoxLayout *d = nullptr;
    QWidget *icerik = kartIcerigi(d);
    d->addWidget(cariSatir({new CariAlanBlogu(QStringLiteral("Şube Adı"), s->subeAdi),
                            new CariAlanBlogu(QStringLiteral("Şube Kodu"), s->subeKodu),
                            new CariAlanBlogu(QStringLiteral("Yetkili Kişi"), s->yetkiliKisi)},
                           200));
    d->addWidget(cariSatir({new CariAlanBlogu(QStringLiteral("Telefon"), s->telefon),
                            new CariAlanBlogu(QStringLiteral("E-Posta"), s->eposta),
                            new CariAlanBlogu(QStringLiteral("Posta Kodu"), s->postaKodu)},
                           200));
    d->addWidget(cariSatir({new CariAlanBlogu(QStringLiteral("Şehir"), s->sehir),
                            new CariAlanBlogu(QStringLiteral("İlçe"), s->ilce)},
                           200));
    d->addWidget(new CariAlanBlogu(QStringLiteral("Adres"), s->adres));
    // The boxes were filled before this call, so connecting them here reports nothing for the
    // initial values. The nine boxes match the nine fields of the card; one missing here would
    // change without the form noticing.
    satirKartiKur(s, subeler_, subeDizisi_, icerik,
                  {s->subeAdi, s->subeKodu, s->yetkiliKisi, s->telefon, s->eposta, s->postaKodu, s->sehir,
                   s->ilce, s->adres});
}

} // namespace tarvix
