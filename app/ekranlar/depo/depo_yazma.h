#pragma once

namespace tarvix {

// Which kind of warehouse write a request is: the text of its open outcome tells the user where to
// look. Apart from the error record (depo_hata.h), so that the clients' headers name it without it.
enum class DepoYazma {
    hareket, // a card or movement write: the latest movements
    ham,     // a write whose refusal is read as a result (transfer status, hand-out): the list
    fiyat,   // a price apply or undo: the operation history
};

} // namespace tarvix
