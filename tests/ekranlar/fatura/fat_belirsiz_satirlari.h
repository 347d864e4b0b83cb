#pragma once

// The rows of the invoice writes' uncertain-outcome tables: each fault that leaves a write open
// after the stand-in carried it out, by each next step of the user (the same request again, an
// edited input, the screen made anew after a leave or a restart).

#include "demo_sunucu/demo_anahtarlari.h"

#include <QString>
#include <QTest>

namespace tarvix::test {

inline void fatBelirsizSatirlari() {
    QTest::addColumn<int>("ariza");
    QTest::addColumn<QString>("adim");
    const char *arizalar[] = {"5xx", "düştü", "yarım"};
    for (int a = 0; a < 3; ++a)
        for (const char *adim : {"ayni", "duzenli", "yeniden"})
            QTest::addRow("%s %s", arizalar[a], adim) << a << QString::fromLatin1(adim);
}

// The row's fault, for one request to the path: a 5xx after the write, a close without a reply,
// half a reply.
inline void fatBelirsizAriza(demo::DemoAnahtarlari &anahtarlar, int ariza, const QString &yol) {
    const demo::DemoAnahtari bir{.deger = ariza == 0 ? 502 : 1, .yolOneki = yol, .kalan = 1};
    (ariza == 0 ? anahtarlar.yazVeHata : ariza == 1 ? anahtarlar.yazVeDusur : anahtarlar.yazVeYarimKes) = bir;
}

} // namespace tarvix::test
