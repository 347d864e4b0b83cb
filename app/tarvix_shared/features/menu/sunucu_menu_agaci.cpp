/*
 * Turns the menu's JSON into a SunucuMenuAgaci and hashes the tree's types. fromJson hands one
 * Okuyucu to altOku and modulOku, so a wrong type found at any depth ends up in the same place.
 * Reading goes on with empty values after such a find, and the single check at the end of fromJson
 * decides whether the tree is given out. The hash functions build on each other from the sub-entry
 * up to the whole tree.
 */
#include "app/tarvix_shared/features/menu/sunucu_menu_agaci.h"

#include <cmath>
#include <limits>

namespace tarvix {

namespace {

// Reads the menu's keys; the first value of a wrong type is remembered and spoils the tree.
class Okuyucu {
public:
    bool bozuk() const { return !hata_.isEmpty(); }
    const QString &hata() const { return hata_; }

    QString metin(const Json &nesne, const char *anahtar) {
        const auto it = nesne.find(anahtar);
        if (it == nesne.end() || it->is_null())
            return {};
        if (!it->is_string()) {
            bozuldu(anahtar, "metin");
            return {};
        }
        // get_ref looks at the stored string without copying it and throws on another type, so the
        // is_string test has to come first.
        return QString::fromStdString(it->get_ref<const std::string &>());
    }

    // The text, or varsayilan when the key is absent or null.
    QString metinYoksa(const Json &nesne, const char *anahtar, const QString &varsayilan) {
        // A text that is present but empty stays empty. A value of a wrong type goes on to metin,
        // which records it and gives an empty text, not varsayilan.
        const auto it = nesne.find(anahtar);
        if (it == nesne.end() || it->is_null())
            return varsayilan;
        return metin(nesne, anahtar);
    }

    // Static because it never records anything: 1 or "true" reads as false and leaves the tree
    // readable, unlike a wrong type in the other readers.
    static bool bayrak(const Json &nesne, const char *anahtar) {
        const auto it = nesne.find(anahtar);
        return it != nesne.end() && it->is_boolean() && it->get<bool>();
    }

    qint64 tamSayi(const Json &nesne, const char *anahtar) {
        const auto it = nesne.find(anahtar);
        if (it == nesne.end() || it->is_null())
            return 0;
        // Unsigned values are capped before the cast, since one above the qint64 maximum would
        // turn negative.
        if (it->is_number_integer())
            return it->is_number_unsigned()
                       ? qint64(std::min<std::uint64_t>(it->get<std::uint64_t>(),
                                                        std::numeric_limits<qint64>::max()))
                       : it->get<qint64>();
        if (it->is_number_float()) {
            // The fraction is cut toward zero: 12.9 gives 12 and -12.9 gives -12. The limits of
            // 9.2e18 lie just inside the qint64 range of about 9.223e18, so whatever reaches the
            // cast fits.
            const double d = std::trunc(it->get<double>());
            if (std::isnan(d))
                return 0;
            // Out-of-range doubles would be undefined behaviour when cast.
            if (d >= 9.2e18)
                return std::numeric_limits<qint64>::max();
            if (d <= -9.2e18)
                return std::numeric_limits<qint64>::min();
            return qint64(d);
        }
        bozuldu(anahtar, "sayı");
        return 0;
    }

    // The object under the key; an absent or null one reads as empty.
    const Json &nesne(const Json &ust, const char *anahtar) {
        // The method returns a reference, so the empty object must outlive the call; a local one
        // would leave it dangling.
        static const Json bos = Json::object();
        const auto it = ust.find(anahtar);
        if (it == ust.end() || it->is_null())
            return bos;
        if (!it->is_object()) {
            bozuldu(anahtar, "nesne");
            return bos;
        }
        return *it;
    }

    // The objects of the list under the key; members that are not objects are skipped.
    QList<const Json *> liste(const Json &ust, const char *anahtar) {
        // The pointers lead into ust, which must stay alive and unchanged while the list is used.
        // The list [1, {}, "x"] gives one pointer and records no error.
        QList<const Json *> sonuc;
        const auto it = ust.find(anahtar);
        if (it == ust.end() || it->is_null())
            return sonuc;
        if (!it->is_array()) {
            bozuldu(anahtar, "liste");
            return sonuc;
        }
        for (const Json &uye : *it)
            if (uye.is_object())
                sonuc.append(&uye);
        return sonuc;
    }

private:
    void bozuldu(const char *anahtar, const char *beklenen) {
        // Only the first find is kept. It names the key but not the place, so a bad "etiket" reads
        // the same for a group, a module or a sub-entry.
        if (hata_.isEmpty())
            hata_ = QStringLiteral("menü okunamadı: \"%1\" %2 değil")
                        .arg(QLatin1String(anahtar), QString::fromUtf8(beklenen));
    }

    QString hata_;
};

SunucuMenuAlt altOku(Okuyucu &o, const Json &j) {
    SunucuMenuAlt alt;
    alt.anahtar = o.metin(j, "anahtar");
    alt.etiket = o.metin(j, "etiket");
    alt.rota = o.metin(j, "rota");
    alt.acik = Okuyucu::bayrak(j, "acik");
    // Here a separator is known by its own flag alone; an empty route does not make one.
    alt.ayrac = Okuyucu::bayrak(j, "ayrac");
    alt.kurulumGerekli = Okuyucu::bayrak(j, "kurulum_gerekli");
    alt.kurulumRota = o.metin(j, "kurulum_rota");
    alt.ikon = o.metin(j, "ikon");
    const QString pazaryeri = o.metin(j, "pazaryeri");
    if (!pazaryeri.isEmpty())
        alt.pazaryeri = pazaryeri;
    return alt;
}

SunucuMenuModul modulOku(Okuyucu &o, const Json &j) {
    SunucuMenuModul modul;
    modul.anahtar = o.metin(j, "anahtar");
    modul.etiket = o.metin(j, "etiket");
    modul.rota = o.metin(j, "rota");
    modul.grup = o.metin(j, "grup");
    modul.acik = Okuyucu::bayrak(j, "acik");
    modul.ikonSvg = o.metin(j, "ikon_svg");
    for (const Json *alt : o.liste(j, "altlar"))
        modul.altlar.append(altOku(o, *alt));
    return modul;
}

} // namespace

std::optional<SunucuMenuAgaci> SunucuMenuAgaci::fromJson(const Json &json, QString *hata) {
    if (!json.is_object()) {
        if (hata)
            *hata = QStringLiteral("menü okunamadı: nesne değil");
        return std::nullopt;
    }
    Okuyucu o;
    SunucuMenuAgaci agac;
    agac.surum = o.metin(json, "surum");

    const Json &firma = o.nesne(json, "firma");
    agac.firma.ad = o.metin(firma, "ad").trimmed();
    agac.firma.logoUrl = o.metin(firma, "logo_url").trimmed();

    const Json &destek = o.nesne(json, "destek");
    // The default is the field's own initial value. Trimming comes after the choice, so a text of
    // blanks becomes empty and does not bring the default back.
    agac.destek.rota = o.metinYoksa(destek, "rota", agac.destek.rota).trimmed();
    agac.destek.etiket = o.metinYoksa(destek, "etiket", agac.destek.etiket).trimmed();
    agac.destek.okunmamis = o.tamSayi(destek, "okunmamis");

    for (const Json *grup : o.liste(json, "gruplar"))
        agac.gruplar.append({o.metin(*grup, "anahtar"), o.metin(*grup, "etiket")});
    for (const Json *modul : o.liste(json, "moduller"))
        agac.moduller.append(modulOku(o, *modul));

    // This must stay behind the last read, or a wrong type found later would go unnoticed. On
    // success hata is left untouched.
    if (o.bozuk()) {
        if (hata)
            *hata = o.hata();
        return std::nullopt;
    }
    return agac;
}

// Each of these hashes covers the fields that the type's defaulted operator== compares. A new
// field belongs in its type's hash too, or trees that differ only there will collide.
size_t qHash(const SunucuMenuFirma &k, size_t seed) noexcept {
    return qHashMulti(seed, k.ad, k.logoUrl);
}

size_t qHash(const SunucuMenuDestek &k, size_t seed) noexcept {
    return qHashMulti(seed, k.rota, k.etiket, k.okunmamis);
}

size_t qHash(const SunucuMenuGrup &k, size_t seed) noexcept {
    return qHashMulti(seed, k.anahtar, k.etiket);
}

size_t qHash(const SunucuMenuAlt &k, size_t seed) noexcept {
    // The optional goes in as a flag and a text, so no marketplace and an empty one, which compare
    // unequal, also hash from different input.
    return qHashMulti(seed, k.anahtar, k.etiket, k.rota, k.acik, k.ayrac, k.kurulumGerekli, k.kurulumRota,
                      k.ikon, k.pazaryeri.has_value(), k.pazaryeri.value_or(QString()));
}

size_t qHash(const SunucuMenuModul &k, size_t seed) noexcept {
    // qHashRange depends on the order, as the comparison of the lists does: the same sub-entries
    // in another order are another module.
    return qHashMulti(seed, k.anahtar, k.etiket, k.rota, k.grup, k.acik, k.ikonSvg,
                      qHashRange(k.altlar.cbegin(), k.altlar.cend()));
}

size_t qHash(const SunucuMenuAgaci &k, size_t seed) noexcept {
    return qHashMulti(seed, k.surum, k.firma, k.destek, qHashRange(k.gruplar.cbegin(), k.gruplar.cend()),
                      qHashRange(k.moduller.cbegin(), k.moduller.cend()));
}

} // namespace tarvix
