/*
 * Interpolates keyed values against one process-wide clock: hedefle records a start value, a
 * target and a start time, deger works out the position on demand, and suruyor tells whether
 * something still moves.
 */
#include "app/kabuk/kenar_gecisi.h"

#include <QElapsedTimer>

#include <algorithm>

namespace tarvix::kenar {

qint64 Gecisler::simdiMs() {
    static QElapsedTimer saat = [] {
        QElapsedTimer s;
        s.start();
        return s;
    }();
    return saat.elapsed();
}

qreal Gecisler::deger(const Gecis &g) const {
    // max(1, ...) keeps a zero duration from dividing by zero; once the time is up t stays at 1.
    const qreal t = std::clamp<qreal>(qreal(simdiMs() - g.t0) / std::max(1, sureMs_), 0, 1);
    return g.bas + (g.hedef - g.bas) * egri_.valueForProgress(t);
}

qreal Gecisler::deger(const QString &anahtar) const {
    const auto it = gecisler_.constFind(anahtar);
    return it == gecisler_.cend() ? 0 : deger(*it);
}

void Gecisler::hedefle(const QString &anahtar, qreal hedef) {
    auto it = gecisler_.find(anahtar);
    if (it == gecisler_.end()) {
        // A missing key already reads as 0, so heading for 0 needs no entry.
        if (hedef == 0)
            return;
        gecisler_.insert(anahtar, Gecis{.bas = 0, .hedef = hedef, .t0 = simdiMs()});
        return;
    }
    if (it->hedef == hedef)
        return;
    *it = Gecis{.bas = deger(*it), .hedef = hedef, .t0 = simdiMs()};
}

void Gecisler::koy(const QString &anahtar, qreal hedef) {
    gecisler_.insert(anahtar, Gecis{.bas = hedef, .hedef = hedef, .t0 = 0});
}

bool Gecisler::suruyor() const {
    const qint64 simdi = simdiMs();
    return std::any_of(gecisler_.cbegin(), gecisler_.cend(),
                       [&](const Gecis &g) { return g.bas != g.hedef && simdi - g.t0 < sureMs_; });
}

} // namespace tarvix::kenar
