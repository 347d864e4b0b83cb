/*
 * Converts the till settings between JSON and KasaAyar and makes changed copies. An object is
 * filled by json or copied by copyWith, and kasaSec goes through copyWith too; both paths apply
 * the same paper and lock limits. toJson writes the keys json reads, plus "surum", which json
 * ignores.
 */
#include "app/ekranlar/kasa/cekirdek/kasa_ayar.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"

#include <QHashFunctions>

#include <algorithm>

namespace tarvix {

namespace {

// Only the JSON value false turns a switch off: a missing key, null, 0 or any text keep it on.
bool yanlisDegilse(const Json &deger) {
    return !(deger.is_boolean() && !deger.get<bool>());
}

// Snaps to the two widths: 58 and below give 58, 59 and above give 80.
int kagit(qint64 mm) {
    return mm > 58 ? 80 : 58;
}

} // namespace

KasaBaskiKipi kasaBaskiKipiOku(const QString &metin) {
    // The comparison is exact, so "ESCPOS" gives surucu.
    return metin == QLatin1String("escpos") ? KasaBaskiKipi::escpos : KasaBaskiKipi::surucu;
}

QString kasaBaskiKipiMetni(KasaBaskiKipi kip) {
    return kip == KasaBaskiKipi::escpos ? QStringLiteral("escpos") : QStringLiteral("surucu");
}

KasaAyar KasaAyar::json(const Json &deger) {
    // Anything but an object is read as an empty one, which leaves every setting at its default.
    const Json m = deger.is_object() ? deger : Json::object();
    KasaAyar a;
    a.yazici_ = ksS(azAlan(m, "yazici"));
    a.kip_ = kasaBaskiKipiOku(ksS(azAlan(m, "kip")));
    a.kagitMm_ = kagit(ksI(azAlan(m, "kagit_mm"), 80));
    // Needs kip_ already read: a missing key means cutting on for escpos and off for surucu. A key
    // that is present but null counts as on in either mode.
    a.kes_ = m.contains("kes") ? yanlisDegilse(m.at("kes")) : a.kip_ == KasaBaskiKipi::escpos;
    a.otomatikYazdir_ = yanlisDegilse(azAlan(m, "otomatik_yazdir"));
    // Clamped as qint64 before narrowing, so 5000000000 becomes 255 instead of wrapping in the
    // int.
    a.kodSayfasi_ = int(std::clamp<qint64>(ksI(azAlan(m, "kod_sayfasi"), 13), 0, 255));
    a.bostaKilitDk_ = int(std::clamp<qint64>(ksI(azAlan(m, "bosta_kilit_dk"), 5), 0, 120));
    a.ses_ = yanlisDegilse(azAlan(m, "ses"));
    const Json &tema = azAlan(m, "tema");
    a.koyuTema_ = tema.is_string() && tema.get<std::string>() == "koyu";
    const Json &kasalar = azAlan(m, "kasalar");
    if (kasalar.is_object()) {
        for (auto it = kasalar.begin(); it != kasalar.end(); ++it) {
            // JSON object keys are text, so the key is wrapped as a Json string for ksI to read
            // the number.
            const qint64 firma = ksI(Json(it.key()));
            const qint64 kasa = ksI(it.value());
            // Drops pairs where either id is below 1: {"3": 7, "0": 2} leaves only 3 with 7.
            if (firma >= 1 && kasa >= 1)
                a.kasalar_.insert(firma, kasa);
        }
    }
    return a;
}

Json KasaAyar::toJson() const {
    Json kasalar = Json::object();
    for (auto it = kasalar_.cbegin(); it != kasalar_.cend(); ++it)
        kasalar[std::to_string(it.key())] = it.value();
    return Json{{"surum", 1},
                {"yazici", yazici_.toStdString()},
                {"kip", kasaBaskiKipiMetni(kip_).toStdString()},
                {"kagit_mm", kagitMm_},
                {"kes", kes_},
                {"otomatik_yazdir", otomatikYazdir_},
                {"kod_sayfasi", kodSayfasi_},
                {"bosta_kilit_dk", bostaKilitDk_},
                {"ses", ses_},
                {"tema", koyuTema_ ? "koyu" : "acik"},
                {"kasalar", std::move(kasalar)}};
}

KasaAyar KasaAyar::copyWith(const Degisiklik &d) const {
    KasaAyar a = *this;
    if (d.yazici)
        a.yazici_ = d.yazici->trimmed();
    // Changing the mode does not derive the cutter again as json does; kes_ keeps its value unless
    // d.kes is given.
    if (d.kip)
        a.kip_ = *d.kip;
    if (d.kagitMm)
        a.kagitMm_ = kagit(*d.kagitMm);
    // Tests whether a value was given, not the value itself: an optional holding false still
    // replaces the setting.
    if (d.kes)
        a.kes_ = *d.kes;
    if (d.otomatikYazdir)
        a.otomatikYazdir_ = *d.otomatikYazdir;
    if (d.bostaKilitDk)
        a.bostaKilitDk_ = std::clamp(*d.bostaKilitDk, 0, 120);
    if (d.ses)
        a.ses_ = *d.ses;
    if (d.koyuTema)
        a.koyuTema_ = *d.koyuTema;
    if (d.kasalar)
        a.kasalar_ = *d.kasalar;
    return a;
}

KasaAyar KasaAyar::kasaSec(qint64 firma, qint64 kasa) const {
    // copyWith replaces the whole map, so the new choice is added to a copy of the current one to
    // keep the other companies' tills.
    QMap<qint64, qint64> yeni = kasalar_;
    yeni.insert(firma, kasa);
    Degisiklik d;
    d.kasalar = std::move(yeni);
    return copyWith(d);
}

// Settings that differ only in the till map share a hash yet compare unequal, which a hash table
// allows.
size_t qHash(const KasaAyar &a, size_t tohum) noexcept {
    return qHashMulti(tohum, a.yazici(), int(a.kip()), a.kagitMm(), a.kes(), a.otomatikYazdir(),
                      a.kodSayfasi(), a.bostaKilitDk(), a.ses(), a.koyuTema());
}

} // namespace tarvix
