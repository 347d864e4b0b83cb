#pragma once

// The stock synchronisation answer read straight from its text: the records of the long lists of
// "data" come out one by one as the parser meets them, and no document of the whole answer is
// built. What is not a record (the envelope, "success", "message", …) is built as the parser's
// own document would be, with the record lists left empty.

#include "app/tarvix_shared/core/json_fwd.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace tarvix::ssy {

// The lists of "data" the state reads, by their key.
enum class Liste { yok, pazaryeri, urun, depo, esleme, alarm };

Liste listeAdi(std::string_view anahtar);

// Where the records go. A list's records are dropped when its key comes again (a key given twice
// keeps its last value, as the document would).
class OkumaAlicisi {
public:
    virtual ~OkumaAlicisi() = default;
    virtual void temizle(Liste l) = 0;
    // One record: an object holding the record's fields (the keys alanlar gives for its list;
    // for a list without them, every field). An absent field is held as null, which every
    // reader reads as it reads an absent one. Valid only during the call.
    virtual void kayit(Liste l, const Json &nesne) = 0;
    // The keys a list's readers read (those alone are kept); empty: the whole record is built.
    virtual std::span<const std::string_view> alanlar(Liste l) const = 0;
};

// Reads the text: false when it is not one JSON value (zarf untouched). Containers nested deeper
// than 64 levels are dropped unread. A list of "data" takes the objects of an array, or of an
// object's values; anything else in it is left out, as crL leaves it.
bool tekGecisteOku(const char *bas, const char *son, OkumaAlicisi &alici, Json &zarf);

// The text's first bytes that tekGecisteOkuBirakarak leaves as they are.
inline constexpr std::size_t kBirakilmayanBas = std::size_t(1) << 20;

// As tekGecisteOku, giving the pages of the text the parser has passed (after its first
// kBirakilmayanBas bytes) back to the system as it goes: the text of an answer of tens of
// megabytes then shrinks as the state read from it grows, instead of both being whole at the end
// of the read. The text is not to be read again past its head: what was given back reads as
// zeros. For a text nothing else holds.
bool tekGecisteOkuBirakarak(char *bas, char *son, OkumaAlicisi &alici, Json &zarf);

// A text that comes in pieces, in order.
class ParcaKaynagi {
public:
    virtual ~ParcaKaynagi() = default;
    // The next piece, waiting for it while none is there yet; empty once the text has ended. What
    // it gives is valid until the next call, which lets it go.
    virtual std::string_view sonraki() = 0;
};

// As tekGecisteOku, over a text taken from kaynak piece by piece as the parser comes to it, so no
// more of it is held than the piece being read. bas gets the text's first kBirakilmayanBas bytes
// (what a text that does not read leaves as the envelope). After a failure only the pieces that
// head still needs are asked for.
bool tekGecisteOkuParcali(ParcaKaynagi &kaynak, OkumaAlicisi &alici, Json &zarf, std::string &bas);

} // namespace tarvix::ssy
