#pragma once

namespace tarvix {

// Hands the heap's free pages back to the system. The allocator keeps what a large picture
// freed for later use, in the middle of the heap where it cannot shrink; after a screen full of
// pictures goes, that is megabytes the next screen may never need. Does nothing where the C
// library has no such call.
void bosBellegiBirak();

} // namespace tarvix
