#pragma once

// The web store benches' start: offscreen, the stand-in started with the bench's data set and the
// process's container signed in as one of its users (the demo user unless told). What failed is
// said on stderr.

#include "tests/destek/surecli_demo_oturumu.h"

#include <QApplication>

#include <optional>

namespace tarvix::bench {

class EtOlcumOturumu {
public:
    EtOlcumOturumu(int &argc, char **argv) : uygulama_(argc, argv) {}

    // Starts the stand-in with argumanlar, waiting up to baslamaMs for it, and signs in.
    bool kur(const QStringList &argumanlar, int baslamaMs, std::optional<QString> eposta = std::nullopt) {
        if (eposta)
            ortam_.eposta = std::move(*eposta);
        return ortam_.kur(argumanlar, baslamaMs);
    }
    test::AuthOrtami &auth() { return *ortam_.auth; }

private:
    // First: the platform is chosen before the application starts.
    struct Ekransiz {
        Ekransiz() { qputenv("QT_QPA_PLATFORM", "offscreen"); }
    } ekransiz_;
    QApplication uygulama_;
    test::SurecliDemoOturumu ortam_;
};

} // namespace tarvix::bench
