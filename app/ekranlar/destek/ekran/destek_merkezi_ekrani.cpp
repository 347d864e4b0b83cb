/*
 * Shows the support centre: status counters, filters, the ticket list and the conversation of the
 * selected ticket. User input becomes a new DestekSorgusu that goes through sorguDegis to liste_,
 * and each change liste_ reports comes back through ciz(), which draws the widgets from the list's
 * current state. secili_ and detay_ are changed together in sec(), while yerlesimiKur() decides
 * whether list and conversation stand side by side or replace each other. Reloads come from a
 * timer, from a rising unread count and from the detail panel; the ones from the timer wait while
 * the application is not in front.
 */
#include "app/ekranlar/destek/ekran/destek_merkezi_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/destek/destek_ekran_goruntusu.h"
#include "app/ekranlar/destek/destek_okunmamis_canli.h"
#include "app/ekranlar/destek/ekran/destek_detay_paneli.h"
#include "app/ekranlar/destek/ekran/destek_parcalari.h"
#include "app/ekranlar/destek/ekran/destek_talep_listesi.h"
#include "app/ekranlar/destek/ekran/destek_yeni_talep_penceresi.h"
#include "app/ekranlar/destek/veri/destek_hata_metni.h"
#include "app/ekranlar/destek/veri/destek_kurallari.h"
#include "app/ekranlar/destek/veri/destek_saglayicilar.h"
#include "app/ekranlar/menu_durumu.h"
#include "app/ekranlar/ortak/form_bekcisi.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_karo_duzeni.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_tiklanir_cerceve.h"
#include "app/kit/ikon_etiketi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QComboBox>
#include <QDateTime>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// Plain text format makes characters such as < appear as typed, since server labels and messages
// end up in these labels too.
QLabel *yazi(const QString &t, int boyut, int kalinlik, QRgb renk) {
    auto *l = new QLabel(t);
    l->setTextFormat(Qt::PlainText);
    l->setStyleSheet(QStringLiteral("font-size: %1px; font-weight: %2; color: %3;")
                         .arg(boyut)
                         .arg(kalinlik)
                         .arg(Tema::stilRengi(renk)));
    return l;
}

// A style sheet set only when it changes: each one set is parsed and the widget polished anew,
// and the counters are drawn again on every answer.
void stilAyarla(QWidget *w, const QString &stil) {
    if (w->styleSheet() != stil)
        w->setStyleSheet(stil);
}

// The order of the tiles. The constructor builds one tile per entry and ciz() finds a tile's key
// again by the same index, so both must walk this array. The empty key means no status filter; the
// others serve as filter value, as key of the count and as part of the object name, for example
// "destek-sayac-acik".
const char *const kDurumSirasi[] = {"", "acik", "yanitlandi", "beklemede", "cozuldu", "kapali"};

} // namespace

DestekOnPlan::DestekOnPlan(QObject *ust) : QObject(ust) {
    // Only the change to active is passed on; becoming inactive or hidden emits nothing, and
    // listeners ask onde() when they need the present state.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState durum) {
        if (durum == Qt::ApplicationActive)
            Q_EMIT oneDondu();
    });
}

bool DestekOnPlan::onde() const {
    // Not known yet counts as in front.
    const Qt::ApplicationState d = QGuiApplication::applicationState();
    // Inactive is accepted only while there is no focus window and no top-level window. Once a
    // window exists, an inactive application counts as not in front.
    return d == Qt::ApplicationActive || (d == Qt::ApplicationInactive && !QGuiApplication::focusWindow() &&
                                          QGuiApplication::topLevelWindows().isEmpty());
}

DestekListeDenetleyici::DestekListeDenetleyici(Kapsayici &oturum, DestekSorgusu sorgu, QObject *ust)
    : SayfaliListe(destekListesiProvider(oturum), std::move(sorgu), ust) {
    aramaBeklemesiAyarla(std::chrono::milliseconds(400));
}

DestekSorgusu DestekListeDenetleyici::aramayla(const DestekSorgusu &s, const QString &metin) const {
    // The text goes through destekAramaKirp just as the screen's search box does it, so the same
    // typed text gives the same q on both ways.
    return s.copyWith({.q = destekAramaKirp(metin)});
}

// Turns a route into the screen's settings, or none when the route is not one of the centre's.
// "/destek/detay?id=15" selects ticket 15 and keeps the filters of the query, "/destek/42" selects
// 42 and ignores any query, and "/destek/yeni" also asks for the new ticket window.
std::optional<DestekMerkeziEkrani::Ayar> destekRotaAyari(const QString &rota) {
    const QUrl adres(rota);
    // A text that QUrl cannot parse is compared whole as a path, with an empty query.
    const QString yol = adres.isValid() ? adres.path() : rota;
    const QUrlQuery sorgu(adres.isValid() ? adres.query(QUrl::FullyEncoded) : QString());
    DestekMerkeziEkrani::Ayar a;
    if (yol == u"/destek") {
        a.sorgu = DestekSorgusu::rotadan(sorgu);
        return a;
    }
    if (yol == u"/destek/yeni") {
        a.sorgu = DestekSorgusu::rotadan(sorgu);
        a.yeniTalep = true;
        return a;
    }
    if (yol == u"/destek/detay") {
        a.sorgu = DestekSorgusu::rotadan(sorgu);
        bool sayi = false;
        const qint64 id = sorgu.queryItemValue(QStringLiteral("id")).toLongLong(&sayi);
        // A missing, non-numeric or non-positive id becomes 0, which the constructor reads as no
        // selection: the list opens with its filters and no ticket.
        a.seciliId = sayi && id > 0 ? id : 0;
        return a;
    }
    static const QRegularExpression kNumara(QStringLiteral("^/destek/(\\d+)$"));
    if (const QRegularExpressionMatch m = kNumara.match(yol); m.hasMatch()) {
        a.seciliId = m.captured(1).toLongLong();
        return a;
    }
    return std::nullopt;
}

DestekMerkeziEkrani::DestekMerkeziEkrani(Kapsayici &oturum, Ayar ayar, QWidget *ust)
    : QWidget(ust), oturum_(oturum), liste_(std::make_unique<DestekListeDenetleyici>(oturum, ayar.sorgu)),
      onPlan_(ayar.onPlan ? ayar.onPlan : new DestekOnPlan(this)) {
    // This has to come before the increment below: the method returns at once when a centre is
    // already counted as open, and this one would then count itself.
    _ekranGoruntusuYedegi();
    ++acikMerkezler();
    // Set before anything is drawn, so the first ciz() already marks the row; the panel for it is
    // made by sec() at the end of the constructor.
    if (ayar.seciliId > 0)
        secili_ = ayar.seciliId;
    auto *d = dpxDikeyDuzen(this, 12, {20, 16, 20, 16});

    auto *baslik = new DestekKart(16);
    auto *bd = new QHBoxLayout;
    bd->setSpacing(12);
    bd->addWidget(new IkonEtiketi(Ikon{0xf590}, 26, QColor::fromRgb(P::mavi600)));
    auto *yazilar = new QVBoxLayout;
    yazilar->addWidget(yazi(QStringLiteral("Destek Merkezi"), 18, 700, P::gri900));
    altBaslik_ = yazi(QString(), 12, 400, P::gri500);
    altBaslik_->setWordWrap(true);
    yazilar->addWidget(altBaslik_);
    bd->addLayout(yazilar, 1);
    yeniTalep_ = new DpxDugme(
        {.etiket = QStringLiteral("Yeni Talep"), .simge = Ikon{0xf067}, .birincil = true, .eylem = [this] {
             yeniTalep();
         }});
    yeniTalep_->setObjectName(QStringLiteral("destek-yeni-talep"));
    bd->addWidget(yeniTalep_, 0, Qt::AlignTop);
    static_cast<QVBoxLayout *>(baslik->layout())->addLayout(bd);
    d->addWidget(baslik);

    ana_ = new QWidget;
    auto *ad = dpxDikeyDuzen(ana_, 12);
    // Six tiles a line while they fit whole, else three or two (1100 px with the team panel open).
    sayaclar_ = new QWidget;
    auto *sd = new DpxKaroDuzeni(96, 8, sayaclar_);
    for (const char *deger : kDurumSirasi) {
        const QString v = QString::fromLatin1(deger);
        // Copies the query in force at the moment of the click and replaces only the status, so
        // category and search text stay.
        auto *k = new DpxTiklanirCerceve([this, v] { sorguDegis(liste_->sorgu().copyWith({.durum = v})); });
        k->setObjectName(QStringLiteral("destek-sayac-") + (v.isEmpty() ? QStringLiteral("tumu") : v));
        auto *kd = dpxDikeyDuzen(k, -1, {12, 8, 12, 8});
        // The number comes first and the caption second; ciz() reaches the two labels by this
        // order.
        kd->addWidget(yazi(QString(), 20, 700, P::gri400));
        kd->addWidget(yazi(QString(), 12, 500, P::gri600));
        sayacKartlari_.append(k);
        sd->addWidget(k);
    }
    ad->addWidget(sayaclar_);

    suzgecSatiri_ = new QWidget;
    auto *suzgec = dpxYatayDuzen(suzgecSatiri_);
    kategori_ = new QComboBox;
    kategori_->setObjectName(QStringLiteral("destek-kategori"));
    kategori_->setMaximumWidth(280);
    // "Tüm kategoriler" whole beside the team panel: the search gives up the room first.
    kategori_->setMinimumContentsLength(16);
    kategori_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // activated is emitted for the user's choice only, not when ciz() sets the index, so drawing
    // cannot start a new query.
    connect(kategori_, &QComboBox::activated, this, [this](int i) {
        sorguDegis(liste_->sorgu().copyWith({.kategori = kategori_->itemData(i).toString()}));
    });
    suzgec->addWidget(kategori_, 32);
    ara_ = new QLineEdit(ayar.sorgu.q);
    ara_->setObjectName(QStringLiteral("destek-ara"));
    ara_->setPlaceholderText(QStringLiteral("Talep no veya konu ara..."));
    ara_->setClearButtonEnabled(true);
    arama_.setSingleShot(true);
    arama_.setInterval(400);
    // Runs 400 ms after the last keystroke, because each edit restarts the single-shot timer. The
    // query is built at that moment, so a status chosen while typing is kept.
    connect(&arama_, &QTimer::timeout, this,
            [this] { sorguDegis(liste_->sorgu().copyWith({.q = destekAramaKirp(ara_->text())})); });
    connect(ara_, &QLineEdit::textEdited, this, [this] { arama_.start(); });
    connect(ara_, &QLineEdit::returnPressed, this, [this] {
        // Enter searches at once; without the stop the pending timer would run the same step a
        // second time.
        arama_.stop();
        sorguDegis(liste_->sorgu().copyWith({.q = destekAramaKirp(ara_->text())}));
    });
    suzgec->addWidget(ara_, 68);
    temizle_ = new DpxDugme({.etiket = QStringLiteral("Filtreyi temizle"), .eylem = [this] {
                                 arama_.stop();
                                 ara_->clear();
                                 // A default query drops status, category and search text in one
                                 // step, so at most one new query follows.
                                 sorguDegis({});
                             }});
    suzgec->addWidget(temizle_);
    suzgec->addWidget(new DpxDugme({.simge = Ikon{0xf2f9},
                                    .eylem = [this] { destekTazelemeProvider(oturum_).artir(); },
                                    .ipucu = QStringLiteral("Yenile")}));
    ad->addWidget(suzgecSatiri_);

    auto *govde = new QHBoxLayout;
    govde->setSpacing(12);
    listePaneli_ = new DestekKart(0);
    listeDuzeni_ = static_cast<QVBoxLayout *>(listePaneli_->layout());
    listeDuzeni_->setSpacing(0);
    mesgulCizgi_ = new QFrame;
    mesgulCizgi_->setFixedHeight(2);
    mesgulCizgi_->setStyleSheet(QStringLiteral("background: %1;").arg(Tema::stilRengi(P::mavi600)));
    listeDuzeni_->addWidget(mesgulCizgi_);
    // The panel holds two bodies of which ciz() shows one: this scroll area for the status card
    // and the empty state, and satirGovdesi_ for the rows.
    kaydirma_ = dpxKaydirmaAlani();
    listeDuzeni_->addWidget(kaydirma_, 1);
    satirGovdesi_ = new QWidget;
    auto *sg = dpxDikeyDuzen(satirGovdesi_, 0);
    yenilemeSeridi_ = new DestekSerit(QString(), true);
    yenilemeSeridi_->hide();
    sg->addWidget(yenilemeSeridi_);
    satirlar_ = new DestekTalepListesi;
    connect(satirlar_, &DestekTalepListesi::secildi, this, [this](qint64 id) { secVeSor(id); });
    sg->addWidget(satirlar_, 1);
    son300_ = yazi(QStringLiteral("En son 300 talep gösteriliyor. Daha eskileri için talep no ya da konu ile "
                                  "arayın."),
                   11, 400, P::gri500);
    son300_->setObjectName(QStringLiteral("destek-son-300"));
    son300_->setWordWrap(true);
    son300_->setContentsMargins(12, 10, 12, 10);
    son300_->hide();
    sg->addWidget(son300_);
    satirGovdesi_->hide();
    listeDuzeni_->addWidget(satirGovdesi_, 1);
    govde->addWidget(listePaneli_);
    detayAlani_ = new QWidget;
    detayDuzeni_ = dpxDikeyDuzen(detayAlani_);
    govde->addWidget(detayAlani_, 1);
    ad->addLayout(govde, 1);
    d->addWidget(ana_, 1);

    // Drawing comes first. The selected ticket is compared with its row only once loading has
    // ended, since until then the page may still be the previous one.
    connect(liste_.get(), &SayfaliListeTemeli::degisti, this, [this] {
        ciz();
        if (!liste_->yukleniyor())
            listeGeldi();
    });
    DestekOkunmamisCanli &canli = oturum_.al<DestekOkunmamisCanli>();
    // Seeded with the present count, so the first change is measured against it: 2 to 3 reloads
    // the list, 3 to 1 does not, and a count that was unknown before is only remembered.
    sonCanli_ = canli.deger();
    connect(&canli, &DestekOkunmamisCanli::degisti, this, [this](const std::optional<qint64> &yeni) {
        // Only a rise from a known count means a new answer came.
        if (sonCanli_ && yeni && *yeni > *sonCanli_)
            listeyiTazele();
        sonCanli_ = yeni;
    });
    periyot_.setInterval(ayar.periyot);
    connect(&periyot_, &QTimer::timeout, this, &DestekMerkeziEkrani::periyodik);
    periyot_.start();
    // Connected to whichever DestekOnPlan is in use: the one given in the settings, or the
    // screen's own child.
    connect(onPlan_, &DestekOnPlan::oneDondu, this, &DestekMerkeziEkrani::oneDonuldu);
    ciz();
    // Also needed without a selection: sec() then puts up the card that asks the user to pick a
    // ticket, and in both cases it sets the first layout.
    if (secili_)
        sec(secili_);
    else
        sec(std::nullopt);
    // Delayed to the event loop, so the window opens after the constructor has returned and its
    // caller could place the screen.
    if (ayar.yeniTalep)
        QTimer::singleShot(0, this, [this] { yeniTalep(); });
}

DestekMerkeziEkrani::~DestekMerkeziEkrani() {
    // Pairs with the increment in the constructor; at zero the next centre to open may take a
    // fallback picture again.
    --acikMerkezler();
}

DestekDetayPaneli *DestekMerkeziEkrani::detay() const {
    return detay_;
}

// One count for the whole process, shared by all centres whatever their Kapsayici.
int &DestekMerkeziEkrani::acikMerkezler() {
    static int sayi = 0;
    return sayi;
}

void DestekMerkeziEkrani::_ekranGoruntusuYedegi() {
    // The route watch has usually taken the picture already; this covers a centre opened without
    // a route change (the first screen after sign-in, a test).
    if (acikMerkezler() > 0)
        return;
    DestekOncekiEkran &onceki = oturum_.al<DestekOncekiEkran>();
    // A stored picture younger than 5 seconds is taken as the one belonging to this opening; one
    // with an invalid time is not relied on and gets replaced.
    if (onceki.deger() && onceki.deger()->zaman.isValid() &&
        onceki.deger()->zaman.msecsTo(QDateTime::currentDateTime()) < 5000)
        return;
    // The picture is taken now, while the centre is not yet built, and only stored later; the time
    // is that of the capture.
    DestekEkranGoruntusu kayit{.png = oturum_.al<DestekEkranYakalayici>().yakala(),
                               .etiket = QString(),
                               .zaman = QDateTime::currentDateTime()};
    // The route watch stores its own picture (with the screen's caption) on the same turn of the
    // event loop, just before this one: that one is kept.
    QTimer::singleShot(0, this, [this, kayit = std::move(kayit)] {
        DestekOncekiEkran &o = oturum_.al<DestekOncekiEkran>();
        if (o.deger() && o.deger()->zaman.isValid() &&
            o.deger()->zaman.msecsTo(QDateTime::currentDateTime()) < 5000)
            return;
        o.ayarla(kayit);
    });
}

QCoro::Task<> DestekMerkeziEkrani::yeniTalep() {
    // One window at a time: a second press while the first is still awaited ends here. The flag is
    // cleared after the wait, also when the user cancels.
    if (yeniAcik_)
        co_return;
    yeniAcik_ = true;
    QPointer<DestekMerkeziEkrani> ben(this);
    const std::optional<DestekListe> &sayfa = liste_->sonSayfa();
    // Copied before the wait, as a list answer arriving meanwhile may replace the page. Without a
    // page the built-in dictionary is used.
    DestekSozluk sozluk = sayfa ? sayfa->sozluk : DestekSozluk::yerlesik();
    QString not_;
    const std::optional<qint64> id = co_await destekYeniTalepAc(this, oturum_, std::move(sozluk), &not_);
    // The screen can be destroyed while the window is open; no member may be touched before this
    // check. The note lives in the coroutine's own frame, so its address stays good during the
    // wait.
    if (!ben)
        co_return;
    yeniAcik_ = false;
    if (!id)
        co_return;
    sec(*id);
    // A note filled in by the window replaces the standard thanks.
    destekBildir(this, not_.isEmpty()
                           ? QStringLiteral("Talebiniz alındı. Ekibimiz en kısa sürede dönüş yapacak.")
                           : not_);
}

void DestekMerkeziEkrani::sorguDegis(const DestekSorgusu &s) {
    // Choosing the tile that is already marked, or pressing Enter on an unchanged search, does not
    // load again.
    if (s == liste_->sorgu())
        return;
    liste_->filtrele(s);
    ciz();
}

void DestekMerkeziEkrani::listeyiTazele() {
    liste_->tazele();
}

// Ticks that fall while the application is not in front are folded into one flag: after ten missed
// ticks the return causes a single reload, made by oneDonuldu.
void DestekMerkeziEkrani::periyodik() {
    if (onPlan_->onde())
        listeyiTazele();
    else
        kacan_ = true;
}

void DestekMerkeziEkrani::oneDonuldu() {
    if (kacan_) {
        kacan_ = false;
        listeyiTazele();
        return;
    }
    // No tick was missed, but a list may have arrived while away, and listeGeldi skips its work
    // then; it is made up for here. After a reload above, the answer itself leads to listeGeldi.
    if (!liste_->yukleniyor())
        listeGeldi();
}

// An unread selected ticket whose row moved on since its detail was read: the detail is read again.
void DestekMerkeziEkrani::listeGeldi() {
    if (!secili_ || !liste_->sonSayfa() || !onPlan_->onde())
        return;
    for (const DestekTalep &t : liste_->sonSayfa()->items) {
        if (t.id != *secili_ || t.kullaniciOkunmamis <= 0)
            continue;
        DestekDetayiSaglayici &aile = destekDetayiProvider(oturum_);
        // Only a detail that is already held can be out of date; one not held is left alone and no
        // read is started for it.
        if (!aile.var(t.id))
            return;
        auto izleme = aile.izle(t.id);
        const auto &d = izleme.durum();
        // The two signatures decide whether the row differs from the ticket in the detail. A
        // detail that has no value or ended in an error is not read again from here, so a failing
        // read is not repeated with each list answer.
        if (d.deger && !d.hata && destekTalepImzasi(d.deger->talep) != destekTalepImzasi(t))
            aile.yenile(t.id);
        return;
    }
}

// Called by the detail panel when it has a ticket's detail. If the list still shows that ticket
// with unread answers, that number is taken off the live count, and list and menu are refreshed;
// with a row at 0 nothing happens, so the reload does not go round in a circle.
void DestekMerkeziEkrani::detayYuklendi(const DestekDetay &detay) {
    if (!liste_->sonSayfa())
        return;
    for (const DestekTalep &t : liste_->sonSayfa()->items) {
        if (t.id != detay.talep.id || t.kullaniciOkunmamis <= 0)
            continue;
        oturum_.al<DestekOkunmamisCanli>().dus(t.kullaniciOkunmamis);
        // Read back after the decrease, so the next rise is measured from the lower count: if 5
        // became 3, a later 4 is again a new answer.
        sonCanli_ = oturum_.al<DestekOkunmamisCanli>().deger();
        listeyiTazele();
        if (MenuDurumu *menu = oturum_.bul<MenuDurumu>())
            menu->yenile();
        return;
    }
}

QCoro::Task<> DestekMerkeziEkrani::secVeSor(qint64 id) {
    if (secili_ == id)
        co_return;
    QPointer<DestekMerkeziEkrani> ben(this);
    // Unsent text in the reply box is lost with another ticket: ask first.
    if (detay_) {
        const bool olur = co_await detay_->bekci()->ayrilabilirMi();
        // During the question the screen may have been destroyed, hence the check of ben before
        // sec() is reached.
        if (!ben || !olur)
            co_return;
    }
    sec(id);
}

void DestekMerkeziEkrani::sec(std::optional<qint64> id) {
    // Asking for the ticket already open keeps its panel. sec() itself asks nothing about unsent
    // text; secVeSor and secVeBirak do that before they call it.
    if (detay_ && (!id || detay_->id() != *id)) {
        detay_->bekci()->birak();
        detayDuzeni_->removeWidget(detay_);
        // Deleted later, not at once: the call may come from the panel's own back action, whose
        // code is still running.
        detay_->deleteLater();
        detay_ = nullptr;
    }
    if (bosDetay_) {
        detayDuzeni_->removeWidget(bosDetay_);
        bosDetay_->deleteLater();
        bosDetay_ = nullptr;
    }
    secili_ = id;
    // Both callbacks lead back to this screen: the first for leaving the conversation, the second
    // for a loaded detail.
    if (id && !detay_) {
        detay_ = new DestekDetayPaneli(
            oturum_, *id, [this] { secVeBirak(); }, [this](const DestekDetay &d) { detayYuklendi(d); });
        detayDuzeni_->addWidget(detay_);
    } else if (!id) {
        auto *k = new DestekKart(24);
        auto *l = yazi(QStringLiteral("Yazışmayı görmek için soldan bir talep seçin."), 13, 400, P::gri500);
        l->setAlignment(Qt::AlignCenter);
        static_cast<QVBoxLayout *>(k->layout())->addWidget(l, 1);
        bosDetay_ = k;
        detayDuzeni_->addWidget(k);
    }
    ciz();
    yerlesimiKur();
}

void DestekMerkeziEkrani::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    yerlesimiKur();
}

// The way back to the list in the narrow layout, with the same question about unsent text as a
// change of ticket.
QCoro::Task<> DestekMerkeziEkrani::secVeBirak() {
    QPointer<DestekMerkeziEkrani> ben(this);
    if (detay_) {
        const bool olur = co_await detay_->bekci()->ayrilabilirMi();
        if (!ben || !olur)
            co_return;
    }
    sec(std::nullopt);
}

void DestekMerkeziEkrani::yerlesimiKur() {
    // Takes off the 20 px margins on both sides. In the wide layout a width of 1100 leaves 1060
    // and gives the list 402; at 1400 the share would be 516 and is held at 460.
    const int w = width() - 40;
    if (detay_)
        detay_->geriGoster(width() < kGenisEsik);
    if (width() >= kGenisEsik) {
        sayaclar_->show();
        suzgecSatiri_->show();
        listePaneli_->setFixedWidth(std::clamp(int(w * 0.38), 330, 460));
        listePaneli_->show();
        detayAlani_->show();
        return;
    }
    // setFixedWidth in the wide branch sets minimum and maximum alike, so both are released before
    // the list may fill a narrow window.
    listePaneli_->setMinimumWidth(0);
    listePaneli_->setMaximumWidth(QWIDGETSIZE_MAX);
    listePaneli_->setVisible(!secili_);
    detayAlani_->setVisible(secili_.has_value());
    // In place of the list the conversation takes the room of the list's counters and filters too.
    sayaclar_->setVisible(!secili_);
    suzgecSatiri_->setVisible(!secili_);
}

// Draws everything from the list's state, so it can be called at any time. There may be no page
// yet: counts are then 0, and the dictionary is completed from an empty one.
void DestekMerkeziEkrani::ciz() {
    const std::optional<DestekListe> &sayfa = liste_->sonSayfa();
    const DestekSorgusu &q = liste_->sorgu();
    const DestekSozluk sozluk = destekSozlukTamamla(sayfa ? sayfa->sozluk : DestekSozluk{});
    const bool firma = sayfa && sayfa->firmaKapsami;
    altBaslik_->setText(
        QStringLiteral(
            "Takıldığınız her konuda talep açın, Tarvix ekibiyle doğrudan yazışın. Yanıtlar hem burada hem "
            "e-posta adresinizde görünür.") +
        (firma ? QStringLiteral(" Firma sahibi olarak firmanızdaki tüm talepleri görüyorsunuz.")
               : QString()));

    // A refused right, a server without the support centre or an ended session: one card.
    const std::exception_ptr hata = liste_->hata();
    // Other failures do not block the screen: they appear in the list's body, and counters and
    // filters stay usable.
    const DestekHataTuru tur = hata ? destekHataTuru(hata) : DestekHataTuru::diger;
    const bool bloklu = hata && (tur == DestekHataTuru::yetki || tur == DestekHataTuru::ucYok ||
                                 tur == DestekHataTuru::oturum);
    // The card is made anew on each blocked draw. The old one is deleted later because its own
    // retry action can be what led here.
    if (blok_) {
        blok_->deleteLater();
        blok_ = nullptr;
    }
    ana_->setVisible(!bloklu);
    yeniTalep_->setEnabled(!bloklu);
    if (bloklu) {
        auto *k = new DestekKart(8);
        static_cast<QVBoxLayout *>(k->layout())
            ->addWidget(new DestekDurumKarti(
                hata, [this] { listeyiTazele(); }, nullptr, QStringLiteral("/destek")));
        blok_ = k;
        static_cast<QVBoxLayout *>(layout())->addWidget(k, 1);
        return;
    }

    for (int i = 0; i < sayacKartlari_.size(); ++i) {
        const QString v = QString::fromLatin1(kDurumSirasi[i]);
        QString etiket = QStringLiteral("Tümü");
        if (!v.isEmpty()) {
            // A status missing from the dictionary shows its raw key as caption.
            etiket = v;
            for (const DestekSecenek &s : sozluk.durumlar)
                if (s.deger == v)
                    etiket = s.etiket;
        }
        const qint64 n = sayfa ? sayfa->sayi(v.isEmpty() ? QStringLiteral("toplam") : v) : 0;
        // A count of 0 is grey whatever the status; otherwise the total is blue and a status has
        // its own colour.
        const QRgb renk = n < 1 ? P::gri400 : v.isEmpty() ? P::mavi600 : destekDurumRenkleri(v).second;
        QWidget *k = sayacKartlari_[i];
        const auto etiketler = k->findChildren<QLabel *>();
        etiketler[0]->setText(QString::number(n));
        stilAyarla(
            etiketler[0],
            QStringLiteral("font-size: 20px; font-weight: 700; color: %1;").arg(Tema::stilRengi(renk)));
        etiketler[1]->setText(etiket);
        const bool isaretli = q.durum == v;
        // The rule names the tile by its object name, so the border does not spread to the two
        // labels inside, as a bare rule would.
        stilAyarla(k, QStringLiteral("#%1 { background: %2; border: %3 solid %4; border-radius: 10px; }")
                          .arg(k->objectName(), Tema::stilRengi(isaretli ? P::mavi50 : P::beyaz),
                               isaretli ? QStringLiteral("1.4px") : QStringLiteral("1px"),
                               Tema::stilRengi(isaretli ? P::mavi600 : P::gri200)));
    }

    {
        const QSignalBlocker b(kategori_);
        // Filled again only when the dictionary changed: a refresh never closes an open picker.
        if (kategoriler_ != sozluk.kategoriler) {
            kategoriler_ = sozluk.kategoriler;
            kategori_->clear();
            kategori_->addItem(QStringLiteral("Tüm kategoriler"), QString());
            for (const DestekSecenek &s : sozluk.kategoriler)
                kategori_->addItem(s.etiket, s.deger);
        }
        // findData gives -1 for a category the dictionary does not have; the picker then shows the
        // "all" entry while the query keeps its value.
        const int secim = kategori_->findData(q.kategori);
        kategori_->setCurrentIndex(secim < 0 ? 0 : secim);
    }
    temizle_->setVisible(q.filtreli());
    // Shown only when a page is already on view; the very first load has the status card instead.
    mesgulCizgi_->setVisible(liste_->yukleniyor() && sayfa);

    // A reload that brought the same rows changes nothing on view: only the selection's mark moves.
    const std::exception_ptr yenileme = liste_->yenilemeHatasi();
    satirlar_->seciliAyarla(secili_);
    // (The empty state follows the filter, and "Bugün" and "Dün" the day: those are drawn anew.)
    if (sayfa && !sayfa->items.isEmpty() && cizilen_ && cizilen_->first == sayfa->items &&
        cizilen_->second == firma && !yenileme && !cizilenHata_ && satirGovdesi_->isVisibleTo(listePaneli_) &&
        cizimAni_.date() == QDate::currentDate())
        return;
    // Remembers what is being drawn, for the shortcut above: rows, scope, whether an error strip
    // was up, and the day. Without the error flag, a reload that succeeds with the same rows would
    // leave the strip standing.
    cizilen_ = sayfa ? std::optional(std::pair(sayfa->items, firma)) : std::nullopt;
    cizilenHata_ = bool(yenileme);
    cizimAni_ = QDateTime::currentDateTime();

    if (sayfa && !sayfa->items.isEmpty()) {
        // The rows: the view is handed the answer's list; no row is a widget of its own.
        yenilemeSeridi_->setVisible(bool(yenileme));
        if (yenileme)
            yenilemeSeridi_->metinAyarla(QStringLiteral("Liste yenilenemedi: ") + destekHataMetni(yenileme));
        son300_->setVisible(sayfa->items.size() >= gosterilenEnFazla());
        if (QWidget *eski = kaydirma_->takeWidget())
            eski->deleteLater();
        // Shown before it is given the rows: a hidden view would measure them at a width of its
        // own and again once shown.
        kaydirma_->hide();
        satirGovdesi_->show();
        satirlar_->ayarla(sayfa->items, firma, cizimAni_);
        return;
    }
    satirGovdesi_->hide();
    // The hidden view is emptied too, so no rows of the former answer stay behind in it.
    satirlar_->ayarla({}, firma, cizimAni_);
    kaydirma_->show();

    // The body: the status card before any rows, or the empty state.
    auto *yeni = new QWidget;
    auto *yd = dpxDikeyDuzen(yeni, 0);
    if (yenileme)
        yd->addWidget(
            new DestekSerit(QStringLiteral("Liste yenilenemedi: ") + destekHataMetni(yenileme), true));
    if (!sayfa) {
        // While loading, the card gets no error; otherwise it gets the one the list holds, with a
        // retry that reloads.
        yd->addWidget(new DestekDurumKarti(
                          liste_->yukleniyor() ? nullptr : hata, [this] { listeyiTazele(); }, nullptr,
                          QStringLiteral("/destek")),
                      1);
    } else {
        auto *bos = new QWidget;
        auto *bd = dpxDikeyDuzen(bos, -1, {24, 32, 24, 32});
        auto *l = yazi(q.filtreli() ? QStringLiteral("Bu filtreye uyan talep bulunamadı.")
                                    : QStringLiteral("Henüz bir destek talebiniz yok."),
                       13, 500, P::gri600);
        l->setAlignment(Qt::AlignCenter);
        bd->addWidget(l);
        if (q.filtreli())
            bd->addWidget(new DpxDugme({.etiket = QStringLiteral("Filtreyi temizle"),
                                        .eylem =
                                            [this] {
                                                ara_->clear();
                                                sorguDegis({});
                                            }}),
                          0, Qt::AlignCenter);
        else
            bd->addWidget(new DpxDugme({.etiket = QStringLiteral("İlk talebinizi oluşturun"),
                                        .birincil = true,
                                        .eylem =
                                            [this] {
                                                yeniTalep();
                                            }}),
                          0, Qt::AlignCenter);
        yd->addWidget(bos);
        yd->addStretch();
    }
    // takeWidget hands the old body back without deleting it, whereas setWidget would delete it at
    // once. One of its buttons may be the caller of this draw, so it goes only when control is
    // back in the event loop.
    QWidget *eski = kaydirma_->takeWidget();
    kaydirma_->setWidget(yeni);
    if (eski)
        eski->deleteLater();
}

} // namespace tarvix
