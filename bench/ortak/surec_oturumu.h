#pragma once

// A bench's session against the stand-in started in a process of its own with the arguments the
// bench asks for (its large data sets), one user signed in, and the program's Turkish locale read,
// as the shipped program reads it before any screen.

#include "app/core/yerel_ayar.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_sunucu_sureci.h"

#include <QStringList>

#include <cstdio>
#include <functional>

namespace tarvix::bench {

// olc over the session of `eposta`, its result the answer; `kur` first readies the container
// (the modules a bench loads). 1, said on stderr, when the stand-in did not start or the sign-in
// failed.
inline int surecOturumundaOlc(const QStringList &sunucuArgumanlari, const QString &eposta,
                              const std::function<void(Kapsayici &)> &kur,
                              const std::function<int(Kapsayici &)> &olc) {
    test::DemoSunucuSureci sunucu;
    if (!sunucu.baslat(sunucuArgumanlari, 60000)) {
        std::fprintf(stderr, "stand-in did not start: %s\n", qPrintable(sunucu.hata()));
        return 1;
    }
    test::AuthOrtami auth(sunucu.apiAdresi());
    if (kur)
        kur(auth.kapsayici);
    if (!test::bekle(auth.notifier().login(eposta, QStringLiteral("Demo1234!")), 20000)) {
        std::fprintf(stderr, "sign-in failed\n");
        return 1;
    }
    YerelAyar::instance().yukle();
    return olc(auth.kapsayici);
}

} // namespace tarvix::bench
