#pragma once

// The marketplace benches' application: offscreen unless a platform is asked for, in the
// program's theme, as the screens are drawn when shipped.

#include "app/core/tema.h"

#include <QApplication>

namespace tarvix::bench {

class PzmOlcumUygulamasi {
public:
    PzmOlcumUygulamasi(int &argc, char **argv) : uygulama_(argc, argv) { temayiUygula(uygulama_); }

private:
    // First: the platform is chosen before the application starts.
    struct Ekransiz {
        Ekransiz() {
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    } ekransiz_;
    QApplication uygulama_;
};

} // namespace tarvix::bench
