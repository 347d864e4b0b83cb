#include "platform/konumlama_tablosu.h"

#if defined(__linux__) && defined(__GLIBC__)
#include <elf.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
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

int nesneyiBul(dl_phdr_info *bilgi, std::size_t, void *veri) {
    auto *arama = static_cast<Arama *>(veri);
    const ElfW(Dyn) *dinamik = nullptr;
    bool icinde = false;
    for (int i = 0; i < bilgi->dlpi_phnum; ++i) {
        const ElfW(Phdr) &p = bilgi->dlpi_phdr[i];
        const std::uintptr_t bas = bilgi->dlpi_addr + p.p_vaddr;
        if (p.p_type == PT_LOAD && arama->adres >= bas && arama->adres < bas + p.p_memsz)
            icinde = true;
        else if (p.p_type == PT_DYNAMIC)
            dinamik = reinterpret_cast<const ElfW(Dyn) *>(bas);
    }
    if (!icinde)
        return 0;
    if (!dinamik)
        return 1;
    std::uintptr_t tablo = 0;
    std::size_t boyut = 0;
    for (const ElfW(Dyn) *d = dinamik; d->d_tag != DT_NULL; ++d) {
        if (d->d_tag == DT_RELA)
            tablo = d->d_un.d_ptr;
        else if (d->d_tag == DT_RELASZ)
            boyut = d->d_un.d_val;
    }
    if (!tablo || !boyut)
        return 1;
    // glibc turns the dynamic section's addresses into run-time ones at load; a loader that
    // leaves them as linked gives the offset from the object's base.
    if (tablo < bilgi->dlpi_addr)
        tablo += bilgi->dlpi_addr;
    if (saltOkunurParcada(bilgi, tablo, boyut)) {
        arama->bas = tablo;
        arama->boyut = boyut;
    }
    return 1;
}

} // namespace

std::size_t konumlamaTablosunuBirak(const void *adres) {
    Arama arama;
    arama.adres = reinterpret_cast<std::uintptr_t>(adres);
    dl_iterate_phdr(&nesneyiBul, &arama);
    if (!arama.boyut)
        return 0;
    // Only the pages wholly inside the table: those at its ends share bytes with what lies
    // beside it.
    const auto sayfa = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t bas = (arama.bas + sayfa - 1) / sayfa * sayfa;
    const std::uintptr_t son = (arama.bas + arama.boyut) / sayfa * sayfa;
    if (son <= bas)
        return 0;
    if (madvise(reinterpret_cast<void *>(bas), son - bas, MADV_DONTNEED) != 0)
        return 0;
    return son - bas;
}

#else

std::size_t konumlamaTablosunuBirak(const void *) {
    return 0;
}

#endif

} // namespace tarvix
