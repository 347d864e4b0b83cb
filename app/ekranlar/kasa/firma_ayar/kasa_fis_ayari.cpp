/*
 * Turns the receipt settings from JSON into the texts and switches of the form and back. Numbers
 * live as text in between: json() accepts numbers or number-like texts, falling back to a default,
 * and toJson() parses the text again with the same defaults. The two must keep the same keys and
 * defaults, or a value would change by being loaded and saved.
 */
#include "app/ekranlar/kasa/firma_ayar/kasa_fis_ayari.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace {

QString metin(const Json &ayarlar, const char *anahtar) {
    return ksS(azAlan(ayarlar, anahtar));
}

// A JSON number cut to a whole number, or a text that reads as one; else the default.
QString tamSayi(const Json &ayarlar, const char *anahtar, int varsayilan) {
    // With a default of 80, 58 and 58.9 both give "58", the text " 58 " gives "58", and "58.5",
    // null or a missing key give "80".
    const Json &v = azAlan(ayarlar, anahtar);
    if (v.is_number_integer())
        return QString::number(v.get<qint64>());
    if (v.is_number_float() && std::isfinite(v.get<double>()))
        return QString::number(qint64(std::trunc(v.get<double>())));
    if (v.is_string())
        if (const std::optional<int> n = ksTamSayiMetni(QString::fromStdString(v.get<std::string>())))
            return QString::number(*n);
    return QString::number(varsayilan);
}

// Only the JSON literal true is on; "true" and 1 are not.
bool bayrak(const Json &ayarlar, const char *anahtar, bool eksikse = false) {
    // The fallback is for a missing key only; a key that is there with null is off, even for
    // "autoPrint".
    if (!ayarlar.is_object() || !ayarlar.contains(anahtar))
        return eksikse;
    const Json &v = ayarlar[anahtar];
    return v.is_boolean() && v.get<bool>();
}

// Does not clamp: "300" is sent as 300, while an empty or unreadable text becomes the default.
Json sayiYaz(const QString &alan, int varsayilan) {
    return ksTamSayiMetni(alan).value_or(varsayilan);
}

} // namespace

// The whole trimmed text must be an int: "", "80mm" and a number too large for int all give
// nothing.
std::optional<int> ksTamSayiMetni(const QString &metin) {
    bool tamam = false;
    const int n = metin.trimmed().toInt(&tamam);
    return tamam ? std::optional<int>(n) : std::nullopt;
}

KasaFisAyari KasaFisAyari::json(const Json &a) {
    KasaFisAyari f;
    f.baslik = metin(a, "header");
    f.altYazi = metin(a, "footer");
    f.yasalNot = metin(a, "legalNote");
    f.webAdresi = metin(a, "websiteUrl");
    f.qrAdresi = metin(a, "qrUrl");
    f.kagitMm = tamSayi(a, "paperMm", 80);
    f.ustBoslukMm = tamSayi(a, "topMarginMm", 0);
    f.altBoslukMm = tamSayi(a, "bottomMarginMm", 0);
    f.logoBoyutu = tamSayi(a, "logoSizePercent", 100);
    f.qrBoyutu = tamSayi(a, "qrSizePercent", 100);
    // The one switch that is on when the key is missing.
    f.otomatikYazdir = bayrak(a, "autoPrint", true);
    f.kdvGoster = bayrak(a, "showTax");
    f.logoGoster = bayrak(a, "showLogo");
    f.webGoster = bayrak(a, "showWebsite");
    f.qrGoster = bayrak(a, "showQr");
    const Json &kip = azAlan(a, "templateMode");
    f.anlik = kip.is_string() && kip.get<std::string>() == "instant";
    f.logo = metin(a, "logoSvg");
    return f;
}

Json KasaFisAyari::toJson() const {
    return Json{{"header", baslik.toStdString()},
                {"footer", altYazi.toStdString()},
                {"legalNote", yasalNot.toStdString()},
                {"websiteUrl", webAdresi.toStdString()},
                {"qrUrl", qrAdresi.toStdString()},
                {"paperMm", sayiYaz(kagitMm, 80)},
                {"topMarginMm", sayiYaz(ustBoslukMm, 0)},
                {"bottomMarginMm", sayiYaz(altBoslukMm, 0)},
                {"logoSizePercent", sayiYaz(logoBoyutu, 100)},
                {"qrSizePercent", sayiYaz(qrBoyutu, 100)},
                {"autoPrint", otomatikYazdir},
                {"showTax", kdvGoster},
                {"showLogo", logoGoster},
                {"showWebsite", webGoster},
                {"showQr", qrGoster},
                {"templateMode", anlik ? "instant" : "sale_end"},
                {"logoSvg", logo.toStdString()}};
}

int KasaFisAyari::onizlemeKagitMm() const {
    // Keeps the strip drawable while the width is being typed: "5" gives 48, "200" gives 112 and
    // an empty field 80. Only the preview is clamped.
    return std::clamp(ksTamSayiMetni(kagitMm).value_or(80), 48, 112);
}

std::optional<QString> ksLogoVeriAdresi(const YuklenecekGorsel &gorsel) {
    // The limit counts the raw bytes and lets an image of exactly that size through; base64 then
    // adds a third, so 48000 bytes become 64000 characters.
    if (gorsel.icerik.size() > kLogoEnFazla)
        return std::nullopt;
    QString tur = gorsel.ad.section(QLatin1Char('.'), -1).toLower();
    // The type is taken from the file name, and the registered name for "jpg" is image/jpeg.
    if (tur == u"jpg")
        tur = QStringLiteral("jpeg");
    return QStringLiteral("data:image/") + tur + QStringLiteral(";base64,") +
           QString::fromLatin1(gorsel.icerik.toBase64());
}

} // namespace tarvix
