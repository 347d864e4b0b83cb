#pragma once

#include <QtGlobal>

#include <optional>

namespace tarvix {

struct AuthState;

// Who is signed in: the user and the company they signed in to. A session's container holds it
// (oturumKapsayicisiKur); what belongs to one sign-in (the menu, the top-bar summary, the session
// identifier of the bottom bar) is keyed by it.
struct OturumKimligi {
    qint64 kullaniciId = 0;
    qint64 firmaId = 0;

    bool operator==(const OturumKimligi &) const = default;

    // None unless the state is signed in.
    static std::optional<OturumKimligi> durumdan(const AuthState &durum);
};

} // namespace tarvix
