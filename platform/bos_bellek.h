#pragma once

#include <cstddef>

namespace tarvix {

// Hands the heap's free pages back to the system. The allocator keeps what a large picture
// freed for later use, in the middle of the heap where it cannot shrink; after a screen full of
// pictures goes, that is megabytes the next screen may never need. Does nothing where the C
// library has no such call.
void bosBellegiBirak();

// From here on a block of kBuyukBlok bytes or more is mapped from the system on its own and
// handed back whole when freed. The C library starts so at 128 KiB but moves the line up to the
// size of each such block freed (up to 32 MiB); after that, the large blocks of a state read
// again and again (tens of megabytes at each reload) come from the heap, where the old state's
// place and the new one's take turns and freeing leaves pages of both resident: the process
// then stepped between two sizes about 7 MiB apart, one reload to the next. A fixed line keeps
// where each reload's blocks live the same. The program sets it once at its start. Does nothing
// where the C library has no such setting.
void buyukBloklarSistemden();
inline constexpr std::size_t kBuyukBlok = std::size_t(1) << 20;

} // namespace tarvix
