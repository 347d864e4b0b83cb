#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

namespace tarvix {

// Cubic Bézier easing through (0,0), (x1,y1), (x2,y2), (1,1), as CSS defines it.
double kubikEgri(double x1, double y1, double x2, double y2, double t);
inline double egriGirisCikis(double t) {
    return kubikEgri(0.42, 0.0, 0.58, 1.0, t);
} // ease in and out
inline double egriCikis(double t) {
    return kubikEgri(0.0, 0.0, 0.58, 1.0, t);
} // ease out
inline double egriYumusak(double t) {
    return kubikEgri(0.25, 0.1, 0.25, 1.0, t);
} // "ease"

// Float controllers as functions of the time since they started, value 0..1.
struct GidipGelen { // forward over sureMs, backward over sureMs, without end
    double sureMs;
    double deger(qint64 ms) const;
};
struct Donen { // forward over sureMs, restarting at 0, without end
    double sureMs;
    double deger(qint64 ms) const;
};
struct TekSeferlik { // forward once, then holds 1
    double sureMs;
    double deger(qint64 ms) const;
};

// The frame clock of one animated view: time since it was made and a tick while it runs. The
// view owns it, starts it when shown and stops it when hidden, so a hidden view costs nothing.
// Ticks come every 16 ms while something moves fast (hizli) and every 33 ms otherwise; a view
// repaints on a tick only when what it shows has visibly changed.
class AnimasyonSaati : public QObject {
    Q_OBJECT
public:
    using Kaynak = std::function<qint64()>; // milliseconds; for tests

    explicit AnimasyonSaati(QObject *ust = nullptr, Kaynak kaynak = {});

    qint64 simdi() const;
    void baslat();
    void durdur();
    bool calisiyor() const { return zamanlayici_.isActive(); }
    void hizliAyarla(bool hizli);

Q_SIGNALS:
    void tik(qint64 ms);

private:
    QElapsedTimer gecen_;
    QTimer zamanlayici_;
    Kaynak kaynak_;
};

} // namespace tarvix
