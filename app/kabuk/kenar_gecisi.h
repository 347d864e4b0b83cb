#pragma once

#include <QEasingCurve>
#include <QHash>
#include <QString>

namespace tarvix::kenar {

// Values that move towards a target over a fixed time (hover fills, folding, the chevron),
// read off a clock when painting; the owner repaints while one of them still moves.
class Gecisler {
public:
    Gecisler(int sureMs, QEasingCurve::Type egri) : sureMs_(sureMs), egri_(egri) {}

    // The value of that key now; 0 for an unknown key.
    qreal deger(const QString &anahtar) const;
    // Starts moving the key towards hedef from where it is; nothing when it already heads there.
    void hedefle(const QString &anahtar, qreal hedef);
    // Puts the key at hedef at once.
    void koy(const QString &anahtar, qreal hedef);
    bool suruyor() const;

    static qint64 simdiMs();

private:
    struct Gecis {
        qreal bas = 0;
        qreal hedef = 0;
        qint64 t0 = 0;
    };
    qreal deger(const Gecis &g) const;

    int sureMs_;
    QEasingCurve egri_;
    QHash<QString, Gecis> gecisler_;
};

} // namespace tarvix::kenar
