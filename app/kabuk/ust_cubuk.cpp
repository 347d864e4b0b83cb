/*
 * Builds the top bar's widgets, paints most of them by hand and keeps them in step with shared
 * state objects. The menu, assistant and team buttons send a click to such an object and change
 * their look when it signals back, so a change made elsewhere shows here as well. The profile
 * button follows the signed-in user and the summary that holds the avatar's address, loads the
 * picture in a coroutine and builds its popup anew at each opening. The title is worked out again
 * whenever the route or the menu tree changes, and is shortened to the width the layout gives it.
 */
#include "app/kabuk/ust_cubuk.h"

#include "app/asistan/araclar/araclar_veri_saglayici.h"
#include "app/asistan/araclar_dugmesi.h"
#include "app/asistan/zelpa_orb.h"
#include "app/core/siteyi_ac.h"
#include "app/core/renk_karisimi.h"
#include "app/core/tema.h"
#include "app/core/tokensiz_istemci.h"
#include "app/ekranlar/cikis_yap.h"
#include "app/ekranlar/menu_durumu.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/giris/dil_notifier.h"
#include "app/kabuk/arama_alani.h"
#include "app/kabuk/kabuk_ikonlari.h"
#include "app/kabuk/kenar_cizim.h"
#include "app/kabuk/ust_cubuk_duzeni.h"
#include "app/kabuk/ust_cubuk_rozetleri.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/kit/svg_ikon.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/features/menu/rota_bul.h"

#include <QDebug>
#include <QFontMetrics>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <QVariantAnimation>
#include <algorithm>

namespace tarvix {

namespace {

constexpr QRgb kKenarCizgisi = Tema::kabukCizgisi;
constexpr QRgb kUzerinde = Tema::Palet::kul100;
constexpr QRgb kKoyuMetin = Tema::metin;
// The thin rule between the profile menu's groups: a shade of its own, lighter than the outlines.
constexpr QRgb kMenuAyiraci = Tema::menuAyiraci;

using kenar::yazi;

// A count badge: a red pill with a white rim, at least 18 px wide.
void rozetCiz(QPainter &p, const QPointF &sagUst, const QString &metin) {
    // An empty text means no badge, so callers need no check of their own.
    if (metin.isEmpty())
        return;
    const QFont f = yazi(10, 700);
    // The floor equals the height, so a single digit sits in a circle: a text 7 px wide gives 18,
    // one of 20 px gives 30. The pill grows to the left from sagUst, its top right corner.
    const qreal g = std::max<qreal>(18, QFontMetricsF(f).horizontalAdvance(metin) + 10);
    const QRectF alan(sagUst.x() - g, sagUst.y(), g, 18);
    p.setPen(QPen(QColor(Tema::Palet::beyaz), 2));
    p.setBrush(QColor(Tema::Palet::kirmizi500));
    p.drawRoundedRect(alan, 9, 9);
    p.setFont(f);
    p.setPen(QColor(Tema::Palet::beyaz));
    p.drawText(alan, Qt::AlignCenter, metin);
}

// Upper case the Turkish way for one letter.
QString turkceBuyuk(const QString &harf) {
    // QString::toUpper ignores the locale and would turn "i" into a dotless "I".
    if (harf == u"i")
        return QStringLiteral("İ");
    if (harf == u"ı")
        return QStringLiteral("I");
    return harf.toUpper();
}

QString ilkHarf(const QString &kelime) {
    // A letter outside the basic plane takes two QChars; taking one would leave half a surrogate
    // pair, which cannot be drawn.
    const qsizetype uzunluk = kelime.size() > 1 && kelime.at(0).isHighSurrogate() ? 2 : 1;
    return kelime.left(uzunluk);
}

// kod is taken by value, so the coroutine's frame keeps its own copy while it is suspended. dil is
// a plain pointer: the notifier has to live until the choice is done.
QCoro::Task<> dilSec(DilNotifier *dil, QString kod) {
    co_await dil->sec(kod);
}

QCoro::Task<> cikis(Kapsayici *kapsayici) {
    // The menu row drops the returned task, so nobody outside could catch a failed sign-out; it
    // ends here as a warning in the log.
    try {
        co_await cikisYap(*kapsayici);
    } catch (const std::exception &hata) {
        qWarning().noquote() << "[ust-cubuk] çıkış yapılamadı:" << QString::fromUtf8(hata.what());
    }
}

// A clickable row of the profile menu.
class MenuMaddesi : public QWidget {
public:
    // sag may be null; otherwise the row becomes its parent and so its owner.
    MenuMaddesi(Ikon ikon, QString metin, std::function<void()> onTap, QColor renk, QWidget *sag)
        : ikon_(ikon), metin_(std::move(metin)), onTap_(std::move(onTap)), renk_(renk) {
        setObjectName(QStringLiteral("profilMaddesi"));
        setMinimumSize(200, 36);
        setCursor(Qt::PointingHandCursor);
        // Makes Qt repaint the row when the pointer enters or leaves, which the underMouse test in
        // paintEvent relies on.
        setAttribute(Qt::WA_Hover);
        setAccessibleName(metin_);
        // The 40 px on the left hold the icon that paintEvent draws from 12 to 32. It is painted,
        // not laid out, so labels line up on rows with an empty icon too.
        auto *duzen = dpxYatayDuzen(this, -1, {40, 0, 12, 0});
        auto *etiket = new QLabel(metin_, this);
        etiket->setFont(yazi(13, 500));
        etiket->setStyleSheet(QStringLiteral("color: %1;").arg(renk_.name()));
        // Clicks pass through the label, and through the trailing element below, to the row
        // itself, which handles the release.
        etiket->setAttribute(Qt::WA_TransparentForMouseEvents);
        duzen->addWidget(etiket, 1);
        if (sag) {
            sag->setParent(this);
            sag->setAttribute(Qt::WA_TransparentForMouseEvents);
            duzen->addWidget(sag);
        }
    }

    void tikla() {
        // Runs a copy of the callback. The menu's actions close the popup first, and the popup is
        // deleted on close, so the closure must survive even if this row goes away during the
        // call. An empty callback does nothing.
        if (const auto eylem = onTap_)
            eylem();
    }

protected:
    void mouseReleaseEvent(QMouseEvent *olay) override {
        // Dragging off the row before letting go cancels the click.
        if (rect().contains(olay->position().toPoint()))
            tikla();
    }
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (underMouse()) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(kUzerinde));
            p.drawRoundedRect(QRectF(rect()).adjusted(4, 1, -4, -1), 6, 6);
        }
        // A row in the normal text colour gets a paler grey icon; one with a colour of its own,
        // such as the red sign-out row, tints its icon the same.
        ikonCiz(p, QRectF(12, 0, 20, height()), ikon_, 13,
                renk_ == QColor(kKoyuMetin) ? QColor(Tema::Palet::kul500) : renk_);
    }

private:
    Ikon ikon_;
    QString metin_;
    std::function<void()> onTap_;
    QColor renk_;
};

QWidget *ayirici(QWidget *ust) {
    auto *cizgi = new QFrame(ust);
    cizgi->setFixedHeight(1);
    cizgi->setStyleSheet(QStringLiteral("background: %1; margin: 0 6px;").arg(Tema::stilRengi(kMenuAyiraci)));
    return cizgi;
}

} // namespace

// The words are found by hand: the top bar draws these at sign-in, and a pattern would bring the
// expression engine into the shell's memory.
QString basHarfler(const QString &ad) {
    QStringList parcalar;
    qsizetype bas = -1;
    // The loop runs one step past the last character and treats that position as a space, which
    // closes a word that ends the name: "Ali" is cut at i = 3. The size test comes before at(), so
    // nothing past the end is read. Two finished words stop the search.
    for (qsizetype i = 0; i <= ad.size() && parcalar.size() < 2; ++i) {
        const bool bosluk = i == ad.size() || ad.at(i).isSpace();
        if (!bosluk && bas < 0)
            bas = i;
        else if (bosluk && bas >= 0) {
            parcalar << ad.mid(bas, i - bas);
            bas = -1;
        }
    }
    if (parcalar.isEmpty())
        return QStringLiteral("?");
    QString sonuc;
    for (const QString &parca : parcalar)
        sonuc += turkceBuyuk(ilkHarf(parca));
    return sonuc;
}

// The row is made without a parent; adding it to a layout that belongs to a widget gives it one.
// Until then the caller owns it.
QWidget *madde(Ikon ikon, const QString &metin, std::function<void()> onTap, QColor renk, QWidget *sag) {
    return new MenuMaddesi(ikon, metin, std::move(onTap), renk, sag);
}

// ---- menu button

MenuDugmesi::MenuDugmesi(KenarDar &kenar, QWidget *ust)
    : QAbstractButton(ust), kenar_(kenar), uzerinde_(new QVariantAnimation(this)) {
    setFixedSize(sizeHint());
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    // The value is the strength of the hover, 0 for none and 1 for full; paintEvent reads it and
    // each step asks for a repaint.
    uzerinde_->setStartValue(0.0);
    uzerinde_->setEndValue(1.0);
    uzerinde_->setDuration(180);
    connect(uzerinde_, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    connect(this, &QAbstractButton::clicked, &kenar_, &KenarDar::degistir);
    // The click only flips the sidebar's state. The tooltip and the icon follow this signal, so
    // they also change when something else flips it.
    connect(&kenar_, &KenarDar::degisti, this, &MenuDugmesi::guncelle);
    guncelle();
}

void MenuDugmesi::guncelle() {
    setToolTip(dar() ? QStringLiteral("Menüyü genişlet (Ctrl+B)") : QStringLiteral("Menüyü daralt (Ctrl+B)"));
    update();
}

void MenuDugmesi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal t = uzerinde_->currentValue().toReal();
    if (t > 0) {
        QColor zemin(kUzerinde);
        zemin.setAlphaF(t);
        p.setPen(Qt::NoPen);
        p.setBrush(zemin);
        p.drawRoundedRect(QRectF(rect()), 8, 8);
    }
    // Wide: a darker icon on hover.
    const QColor sakin(Tema::Palet::kul600), koyu(kKoyuMetin);
    // Narrow, the factor stays 0: the chevron keeps its calm colour and only the background fades
    // in.
    const qreal k = dar() ? 0 : t;
    const QColor renk = renkKarisimi(sakin, koyu, k);
    const QString svg = dar() ? KabukIkonlari::sagaOk() : KabukIkonlari::ucCizgi();
    p.drawImage(QRectF(8, 8, 18, 18), SvgIkon::ciz(svg, 18, renk, devicePixelRatioF()));
}

void MenuDugmesi::enterEvent(QEnterEvent *olay) {
    // The direction is set before start. If the fade is still running, start does nothing and the
    // animation turns round from where it is: leaving 60 ms into the 180 fades out from a third in
    // another 60 ms. A finished one starts afresh from the matching end.
    uzerinde_->setDirection(QAbstractAnimation::Forward);
    uzerinde_->start();
    QAbstractButton::enterEvent(olay);
}

void MenuDugmesi::leaveEvent(QEvent *olay) {
    uzerinde_->setDirection(QAbstractAnimation::Backward);
    uzerinde_->start();
    QAbstractButton::leaveEvent(olay);
}

// ---- assistant

AsistanDugmesi::AsistanDugmesi(SagPanelDurumu &panel, QWidget *ust) : UzerindeDugmesi(ust), panel_(panel) {
    setToolTip(QStringLiteral("Zelpa AI Asistan (Ctrl+J)"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(sizeHint());
    auto *orb = new ZelpaOrb(26, true, this);
    // Centres the 26 px orb in the 36 px height: (36 - 26) / 2 = 5.
    orb->move(5, 5);
    connect(this, &QAbstractButton::clicked, this, [this] { panel_.degistir(SagPanel::asistan); });
    // The click changes the panel's state, not the look; the repaint comes from this signal,
    // whoever opened or closed the panel.
    connect(&panel_, &SagPanelDurumu::degisti, this, qOverload<>(&QWidget::update));
}

QSize AsistanDugmesi::sizeHint() const {
    // Margin, orb and gap make 5 + 26 + 8 = 39, the x at which paintEvent starts the text. Change
    // them together. The last 14 px are the room to the right of the text.
    return {5 + 26 + 8 + QFontMetrics(yazi(12.5, 700)).horizontalAdvance(QStringLiteral("Zelpa AI")) + 14,
            36};
}

void AsistanDugmesi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side puts the 1 px outline on pixel centres and keeps it inside the
    // widget.
    const QRectF alan = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (acik()) {
        p.setPen(QPen(QColor(Tema::Palet::lacivert800), 1));
        p.setBrush(QColor(Tema::Palet::lacivert900));
    } else {
        p.setPen(QPen(QColor(kKenarCizgisi), 1));
        p.setBrush(QColor(uzerinde_ ? Tema::kabukUzerinde : Tema::Palet::beyaz));
    }
    p.drawRoundedRect(alan, alan.height() / 2, alan.height() / 2);
    p.setFont(yazi(12.5, 700));
    p.setPen(acik() ? QColor(Tema::Palet::beyaz) : QColor(kKoyuMetin));
    p.drawText(QRectF(39, 0, width() - 39, height()), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Zelpa AI"));
}

// ---- team workspace

TeamsDugmesi::TeamsDugmesi(SagPanelDurumu &panel, Kapsayici &kapsayici, QWidget *ust)
    : QAbstractButton(ust), panel_(panel), golge_(new QGraphicsDropShadowEffect(this)) {
    setToolTip(QStringLiteral("Zelpa Teams (Ctrl+T)"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(sizeHint());
    golge_->setOffset(0, 3);
    setGraphicsEffect(golge_);
    // The unread count is the team workspace's badge on its record.
    if (const ModulRozeti *rozet = modulListesi(kapsayici).rozet(QStringLiteral("teamsDugmesi"));
        rozet && rozet->deger) {
        // Reads the count again at each call. It holds the record's pointer and a reference to the
        // container, and izle may run it much later, so both must outlive the button. A missing
        // count is taken as 0.
        const auto oku = [this, rozet, &kapsayici] {
            okunmamis_ = int(rozet->deger(kapsayici).value_or(0));
        };
        // Read once before watching, so the first paint already has the number. Without izle this
        // first value stays.
        oku();
        if (rozet->izle)
            rozet->izle(kapsayici, this, [this, oku] {
                oku();
                update();
            });
    }
    connect(this, &QAbstractButton::clicked, this, [this] { panel_.degistir(SagPanel::teams); });
    connect(&panel_, &SagPanelDurumu::degisti, this, [this] {
        golgeGuncelle();
        update();
    });
    // Gives the effect its resting strength now; until the first change of panel or hover nothing
    // else would set it.
    golgeGuncelle();
}

QString TeamsDugmesi::rozetMetni() const {
    // A negative count hides the badge as zero does, because rozetCiz draws nothing for an empty
    // text.
    if (okunmamis_ <= 0)
        return QString();
    return okunmamis_ > 99 ? QStringLiteral("99+") : QString::number(okunmamis_);
}

void TeamsDugmesi::golgeGuncelle() {
    // Open or hovered, the glow is wider and its alpha rises from 64 to 115 of 255. Hover shows
    // only here and paintEvent does not read it, so enterEvent and leaveEvent change the effect,
    // which repaints the button by itself.
    const bool guclu = acik() || uzerinde_;
    golge_->setBlurRadius(guclu ? 16 : 10);
    golge_->setColor(QColor::fromRgba(Tema::saydam(Tema::Palet::civit500, guclu ? 115 : 64)));
}

void TeamsDugmesi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The pill sits 4 px down and in, leaving room for the badge and the dot.
    const QRectF hap(4, 4, width() - 14, 36);
    QLinearGradient gecis(hap.topLeft(), hap.topRight());
    gecis.setColorAt(0, QColor(Tema::Palet::civit500));
    gecis.setColorAt(0.5, QColor(Tema::Palet::mor600));
    gecis.setColorAt(1, QColor(Tema::Palet::mavi600));
    p.setPen(acik() ? QPen(QColor::fromRgba(Tema::saydam(Tema::Palet::beyaz, 178)), 1.5) : Qt::NoPen);
    p.setBrush(gecis);
    p.drawRoundedRect(hap, 18, 18);
    ikonCiz(p, QRectF(hap.left() + 10, hap.top(), 18, hap.height()), {0xF0C0, IkonStili::Dolu}, 13,
            QColor(Tema::Palet::beyaz));
    p.setFont(yazi(12.5, 700));
    p.setPen(QColor(Tema::Palet::beyaz));
    p.drawText(QRectF(hap.left() + 32, hap.top(), hap.width() - 36, hap.height()),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Teams"));
    // The presence dot at the lower left.
    p.setPen(QPen(QColor(Tema::Palet::beyaz), 1.5));
    p.setBrush(QColor(Tema::Palet::yesil500));
    p.drawEllipse(QRectF(hap.left() + 2, hap.bottom() - 8, 7, 7));
    // Drawn last, so that it lies over the pill.
    rozetCiz(p, QPointF(width(), 0), rozetMetni());
}

void TeamsDugmesi::enterEvent(QEnterEvent *olay) {
    uzerinde_ = true;
    golgeGuncelle();
    QAbstractButton::enterEvent(olay);
}

void TeamsDugmesi::leaveEvent(QEvent *olay) {
    uzerinde_ = false;
    golgeGuncelle();
    QAbstractButton::leaveEvent(olay);
}

// ---- profile

Profil::Profil(Kapsayici &kapsayici, TokensizIstemci &gorseller, QWidget *ust)
    : QAbstractButton(ust), kapsayici_(kapsayici), gorseller_(gorseller) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::clicked, this, &Profil::degistir);
    connect(&kapsayici_.al<AuthNotifier>(), &AuthNotifier::degisti, this, &Profil::kullaniciGuncelle);
    connect(&ustCubukOzetiProvider(kapsayici_), &UstCubukOzetiNotifier::degisti, this,
            &Profil::avatarGuncelle);
    // The signals report later changes only, so both are run once by hand for the state that is
    // already there.
    kullaniciGuncelle();
    avatarGuncelle();
}

Profil::~Profil() {
    // Deleted while the button is still whole. The popup is its child and its destroyed signal
    // calls update on it; left to the base destructor, that call would reach a half-destroyed
    // widget. A menu already gone makes this a delete of null.
    delete menu_.data();
}

void Profil::kullaniciGuncelle() {
    const AuthState &durum = kapsayici_.al<AuthNotifier>().state();
    // Signed out, both texts are empty, and the initials become "?". An open menu keeps the texts
    // it was built with.
    ad_ = durum.user ? durum.user->name : QString();
    eposta_ = durum.user ? durum.user->email : QString();
    setAccessibleName(ad_);
    // The name's width is part of sizeHint, so the layout has to ask again.
    updateGeometry();
    update();
}

void Profil::avatarGuncelle() {
    const std::optional<UstCubukOzeti> &ozet = ustCubukOzetiProvider(kapsayici_).deger();
    // No summary yet, or a summary without an avatar, gives an empty address: the old picture goes
    // and nothing is loaded.
    const QUrl adres = ozet && ozet->avatar ? QUrl(*ozet->avatar) : QUrl();
    // The summary can change for other reasons; the same address keeps its picture without a
    // second load or a flash of initials.
    if (adres == avatarAdresi_)
        return;
    // Stored before the load starts, since avatarYukle compares its own address with this one when
    // the picture arrives. Clearing the image shows the initials meanwhile.
    avatarAdresi_ = adres;
    avatar_ = QImage();
    update();
    if (!adres.isEmpty())
        avatarYukle(adres);
}

QCoro::Task<> Profil::avatarYukle(QUrl adres) {
    // The button may be destroyed while the load is awaited, so after the co_await it is reached
    // through this pointer alone.
    QPointer<Profil> ben(this);
    TokensizIstemci *gorseller = &gorseller_;
    const QImage resim = co_await gorseller->gorselYukle(adres);
    // A late answer is dropped: if the address went from A to B while A was loading, A's picture
    // no longer matches and B's load fills the avatar.
    if (ben && ben->avatarAdresi_ == adres) {
        ben->avatar_ = resim;
        ben->update();
    }
}

QSize Profil::sizeHint() const {
    // The top bar's layout asks many times a pass; the texts are measured once per name and font.
    const QFont taban;
    // A default-built QFont is the application's font, so a changed font misses the cache just as
    // a changed name does.
    if (olcu_ && olcu_->ad == ad_ && olcu_->taban == taban)
        return olcu_->boyut;
    // The cap of 130 px is the width at which paintEvent cuts the name with an ellipsis.
    const int ad = std::min(130, QFontMetrics(yazi(12.8, 600)).horizontalAdvance(ad_));
    const int alt = QFontMetrics(yazi(10.24)).horizontalAdvance(QStringLiteral("KULLANICI"));
    // Margin, circle and gap make 6 + 30 + 8 = 44, where paintEvent starts the texts. If the wider
    // text takes 90 px, the button is 44 + 90 + 10 = 144 px wide.
    olcu_ = Olcu{ad_, taban, QSize(6 + 30 + 8 + std::max(ad, alt) + 10, 40)};
    return olcu_->boyut;
}

void Profil::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The highlight stays for as long as the menu is open, even when the pointer has moved into
    // it.
    if (uzerinde_ || menu()) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(kUzerinde));
        p.drawRoundedRect(QRectF(rect()), 10, 10);
    }
    const QRectF daire(6, (height() - 30) / 2.0, 30, 30);
    QPainterPath yol;
    yol.addEllipse(daire);
    p.fillPath(yol, QColor(Tema::birincil));
    if (!avatar_.isNull()) {
        p.save();
        p.setClipPath(yol);
        // Scaled to cover the circle, not to fit in it: a 200 × 100 picture becomes 60 × 30, is
        // centred, and the clip cuts 15 px off each side. The aspect ratio is kept.
        const QSize kapla = avatar_.size().scaled(QSize(30, 30), Qt::KeepAspectRatioByExpanding);
        p.drawImage(QRectF(daire.center().x() - kapla.width() / 2.0,
                           daire.center().y() - kapla.height() / 2.0, kapla.width(), kapla.height()),
                    avatar_);
        p.restore();
    } else {
        p.setFont(yazi(11, 700));
        p.setPen(QColor(Tema::Palet::beyaz));
        p.drawText(daire, Qt::AlignCenter, basHarf());
    }
    const int sol = 44;
    const QFont adYazi = yazi(12.8, 600);
    p.setFont(adYazi);
    p.setPen(QColor(kKoyuMetin));
    p.drawText(QRect(sol, height() / 2 - 16, 130, 16), Qt::AlignLeft | Qt::AlignBottom,
               QFontMetrics(adYazi).elidedText(ad_, Qt::ElideRight, 130));
    p.setFont(yazi(10.24));
    p.setPen(QColor(Tema::Palet::kul500));
    p.drawText(QRect(sol, height() / 2 + 1, 130, 14), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("KULLANICI"));
}

void Profil::enterEvent(QEnterEvent *olay) {
    uzerinde_ = true;
    update();
    QAbstractButton::enterEvent(olay);
}

void Profil::leaveEvent(QEvent *olay) {
    uzerinde_ = false;
    update();
    QAbstractButton::leaveEvent(olay);
}

QFrame *Profil::menu() const {
    // A closed menu is deleted a little later, so the pointer can still be set while the popup is
    // hidden; the visibility test counts that as closed.
    return menu_ && menu_->isVisible() ? menu_.data() : nullptr;
}

void Profil::degistir() {
    if (menu())
        menu_->close();
    else
        menuyuAc();
}

void Profil::menuyuAc() {
    // Clears a popup that was closed but still waits for its deletion, or one still open when this
    // is called directly, so there is never more than one.
    delete menu_.data();
    // A child of the button, yet a window of its own because of the popup flag: it can reach
    // beyond the bar, and a press outside closes it.
    auto *menu = new QFrame(this, Qt::Popup);
    menu_ = menu;
    menu->setObjectName(QStringLiteral("profilMenusu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setStyleSheet(QStringLiteral("#profilMenusu { background: %1; border: 1px solid %2; "
                                       "border-radius: 10px; }")
                            .arg(Tema::stilRengi(Tema::yuzey), Tema::stilRengi(Tema::kabukCizgisi)));
    // paintEvent keeps the highlight while the menu is open, so the button needs a repaint once it
    // is gone.
    connect(menu, &QObject::destroyed, this, qOverload<>(&QWidget::update));
    auto *duzen = dpxDikeyDuzen(menu, 2, {4, 6, 4, 6});

    // Every item closes the menu first; the action may outlive it.
    QPointer<QFrame> kapatilacak(menu);
    // Wraps an action into the click handler of a row. By the time the action runs, the menu is
    // closing, so an action must not use its widgets; those below capture at most container
    // objects and plain values.
    const auto secim = [kapatilacak](std::function<void()> eylem) {
        return [kapatilacak, eylem] {
            if (kapatilacak)
                kapatilacak->close();
            eylem();
        };
    };

    auto *baslik = new QWidget(menu);
    baslik->setMinimumSize(200, 36);
    auto *baslikDuzeni = dpxDikeyDuzen(baslik, 1, {12, 6, 12, 6});
    auto *adEtiketi = new QLabel(ad_, baslik);
    adEtiketi->setObjectName(QStringLiteral("profilAdi"));
    adEtiketi->setFont(yazi(13.5, 700));
    auto *epostaEtiketi = new QLabel(eposta_, baslik);
    epostaEtiketi->setObjectName(QStringLiteral("profilEpostasi"));
    epostaEtiketi->setFont(yazi(12));
    epostaEtiketi->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::kul500)));
    baslikDuzeni->addWidget(adEtiketi);
    baslikDuzeni->addWidget(epostaEtiketi);
    duzen->addWidget(baslik);
    duzen->addWidget(ayirici(menu));

    // Made as a child of the menu, then handed to madde, whose row takes it over.
    auto *disariAc = new QLabel(menu);
    disariAc->setFont(ikonYaziTipi(IkonStili::Dolu, 11));
    disariAc->setText(ikon(0xF08E));
    disariAc->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::kul400)));
    duzen->addWidget(madde({0xF007, IkonStili::Dolu}, QStringLiteral("Profilim"),
                           secim([] { siteyiAc(QStringLiteral("/profil")); }), QColor(kKoyuMetin), disariAc));
    duzen->addWidget(ayirici(menu));

    auto *dilBasligi = new QWidget(menu);
    dilBasligi->setMinimumSize(200, 30);
    auto *dilDuzeni = dpxYatayDuzen(dilBasligi, -1, {12, 0, 12, 0});
    auto *dilIkonu = new QLabel(ikon(0xF1AB), dilBasligi);
    dilIkonu->setFont(ikonYaziTipi(IkonStili::Dolu, 12));
    dilIkonu->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::kul500)));
    auto *dilYazisi = new QLabel(QStringLiteral("Dil"), dilBasligi);
    dilYazisi->setFont(yazi(11.5, 600));
    dilYazisi->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::kul500)));
    dilDuzeni->addWidget(dilIkonu);
    dilDuzeni->addWidget(dilYazisi, 1);
    duzen->addWidget(dilBasligi);

    DilNotifier *dil = &dilProvider(kapsayici_);
    const std::pair<const char *, const char *> diller[] = {{"tr", "Türkçe"}, {"en", "English"}};
    for (const auto &[kod, ad] : diller) {
        const QString k = QString::fromLatin1(kod);
        // Read once per opening. The menu is built anew each time, so the tick needs no updating
        // while it shows.
        const bool secili = dil->deger() == k;
        auto *kodEtiketi = new QLabel(k.toUpper(), menu);
        kodEtiketi->setFont(yazi(11, 600));
        kodEtiketi->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::kul400)));
        // The language not in use gets an empty icon, which keeps its name in line with the ticked
        // one.
        QWidget *satir = madde(secili ? Ikon{0xF00C, IkonStili::Dolu} : Ikon{}, QString::fromUtf8(ad),
                               secim([dil, k] { dilSec(dil, k); }), QColor(kKoyuMetin), kodEtiketi);
        // The row's class is local to these functions; the properties let the code and the choice
        // be read from a plain QWidget.
        satir->setProperty("dilKodu", k);
        satir->setProperty("secili", secili);
        duzen->addWidget(satir);
    }
    duzen->addWidget(ayirici(menu));
    // The container is captured instead of this, so signing out does not depend on the button
    // still existing while cikis waits.
    Kapsayici *kap = &kapsayici_;
    duzen->addWidget(madde({0xF2F5, IkonStili::Dolu}, QStringLiteral("Çıkış"), secim([kap] { cikis(kap); }),
                           QColor(Tema::Palet::kirmizi600)));

    // The size must be settled before the position, which uses the menu's width.
    menu->adjustSize();
    // Lines up the right edges, 8 px below the button: a 150 px button with a 210 px menu gives x
    // = -60.
    const QPoint konum = mapToGlobal(QPoint(width() - menu->width(), height() + 8));
    menu->move(konum);
    menu->show();
    // menu() is not null from here on, so this repaint draws the highlight.
    update();
}

// ---- the bar

UstCubuk::UstCubuk(Kapsayici &kapsayici, QWidget *ust) : QWidget(ust), kapsayici_(kapsayici) {
    setFixedHeight(kYukseklik);
    TokensizIstemci *gorseller = &tokensizIstemciProvider(kapsayici);
    SagPanelDurumu &panel = kapsayici.al<SagPanelDurumu>();

    auto *duzen = new UstCubukDuzeni(this);
    // The 1 px at the bottom keeps the widgets off the line that paintEvent draws there.
    duzen->setContentsMargins(14, 0, 14, 1);
    duzen->setSpacing(8);

    menuDugmesi_ = new MenuDugmesi(kapsayici.al<KenarDar>(), this);
    duzen->menuKoy(menuDugmesi_);

    baslikEtiketi_ = new BaslikEtiketi(this);
    // QLabel would otherwise guess, and show a caption that looks like markup as rich text.
    baslikEtiketi_->setTextFormat(Qt::PlainText);
    baslikEtiketi_->setObjectName(QStringLiteral("ustCubukBasligi"));
    baslikEtiketi_->setFont(yazi(16, 600));
    baslikEtiketi_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::metin)));
    duzen->baslikKoy(baslikEtiketi_);

    arama_ = new Arama(kapsayici, this);
    duzen->aramaKoy(arama_);

    kur_ = new KurRozeti(kapsayici, this);
    duzen->kurKoy(kur_);
    // Buttons nobody asks for later get no member; the bar owns them as their parent.
    duzen->sagaEkle(new FaturaOnayDugmesi(kapsayici, this));
    duzen->sagaEkle(new AraclarDugmesi(this, &araclar::araclarVeriProvider(kapsayici)));
    asistan_ = new AsistanDugmesi(panel, this);
    duzen->sagaEkle(asistan_);
    teams_ = new TeamsDugmesi(panel, kapsayici, this);
    duzen->sagaEkle(teams_);
    // The modules' own buttons are added after the team pill and before the profile, in the order
    // the list returns them.
    for (QWidget *dugme : modulListesi(kapsayici).ustCubukDugmeleri(kapsayici, this))
        duzen->sagaEkle(dugme);
    profil_ = new Profil(kapsayici, *gorseller, this);
    duzen->sagaEkle(profil_);

    // Both are needed: the caption depends on the route and on the menu tree, and either can
    // change without the other.
    connect(&kapsayici.al<SeciliRota>(), &SeciliRota::degisti, this, &UstCubuk::baslikGuncelle);
    connect(&kapsayici.al<MenuDurumu>(), &MenuDurumu::degisti, this, &UstCubuk::baslikGuncelle);
    // Sets the first caption; it needs the title label made above.
    baslikGuncelle();
}

void UstCubuk::baslikGuncelle() {
    const QString rota = kapsayici_.al<SeciliRota>().deger();
    // The menu tree's label wins, then the title a module gives for the route; with neither, the
    // program's name stands in.
    std::optional<QString> etiket = rotaEtiketi(kapsayici_.al<MenuDurumu>().agac(), rota);
    if (!etiket)
        etiket = modulListesi(kapsayici_).baslik(rota);
    baslik_ = etiket ? *etiket : QStringLiteral("Tarvix");
    baslikEtiketi_->metinAyarla(baslik_);
    baslikEtiketi_->setToolTip(baslik_);
}

void BaslikEtiketi::metinAyarla(const QString &metin) {
    // tam_ keeps the whole caption while text() may hold the cut one, so a wider slot can bring
    // back the lost letters.
    tam_ = metin;
    kisalt();
    // The bar's row gives the title its width before the search field's room.
    updateGeometry();
}

void BaslikEtiketi::resizeEvent(QResizeEvent *olay) {
    // A new width may need a shorter text or leave room for a longer one, so the cut is made again
    // from tam_.
    QLabel::resizeEvent(olay);
    kisalt();
}

void BaslikEtiketi::kisalt() {
    // At most 320 px however much room the bar leaves, and never more than the slot it is given.
    const int sinir = std::min(kEnFazlaGenislik, width());
    const QFontMetrics olcu(font());
    // A 400 px caption in a 250 px slot is cut to 250, and in a 500 px slot to 320; one of 200 px
    // shows whole in either.
    setText(olcu.horizontalAdvance(tam_) <= sinir ? tam_ : olcu.elidedText(tam_, Qt::ElideRight, sinir));
}

QSize BaslikEtiketi::sizeHint() const {
    const QFontMetrics olcu(font());
    // One pixel more than the advance: an italic or hinted last glyph is not cut.
    return {std::min(kEnFazlaGenislik, olcu.horizontalAdvance(tam_) + 1), olcu.height()};
}

QSize BaslikEtiketi::minimumSizeHint() const {
    // Zero width lets the layout squeeze the title as far as it must; QLabel's own minimum would
    // follow the text.
    return {0, QFontMetrics(font()).height()};
}

void UstCubuk::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), QColor(Tema::Palet::beyaz));
    p.fillRect(QRect(0, height() - 1, width(), 1), QColor(kKenarCizgisi));
}

} // namespace tarvix
