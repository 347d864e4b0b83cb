/*
 * Turns the reply's JSON into the plain values of UstCubukOzeti. Small readers take a parent
 * object and a key, check the type found there and answer with a fallback when it does not fit;
 * the two json() functions put their results together. A bad part therefore costs just itself: one
 * unreadable rate or software row is skipped while its neighbours stay.
 */
#include "app/kabuk/ust_cubuk_ozeti.h"

#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QLocale>

namespace tarvix {

namespace {

// Static, so that nesne can return a reference to it that stays valid after the call.
const Json &bosNesne() {
    static const Json bos = Json::object();
    return bos;
}

// The object under that key, or an empty object when it is missing or no object.
const Json &nesne(const Json &ust, const char *anahtar) {
    if (!ust.is_object())
        return bosNesne();
    const auto it = ust.find(anahtar);
    return it != ust.end() && it->is_object() ? *it : bosNesne();
}

// A value's text form: a text as it is, anything else as its JSON; none when missing or null.
std::optional<QString> metinBicimi(const Json &ust, const char *anahtar) {
    const Json &deger = azAlan(ust, anahtar);
    if (deger.is_null())
        return std::nullopt;
    return azS(deger);
}

QString metin(const Json &ust, const char *anahtar) {
    return azS(azAlan(ust, anahtar));
}

// Only a JSON true counts; the number 1 and the text "true" read as false.
bool dogru(const Json &ust, const char *anahtar) {
    const auto it = ust.find(anahtar);
    return it != ust.end() && it->is_boolean() && it->get<bool>();
}

// A number as it is, anything else by reading its text form as a real number.
std::optional<double> gercek(const Json &ust, const char *anahtar) {
    const auto it = ust.find(anahtar);
    if (it == ust.end() || it->is_null())
        return std::nullopt;
    if (it->is_number())
        return it->get<double>();
    const std::optional<QString> yazi = metinBicimi(ust, anahtar);
    bool tamam = false;
    // The C locale takes the dot as decimal point whatever the user's language, so "41.25" reads
    // the same on every machine. Null has been ruled out above, so there is a text to dereference.
    const double deger = QLocale::c().toDouble(yazi->trimmed(), &tamam);
    return tamam ? std::optional<double>(deger) : std::nullopt;
}

// A real number loses its fraction, 12.9 giving 12, while a text must be a whole number: " 12 "
// gives 12, "12.5" gives none.
std::optional<qint64> tamSayi(const Json &ust, const char *anahtar) {
    const auto it = ust.find(anahtar);
    if (it == ust.end() || it->is_null())
        return std::nullopt;
    if (it->is_number_integer())
        return it->get<qint64>();
    if (it->is_number_float()) {
        const double d = it->get<double>();
        // Out of range or not finite cannot be a count.
        if (!(d > -9.2e18 && d < 9.2e18))
            return std::nullopt;
        return qint64(d);
    }
    bool tamam = false;
    const qint64 deger = metinBicimi(ust, anahtar)->trimmed().toLongLong(&tamam);
    return tamam ? std::optional<qint64>(deger) : std::nullopt;
}

std::optional<UstKur> kurOku(const Json &kurlar, const char *kod) {
    const auto it = kurlar.find(kod);
    if (it == kurlar.end() || !it->is_object())
        return std::nullopt;
    // The selling rate is the one figure a rate cannot do without; the others may be none and the
    // rate still stands.
    const std::optional<double> satis = gercek(*it, "satis");
    if (!satis)
        return std::nullopt;
    return UstKur{.kod = QString::fromLatin1(kod),
                  .satis = *satis,
                  .alis = gercek(*it, "alis"),
                  .efSatis = gercek(*it, "ef_s"),
                  .yuzde = gercek(*it, "yuzde")};
}

} // namespace

std::optional<YazilimSatiri> YazilimSatiri::json(const Json &json) {
    if (!json.is_object())
        return std::nullopt;
    YazilimSatiri satir{.ad = metin(json, "ad"),
                        .alt = metin(json, "alt"),
                        .adres = metin(json, "adres"),
                        .logo = metin(json, "logo"),
                        .indir = dogru(json, "indir"),
                        .beta = dogru(json, "beta")};
    // The comparison is case-sensitive. A missing address fails here as well, so a row without one
    // is dropped.
    if (!satir.adres.startsWith(u"https://"))
        return std::nullopt;
    return satir;
}

UstCubukOzeti UstCubukOzeti::json(const Json &data) {
    UstCubukOzeti ozet;
    if (!data.is_object())
        return ozet;

    const Json &kur = nesne(data, "kur");
    const Json &kurlar = nesne(kur, "kurlar");
    // The fixed list sets the order, whatever order the reply has. With EUR unreadable the result
    // is USD, GBP, so a position in the list does not tell the currency; kod does.
    for (const char *kod : {"USD", "EUR", "GBP"})
        if (std::optional<UstKur> okunan = kurOku(kurlar, kod))
            ozet.kurlar.append(*okunan);
    ozet.bultenTarihi = metin(kur, "tarih");
    ozet.cekildi = metin(kur, "cekildi");
    ozet.oncekiBulten = metin(kur, "onceki");

    ozet.faturaOnay = tamSayi(data, "fatura_onay");

    const Json &baglantilar = nesne(data, "mp_baglanti");
    // An entry that is no object is left out rather than stored as not connected: {"a": {"bagli":
    // true}, "b": 1} gives "a" alone.
    for (auto it = baglantilar.begin(); it != baglantilar.end(); ++it)
        if (it.value().is_object())
            ozet.mpBaglanti.insert(QString::fromStdString(it.key()),
                                   MpBaglanti{.bagli = dogru(it.value(), "bagli")});

    // The prefix lets both http and https addresses through.
    if (std::optional<QString> avatar = metinBicimi(data, "avatar"); avatar && avatar->startsWith(u"http"))
        ozet.avatar = *avatar;

    if (const auto it = data.find("yazilimlar"); it != data.end() && it->is_array())
        for (const Json &oge : *it)
            if (std::optional<YazilimSatiri> satir = YazilimSatiri::json(oge))
                ozet.yazilimlar.append(*satir);
    return ozet;
}

} // namespace tarvix
