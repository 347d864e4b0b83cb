/*
 * Reads one calendar reminder from its JSON and puts it into words for display. The getters of
 * TkBildirim go back to the kept JSON at each call, so nothing is cached and no order of calls
 * matters. The free functions build on them for the start text and the day, while the relative age
 * is worked out from a time text passed in. Where a result depends on today or now, that moment is
 * a parameter.
 */
#include "app/ekranlar/takvim/tk_bildirim.h"

#include "app/ekranlar/takvim/ortak/tk_yardimcilar.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

namespace tarvix {

namespace {

// The text comes back untrimmed. Getters for which blank means missing trim it themselves, while
// planlanan leaves it as it is for gosterimAnahtari.
QString metin(const Json &m, const char *anahtar) {
    return tkMetin(azAlan(m, anahtar));
}

} // namespace

qint64 TkBildirim::id() const {
    return tkSayi(azAlan(json_, "id"));
}

QString TkBildirim::baslik() const {
    const QString b = metin(json_, "title").trimmed();
    return b.isEmpty() ? QStringLiteral("Hatırlatma") : b;
}

QString TkBildirim::baslangic() const {
    return metin(json_, "start");
}

std::optional<QDateTime> TkBildirim::baslangicZamani() const {
    return tkTarihOku(baslangic());
}

QString TkBildirim::planlanan() const {
    return metin(json_, "scheduled_at");
}

QString TkBildirim::okunma() const {
    return metin(json_, "read_at");
}

QString TkBildirim::konum() const {
    return metin(json_, "location").trimmed();
}

QString TkBildirim::renkHam() const {
    return metin(json_, "color").trimmed();
}

QString TkBildirim::etkinlikTuru() const {
    const QString t = metin(json_, "event_type").trimmed();
    return t.isEmpty() ? QStringLiteral("reminder") : t;
}

bool TkBildirim::tumGun() const {
    return tkBayrak(azAlan(json_, "all_day"));
}

TkEtkinlik TkBildirim::etkinlik() const {
    return TkEtkinlik(azAlan(json_, "event"));
}

qint64 TkBildirim::etkinlikId() const {
    return tkSayi(azAlan(json_, "event_id"));
}

QStringList TkBildirim::eylemler() const {
    const Json &v = azAlan(json_, "actions");
    QStringList sonuc;
    // Two forms are read. The text "read, snooze," gives "read" and "snooze", the empty tail being
    // dropped; an array or object is walked by its values, so an object's keys do not count.
    // Anything else gives an empty list, and eylemVar then answers no to each name.
    if (v.is_string()) {
        for (const QString &parca : QString::fromStdString(v.get<std::string>()).split(QLatin1Char(',')))
            if (const QString ad = parca.trimmed(); !ad.isEmpty())
                sonuc << ad;
    } else if (v.is_array() || v.is_object()) {
        for (const Json &e : v)
            if (const QString ad = tkMetin(e).trimmed(); !ad.isEmpty())
                sonuc << ad;
    }
    return sonuc;
}

qint64 TkBildirim::dakikaOnce() const {
    return tkSayi(azAlan(json_, "reminder_minutes_before"));
}

// A label that was sent wins; only a blank one is replaced by a text made from the minutes.
QString TkBildirim::etiket() const {
    const QString e = metin(json_, "reminder_label").trimmed();
    return e.isEmpty() ? tkHatirlatmaEtiketi(dakikaOnce()) : e;
}

// A colour that tkRenk cannot read counts as not sent, and the event type's colour is used.
// etkinlikTuru is never blank, so the lookup has a name to go by.
quint32 TkBildirim::renk() const {
    if (const auto r = tkRenk(renkHam()))
        return *r;
    return tkTurBul(etkinlikTuru()).renk;
}

// The planned time is part of the key, so the same reminder planned for a new time gets a new key
// and does not count as already shown.
QString TkBildirim::gosterimAnahtari() const {
    return QString::number(id()) + QLatin1Char('|') + planlanan();
}

QString hatirlatmaZamanMetni(const TkBildirim &item, const QDate &bugun) {
    const auto an = item.baslangicZamani();
    if (!an)
        return {};
    const QDate gun = an->date();
    QString gunMetni;
    // Calendar days are compared, not spans of 24 hours: at 23:50 a reminder for 00:10 is already
    // "Yarın".
    if (gun == bugun)
        gunMetni = QStringLiteral("Bugün");
    else if (gun == bugun.addDays(1))
        gunMetni = QStringLiteral("Yarın");
    else if (gun == bugun.addDays(-1))
        gunMetni = QStringLiteral("Dün");
    else
        gunMetni = tkTarih(*an);
    // The hour is cut from the text as sent and not taken from the parsed time. When that leaves
    // nothing, the reminder reads as lasting all day, even if all_day was not set.
    const QString saat = item.tumGun() ? QString() : tkSaatKes(item.baslangic());
    return saat.isEmpty() ? gunMetni + QStringLiteral(" (tüm gün)") : gunMetni + QLatin1Char(' ') + saat;
}

// The start of the embedded event goes first, and the reminder's own start is used only when that
// one is empty.
QString hatirlatmaGunu(const TkBildirim &item) {
    const QString etkinlikGunu = item.etkinlik().baslangicTarihi();
    if (!etkinlikGunu.isEmpty())
        return etkinlikGunu;
    // A zero date is the server's "no start", not a day.
    const QString gun = tkGunMetni(item.baslangic());
    return gun.startsWith(QLatin1String("0000")) ? QString() : gun;
}

QString hatirlatmaGoreceliZaman(const QString &metin, const QDateTime &simdi) {
    const auto an = tkTarihOku(metin);
    if (!an)
        return {};
    // secsTo is positive for a past time, so a time still to come gives a negative number and
    // reads "şimdi". Each division drops the remainder: 5399 seconds are 89 minutes, shown as "1
    // sa önce", and 6 days and 23 hours are "6 gün önce". From 7 full days on the date is shown.
    const qint64 saniye = an->secsTo(simdi);
    const qint64 dakika = saniye / 60;
    if (dakika < 1)
        return QStringLiteral("şimdi");
    if (dakika < 60)
        return QString::number(dakika) + QStringLiteral(" dk önce");
    const qint64 saat = dakika / 60;
    if (saat < 24)
        return QString::number(saat) + QStringLiteral(" sa önce");
    const qint64 gun = saat / 24;
    if (gun < 7)
        return QString::number(gun) + QStringLiteral(" gün önce");
    return tkTarih(*an);
}

// The first value is the delay in minutes, so "1 gün" is 24 * 60 = 1440.
QList<ErtelemeSecenegi> hatirlatmaErtelemeSecenekleri() {
    return {{5, QStringLiteral("5 dk")},
            {10, QStringLiteral("10 dk")},
            {15, QStringLiteral("15 dk")},
            {60, QStringLiteral("1 saat")},
            {1440, QStringLiteral("1 gün")}};
}

} // namespace tarvix
