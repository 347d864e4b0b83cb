// Stand-in drawings until the background, brand panel and transition pieces are built: plain
// navy ground, nothing animated. Replaced file by file.
#include "app/giris/auth_ortam_isigi.h"
#include "app/giris/giris_arka_plan.h"
#include "app/giris/giris_cizimleri.h"
#include "app/giris/giris_marka_paneli.h"

#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

namespace tarvix {

// icerik must not be null. It becomes a child of this widget, so Qt destroys the two together.
GirisArkaPlan::GirisArkaPlan(QWidget *icerik, QWidget *ust) : QWidget(ust), icerik_(icerik) {
    icerik_->setParent(this);
}
GirisArkaPlan::~GirisArkaPlan() = default;
void GirisArkaPlan::resizeEvent(QResizeEvent *olay) {
    // The content covers the whole widget, and its geometry follows each resize.
    icerik_->setGeometry(QRect(QPoint(), olay->size()));
}
void GirisArkaPlan::paintEvent(QPaintEvent *) {
    QPainter(this).fillRect(rect(), QColor(0xFF0D1B3E));
}

AuthOrtamIsigi::AuthOrtamIsigi(QWidget *ust) : QWidget(ust) {
    // The layer lets the mouse through to the widgets beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}
AuthOrtamIsigi::~AuthOrtamIsigi() = default;
void AuthOrtamIsigi::paintEvent(QPaintEvent *) {}

GirisMarkaPaneli::GirisMarkaPaneli(Kapsayici &kapsayici, QWidget *ust) : QWidget(ust), kapsayici_(kapsayici) {}
GirisMarkaPaneli::~GirisMarkaPaneli() = default;
void GirisMarkaPaneli::paintEvent(QPaintEvent *) {}

void IzgaraBoyayici::ciz(QPainter &, const QSizeF &) {}
void panelIsiklariCiz(QPainter &, const QSizeF &) {}
double parcali(std::span<const QPointF> kareler, double x) {
    return kareler.empty() ? 0 : kareler.front().y() + 0 * x;
}
CikisDegeri authCikis(double t) {
    // The second value falls from 1 to 0 in a straight line and reaches 0 at t = 720/1550, about
    // 0.46; t = 0.25 gives about 0.46 as well. The clamp holds it at 0 from there on.
    return {1, std::clamp(1 - t * 1550 / 720, 0.0, 1.0)};
}
CikisDegeri markaCikis(double t) {
    // The same line as in authCikis, so both fade together.
    return {1, std::clamp(1 - t * 1550 / 720, 0.0, 1.0)};
}
void perdeHalesiCiz(QPainter &, const QSizeF &) {}
void sahneCiz(QPainter &p, const QPointF &merkez, std::optional<double>, double, const QString &ilkSatir,
              const QString &ikinciSatir) {
    p.setPen(Qt::white);
    // The two lines are centred on merkez in a box 400 px wide, the width sahneBoyutu reports.
    p.drawText(QRectF(merkez.x() - 200, merkez.y() - 20, 400, 40), Qt::AlignCenter, ilkSatir + u'\n' + ikinciSatir);
}
QSizeF sahneBoyutu(const QString &, const QString &) {
    return {400, 200};
}

} // namespace tarvix
