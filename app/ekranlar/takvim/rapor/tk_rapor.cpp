/*
 * Turns dates, page numbers, durations and file names into the texts and page lists of the
 * calendar reports; the functions depend only on their arguments.
 */
#include "app/ekranlar/takvim/rapor/tk_rapor.h"

#include <algorithm>

namespace tarvix {

QString tkKisaTarihYil(const QDate &gun) {
    static const char16_t *const kAylar[] = {u"Oca", u"Şub", u"Mar", u"Nis", u"May", u"Haz",
                                             u"Tem", u"Ağu", u"Eyl", u"Eki", u"Kas", u"Ara"};
    // Has to come before the table lookup: an invalid date has month 0, which would index the
    // array at -1.
    if (!gun.isValid())
        return QStringLiteral("—");
    return QString::number(gun.day()) + u' ' + QString::fromUtf16(kAylar[gun.month() - 1]) + u' ' +
           QString::number(gun.year());
}

// An empty entry stands for a gap. Page 6 of 10 gives gap, 4 to 8, gap, 10; page 3 of 4 gives 1 to
// 4 with no gap.
QList<std::optional<int>> tkSayfaPenceresi(int sayfa, int sayfaSayisi) {
    QList<std::optional<int>> l;
    const int ilk = std::max(sayfa - 2, 1);
    const int son = std::min(sayfaSayisi, sayfa + 2);
    if (sayfa - 2 > 1)
        l.append(std::nullopt);
    for (int n = ilk; n <= son; ++n)
        l.append(n);
    if (son < sayfaSayisi) {
        l.append(std::nullopt);
        l.append(sayfaSayisi);
    }
    return l;
}

QString tkSayfaAraligi(qint64 sayfa, qint64 sayfaBasina, qint64 toplam) {
    if (toplam <= 0)
        return QStringLiteral("0 kayıt");
    // Both ends are held at the total: with 25 a page and 73 records, page 3 gives 51–73 and page
    // 5 gives 73–73.
    const qint64 ilk = std::min((sayfa - 1) * sayfaBasina + 1, toplam);
    const qint64 son = std::min(sayfa * sayfaBasina, toplam);
    return QStringLiteral("%1–%2 / %3 kayıt").arg(ilk).arg(son).arg(toplam);
}

QString tkSure(qint64 dakika) {
    if (dakika < 1)
        return QStringLiteral("0 dakika");
    // Days are tested before hours, since whole days are whole hours too: 2880 gives "2 gün",
    // while 1500 gives "25 saat".
    if (dakika % 1440 == 0)
        return QString::number(dakika / 1440) + QStringLiteral(" gün");
    if (dakika % 60 == 0)
        return QString::number(dakika / 60) + QStringLiteral(" saat");
    return QString::number(dakika) + QStringLiteral(" dakika");
}

QString tkKucukHarf(const QString &metin) {
    QString m = metin;
    // Done before toLower(), which does not follow Turkish rules and would turn "I" into "i".
    m.replace(u'I', u'ı').replace(u'İ', u'i');
    return m.toLower();
}

QString tkCsvOnerilenAd(const QString &sunucuAdi, const QString &tur, const QString &taban,
                        const QDate &bugun) {
    const QString ad = sunucuAdi.trimmed();
    // For the type "reminders", a server name of "takvim_reminders.csv" counts as none and the
    // dated name is used.
    if (!ad.isEmpty() && ad != QStringLiteral("takvim_%1.csv").arg(tur))
        return ad;
    return taban + u'_' + bugun.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".csv");
}

// "rapor.CSV" stays as it is; "rapor.txt" becomes "rapor.txt.csv".
QString tkCsvYolu(const QString &secilen) {
    return secilen.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) ? secilen
                                                                        : secilen + QStringLiteral(".csv");
}

} // namespace tarvix
