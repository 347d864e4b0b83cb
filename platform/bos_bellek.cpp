#include "platform/bos_bellek.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tarvix {

void bosBellegiBirak() {
#if defined(__GLIBC__)
    // 0: keep no pad at the top; the pages in between go too (glibc 2.8 and later).
    malloc_trim(0);
#endif
}

void buyukBloklarSistemden() {
#if defined(__GLIBC__)
    // Setting the line also stops the library from moving it (and the trim line with it).
    mallopt(M_MMAP_THRESHOLD, int(kBuyukBlok));
#endif
}

} // namespace tarvix
