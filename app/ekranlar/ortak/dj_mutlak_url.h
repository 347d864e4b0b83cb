#pragma once

#include <QString>
#include <QUrl>

namespace tarvix {

// An address the server gave, made absolute: trimmed; empty stays empty; an absolute web address
// (http, https) or a data address stays as it is; "//host/x" gets the secure scheme; any other
// text is a path joined to the web origin (scheme, host and port of webKoku) with one slash.
QString djMutlakUrl(const QString &adres, const QUrl &webKoku);

// The same scheme, host and port (a missing port read as the scheme's own).
bool djAyniKaynak(const QUrl &a, const QUrl &b);

} // namespace tarvix
