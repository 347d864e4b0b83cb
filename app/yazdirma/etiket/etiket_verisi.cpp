/*
 * Gives typed access to the JSON map of one parcel and decodes the carrier's label image from it.
 * Each getter looks its key up again at the time of the call and nothing is copied or cached
 * beforehand. The image text passes through three steps: a data URL prefix is cut, whitespace is
 * removed, and the rest is normalised to strict Base64 before decoding.
 */
#include "app/yazdirma/etiket/etiket_verisi.h"

#include "app/yazdirma/etiket/code128.h"
#include "app/yazdirma/etiket/etiket_okuyuculari.h"

namespace tarvix {

namespace {

// Resolves the percent-escapes of "+", "/" and "=", maps the URL-safe alphabet onto the
// standard one and pads; none when a character is outside both alphabets.
std::optional<QByteArray> base64Normallestir(const QString &metin) {
    QByteArray sonuc;
    sonuc.reserve(metin.size());
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const QChar c = metin.at(i);
        if (c == u'%') {
            // A cut-off escape at the end of the text, such as "%2", matches none of the three and
            // fails the whole text.
            const QString kacis = metin.mid(i + 1, 2).toUpper();
            if (kacis == u"2B")
                sonuc.append('+');
            else if (kacis == u"2F")
                sonuc.append('/');
            else if (kacis == u"3D")
                sonuc.append('=');
            else
                return std::nullopt;
            // Together with the loop's own step this passes the three characters of the escape.
            i += 2;
            continue;
        }
        const char16_t k = c.unicode();
        if ((k >= u'A' && k <= u'Z') || (k >= u'a' && k <= u'z') || (k >= u'0' && k <= u'9') || k == u'+' ||
            k == u'/' || k == u'=')
            sonuc.append(char(k));
        else if (k == u'-')
            sonuc.append('+');
        else if (k == u'_')
            sonuc.append('/');
        else
            return std::nullopt;
    }
    // Data ends at the first "="; after it only more "=" may follow, so "QQ==QQ" is refused.
    const qsizetype dolgu = sonuc.indexOf('=');
    const qsizetype veri = dolgu < 0 ? sonuc.size() : dolgu;
    for (qsizetype i = veri; i < sonuc.size(); ++i) {
        if (sonuc.at(i) != '=')
            return std::nullopt;
    }
    // One character left over carries just 6 bits, too few for a byte.
    if (veri % 4 == 1 || sonuc.size() - veri > 2)
        return std::nullopt;
    sonuc.truncate(veri);
    // The padding is rebuilt from the data length: "QUI" and "QUI==" both become "QUI=".
    while (sonuc.size() % 4 != 0)
        sonuc.append('=');
    return sonuc;
}

} // namespace

const Json &EtiketVerisi::deger(std::string_view anahtar) const {
    // Static, because a reference to it is returned; it reads as an empty text and as false.
    static const Json bos;
    if (!harita_->is_object())
        return bos;
    const auto bulunan = harita_->find(anahtar);
    return bulunan == harita_->end() ? bos : *bulunan;
}

QString EtiketVerisi::metin(std::string_view anahtar) const {
    return metinOku(deger(anahtar));
}

bool EtiketVerisi::hediyePaketi() const {
    return mantikOku(deger("hediye_paketi"));
}

bool EtiketVerisi::resmiVar() const {
    return mantikOku(deger("resmi_png"));
}

bool EtiketVerisi::basilabilir() const {
    // With an official image no tracking number is needed.
    return resmiVar() || !Code128::phpTrim(takipNo()).isEmpty();
}

std::optional<QByteArray> EtiketVerisi::resmiPng() const {
    QString kaynak = metin("resmi_png").trimmed();
    if (kaynak.isEmpty())
        return std::nullopt;
    // Everything up to the first comma is dropped, and the rest is read as Base64 whatever the
    // prefix says.
    if (kaynak.startsWith(u"data:") && kaynak.contains(u','))
        kaynak = kaynak.mid(kaynak.indexOf(u',') + 1);
    QString temiz;
    temiz.reserve(kaynak.size());
    for (const QChar c : std::as_const(kaynak)) {
        // Line breaks inside the Base64 must go first, since the normaliser refuses any character
        // it does not know.
        if (!c.isSpace())
            temiz.append(c);
    }
    const std::optional<QByteArray> base64 = base64Normallestir(temiz);
    if (!base64)
        return std::nullopt;
    // Without this option Qt would skip invalid characters and return damaged bytes.
    const QByteArray::FromBase64Result cozulen =
        QByteArray::fromBase64Encoding(*base64, QByteArray::AbortOnBase64DecodingErrors);
    if (!cozulen || cozulen.decoded.isEmpty())
        return std::nullopt;
    return cozulen.decoded;
}

} // namespace tarvix
