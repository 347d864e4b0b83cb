/*
 * Turns the server's JSON answers about automatic label printing into the records the rest of the
 * module works with. Each reader picks its fields by key and passes them through a lenient
 * converter, so a value of the wrong type ends as a default instead of an error. Lists are
 * filtered first and their totals are then corrected against what was kept. Both date functions
 * share one parser and differ in what they do with a zone. Nothing here keeps state between calls.
 */
#include "app/yazdirma/oto/baski_kayitlari.h"

#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/yazdirma/etiket/etiket_okuyuculari.h"
#include "app/yazdirma/etiket/etiket_sablon_ayari.h"

#include <QHash>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace {

// The most a total read from an answer may be; it is 2^30, so a capped total still fits a 32-bit
// int.
constexpr qint64 kToplamSiniri = 1073741824;

// Orders without a number are dropped, since the number is half of the order's key. The result can
// therefore be shorter than the server's list.
QList<BekleyenSiparis> siparisler(const Json &v) {
    QList<BekleyenSiparis> sonuc;
    for (const Json &m : azL(v)) {
        BekleyenSiparis s = BekleyenSiparis::json(m);
        if (!s.siparisNo.isEmpty())
            sonuc << std::move(s);
    }
    return sonuc;
}

// The server's total for one list, but never below the rows actually held. With 50 rows, a sent
// 120 stays 120, a sent 3 becomes 50, and a missing key gives 50.
qint64 toplam(const Json &m, const char *anahtar, qsizetype adet) {
    const Json t = azM(azAlan(m, "toplam"));
    if (!t.contains(anahtar))
        return adet;
    return std::min(std::max(bsI(t[anahtar]), qint64(adet)), kToplamSiniri);
}

QList<QString> metinler(const Json &v) {
    QList<QString> sonuc;
    // The loop needs this test: iterating a JSON scalar yields the scalar itself once, and
    // iterating an object yields its values, so both would pass as lists.
    if (!v.is_array())
        return sonuc;
    for (const Json &e : v)
        if (QString s = azS(e); !s.isEmpty())
            sonuc << s;
    return sonuc;
}

// A name of spaces alone counts as missing and gives way to the channel code; any other name is
// returned untrimmed.
QString kanalAdiOku(const Json &m) {
    const QString ad = azS(azAlan(m, "kanal_adi"));
    return ad.trimmed().isEmpty() ? azS(azAlan(m, "kanal")) : ad;
}

// Parses the text; the time's fields as written, with the zone when one was given.
std::optional<QDateTime> ayristir(const QString &metin, bool *bolgeli) {
    QString t = metin.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1String("0000")))
        return std::nullopt;
    // The test below takes a text without a "T" for a bare date, so "2025-03-07 09:05:00" must
    // become "2025-03-07T09:05:00" first or it would go down the wrong branch.
    if (const qsizetype bosluk = t.indexOf(QLatin1Char(' ')); bosluk >= 0)
        t[bosluk] = QLatin1Char('T');
    if (!t.contains(QLatin1Char('T'))) {
        const QDate gun = QDate::fromString(t, Qt::ISODate);
        if (!gun.isValid())
            return std::nullopt;
        *bolgeli = false;
        // A bare date becomes local midnight and counts as having no zone, so bsTarih does not
        // shift it.
        return QDateTime(gun, QTime(0, 0));
    }
    QDateTime z = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!z.isValid())
        return std::nullopt;
    *bolgeli = z.timeSpec() != Qt::LocalTime;
    return z;
}

} // namespace

// Fractions are cut toward zero: 12.9 gives 12 and -3.7 gives -3. A text must be a whole integer
// once trimmed, so " 12 " gives 12 while "12.5" gives the default.
qint64 bsI(const Json &v, qint64 varsayilan) {
    // Capped while still unsigned; a value above INT64_MAX would turn negative in the cast.
    if (v.is_number_integer())
        return v.is_number_unsigned() ? qint64(std::min<quint64>(v.get<quint64>(), quint64(INT64_MAX)))
                                      : v.get<qint64>();
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (!std::isfinite(d))
            return varsayilan;
        // Casting a double outside the qint64 range is undefined, so it is clamped to 9.2e18, just
        // under the limit of about 9.223e18.
        return qint64(std::clamp(std::trunc(d), -9.2e18, 9.2e18));
    }
    bool tamam = false;
    const qint64 sonuc = azS(v).trimmed().toLongLong(&tamam);
    return tamam ? sonuc : varsayilan;
}

// Strict about what counts as true: the number must equal 1, so 2 is false, and the text must
// match exactly, so "True" and " 1" are false.
bool bsB(const Json &v) {
    if (v.is_boolean())
        return v.get<bool>();
    if (v.is_number())
        return v.get<double>() == 1.0;
    if (v.is_string()) {
        const std::string &s = v.get_ref<const std::string &>();
        return s == "1" || s == "true";
    }
    return false;
}

std::optional<QDateTime> bsTarih(const QString &metin) {
    bool bolgeli = false;
    std::optional<QDateTime> z = ayristir(metin, &bolgeli);
    // "2025-03-07T09:05:00+03:00" comes back as 06:05 UTC.
    if (z && bolgeli)
        return z->toUTC();
    return z;
}

QString bsTarihSaat(const QString &metin) {
    bool bolgeli = false;
    // The zone is ignored on purpose of display: the fields appear as the server wrote them, so
    // "2025-03-07T23:30:00+03:00" shows 23:30 on the 7th.
    const std::optional<QDateTime> z = ayristir(metin, &bolgeli);
    if (!z) {
        const QString t = metin.trimmed();
        return t.isEmpty() ? QStringLiteral("—") : metin;
    }
    const QDate g = z->date();
    QString sonuc = QStringLiteral("%1.%2.%3")
                        .arg(g.day(), 2, 10, QLatin1Char('0'))
                        .arg(g.month(), 2, 10, QLatin1Char('0'))
                        .arg(g.year());
    // A bare date such as "2025-03-07" has 10 characters, so a longer text carries a time. Without
    // this test a bare date would show its filled-in midnight as " 00:00".
    if (metin.trimmed().size() >= 11)
        sonuc += QStringLiteral(" %1:%2")
                     .arg(z->time().hour(), 2, 10, QLatin1Char('0'))
                     .arg(z->time().minute(), 2, 10, QLatin1Char('0'));
    return sonuc;
}

BekleyenSiparis BekleyenSiparis::json(const Json &m) {
    return {.kanal = azS(azAlan(m, "kanal")),
            .kanalAdi = kanalAdiOku(m),
            .siparisNo = azS(azAlan(m, "siparis_no")),
            .tarih = azS(azAlan(m, "tarih")),
            .alici = azS(azAlan(m, "alici")),
            .takipNo = azS(azAlan(m, "takip_no"))};
}

std::optional<YaziciCihaz> YaziciCihaz::oku(const Json &v) {
    if (!v.is_object())
        return std::nullopt;
    // Texts are trimmed before the key is checked, so a key of spaces alone yields no device, and
    // gorunenAd can test the name with isEmpty.
    YaziciCihaz c{.anahtar = azS(azAlan(v, "anahtar")).trimmed(),
                  .ad = azS(azAlan(v, "ad")).trimmed(),
                  .atayanId = bsI(azAlan(v, "atayan_id")),
                  .atayanAd = azS(azAlan(v, "atayan_ad")).trimmed(),
                  .atamaAt = azS(azAlan(v, "atama_at")).trimmed(),
                  .sonGorulme = azS(azAlan(v, "son_gorulme")).trimmed()};
    if (c.anahtar.isEmpty())
        return std::nullopt;
    return c;
}

QString YaziciCihaz::gorunenAd() const {
    if (!ad.isEmpty())
        return ad;
    // "KASA-2 · 4f1a" gives "KASA-2". A separator at index 0 has no name before it, so the whole
    // key is shown then.
    const qsizetype i = anahtar.indexOf(QStringLiteral(" · "));
    if (i >= 1)
        return anahtar.left(i).trimmed();
    return anahtar;
}

// Mixes the same six fields that operator== compares. Adding something that == ignores would give
// equal devices different hashes.
size_t qHash(const YaziciCihaz &c, size_t tohum) {
    return qHashMulti(tohum, c.anahtar, c.ad, c.atayanId, c.atayanAd, c.atamaAt, c.sonGorulme);
}

BekleyenListe BekleyenListe::json(const Json &m) {
    BekleyenListe l;
    l.yeni = siparisler(azAlan(m, "yeni"));
    l.birikmis = siparisler(azAlan(m, "birikmis"));
    l.aktif = bsB(azAlan(m, "aktif"));
    l.yoklamaSn = bsI(azAlan(m, "yoklama_sn"), 30);
    // The totals use the sizes of the filtered lists, so both lists must be read before this
    // point.
    l.yeniToplam = toplam(m, "yeni", l.yeni.size());
    l.birikmisToplam = toplam(m, "birikmis", l.birikmis.size());
    l.yaziciCihaz = YaziciCihaz::oku(azAlan(m, "yazici_cihaz"));
    l.buCihaz = bsB(azAlan(m, "bu_cihaz"));
    l.otoYetki = bsB(azAlan(m, "oto_yetki"));
    l.yazdirabilir = bsB(azAlan(m, "yazdirabilir"));
    return l;
}

BaskiAyarlari BaskiAyarlari::json(const Json &m) {
    BaskiAyarlari a;
    a.aktif = bsB(azAlan(m, "aktif"));
    a.kanallar = metinler(azAlan(m, "kanallar"));
    // Kept within 1 to 30 days: 0 becomes 1, 90 becomes 30, and a value that is no number becomes
    // 7.
    a.geriGun = std::clamp<qint64>(bsI(azAlan(m, "geri_gun"), 7), 1, 30);
    a.baslangicAt = azS(azAlan(m, "baslangic_at"));
    const Json &tum = azAlan(m, "tum_kanallar");
    // Adds a channel or renames one already listed. For a repeated code the last name wins but the
    // first position stays, so A, B, A gives A, B with A's later name.
    auto koy = [&a](const QString &kod, const QString &ad) {
        for (auto &[k, v] : a.tumKanallar)
            if (k == kod) {
                v = ad;
                return;
            }
        a.tumKanallar.append({kod, ad});
    };
    // Two shapes are accepted: an object of code to name, or an array of objects. In the object
    // shape a blank name is replaced by the code.
    if (tum.is_object()) {
        for (auto it = tum.begin(); it != tum.end(); ++it) {
            const QString kod = QString::fromStdString(it.key());
            const QString ad = azS(it.value());
            koy(kod, ad.trimmed().isEmpty() ? kod : ad);
        }
    } else if (tum.is_array()) {
        for (const Json &e : azL(tum)) {
            const Json &kodD = azAlan(e, "kod");
            // "kanal" is consulted only when "kod" is null; an empty "kod" does not fall back, and
            // the entry is skipped.
            const QString kod = azS(kodD.is_null() ? azAlan(e, "kanal") : kodD);
            if (kod.isEmpty())
                continue;
            const Json &adD = azAlan(e, "ad");
            const Json &yedek = azAlan(e, "kanal_adi");
            // Falls through on null, not on blank: "ad", then "kanal_adi", then the code.
            const QString ad = !adD.is_null() ? azS(adD) : !yedek.is_null() ? azS(yedek) : kod;
            koy(kod, ad);
        }
    }
    a.yazabilir = bsB(azAlan(m, "yazabilir"));
    a.sablon = azM(azAlan(m, "sablon"));
    a.durumEslemesiYok = metinler(azAlan(m, "durum_eslemesi_yok"));
    a.yaziciCihaz = YaziciCihaz::oku(azAlan(m, "yazici_cihaz"));
    a.otoYetki = bsB(azAlan(m, "oto_yetki"));
    a.buCihaz = bsB(azAlan(m, "bu_cihaz"));
    return a;
}

BaskiGecmisSatiri BaskiGecmisSatiri::json(const Json &m) {
    // "guncelleme" is preferred, and "updated_at" is read only when it is null.
    const Json &g = azAlan(m, "guncelleme");
    return {.kanal = azS(azAlan(m, "kanal")),
            .kanalAdi = kanalAdiOku(m),
            .siparisNo = azS(azAlan(m, "siparis_no")),
            .durum = azS(azAlan(m, "durum")),
            .cihaz = azS(azAlan(m, "cihaz")),
            .hata = azS(azAlan(m, "hata")),
            .guncelleme = azS(g.is_null() ? azAlan(m, "updated_at") : g),
            .deneme = bsI(azAlan(m, "deneme")),
            .kiraAktif = bsB(azAlan(m, "kira_aktif"))};
}

EtiketIsi EtiketIsi::alYanitindan(const Json &veri) {
    EtiketIsi is;
    is.etiketler = haritaListesiOku(azAlan(veri, "etiketler"));
    // A single "etiket" object is used only when the list came out empty, so callers deal with one
    // list in either case. It can still be empty when neither key gives a label.
    if (is.etiketler.isEmpty() && azAlan(veri, "etiket").is_object())
        is.etiketler << haritaOku(azAlan(veri, "etiket"));
    is.sablon = haritaOku(azAlan(veri, "sablon"));
    is.uyarilar = metinListesiOku(azAlan(veri, "uyarilar"));
    return is;
}

EtiketSablonAyari EtiketIsi::sablonAyari() const {
    return EtiketSablonAyari::oku(sablon);
}

} // namespace tarvix
