#pragma once

#include <QString>

#include <optional>

class QUrl;

namespace tarvix {

struct VekilAyari;

// The proxy decision for one request, as a text in the proxy-list form the HTTP layer knows:
// "DIRECT", or "PROXY host:port; DIRECT" (try the proxy, else connect directly).
QString vekilSec(const QUrl &adres, const VekilAyari &ayar);

// host:port of the proxy that `sunucu` (a proxy list: either one entry for every scheme, or
// entries "scheme=host:port" separated by ";" or white space) names for this scheme; "ws" and
// "wss" follow "http" and "https". None when the list names no usable proxy for it.
std::optional<QString> vekilHedefi(const QString &sunucu, const QString &sema);

// True when a request to host:port must bypass the proxy: loopback always, otherwise when an
// entry of the ";"-separated `istisna` list matches ("<local>" for names without a dot, "*"
// as a wildcard, an entry with a port only for that port).
bool vekilAtlanirMi(const QString &host, int port, const QString &istisna);

} // namespace tarvix
