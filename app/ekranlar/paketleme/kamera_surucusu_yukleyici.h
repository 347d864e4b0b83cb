#pragma once

#include "app/ekranlar/paketleme/kamera_surucusu.h"

#include <memory>

namespace tarvix {

// The program's camera driver from kamera_surucusu.so beside app.so, the library loaded on the
// first call. Without the library every camera list fails with the reason, so the station goes
// on without recording.
std::shared_ptr<KameraSurucusu> platformKameraSurucusu();
// The same from the library at that path (tests).
std::shared_ptr<KameraSurucusu> platformKameraSurucusu(const QString &kutuphane);
QString kameraKutuphanesiYolu();

} // namespace tarvix
