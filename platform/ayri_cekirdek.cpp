#include "platform/ayri_cekirdek.h"

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#endif

namespace tarvix {

void baslatanCekirdegindenAyir(std::thread::native_handle_type parcacik) {
#if defined(__linux__)
    cpu_set_t izinli;
    CPU_ZERO(&izinli);
    const int cekirdek = sched_getcpu();
    if (cekirdek < 0 || sched_getaffinity(0, sizeof izinli, &izinli) != 0 || !CPU_ISSET(cekirdek, &izinli) ||
        CPU_COUNT(&izinli) < 2)
        return;
    CPU_CLR(cekirdek, &izinli);
    // A thread that has not run yet moves to an allowed core at once; one already running on
    // another core stays there. Should the call fail, the thread merely stays where it is.
    pthread_setaffinity_np(parcacik, sizeof izinli, &izinli);
#else
    (void)parcacik;
#endif
}

} // namespace tarvix
