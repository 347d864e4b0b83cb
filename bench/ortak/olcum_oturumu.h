#pragma once

// A bench's session against the stand-in run in its own process: the server with the data set
// the bench asks for (the agency's big run, say), signed in as the owner, and the program's
// Turkish locale read, as the shipped program reads it before any screen.

#include "app/core/yerel_ayar.h"
#include "tests/destek/demo_oturumu.h"

#include <cstdio>
#include <functional>
#include <memory>

namespace tarvix::bench {

// Null, said on stderr, when the stand-in did not start or the sign-in failed.
inline std::unique_ptr<test::DemoOturumu>
olcumOturumu(const std::function<void(demo::DemoSunucuAyarlari &)> &veri) {
    YerelAyar::instance().yukle();
    demo::DemoSunucuAyarlari ayar = test::DemoOturumu::sessizAyarlar();
    veri(ayar);
    auto o = std::make_unique<test::DemoOturumu>(ayar);
    if (!o->kur(1)) {
        std::fprintf(stderr, "the stand-in did not start\n");
        return nullptr;
    }
    return o;
}

} // namespace tarvix::bench
