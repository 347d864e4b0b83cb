/*
 * Splits pasted spreadsheet text into rows of cells and reads the numbers in them. tklTsvAyristir
 * is a single pass over the characters with two flags, one for being inside quotes and one for
 * standing at a cell's start. The number functions keep both notations apart: _sayiOku reads in
 * the one asked for, and tklOndalikYorumlari reads in both to tell whether the choice matters.
 */
#include "app/ekranlar/teklif/yapistir/tkl_pano_metni.h"

#include "app/ekranlar/teklif/tkl_okuyucular.h"

#include <QRegularExpression>

#include <cmath>

namespace tarvix {

QList<QStringList> tklTsvAyristir(const QString &metin) {
    QString t = metin;
    // The pair goes first; turning each "\r" into a line end straight away would make two of it
    // and add a blank row.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    QList<QStringList> tablo;
    QStringList satir;
    QString hucre;
    bool tirnakta = false;
    bool hucreBasi = true;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (tirnakta) {
            if (c == u'"') {
                if (i + 1 < t.size() && t.at(i + 1) == u'"') {
                    hucre += u'"';
                    ++i;
                } else {
                    tirnakta = false;
                }
            } else {
                hucre += c;
            }
            continue;
        }
        // A quote opens a quoted cell at the cell's start alone; in 5" pipe it is an ordinary
        // character.
        if (c == u'"' && hucreBasi) {
            tirnakta = true;
            hucreBasi = false;
        } else if (c == u'\t') {
            satir.append(hucre);
            hucre.clear();
            hucreBasi = true;
        } else if (c == u'\n') {
            satir.append(hucre);
            hucre.clear();
            tablo.append(satir);
            satir.clear();
            hucreBasi = true;
        } else {
            hucre += c;
            hucreBasi = false;
        }
    }
    // Adds the last row when the text has no closing line end. A quote never closed ends here too,
    // with the rest of the text in its cell.
    if (!hucre.isEmpty() || !satir.isEmpty()) {
        satir.append(hucre);
        tablo.append(satir);
    }
    const auto bosSatir = [](const QStringList &s) {
        for (const QString &h : s)
            if (!h.trimmed().isEmpty())
                return false;
        return true;
    };
    while (!tablo.isEmpty() && bosSatir(tablo.last()))
        tablo.removeLast();
    return tablo;
}

bool tklCokHucreliMi(const QString &metin) {
    const QList<QStringList> tablo = tklTsvAyristir(metin);
    return tablo.size() > 1 || (tablo.size() == 1 && tablo.first().size() >= 2);
}

QString _sayiCekirdegi(const QString &metin) {
    QString t = tklSadeSayiMetni(metin);
    qsizetype bas = 0;
    while (bas < t.size() && (t.at(bas) == u'-' || t.at(bas) == u'+' || t.at(bas) == u'('))
        ++bas;
    t.remove(0, bas);
    if (t.endsWith(u')'))
        t.chop(1);
    return t;
}

std::optional<double> _sayiOku(const QString &metin, bool ingilizce) {
    if (!ingilizce)
        return tklSayiOku(metin);
    QString t = tklSadeSayiMetni(metin);
    if (t.isEmpty())
        return std::nullopt;
    const bool eksi = tklIsaretAyir(t);
    // Commas go wherever they stand, so "1,23" reads as 123 in this notation.
    t.remove(u',');
    // Accepts "12", "12.", "12.5" and ".5"; a second point, as in "1.2.3", is refused.
    static const QRegularExpression kSayi(QStringLiteral("^(\\d+\\.?\\d*|\\.\\d+)$"));
    if (!kSayi.match(t).hasMatch())
        return std::nullopt;
    bool tamam = false;
    const double d = t.toDouble(&tamam);
    if (!tamam || !std::isfinite(d))
        return std::nullopt;
    return eksi ? -d : d;
}

const QRegularExpression &_belirsizSayi() {
    static const QRegularExpression kDesen(QStringLiteral("^[1-9]\\d{0,2}[.,]\\d{3}$"));
    return kDesen;
}

std::optional<std::pair<double, double>> tklOndalikYorumlari(const QString &metin) {
    // The core decides whether the form is ambiguous, but the readings take the whole cell, so a
    // sign still counts.
    if (!_belirsizSayi().match(_sayiCekirdegi(metin)).hasMatch())
        return std::nullopt;
    const std::optional<double> tr = _sayiOku(metin, false), en = _sayiOku(metin, true);
    if (!tr || !en || *tr == *en)
        return std::nullopt;
    // "1.234" gives 1234 and 1.234; "12,500" gives 12.5 and 12500.
    return std::pair{*tr, *en};
}

} // namespace tarvix
