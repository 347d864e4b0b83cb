#pragma once

// The run the quote editor's and the grid's benches share.

#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/surecli_demo_oturumu.h"

#include <QApplication>

#include <functional>

namespace tarvix::bench {

// Offscreen, with no blinking cursor (its frames would land in the measured ones), over the
// stand-in in its own process with its quote of 2,000 lines: olc measures over a session on the
// sign-in and its code is the run's; 1 when the stand-in did not start.
inline int kalemliTeklifBenchi(int argc, char **argv, const std::function<int(Kapsayici &oturum)> &olc) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    QApplication::setCursorFlashTime(0);
    test::SurecliDemoOturumu ortam;
    if (!ortam.kur({QStringLiteral("--teklif-kalem"), QStringLiteral("2000")}, 60000))
        return 1;
    Kapsayici oturum(ortam.auth->kapsayici, nullptr);
    return olc(oturum);
}

} // namespace tarvix::bench
