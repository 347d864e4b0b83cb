#pragma once

#include <QString>

namespace tarvix::test {

// Path of a program the build puts in its bin folder (zelpa_desktop_app, tarvix-demo-sunucu).
QString programYolu(const QString &ad);
// The build's data folder, which holds app.so.
QString uygulamaVeriDizini();

} // namespace tarvix::test
