#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace tarvix {

// The web panel's public sign-in page on the API host: the API base's scheme, host and port with
// the path "/login" and "lang" set to the language code.
QUrl girisSayfasiAdresi(const QUrl &apiTaban, const QString &dil);

// Where a slide's picture may be loaded from: the page's value trimmed and, when relative,
// resolved against the page's address; only http and https addresses with a host pass. Other
// schemes (file:, data:, javascript: …) give nullopt, and the slide shows its icon instead.
std::optional<QUrl> slaytGorselAdresi(const QString &gorsel, const QUrl &sayfa);

} // namespace tarvix
