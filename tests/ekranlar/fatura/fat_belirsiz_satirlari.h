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
    const char *arizalar[] = {"5xx", "düştü", "yarım", "bozuk 200"};
    for (int a = 0; a < 4; ++a)
        for (const char *adim : {"ayni", "duzenli", "yeniden"})
            QTest::addRow("%s %s", arizalar[a], adim) << a << QString::fromLatin1(adim);
}

// The row's fault, for one request to the path: a 5xx after the write, a close without a reply,
// half a reply, a whole 200 whose body cannot be read.
inline void fatBelirsizAriza(demo::DemoAnahtarlari &anahtarlar, int ariza, const QString &yol) {
    const demo::DemoAnahtari bir{.deger = ariza == 0 ? 502 : 1, .yolOneki = yol, .kalan = 1};
    demo::DemoAnahtari *const hedefler[] = {&anahtarlar.yazVeHata, &anahtarlar.yazVeDusur,
                                            &anahtarlar.yazVeYarimKes, &anahtarlar.yazVeBozukGovde};
    *hedefler[ariza] = bir;
}

} // namespace tarvix::test
