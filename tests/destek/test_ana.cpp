#include "tests/destek/test_kaydi.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace tarvix::test {

namespace {

std::map<std::string, TestGirisi> &kayitlar() {
    static std::map<std::string, TestGirisi> hepsi;
    return hepsi;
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
