/*
 * Holds the planner's decisions as free functions over plans, month keys and status lists, with no
 * state between calls. Date parsing and month arithmetic come from the plan date helpers, and an
 * invalid bugun stands for the current day throughout.
 */
#include "app/ekranlar/dijital/plan/dj_planlayici_verisi.h"

#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/plan/dijital_plan_penceresi.h"

#include <QHash>

namespace tarvix {

using namespace tarvix::dijital;

namespace {

QDate bugunVeya(const QDate &bugun) {
    return bugun.isValid() ? bugun : QDate::currentDate();
}

} // namespace

QString djPlanlayiciAyi(const QString &ay, const QDate &bugun) {
    // A shift of 0 parses the key and writes it again, turning "2024-5" into "2024-05".
    if (djAyTarihi(ay))
        return djAyKaydir(ay, 0, bugun);
    return djBuAy(std::nullopt, bugun);
}

// Days compare as text, which matches calendar order while they are written yyyy-MM-dd. The id
// settles ties, and a plan never precedes itself, as a sort comparison requires.
bool djPlanOnce(const DjPlan &a, const DjPlan &b) {
    if (a.planlananTarih != b.planlananTarih)
        return a.planlananTarih < b.planlananTarih;
    if (a.saat() != b.saat())
        return a.saat() < b.saat();
    return a.id < b.id;
}

bool djPlanGecikti(const DjPlan &p, const QDate &bugun) {
    if (p.durum == u"yayinlandi" || p.durum == u"raporlandi" || p.durum == u"iptal")
        return false;
    const std::optional<QDate> gun = djGunOku(p.planlananTarih);
    // An unreadable day is never overdue, nor is today: a plan for 7 May becomes overdue on 8 May.
    return gun && djGecmisGun(*gun, bugunVeya(bugun));
}

QString djPlanAdi(const DjPlan &p) {
    QStringList l{p.baslik.isEmpty() ? QStringLiteral("(Başlıksız plan)") : p.baslik};
    if (const std::optional<QDate> gun = djGunOku(p.planlananTarih))
        l << tarihSaat(tarihAnahtari(*gun));
    if (!p.cariAdi.isEmpty())
        l << p.cariAdi;
    return l.join(QStringLiteral(" · "));
}

QDate djYeniPlanGunu(const QString &ay, const QDate &bugun) {
    const QDate b = bugunVeya(bugun);
    const QDate gun = djAyTarihi(ay).value_or(b);
    // The later of the two days. With today 15 May, June gives 1 June, while May, April or an
    // unreadable key gives 15 May.
    return gun > b ? gun : b;
}

// A filter that no plan in the list matches would show nothing, so it falls back to all, for
// example after switching to a month without that status.
QString djEtkinDurum(const QString &secilen, const QList<DjPlan> &planlar) {
    if (secilen.isEmpty())
        return {};
    for (const DjPlan &p : planlar)
        if (p.durum == secilen)
            return secilen;
    return {};
}

QString djPlanDurumEtiketi(const QString &kod, const DjSozluk &durumlar) {
    const QString e = djEtiket(durumlar, kod);
    return e.isEmpty() ? durumAdi(kod) : e;
}

// One pass counts plans and notes each status on first sight. Statuses onaylandi, x, taslak, x
// with a dictionary of taslak, onaylandi give Tümü 4, taslak 1, onaylandi 1, x 2.
QList<DjDurumCipi> djDurumCipleri(const QList<DjPlan> &planlar, const DjSozluk &durumlar) {
    QList<DjDurumCipi> l{{QString(), QStringLiteral("Tümü"), int(planlar.size())}};
    QStringList sira;
    QHash<QString, int> sayi;
    for (const DjPlan &p : planlar) {
        if (!sayi.contains(p.durum))
            sira << p.durum;
        ++sayi[p.durum];
    }
    QSet<QString> konan;
    // konan stops a code listed twice in the dictionary from getting two chips, and tells the next
    // loop what is already placed. value() reads a missing code as 0 without inserting it.
    for (const auto &[kod, etiket] : durumlar)
        if (sayi.value(kod) > 0 && !konan.contains(kod)) {
            konan.insert(kod);
            l.append({kod, etiket.isEmpty() ? durumAdi(kod) : etiket, sayi.value(kod)});
        }
    for (const QString &kod : std::as_const(sira))
        if (!konan.contains(kod)) {
            konan.insert(kod);
            l.append({kod, durumAdi(kod), sayi.value(kod)});
        }
    return l;
}

QString djPlanTakvimRotasi(const QString &ay, qint64 cariId) {
    QString r = QStringLiteral("/dijital-operasyonlar/takvim?ay=") + ay;
    if (cariId > 0)
        r += QStringLiteral("&cari_id=") + QString::number(cariId);
    return r;
}

QString djPlanGonderiRotasi(const DjPlan &p, const QDate &gun) {
    QString r = QStringLiteral("/dijital-operasyonlar/gonderi-hazirla?");
    // The separator follows the client's number, so the text ends in "?" or "&" and the date
    // parameter can be appended either way.
    if (p.cariId >= 1)
        r += QStringLiteral("cari_id=") + QString::number(p.cariId) + QLatin1Char('&');
    return r + QStringLiteral("tarih=") + tarihAnahtari(gun);
}

} // namespace tarvix
