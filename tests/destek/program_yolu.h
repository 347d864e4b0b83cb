#pragma once

#include "demo_sunucu/derleme_yollari.h"

#include <QString>

namespace tarvix::test {

// Found at run time from the build's tarvix_yollari.ini (demo_sunucu/derleme_yollari.h), which
// also gives the sources' paths (kaynakYolu) to the golden files' tests.
// Path of a program the build puts in its bin folder (zelpa_desktop_app, tarvix-demo-sunucu).
QString programYolu(const QString &ad);
// The build's data folder, which holds app.so.
QString uygulamaVeriDizini();

} // namespace tarvix::test
