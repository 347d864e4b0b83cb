#pragma once

#include <QString>
#include <QUrl>

namespace tarvix {

// The API's base address: "https://" + the API host of the build + "/api/mobile". The environment
// variable TARVIX_API_URL replaces it as a whole (the stand-in server, tests) when it is https, or
// plain http to this computer (127.0.0.0/8, ::1, localhost); any other value is refused with a log
// line and the built-in address stays.
QUrl apiTabanUrl();

// The same rule over given values.
QUrl apiTabanUrl(const QString &apiHost, const QString &ortamDegeri);

// 127.0.0.0/8, ::1 or "localhost".
bool yerelHostMu(const QString &host);

} // namespace tarvix
