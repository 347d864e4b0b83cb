#pragma once

// Where the build and its sources lie, found at run time: the stand-in reads its demo data from
// the source tree and its demo videos from the build, the tests their programs, libraries and
// golden files. None of it is compiled in, so that no compile carries the clone's folder and a
// clone in another folder finds every compile in the shared cache.
//
// The build writes tarvix_yollari.ini at its root (the root CMakeLists.txt); the first one in the
// running program's folder or above it is the build's (build/bin/, build/tests/, build/lib/).
// TARVIX_DERLEME_DIZINI and TARVIX_KAYNAK_DIZINI, when set, name the folders instead.

#include <QString>

namespace tarvix {

// The build folder (with bin/, lib/, demo_videolar/ …); empty when none is found.
QString derlemeDizini();
// The source tree's root; empty when none is found.
QString kaynakDizini();
// A path below the source tree's root ("demo_sunucu/veri").
QString kaynakYolu(const QString &goreli);
// A path below the build folder ("bin/data").
QString derlemeYolu(const QString &goreli);

} // namespace tarvix
