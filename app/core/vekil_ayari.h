#pragma once

#include <QString>

#include <optional>

class QProcessEnvironment;
class QUrl;

namespace tarvix {

// The user's manual proxy settings, read once at start. On this system they come from the
// standard proxy environment variables (lower case first, as curl reads them), mapped onto
// the fields the proxy choice works with:
//   etkin     on when https_proxy or http_proxy names a proxy
//   sunucu    one entry for every scheme when both name the same proxy, else
//             "http=…;https=…" with the ones that are set: like curl and most tools, each
//             variable serves only its own scheme. User name and password are dropped from
//             the addresses: they would end up in the log, and the proxy choice has no place
//             for them.
//   istisna   no_proxy as a ";"-separated bypass list: "example.com" covers the domain and
//             its sub-domains, ".example.com" only the sub-domains, "*" every host
//   pacAdresi always empty: an auto-configuration script is never evaluated
struct VekilAyari {
    bool etkin = false;
    QString sunucu;
    QString istisna;
    QString pacAdresi;

    // The settings of this process's environment. Reading the environment cannot fail, so
    // this gives none only for symmetry with callers that expect an unreadable store.
    static std::optional<VekilAyari> kayittanOku();
    // The mapping itself, for a given environment.
    static VekilAyari ortamdan(const QProcessEnvironment &ortam);

    // A manual proxy is in force: enabled and a non-blank proxy list.
    bool elleVekilVar() const { return etkin && !sunucu.trimmed().isEmpty(); }
    // The proxy choice for one request (see vekilSec).
    QString proxySec(const QUrl &adres) const;

    bool operator==(const VekilAyari &) const = default;
};

} // namespace tarvix
