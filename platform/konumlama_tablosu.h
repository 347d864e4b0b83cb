#pragma once

#include <cstddef>
#include <vector>

namespace tarvix {

// Hands back the pages of a loaded library's relocation table (.rela.dyn). The loader reads the
// whole table once, to fill in the library's pointers (vtables, type info, meta-objects), and
// never again: for Qt's libraries and the C++ library together about 1.5 MB of the process's
// resident memory with no use after the load (app.so's is 0.3 MB, its relative relocations being
// packed apart). The pages belong to the file, so dropping them loses nothing; a later read would
// find the same bytes. The library is the one that holds adres. Returns the bytes given back; 0
// where the object has no such table, or where the C library or the system does not say where it
// lies.
std::size_t konumlamaTablosunuBirak(const void *adres);

// The same for every object loaded so far (the program, Qt, the C++ and Unicode libraries, app.so
// and what they brought): their tables are read once at their load too. Returns the bytes given
// back in all.
std::size_t konumlamaTablolariniBirak();

// Hands back the resident pages of the read-only loaded segments (code, constants, the embedded
// resources) of the library that holds adres. Start-up runs through code and data it never
// needs again: the static initialisers, the set-up of the first screen, the texts and tables of
// every module's registration; their pages stay resident, since nothing but a shortage of memory
// takes file pages from a process. Once the start is over, what is still used comes back from
// the file as it is touched (from the page cache, at the cost of a page fault) and the rest stays
// out. Nothing written is lost: a writable segment (the relocated pointers) is left whole, as is
// every page the process wrote into (a debugger's breakpoint) and all of a library whose code the
// loader patched in place. Returns the resident bytes given back; 0 where adres lies in no loaded
// library or the system does not say which pages are the file's.
std::size_t saltOkunurSayfalariBirak(const void *adres);

// An address inside every object loaded so far (its first loaded byte), sorted: taken before a
// library is loaded, it tells afterwards which objects came with it (yeniNesneler), so that what a
// feature loaded for a moment can hand back its pages once the feature is quiet again.
std::vector<const void *> yukluNesneler();
// Those of the objects loaded now that onceki (from yukluNesneler) does not hold.
std::vector<const void *> yeniNesneler(const std::vector<const void *> &onceki);

} // namespace tarvix
