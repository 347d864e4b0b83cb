#pragma once

class QThreadPool;

namespace tarvix {

// Qt's raster painter splits every blend taller than about a hundred lines into 64-line pieces,
// hands them to the global thread pool and waits for them. For what this program paints (thin
// translucent lines, soft glows, scaled layers) waking a thread per piece costs several times
// the drawing itself: a measured frame took four times the CPU with eight workers as with one.
// With one worker the pieces run in a row at a fraction of the cost. The global pool is then
// left to painting alone: the program's own background work (file reads, thumbnails) runs in
// arkaPlanHavuzu(), so a slow read never holds up a frame.
// The one exception is the first frame: it is the first to touch the pages of the window's new
// backing store, and those page faults, spread over a few workers, take half the time. Start-up
// asks for kIlkKareIscileri until its first frame is out.
inline constexpr int kIlkKareIscileri = 4;
void cizimHavuzunuAyarla(int isciler = 1);

QThreadPool *arkaPlanHavuzu();

} // namespace tarvix
