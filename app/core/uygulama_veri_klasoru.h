#pragma once

#include <QString>

namespace tarvix {

// The folder of the program's per-computer files ("ayarlar.json", caches, queues): "Tarvix"
// under the user's data folder. Only if the system names no data folder, a private folder
// (mode 0700) in the temporary folder takes its place. The folder itself may not exist yet:
// writers create it.
QString uygulamaVeriKlasoru();

} // namespace tarvix
