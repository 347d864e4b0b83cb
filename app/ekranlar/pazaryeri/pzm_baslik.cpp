/*
 * Builds and restyles the top of a marketplace screen: a row of channel tabs, a header with
 * actions, and a strip of tab pills. The owner pushes state in through the ayarla methods, and
 * clicks leave as routes or through callbacks given at construction. The channel row stores setup
 * state on its buttons as properties, which both drawing and clicking read back, so the menu has
 * to be read before the row is drawn. The pill strip keeps a key list parallel to its pills, which
 * turns a clicked index back into a key.
 */
#include "app/ekranlar/pazaryeri/pzm_baslik.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/kanal_baglantilari.h"
#include "app/ekranlar/menu_durumu.h"
#include "app/ekranlar/pazaryeri/pzm_cekim_dugmesi.h"
#include "app/ekranlar/pazaryeri/pzm_etiket_bas.h"
#include "app/ekranlar/pazaryeri/pzm_gorunumler.h"
#include "app/ekranlar/pazaryeri/pzm_kartlar.h"
#include "app/ekranlar/pazaryeri/pzm_renkler.h"
#include "app/ekranlar/pazaryeri/pzm_rota.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_menu_ogesi.h"
#include "app/kit/dpx_sekme_seridi.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/sarmali_duzen.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QResizeEvent>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace tarvix {

namespace P = Tema::Palet;

namespace {

QString renk(const QColor &r) {
    return Tema::stilRengi(r.rgba());
}

// The sidebar's entry of a channel: the menu names each marketplace sub-entry by its channel.
const SunucuMenuAlt *menuKanali(const SunucuMenuAgaci &menu, const QString &kod) {
    // Separators and entries without a marketplace are skipped, and the first match wins. The
    // returned pointer points into the given tree, so it may be used only while that tree lives
    // unchanged.
    for (const SunucuMenuModul &m : menu.moduller)
        for (const SunucuMenuAlt &a : m.altlar)
            if (!a.ayrac && a.pazaryeri && *a.pazaryeri == kod)
                return &a;
    return nullptr;
}

} // namespace

// Falls back step by step: an unknown channel "x" gives "/x"; a known one gives its home route
// until a capability record and a current tab exist; the tab is carried over only when the target
// has it open.
QString pzmKanalGecisi(const QString &hedef, const QString &sekme,
                       const std::optional<PzmYetenekler> &kayit) {
    if (!pzmGecerliKanal(hedef))
        return u'/' + hedef;
    if (!kayit || sekme.isEmpty())
        return pzmRota(hedef);
    // The finance tab is opened on this local copy before the lookup, so switching channels from
    // finance stays on finance even where the target still marks it as coming soon.
    const PzmKanal k = pzmFinansSekmesiAcik(kayit->kanal(hedef));
    const PzmSekme *s = k.sekme(sekme);
    // s is null when the target has no tab with this key, so the null test has to come before
    // acik().
    return s && s->acik() ? pzmRota(hedef, sekme) : pzmRota(hedef);
}

// Creates one button per channel, then reads the menu, draws and measures, in that order: drawing
// needs the setup state, and the measured size depends on the style sheets that drawing sets.
PzmKanalSeridi::PzmKanalSeridi(Kapsayici &oturum, QString kanal, QString sekme, QWidget *ust)
    : QWidget(ust), oturum_(oturum), kanal_(std::move(kanal)), sekme_(std::move(sekme)) {
    // One row that scrolls sideways when the window is narrow; no button is ever squeezed.
    auto *dis = dpxYatayDuzen(this);
    kaydirma_ = dpxDikeyKaydirma(this);
    kaydirma_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kaydirma_->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;border:none;}"));
    kaydirma_->viewport()->setAutoFillBackground(false);
    auto *icerik = new QWidget;
    kaydirma_->setWidget(icerik);
    icerik->setAutoFillBackground(false);
    icerik->setObjectName(QStringLiteral("pzmSeritIcerik"));
    // The selector names this one widget, so the transparent background does not cascade into the
    // channel buttons inside it.
    icerik->setStyleSheet(QStringLiteral("#pzmSeritIcerik{background:transparent;}"));
    auto *satir = dpxYatayDuzen(icerik, 4, {12, 0, 12, 0});
    int adet = 0;
    const PzmSeritKanali *liste = pzmSeritKanallari(&adet);
    for (int i = 0; i < adet; ++i) {
        const QString kod = QString::fromLatin1(liste[i].kod);
        auto *d = new QToolButton(this);
        // The object name carries the channel key. menuyuOku cuts the prefix off to get the key
        // back, while ciz and resizeEvent compare the whole name to find the current channel, so
        // the prefix must stay the same in all of them.
        d->setObjectName(QStringLiteral("pzm-kanal-") + kod);
        d->setProperty("etiket", QString::fromUtf16(liste[i].etiket));
        d->setProperty("renk", QVariant::fromValue(liste[i].renk));
        // The handler reads the properties, sekme_ and kayit_ at click time, so it follows later
        // updates without being reconnected. Only the key is fixed when the button is made.
        connect(d, &QToolButton::clicked, this, [this, d, kod] {
            if (kod == kanal_)
                return;
            // A channel not set up or not connected opens its setup, as its sidebar entry does.
            if (d->property("kurulum").toBool())
                ekranaGit(oturum_, d->property("kurulumRota").toString());
            else
                ekranaGit(oturum_, pzmKanalGecisi(kod, sekme_, kayit_));
        });
        d->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        satir->addWidget(d);
        dugmeler_ << d;
    }
    satir->addStretch(1);
    dis->addWidget(kaydirma_);
    // Both sources can change a tab's setup state, so either signal rereads the state first and
    // then redraws from it.
    const auto yeniden = [this] {
        menuyuOku();
        ciz();
    };
    // Either provider may be absent. The strip then simply gets no updates from it, and menuyuOku
    // makes the same null checks.
    if (MenuDurumu *menu = oturum_.bul<MenuDurumu>())
        connect(menu, &MenuDurumu::degisti, this, yeniden);
    if (KanalBaglantilari *b = oturum_.bul<KanalBaglantilari>())
        connect(b, &KanalBaglantilari::degisti, this, yeniden);
    menuyuOku();
    ciz();
    // Measured while dar_ is still false, so tamGenislik_ is the width of the roomy row.
    // resizeEvent compares against this fixed number; measuring after a tight redraw would store
    // too small a threshold.
    setFixedHeight(icerik->sizeHint().height());
    tamGenislik_ = icerik->sizeHint().width();
}

// Translates menu entry and connection into three button facts: the "kurulum" flag, the route to
// open, and whether the button is enabled. A channel without a menu entry gets no status and stays
// an ordinary tab.
void PzmKanalSeridi::menuyuOku() {
    const MenuDurumu *menu = oturum_.bul<MenuDurumu>();
    const KanalBaglantilari *baglantilar = oturum_.bul<KanalBaglantilari>();
    for (QWidget *d : std::as_const(dugmeler_)) {
        const QString kod = d->objectName().mid(QStringLiteral("pzm-kanal-").size());
        const SunucuMenuAlt *alt = menu ? menuKanali(menu->agac(), kod) : nullptr;
        // As the sidebar reads its entry: an open entry whose channel is not connected goes to the
        // channels' settings; a closed one is set up first (where the menu says) or not offered
        // yet at all.
        const std::optional<bool> bagli =
            alt && alt->acik && baglantilar ? baglantilar->bagli(alt->anahtar) : std::nullopt;
        QString durum;
        QString hedef;
        // bagli has three states. An unknown connection is nullopt, which does not equal false, so
        // a tab is marked as not connected only when the table really says so.
        if (bagli == false) {
            durum = QStringLiteral("Bağlı değil");
            hedef = kEticaretAyarlariRotasi;
        } else if (alt && !alt->acik) {
            durum = alt->kurulumGerekli ? QStringLiteral("Kurulum gerekli") : QStringLiteral("Yakında");
            hedef = alt->kurulumRota;
        }
        d->setProperty("kurulum", !durum.isEmpty());
        d->setProperty("kurulumRota", hedef);
        // A status without a route disables the button, so a click cannot navigate to an empty
        // route. For example, a closed entry with no setup route is greyed out, while one with a
        // route stays clickable and its tooltip says that settings will open.
        d->setEnabled(durum.isEmpty() || !hedef.isEmpty());
        const QString etiket = d->property("etiket").toString();
        d->setToolTip(durum.isEmpty()   ? QString()
                      : hedef.isEmpty() ? etiket + QStringLiteral(": ") + durum
                                        : etiket + QStringLiteral(": ") + durum +
                                              QStringLiteral(" · kanal ayarları açılır"));
        d->setAccessibleDescription(durum);
    }
}

void PzmKanalSeridi::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    // In the room the shell leaves a 1100 px window the eight channels fit only with tighter
    // tabs; a narrower one still scrolls, with the channel shown kept in view.
    const bool dar = width() < tamGenislik_;
    // Restyling happens only when the width crosses the threshold, not on each resize step. During
    // construction tamGenislik_ is 0, so no width counts as narrow and the first measurement stays
    // roomy.
    if (dar != dar_) {
        dar_ = dar;
        ciz();
    }
    // Runs on every resize, even when the style did not change, because a narrower viewport alone
    // can push the current tab out of sight.
    for (QWidget *w : std::as_const(dugmeler_))
        if (w->objectName() == QStringLiteral("pzm-kanal-") + kanal_)
            kaydirma_->ensureWidgetVisible(w, 0, 0);
}

// Takes the new tab and record and redraws. The setup state is not reread here; it comes from the
// menu and connection signals.
void PzmKanalSeridi::ayarla(const QString &sekme, const std::optional<PzmYetenekler> &kayit) {
    sekme_ = sekme;
    kayit_ = kayit;
    ciz();
}

void PzmKanalSeridi::ciz() {
    // Until a capability record arrives, the theme comes from the built-in fallback for the
    // channel, so the strip can be drawn at once.
    const PzmTema tema = (kayit_ ? kayit_->kanal(kanal_) : pzmYedekKanal(kanal_)).tema;
    const int yatay = dar_ ? 8 : 14;
    if (QLayout *satir = kaydirma_->widget()->layout())
        satir->setContentsMargins(dar_ ? 2 : 12, 0, dar_ ? 2 : 12, 0);
    for (QWidget *w : std::as_const(dugmeler_)) {
        // The cast holds because the constructor puts nothing but QToolButtons into dugmeler_.
        auto *d = static_cast<QToolButton *>(w);
        const bool kurulum = d->property("kurulum").toBool();
        // A hollow mark and a muted tab for a channel that is not set up.
        const QString isaret = kurulum ? QStringLiteral("○") : QStringLiteral("●");
        d->setText(isaret + (dar_ ? QStringLiteral(" ") : QStringLiteral("  ")) +
                   d->property("etiket").toString());
        const bool secili = d->objectName() == QStringLiteral("pzm-kanal-") + kanal_;
        const QRgb marka = d->property("renk").value<QRgb>();
        d->setCursor(secili ? Qt::ArrowCursor : Qt::PointingHandCursor);
        // The selected look wins over the setup look, so a current channel that is not set up
        // still looks selected and only its hollow mark tells. Heights match across the styles:
        // the selected tab has a 3 px top border plus 6 px padding, the others 1 px plus 8 px,
        // both 9. The last arg(yatay) fills the placeholder left over by the first call, so the
        // numbering in each string matters.
        if (secili)
            d->setStyleSheet(
                QStringLiteral("QToolButton{background:%1;border:1px solid %2;border-bottom:none;"
                               "border-top:3px solid %3;border-top-left-radius:10px;"
                               "border-top-right-radius:10px;color:%4;font-weight:700;"
                               "padding:6px %5px;}")
                    .arg(renk(tema.soft), renk(tema.border), Tema::stilRengi(marka), renk(tema.dark))
                    .arg(yatay));
        else if (kurulum)
            d->setStyleSheet(
                QStringLiteral("QToolButton{background:%1;border:1px dashed %2;border-bottom:none;"
                               "border-top-left-radius:10px;border-top-right-radius:10px;color:%3;"
                               "font-weight:500;font-style:italic;padding:8px %5px 6px %5px;}"
                               "QToolButton:hover{color:%4;}")
                    .arg(Tema::stilRengi(P::gri50), Tema::stilRengi(P::gri300), Tema::stilRengi(P::gri400),
                         Tema::stilRengi(P::gri900))
                    .arg(yatay));
        else
            d->setStyleSheet(
                QStringLiteral("QToolButton{background:%1;border:1px solid %2;border-bottom:none;"
                               "border-top-left-radius:10px;border-top-right-radius:10px;color:%3;"
                               "font-weight:600;padding:8px %6px 6px %6px;}"
                               "QToolButton:hover{background:%4;color:%5;}")
                    .arg(Tema::stilRengi(P::gri100), Tema::stilRengi(P::gri200), Tema::stilRengi(P::gri500),
                         Tema::stilRengi(P::beyaz), Tema::stilRengi(P::gri900))
                    .arg(yatay));
    }
}

PzmHero::PzmHero(QWidget *ust) : QFrame(ust) {
    // The style sheet set in ayarla selects by this name, which keeps the gradient and border off
    // the child widgets.
    setObjectName(QStringLiteral("pzmHero"));
    // The tile and title at the left, the actions at the right; the actions drop under the title
    // when the two no longer fit side by side, instead of sliding over each other.
    auto *dis = new SarmaliDuzen(14, 10, true, this);
    dis->setContentsMargins(18, 14, 18, 14);
    dis->satirHizasiAyarla(SarmaliDuzen::SatirHizasi::orta);
    // Tile, texts and spinner share one widget so that the wrapping layout moves them as a single
    // block, with the actions as the other.
    auto *kimlik = new QWidget(this);
    auto *satir = dpxYatayDuzen(kimlik, 14);
    karo_ = dpxDuzEtiket(QString(), this);
    karo_->setFixedSize(52, 52);
    karo_->setAlignment(Qt::AlignCenter);
    satir->addWidget(karo_, 0, Qt::AlignVCenter);
    auto *blok = new QVBoxLayout;
    blok->setSpacing(2);
    ust_ = dpxDuzEtiket(QStringLiteral("PAZARYERİ YÖNETİMİ"), this);
    baslik_ = dpxDuzEtiket(QString(), this);
    alt_ = dpxDuzEtiket(QString(), this);
    alt_->setWordWrap(true);
    for (QLabel *l : {ust_, baslik_, alt_}) {
        // The cap bounds the title block's width, so a long subtitle wraps onto more lines instead
        // of widening the block and pushing the actions away.
        l->setMaximumWidth(560);
        blok->addWidget(l);
    }
    satir->addLayout(blok, 0);
    donen_ = new DpxDonenSimge(14, P::mavi600, this);
    // The spinner's place is kept while it is hidden, so the title never moves.
    QSizePolicy sp = donen_->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    donen_->setSizePolicy(sp);
    satir->addWidget(donen_, 0, Qt::AlignVCenter);
    dis->addWidget(kimlik);
    eylemler_ = new QWidget(this);
    // This layout has to exist before eylemEkle is called, since that method adds to it without a
    // check.
    dpxYatayDuzen(eylemler_, 8);
    dis->addWidget(eylemler_);
}

// Can be called repeatedly: texts, colours and spinner are all set anew from the arguments, and
// nothing is carried over from the previous channel.
void PzmHero::ayarla(const PzmTema &tema, const QString &kisa, const QString &baslik,
                     const QString &altBaslik, bool mesgul) {
    setStyleSheet(
        QStringLiteral("#pzmHero{border:1px solid %1;border-top-left-radius:14px;"
                       "border-top-right-radius:14px;background:qlineargradient(x1:0,y1:0,x2:1,y2:0,"
                       "stop:0 %2,stop:1 %3);}")
            .arg(renk(tema.border), renk(tema.soft), Tema::stilRengi(P::beyaz)));
    // The channel pictures are not among the program's files: the tile with the short name.
    karo_->setText(kisa.toUpper());
    karo_->setStyleSheet(QStringLiteral("background:qlineargradient(x1:0,y1:0,x2:1,y2:1,stop:0 %1,stop:1 %2);"
                                        "color:%3;font-weight:800;font-size:15px;border-radius:12px;")
                             .arg(renk(tema.dark), renk(tema.primary), Tema::stilRengi(P::beyaz)));
    pzmYaziStili(
        ust_,
        QStringLiteral("color:%1;font-size:10px;font-weight:800;letter-spacing:1px;").arg(renk(tema.dark)));
    baslik_->setText(baslik);
    pzmYaziStili(baslik_,
                 QStringLiteral("color:%1;font-size:19px;font-weight:800;").arg(Tema::stilRengi(P::gri900)));
    alt_->setText(altBaslik);
    // An empty subtitle is hidden, so it takes no row under the title.
    alt_->setVisible(!altBaslik.isEmpty());
    pzmYaziStili(alt_, QStringLiteral("color:%1;").arg(Tema::stilRengi(P::gri500)));
    donen_->setVisible(mesgul);
}

// Adding to the layout makes the action a child of the action row, whatever parent it was created
// with. Actions appear from left to right in the order of the calls.
void PzmHero::eylemEkle(QWidget *eylem) {
    eylemler_->layout()->addWidget(eylem);
}

PzmBaslik::PzmBaslik(Kapsayici &oturum, const QString &kanal, std::function<void()> tazele, QWidget *ust)
    : PzmHero(ust), tazele_(std::move(tazele)), oturum_(oturum) {
    sonCekim_ = dpxDuzEtiket(QString(), this);
    sonCekim_->setObjectName(QStringLiteral("pzm-son-cekim"));
    pzmYaziStili(sonCekim_, QStringLiteral("color:%1;").arg(Tema::stilRengi(P::gri500)));
    otomatik_ = dpxDuzEtiket(QString(), this);
    otomatik_->setObjectName(QStringLiteral("pzm-otomatik"));
    otomatik_->setToolTip(QStringLiteral("Web panelinden değiştirilir"));
    otomatik_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    sonCekim_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    cekim_ = new PzmCekimDugmesi(oturum, kanal, this);
    auto *diger = new QToolButton(this);
    diger->setObjectName(QStringLiteral("pzm-diger"));
    diger->setToolTip(QStringLiteral("Diğer"));
    diger->setText(QStringLiteral("⋮"));
    diger->setPopupMode(QToolButton::InstantPopup);
    diger->setStyleSheet(
        QStringLiteral("QToolButton{background:%1;border:1px solid %2;border-radius:8px;"
                       "padding:6px 10px;font-weight:800;}QToolButton::menu-indicator{image:none;}")
            .arg(Tema::stilRengi(P::beyaz), Tema::stilRengi(P::gri200)));
    // setMenu does not take ownership, so the button is made the menu's parent and the two are
    // destroyed together.
    menu_ = new QMenu(diger);
    diger->setMenu(menu_);
    // The casts give the list a single element type, because the pointers differ. The list order
    // is the order on screen.
    for (QWidget *w : {static_cast<QWidget *>(sonCekim_), static_cast<QWidget *>(otomatik_),
                       static_cast<QWidget *>(cekim_), static_cast<QWidget *>(diger)})
        eylemEkle(w);
}

void PzmBaslik::ayarla(const PzmKanal &k, const PzmIzinler &izinler, bool mesgul, const QString &retMetni) {
    // The method of the same name here hides the base one, so the call has to be qualified.
    PzmHero::ayarla(k.tema, k.kisa, k.baslik, k.altBaslik, mesgul);
    sonCekim_->setText(QStringLiteral("Son çekim: ") +
                       (k.sonSenkron.isEmpty() ? QStringLiteral("—") : crTarihSaat(k.sonSenkron)));
    // The auto-pull state is optional, and an unset value is shown as unknown rather than as off.
    // The test for a value must come before the dereference.
    const QString metin = !k.otomatikCekim   ? QStringLiteral("?  Otomatik çekim: bilinmiyor")
                          : *k.otomatikCekim ? QStringLiteral("●  Otomatik çekim açık")
                                             : QStringLiteral("○  Otomatik çekim kapalı");
    otomatik_->setText(metin);
    otomatik_->setStyleSheet(
        QStringLiteral("background:%1;border:1px solid %2;border-radius:11px;padding:4px 10px;"
                       "color:%3;font-weight:600;")
            .arg(Tema::stilRengi(P::beyaz), renk(k.tema.border), renk(k.tema.dark)));
    cekim_->ayarla({.yetenek = k.eylemler.siparisCek,
                    .entegrasyonAktif = k.entegrasyonAktif,
                    .yetkili = izinler.siparisDuzenle,
                    .kapaliNeden = retMetni,
                    .beklemeSn = k.eylemler.cekimBeklemeSn});
    menuKur(k);
}

// Runs on each header update, because the web path and the label type belong to the channel data
// passed in.
void PzmBaslik::menuKur(const PzmKanal &k) {
    // Without clearing first, each update would append another full set of entries.
    menu_->clear();
    const auto web = [this](const QString &etiket, Ikon ikon, const QString &yol) {
        QAction *a = dpxMenuOgesiEkle(menu_, {.etiket = etiket, .simge = ikon});
        // A path siteyiAc refuses leaves its entry disabled.
        a->setEnabled(pzmWebAcilabilir(yol));
        // The path is copied into the handler, since the reference parameter is gone by the time
        // the entry is clicked.
        connect(a, &QAction::triggered, this, [yol] { pzmWebAc(yol); });
    };
    web(QStringLiteral("Web panelinde aç"), Ikon{0xf35d}, k.webKoku());
    web(QStringLiteral("Entegrasyon ayarları (web)"), Ikon{0xf013},
        QStringLiteral("/ayarlar/e-ticaret#pazaryeri"));
    // Only a channel whose labels come as ZPL has a ZPL printer to set up.
    if (k.eylemler.etiketTuru == u"ty_ortak_zpl") {
        QAction *zpl = dpxMenuOgesiEkle(
            menu_, {.etiket = QStringLiteral("ZPL etiket yazıcısı…"), .simge = Ikon{0xf02f}});
        connect(zpl, &QAction::triggered, this, [this] { pzmZplKurulum(this, oturum_); });
    }
    QAction *yenile =
        dpxMenuOgesiEkle(menu_, {.etiket = QStringLiteral("Yenile (F5)"), .simge = Ikon{0xf2f9}});
    connect(yenile, &QAction::triggered, this, [this] {
        // The callback may be empty, and calling an empty std::function throws.
        if (tazele_)
            tazele_();
    });
}

PzmSekmeSeridi::PzmSekmeSeridi(std::function<void(const QString &)> secildi, QWidget *ust)
    : QWidget(ust), secildi_(std::move(secildi)) {
    auto *d = dpxDikeyDuzen(this);
    serit_ = new DpxSekmeSeridi({.secili = -1,
                                 .secildi =
                                     [this](int i) {
                                         // The strip reports an index, and -1 stands for no
                                         // selection. Checking both bounds keeps such a value, or
                                         // one beyond the key list, from reaching at().
                                         if (i >= 0 && i < anahtarlar_.size() && secildi_)
                                             secildi_(anahtarlar_.at(i));
                                     }},
                                this);
    d->addWidget(serit_);
}

// Builds pills and keys in one pass so that both lists have the same order, then hands the pills
// to the strip and sets tooltips on the buttons it created.
void PzmSekmeSeridi::ayarla(const PzmKanal &kanal, const QString &sekme) {
    QList<DpxSekme> liste;
    QList<QString> anahtarlar;
    int secili = -1;
    for (const PzmSekme &s : kanal.sekmeler) {
        DpxSekme t;
        t.anahtar = s.anahtar;
        t.etiket = s.etiket;
        const PzmIkon ik = pzmSekmeIkonu(s.anahtar);
        // The solid face has every tab's glyph.
        t.simge = s.yetkiYok() ? Ikon{0xf023} : Ikon{ik.kod};
        // Only one badge fits, so a missing right goes before coming soon, and both go before a
        // count. An unset or zero count shows nothing, 99 shows "99", and 100 or more shows "99+".
        if (s.yetkiYok())
            t.rozet = QStringLiteral("YETKİ");
        else if (s.yakinda())
            t.rozet = QStringLiteral("YAKINDA");
        else if (s.rozet && *s.rozet > 0) {
            t.rozet = *s.rozet >= 100 ? QStringLiteral("99+") : QString::number(*s.rozet);
            t.rozetRengi = kanal.tema.primary;
        }
        // The size before the append is the index this tab is about to get. If no tab has the key,
        // secili stays -1 and no pill is selected.
        if (s.anahtar == sekme)
            secili = int(liste.size());
        liste << t;
        anahtarlar << s.anahtar;
    }
    // The keys are replaced before the strip is touched, so a selection callback during the update
    // would already find the new keys.
    anahtarlar_ = anahtarlar;
    serit_->sekmeleriAyarla(liste);
    serit_->seciliAyarla(secili);
    // Buttons are matched to tabs by position, which relies on the strip returning them in the
    // order of the list it was given and no more of them than there are tabs.
    int i = 0;
    for (QAbstractButton *b : serit_->dugmeler()) {
        const PzmSekme &s = kanal.sekmeler.at(i++);
        if (s.acik())
            b->setToolTip(QString());
        else if (s.yetkiYok())
            b->setToolTip(s.neden.isEmpty() ? QStringLiteral("Bu bölüm için yetkiniz yok") : s.neden);
        else
            b->setToolTip(s.neden.isEmpty() ? QStringLiteral("Bu pazaryeri için henüz hazır değil")
                                            : s.neden);
    }
}

} // namespace tarvix
