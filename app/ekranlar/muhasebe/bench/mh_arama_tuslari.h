#pragma once

#include <QString>
#include <QStringList>

namespace tarvix {

// The search texts a list benchmark types, adet in all: a letter of the six in harfler more each
// time, the text cleared after five.
inline QStringList mhAramaTuslari(const QString &harfler, int adet) {
    QStringList l;
    QString q;
    for (int i = 0; i < adet; ++i) {
        q = i % 6 == 5 ? QString() : q + harfler.at(i % 6);
        l << q;
    }
    return l;
}

} // namespace tarvix
