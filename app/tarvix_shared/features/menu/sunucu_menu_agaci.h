#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>

namespace tarvix {

// The server's menu (GET "/menu") as one immutable tree. Keys are read leniently: an absent or
// null text is empty, a flag is true only for JSON true, an absent list is empty and list
// members that are not objects are skipped. A value of another type than expected (a number
// where a text belongs, a text where a list belongs) makes the whole tree unreadable:
// fromJson gives none, and the caller keeps what it had.

// The company shown in the sidebar.
struct SunucuMenuFirma {
    QString ad;      // trimmed
    QString logoUrl; // "logo_url", trimmed

    bool operator==(const SunucuMenuFirma &) const = default;
};

// The support entry.
struct SunucuMenuDestek {
    QString rota = QStringLiteral("/destek");          // trimmed; the default only when absent
    QString etiket = QStringLiteral("Destek Merkezi"); // trimmed; the default only when absent
    qint64 okunmamis = 0;                              // unread support replies

    bool operator==(const SunucuMenuDestek &) const = default;
};

struct SunucuMenuGrup {
    QString anahtar;
    QString etiket;

    bool operator==(const SunucuMenuGrup &) const = default;
};

// One sub-entry of a module. Texts are kept as sent.
struct SunucuMenuAlt {
    QString anahtar;
    QString etiket;
    QString rota; // path and query
    bool acik = false;
    bool ayrac = false; // a separator line, not a link
    bool kurulumGerekli = false;
    QString kurulumRota;
    QString ikon;                     // a symbol name such as "bi-truck"
    std::optional<QString> pazaryeri; // marketplace channel code; an empty text is none

    bool operator==(const SunucuMenuAlt &) const = default;
};

// One module of the sidebar. Texts are kept as sent.
struct SunucuMenuModul {
    QString anahtar;
    QString etiket;
    QString rota;
    QString grup;
    bool acik = false;
    QString ikonSvg; // the module's icon as SVG markup
    QList<SunucuMenuAlt> altlar;

    bool operator==(const SunucuMenuModul &) const = default;
};

struct SunucuMenuAgaci {
    QString surum; // not trimmed
    SunucuMenuFirma firma;
    SunucuMenuDestek destek;
    QList<SunucuMenuGrup> gruplar;
    QList<SunucuMenuModul> moduller;

    // None when the value is not an object or a key has the wrong type; hata then says which.
    static std::optional<SunucuMenuAgaci> fromJson(const Json &json, QString *hata = nullptr);

    bool operator==(const SunucuMenuAgaci &) const = default;
};

size_t qHash(const SunucuMenuFirma &k, size_t seed = 0) noexcept;
size_t qHash(const SunucuMenuDestek &k, size_t seed = 0) noexcept;
size_t qHash(const SunucuMenuGrup &k, size_t seed = 0) noexcept;
size_t qHash(const SunucuMenuAlt &k, size_t seed = 0) noexcept;
size_t qHash(const SunucuMenuModul &k, size_t seed = 0) noexcept;
size_t qHash(const SunucuMenuAgaci &k, size_t seed = 0) noexcept;

} // namespace tarvix
