/*
 * Converts and checks the texts behind the contract screens: dates, whole numbers, colours,
 * amounts, and HTML to and from the light markup. Each function works from its arguments alone and
 * reports unusable input in its result, as an empty string, nullopt, false or the neutral grey.
 * duzMetin reduces HTML to text for display, while htmlSonucu turns edited markup into HTML again.
 */
#include "app/ekranlar/teklif/ek/sz_metin.h"

#include "app/core/metin.h"
#include "app/core/tema.h"
#include "app/ekranlar/ortak/api_zarf.h"
#include "app/ekranlar/teklif/editor/tkl_zengin_denetci.h"
#include "app/ekranlar/teklif/editor/tkl_zengin_metin.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>

namespace tarvix::sz {

namespace {

// Letters of any alphabet count, so a "_" after "ş" opens no italic span.
bool kelimeHarfi(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

// Italic spans of one line, the shortest each time: "_" at the line's start or after a character
// that is no word character, at least one character, then "_" at the end or before such a
// character. The character before the span stays.
QString italiksiz(const QString &satir) {
    QString sonuc;
    sonuc.reserve(satir.size());
    qsizetype i = 0;
    while (i < satir.size()) {
        const bool basta = i == 0 || !kelimeHarfi(satir.at(i - 1));
        if (satir.at(i) == u'_' && basta) {
            qsizetype son = -1;
            // Starting at i + 2 demands a character between the marks, so "__" is no span. In "a
            // _b_ c" the mark at 2 closes at 4 and the result is "a b c"; "dosya_adi_x" stays
            // whole because its marks follow letters.
            for (qsizetype j = i + 2; j < satir.size(); ++j)
                if (satir.at(j) == u'_' && (j + 1 == satir.size() || !kelimeHarfi(satir.at(j + 1)))) {
                    son = j;
                    break;
                }
            if (son > 0) {
                sonuc += satir.mid(i + 1, son - i - 1);
                i = son + 1;
                continue;
            }
        }
        // A "_" that opens no span or finds no closing mark is kept as an ordinary character.
        sonuc += satir.at(i);
        ++i;
    }
    return sonuc;
}

} // namespace

QString ekranTarihi(const QString &metin) {
    // Anchored only at the start, so a time after the date is ignored: "2024-03-05T10:00" gives
    // "05.03.2024". The digits are not checked against the calendar.
    static const QRegularExpression kGun(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})"));
    const QRegularExpressionMatch m = kGun.match(metin);
    if (!m.hasMatch())
        return {};
    return m.captured(3) + u'.' + m.captured(2) + u'.' + m.captured(1);
}

std::optional<QString> isoTarih(const QString &metin) {
    const QString t = metin.trimmed();
    // Empty input is a valid "no date" and gives an empty string; nullopt is kept for text that is
    // not a date.
    if (t.isEmpty())
        return QString();
    static const QRegularExpression kBicim(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})$"));
    const QRegularExpressionMatch m = kBicim.match(t);
    if (!m.hasMatch())
        return std::nullopt;
    const int gun = m.captured(1).toInt(), ay = m.captured(2).toInt(), yil = m.captured(3).toInt();
    const QDate d(yil, ay, gun);
    // The pattern lets "31.2.2024" through; the calendar check refuses it.
    if (!d.isValid() || d.year() != yil || d.month() != ay || d.day() != gun)
        return std::nullopt;
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

bool sayiGecerli(const QString &metin, int sinir) {
    const QString t = metin.trimmed();
    // An empty field passes, so a caller that requires a number has to check for that itself.
    if (t.isEmpty())
        return true;
    static const QRegularExpression kTam(QStringLiteral("^[+-]?\\d+$"));
    if (!kTam.match(t).hasMatch())
        return false;
    bool tamam = false;
    const qlonglong n = t.toLongLong(&tamam);
    // The limit itself is allowed. "+5" passes, "-5" fails on the sign, and a number too long for
    // 64 bits fails through tamam.
    return tamam && n >= 0 && n <= sinir;
}

QString duzMetin(const QString &html) {
    QString m = tklHtmldenIsaretleme(html);
    m.remove(QStringLiteral("**"));
    // Taken line by line, so an italic span cannot reach across a line break.
    QStringList satirlar = m.split(u'\n');
    for (QString &s : satirlar)
        s = italiksiz(s);
    return satirlar.join(u'\n');
}

QString kucult(const QString &metin) {
    return kucukHarfTr(metin);
}

bool uzun(const QString &metin, int adet) {
    // Counts code points, not UTF-16 units: an emoji that takes two units in a QString counts
    // once. Exactly adet characters is not too long.
    return metin.toUcs4().size() > adet;
}

QString htmlSonucu(const QString &metin, const QString &acilisIsaretlemesi, const QString &acilisHtml) {
    // Text unchanged but for outer whitespace returns the opening HTML as it was, so saving
    // without an edit does not pass it through the conversion.
    if (metin.trimmed() == acilisIsaretlemesi.trimmed() && !acilisHtml.isEmpty())
        return acilisHtml;
    return tklIsaretlemedenHtml(metin);
}

QString htmlSonucu(const TklZenginDenetci &denetci, const QString &acilisIsaretlemesi,
                   const QString &acilisHtml) {
    return htmlSonucu(denetci.metin(), acilisIsaretlemesi, acilisHtml);
}

QColor renk(const QString &metin) {
    QString t = metin;
    if (t.startsWith(u'#'))
        t.remove(0, 1);
    bool tamam = false;
    // Only six digits are read, with or without "#"; "#FFF" or an empty text leaves tamam false
    // and gives the grey.
    const uint deger = t.size() == 6 ? t.toUInt(&tamam, 16) : 0;
    if (!tamam)
        return notrGri();
    return QColor::fromRgb(QRgb(0xFF000000u | deger));
}

QColor notrGri() {
    return QColor::fromRgba(Tema::Palet::kul500);
}

QString bedelMetni(double tutar) {
    QString s = azPara(tutar);
    // Cuts two characters, the space and the sign, and only when both are there.
    if (s.endsWith(QStringLiteral(" ₺")))
        s.chop(2);
    return s;
}

} // namespace tarvix::sz
