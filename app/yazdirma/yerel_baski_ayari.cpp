/*
 * Normalises the printing setting and converts it to and from JSON. The JSON reader and copyWith
 * both end in the four-argument constructor, which trims the printer name and limits the copies,
 * so no other path has to repeat those rules. That constructor stores the installation id as
 * given; only the JSON reader checks its form.
 */
#include "app/yazdirma/yerel_baski_ayari.h"

#include <QHashFunctions>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace tarvix {

YerelBaskiAyari::YerelBaskiAyari(bool aktif, QString yazici, int kopya, QString kurulumId)
    : aktif_(aktif), yazici_(yazici.trimmed()), kopya_(std::clamp(kopya, 1, 3)),
      kurulumId_(std::move(kurulumId)) {}

YerelBaskiAyari YerelBaskiAyari::copyWith(std::optional<bool> aktif, std::optional<QString> yazici,
                                          std::optional<int> kopya, std::optional<QString> kurulumId) const {
    return YerelBaskiAyari(aktif.value_or(aktif_), yazici.value_or(yazici_), kopya.value_or(kopya_),
                           kurulumId.value_or(kurulumId_));
}

bool guidMi(const QString &metin) {
    static const QRegularExpression kDesen(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    return kDesen.match(metin).hasMatch();
}

namespace {

// A missing value gives 1 and numbers outside 1..3 move to the nearest end: 7 gives 3, 2.9 is cut
// to 2. The text "2" gives 2, while "2.5", true and null do not parse as whole numbers and give 1.
int kopyaOku(const Json *d) {
    if (!d)
        return 1;
    if (d->is_number_integer())
        return int(std::clamp<long long>(d->get<long long>(), 1, 3));
    if (d->is_number_float()) {
        const double v = d->get<double>();
        // Clamping before the cast keeps a double too large for int, such as 1e300, from reaching
        // the conversion, which would be undefined.
        return std::isfinite(v) ? int(std::clamp(std::trunc(v), 1.0, 3.0)) : 1;
    }
    // Anything else as text, parsed as a whole number.
    const QString metin =
        d->is_string() ? QString::fromStdString(d->get<std::string>()) : QString::fromStdString(d->dump());
    bool tamam = false;
    const qlonglong n = metin.trimmed().toLongLong(&tamam);
    return tamam ? int(std::clamp<qlonglong>(n, 1, 3)) : 1;
}

// The pointer refers into nesne, so it may be used only while that object lives unchanged.
const Json *bul(const Json &nesne, const char *anahtar) {
    const auto it = nesne.find(anahtar);
    return it == nesne.end() ? nullptr : &*it;
}

} // namespace

YerelBaskiAyari YerelBaskiAyari::json(const Json &nesne) {
    if (!nesne.is_object())
        return {};
    const Json *aktif = bul(nesne, "aktif");
    const Json *yazici = bul(nesne, "yazici");
    const Json *kurulum = bul(nesne, "kurulum_id");
    QString id;
    if (kurulum && kurulum->is_string()) {
        // Trimming and lower-casing come before the check, so an id typed in capitals is kept in
        // its lower-case form.
        id = QString::fromStdString(kurulum->get<std::string>()).trimmed().toLower();
        if (!guidMi(id))
            id.clear();
    }
    return YerelBaskiAyari(aktif && aktif->is_boolean() && aktif->get<bool>(),
                           yazici && yazici->is_string() ? QString::fromStdString(yazici->get<std::string>())
                                                         : QString(),
                           kopyaOku(bul(nesne, "kopya")), id);
}

Json YerelBaskiAyari::toJson() const {
    Json j = Json::object();
    j["surum"] = 1;
    j["aktif"] = aktif_;
    j["yazici"] = yazici_.toStdString();
    j["kopya"] = kopya_;
    j["kurulum_id"] = kurulumId_.toStdString();
    return j;
}

size_t qHash(const YerelBaskiAyari &a, size_t tohum) {
    // Covers the same four fields as the defaulted equality, so equal settings hash alike; a new
    // field belongs in both.
    return qHashMulti(tohum, a.aktif(), a.yazici(), a.kopya(), a.kurulumId());
}

} // namespace tarvix
