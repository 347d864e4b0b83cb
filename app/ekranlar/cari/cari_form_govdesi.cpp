/*
 * Builds the tabbed account form and moves values both ways between its controls and
 * CariFormDegerleri. Typed texts live in their fields, while choices, switches, the picture value
 * and the errors live in members that yenile() writes out to the controls. A user's change goes
 * through degistir(), which applies it, refreshes and then emits duzenlendi; values from outside
 * come in through degerleriGoster(), which keeps that signal quiet. Options, rights and the
 * signed-in user are watched, and their changes redraw the parts that depend on them. The free
 * functions at the top build the page that stands in while there are no fields to show.
 */
#include "app/ekranlar/cari/cari_form_govdesi.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/cari/cari_form_govdesi_ic.h"
#include "app/ekranlar/cari/cari_form_parcalari.h"
#include "app/ekranlar/cari/cari_hata.h"
#include "app/ekranlar/cari/cari_resim_alani.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_mini_secim.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_sekme_seridi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// The first six are the tab symbols in tab order. The last two belong to the header: kKalemliKisi
// when editing, kArtiliKisi for a new account.
constexpr Ikon kKimlikKarti{0xf2c2};
constexpr Ikon kRehber{0xf2b9};
constexpr Ikon kTerazi{0xf24e};
constexpr Ikon kEtiketler{0xf02c};
constexpr Ikon kKravatliKisi{0xf508};
constexpr Ikon kBina{0xf1ad};
constexpr Ikon kKalemliKisi{0xf4ff};
constexpr Ikon kArtiliKisi{0xf234};

QWidget *cerceve(const QString &baslik, const QString &altBaslik, DpxDurumKarti *kart,
                 std::function<void()> geri, QWidget *ust) {
    auto *kaydirma = dpxKaydirmaAlani(ust);
    // Made without a parent because setWidget() below hands it to the scroll area, which then owns
    // it and deletes it.
    auto *ic = new QWidget;
    auto *d = dpxDikeyDuzen(ic, 14, {20, 20, 20, 20});
    auto *b = new DpxModulBaslik({.simge = cari_ikon::kKullanicilar,
                                  .baslik = baslik,
                                  .altBaslik = altBaslik,
                                  .geri = std::move(geri)},
                                 ic);
    b->setObjectName(QStringLiteral("cari-form-baslik"));
    d->addWidget(b);
    // From here the card lives and dies with the page content, so callers need not keep or delete
    // it.
    kart->setParent(ic);
    d->addWidget(kart);
    // The stretch takes the spare height, so the card stays at the top instead of being spread
    // over the page.
    d->addStretch(1);
    kaydirma->setWidget(ic);
    return kaydirma;
}

// IBANs are compared in their ibanNormal form, so a difference that this form removes does not
// count as a change and does not cause the cards to be rebuilt under the user's hands.
bool bankaEsit(const CariBanka &a, const CariBanka &b) {
    return a.bankaAdi == b.bankaAdi && ibanNormal(a.iban) == ibanNormal(b.iban) &&
           a.hesapSahibi == b.hesapSahibi;
}

// The id counts too: a contact whose texts are the same but whose id is new must be rebuilt, or
// its row would go on returning the old id.
bool kisiEsit(const CariIletisimKisisi &a, const CariIletisimKisisi &b) {
    return a.id == b.id && a.adSoyad == b.adSoyad && a.gorev == b.gorev && a.eposta == b.eposta &&
           a.telefon == b.telefon && a.telefon2 == b.telefon2 && a.notlar == b.notlar;
}

// The id is compared on its own besides the JSON form, so two branches with equal JSON but
// different ids still count as different.
bool subeEsit(const CariSube &a, const CariSube &b) {
    return a.toJson() == b.toJson() && a.id == b.id;
}

// Compares position by position, so order matters: [A, B] against [B, A] is unequal, and two empty
// lists are equal. The size check must come first, because the loop indexes b by the length of a.
template <class T, class E> bool listeEsit(const QList<T> &a, const QList<T> &b, E esit) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!esit(a[i], b[i]))
            return false;
    return true;
}

} // namespace

QWidget *cariFormCercevesi(const QString &baslik, const QString &altBaslik, std::exception_ptr hata,
                           std::function<void()> tekrar, std::function<void()> geri, QWidget *ust) {
    // The retry is passed on only with an error. While loading, the card gets an empty function
    // even if the caller supplied one.
    auto *kart = cariDurumKarti(hata, hata ? std::move(tekrar) : std::function<void()>{});
    return cerceve(baslik, altBaslik, kart, std::move(geri), ust);
}

QWidget *cariFormCercevesi(const QString &baslik, const QString &altBaslik,
                           const std::optional<QString> &hataMetni, std::function<void()> tekrar,
                           std::function<void()> geri, QWidget *ust) {
    std::exception_ptr hata;
    // The text is wrapped in a CariHata so that both overloads draw the same card. No status code
    // is known here, hence nullopt and the unknown kind. Without a text the pointer stays null,
    // which means loading.
    if (hataMetni)
        hata = std::make_exception_ptr(CariHata(*hataMetni, std::nullopt, ApiErrorKind::unknown));
    return cariFormCercevesi(baslik, altBaslik, hata, std::move(tekrar), std::move(geri), ust);
}

QWidget *cariFormYetkiCercevesi(bool yeni, std::function<void()> geri, QWidget *ust) {
    const QString mesaj = yeni ? QStringLiteral("Yeni cari ekleme yetkiniz yok.")
                               : QStringLiteral("Cari düzenleme yetkiniz yok.");
    // Nothing is thrown: the exception object only carries the message and the 403 kind to the
    // card, the same way a real server refusal would arrive.
    auto hata = std::make_exception_ptr(CariHata(mesaj, 403, ApiErrorKind::forbidden));
    auto *kart = cariDurumKarti(hata);
    return cerceve(yeni ? QStringLiteral("Yeni Cari") : QStringLiteral("Cariyi Düzenle"),
                   yeni ? QStringLiteral("Müşteri ya da tedarikçi kaydı oluşturun.") : QString(), kart,
                   std::move(geri), ust);
}

// ---------------------------------------------------------------------------------------------

CariFormSecenekleri CariFormGovdesi::yerlesikSecenekler() {
    // Only types and currencies are filled in; the other lists keep their defaults. With the
    // lookup flag false, the tax number lookup stays without an action until loaded options turn
    // it on.
    CariFormSecenekleri s;
    s.tipler = {{QStringLiteral("musteri"), QStringLiteral("Müşteri")},
                {QStringLiteral("tedarikci"), QStringLiteral("Tedarikçi")},
                {QStringLiteral("her_ikisi"), QStringLiteral("Her İkisi")}};
    s.paraBirimleri = {{QStringLiteral("TRY"), QStringLiteral("TL (₺)")},
                       {QStringLiteral("USD"), QStringLiteral("USD ($)")},
                       {QStringLiteral("EUR"), QStringLiteral("EUR (€)")},
                       {QStringLiteral("GBP"), QStringLiteral("GBP (£)")}};
    s.efaturaSorguAktif = false;
    return s;
}

// Warns only when a choice was made that omits the user. For user 7, {3} warns, while {3, 7} and
// the empty set do not. Owners, super admins and a missing user never get the warning.
bool CariFormGovdesi::kendiniDislamaUyarisi(const MobileUser *kullanici, const QSet<qint64> &secili) {
    return kullanici && !secili.isEmpty() && !secili.contains(kullanici->id) && !kullanici->isOwner &&
           !kullanici->isSuperAdmin;
}

QList<std::pair<qint64, QString>>
CariFormGovdesi::siniflandirmaOgeleri(const QList<SiniflandirmaSatiri> &liste, qint64 secili,
                                      const std::optional<CariRef> &kayitli) {
    QList<std::pair<qint64, QString>> ogeler;
    // Id 0 stands for "nothing chosen" and is added even when there are no rows, so the picker has
    // an entry for that state.
    ogeler.append(
        {0, liste.isEmpty() ? QStringLiteral("— Henüz kayıt yok —") : QStringLiteral("— Seçiniz —")});
    bool var = false;
    for (const SiniflandirmaSatiri &s : liste) {
        ogeler.append({s.id, s.genel ? s.baslik + QStringLiteral(" (genel)") : s.baslik});
        var = var || s.id == secili;
    }
    // Keeps a stored choice that the list no longer offers. With rows 4 and 9 and secili 12, an
    // entry for 12 is added, named from kayitli if that is the same id and has a name, otherwise
    // "Sınıflandırma #12". Without it the picker would have no entry for the stored value.
    if (secili > 0 && !var) {
        const QString ad = kayitli && kayitli->id == secili && !kayitli->ad.isEmpty()
                               ? kayitli->ad
                               : QStringLiteral("Sınıflandırma #") + QString::number(secili);
        ogeler.append({secili, ad});
    }
    return ogeler;
}

// An id below 1 means a new account, here and in basligiKur(). The built-in options are set before
// any tab is built, so the tabs have types and currencies to start from.
CariFormGovdesi::CariFormGovdesi(Kapsayici &oturum, qint64 id, QWidget *ust)
    : DpxFormCercevesi(
          {.ad = QStringLiteral("cari-form"),
           .kaydetEtiketi = id < 1 ? QStringLiteral("Cari Ekle") : QStringLiteral("Değişiklikleri Kaydet")},
          ust),
      oturum_(oturum), id_(id), seceneklerIzleme_(cariFormSecenekProvider(oturum).izle(0)),
      secenekler_(yerlesikSecenekler()), yetki_(crYetki(oturum)) {
    basligiKur();

    // Built in reading order, so Tab walks the fields as they stand.
    const QList<QWidget *> sayfalar{kimlikSekmesi(),        iletisimSekmesi(), cariSekmesi(),
                                    siniflandirmaSekmesi(), yetkiSekmesi(),    subeSekmesi()};
    // Pages and tab descriptions are paired by index, so the page list above and sekmeler() must
    // keep the same order. The error counts in sekmeler() use these indexes as well.
    const QList<DpxSekme> sekmeListesi = sekmeler();
    for (int i = 0; i < sayfalar.size(); ++i)
        sayfaEkle(sayfalar[i], sekmeListesi.value(i));

    connect(&seceneklerIzleme_.sinyal(), &SaglayiciSinyali::degisti, this,
            &CariFormGovdesi::seceneklerDegisti);
    // yetki_ is a copy, so it has to be read again before yenile(), which uses it for the status
    // choices and the "Yönet" buttons.
    yetkiBaglantisi_ = connect(&cariYetkiProvider(oturum_), &CariYetkiNotifier::degisti, this, [this] {
        yetki_ = crYetki(oturum_);
        yenile();
    });
    connect(&oturum_.al<AuthNotifier>(), &AuthNotifier::degisti, this, [this] { kullanicilariCiz(); });
    // Takes over whatever the options hold at this moment, so the pickers are filled without
    // waiting for a change signal. It runs after the tabs are built because it skips controls that
    // do not exist yet.
    seceneklerDegisti();
    sekmeAyarla(0);
}

// The three lists own their row records, so these are deleted here. The lists that bankaKartlari()
// and its siblings return only borrow the cards.
CariFormGovdesi::~CariFormGovdesi() {
    qDeleteAll(bankalar_);
    qDeleteAll(kisiler_);
    qDeleteAll(subeler_);
}

// Called again from detayAyarla(): when editing, the subtitle reads "Yükleniyor…" until the
// account is there and then shows its name.
void CariFormGovdesi::basligiKur() {
    const bool yeni = id_ < 1;
    QString alt = QStringLiteral("Müşteri ya da tedarikçi kaydı oluşturun.");
    if (!yeni)
        alt = detay_ ? detay_->gorunenAd() : QStringLiteral("Yükleniyor…");
    // The header keeps this callback, so it holds a guarded pointer: if the form is already gone,
    // the call does nothing.
    QPointer<CariFormGovdesi> ben = this;
    basligiAyarla({.simge = yeni ? kArtiliKisi : kKalemliKisi,
                   .baslik = yeni ? QStringLiteral("Yeni Cari") : QStringLiteral("Cariyi Düzenle"),
                   .altBaslik = alt,
                   .geri = [ben] {
                       if (ben)
                           ben->vazgecIste();
                   }});
}

// Rebuilt from the current lists and errors on each call. With three branches and one error on tab
// 5, "Şubeler" gets the count "3" and an error count of 1; with no branches it gets no count at
// all rather than "0".
QList<DpxSekme> CariFormGovdesi::sekmeler() const {
    const QMap<int, int> hatalar = cariSekmeHatalari(hatalar_);
    const auto sayi = [](qsizetype n) {
        return n > 0 ? std::optional<QString>(QString::number(n)) : std::nullopt;
    };
    return {
        {.etiket = QStringLiteral("Kimlik"), .simge = kKimlikKarti, .hataSayisi = hatalar.value(0)},
        {.etiket = QStringLiteral("İletişim"), .simge = kRehber, .hataSayisi = hatalar.value(1)},
        {.etiket = QStringLiteral("Cari"), .simge = kTerazi, .hataSayisi = hatalar.value(2)},
        {.etiket = QStringLiteral("Sınıflandırma"), .simge = kEtiketler, .hataSayisi = hatalar.value(3)},
        {.etiket = QStringLiteral("Yetkiler"),
         .simge = kKravatliKisi,
         .rozet = sayi(yetkililer_.size()),
         .hataSayisi = hatalar.value(4)},
        {.etiket = QStringLiteral("Şubeler"),
         .simge = kBina,
         .rozet = sayi(subeler_.size()),
         .hataSayisi = hatalar.value(5)},
    };
}

// Brings the options into the form: first the values, then the warning, then each picker, and last
// yenile(). Also called by degerleriGoster(), since the pickers must show newly set choices even
// when the options themselves are unchanged.
void CariFormGovdesi::seceneklerDegisti() {
    const auto &d = seceneklerIzleme_.durum();
    seceneklerYuklu_ = d.deger.has_value();
    secenekler_ = d.deger ? *d.deger : yerlesikSecenekler();
    // A loaded answer may have no types; the built-in ones then step in, so the type choice is
    // never left empty.
    if (secenekler_.tipler.isEmpty())
        secenekler_.tipler = yerlesikSecenekler().tipler;
    // The warning only while the options failed and none came before.
    QList<QWidget *> notlar;
    if (d.hata && !d.deger) {
        QPointer<CariFormGovdesi> ben = this;
        auto *baglanti = new DpxBaglanti(QStringLiteral("Tekrar dene"), [ben] {
            if (ben)
                cariFormSecenekProvider(ben->oturum_).yenile();
        });
        auto *u =
            new CariUyari(QStringLiteral("Form seçenekleri alınamadı (") + cariHataMetni(d.hata) +
                              QStringLiteral("). Sınıflandırma ve kullanıcı listeleri boş görünebilir."),
                          cari_ikon::kUyari, baglanti);
        u->setObjectName(QStringLiteral("cari-form-secenek-uyarisi"));
        notlar << u;
    }
    // Skipped when there is no warning to show and none to take down, which leaves the notes area
    // untouched on ordinary updates.
    if (!notlar.isEmpty() || !this->notlar().isEmpty())
        notlariAyarla(notlar);

    if (tipSecimi_) {
        QList<DpxSecenek<QString>> tipler;
        // Codes go through cariTipNormal, as tip_ does in degerleriGoster(), so that the value set
        // below can match an entry.
        for (const CariSecenek &t : secenekler_.tipler)
            tipler.append({cariTipNormal(t.kod), t.ad});
        tipSecimi_->setSecenekler(tipler);
        tipSecimi_->setDeger(tip_);
    }
    if (paraSecici_) {
        QList<DpxSecenek<QString>> birimler;
        // With "CHF" chosen and only the four built-in currencies offered, var stays false and a
        // fifth entry "CHF" is added, with the code serving as its label.
        bool var = false;
        for (const CariSecenek &p : secenekler_.paraBirimleri) {
            birimler.append({p.kod, p.ad});
            var = var || p.kod == paraBirimi_;
        }
        // A stored rare currency stays shown and chosen.
        if (!var)
            birimler.append({paraBirimi_, paraBirimi_});
        paraSecici_->setOgeler(birimler);
        paraSecici_->setDeger(paraBirimi_);
    }
    siniflandirmalariKur();
    kullanicilariCiz();
    yenile();
}

// The order matters: the listener reads degerler() when duzenlendi arrives, so the change must
// already be applied. While values are being put in, the change and the refresh still happen but
// the signal is held back.
void CariFormGovdesi::degistir(const std::function<void()> &degisiklik) {
    degisiklik();
    yenile();
    if (!gosteriliyor_)
        Q_EMIT duzenlendi();
}

// Writes the members' state out to the controls and can be repeated at any time. It does not touch
// typed texts, and it passes over controls that have not been built. Code that changes a member
// shown here has to call it afterwards.
void CariFormGovdesi::yenile() {
    for (auto it = alanlar_.cbegin(); it != alanlar_.cend(); ++it)
        it.value()->hataAyarla(cariAlanHatasi(hatalar_, it.key()));
    sekmeleriAyarla(sekmeler());
    if (resim_)
        resim_->resimAyarla(resimDegeri_);
    if (tipSecimi_)
        tipSecimi_->setDeger(tip_);
    if (muafKutusu_)
        muafKutusu_->setDeger(vergidenMuaf_);
    if (sevkKutusu_)
        sevkKutusu_->setDeger(ayriSevk_);
    // The field is only hidden, not emptied, so its text is back when the switch is turned on
    // again. degerler() leaves the hidden text out.
    if (CariAlanBlogu *sevk = alanlar_.value(QStringLiteral("sevk_adresi")))
        sevk->setVisible(ayriSevk_);
    durumSeceneleriniKur();
    // The lookup button and its note.
    const bool sorgulanamaz = sorguKapali_ || !secenekler_.efaturaSorguAktif;
    if (sorgulaDugmesi_) {
        QPointer<CariFormGovdesi> ben = this;
        sorgulaDugmesi_->setVisible(!sorgulaniyor_);
        sorgulaDugmesi_->eylemAyarla(sorgulanamaz ? std::function<void()>{} : [ben] {
            if (ben)
                Q_EMIT ben->sorgulaIstendi();
        });
        // Covered by the check on the button alone, so the spinner must be created together with
        // the button. Exactly one of the two is shown.
        sorguCarki_->setVisible(sorgulaniyor_);
    }
    if (CariAlanBlogu *vergi = alanlar_.value(QStringLiteral("vergi_no")))
        vergi->notAyarla(sorgulanamaz
                             ? QStringLiteral("E-Fatura entegrasyonu aktif değil; VKN sorgulanamıyor.")
                             : QStringLiteral("E-Fatura aktifse VKN/TCKN otomatik sorgulanır."));
    // Group error boxes and the empty lines.
    const auto hataKutusu = [this](QVBoxLayout *dizi, const QString &onek, const QString &etiket) {
        if (!dizi)
            return;
        // Drains the spacing as well as the box. Deleting a layout item does not delete its
        // widget, so the widget is released separately, once control is back in the event loop.
        while (QLayoutItem *oge = dizi->takeAt(0)) {
            if (QWidget *w = oge->widget())
                w->deleteLater();
            delete oge;
        }
        const QStringList satirlar = cariDiziHatalari(hatalar_, onek, etiket);
        if (satirlar.isEmpty())
            return;
        auto *u = new CariUyari(satirlar.join(QLatin1Char('\n')), cari_ikon::kUyari, nullptr, true);
        u->setObjectName(QStringLiteral("diziHatasi"));
        dizi->addWidget(u);
        dizi->addSpacing(10);
    };
    hataKutusu(bankaHata_, QStringLiteral("bankalar"), QStringLiteral("Banka"));
    hataKutusu(kisiHata_, QStringLiteral("iletisim_kisileri"), QStringLiteral("Kişi"));
    hataKutusu(subeHata_, QStringLiteral("subeler"), QStringLiteral("Şube"));
    hataKutusu(yetkiHata_, QStringLiteral("yetkili_calisanlar"), QStringLiteral("Kullanıcı"));
    if (bankaYok_)
        bankaYok_->setVisible(bankalar_.isEmpty());
    if (kisiYok_)
        kisiYok_->setVisible(kisiler_.isEmpty());
    if (subeYok_)
        subeYok_->setVisible(subeler_.isEmpty());
    // Classification pickers: choices, "Yönet" and errors.
    const auto sinifHata = [this](QLabel *e, int tip) {
        if (!e)
            return;
        const std::optional<QString> h =
            cariAlanHatasi(hatalar_, QStringLiteral("siniflandirma_%1").arg(tip));
        e->setText(h.value_or(QString()));
        e->setVisible(h.has_value() && !h->isEmpty());
    };
    sinifHata(sinifHata1_, 1);
    sinifHata(sinifHata2_, 2);
    if (yonet1_)
        yonet1_->setVisible(yetki_.duzenle);
    if (yonet2_)
        yonet2_->setVisible(yetki_.duzenle);
    if (dislamaUyarisi_) {
        // The signed-in user is read afresh on each refresh and may be absent, in which case a
        // null pointer goes in and the warning stays hidden.
        const AuthState &a = oturum_.al<AuthNotifier>().state();
        const QSet<qint64> secili(yetkililer_.cbegin(), yetkililer_.cend());
        dislamaUyarisi_->setVisible(kendiniDislamaUyarisi(a.user ? &*a.user : nullptr, secili));
    }
}

void CariFormGovdesi::hatalarAyarla(const CariHatalar &hatalar) {
    // Equal errors end here, which spares a full refresh and the rebuilding of every error box.
    if (hatalar_ == hatalar)
        return;
    hatalar_ = hatalar;
    yenile();
}

// Returns early only if all four values match what is shown. Without the result line there is no
// shown text to compare with, so the refresh always runs.
void CariFormGovdesi::sorguAyarla(bool kapali, bool suruyor, const QString &ton, const QString &metin) {
    if (sorguSatiri_ && kapali == sorguKapali_ && suruyor == sorgulaniyor_ && sorguSatiri_->text() == metin &&
        sorguSatiri_->property("ton").toString() == ton)
        return;
    sorguKapali_ = kapali;
    sorgulaniyor_ = suruyor;
    if (sorguSatiri_) {
        // Grey is the colour for any tone other than the three named below.
        QRgb renk = Tema::Palet::gri500;
        if (ton == u"success")
            renk = Tema::Palet::yesil600;
        else if (ton == u"warning")
            renk = Tema::Palet::amber600;
        else if (ton == u"error")
            renk = Tema::Palet::kirmizi600;
        sorguSatiri_->setText(metin);
        // The tone is kept on the label itself, because the early return above compares the next
        // call with it; the colour alone is not read back.
        sorguSatiri_->setProperty("ton", ton);
        sorguSatiri_->setStyleSheet(
            QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(renk)));
        sorguSatiri_->setVisible(!metin.isEmpty());
    }
    yenile();
}

// detay_ has to be set first, since the redraws below read it. A nullopt puts the header of an
// edit back to its loading text.
void CariFormGovdesi::detayAyarla(const std::optional<CariDetay> &detay) {
    detay_ = detay;
    basligiKur();
    siniflandirmalariKur();
    kullanicilariCiz();
    yenile();
}

// Does not emit duzenlendi. The active state is not part of degerler(), so it has to be set here
// and read through aktif() separately.
void CariFormGovdesi::aktifGoster(bool aktif) {
    aktif_ = aktif;
    durumSeceneleriniKur();
}

// The list of entries itself depends on the right and the state: without the delete right and with
// aktif_ true only "Aktif" is offered, in the other three combinations both are. The note below
// the picker follows the same condition.
void CariFormGovdesi::durumSeceneleriniKur() {
    if (!durumSecici_)
        return;
    // Without the delete right an active account cannot be set passive; a passive one can still
    // be set active.
    const bool pasifGizli = !yetki_.sil && aktif_;
    QList<DpxSecenek<bool>> ogeler{{true, QStringLiteral("Aktif")}};
    if (!pasifGizli)
        ogeler.append({false, QStringLiteral("Pasif")});
    durumSecici_->setOgeler(ogeler);
    durumSecici_->setDeger(aktif_);
    durumNotu_->setText(pasifGizli
                            ? QStringLiteral("Pasife almak için silme yetkisi gerekir.")
                            : QStringLiteral("Pasif cari listede \"Durum: Pasif\" süzgeciyle görünür."));
}

CariAlanBlogu *CariFormGovdesi::alanYap(const QString &anahtar, const QString &baslik, const QString &ipucu,
                                        int satir, bool sayi, bool zorunlu, QString notMetni) {
    CariMetinKutusu::Ayar a;
    a.ipucu = ipucu;
    a.satir = satir;
    a.sayi = sayi;
    return alanYapIle(anahtar, baslik, a, zorunlu, std::move(notMetni));
}

// ---------------------------------------------------------------------------------------------

void CariFormGovdesi::degerleriGoster(const CariFormDegerleri &d) {
    // The former flag is put back at the end rather than set to false, so a call made while values
    // are already being put in does not switch reporting on too early.
    const bool onceki = gosteriliyor_;
    gosteriliyor_ = true;
    for (const QString &anahtar : cariFormMetinAnahtarlari()) {
        CariAlanBlogu *a = alanlar_.value(anahtar);
        if (!a)
            continue;
        const QString metin = d.metin(anahtar);
        if (anahtar == u"sevk_adresi") {
            // Off, the switch hides a text the user may want back; only a stored address shows it.
            if (metin.isEmpty())
                continue;
            ayriSevk_ = true;
        }
        if (a->kutu()->metin() != metin)
            a->kutu()->metinAyarla(metin);
    }
    tip_ = cariTipNormal(d.tip);
    // An account without a currency is shown as "TRY", and degerler() then returns "TRY" for it.
    paraBirimi_ = d.paraBirimi.isEmpty() ? QStringLiteral("TRY") : d.paraBirimi;
    if (resimDegeri_ != d.resim) {
        resimDegeri_ = d.resim;
        // A picture the server holds is not put into the link field.
        if (resim_)
            resim_->baglantiAyarla(d.resim.startsWith(QLatin1String("data:")) ? QString() : d.resim);
    }
    vergidenMuaf_ = d.vergidenMuaf;
    siniflandirma1_ = d.siniflandirma1;
    siniflandirma2_ = d.siniflandirma2;
    yetkililer_ = d.yetkiliCalisanlar;

    // Read once, before any row is touched, so each list is compared with what its cards held when
    // the call began.
    const CariFormDegerleri simdi = degerler();
    if (!listeEsit(simdi.bankalar, d.bankalar, bankaEsit)) {
        // qDeleteAll frees the rows but leaves their pointers in the list. The list must be
        // cleared before anything walks it again; the contacts and branches below follow the same
        // order.
        qDeleteAll(bankalar_);
        bankalar_.clear();
        for (const CariBanka &b : d.bankalar)
            bankaEkle(b);
    }
    if (!listeEsit(simdi.iletisimKisileri, d.iletisimKisileri, kisiEsit)) {
        qDeleteAll(kisiler_);
        kisiler_.clear();
        for (const CariIletisimKisisi &k : d.iletisimKisileri)
            kisiEkle(k);
    }
    if (!listeEsit(simdi.subeler, d.subeler, subeEsit)) {
        qDeleteAll(subeler_);
        subeler_.clear();
        for (const CariSube &s : d.subeler)
            subeEkle(s);
    }
    // Numbers are given once all three lists are final, so rebuilt cards carry the right position.
    satirlariNumarala();
    // Puts the new type, currency, classifications and staff into the pickers and ends with
    // yenile(). It must run before the flag is restored, so that changes in the pickers are not
    // reported as edits.
    seceneklerDegisti();
    gosteriliyor_ = onceki;
}

// Starts from default values and lays the form's state over them. A text key without a field keeps
// its default.
CariFormDegerleri CariFormGovdesi::degerler() const {
    CariFormDegerleri d;
    // metinle() gives back the changed values rather than altering d, so the result has to be
    // assigned.
    for (const QString &anahtar : cariFormMetinAnahtarlari())
        if (CariAlanBlogu *a = alanlar_.value(anahtar))
            d = d.metinle(anahtar, a->kutu()->metin());
    // The field still holds its text while the switch is off. Without this line an address the
    // user turned off would be saved with the account.
    if (!ayriSevk_)
        d.sevkAdresi.clear();
    d.tip = tip_;
    d.paraBirimi = paraBirimi_;
    d.resim = resimDegeri_;
    d.vergidenMuaf = vergidenMuaf_;
    d.siniflandirma1 = siniflandirma1_;
    d.siniflandirma2 = siniflandirma2_;
    d.yetkiliCalisanlar = yetkililer_;
    // Rows are read in list order, the same order in which satirlariNumarala() counts them.
    for (const BankaSatiri *b : bankalar_)
        d.bankalar.append(b->deger());
    for (const KisiSatiri *k : kisiler_)
        d.iletisimKisileri.append(k->deger());
    for (const SubeSatiri *s : subeler_)
        d.subeler.append(s->deger());
    return d;
}

QList<CariTekrarKarti *> CariFormGovdesi::bankaKartlari() const {
    QList<CariTekrarKarti *> l;
    for (const BankaSatiri *b : bankalar_)
        l.append(b->kart);
    return l;
}

QList<CariTekrarKarti *> CariFormGovdesi::kisiKartlari() const {
    QList<CariTekrarKarti *> l;
    for (const KisiSatiri *k : kisiler_)
        l.append(k->kart);
    return l;
}

QList<CariTekrarKarti *> CariFormGovdesi::subeKartlari() const {
    QList<CariTekrarKarti *> l;
    for (const SubeSatiri *s : subeler_)
        l.append(s->kart);
    return l;
}

// isHidden() tells whether the button itself was hidden. isVisible() would also be false when its
// tab is not the selected one, and would give null for a button that is offered. Any kind other
// than 2 is treated as the first.
QWidget *CariFormGovdesi::yonetDugmesi(int tip) const {
    QWidget *d = tip == 2 ? yonet2_ : yonet1_;
    return d && !d->isHidden() ? d : nullptr;
}

// Titles count from 1, so the row at index 0 is "Banka #1". They are not tied to stored ids, so
// this has to run after rows are added or removed, or the numbers show gaps or repeats.
void CariFormGovdesi::satirlariNumarala() {
    for (int i = 0; i < bankalar_.size(); ++i)
        bankalar_[i]->kart->baslikAyarla(QStringLiteral("Banka #") + QString::number(i + 1));
    for (int i = 0; i < kisiler_.size(); ++i)
        kisiler_[i]->kart->baslikAyarla(QStringLiteral("Kişi #") + QString::number(i + 1));
    for (int i = 0; i < subeler_.size(); ++i)
        subeler_[i]->kart->baslikAyarla(QStringLiteral("Şube #") + QString::number(i + 1));
}

} // namespace tarvix
