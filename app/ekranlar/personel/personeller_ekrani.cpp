/*
 * Draws the employee page from one shared state: the query and last page held by the list
 * controller, plus the id of the chosen person. Tiles, chips, selectors and the search do not
 * touch the widgets themselves; they change the controller's query, its change signal runs ciz(),
 * and ciz() brings header, tiles, filter strip, table and card panel in line. The staff options
 * and the session's rights feed the same redraw through their own signals. The constructor has to
 * build the layouts and the filter strip before its first ciz(), which relies on both. Until a
 * first page exists, ciz() shows only a status card and yerlestir() leaves visibility alone.
 */
#include "app/ekranlar/personel/personeller_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/form_bekcisi.h"
#include "app/ekranlar/ortak/liste_gorunumu.h"
#include "app/ekranlar/ortak/pr_sayi.h"
#include "app/ekranlar/personel/organizasyon_ortak.h"
#include "app/ekranlar/personel/personel_bicim.h"
#include "app/ekranlar/personel/personel_hata_metni.h"
#include "app/ekranlar/personel/personel_istemci.h"
#include "app/ekranlar/personel/personel_karti_paneli.h"
#include "app/ekranlar/personel/personel_ortak.h"
#include "app/ekranlar/personel/personel_oturum_izinleri.h"
#include "app/ekranlar/personel/personel_parcalari.h"
#include "app/ekranlar/personel/yeni_personel_penceresi.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kpi.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tablo.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

const QString kWebYolu = QStringLiteral("/personel/personeller");

// The columns for the table with or without an open card: eight without a selection, six with one,
// as contact and last login give way. ciz() appends the cells of a row in this same order and
// under the same two conditions, so a column added or moved here needs its cell changed there too.
QList<DpxSutun> sutunlar(bool secimVar) {
    QList<DpxSutun> s{DpxSutun::esnek(QStringLiteral("Personel"), 30),
                      DpxSutun::sabit(QStringLiteral("Sicil"), 90),
                      DpxSutun::esnek(QStringLiteral("Departman / Pozisyon"), 22)};
    if (!secimVar)
        s << DpxSutun::esnek(QStringLiteral("İletişim"), 24);
    s << DpxSutun::sabit(QStringLiteral("İşe Giriş"), 96);
    if (!secimVar)
        s << DpxSutun::sabit(QStringLiteral("Son Giriş"), 116);
    s << DpxSutun::sabit(QStringLiteral("Durum"), 76) << DpxSutun::sabit(QString(), 44, true);
    return s;
}

// A dash for empty or whitespace-only text; other text comes back as it was, untrimmed.
QString tireli(const QString &s) {
    return s.trimmed().isEmpty() ? QStringLiteral("—") : s;
}

} // namespace

// The query is moved into the base, and the typing pause is set once here for the searches passed
// to aramaDegisti().
PersonelListeDenetleyici::PersonelListeDenetleyici(Kapsayici &oturum, PersonelSorgusu sorgu, QObject *ust)
    : SayfaliListe(personelListesiProvider(oturum), std::move(sorgu), ust) {
    aramaBeklemesiAyarla(kAramaBeklemesi);
}

// The first match wins, so the order of the tests decides. An owner without a login still reads
// "Firma sahibi", and a suspended till user reads "Kasa kullanıcısı", because both the suspension
// and the role are looked at only when kasa is false.
QString prHesapSatiri(const PersonelSatiri &s) {
    if (s.sahip)
        return QStringLiteral("Firma sahibi");
    if (!s.userId)
        return QStringLiteral("Hesapsız personel");
    if (!s.kasa && s.hesapDurumu == u"suspended")
        return QStringLiteral("Hesap askıda");
    if (!s.kasa)
        return s.rol.isEmpty() ? QStringLiteral("Giriş hesabı var") : s.rol;
    return QStringLiteral("Kasa kullanıcısı");
}

// A search of blanks counts as no search, and an id of 0 as nothing chosen: q "  " with status
// "pasif" and both ids 0 gives "Personel kaydı yok.", while department 3 gives the filter text.
QString prBosListeMetni(const PersonelSorgusu &s) {
    // The status alone does not make it a filtered list.
    const bool suzgecli = !s.q.trimmed().isEmpty() || s.departmanId > 0 || s.pozisyonId > 0;
    return suzgecli ? QStringLiteral("Bu süzgeçle eşleşen personel yok.")
                    : QStringLiteral("Personel kaydı yok.");
}

// sorgu is moved into the list controller here, so the body reads the query back through liste_.
// The container widgets are created parent first, govde_ before its three columns and listeSutunu_
// before the list card, which follows the members' declaration order in the class.
PersonellerEkrani::PersonellerEkrani(Kapsayici &oturum, PersonelSorgusu sorgu, qint64 kartId, QString sekme,
                                     QWidget *ust)
    : PersonelIskelet(oturum, QStringLiteral("personeller"), {}, ust), oturum_(oturum),
      liste_(new PersonelListeDenetleyici(oturum, std::move(sorgu), this)),
      secenek_(personelSecenekProvider(oturum).izle(0)), rotaKartId_(kartId), rotaSekme_(std::move(sekme)),
      govde_(new QWidget(this)), durumYeri_(new QWidget(govde_)), listeSutunu_(new QWidget(govde_)),
      kartYeri_(new QWidget(govde_)), kart_(new DpxListeKarti(sutunlar(false), 940, listeSutunu_)),
      bekci_(new FormBekcisi(&oturum, this, this)) {
    setObjectName(QStringLiteral("personeller"));
    // A kartId of 0 or less opens the page without a card. The field is set directly because sec()
    // would draw at once, before the layouts below exist.
    if (kartId > 0)
        secili_ = kartId;
    auto *d = dpxYatayDuzen(govde_, 14);
    // ciz() adds the status card through durumYeri_->layout(), so the layout has to be there
    // before the first draw.
    new QVBoxLayout(durumYeri_);
    durumYeri_->layout()->setContentsMargins(0, 0, 0, 0);
    d->addWidget(durumYeri_, 1);
    auto *ls = dpxDikeyDuzen(listeSutunu_, 0);
    ls->addWidget(kart_);
    ls->addStretch(1);
    d->addWidget(listeSutunu_, 1);
    new QVBoxLayout(kartYeri_);
    kartYeri_->layout()->setContentsMargins(0, 0, 0, 0);
    // The card as tall as its content, at the top beside a long list.
    d->addWidget(kartYeri_, 0, Qt::AlignTop);
    ustuneEkle(govde_);

    kart_->setObjectName(QStringLiteral("personel-listesi"));
    // Evaluated when the guard asks, not now: the panel comes and goes with the selection, and
    // having no panel or no form counts as nothing typed.
    bekci_->kirliIslevAyarla([this] { return panel_ && panel_->form() && panel_->form()->kirli(); });
    suzgecleriKur();
    connect(liste_, &SayfaliListeTemeli::degisti, this, &PersonellerEkrani::ciz);
    // The options fill the two selectors, so the strip is made again even though the query did not
    // change; they also take part in the rights, hence the redraw.
    connect(&secenek_.sinyal(), &SaglayiciSinyali::degisti, this, [this] {
        suzgecleriKur();
        ciz();
    });
    // The query the strip was just built for, without search text and page number, so that typing
    // or paging never counts as a filter change. Set before the first ciz(), which would otherwise
    // build the strip a second time.
    suzgecSorgusu_ = liste_->sorgu().kopya({.q = QString(), .sayfa = 1});
    connect(&personelOturumIzinleriProvider(oturum), &PersonelOturumIzinleri::degisti, this,
            &PersonellerEkrani::ciz);
    ciz();
}

PersonellerEkrani::~PersonellerEkrani() = default;

void PersonellerEkrani::_filtrele(const PersonelSorgusu &sorgu) {
    liste_->filtrele(sorgu);
}

// Choosing the person already shown does nothing, so their panel and what was typed in it stay.
// For another id, ciz() replaces the panel.
void PersonellerEkrani::sec(qint64 id) {
    if (secili_ == id)
        return;
    secili_ = id;
    ciz();
}

void PersonellerEkrani::_yeni() {
    yeniAc();
}

// The window can outlive this screen, so after the co_await the guard pointer is tested before any
// member is used. The page reference and the rights are read only before that point.
QCoro::Task<> PersonellerEkrani::yeniAc() {
    QPointer<PersonellerEkrani> ben(this);
    const std::optional<PersonelListesi> &sayfa = liste_->sonSayfa();
    const PersonelIzinleri izin = prIzinler(sayfa ? sayfa->izinler : std::nullopt, secenek_.durum().deger,
                                            personelOturumIzinleriProvider(oturum_).deger());
    // If the options have not arrived yet, the window gets an empty set instead of waiting.
    PersonelSecenekleri secenekler = secenek_.durum().deger.value_or(PersonelSecenekleri{});
    QCoro::Task<std::optional<qint64>> pencere =
        yeniPersonelPenceresi(this, oturum_, izin, std::move(secenekler));
    const std::optional<qint64> id = co_await std::move(pencere);
    // The new person's card opens; the list reloads by the save's refresh step.
    if (ben && id)
        sec(*id);
}

// Clearing the selection is enough: ciz() then drops the panel and brings back the two wide
// columns.
void PersonellerEkrani::kartiKapat() {
    secili_.reset();
    ciz();
}

DpxDugme *PersonellerEkrani::yeniDugmesi() const {
    return yeni_;
}

PersonelKartiPaneli *PersonellerEkrani::kartPaneli() const {
    return panel_;
}

// isHidden() reports an explicit hide of the column itself, so the answer also holds while the
// window is not on screen, when isVisible() would be false.
bool PersonellerEkrani::listeGorunur() const {
    return !listeSutunu_->isHidden();
}

// A new width changes only which columns show, so the rows are not built again.
void PersonellerEkrani::resizeEvent(QResizeEvent *olay) {
    PersonelIskelet::resizeEvent(olay);
    yerlestir();
}

// Called on every redraw, but the header actions are replaced only when the button has to appear
// or go. basliklandi_ lets the first call through when yeniVar is false, which equals the initial
// yeniGosterildi_.
void PersonellerEkrani::basligiKur(bool yeniVar) {
    if (basliklandi_ && yeniVar == yeniGosterildi_)
        return;
    basliklandi_ = true;
    yeniGosterildi_ = yeniVar;
    QList<QWidget *> eylemler;
    // Cleared first so that yeniDugmesi() returns null once the create right is gone.
    yeni_ = nullptr;
    if (yeniVar) {
        yeni_ = new DpxDugme({.etiket = QStringLiteral("Yeni Personel"),
                              .simge = Ikon{0xf234},
                              .birincil = true,
                              .eylem = [this] {
                                  _yeni();
                              }});
        yeni_->setObjectName(QStringLiteral("yeni-personel"));
        eylemler << yeni_;
    }
    eylemleriAyarla(eylemler);
}

// Builds the chips and selectors from the current query and options. Their actions read the query
// again when used and change only their own fields, so a search typed after the strip was built is
// not lost. They hold a guarded pointer to the controller, as a widget may still fire after it is
// gone.
void PersonellerEkrani::suzgecleriKur() {
    const PersonelSorgusu &s = liste_->sorgu();
    const PersonelSecenekleri bos;
    const PersonelSecenekleri &sec = secenek_.durum().deger ? *secenek_.durum().deger : bos;
    PersonelListeDenetleyici *l = liste_;
    QPointer<PersonelListeDenetleyici> bekci(l);

    QList<QWidget *> icerik;
    const std::pair<const char *, const char *> haplar[] = {
        {"Aktif", "aktif"}, {"Pasif", "pasif"}, {"Tümü", ""}};
    durumHaplari_.clear();
    for (const auto &[etiket, durum] : haplar) {
        const QString d = QString::fromUtf8(durum);
        auto *h =
            new PrHap({.etiket = QString::fromUtf8(etiket), .secili = s.durum == d, .eylem = [bekci, l, d] {
                           if (bekci)
                               l->filtrele(l->sorgu().kopya({.durum = d}));
                       }});
        durumHaplari_.append({h, d});
        icerik << h;
    }
    // Id 0 stands for no restriction, the same value prBosListeMetni() treats as not chosen.
    QList<DpxSecenek<qint64>> departmanlar{{0, QStringLiteral("Tüm departmanlar")}};
    for (const IdAdSecenegi &o : sec.departmanlar)
        departmanlar.append({o.id, o.ad});
    // A new department also clears the position, since the positions offered below depend on the
    // department. With department 3 and position 7 chosen, picking department 5 asks for
    // department 5 and position 0.
    auto *dep = new DpxSecici<qint64>(s.departmanId, departmanlar, [bekci, l](const qint64 &id) {
        if (bekci)
            l->filtrele(l->sorgu().kopya({.departmanId = id, .pozisyonId = 0}));
    });
    dep->setObjectName(QStringLiteral("departman-secici"));
    dep->setFixedWidth(180);
    icerik << dep;
    QList<DpxSecenek<qint64>> pozisyonlar{{0, QStringLiteral("Tüm pozisyonlar")}};
    for (const IdAdSecenegi &o : sec.pozisyonlarIcin(s.departmanId))
        pozisyonlar.append({o.id, o.ad});
    auto *poz = new DpxSecici<qint64>(s.pozisyonId, pozisyonlar, [bekci, l](const qint64 &id) {
        if (bekci)
            l->filtrele(l->sorgu().kopya({.pozisyonId = id}));
    });
    poz->setObjectName(QStringLiteral("pozisyon-secici"));
    poz->setFixedWidth(180);
    icerik << poz;
    // The search field lives on across redraws: its text is the user's while typing.
    if (!arama_) {
        arama_ = prAramaGirdisi(QStringLiteral("Ad, e-posta, sicil ara..."), 220, s.q,
                                [bekci, l](const QString &m) {
                                    if (bekci)
                                        l->aramaDegisti(m);
                                });
        arama_->setObjectName(QStringLiteral("personel-ara"));
    }
    icerik << arama_;
    // The strip that goes lets the field go first, so it is not deleted with it.
    if (suzgecler_)
        arama_->setParent(nullptr);
    suzgecler_ = prSuzgecSeridi(icerik);
    kart_->ustKoy(suzgecler_);
}

// Each tile filters by its status and keeps that status in its "durum" property, which ciz()
// compares to move the mark without making the tiles again. The total tile's status is empty, like
// that of the "Tümü" chip, so both are marked together.
QWidget *PersonellerEkrani::kpiKur(const PersonelListesi &l) {
    PersonelListeDenetleyici *d = liste_;
    QPointer<PersonelListeDenetleyici> bekci(d);
    const QString durum = d->sorgu().durum;
    const auto kutu = [&](const char *baslik, DpxRenk ton, char32_t simge, qint64 deger, const char *hedef) {
        const QString h = QString::fromUtf8(hedef);
        auto *k = new DpxKpi({.simge = Ikon{simge},
                              .ton = ton,
                              .baslik = QString::fromUtf8(baslik),
                              .deger = prSayi(double(deger), 0),
                              .birim = QStringLiteral("kişi"),
                              .dokun =
                                  [bekci, d, h] {
                                      if (bekci)
                                          d->filtrele(d->sorgu().kopya({.durum = h}));
                                  },
                              .secili = durum == h});
        k->setObjectName(QStringLiteral("kpi-") + (h.isEmpty() ? QStringLiteral("toplam") : h));
        k->setProperty("durum", h);
        return k;
    };
    return new PrKpiIzgarasi({kutu("Toplam Personel", DpxRenk::mavi, 0xf0c0, l.kpiToplam, ""),
                              kutu("Aktif", DpxRenk::yesil, 0xf4fc, l.kpiAktif, "aktif"),
                              kutu("Pasif", DpxRenk::gri, 0xf503, l.kpiPasif, "pasif")},
                             200);
}

// The single redraw, run for data, rights, options and selection changes alike. It may run at any
// time and often, so widgets that hold user state are kept where possible, while the table's rows
// are always filled again.
void PersonellerEkrani::ciz() {
    const PersonelListeDenetleyici &l = *liste_;
    const std::optional<PersonelListesi> &sayfa = l.sonSayfa();
    const PersonelIzinleri izin = prIzinler(sayfa ? sayfa->izinler : std::nullopt, secenek_.durum().deger,
                                            personelOturumIzinleriProvider(oturum_).deger());
    basligiKur(sayfa && izin.olustur);
    // Shown only for a reload over an existing page; the first load has the status card below
    // instead.
    yenileniyorAyarla(l.yukleniyor() && sayfa.has_value());

    orgBosalt(durumYeri_);
    if (!sayfa) {
        // Before the first list: the staff status card in the list's place.
        Kapsayici *k = &oturum_;
        // A null error means the first load is still running, and the card then gets no retry
        // action. The retry captures the session, not this screen, so it does not depend on the
        // screen's lifetime.
        std::exception_ptr h = l.hata();
        std::function<void()> tekrar;
        if (h)
            tekrar = [k] {
                prTazele(*k);
            };
        durumYeri_->layout()->addWidget(personelDurumKarti(h, personelSahipMi(oturum_), std::move(tekrar),
                                                           h ? kWebYolu : QStringLiteral("/personel")));
        durumYeri_->show();
        listeSutunu_->hide();
        kartYeri_->hide();
        return;
    }
    durumYeri_->hide();
    // The tiles and the filter strip are made again only when what they show changed, so a
    // reload leaves an open selector and the tile under the pointer alone; a status chosen marks
    // its tile and chip in place (made again, they cost a frame and a relayout of the column).
    const std::tuple<qint64, qint64, qint64> kpiDurumu{sayfa->kpiToplam, sayfa->kpiAktif, sayfa->kpiPasif};
    const QString durum = l.sorgu().durum;
    // The test for kpi_ is needed besides the comparison: with no staff at all the counts are 0,
    // 0, 0, equal to the initial tuple, and the tiles would never be made.
    if (!kpi_ || kpiDurumu != kpiDurumu_) {
        kpiDurumu_ = kpiDurumu;
        if (kpi_)
            kpi_->deleteLater();
        kpi_ = static_cast<PrKpiIzgarasi *>(kpiKur(*sayfa));
        // Index 0 keeps the tiles above the list card, also while the old ones are still waiting
        // for deletion.
        static_cast<QVBoxLayout *>(listeSutunu_->layout())->insertWidget(0, kpi_);
    } else {
        for (QWidget *k : kpi_->kutular())
            if (auto *kpi = qobject_cast<DpxKpi *>(k))
                kpi->seciliAyarla(kpi->property("durum").toString() == durum);
    }
    const PersonelSorgusu suzgecSorgusu = l.sorgu().kopya({.q = QString(), .sayfa = 1});
    if (!(suzgecSorgusu == suzgecSorgusu_)) {
        // Puts the old status into the new query and compares. From "aktif" in department 3 to
        // "pasif" in department 3 the two are equal, so only the chips are marked; with department
        // 5 they differ and the strip is rebuilt. This has to be worked out before suzgecSorgusu_
        // is overwritten.
        const bool yalnizDurum = suzgecSorgusu.kopya({.durum = suzgecSorgusu_.durum}) == suzgecSorgusu_;
        suzgecSorgusu_ = suzgecSorgusu;
        if (yalnizDurum && suzgecler_)
            for (const auto &[hap, d] : durumHaplari_) {
                if (hap)
                    hap->seciliAyarla(d == durum);
            }
        else
            suzgecleriKur();
    }
    kart_->baslikAyarla(Ikon{0xf0c0}, QColor(P::mavi600), QStringLiteral("Personeller"),
                        prSayi(double(sayfa->toplam), 0) + QStringLiteral(" kişi"));
    const bool secimVar = secili_.has_value();
    const auto hataMetni = [](std::exception_ptr h) {
        return personelHataMetni(h);
    };
    kart_->ayarla(listeGorunumu(
        *liste_, prListeGorunumu(hataMetni, {.simge = Ikon{0xf500}, .metin = prBosListeMetni(l.sorgu())})));
    // Asked after ayarla(), which decides what the card shows; without a table there are no rows
    // to fill.
    if (DpxTablo *t = kart_->gosterilenTablo()) {
        t->sutunlariAyarla(sutunlar(secimVar));
        t->enAzGenislikAyarla(secimVar ? 760 : 940);
        QList<DpxSatir> satirlar;
        for (const PersonelSatiri &s : sayfa->items) {
            // The id is copied because the row's action can run after this page has been replaced,
            // when a reference into it would dangle.
            const qint64 id = s.id;
            QPointer<PersonellerEkrani> ben(this);
            const auto ac = [ben, id] {
                if (ben)
                    ben->sec(id);
            };
            DpxSatir r;
            r << DpxHucre::satirlar(
                {DpxHucreSatiri{prAvatarParcasi(s.adSoyad(), 30), DpxParca::ad(s.adSoyad(), ac, 600)},
                 DpxHucreSatiri{
                     DpxParca::metin(prHesapSatiri(s), {.boyut = 11.5, .renk = QColor(P::gri500)})}});
            r << DpxHucre::metin(tireli(s.sicilNo), {.mono = true});
            r << prIkiSatirHucresi(tireli(s.departman), s.pozisyon);
            if (!secimVar)
                r << prIkiSatirHucresi(tireli(s.eposta), s.telefon);
            r << DpxHucre(prTarih(s.iseGiris));
            // Someone without a login gets a dash whatever sonGiris holds.
            if (!secimVar)
                r << DpxHucre(s.userId ? prTarihSaat(s.sonGiris) : QStringLiteral("—"));
            // Any status other than "aktif" is shown as passive, in colour here and in text below.
            const PrRenk renk =
                prDurumRengi(s.durum == u"aktif" ? QStringLiteral("aktif") : QStringLiteral("pasif"));
            r << DpxHucre::pill(
                {.metin = s.durum == u"aktif" ? QStringLiteral("Aktif") : QStringLiteral("Pasif"),
                 .arka = renk.zemin,
                 .yazi = renk.yazi});
            // With nothing selected the empty optional equals no id, so no row is marked.
            const bool bu = secili_ == id;
            DpxParca dugme = DpxParca::dugme({.simge = bu ? Ikon{0xf138} : Ikon{0xf054},
                                              .eylem = ac,
                                              .ipucu = QStringLiteral("Personel kartı"),
                                              .renk = bu ? QColor(P::mavi600) : QColor(P::gri500),
                                              .ic = QMargins(6, 4, 6, 4)});
            r << DpxHucre::satirlar({DpxHucreSatiri{dugme}});
            satirlar << r;
        }
        t->satirlariAyarla(satirlar);
    }

    // The card: a fresh panel for another person; the route's tab only for the route's person.
    if (secili_ && (!panel_ || panel_->kisiId() != *secili_)) {
        // Deleted later, not at once, since the redraw may have been started from the old panel's
        // own code.
        if (panel_)
            panel_->deleteLater();
        QPointer<PersonellerEkrani> ben(this);
        // The route's person and tab are kept for the life of the screen: opened for person 12
        // with a tab, the page shows person 15 on "ozluk", and returning to 12 starts on the
        // route's tab again.
        panel_ = new PersonelKartiPaneli(
            oturum_, *secili_,
            [ben] {
                if (ben)
                    ben->kartiKapat();
            },
            *secili_ == rotaKartId_ && !rotaSekme_.isEmpty() ? rotaSekme_ : QStringLiteral("ozluk"),
            kartYeri_);
        kartYeri_->layout()->addWidget(panel_);
    } else if (!secili_ && panel_) {
        // Closing arrives through the panel's own callback, so an immediate delete would destroy
        // it while its code is still running. Setting panel_ to null lets a later selection of the
        // same person build a new one.
        panel_->deleteLater();
        panel_ = nullptr;
    }
    yerlestir();
}

// Chooses between list, card or both by the width. With a person selected, 1149 px shows the card
// alone and 1150 px shows both, the card 440 px wide. Without a page it returns, as ciz() has
// hidden both columns and they must stay so on a resize.
void PersonellerEkrani::yerlestir() {
    if (!liste_->sonSayfa())
        return;
    const bool secimVar = secili_.has_value();
    const bool yanYana = width() >= kYanYanaEsigi;
    listeSutunu_->setVisible(!secimVar || yanYana);
    kartYeri_->setVisible(secimVar);
    // setFixedWidth() sets the minimum and the maximum, so both are released when the card stands
    // alone; otherwise it would stay 440 px wide in a narrow window.
    if (secimVar && yanYana)
        kartYeri_->setFixedWidth(kKartGenisligi);
    else
        kartYeri_->setMaximumWidth(QWIDGETSIZE_MAX), kartYeri_->setMinimumWidth(0);
}

} // namespace tarvix
