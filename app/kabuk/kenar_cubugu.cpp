/*
 * Joins the sidebar's header, module list and bottom cards, and feeds them from the shared menu,
 * route, narrow flag and summary. A change in one of these ends in yenidenKur, which hands the
 * whole current state to the parts. Clicks come back as signals and either navigate or change
 * which module is expanded. In the narrow form, hovering an icon opens a pop-up in the window, and
 * one timer decides when it closes. The width is animated, while the content is laid out at its
 * final width from the start.
 */
#include "app/kabuk/kenar_cubugu.h"

#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/core/tokensiz_istemci.h"
#include "app/ekranlar/menu_durumu.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/kabuk/kabuk_durumu.h"
#include "app/kabuk/kenar_acilir_panel.h"
#include "app/kabuk/kenar_basligi.h"
#include "app/kabuk/kenar_cizim.h"
#include "app/kabuk/kenar_kartlari.h"
#include "app/kabuk/kenar_listesi.h"
#include "app/kabuk/ust_cubuk_ozeti_notifier.h"
#include "app/kit/dpx_duzen.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QEvent>
#include <QHideEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace tarvix {

namespace {

// The bar is 4 pixels wide in both states and only the handle's colour changes, so showing it does
// not shift the list.
QString kaydirmaStili(bool gorunur) {
    return QStringLiteral(
               "QScrollArea { background: transparent; border: none; }"
               "QScrollBar:vertical { width: 4px; background: transparent; margin: 0; }"
               "QScrollBar::handle:vertical { background: %1; border-radius: 2px; min-height: 24px; }"
               "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
               "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }")
        .arg(gorunur ? Tema::stilRengi(Tema::kaydirmaTutamagi) : QStringLiteral("transparent"));
}

} // namespace

// Later initialisers read menu_, rota_, darBayragi_ and gorseller_, so these must be declared
// before the members built from them. The module of the current route starts out expanded.
KenarCubugu::KenarCubugu(Kapsayici &kapsayici, QWidget *ust)
    : QWidget(ust), kapsayici_(kapsayici), menu_(kapsayici.al<MenuDurumu>()),
      rota_(kapsayici.al<SeciliRota>()), darBayragi_(kapsayici.al<KenarDar>()),
      ozet_(ustCubukOzetiProvider(kapsayici)),
      destekRozeti_(modulListesi(kapsayici).rozet(QStringLiteral("destekKarti"))), dar_(darBayragi_.deger()),
      genisletilen_(kenar::rotaninModulu(menu_.agac(), rota_.deger())),
      gorseller_(&tokensizIstemciProvider(kapsayici)), icerik_(new QWidget(this)), cizgi_(new QWidget(this)),
      baslik_(new KenarBasligi(*gorseller_)), kaydirma_(new QScrollArea), liste_(new KenarListesi),
      altAlan_(new QWidget), destek_(new DestekKarti), bosluk_(new QWidget),
      yazilim_(new YazilimKarti(*gorseller_)), genislik_(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("kenar-cubugu"));
    setAttribute(Qt::WA_StyledBackground, false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    kaydirma_->setWidget(liste_);
    kaydirma_->setWidgetResizable(true);
    kaydirma_->setFrameShape(QFrame::NoFrame);
    kaydirma_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kaydirma_->viewport()->setAutoFillBackground(false);
    // Both the viewport and the bar are watched, because the pointer passing from one to the other
    // leaves the first.
    kaydirma_->viewport()->installEventFilter(this);
    kaydirma_->verticalScrollBar()->installEventFilter(this);
    kaydirmaCubugu(false);

    auto *altDuzen = dpxDikeyDuzen(altAlan_, 0, {8, 9, 8, 10});
    altDuzen->addWidget(destek_);
    bosluk_->setFixedHeight(6);
    altDuzen->addWidget(bosluk_);
    altDuzen->addWidget(yazilim_);

    auto *duzen = dpxDikeyDuzen(icerik_, 0);
    duzen->addWidget(baslik_);
    duzen->addWidget(kaydirma_, 1);
    duzen->addWidget(altAlan_);
    altAlan_->installEventFilter(this);

    cizgi_->setAutoFillBackground(true);
    QPalette palet = cizgi_->palette();
    palet.setColor(QPalette::Window, QColor::fromRgba(kenar::kCizgi));
    cizgi_->setPalette(palet);

    genislik_->setDuration(kGenislikMs);
    genislik_->setEasingCurve(QEasingCurve::OutCubic);
    // The animation drives the fixed width, so the surrounding layout follows at each step.
    connect(genislik_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &v) { setFixedWidth(v.toInt()); });
    setFixedWidth(dar_ ? kRayGenisligi : kGenislik);

    // The delay gives the pointer time to travel from the icon to the pop-up, whose girdi signal
    // stops the timer.
    kapanma_.setSingleShot(true);
    kapanma_.setInterval(kKapanmaMs);
    connect(&kapanma_, &QTimer::timeout, this, &KenarCubugu::acilirKapat);

    connect(&menu_, &MenuDurumu::degisti, this, [this] { yenidenKur(); });
    connect(&rota_, &SeciliRota::degisti, this, &KenarCubugu::rotaDegisti);
    connect(&darBayragi_, &KenarDar::degisti, this, &KenarCubugu::darDegisti);
    connect(&ozet_, &UstCubukOzetiNotifier::degisti, this, [this] { yenidenKur(); });
    // The badge may be missing, and each of its functions may be unset, so both are tested before
    // a call here and in altAlaniKur.
    if (destekRozeti_ && destekRozeti_->izle)
        destekRozeti_->izle(kapsayici_, this, [this] { altAlaniKur(); });

    connect(liste_, &KenarListesi::modulTiklandi, this, &KenarCubugu::modulTikla);
    connect(liste_, &KenarListesi::gitIstendi, this, [this](const QString &r) { ekranaGit(kapsayici_, r); });
    connect(liste_, &KenarListesi::rayUzerinde, this, &KenarCubugu::acilirGoster);
    connect(liste_, &KenarListesi::rayCikti, this, &KenarCubugu::acilirKapatPlanla);

    connect(destek_, &DestekKarti::acIstendi, this, [this] {
        // Read at the click, so a menu loaded later brings its own route; an empty one falls back
        // to the fixed path.
        const QString rota = menu_.agac().destek.rota;
        ekranaGit(kapsayici_, rota.isEmpty() ? QStringLiteral("/destek") : rota);
    });
    connect(destek_, &DestekKarti::maddeSecildi, this, [this](const QString &rota) {
        // The academy lives on the web panel; the other entries are screens of this program.
        if (rota == u"/akademi")
            siteyiAc(QStringLiteral("/akademi"));
        else
            ekranaGit(kapsayici_, rota);
    });

    // The first fill is not a change the user made, so it runs without animation.
    yenidenKur(false);
}

// The pop-up is a child of the window, so it would outlive the sidebar if not deleted here. If the
// window has already destroyed it, the pointer is null and the delete does nothing.
KenarCubugu::~KenarCubugu() {
    kapanma_.stop();
    delete acilir_.data();
}

KenarAcilirPanel *KenarCubugu::acilirPanel() const {
    return acilir_.data();
}

QSize KenarCubugu::sizeHint() const {
    return {dar_ ? kRayGenisligi : kGenislik, 600};
}

// Takes all its input from the members, so a caller changes dar_ or genisletilen_ first and then
// calls this.
void KenarCubugu::yenidenKur(bool animasyon) {
    const SunucuMenuAgaci &agac = menu_.agac();
    baslik_->ayarla(agac.firma, dar_);
    liste_->ayarla(agac, rota_.deger(), ozet_.deger(), dar_, genisletilen_, animasyon);
    altAlaniKur();
}

void KenarCubugu::altAlaniKur() {
    const SunucuMenuDestek &destek = menu_.agac().destek;
    // The support module's live count wins over the menu's; its routes select the card.
    const std::optional<qint64> canli =
        destekRozeti_ && destekRozeti_->deger ? destekRozeti_->deger(kapsayici_) : std::nullopt;
    const bool secili = destekRozeti_ && destekRozeti_->rotaBizim && destekRozeti_->rotaBizim(rota_.deger());
    // The test is whether a live count exists, not whether it is above zero: a live 0 replaces a
    // menu count of 5.
    destek_->ayarla(destek.etiket.isEmpty() ? QStringLiteral("Destek Merkezi") : destek.etiket,
                    canli ? *canli : destek.okunmamis, secili, dar_);
    const std::optional<UstCubukOzeti> &ozet = ozet_.deger();
    const bool yazilimVar = ozet && !ozet->yazilimlar.isEmpty();
    yazilim_->ayarla(yazilimVar ? ozet->yazilimlar : QList<YazilimSatiri>(), dar_);
    // The gap goes with the card; left visible, it would keep 6 empty pixels at the bottom.
    yazilim_->setVisible(yazilimVar);
    bosluk_->setVisible(yazilimVar);
    // In the narrow form the -8 on each side cancels the layout's own 8, so the cards get the full
    // width.
    altAlan_->setContentsMargins(dar_ ? QMargins(-8, 0, -8, 0) : QMargins());
}

void KenarCubugu::rotaDegisti(const QString &rota) {
    const std::optional<QString> modul = kenar::rotaninModulu(menu_.agac(), rota);
    // A route outside the modules leaves the expanded one as it is. A module the user had
    // collapsed opens again when a route inside it is chosen.
    if (modul && modul != genisletilen_)
        genisletilen_ = modul;
    yenidenKur();
}

void KenarCubugu::darDegisti(bool dar) {
    // Closed before the test below, so the pop-up goes even when the form stays the same.
    acilirKapat();
    if (dar == dar_)
        return;
    // Each form keeps its own place in the list: the wide list's offset would hide the rail's
    // first icons, and the rail's would lose the place the user had in the wide list.
    QScrollBar *cubuk = kaydirma_->verticalScrollBar();
    (dar_ ? rayKaydirma_ : genisKaydirma_) = cubuk->value();
    // Switched only after the old form's scroll place is stored, and before the rebuild and
    // layout, which read it.
    dar_ = dar;
    yenidenKur(false);
    icerigiYerlestir();
    // The list's new size reaches the scroll area now rather than at the next layout pass, so
    // the kept place is not cut to the other form's range.
    liste_->adjustSize();
    // Has to follow the rebuild and the resize, since a scroll bar cuts a value to its current
    // range.
    cubuk->setValue(dar_ ? rayKaydirma_ : genisKaydirma_);
    genislik_->stop();
    // Starts from the present width, so a second toggle in mid-animation turns back from there
    // without a jump.
    genislik_->setStartValue(width());
    genislik_->setEndValue(dar_ ? kRayGenisligi : kGenislik);
    genislik_->start();
}

void KenarCubugu::modulTikla(int modulIndeksi) {
    const SunucuMenuAgaci &agac = menu_.agac();
    if (modulIndeksi < 0 || modulIndeksi >= agac.moduller.size())
        return;
    const SunucuMenuModul &modul = agac.moduller[modulIndeksi];
    // A module without sub items is a plain link and leaves the expanded module alone.
    if (modul.altlar.isEmpty()) {
        ekranaGit(kapsayici_, modul.rota);
        return;
    }
    // At most one module is expanded: clicking the open one closes it, clicking another moves the
    // expansion there.
    if (genisletilen_ == modul.anahtar)
        genisletilen_.reset();
    else
        genisletilen_ = modul.anahtar;
    yenidenKur();
}

void KenarCubugu::acilirGoster(int modulIndeksi, const QRectF &kutu) {
    // Stopped before anything else, so coming back to the same icon also cancels a close already
    // planned.
    kapanma_.stop();
    const SunucuMenuAgaci &agac = menu_.agac();
    if (modulIndeksi < 0 || modulIndeksi >= agac.moduller.size())
        return;
    const SunucuMenuModul &modul = agac.moduller[modulIndeksi];
    // Both tests are needed: the key alone could remain from a pop-up that the window has
    // destroyed.
    if (acilir_ && acilirModul_ == modul.anahtar)
        return;
    delete acilir_.data();
    acilirModul_ = modul.anahtar;
    // Given the window as parent so it can reach beyond the narrow rail; kutu must therefore be in
    // window coordinates.
    auto *panel = new KenarAcilirPanel(modul, kutu, rota_, window());
    connect(panel, &KenarAcilirPanel::girdi, this, [this] { kapanma_.stop(); });
    connect(panel, &KenarAcilirPanel::cikti, this, &KenarCubugu::acilirKapatPlanla);
    connect(panel, &KenarAcilirPanel::secildi, this, [this](const QString &rota) {
        ekranaGit(kapsayici_, rota);
        acilirKapat();
    });
    acilir_ = panel;
    panel->show();
    panel->raise();
}

void KenarCubugu::acilirKapatPlanla() {
    // Starting a running timer again restarts it, so the delay counts from the last exit.
    kapanma_.start();
}

void KenarCubugu::acilirKapat() {
    kapanma_.stop();
    if (acilir_) {
        // Hidden now but deleted later, because this can run inside a signal sent by the pop-up's
        // own mouse handler.
        acilir_->hide();
        acilir_->deleteLater();
    }
    // Cleared without waiting for the deletion, so acilirPanel gives null at once and the next
    // hover builds a new pop-up.
    acilir_.clear();
    acilirModul_.reset();
}

void KenarCubugu::icerigiYerlestir() {
    const int hedef = dar_ ? kRayGenisligi : kGenislik;
    // Laid out at the target width at once and clipped while the width moves, so nothing
    // re-flows during the animation.
    icerik_->setGeometry(0, 0, hedef - 1, height());
    // The line sits at the moving edge, unlike the content, and is raised because the wider
    // content can lie under it. At rest the content ends one pixel earlier and leaves that column
    // free.
    cizgi_->setGeometry(width() - 1, 0, 1, height());
    cizgi_->raise();
}

void KenarCubugu::resizeEvent(QResizeEvent *) {
    icerigiYerlestir();
}

// A spontaneous hide comes from the window system, as when the window is minimised, and leaves the
// pop-up alone.
void KenarCubugu::hideEvent(QHideEvent *olay) {
    QWidget::hideEvent(olay);
    // The rail's fly-out hangs in the window, not in the rail: it goes with the rail (the
    // window's lock hides the sidebar).
    if (!olay->spontaneous())
        acilirKapat();
}

void KenarCubugu::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.fillRect(rect(), QColor(Tema::Palet::beyaz));
}

void KenarCubugu::kaydirmaCubugu(bool gorunur) {
    kaydirma_->setStyleSheet(kaydirmaStili(gorunur));
}

bool KenarCubugu::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == altAlan_ && olay->type() == QEvent::Paint) {
        QPainter ressam(altAlan_);
        ressam.fillRect(QRectF(0, 0, altAlan_->width(), 1), QColor::fromRgba(kenar::kCizgi));
        // False lets the paint event go on to the widget itself after the rule is drawn.
        return false;
    }
    if (nesne == kaydirma_->viewport() || nesne == kaydirma_->verticalScrollBar()) {
        if (olay->type() == QEvent::Enter)
            kaydirmaCubugu(true);
        else if (olay->type() == QEvent::Leave &&
                 !kaydirma_->rect().contains(kaydirma_->mapFromGlobal(QCursor::pos())))
            kaydirmaCubugu(false);
    }
    return QWidget::eventFilter(nesne, olay);
}

} // namespace tarvix
