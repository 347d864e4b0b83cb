#include "platform/konumlama_tablosu.h"

#include <algorithm>

#if defined(__linux__) && defined(__GLIBC__)
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <utility>
#endif

namespace tarvix {

#if defined(__linux__) && defined(__GLIBC__)

namespace {

struct Arama {
    std::uintptr_t adres = 0;
    std::uintptr_t bas = 0; // where the table lies in memory
    std::size_t boyut = 0;
};

// Whether [bas, bas + boyut) lies inside one of the object's read-only loaded segments: the
// table is only ever there, and nothing written (a relocated pointer) may be dropped.
bool saltOkunurParcada(const dl_phdr_info *bilgi, std::uintptr_t bas, std::size_t boyut) {
    for (int i = 0; i < bilgi->dlpi_phnum; ++i) {
        const ElfW(Phdr) &p = bilgi->dlpi_phdr[i];
        if (p.p_type != PT_LOAD || (p.p_flags & PF_W))
            continue;
        const std::uintptr_t pbas = bilgi->dlpi_addr + p.p_vaddr;
        if (bas >= pbas && bas + boyut <= pbas + p.p_filesz)
            return true;
    }
    return false;
}

// The object's relocation table, where it lies wholly in a read-only segment; false otherwise.
bool tabloYeri(const dl_phdr_info *bilgi, std::uintptr_t &bas, std::size_t &boyut) {
    const ElfW(Dyn) *dinamik = nullptr;
    for (int i = 0; i < bilgi->dlpi_phnum; ++i) {
        const ElfW(Phdr) &p = bilgi->dlpi_phdr[i];
        if (p.p_type == PT_DYNAMIC)
            dinamik = reinterpret_cast<const ElfW(Dyn) *>(bilgi->dlpi_addr + p.p_vaddr);
    }
    if (!dinamik)
        return false;
    std::uintptr_t tablo = 0;
    std::size_t uzunluk = 0;
    for (const ElfW(Dyn) *d = dinamik; d->d_tag != DT_NULL; ++d) {
        if (d->d_tag == DT_RELA)
            tablo = d->d_un.d_ptr;
        else if (d->d_tag == DT_RELASZ)
            uzunluk = d->d_un.d_val;
    }
    if (!tablo || !uzunluk)
        return false;
    // glibc turns the dynamic section's addresses into run-time ones at load; a loader that
    // leaves them as linked gives the offset from the object's base.
    if (tablo < bilgi->dlpi_addr)
        tablo += bilgi->dlpi_addr;
    if (!saltOkunurParcada(bilgi, tablo, uzunluk))
        return false;
    bas = tablo;
    boyut = uzunluk;
    return true;
}

// Whether one of the object's loaded segments holds the address.
bool adresiTutar(const dl_phdr_info *bilgi, std::uintptr_t adres) {
    for (int i = 0; i < bilgi->dlpi_phnum; ++i) {
        const ElfW(Phdr) &p = bilgi->dlpi_phdr[i];
        const std::uintptr_t bas = bilgi->dlpi_addr + p.p_vaddr;
        if (p.p_type == PT_LOAD && adres >= bas && adres < bas + p.p_memsz)
            return true;
    }
    return false;
}

int nesneyiBul(dl_phdr_info *bilgi, std::size_t, void *veri) {
    auto *arama = static_cast<Arama *>(veri);
    if (!adresiTutar(bilgi, arama->adres))
        return 0;
    tabloYeri(bilgi, arama->bas, arama->boyut);
    return 1;
}

// Only the pages wholly inside the table: those at its ends share bytes with what lies beside it.
std::size_t sayfalariBirak(std::uintptr_t tablo, std::size_t boyut) {
    const auto sayfa = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t bas = (tablo + sayfa - 1) / sayfa * sayfa;
    const std::uintptr_t son = (tablo + boyut) / sayfa * sayfa;
    if (son <= bas)
        return 0;
    if (madvise(reinterpret_cast<void *>(bas), son - bas, MADV_DONTNEED) != 0)
        return 0;
    return son - bas;
}

int herNesne(dl_phdr_info *bilgi, std::size_t, void *veri) {
    std::uintptr_t bas = 0;
    std::size_t boyut = 0;
    if (tabloYeri(bilgi, bas, boyut))
        *static_cast<std::size_t *>(veri) += sayfalariBirak(bas, boyut);
    return 0;
}

// Whether the loader wrote into the object's read-only segments (text relocations): then their
// pages are the process's own copies, which dropping would lose.
bool kodYamali(const dl_phdr_info *bilgi) {
    for (int i = 0; i < bilgi->dlpi_phnum; ++i) {
        const ElfW(Phdr) &p = bilgi->dlpi_phdr[i];
        if (p.p_type != PT_DYNAMIC)
            continue;
        for (const auto *d = reinterpret_cast<const ElfW(Dyn) *>(bilgi->dlpi_addr + p.p_vaddr);
             d->d_tag != DT_NULL; ++d) {
            if (d->d_tag == DT_TEXTREL || (d->d_tag == DT_FLAGS && (d->d_un.d_val & DF_TEXTREL)))
                return true;
        }
    }
    return false;
}

// A page of [bas, son) may go when it holds the file's bytes as they are, or nothing yet: one the
// process wrote into (a debugger's breakpoint, a patch) is its own copy, and one swapped out is
// such a copy too; those stay. Read from the kernel's page map, in pieces on the stack; returns
// the resident bytes given back, 0 where the map cannot be read.
std::size_t dosyaSayfalariniBirak(std::uintptr_t bas, std::uintptr_t son, std::uintptr_t sayfa) {
    const int harita = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (harita < 0)
        return 0;
    std::size_t birakilan = 0;
    std::uintptr_t kosu = 0;      // where the pages that may go began, 0 while none
    std::size_t kosudakiBayt = 0; // of those, the resident ones
    const auto kosuyuBitir = [&](std::uintptr_t yer) {
        if (kosu && yer > kosu && madvise(reinterpret_cast<void *>(kosu), yer - kosu, MADV_DONTNEED) == 0)
            birakilan += kosudakiBayt;
        kosu = 0;
        kosudakiBayt = 0;
    };
    std::array<std::uint64_t, 512> girdiler{};
    for (std::uintptr_t parca = bas; parca < son;) {
        const std::size_t adet = std::min<std::size_t>(girdiler.size(), (son - parca) / sayfa);
        const auto bayt = static_cast<ssize_t>(adet * sizeof(std::uint64_t));
        if (pread(harita, girdiler.data(), std::size_t(bayt), off_t(parca / sayfa * sizeof(std::uint64_t))) !=
            bayt) {
            kosuyuBitir(parca);
            break;
        }
        for (std::size_t i = 0; i < adet; ++i, parca += sayfa) {
            const std::uint64_t g = girdiler[i];
            const bool yerlesik = (g >> 63) & 1, takasta = (g >> 62) & 1, dosyanin = (g >> 61) & 1;
            if (yerlesik ? dosyanin : !takasta) {
                if (!kosu)
                    kosu = parca;
                if (yerlesik)
                    kosudakiBayt += sayfa;
            } else {
                kosuyuBitir(parca);
            }
        }
    }
    kosuyuBitir(son);
    close(harita);
    return birakilan;
}

int saltOkunurNesne(dl_phdr_info *bilgi, std::size_t, void *veri) {
    auto *arama = static_cast<Arama *>(veri);
    if (!adresiTutar(bilgi, arama->adres))
        return 0;
    if (kodYamali(bilgi))
        return 1;
    // Only the file's part of a segment, and only the pages wholly inside it: a page at its end
    // may hold the start of a writable segment's bytes.
    // Every range is read off the program headers before any page goes: the headers lie in the
    // first read-only segment, and reading them after it was given back faults them in again,
    // and with them everything the page cache holds in the same large folio (a whole segment of
    // a freshly written file).
    const auto sayfa = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    std::array<std::pair<std::uintptr_t, std::uintptr_t>, 16> araliklar{};
    std::size_t adet = 0;
    for (int i = 0; i < bilgi->dlpi_phnum && adet < araliklar.size(); ++i) {
        const ElfW(Phdr) &p = bilgi->dlpi_phdr[i];
        if (p.p_type != PT_LOAD || (p.p_flags & PF_W) || !p.p_filesz)
            continue;
        const std::uintptr_t yer = bilgi->dlpi_addr + p.p_vaddr;
        const std::uintptr_t bas = (yer + sayfa - 1) / sayfa * sayfa;
        const std::uintptr_t son = (yer + p.p_filesz) / sayfa * sayfa;
        if (son > bas)
            araliklar[adet++] = {bas, son};
    }
    for (std::size_t i = 0; i < adet; ++i)
        arama->boyut += dosyaSayfalariniBirak(araliklar[i].first, araliklar[i].second, sayfa);
    return 1;
}

int nesneyiEkle(dl_phdr_info *bilgi, std::size_t, void *veri) {
    for (int i = 0; i < bilgi->dlpi_phnum; ++i) {
        const ElfW(Phdr) &p = bilgi->dlpi_phdr[i];
        if (p.p_type == PT_LOAD && p.p_memsz) {
            static_cast<std::vector<const void *> *>(veri)->push_back(
                reinterpret_cast<const void *>(bilgi->dlpi_addr + p.p_vaddr));
            break;
        }
    }
    return 0;
}

} // namespace

std::vector<const void *> yukluNesneler() {
    std::vector<const void *> nesneler;
    dl_iterate_phdr(&nesneyiEkle, &nesneler);
    std::sort(nesneler.begin(), nesneler.end());
    return nesneler;
}

std::size_t konumlamaTablosunuBirak(const void *adres) {
    Arama arama;
    arama.adres = reinterpret_cast<std::uintptr_t>(adres);
    dl_iterate_phdr(&nesneyiBul, &arama);
    if (!arama.boyut)
        return 0;
    return sayfalariBirak(arama.bas, arama.boyut);
}

std::size_t konumlamaTablolariniBirak() {
    std::size_t toplam = 0;
    dl_iterate_phdr(&herNesne, &toplam);
    return toplam;
}

std::size_t saltOkunurSayfalariBirak(const void *adres) {
    Arama arama;
    arama.adres = reinterpret_cast<std::uintptr_t>(adres);
    if (!arama.adres)
        return 0;
    dl_iterate_phdr(&saltOkunurNesne, &arama);
    return arama.boyut;
}

#else

std::vector<const void *> yukluNesneler() {
    return {};
}

std::size_t konumlamaTablosunuBirak(const void *) {
    return 0;
}

std::size_t konumlamaTablolariniBirak() {
    return 0;
}

std::size_t saltOkunurSayfalariBirak(const void *) {
    return 0;
}

#endif

std::vector<const void *> yeniNesneler(const std::vector<const void *> &onceki) {
    std::vector<const void *> yeniler;
    for (const void *nesne : yukluNesneler())
        if (!std::binary_search(onceki.begin(), onceki.end(), nesne))
            yeniler.push_back(nesne);
    return yeniler;
}

} // namespace tarvix
