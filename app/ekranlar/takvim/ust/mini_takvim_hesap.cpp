/*
 * Holds the mini calendar's pure date, text and quick-add rules, with no state beyond constant
 * tables. gunAnahtari gives the day key that gunlereDagit files events under and that the
 * quick-add body sends as its start date, so a change of its format reaches both. The grid is 42
 * days counted from the Monday that ilkHucre finds.
 */
#include "app/ekranlar/takvim/ust/mini_takvim_hesap.h"

#include "app/core/tema.h"

namespace tarvix {

// 5 March 2025 gives "2025-03-05". The zero padding also makes the keys of a QMap sort by date.
QString gunAnahtari(const QDate &gun) {
    return QStringLiteral("%1-%2-%3")
        .arg(gun.year(), 4, 10, QLatin1Char('0'))
        .arg(gun.month(), 2, 10, QLatin1Char('0'))
        .arg(gun.day(), 2, 10, QLatin1Char('0'));
}

QDate ilkHucre(const QDate &ay) {
    const QDate bir(ay.year(), ay.month(), 1);
    // dayOfWeek is 1 for Monday. 1 March 2025 is a Saturday, 6, so the grid goes back 5 days to 24
    // February.
    return bir.addDays(-(bir.dayOfWeek() - 1));
}

QDate ayKaydir(const QDate &ay, int delta) {
    // Starts from the first day, which every month has: 31 January with delta 1 gives 1 February.
    return QDate(ay.year(), ay.month(), 1).addMonths(delta);
}

QString ayAdi(int ay) {
    static const QStringList adlar{
        QStringLiteral("Ocak"),   QStringLiteral("Şubat"),   QStringLiteral("Mart"),
        QStringLiteral("Nisan"),  QStringLiteral("Mayıs"),   QStringLiteral("Haziran"),
        QStringLiteral("Temmuz"), QStringLiteral("Ağustos"), QStringLiteral("Eylül"),
        QStringLiteral("Ekim"),   QStringLiteral("Kasım"),   QStringLiteral("Aralık")};
    return ay >= 1 && ay <= 12 ? adlar.at(ay - 1) : QString();
}

const QStringList &haftaGunleri() {
    static const QStringList gunler{QStringLiteral("Pt"), QStringLiteral("Sa"), QStringLiteral("Ça"),
                                    QStringLiteral("Pe"), QStringLiteral("Cu"), QStringLiteral("Ct"),
                                    QStringLiteral("Pz")};
    return gunler;
}

QString ayBasligi(const QDate &ay) {
    return ayAdi(ay.month()) + QLatin1Char(' ') + QString::number(ay.year());
}

QString gunVeAy(const QDate &gun) {
    return QString::number(gun.day()) + QLatin1Char(' ') + ayAdi(gun.month());
}

QString miniTakvimRozetMetni(int adet) {
    if (adet <= 0)
        return {};
    return adet >= 10 ? QStringLiteral("9+") : QString::number(adet);
}

// Walks each event over the part of its days that lies in the grid. With a grid from 24 February
// 2025, an event from 20 to 26 February is filed under the 24th, 25th and 26th.
QMap<QString, QList<int>> gunlereDagit(const QList<EtkinlikGunleri> &etkinlikler, const QDate &ilk) {
    QMap<QString, QList<int>> harita;
    // The day after the last cell, hence the step back by one day below.
    const QDate bitis = ilk.addDays(42);
    for (int i = 0; i < etkinlikler.size(); ++i) {
        const EtkinlikGunleri &e = etkinlikler.at(i);
        if (e.iptal || !e.ilk || !e.ilk->isValid())
            continue;
        QDate son = *e.ilk;
        if (e.son && e.son->isValid() && *e.son > son)
            son = *e.son;
        // Only the grid's days: a long event is walked from the window's start, not its own.
        QDate gun = std::max(*e.ilk, ilk);
        const QDate sonGun = std::min(son, bitis.addDays(-1));
        // An event wholly before or after the grid has its start past its end here, so the loop
        // does not run.
        for (; gun <= sonGun; gun = gun.addDays(1))
            harita[gunAnahtari(gun)].append(i);
    }
    return harita;
}

const QList<HizliTur> &hizliTurler() {
    static const QList<HizliTur> turler{
        {QStringLiteral("reminder"), QStringLiteral("Hatırlatma"), Tema::Palet::sari500,
         QStringLiteral("Ne hatırlatılsın?")},
        {QStringLiteral("meeting"), QStringLiteral("Toplantı"), Tema::Palet::gri700,
         QStringLiteral("Toplantı konusu…")},
        {QStringLiteral("task"), QStringLiteral("Görev"), Tema::Palet::amber500,
         QStringLiteral("Yapılacak iş…")},
        {QStringLiteral("payment"), QStringLiteral("Ödeme"), Tema::Palet::zumrut500,
         QStringLiteral("Ödeme / tahsilat…")},
        {QStringLiteral("birthday"), QStringLiteral("Özel gün"), Tema::Palet::mavi500,
         QStringLiteral("Doğum günü, yıl dönümü…")},
    };
    return turler;
}

const HizliTur &hizliTur(const QString &kod) {
    // The list is static, so the returned reference stays valid after the call.
    for (const HizliTur &t : hizliTurler())
        if (t.kod == kod)
            return t;
    return hizliTurler().first();
}

const QStringList &hizliSaatler() {
    static const QStringList saatler{QString(), QStringLiteral("09:00"), QStringLiteral("12:00"),
                                     QStringLiteral("15:00"), QStringLiteral("18:00")};
    return saatler;
}

QString renkHex(QRgb renk) {
    // The mask drops the alpha and the width of 6 keeps leading zeros: 0xFF00FF00 gives "#00ff00".
    return QStringLiteral("#%1").arg(renk & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toLower();
}

Json hizliEkleGovdesi(const QString &baslik, const QDate &gun, const QString &tur, const QString &saat) {
    const HizliTur &t = hizliTur(tur);
    Json govde = Json::object();
    govde["title"] = baslik.toStdString();
    govde["start_date"] = gunAnahtari(gun).toStdString();
    // Taken from the kind found and not from tur, so an unknown code is sent as "reminder" with
    // that kind's colour.
    govde["event_type"] = t.kod.toStdString();
    govde["color"] = renkHex(t.renk).toStdString();
    // The time decides both fields: "09:00" sends start_time and all_day 0, while an empty time
    // leaves start_time out and sends all_day 1.
    if (!saat.isEmpty())
        govde["start_time"] = saat.toStdString();
    govde["all_day"] = saat.isEmpty() ? 1 : 0;
    return govde;
}

} // namespace tarvix
