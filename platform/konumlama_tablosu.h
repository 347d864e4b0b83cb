#pragma once

#include <cstddef>

namespace tarvix {

// Hands back the pages of a loaded library's relocation table (.rela.dyn). The loader reads the
// whole table once, to fill in the library's pointers (vtables, type info, meta-objects), and
// never again: for app.so that is over 2 MB of the process's resident memory with no use after
// the load. The pages belong to the file, so dropping them loses nothing; a later read would
// find the same bytes. The library is the one that holds adres. Returns the bytes given back; 0
// where the object has no such table, or where the C library or the system does not say where it
// lies.
std::size_t konumlamaTablosunuBirak(const void *adres);

// The same for every object loaded so far (the program, Qt, the C++ and Unicode libraries, app.so
// and what they brought): their tables are read once at their load too. Returns the bytes given
// back in all.
std::size_t konumlamaTablolariniBirak();

} // namespace tarvix
