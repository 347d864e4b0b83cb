#pragma once

#include <QEasingCurve>
#include <QObject>

class QVariantAnimation;
class QWidget;

namespace tarvix {

// The easings of the login screen, as cubic Bézier curves through (0,0) and (1,1).
QEasingCurve bezierEgrisi(qreal x1, qreal y1, qreal x2, qreal y2);
QEasingCurve yumusakEgri(); // (0.16, 1.0, 0.3, 1.0), used throughout the login screen
QEasingCurve tasmaEgrisi(); // (0.34, 1.56, 0.64, 1.0)
// The curve's value at t, for curves whose value leaves 0..1.
qreal egriDegeri(const QEasingCurve &egri, qreal t);

// A number that glides to each new target over a fixed time along a curve, starting from where
// it stands (so a change of mind never jumps). The owner repaints on degisti.
class KayanDeger : public QObject {
    Q_OBJECT
public:
    KayanDeger(QObject *sahip, int ms, QEasingCurve egri, qreal baslangic = 0);

    qreal deger() const { return deger_; }
    qreal hedef() const { return hedef_; }
    void hedefle(qreal hedef);
    void hedefle(bool acik) { hedefle(acik ? 1.0 : 0.0); }
    void sureAyarla(int ms) { ms_ = ms; }

Q_SIGNALS:
    void degisti();

private:
    QVariantAnimation *animasyon_;
    int ms_;
    QEasingCurve egri_;
    qreal deger_;
    qreal hedef_;
    qreal baslangic_ = 0;
};

// A controller that runs once from 0 to 1 in ms, linearly, and repaints its widget on each tick.
// Its value is 0 before the first start and stays at 1 after the end.
QVariantAnimation *tekSeferlik(QWidget *sahip, int ms);
qreal ilerleme(const QVariantAnimation *animasyon);

} // namespace tarvix
