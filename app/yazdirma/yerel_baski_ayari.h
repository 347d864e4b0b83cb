#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <QString>

#include <optional>

namespace tarvix {

// This computer's label-printing setting ("etiket_yazici.json"): the label printer, copies of
// each label, the old per-computer automatic-printing switch and the installation id. Immutable;
// the printer name is always trimmed and the copies always within 1..3.
class YerelBaskiAyari {
public:
    YerelBaskiAyari() = default;
    YerelBaskiAyari(bool aktif, QString yazici, int kopya, QString kurulumId);

    bool aktif() const { return aktif_; }
    const QString &yazici() const { return yazici_; }
    int kopya() const { return kopya_; }
    // A lower-case 8-4-4-4-12 GUID, or empty.
    const QString &kurulumId() const { return kurulumId_; }

    YerelBaskiAyari copyWith(std::optional<bool> aktif = {}, std::optional<QString> yazici = {},
                             std::optional<int> kopya = {}, std::optional<QString> kurulumId = {}) const;

    // The lenient reader of the file's object: mistyped values read as their defaults.
    static YerelBaskiAyari json(const Json &nesne);
    // {"surum": 1, "aktif", "yazici", "kopya", "kurulum_id"} in that order.
    Json toJson() const;

    bool operator==(const YerelBaskiAyari &) const = default;

private:
    bool aktif_ = false;
    QString yazici_;
    int kopya_ = 1;
    QString kurulumId_;
};

size_t qHash(const YerelBaskiAyari &a, size_t tohum = 0);

// Whether a text is an installation id: lower-case 8-4-4-4-12 hexadecimal digits.
bool guidMi(const QString &metin);

} // namespace tarvix
