#pragma once

// The catalogue's one error record of its own, apart from its records and client so that the
// screens that only show a failure do not rebuild with the error record.

#include "app/ekranlar/eticaret/et_hata.h"

#include <utility>

namespace tarvix {

// A channel override the server wants confirmed before it is written ("onay").
class KtOnayGerekli : public EtHata {
public:
    explicit KtOnayGerekli(EtHata kaynak) : EtHata(std::move(kaynak)) {}
};

} // namespace tarvix
