#pragma once

#include "demo_sunucu/demo_json.h"
#include "demo_sunucu/demo_yanit.h"

#include <optional>
#include <variant>

namespace tarvix::demo {
class DemoVeri;
} // namespace tarvix::demo

namespace tarvix::demo::cari {

// Stores a new account (id none) or the keys of the body over a stored one, as the company's
// server does: the body's "ad" is the short name; a code already in use is a 409 without field
// errors; unreadable IBANs, a negative credit limit or a missing name are 422s whose "hatalar"
// name the fields ("bankalar.0.iban"). Gives the stored account's id, or the refusal.
std::variant<qint64, DemoYanit> cariKaydet(DemoVeri &veri, const Json &govde, std::optional<qint64> id);

} // namespace tarvix::demo::cari
