/*
 * Reads a template's JSON map into an immutable settings object. An empty map takes fixed
 * defaults; otherwise each number goes through a lenient reader and is clamped to its range, so
 * the drawing code can rely on the limits. Field visibility is kept as a table of flags in which a
 * missing name means shown.
 */
#include "app/yazdirma/etiket/etiket_sablon_ayari.h"

#include "app/tarvix_shared/core/json.h"
#include "app/yazdirma/etiket/etiket_okuyuculari.h"

#include <algorithm>

namespace tarvix {

namespace {

// A missing key gives a shared null value, which the readers turn into their defaults. The
// reference is valid only as long as the map.
const Json &alan(const Json &harita, std::string_view anahtar) {
    static const Json bos;
    const auto bulunan = harita.find(anahtar);
    return bulunan == harita.end() ? bos : *bulunan;
}

double tamSayiAlani(const Json &harita, std::string_view anahtar, qint64 varsayilan, qint64 enAz,
                    qint64 enCok) {
    // The fraction is cut before clamping: for en_mm, "99.9" gives 99, 500 gives 300 and a missing
    // key 100.
    return double(std::clamp(tamSayiOku(alan(harita, anahtar), varsayilan), enAz, enCok));
}

Json gosterilenAlanKaynagi(const Json &harita) {
    // An object under "alanlar" wins over the JSON text. When neither can be used the null result
    // leaves the flag table empty, so every field is shown.
    const Json &alanlar = alan(harita, "alanlar");
    if (alanlar.is_object())
        return alanlar;
    const Json &metin = alan(harita, "alanlar_json");
    if (metin.is_string()) {
        const std::string &ham = metin.get_ref<const std::string &>();
        if (!QString::fromStdString(ham).trimmed().isEmpty()) {
            Json cozulen = jsonOku(ham);
            if (!cozulen.is_discarded())
                return cozulen;
        }
    }
    return Json();
}

} // namespace

EtiketSablonAyari EtiketSablonAyari::oku(const Json &harita) {
    EtiketSablonAyari ayar;
    if (!harita.is_object() || harita.empty()) {
        for (const char *acikAlan : {"logo", "firma_adi", "mahalle", "ilce_il", "siparis_no", "kargo_firma",
                                     "pazaryeri", "dikey_barkod", "hediye"})
            ayar.alanlar_.insert(QString::fromLatin1(acikAlan), true);
        // These two need an explicit false, because acik shows a field that is absent.
        ayar.alanlar_.insert(QStringLiteral("posta_kodu"), false);
        ayar.alanlar_.insert(QStringLiteral("telefon"), false);
        return ayar;
    }

    const Json kaynak = haritaOku(gosterilenAlanKaynagi(harita));
    for (auto it = kaynak.begin(); it != kaynak.end(); ++it)
        ayar.alanlar_.insert(QString::fromStdString(it.key()), mantikOku(it.value()));

    ayar.enMm_ = tamSayiAlani(harita, "en_mm", 100, 40, 300);
    ayar.boyMm_ = tamSayiAlani(harita, "boy_mm", 100, 40, 300);
    ayar.yaziPt_ = std::clamp(sayiOku(alan(harita, "yazi_pt"), 10), 6.0, 16.0);
    // A missing key would read as false and switch off the bold default, so its presence is
    // checked first.
    if (harita.contains("kalin"))
        ayar.kalin_ = mantikOku(alan(harita, "kalin"));
    ayar.logoBoyMm_ = tamSayiAlani(harita, "logo_boy_mm", 12, 6, 30);
    const QString konum = metinOku(alan(harita, "logo_konum")).trimmed();
    // An unknown position keeps "sol_ust".
    if (konum == u"sol_ust" || konum == u"sag_ust" || konum == u"orta")
        ayar.logoKonum_ = konum;
    ayar.barkodEn_ = int(tamSayiAlani(harita, "barkod_en", 78, 40, 100));
    return ayar;
}

bool EtiketSablonAyari::acik(const QString &alan) const {
    const auto bulunan = alanlar_.constFind(alan);
    return bulunan == alanlar_.constEnd() || bulunan.value();
}

} // namespace tarvix
