/*
 * Places and runs the popup window that shows notification cards beside the main window. Calls
 * from the main channel arrive in anaCagri, which stores the state and creates the popup when
 * there are cards; calls from the popup's own engine arrive in popupCagrisi, which sizes, shows or
 * hides it. Placing goes through yerlestir, which asks bildirimYeri for a rectangle and then
 * waits, hides or shows. gorunur_ records that the popup is wanted, not that it is on screen, so
 * screen changes, main-window events and the pointer timer can retry the placing. Hiding starts a
 * delay after which window and engine are destroyed if no cards remain.
 */
#include "runner/notification_popup_host.h"

#include "motor/bildirim_kosesi.h"
#include "motor/modal_kutu.h"

#include <QCloseEvent>
#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace tarvix::runner {

using Json = nlohmann::ordered_json;

namespace {

// A missing key, a value of another type and a map that is no object all read as the empty string,
// so callers cannot tell them apart.
QString metinOku(const Json &harita, const char *anahtar) {
    if (!harita.is_object())
        return {};
    const auto it = harita.find(anahtar);
    if (it == harita.end() || !it->is_string())
        return {};
    return QString::fromStdString(it->get<std::string>());
}

double sayiOku(const Json &harita, const char *anahtar) {
    if (!harita.is_object())
        return 0.0;
    const auto it = harita.find(anahtar);
    if (it == harita.end() || !it->is_number())
        return 0.0;
    return it->get<double>();
}

// A count may come as a real or an integer of any width; it is cut toward zero to 32 bits.
int adetOku(const Json &harita) {
    if (!harita.is_object())
        return 0;
    const auto it = harita.find("adet");
    if (it == harita.end() || !it->is_number())
        return 0;
    // Only the low 32 bits of an integer survive: 4294967297 (2^32 + 1) becomes 1. Reals out of
    // range become 0 instead.
    if (it->is_number_integer())
        return static_cast<int>(static_cast<qint32>(it->get<qint64>()));
    const double d = std::trunc(it->get<double>());
    // The range is tested before the cast because converting an out-of-range double to int is
    // undefined. NaN and infinity fail isfinite and give 0; 2.9 gives 2 and -2.9 gives -2.
    if (!std::isfinite(d) || d > std::numeric_limits<qint32>::max() || d < std::numeric_limits<qint32>::min())
        return 0;
    return static_cast<int>(d);
}

} // namespace

std::optional<QRect> bildirimYeri(const QRect &alan, const QSize &boyut, int kenar, const QRect &modal,
                                  const QRect &pencere, const QRect &kose) {
    // QRect::right() is left + width - 1, hence the + 1. A work area of 1920x1040 at the origin, a
    // 372x140 card and a margin of 12 give left 1920 - 372 - 12 = 1536 and top 1040 - 140 - 12 =
    // 888.
    QRect sagAlt(alan.right() + 1 - boyut.width() - kenar, alan.bottom() + 1 - boyut.height() - kenar,
                 boyut.width(), boyut.height());
    // The main window covers the work area's corner: the cards go to the free corner of its
    // working area, as high as they need, never above the work area; moved off a box, they stay
    // inside that corner too (not over the window's bars).
    QRect sinir = alan;
    const QRect serbest = kose.intersected(alan);
    if (!pencere.isEmpty() && sagAlt.intersects(pencere) && !serbest.isEmpty()) {
        // A corner narrower than the card lines it up with the corner's left edge; the min below
        // then pulls it back inside the work area. For a corner from x 1700 to 1919: max(1712,
        // 1536) = 1712, then min(1712, 1536) = 1536.
        const int x = std::max(serbest.left() + kenar, serbest.right() + 1 - boyut.width() - kenar);
        const int y = std::max(alan.top() + kenar, serbest.bottom() + 1 - boyut.height() - kenar);
        sagAlt.moveTopLeft(QPoint(std::min(x, alan.right() + 1 - boyut.width() - kenar), y));
        // The corner becomes the limit only when the card fits its height. A taller card already
        // sticks out at the top, and the corner's top would then rule out every place above a box.
        if (sagAlt.top() >= serbest.top() + kenar)
            sinir = serbest;
    }
    if (modal.isEmpty() || !sagAlt.intersects(modal))
        return sagAlt;
    // Leaves exactly the margin between card and box: with the card at 888 to 1027 and the box's
    // top at 700, the shift is 700 - 12 - 1027 - 1 = -340, so the card ends at 687 and rows 688 to
    // 699 stay free.
    const QRect ustte = sagAlt.translated(0, modal.top() - kenar - sagAlt.bottom() - 1);
    if (ustte.top() >= sinir.top() + kenar)
        return ustte;
    // Starts again from the first place, not from the one above the box, so the card keeps its
    // height on the screen and moves only sideways.
    const QRect solda = sagAlt.translated(modal.left() - kenar - sagAlt.right() - 1, 0);
    if (solda.left() >= sinir.left() + kenar)
        return solda;
    return std::nullopt;
}

// The popup's window: closing only hides it, and it follows work-area changes while shown.
class NotificationPopupHost::Pencere final : public QWidget {
public:
    explicit Pencere(NotificationPopupHost *sunucu)
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                               Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint),
          sunucu_(sunucu) {
        // The layout made here is the one popupOlustur later puts the engine's view into; without
        // margins the view fills the whole window.
        setObjectName(QStringLiteral("bildirimPenceresi"));
        setWindowTitle(QStringLiteral("Tarvix Bildirim"));
        setAttribute(Qt::WA_ShowWithoutActivating);
        setFocusPolicy(Qt::NoFocus);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
        auto *yerlesim = new QVBoxLayout(this);
        yerlesim->setContentsMargins(0, 0, 0, 0);
    }

protected:
    // The event is refused and the hiding goes through the host, so gorunur_, the published place
    // and the destroy delay stay in step with the window.
    void closeEvent(QCloseEvent *olay) override {
        olay->ignore();
        sunucu_->gizle();
    }

private:
    // Not owned. The host deletes this window in popupYokEt, at the latest from its destructor, so
    // the pointer outlives every use here.
    NotificationPopupHost *sunucu_;
};

NotificationPopupHost::NotificationPopupHost(Haberci *anaHaberci, QWidget *anaPencere,
                                             Motor::Ayarlar popupAyarlari, int yokEtmeGecikmesiMs)
    : anaPencere_(anaPencere), popupAyarlari_(std::move(popupAyarlari)),
      anaKanal_(anaHaberci, QString::fromLatin1(kAnaKanal)) {
    // The second engine starts without the arguments the caller's settings carried.
    popupAyarlari_.argumanlar.clear();
    gizlemeSayaci_.setSingleShot(true);
    gizlemeSayaci_.setInterval(yokEtmeGecikmesiMs);
    connect(&gizlemeSayaci_, &QTimer::timeout, this, &NotificationPopupHost::gizlemeSuresiDoldu);
    // Single shot: yerlestir starts it again for as long as the pointer is in the way, so the wait
    // is a chain of short checks that ends by itself.
    imlecSayaci_.setSingleShot(true);
    imlecSayaci_.setInterval(kImlecBeklemesiMs);
    connect(&imlecSayaci_, &QTimer::timeout, this, [this] {
        if (gorunur_)
            yerlestir(false);
    });
    anaKanal_.isleyiciAta([this](const QString &yontem, const Json &arguman, const YontemYaniti &yanit) {
        anaCagri(yontem, arguman, yanit);
    });
    // The popup follows the work area: taskbar moves, display and DPI changes.
    auto yeniEkran = [this](QScreen *ekran) {
        connect(ekran, &QScreen::availableGeometryChanged, this, [this] {
            if (gorunur_)
                yerlestir(false);
        });
    };
    // Screens present now are connected here, later ones through screenAdded. With this as the
    // context object the connections end with the host.
    for (QScreen *ekran : QGuiApplication::screens())
        yeniEkran(ekran);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, yeniEkran);
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, [this] {
        if (gorunur_)
            yerlestir(false);
    });
    // The main window's boxes open, move and close: the popup keeps clear of them.
    if (anaPencere_)
        anaPencere_->installEventFilter(this);
}

// Watches without consuming: the base call returns false, so the main window still gets its
// events.
bool NotificationPopupHost::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == anaPencere_ && gorunur_) {
        const QByteArray ozellik = olay->type() == QEvent::DynamicPropertyChange
                                       ? static_cast<QDynamicPropertyChangeEvent *>(olay)->propertyName()
                                       : QByteArray();
        // The property yeriYayinla writes is not among these three, so publishing the popup's
        // place does not trigger another placing.
        const bool kutu = ozellik == kModalKutuOzelligi || ozellik == kBildirimKosesiOzelligi ||
                          ozellik == kPencereKilidiOzelligi;
        if (kutu || olay->type() == QEvent::Move || olay->type() == QEvent::Resize)
            yerlestir(false);
    }
    return QObject::eventFilter(nesne, olay);
}

QRect NotificationPopupHost::modalKutu() const {
    if (!anaPencere_)
        return {};
    // A locked window is one box: the cards keep off the whole of it, or wait.
    if (anaPencere_->property(kPencereKilidiOzelligi).toBool())
        return anaPencereAlani();
    // An unset property reads as an empty rectangle, which means no box. The rectangle is in the
    // window's own coordinates, so only its corner needs mapping.
    const QRect yer = anaPencere_->property(kModalKutuOzelligi).toRect();
    if (yer.isEmpty() || !anaPencere_->isVisible())
        return {};
    return QRect(anaPencere_->mapToGlobal(yer.topLeft()), yer.size());
}

QRect NotificationPopupHost::anaPencereAlani() const {
    if (!anaPencere_ || !anaPencere_->isVisible() || anaPencere_->isMinimized())
        return {};
    return anaPencere_->frameGeometry();
}

QRect NotificationPopupHost::bildirimKosesi() const {
    // This test also covers a main window that is gone, so the pointer can be used below.
    if (anaPencereAlani().isEmpty())
        return {};
    const QRect yer = anaPencere_->property(kBildirimKosesiOzelligi).toRect();
    if (yer.isEmpty())
        return {};
    return QRect(anaPencere_->mapToGlobal(yer.topLeft()), yer.size());
}

// The main channel is detached first because its handler captures this. popupYokEt must run here:
// the window has no parent and popup_ is a QPointer, which deletes nothing.
NotificationPopupHost::~NotificationPopupHost() {
    anaKanal_.isleyiciAta({});
    popupYokEt();
}

void NotificationPopupHost::yeriYayinla() {
    if (!anaPencere_)
        return;
    QRect yer;
    if (popup_ && popup_->isVisible() && !anaPencereAlani().isEmpty())
        yer = QRect(anaPencere_->mapFromGlobal(popup_->geometry().topLeft()), popup_->size());
    // Written only when it differs, so an unchanged place sends the main window no property event.
    // An empty rectangle says that no popup is on screen.
    if (anaPencere_->property(kBildirimPenceresiOzelligi).toRect() != yer)
        anaPencere_->setProperty(kBildirimPenceresiOzelligi, yer);
}

void NotificationPopupHost::anaCagri(const QString &yontem, const Json &arguman, const YontemYaniti &yanit) {
    if (yontem == QLatin1String("durum")) {
        // Stored before anything is created, so a popup that starts later finds this state when it
        // reports "hazir".
        durum_ = metinOku(arguman, "json");
        adet_ = adetOku(arguman);
        if (adet_ > 0) {
            gizlemeSayaci_.stop();
            if (!popup_ && !popupOlustur()) {
                yanit.basari(false);
                return;
            }
        }
        if (popup_) {
            // A ready popup gets the state and hides itself by asking for a height below 1. One
            // that is still loading cannot ask, so with no cards left the host hides it here.
            if (hazir_)
                pencereKanali_->cagir(QStringLiteral("durum"), durum_.toStdString());
            else if (adet_ == 0)
                gizle();
        }
        yanit.basari(true);
    } else if (yontem == QLatin1String("bilgi")) {
        Json bilgi = Json::object();
        bilgi["var"] = !popup_.isNull();
        bilgi["hazir"] = hazir_;
        bilgi["gorunur"] = gorunur_;
        bilgi["hwnd"] = popup_ ? static_cast<qint64>(popup_->winId()) : qint64(0);
        yanit.basari(bilgi);
    } else {
        yanit.uygulanmadi();
    }
}

void NotificationPopupHost::popupCagrisi(const QString &yontem, const Json &arguman,
                                         const YontemYaniti &yanit) {
    if (yontem == QLatin1String("hazir")) {
        hazir_ = true;
        // The answer carries the latest state, so whatever arrived while the popup was loading is
        // not lost.
        yanit.basari(durum_.toStdString());
    } else if (yontem == QLatin1String("boyut")) {
        const double g = sayiOku(arguman, "g");
        // A missing or zero width keeps the previous one, whereas a missing height reads as 0 and
        // hides the popup.
        if (g > 0)
            genislik_ = g;
        yukseklik_ = sayiOku(arguman, "y");
        if (yukseklik_ < 1) {
            gizle();
        } else {
            gizlemeSayaci_.stop();
            yerlestir(true);
        }
        yanit.basari();
    } else if (yontem == QLatin1String("eylem")) {
        // Relayed unchanged; nobody waits for the centre's answer.
        anaKanal_.cagir(QStringLiteral("eylem"), arguman);
        yanit.basari();
    } else {
        yanit.uygulanmadi();
    }
}

QRect NotificationPopupHost::calismaAlani() const {
    QScreen *ekran = anaPencere_ ? anaPencere_->screen() : nullptr;
    if (!ekran)
        ekran = QGuiApplication::primaryScreen();
    return ekran ? ekran->availableGeometry() : QRect();
}

bool NotificationPopupHost::popupOlustur() {
    const QRect alan = calismaAlani();
    auto *pencere = new Pencere(this);
    const int w = qRound(genislik_);
    pencere->setGeometry(alan.right() + 1 - kKenarBosluk - w,
                         alan.bottom() + 1 - kKenarBosluk - kIlkYukseklik, w, kIlkYukseklik);
    // Set before the engine starts, so that popupYokEt finds and deletes the window when the start
    // fails. The window is not shown yet; the first "boyut" call does that.
    popup_ = pencere;

    popupMotoru_ = std::make_unique<Motor>(popupAyarlari_);
    QString hata;
    if (!popupMotoru_->baslat(&hata) || !popupMotoru_->gorunum()) {
        qWarning() << "[bildirim] bildirim penceresi açılamadı:" << hata;
        popupYokEt();
        return false;
    }
    pencereKanali_ =
        std::make_unique<YontemKanali>(popupMotoru_->haberci(), QString::fromLatin1(kPencereKanali));
    pencereKanali_->isleyiciAta([this](const QString &yontem, const Json &arguman,
                                       const YontemYaniti &yanit) { popupCagrisi(yontem, arguman, yanit); });
    QWidget *gorunum = popupMotoru_->gorunum();
    gorunum->setFocusPolicy(Qt::NoFocus);
    pencere->layout()->addWidget(gorunum);
    return true;
}

void NotificationPopupHost::yerlestir(bool goster) {
    if (!popup_)
        return;
    const QRect alan = calismaAlani();
    if (!alan.isValid())
        return;
    const int m = kKenarBosluk;
    const int w = std::min(alan.width() - 2 * m, qRound(genislik_));
    const int h = std::min(alan.height() - 2 * m, qRound(yukseklik_));
    if (w <= 0 || h <= 0)
        return;
    // Set before any early return below, so a popup held back by the pointer or a box is still
    // wanted and later calls with false can show it.
    if (goster)
        gorunur_ = true;
    const std::optional<QRect> yer =
        bildirimYeri(alan, QSize(w, h), m, modalKutu(), anaPencereAlani(), bildirimKosesi());
    cekildi_ = !yer;
    if (!yer) {
        imlecSayaci_.stop();
        popup_->hide();
        yeriYayinla();
        return;
    }
    // Not where the pointer is about to click: the popup comes (or grows) once it has left.
    const QPoint imlec = QCursor::pos();
    // The place is widened by 8 pixels on each side: a card spanning x 1536 to 1907 waits for a
    // pointer anywhere from 1528 to 1915.
    const bool altinda = yer->adjusted(-kImlecPayi, -kImlecPayi, kImlecPayi, kImlecPayi).contains(imlec);
    // A pointer already over the visible popup does not hold it back; otherwise the cards could
    // not resize while someone points at them.
    const bool ustunde = popup_->isVisible() && popup_->geometry().contains(imlec);
    if (altinda && !ustunde) {
        imlecSayaci_.start();
        return;
    }
    imlecSayaci_.stop();
    popup_->setGeometry(*yer);
    popup_->raise();
    if (gorunur_ && !popup_->isVisible())
        popup_->show();
    yeriYayinla();
}

void NotificationPopupHost::gizle() {
    imlecSayaci_.stop();
    if (popup_ && gorunur_)
        popup_->hide();
    gorunur_ = false;
    yeriYayinla();
    // Every hide restarts the delay.
    if (popup_)
        gizlemeSayaci_.start();
}

// Not started again here; the next gizle does that.
void NotificationPopupHost::gizlemeSuresiDoldu() {
    // A popup hidden while cards remain stays alive, hidden.
    if (!gorunur_ && adet_ == 0)
        popupYokEt();
}

// Can be called at any stage, also after a half-finished popupOlustur. The channel goes before the
// engine it talks through, and the engine before the window, since deleting the window would
// delete the view that is its child. durum_ and adet_ survive for the next popup.
void NotificationPopupHost::popupYokEt() {
    gizlemeSayaci_.stop();
    imlecSayaci_.stop();
    hazir_ = false;
    gorunur_ = false;
    // Read before the deletion, so the signal comes only when a window really existed.
    const bool vardi = !popup_.isNull();
    if (pencereKanali_) {
        pencereKanali_->isleyiciAta({});
        pencereKanali_.reset();
    }
    popupMotoru_.reset();
    delete popup_.data();
    popup_ = nullptr;
    yeriYayinla();
    if (vardi)
        Q_EMIT popupYokEdildi();
}

} // namespace tarvix::runner
