#pragma once

// The module's ordinary write flow, a DjKayit under DjHata, named for the headers that hold one
// without the flow's own header.

namespace tarvix {

class DjHata;
struct DjKayit;
template <class T, class E> class YazmaAkisi;

using DjKayitAkisi = YazmaAkisi<DjKayit, DjHata>;

} // namespace tarvix
