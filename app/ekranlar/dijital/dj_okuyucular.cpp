/*
 * Reads loosely shaped JSON into Qt values. djIlk picks the first usable key out of several
 * spellings, and djMetinler and djSozluk build on it, with djS and djI turning single values into
 * text and numbers. Option lists are written through kodEtiketiKoy and looked up through
 * kodEtiketi.
 */
#include "app/ekranlar/dijital/dj_okuyucular.h"

#include "app/ekranlar/ortak/kod_etiketleri.h"
#include "app/ekranlar/ortak/modul_aktarim.h"

#include <nlohmann/json.hpp>

#include <cctype>

namespace tarvix {

const Json &djIlk(const Json &o, std::initializer_list<std::string_view> anahtarlar) {
    for (std::string_view a : anahtarlar)
        if (const Json &v = azAlan(o, a); !v.is_null())
            return v;
    // Static, so the returned reference stays valid after the call. A found value is returned by
    // reference as well, so o has to outlive the result.
    static const Json kYok;
    return kYok;
}

std::optional<qint64> _iBos(const Json &v) {
    if (v.is_null() || djS(v).trimmed().isEmpty())
        return std::nullopt;
    return djI(v);
}

QList<std::pair<QString, qint64>> djCariAdlari(const Json &cariler) {
    QList<std::pair<QString, qint64>> l;
    for (const Json &c : djL(cariler)) {
        if (!c.is_object())
            continue;
        // The presence of the key decides, not its value: {"cari_id": 0, "id": 5} gives 0 and is
        // skipped.
        const auto kimlik = c.find(c.contains("cari_id") ? "cari_id" : "id");
        const qint64 id = kimlik == c.end() ? 0 : djI(*kimlik);
        if (id <= 0)
            continue;
        QString ad;
        for (const char *k : {"cari_adi", "ad", "baslik", "unvan", "name"})
            if (const auto a = c.find(k); a != c.end()) {
                // The first name key present ends the search even when its text is empty, so a
                // client may be listed with an empty name.
                ad = djS(*a).trimmed();
                break;
            }
        l.append({ad, id});
    }
    return l;
}

QStringList djMetinler(const Json &v) {
    QStringList sonuc;
    if (v.is_string()) {
        for (const QString &parca : djS(v).split(u','))
            if (const QString t = parca.trimmed(); !t.isEmpty())
                sonuc << t;
        return sonuc;
    }
    if (!v.is_array() && !v.is_object())
        return sonuc;
    for (const Json &oge : v) {
        const QString t =
            (oge.is_object() ? djS(djIlk(oge, {"ad", "title", "name", "username", "kullanici_adi"}))
                             : djS(oge))
                .trimmed();
        if (!t.isEmpty())
            sonuc << t;
    }
    return sonuc;
}

DjSozluk djSozluk(const Json &v) {
    DjSozluk s;
    if (v.is_object()) {
        for (auto it = v.begin(); it != v.end(); ++it) {
            const Json &deger = it.value();
            const QString etiket =
                deger.is_object() ? djS(djIlk(deger, {"label", "ad", "name"})) : djS(deger);
            kodEtiketiKoy(s, QString::fromStdString(it.key()), etiket);
        }
        return s;
    }
    if (!v.is_array())
        return s;
    for (const Json &oge : v) {
        if (oge.is_null())
            continue;
        if (!oge.is_object()) {
            // A plain item serves as both code and label.
            kodEtiketiKoy(s, djS(oge), djS(oge));
            continue;
        }
        const QString kod = djS(djIlk(oge, {"value", "key", "kod", "id"}));
        if (kod.isEmpty())
            continue;
        const Json &etiket = djIlk(oge, {"label", "ad", "name"});
        // Only a missing or null label falls back to the code; an empty one is passed on as it is.
        kodEtiketiKoy(s, kod, etiket.is_null() ? kod : djS(etiket));
    }
    return s;
}

QString djEtiket(const DjSozluk &sozluk, const QString &kod) {
    return kodEtiketi(sozluk, kod).value_or(QString());
}

// Short forms grow step by step to eight digits: "#0af" becomes "0af", then "00aaff", then
// "FF00aaff", which is opaque. The leading "#" may be left out.
std::optional<QColor> djRenk(const QString &metin) {
    QString t = metin.trimmed();
    if (t.startsWith(u'#'))
        t.remove(0, 1);
    if (t.size() == 3)
        t = QString(2, t[0]) + QString(2, t[1]) + QString(2, t[2]);
    if (t.size() == 6)
        t.prepend(QStringLiteral("FF"));
    if (t.size() != 8)
        return std::nullopt;
    // Characters beyond ASCII are tested as 0, which is no hex digit, because isxdigit is
    // undefined for values outside the unsigned char range. The loop also keeps out signs and
    // spaces.
    for (QChar c : t)
        if (!isxdigit(c.unicode() < 128 ? int(c.unicode()) : 0))
            return std::nullopt;
    // Eight checked hex digits are at most FFFFFFFF, which fits 32 bits, so the conversion needs
    // no success flag.
    const uint argb = t.toUInt(nullptr, 16);
    return QColor::fromRgba(argb);
}

QString djGovdeMetni(const Json &govde, const char *anahtar) {
    const auto it = govde.find(anahtar);
    return it != govde.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

double djGovdeSayisi(const Json &govde, const char *anahtar) {
    const auto it = govde.find(anahtar);
    return it != govde.end() && it->is_number() ? it->get<double>() : 0.0;
}

// Pads without cutting: 7 gives "07" and 123 stays "123".
QString _iki(qint64 n) {
    return QString::number(n).rightJustified(2, u'0');
}

std::optional<std::chrono::milliseconds> djYenidenDene(int deneme, std::exception_ptr hata) {
    return ModulAktarim::okumaTekrari(deneme, std::move(hata));
}

} // namespace tarvix
