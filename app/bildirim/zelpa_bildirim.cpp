/*
 * Carries a notification card across the JSON text between two processes: json writes the fields
 * the receiver shows, coz rebuilds the card from them. Fields left out on writing come back as
 * their defaults, so the conditions in one must match the fallbacks in the other. A card read back
 * has no ses and an empty veri, and equals its source only if those were unset there too.
 */
#include "app/bildirim/zelpa_bildirim.h"

#include "app/tarvix_shared/core/json_okuyucular.h"

namespace tarvix {

namespace {

// A date-time as the server and the other engine write it: ISO 8601 with or without a fraction
// and a zone, the date and time also parted by a blank. Anything else is none.
std::optional<QDateTime> zamanOku(const QString &ham) {
    QString metin = ham.trimmed();
    if (metin.isEmpty())
        return std::nullopt;
    QDateTime zaman = QDateTime::fromString(metin, Qt::ISODateWithMs);
    if (!zaman.isValid()) {
        // The text is trimmed, so a blank is never at 0, and -1 means there is none. After a
        // ten-character date it is at index 10 and becomes the T; only the first blank changes.
        const qsizetype bosluk = metin.indexOf(QLatin1Char(' '));
        if (bosluk > 0) {
            metin[bosluk] = QLatin1Char('T');
            zaman = QDateTime::fromString(metin, Qt::ISODateWithMs);
        }
    }
    if (!zaman.isValid())
        return std::nullopt;
    return zaman;
}

} // namespace

Json ZelpaBildirim::json() const {
    Json j = Json::object();
    j["id"] = id.toStdString();
    j["kaynak"] = kaynak.toStdString();
    j["tur"] = bildirimTuruAdi(tur).toStdString();
    j["baslik"] = baslik.toStdString();
    if (!govde.isEmpty())
        j["govde"] = govde.toStdString();
    if (!alt.isEmpty())
        j["alt"] = alt.toStdString();
    if (!ust.isEmpty())
        j["ust"] = ust.toStdString();
    // An invalid time is left out like a missing one, so the reader gets none.
    if (zaman && zaman->isValid())
        j["zaman"] = zaman->toString(Qt::ISODateWithMs).toStdString();
    j["kalici"] = kalici;
    j["sure_ms"] = static_cast<qint64>(sure.count());
    if (!eylemler.isEmpty()) {
        Json liste = Json::array();
        for (const BildirimEylemi &e : eylemler)
            liste.push_back(e.json());
        j["eylemler"] = std::move(liste);
    }
    if (!ertelemeSecenekleri.isEmpty()) {
        Json liste = Json::array();
        for (const ErtelemeSecenegi &s : ertelemeSecenekleri)
            liste.push_back(s.json());
        j["ertele"] = std::move(liste);
    }
    if (varsayilanErteleme > 0)
        j["ertele_vars"] = varsayilanErteleme;
    if (renk)
        j["renk"] = *renk;
    j["sira"] = sira;
    return j;
}

std::optional<ZelpaBildirim> ZelpaBildirim::coz(const Json &deger) {
    if (!deger.is_object())
        return std::nullopt;
    ZelpaBildirim b;
    // The id is read first because a card without one is refused whole.
    b.id = azS(azAlan(deger, "id"));
    if (b.id.isEmpty())
        return std::nullopt;
    b.kaynak = azS(azAlan(deger, "kaynak"));
    b.tur = bildirimTuruCoz(azS(azAlan(deger, "tur")));
    b.baslik = azS(azAlan(deger, "baslik"));
    b.govde = azS(azAlan(deger, "govde"));
    b.alt = azS(azAlan(deger, "alt"));
    b.ust = azS(azAlan(deger, "ust"));
    b.zaman = zamanOku(azS(azAlan(deger, "zaman")));
    // Only a JSON true makes the card permanent; 1 or "true" leaves it closing by itself.
    const Json &kalici = azAlan(deger, "kalici");
    b.kalici = kalici.is_boolean() && kalici.get<bool>();
    // 0 and negative durations turn into 8000 ms, while 1 is kept as it is.
    const qint64 sureMs = azI(azAlan(deger, "sure_ms"));
    b.sure = sureMs < 1 ? kVarsayilanSure : std::chrono::milliseconds(sureMs);
    // An entry that cannot be read is dropped alone; the others keep their order.
    const Json &eylemler = azAlan(deger, "eylemler");
    if (eylemler.is_array())
        for (const Json &e : eylemler)
            if (auto eylem = BildirimEylemi::coz(e))
                b.eylemler.append(*eylem);
    const Json &ertele = azAlan(deger, "ertele");
    if (ertele.is_array())
        for (const Json &s : ertele)
            if (auto secenek = ErtelemeSecenegi::coz(s))
                b.ertelemeSecenekleri.append(*secenek);
    b.varsayilanErteleme = azI(azAlan(deger, "ertele_vars"));
    // For example, -16777216 becomes 0xFF000000, opaque black. A fraction or a text leaves the
    // colour unset.
    const Json &renk = azAlan(deger, "renk");
    // Only a whole number is a colour; the low 32 bits keep a colour written as a signed value.
    if (renk.is_number_unsigned())
        b.renk = static_cast<quint32>(renk.get<quint64>());
    else if (renk.is_number_integer())
        b.renk = static_cast<quint32>(renk.get<qint64>());
    b.sira = azI(azAlan(deger, "sira"));
    return b;
}

// Copies ses and veri as well, unlike a trip through the JSON.
ZelpaBildirim ZelpaBildirim::copyWith(qint64 yeniSira) const {
    ZelpaBildirim kopya = *this;
    kopya.sira = yeniSira;
    return kopya;
}

// The fallback is worked out at each call and ust stays empty, so json still leaves it out.
QString ZelpaBildirim::gorunenUstEtiket() const {
    return ust.isEmpty() ? bildirimTuruUstEtiketi(tur) : ust;
}

} // namespace tarvix
