#pragma once

#include <QString>

namespace tarvix {

// Makes sure that yol is a folder of this user that nobody else may enter, before anything is
// read from it or put into it. A missing folder is made with mode 0700 (missing parents too); a
// folder of ours that others may enter loses those rights; a link (never followed), something
// that is not a folder, or a folder that belongs to someone else is refused: false, and nothing
// is changed.
bool ozelKlasoruHazirla(const QString &yol);

// The program's per-user data folder: "Tarvix" under the user's data folder. Only when the
// system names no data folder does the temporary folder serve, and then never its shared top:
// "Tarvix-<uid>" in it when that is a private folder of ours, else a fresh private folder. Not
// made here unless the temporary folder serves; writers make it with ozelKlasoruHazirla.
QString tarvixVeriKlasoru();

// The temporary folder's stand-in for the data folder, as tarvixVeriKlasoru picks it; empty when
// not even a fresh private folder can be made there.
QString ozelGeciciKlasor();

} // namespace tarvix
