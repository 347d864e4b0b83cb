#pragma once

#include "app/core/eposta.h"

#include <QString>

#include <optional>

namespace tarvix {

struct AuthState;
struct GirisMetni;

enum class GirisHataTuru {
    kimlik,   // the server refused the credentials
    baglanti, // anything else: no connection, server or gateway trouble, unexpected errors
};

// The resolved error of one failed sign-in, as the login card's error box shows it.
struct GirisHatasi {
    GirisHataTuru tur = GirisHataTuru::baglanti;
    QString baslik;
    std::optional<QString> detay; // always none for kimlik

    bool operator==(const GirisHatasi &) const = default;
};

// Turns the session state after a failed sign-in into the message for the user. The texts the
// server and the error model produce in Turkish are compared as such whatever the language; the
// replacements come from metin.
GirisHatasi girisHatasiniCoz(const AuthState &durum, const GirisMetni &metin);

} // namespace tarvix
