#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace tarvix {

// The web panel's base address, a setting of the build: "https://" and a host, no trailing "/".
QUrl webPanelAdresi();

// The address that siteyiAc opens for a value, or none when it is refused. A value beginning
// with "http" must be a whole http or https address (of any host: links to outside pages come
// this way) without a user part ("https://panel…@other.host" shows one host and opens
// another). Any other value is a path of the web panel: it must begin with "/" and, put after
// the panel's base, still name the panel's own host; the empty text is the base itself. Values
// come from the server too, so "httpx:…" or "@other.host/x" must not open a handler or another
// host.
std::optional<QUrl> siteAdresi(const QString &deger, const QUrl &panel = webPanelAdresi());

// Opens the address of siteAdresi in the system browser through QDesktopServices::openUrl (so a
// URL handler set with QDesktopServices::setUrlHandler takes it instead, as tests do). A refused
// value is logged and nothing opens; whether the browser opened is not reported.
void siteyiAc(const QString &deger);

} // namespace tarvix
