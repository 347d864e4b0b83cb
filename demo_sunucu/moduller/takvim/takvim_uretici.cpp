// The generated events of the demo calendar and the Turkish holidays of the shown years. Everything
// is made from the demo's today with a fixed pattern, so two starts on the same day serve the same
// calendar.
#include "demo_sunucu/moduller/takvim/takvim_veri.h"

namespace tarvix::demo::takvim {

namespace {

// Fills a Takvim with made-up events and answers holiday queries without any random numbers: what
// an event holds follows from its index i, the count and the given day. etkinlikleriUret cycles
// through the patterns, then a row of modulo tests overwrites times, titles, status and reminders,
// so the order of those tests matters. tatiller does not touch the Takvim. It joins the table of
// movable holidays with the fixed days of each year, splits them into single days and keeps those
// inside the asked range.
struct Kalip {
    const char *baslik;
    const char *tur;
    const char *kategori; // empty: the type's
    const char *konum;
};

// Rows are picked by i modulo the table size, so adding, removing or reordering one changes what
// the generated events contain. tur and kategori are read as Latin-1 and must stay ASCII, while
// baslik and konum are read as UTF-8.
const Kalip kKaliplar[] = {
    {"Haftalık satış toplantısı", "meeting", "", "Toplantı odası"},
    {"Tedarikçi ödemesi", "payment", "", ""},
    {"Depo sayım görevi", "task", "", "Ana depo"},
    {"Vergi hatırlatması", "reminder", "", ""},
    {"Sezon lansmanı", "milestone", "", ""},
    {"Personel doğum günü", "birthday", "", ""},
    {"Bayi ziyareti", "other", "", "İzmir"},
    {"Ürün eğitimi", "meeting", "egitim", "Eğitim salonu"},
    {"İndirim kampanyası", "other", "kampanya", ""},
    {"Fatura kesim günü", "payment", "odeme", ""},
};

} // namespace

void etkinlikleriUret(Takvim &t, const QDate &bugun, int adet) {
    for (int i = 0; i < adet; ++i) {
        const Kalip &k = kKaliplar[i % std::size(kKaliplar)];
        // With adet 400, i = 0 gives day -182 and i = 399 gives 145635 / 400 = 364, so day +182.
        // Multiplying before dividing spreads the events evenly, and some days get two. An adet of
        // 0 never enters the loop, so nothing is divided by it.
        const QDate gun = bugun.addDays(-182 + (i * 365) / adet);
        // (i * 5) % 10 is 0 for an even i and 5 for an odd one, so events start at 08:00 or 13:30.
        Etkinlik e{.baslik = QString::fromUtf8(k.baslik),
                   .tur = QString::fromLatin1(k.tur),
                   .baslangic = QDateTime(gun, QTime(8 + (i * 5) % 10, (i % 2) * 30)),
                   .konum = QString::fromUtf8(k.konum),
                   .aciklama = QStringLiteral("Demo takviminden örnek kayıt."),
                   .kategori = QString::fromLatin1(k.kategori)};
        e.bitis = e.baslangic.addSecs(3600);
        if (i % 23 == 0) {
            e.tumGun = true;
            e.baslangic.setTime(QTime(0, 0));
            e.bitis = QDateTime(gun, QTime(23, 59, 59));
        }
        // Comes after the one-day case and wins when both match: i = 0 ends up as a three-day
        // event, since addDays(2) comes on top of the first day.
        if (i % 31 == 0) { // several days
            e.tumGun = true;
            e.baslangic.setTime(QTime(0, 0));
            e.bitis = QDateTime(gun.addDays(2), QTime(23, 59, 59));
            e.baslik = QStringLiteral("Fuar katılımı");
        }
        // The all-day check leaves i = 0 alone, which the tests above already changed. i = 37 runs
        // from 22:00 to 02:00 on the next day.
        if (i % 37 == 0 && !e.tumGun) { // overnight
            e.baslangic.setTime(QTime(22, 0));
            e.bitis = QDateTime(gun.addDays(1), QTime(2, 0));
            e.baslik = QStringLiteral("Gece sayımı");
        }
        if (i % 17 == 0)
            e.tekrar = i % 34 == 0 ? QStringLiteral("monthly") : QStringLiteral("weekly");
        // Cancelled wins over completed, as for i = 87, which 29 and 3 both divide. Other events
        // from today on keep the default "active".
        if (i % 29 == 0)
            e.durum = QStringLiteral("cancelled");
        else if (gun < bugun && i % 3 == 0)
            e.durum = QStringLiteral("completed");
        if (i % 11 == 0)
            e.gorunurluk = QStringLiteral("private");
        if (i % 13 == 0)
            e.duzenlenebilir = false;
        if (i % 19 == 0)
            e.silinebilir = false;
        if (i % 9 == 0)
            e.oncelik = QStringLiteral("high");
        e.sistemDk = 30;
        if (i % 5 == 0)
            e.hatirlatmalar.append({QStringLiteral("email"), 1440});
        if (i % 7 == 0)
            e.hatirlatmalar.append({QStringLiteral("sms"), 60});
        // The list stores a copy, so the id is set on the stored element. It comes from the same
        // counter as Takvim::ekle, which keeps ids unique.
        t.etkinlikler << e;
        t.etkinlikler.last().id = ++t.sonEtkinlik;
    }
}

namespace {

// One holiday as a run of days: gunSayisi counts the first day gun as well.
struct Tatil {
    QDate gun;
    int gunSayisi;
    const char *ad;
    const char *tur;
};

// The religious holidays' first days, which move with the lunar calendar.
QList<Tatil> diniBayramlar() {
    return {{QDate(2024, 4, 10), 3, "Ramazan Bayramı", "religious"},
            {QDate(2024, 6, 16), 4, "Kurban Bayramı", "religious"},
            {QDate(2025, 3, 30), 3, "Ramazan Bayramı", "religious"},
            {QDate(2025, 6, 6), 4, "Kurban Bayramı", "religious"},
            {QDate(2026, 3, 20), 3, "Ramazan Bayramı", "religious"},
            {QDate(2026, 5, 27), 4, "Kurban Bayramı", "religious"},
            {QDate(2027, 3, 9), 3, "Ramazan Bayramı", "religious"},
            {QDate(2027, 5, 16), 4, "Kurban Bayramı", "religious"},
            {QDate(2028, 2, 26), 3, "Ramazan Bayramı", "religious"},
            {QDate(2028, 5, 5), 4, "Kurban Bayramı", "religious"},
            {QDate(2029, 2, 14), 3, "Ramazan Bayramı", "religious"},
            {QDate(2029, 4, 24), 4, "Kurban Bayramı", "religious"},
            {QDate(2030, 2, 4), 3, "Ramazan Bayramı", "religious"},
            {QDate(2030, 4, 13), 4, "Kurban Bayramı", "religious"}};
}

QList<Tatil> ulusalGunler(int yil) {
    return {{QDate(yil, 1, 1), 1, "Yılbaşı", "national"},
            {QDate(yil, 4, 23), 1, "Ulusal Egemenlik ve Çocuk Bayramı", "national"},
            {QDate(yil, 5, 1), 1, "Emek ve Dayanışma Günü", "national"},
            {QDate(yil, 5, 19), 1, "Atatürk'ü Anma, Gençlik ve Spor Bayramı", "national"},
            {QDate(yil, 7, 15), 1, "Demokrasi ve Milli Birlik Günü", "national"},
            {QDate(yil, 8, 30), 1, "Zafer Bayramı", "national"},
            {QDate(yil, 10, 29), 1, "Cumhuriyet Bayramı", "national"},
            {QDate(yil, 2, 14), 1, "Sevgililer Günü", "custom"}};
}

} // namespace

// The answer is in table order, religious days first and then year by year, not sorted by date.
Json tatiller(const QDate &bas, const QDate &son) {
    QList<Tatil> hepsi = diniBayramlar();
    // At most six years of fixed days are added: a range from 2024 to 2035 gets them for 2024 to
    // 2029. The religious table is not cut by this limit.
    for (int yil = bas.year(); yil <= son.year() && yil <= bas.year() + 5; ++yil)
        hepsi << ulusalGunler(yil);
    Json liste = Json::array();
    for (const Tatil &t : hepsi)
        for (int g = 0; g < t.gunSayisi; ++g) {
            // Each day is tested on its own, so a holiday across the edge is cut: a range starting
            // on 2025-06-08 keeps the last two of the four days from 2025-06-06.
            const QDate gun = t.gun.addDays(g);
            if (gun < bas || gun > son)
                continue;
            const QString tur = QString::fromLatin1(t.tur);
            liste.push_back(Json{{"date", gun.toString(Qt::ISODate).toStdString()},
                                 {"title", t.ad},
                                 {"type", tur.toStdString()},
                                 {"color", tur == u"religious" ? "#F59E0B"
                                           : tur == u"custom"  ? "#3B82F6"
                                                               : "#EF4444"},
                                 {"country_code", "TR"}});
        }
    return liste;
}

} // namespace tarvix::demo::takvim
