#pragma once

#include <QString>

namespace tarvix {

// The packing station's private folder of this user: "paketleme" under the per-user data folder
// (uygulamaVeriKlasoru), made 0700 by whoever writes into it. Station files and recorded videos
// live here, never in a shared temporary folder.
QString paketlemeKlasoru();
// Its "paketleme_video" folder: the recorded parts and the upload queue's "kuyruk.json".
QString varsayilanVideoKlasoru();

} // namespace tarvix
