/*
 * Reads pasted spreadsheet text into a table and decides which of its rows can be imported.
 * pgCozumle splits the text, tells a header from data and proposes the date, amount and campaign
 * columns, first by header name and then, for date and amount, by content. The table and the
 * chosen column indexes then go to pgAktarilacak for a count and sum, or to pgToplanacak for the
 * rows themselves. The functions keep no state between calls, and an index of -1 means no column
 * throughout.
 */
#include "app/ekranlar/muhasebe/raporlar/pazar_gider_yapistir.h"

#include "app/ekranlar/ortak/pg_sayi.h"

#include <QRegularExpression>

#include <array>

namespace tarvix {

namespace {

// The digits from i on, at least en and at most cok of them: their value, i moved past them.
std::optional<int> rakamlar(const QString &t, qsizetype &i, int en, int cok) {
    int deger = 0, adet = 0;
    // Stops after cok digits even if more follow: with a limit of 4, "20245" reads as 2024 and i
    // rests on the 5. On failure i has still moved past the digits read.
    while (i < t.size() && adet < cok && t.at(i) >= u'0' && t.at(i) <= u'9') {
        deger = deger * 10 + (t.at(i).unicode() - u'0');
        ++i;
        ++adet;
    }
    return adet >= en ? std::optional<int>(deger) : std::nullopt;
}

// What pgTarih accepts, read from the start of t: year, month, day.
std::optional<std::array<int, 3>> tarihOku(const QString &t) {
    // "2024-1-5 …": four digits, "-", one or two, "-", one or two.
    qsizetype i = 0;
    // A text that starts year-first but fails here cannot be misread below: the day-first try
    // takes "20" from "2024-x" and then finds a digit where a separator must be. "2024/1/5" is
    // refused the same way.
    if (const auto y = rakamlar(t, i, 4, 4); y && i < t.size() && t.at(i) == u'-') {
        ++i;
        const auto a = rakamlar(t, i, 1, 2);
        if (a && i < t.size() && t.at(i) == u'-') {
            ++i;
            if (const auto g = rakamlar(t, i, 1, 2))
                return std::array<int, 3>{*y, *a, *g};
        }
    }
    // "5.1.2024 …": day first, "." "/" or "-" between.
    const auto ayirici = [&t](qsizetype j) {
        return j < t.size() && (t.at(j) == u'.' || t.at(j) == u'/' || t.at(j) == u'-');
    };
    // The first try may have moved i, so the second starts over from the beginning.
    i = 0;
    const auto g = rakamlar(t, i, 1, 2);
    if (!g || !ayirici(i))
        return std::nullopt;
    ++i;
    const auto a = rakamlar(t, i, 1, 2);
    if (!a || !ayirici(i))
        return std::nullopt;
    ++i;
    // Four digits are required, so "5.1.24" is refused rather than given a guessed century.
    const auto y = rakamlar(t, i, 4, 4);
    if (!y)
        return std::nullopt;
    return std::array<int, 3>{*y, *a, *g};
}

} // namespace

// Every keystroke in the paste reads the date column again: no expressions, no formatting.
std::optional<QString> pgTarih(const QString &metin) {
    const std::optional<std::array<int, 3>> t = tarihOku(metin.trimmed());
    if (!t)
        return std::nullopt;
    const auto [y, a, g] = *t;
    // rakamlar caps the year at four digits and month and day at two, so these ten characters hold
    // any value in full. "5.1.2024" gives "2024-01-05", and "45.13.2024" gives "2024-13-45".
    const char16_t sonuc[10] = {char16_t(u'0' + y / 1000 % 10),
                                char16_t(u'0' + y / 100 % 10),
                                char16_t(u'0' + y / 10 % 10),
                                char16_t(u'0' + y % 10),
                                u'-',
                                char16_t(u'0' + a / 10 % 10),
                                char16_t(u'0' + a % 10),
                                u'-',
                                char16_t(u'0' + g / 10 % 10),
                                char16_t(u'0' + g % 10)};
    return QString(reinterpret_cast<const QChar *>(sonuc), 10);
}

// Rows are not padded to the table's width, so a column past the end of a short row, like a column
// of -1, reads as an empty cell.
QString _hucre(const QStringList &satir, int sutun) {
    return sutun >= 0 && sutun < satir.size() ? satir.at(sutun) : QString();
}

QString _sade(const QString &metin) {
    QString t = metin;
    // Must precede toLower: Unicode lower-casing turns İ into an i with a combining dot, and
    // "TARİH" would then not match "tarih". Both capitals end as a plain i after the replacements
    // below.
    t.replace(u'İ', u'i').replace(u'I', u'ı');
    t = t.toLower();
    t.replace(u'ı', u'i')
        .replace(u'ş', u's')
        .replace(u'ğ', u'g')
        .replace(u'ü', u'u')
        .replace(u'ö', u'o')
        .replace(u'ç', u'c');
    return t.trimmed();
}

int _sutunBul(const QList<QStringList> &satirlar, int sutunSayisi,
              const std::function<bool(const QString &)> &test, int atla) {
    int enIyi = -1, enCok = 0;
    const qsizetype n = std::min<qsizetype>(satirlar.size(), 30);
    for (int s = 0; s < sutunSayisi; ++s) {
        if (s == atla)
            continue;
        int sayi = 0;
        for (qsizetype i = 0; i < n; ++i)
            sayi += test(_hucre(satirlar.at(i), s)) ? 1 : 0;
        // The strict comparison gives a tie to the leftmost column, and starting from 0 keeps a
        // column without a passing cell from being chosen. Counts of 0, 4 and 4 return column 1.
        if (sayi > enCok) {
            enCok = sayi;
            enIyi = s;
        }
    }
    return enIyi;
}

PgTablo pgCozumle(const QString &metin) {
    PgTablo t;
    QString duz = metin;
    duz.remove(u'\r');
    // Views into the text: a cell becomes a string once, trimmed and unquoted.
    QList<QStringView> satirlar;
    for (const QStringView s : QStringView(duz).split(u'\n'))
        if (!s.trimmed().isEmpty())
            satirlar.append(s);
    if (satirlar.isEmpty())
        return t;
    // The first non-blank line decides for the whole text. The comma comes last because it may
    // also be a decimal sign: "Tarih;Tutar" picks the semicolon, so "5.1.2024;12,50" below it
    // stays two cells.
    const QChar ayirici = satirlar.first().contains(u'\t')  ? u'\t'
                          : satirlar.first().contains(u';') ? u';'
                                                            : u',';
    QList<QStringList> hucreler;
    hucreler.reserve(satirlar.size());
    int sutunSayisi = 0;
    for (const QStringView s : satirlar) {
        QStringList h;
        for (QStringView c : s.split(ayirici)) {
            c = c.trimmed();
            // The length test keeps a cell that is a single quote mark from counting as both the
            // opening and the closing one.
            if (c.size() >= 2 && c.startsWith(u'"') && c.endsWith(u'"'))
                c = c.mid(1, c.size() - 2);
            h.append(c.toString());
        }
        // The widest row sets the column count, so a data row longer than the header still has its
        // extra columns searched; their header reads as empty.
        sutunSayisi = std::max(sutunSayisi, int(h.size()));
        hucreler.append(std::move(h));
    }
    const QStringList &ilk = hucreler.first();
    // One cell that reads as a date or a number makes the first row data. The columns are then
    // named "Sütun 1", "Sütun 2" and so on, names that match none of the patterns below, which
    // leaves the choice to the content.
    const bool baslikli = std::none_of(ilk.begin(), ilk.end(), [](const QString &c) {
        return pgTarih(c).has_value() || pgSayi(c).has_value();
    });
    for (int s = 0; s < sutunSayisi; ++s)
        t.basliklar << (baslikli ? _hucre(ilk, s) : QStringLiteral("Sütun %1").arg(s + 1));
    t.satirlar = baslikli ? hucreler.mid(1) : hucreler;
    static const QRegularExpression kTarih(QStringLiteral("tarih|date|gun"));
    static const QRegularExpression kTutar(QStringLiteral("harcama|maliyet|tutar|spend|cost|butce|gider"));
    static const QRegularExpression kKampanya(QStringLiteral("kampanya|campaign|reklam adi"));
    for (int s = 0; s < sutunSayisi; ++s) {
        // The patterns are plain lower-case letters and match anywhere in the folded name: "GÜN"
        // becomes "gun", and "Toplam Harcama" is found by "harcama". The first matching column
        // wins each role.
        const QString ad = _sade(t.basliklar.at(s));
        if (t.tarihSutunu < 0 && kTarih.match(ad).hasMatch())
            t.tarihSutunu = s;
        if (t.tutarSutunu < 0 && kTutar.match(ad).hasMatch())
            t.tutarSutunu = s;
        if (t.kampanyaSutunu < 0 && kKampanya.match(ad).hasMatch())
            t.kampanyaSutunu = s;
    }
    // The date column is settled before the amount, whose search skips it and also ignores cells
    // that read as dates. A campaign column has no such fallback and stays -1 without a matching
    // header.
    if (t.tarihSutunu < 0)
        t.tarihSutunu = _sutunBul(
            t.satirlar, sutunSayisi, [](const QString &c) { return pgTarih(c).has_value(); }, -1);
    if (t.tutarSutunu < 0)
        t.tutarSutunu = _sutunBul(
            t.satirlar, sutunSayisi,
            [](const QString &c) { return pgSayi(c).has_value() && !pgTarih(c).has_value(); }, t.tarihSutunu);
    return t;
}

// Keeps the same rule as PgSatir::aktarilir; if one changes, the other must too, or the summary
// will disagree with the rows sent. Amounts 12.5, 0 and 7.5, the last without a date, give {1,
// 12.5}.
std::pair<int, double> pgAktarilacak(const PgTablo &tablo, int tarih, int tutar) {
    int adet = 0;
    double toplam = 0;
    if (tarih < 0 || tutar < 0)
        return {0, 0};
    for (const QStringList &s : tablo.satirlar) {
        // The size tests guard the at() calls on short rows. tarihOku, on the trimmed cell as in
        // pgTarih, answers whether there is a date without building its text.
        if (tarih >= s.size() || tutar >= s.size() || !tarihOku(s.at(tarih).trimmed()))
            continue;
        if (const std::optional<double> x = pgSayi(s.at(tutar)); x && *x > 0) {
            ++adet;
            toplam += *x;
        }
    }
    return {adet, toplam};
}

// Gives one entry per table row, in order, including those that cannot be imported, so indexes
// match tablo.satirlar and the caller has to test aktarilir().
QList<PgSatir> pgToplanacak(const PgTablo &tablo, int tarih, int tutar, int kampanya) {
    QList<PgSatir> l;
    l.reserve(tablo.satirlar.size());
    for (const QStringList &s : tablo.satirlar)
        l.append({.tarih = tarih >= 0 ? pgTarih(_hucre(s, tarih)) : std::nullopt,
                  .tutar = tutar >= 0 ? pgSayi(_hucre(s, tutar)) : std::nullopt,
                  .kampanya = kampanya >= 0 ? _hucre(s, kampanya) : QString()});
    return l;
}

} // namespace tarvix
