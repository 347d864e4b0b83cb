/*
 * Ties a bar button to the calendar's rights and month data. The right to see the calendar decides
 * whether the button is shown and whether the current month is watched; changes of that month
 * recount today's events for the badge. A click builds a new popup holding the mini calendar or
 * closes the open one. The two data objects are held by reference and must outlive the button,
 * while badge, popup and panel are held by guarded pointers.
 */
#include "app/ekranlar/takvim_ust/mini_takvim_dugmesi.h"

#include "app/ekranlar/secili_rota.h"
#include "app/ekranlar/takvim_ust/kose_rozeti.h"
#include "app/ekranlar/takvim_ust/mini_takvim_aylari.h"
#include "app/ekranlar/takvim_ust/mini_takvim_hesap.h"
#include "app/ekranlar/takvim_ust/mini_takvim_kaynagi.h"
#include "app/ekranlar/takvim_ust/mini_takvim_paneli.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// The popup frame: closes on a click outside. A press on the button that opened it closes it
// without reaching the button, so that click does not open it again.
class Acilir : public QFrame {
public:
    Acilir(QWidget *dugme) : QFrame(dugme, Qt::Popup), dugme_(dugme) {
        setObjectName(QStringLiteral("mini-takvim-acilir"));
        setAttribute(Qt::WA_DeleteOnClose);
    }

protected:
    void mousePressEvent(QMouseEvent *olay) override {
        // The press arrives in the popup's coordinates and is mapped to the button through global
        // ones. This comes before the base handler, which closes the popup on an outside press.
        if (dugme_ && dugme_->rect().contains(dugme_->mapFromGlobal(olay->globalPosition().toPoint())))
            setAttribute(Qt::WA_NoMouseReplay);
        QFrame::mousePressEvent(olay);
    }

private:
    QPointer<QWidget> dugme_;
};

} // namespace

MiniTakvimDugmesi::MiniTakvimDugmesi(Kapsayici &oturum, QWidget *ust)
    : MiniTakvimDugmesi(oturum.al<MiniTakvimAylari>(), oturum.al<MiniTakvimKaynagi>(),
                        [k = &oturum](const QString &rota) { ekranaGit(*k, rota); }, ust) {}

MiniTakvimDugmesi::MiniTakvimDugmesi(MiniTakvimAylari &aylar, MiniTakvimKaynagi &kaynak, Git git, QWidget *ust)
    : QAbstractButton(ust), aylar_(aylar), kaynak_(kaynak), git_(std::move(git)) {
    setObjectName(QStringLiteral("mini-takvim-dugme"));
    setToolTip(QStringLiteral("Takvim"));
    setCursor(Qt::PointingHandCursor);
    // With a fixed policy a layout gives the button exactly its size hint, on which the place of
    // the square relies.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    rozet_ = new KoseRozeti(this, kare(), QStringLiteral("#2563EB"));
    rozet_->setObjectName(QStringLiteral("mini-takvim-rozet"));

    connect(this, &QAbstractButton::clicked, this, &MiniTakvimDugmesi::degistir);
    connect(&kaynak_, &MiniTakvimKaynagi::yetkiDegisti, this, &MiniTakvimDugmesi::yetkiGuncelle);
    connect(&aylar_, &MiniTakvimAylari::degisti, this, [this](QDate ay) {
        // Other months may be loaded through the same object, for instance while the panel is
        // used; they do not affect today's count.
        if (ay == izlenenAy_)
            rozetGuncelle();
    });
    yetkiGuncelle();
}

MiniTakvimDugmesi::~MiniTakvimDugmesi() {
    // The popup goes while the button's members still exist. The badge is normally a child of the
    // button's parent and has to be deleted by hand.
    delete acilir_.data();
    delete rozet_.data();
}

QLabel *MiniTakvimDugmesi::rozet() const {
    return rozet_ && !rozet_->isHidden() ? rozet_.data() : nullptr;
}

void MiniTakvimDugmesi::yetkiGuncelle() {
    const bool gorebilir = kaynak_.gorebilir();
    setVisible(gorebilir);
    if (!gorebilir) {
        kapat();
        // An invalid month means that nothing is watched. Testing it keeps izle and birak in
        // pairs, however often the rights change without altering this one.
        if (izlenenAy_.isValid())
            aylar_.birak(izlenenAy_, this);
        izlenenAy_ = QDate();
    } else if (!izlenenAy_.isValid()) {
        izlenenAy_ = ayKaydir(QDate::currentDate(), 0);
        aylar_.izle(izlenenAy_, this);
    }
    rozetGuncelle();
}

void MiniTakvimDugmesi::rozetGuncelle() {
    // The day of this build: after midnight the next change of the data moves the badge on.
    const QDate bugun = QDate::currentDate();
    // When the month has turned since the last call, the old month is released and the new one
    // watched, or changes to the new month would be passed over by the filter in the constructor.
    if (izlenenAy_.isValid() && izlenenAy_ != ayKaydir(bugun, 0)) {
        aylar_.birak(izlenenAy_, this);
        izlenenAy_ = ayKaydir(bugun, 0);
        aylar_.izle(izlenenAy_, this);
    }
    // A day without an entry gives an empty list and so a count of 0, as does having no watched
    // month.
    rozetSayisi_ = izlenenAy_.isValid() ? int(aylar_.durum(bugun).veri.value(gunAnahtari(bugun)).size()) : 0;
    if (rozet_)
        rozet_->metinAyarla(miniTakvimRozetMetni(rozetSayisi_));
}

QFrame *MiniTakvimDugmesi::acilir() const {
    // After closing, the popup exists until the event loop deletes it; it counts as open only
    // while visible.
    return acilir_ && acilir_->isVisible() ? acilir_.data() : nullptr;
}

MiniTakvimPaneli *MiniTakvimDugmesi::panel() const {
    return acilir() ? panel_.data() : nullptr;
}

void MiniTakvimDugmesi::degistir() {
    if (acilir())
        kapat();
    else
        ac();
}

void MiniTakvimDugmesi::kapat() {
    if (acilir_)
        acilir_->close();
}

void MiniTakvimDugmesi::ac() {
    // A closed popup may still be waiting for its deletion; it goes now, before its pointer is
    // replaced.
    delete acilir_.data();
    auto *acilir = new Acilir(this);
    acilir_ = acilir;
    // The highlight depends on the popup being open, so the button is repainted once it is gone.
    connect(acilir, &QObject::destroyed, this, qOverload<>(&QWidget::update));
    auto *d = new QVBoxLayout(acilir);
    d->setContentsMargins(0, 0, 0, 0);
    QPointer<MiniTakvimDugmesi> ben(this);
    auto *panel = new MiniTakvimPaneli(
        aylar_, kaynak_, kaynak_.ekleyebilir(),
        [ben] {
            if (ben)
                ben->kapat();
        },
        git_, acilir);
    panel_ = panel;
    d->addWidget(panel);
    acilir->adjustSize();
    acilir->resize(panel->sizeHint());
    // The popup hangs from the square, not from the taller widget: its right edge meets the
    // square's at x 36, and its top is at y 42 + 8 = 50 of the button. It therefore extends to the
    // left.
    const QPoint sagAlt = mapToGlobal(QPoint(kare().right() + 1, kare().bottom() + 1));
    acilir->move(sagAlt.x() - acilir->width(), sagAlt.y() + 8);
    acilir->show();
    update();
}

bool MiniTakvimDugmesi::hitButton(const QPoint &konum) const {
    // The whole widget takes clicks, 36 by 48 px at its size hint, including the 6 px strips above
    // and below the painted square.
    return rect().contains(konum);
}

void MiniTakvimDugmesi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool vurgulu = acilir() || uzerinde_;
    // The inset of half a pixel centres the 1 px outline on whole pixels, which keeps it sharp.
    const QRectF kutu = QRectF(kare()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(QColor(0xFFE6E9EF), 1));
    p.setBrush(vurgulu ? QColor(0xFFF8F9FB) : QColor(Qt::white));
    p.drawRoundedRect(kutu, 9, 9);
    ikonCiz(p, QRectF(kare()), {0xF073, IkonStili::Cizgi}, 15, vurgulu ? QColor(0xFF1F2937) : QColor(0xFF4B5563));
}

void MiniTakvimDugmesi::enterEvent(QEnterEvent *olay) {
    uzerinde_ = true;
    update();
    QAbstractButton::enterEvent(olay);
}

void MiniTakvimDugmesi::leaveEvent(QEvent *olay) {
    uzerinde_ = false;
    update();
    QAbstractButton::leaveEvent(olay);
}

} // namespace tarvix
