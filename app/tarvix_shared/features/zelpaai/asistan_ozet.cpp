/*
 * Converts the server's JSON summary into an AsistanOzet, strict about types but lenient about
 * absence. The readers look fields up through alan(), which folds missing and null into one case,
 * and every number goes through tamSayi(). The first bad field throws, so a caller never receives
 * a half-filled record.
 */
#include "app/tarvix_shared/features/zelpaai/asistan_ozet.h"

#include <cmath>
#include <limits>

namespace tarvix {

namespace {

// The result points into json and is valid only while that object lives unchanged.
const Json *alan(const Json &json, const char *ad) {
    const auto it = json.find(ad);
    return it == json.end() || it->is_null() ? nullptr : &*it;
}

QString adi(const QString &ad) {
    return QLatin1Char('"') + ad + QLatin1Char('"');
}

qint64 tamSayi(const Json &deger, const QString &ad) {
    // is_number_integer() is true for unsigned values too. They are kept out here because they
    // need the range check below: 2^63 would otherwise turn negative.
    if (deger.is_number_integer() && !deger.is_number_unsigned())
        return deger.get<std::int64_t>();
    if (deger.is_number_unsigned()) {
        const std::uint64_t u = deger.get<std::uint64_t>();
        if (u > std::uint64_t(std::numeric_limits<qint64>::max()))
            throw AsistanOzetBicimHatasi(adi(ad) + QStringLiteral(" aralık dışında"));
        return qint64(u);
    }
    if (deger.is_number_float()) {
        // Fractions are cut toward zero, so 3.9 gives 3 and -3.9 gives -3.
        const double d = std::trunc(deger.get<double>());
        // The bound is 2^63, the first double above the qint64 range; the cast below is undefined
        // for values outside that range.
        if (!std::isfinite(d) || std::fabs(d) >= 9223372036854775808.0)
            throw AsistanOzetBicimHatasi(adi(ad) + QStringLiteral(" aralık dışında"));
        return qint64(d);
    }
    throw AsistanOzetBicimHatasi(adi(ad) + QStringLiteral(" sayı değil"));
}

QString metin(const Json &json, const char *ad) {
    const Json *deger = alan(json, ad);
    if (!deger)
        return {};
    if (!deger->is_string())
        throw AsistanOzetBicimHatasi(adi(QLatin1String(ad)) + QStringLiteral(" metin değil"));
    return QString::fromStdString(deger->get_ref<const std::string &>());
}

qint64 sayac(const Json &json, const char *ad) {
    const Json *deger = alan(json, ad);
    return deger ? tamSayi(*deger, QLatin1String(ad)) : 0;
}

AsistanKaynaklari kaynaklar(const Json &json, const char *ad) {
    AsistanKaynaklari sonuc;
    const Json *deger = alan(json, ad);
    if (!deger || !deger->is_object())
        return sonuc;
    for (const auto &[anahtar, sayi] : deger->items()) {
        if (sayi.is_null())
            continue;
        const QString kaynak = QString::fromStdString(anahtar);
        // The dotted name tells which entry failed, as in "kargo_kaynaklari.web". One entry that
        // is no number rejects the whole summary, whereas null, 0 and negative counts are just
        // left out: {"a": 3, "b": 0, "c": null} yields only a with 3.
        const qint64 adet = tamSayi(sayi, QLatin1String(ad) + QLatin1Char('.') + kaynak);
        if (adet > 0)
            sonuc.append({kaynak, adet});
    }
    return sonuc;
}

} // namespace

AsistanOzet AsistanOzet::fromJson(const Json &json) {
    if (!json.is_object())
        throw AsistanOzetBicimHatasi(QStringLiteral("özet bir nesne değil"));
    AsistanOzet ozet;
    ozet.gun = metin(json, "gun");
    ozet.tarih = metin(json, "tarih");
    ozet.kargosuz = sayac(json, "kargosuz");
    ozet.bugun = sayac(json, "bugun");
    ozet.outStock = sayac(json, "out_stock");
    ozet.pendingFat = sayac(json, "pending_fat");
    ozet.activeNotif = sayac(json, "active_notif");
    ozet.kargoKaynaklari = kaynaklar(json, "kargo_kaynaklari");
    ozet.bugunKaynaklari = kaynaklar(json, "bugun_kaynaklari");
    if (const Json *aktif = alan(json, "eticaret_aktif")) {
        // Nothing is converted: 1 or "true" throws here.
        if (!aktif->is_boolean())
            throw AsistanOzetBicimHatasi(QStringLiteral("\"eticaret_aktif\" doğru/yanlış değil"));
        ozet.eticaretAktif = aktif->get<bool>();
    }
    return ozet;
}

} // namespace tarvix
