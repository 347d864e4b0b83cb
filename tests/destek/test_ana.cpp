#include "tests/destek/test_kaydi.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace tarvix::test {

namespace {

std::map<std::string, TestGirisi> &kayitlar() {
    static std::map<std::string, TestGirisi> hepsi;
    return hepsi;
}

// The variables the tests' temporary folders set and put back. Each exists
// from the program's start, empty where it was unset (Qt reads an empty one as unset), so that no
// later change adds or removes an entry of the environment while another thread reads it: glibc's
// getenv on another thread (Qt's network thread; libfaketime on every timed wait of a pool
// thread) would walk an array just freed. Replacing an entry's value moves nothing.
void ortamDegiskenleriniAc() {
    for (const char *ad : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "TMPDIR",
                           "XDG_RUNTIME_DIR"})
        if (!std::getenv(ad))
            setenv(ad, "", 0);
}

std::string tabanAd(const char *dosya) {
    std::string ad(dosya);
    if (const auto bolu = ad.find_last_of('/'); bolu != std::string::npos)
        ad.erase(0, bolu + 1);
    if (const auto nokta = ad.find_last_of('.'); nokta != std::string::npos)
        ad.erase(nokta);
    return ad;
}

} // namespace

bool testKaydet(const char *dosya, TestGirisi giris) {
    kayitlar()[tabanAd(dosya)] = giris;
    return true;
}

} // namespace tarvix::test

// Usage: <program> <test> [Qt Test arguments…]
int main(int argc, char *argv[]) {
    using namespace tarvix::test;
    ortamDegiskenleriniAc();
    // Without TZ the C library looks at /etc/localtime again for every local time it converts, a
    // file-system call each: the stand-in that most tests run inside their own process converts
    // hundreds of thousands of dates while it makes its data, a third of its time, and 30-40 % of
    // the CPU time of a test over it. Naming the same file reads it once, with the same zone (Qt
    // takes ":/etc/localtime" as the system's zone too); the stand-in's own program does the same.
    // Set before any thread starts, like the variables above; a test that sets a zone replaces it.
    if (!std::getenv("TZ"))
        setenv("TZ", ":/etc/localtime", 0);
    const auto it = argc > 1 ? kayitlar().find(argv[1]) : kayitlar().end();
    if (it == kayitlar().end()) {
        std::fprintf(stderr, "Kullanım: %s <test> [Qt Test seçenekleri]\nTestler:\n", argv[0]);
        for (const auto &[ad, giris] : kayitlar())
            std::fprintf(stderr, "  %s\n", ad.c_str());
        return 2;
    }
    // The test sees its own name as the program's, and the rest as its arguments.
    argv[1] = argv[0];
    return it->second(argc - 1, argv + 1);
}
