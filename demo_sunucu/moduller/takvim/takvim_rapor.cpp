// The calendar's reports of the stand-in: the reminder definitions of the events and the
// notifications sent for them, made once at the start from the stand-in's events with a fixed
// seed (about 1,500 definitions on the panel, e-mail and SMS, active and passive, some linked to a
// record of another module; about 6,000 notifications over the 120 days up to the demo's today
// in every status, with snoozes, attempts and delivery errors; "--takvim-rapor-buyuk" makes
// 30,000 and 200,000). GET "/calendar/report/reminders" and "/calendar/report/notifications"
// (with the per-status "summary") filter and page them, "/calendar/report/notification" gives one
// with its snoozes and "/calendar/report/export" the CSV of a report's filters (UTF-8 with a BOM,
// at most 5,000 rows, "x-satir-siniri" when the filter matched more). The export needs
// "calendar.export"; the "/_demo/ayar" switches reach these paths like every other.
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/takvim/takvim_veri.h"

#include <QHash>
#include <QRandomGenerator>

#include <algorithm>
#include <optional>
#include <vector>

namespace tarvix::demo::takvim {

namespace {

// Both the cut of the rows and the number in the header. The holiday export has a 5000 of its own,
// so a new limit must be set there too.
constexpr int kCsvSiniri = 5000;

// etkinlikId 0 stands for an event that is gone. bildirim and erteleme are drawn numbers, not
// counts of the Bildirim rows, so the two reports needn't add up. A refModul with refId 0 is a
// link to a module without a record.
struct Tanim {
    qint64 id = 0;
    qint64 etkinlikId = 0;
    QString kanal;
    int dakika = 0;
    bool aktif = true;
    QString olusturan;
    int bildirim = 0;
    int erteleme = 0;
    QString refModul;
    qint64 refId = 0;
};

// A moment that has not happened is an invalid QDateTime, which goes out as null and makes an
// empty cell in the CSV. The event, the channel and the link are taken from a definition when the
// row is made, but the definition's own id is not kept.
struct Bildirim {
    qint64 id = 0;
    qint64 etkinlikId = 0;
    QString kanal;
    QString durum;
    QDateTime planlanan;
    QDateTime gonderilme;
    QDateTime okunma;
    QDateTime sonErteleme;
    QDateTime olusturma; // when it was queued: a day before its time, or earlier today for one due soon
    int erteleme = 0;
    int deneme = 0;
    QString hata;
    QString baslikAnlik;
    QString refModul;
    qint64 refId = 0;
};

// Filled once and only read afterwards, which is why the handlers can collect pointers into the
// two vectors instead of copying rows.
struct Raporlar {
    std::vector<Tanim> tanimlar;
    std::vector<Bildirim> bildirimler;
};

// The empty last entry gives some definitions no creator.
const char *const kOlusturanlar[] = {"Ayşe Yılmaz", "Mehmet Demir", "Zeynep Kaya", "Can Öztürk", ""};
const char *const kRefModuller[] = {"fatura", "teklif", "cari", "siparis", "personel"};
// The last text starts with an equals sign and holds quotes, so it passes through both steps of
// csvHucre.
const char *const kHatalar[] = {"SMTP 550: alıcı adresi bulunamadı", "Bağlantı zaman aşımına uğradı (30 sn)",
                                "Geçersiz e-posta adresi: <ali@ornek>",
                                "=HYPERLINK(\"http://ornek\") sunucu reddetti"};
// raporlariUret picks a state by its index, so the order is tied to the shares there. The
// notifications route also takes the keys of its summary from here.
const char *const kDurumlar[] = {"pending", "sent", "read", "snoozed", "failed", "cancelled"};
const int kSureler[] = {5, 10, 15, 30, 60, 90, 120, 1440};

QString zaman(const QDateTime &an) {
    return an.isValid() ? an.toString(kTarihSaat) : QString();
}

// Null instead of an empty text, so a reader can tell a moment that never came from one that did.
Json zamanJson(const QDateTime &an) {
    return an.isValid() ? Json(zaman(an).toStdString()) : Json();
}

std::string dz(const QString &m) {
    return m.toStdString();
}

// Makes the definitions first, since each notification copies from a drawn one. Events are drawn
// from t as it stands at the call; with none there, each definition gets event 0.
std::unique_ptr<Raporlar> raporlariUret(const Takvim &t, const QDate &bugun, bool buyuk) {
    auto r = std::make_unique<Raporlar>();
    // All values come from this one row of draws, so a draw added, dropped or moved changes
    // everything after it. The clock has a part too: it decides which notifications still wait,
    // and their state decides how many draws follow.
    QRandomGenerator z(20260315);
    const int tanimSayisi = buyuk ? 30000 : 1500;
    const int bildirimSayisi = buyuk ? 200000 : 6000;
    const qsizetype etkinlikSayisi = t.etkinlikler.size();
    r->tanimlar.reserve(tanimSayisi);
    for (int i = 0; i < tanimSayisi; ++i) {
        Tanim d;
        d.id = i + 1;
        // A few definitions whose event is gone.
        d.etkinlikId =
            (i % 53 == 17 || etkinlikSayisi == 0) ? 0 : t.etkinlikler.at(z.bounded(int(etkinlikSayisi))).id;
        // Of the ten values, 0 to 5 give panel, 6 to 8 email and 9 sms.
        const int k = z.bounded(10);
        d.kanal = k < 6 ? QStringLiteral("panel") : k < 9 ? QStringLiteral("email") : QStringLiteral("sms");
        const int dk[] = {0, 5, 10, 15, 30, 60, 120, 1440, 2880, 10080, 45};
        d.dakika = dk[z.bounded(int(std::size(dk)))];
        d.aktif = z.bounded(100) < 80;
        d.olusturan = QString::fromUtf8(kOlusturanlar[z.bounded(int(std::size(kOlusturanlar)))]);
        d.bildirim = z.bounded(6);
        // bounded leaves out its upper end, so the one added lets the snoozes reach the number of
        // notifications but never pass it. Without notifications there is no draw at all.
        d.erteleme = d.bildirim ? z.bounded(d.bildirim + 1) : 0;
        if (z.bounded(4) == 0) {
            d.refModul = QString::fromLatin1(kRefModuller[z.bounded(int(std::size(kRefModuller)))]);
            // One link in three names only the module; the others get a record id from 1000 to
            // 9999.
            d.refId = z.bounded(3) == 0 ? 0 : 1000 + z.bounded(9000);
        }
        r->tanimlar.push_back(d);
    }
    r->bildirimler.reserve(bildirimSayisi);
    const QDateTime bas(bugun.addDays(-120), QTime(0, 0));
    // What happened to a notification happened by now: one whose time has not come waits, and
    // the moments of the sent are never later than the clock's.
    const QDateTime simdi = std::max(demoSimdi(), QDateTime(bugun, QTime(0, 0)));
    for (int i = 0; i < bildirimSayisi; ++i) {
        // Any definition can be drawn, passive ones and those without an event included.
        const Tanim &d = r->tanimlar.at(z.bounded(tanimSayisi));
        Bildirim b;
        b.id = i + 1;
        b.etkinlikId = d.etkinlikId;
        // The notifications therefore know just panel and email: a filter for sms finds
        // definitions in the other report but no row in this one.
        b.kanal = d.kanal == u"sms" ? QStringLiteral("email") : d.kanal;
        b.refModul = d.refModul;
        b.refId = d.refId;
        // Spread over the 120 days and the first two days ahead (those still wait).
        b.planlanan = bas.addSecs(qint64(z.bounded(122 * 24 * 60)) * 60);
        const bool ileride = b.planlanan > simdi;
        // Drawn for a waiting notification too, though its state is already settled.
        const int p = z.bounded(100);
        // Of a hundred whose time has come, about 4 still wait, 36 are sent, 38 read, 10 snoozed,
        // 7 failed and 5 cancelled. Each bound is the sum of the shares before it, so changing one
        // share moves the next state's as well.
        b.durum = ileride ? QStringLiteral("pending")
                          : QString::fromLatin1(p < 4    ? kDurumlar[0]
                                                : p < 40 ? kDurumlar[1]
                                                : p < 78 ? kDurumlar[2]
                                                : p < 88 ? kDurumlar[3]
                                                : p < 95 ? kDurumlar[4]
                                                         : kDurumlar[5]);
        // A failed one has a sending time as well, that of its attempt. This must come before the
        // reading, the snooze and the attempts, which are all worked out from it.
        if (b.durum != u"pending" && b.durum != u"cancelled")
            b.gonderilme = std::min(b.planlanan.addSecs(z.bounded(90)), simdi);
        // Read 1 to 600 minutes after the sending, but not later than now.
        if (b.durum == u"read")
            b.okunma = std::min(b.gonderilme.addSecs(60 * (1 + z.bounded(600))), simdi);
        // About one in five of the read ones was snoozed before. The count and the last snooze are
        // set together, so a count above 0 always has its moment.
        if (b.durum == u"snoozed" || (b.durum == u"read" && z.bounded(5) == 0)) {
            b.erteleme = 1 + z.bounded(3);
            b.sonErteleme = std::min(b.gonderilme.addSecs(60 * (2 + z.bounded(30))), simdi);
        }
        // The second moment lies 1 to 240 minutes before now and depends on the id, not on a draw:
        // id 250 gives 250 % 240 + 1, so 11 minutes. A notification planned 30 hours ahead would
        // be queued 6 hours from now by the first rule, so it gets this one.
        b.olusturma = std::min(b.planlanan.addDays(-1), simdi.addSecs(-60LL * (1 + b.id % 240)));
        // One to three attempts for a failed one, one for any other that was sent, none for the
        // waiting and the cancelled.
        b.deneme = b.durum == u"failed" ? 1 + z.bounded(3) : b.gonderilme.isValid() ? 1 : 0;
        if (b.durum == u"failed")
            b.hata = QString::fromUtf8(kHatalar[z.bounded(int(std::size(kHatalar)))]);
        r->bildirimler.push_back(b);
    }
    // Newest first, as the server lists them.
    std::sort(r->bildirimler.begin(), r->bildirimler.end(),
              [](const Bildirim &a, const Bildirim &b) { return a.planlanan > b.planlanan; });
    return r;
}

// The events by id, made once per request (the writes change the list).
QHash<qint64, const Etkinlik *> etkinlikDizini(const Takvim &t) {
    // The pointers lead into the list of t itself and hold only while that list is unchanged, so
    // the index must not outlive its request. Looking up an id that is not in it, such as the 0 of
    // a lost event, gives a null pointer, which the functions below expect.
    QHash<qint64, const Etkinlik *> d;
    d.reserve(t.etkinlikler.size());
    for (const Etkinlik &e : t.etkinlikler)
        d.insert(e.id, &e);
    return d;
}

// A date that is missing or can't be read sets no limit; it is not an error.
std::optional<QDate> gunOku(const DemoIstek &i, const char *ad) {
    const QDate g = QDate::fromString(i.sorguDegeri(QString::fromLatin1(ad)).trimmed(), Qt::ISODate);
    return g.isValid() ? std::optional<QDate>(g) : std::nullopt;
}

// The query as both reports and their export read it. Fields that a report doesn't use, such as
// durum for the definitions, are read but have no effect there.
struct Suzgec {
    std::optional<QDate> bas, bit;
    QString kanal, tur, durum, aktif;
    int sayfa = 1;
    int adet = 25;

    static Suzgec oku(const DemoIstek &i) {
        Suzgec s{.bas = gunOku(i, "date_from"),
                 .bit = gunOku(i, "date_to"),
                 .kanal = i.sorguDegeri(QStringLiteral("channel")).trimmed(),
                 .tur = i.sorguDegeri(QStringLiteral("event_type")).trimmed(),
                 .durum = i.sorguDegeri(QStringLiteral("status")).trimmed(),
                 .aktif = i.sorguDegeri(QStringLiteral("is_active")).trimmed()};
        // A page that is missing, below 1 or no number becomes the first.
        s.sayfa = std::max(1, i.sorguDegeri(QStringLiteral("page")).toInt());
        const int adet = i.sorguDegeri(QStringLiteral("per_page")).toInt();
        s.adet = adet <= 0 ? 25 : std::min(adet, 200);
        return s;
    }
    // Both days are included, and a limit that was not given leaves its side open.
    bool gunUyar(const QDate &g) const { return (!bas || g >= *bas) && (!bit || g <= *bit); }
};

// A row without an event, or with one that has no type, counts as "reminder", so a filter for that
// type finds the rows of lost events as well.
QString etkinlikTuru(const Etkinlik *e) {
    return e && !e->tur.isEmpty() ? e->tur : QStringLiteral("reminder");
}

// With the module "fatura", id 1234 gives "fatura #1234" and id 0 just "fatura".
QString refMetni(const QString &modul, qint64 id) {
    if (modul.isEmpty())
        return {};
    return id < 1 ? modul : modul + QStringLiteral(" #") + QString::number(id);
}

// The list and the export both use this. It returns pointers into r, in the order of the ids, so r
// must outlive the result.
std::vector<const Tanim *> tanimlariSuz(const Raporlar &r, const QHash<qint64, const Etkinlik *> &ed,
                                        const Suzgec &s) {
    std::vector<const Tanim *> l;
    for (const Tanim &d : r.tanimlar) {
        const Etkinlik *e = ed.value(d.etkinlikId);
        if (!s.kanal.isEmpty() && d.kanal != s.kanal)
            continue;
        if (!s.tur.isEmpty() && etkinlikTuru(e) != s.tur)
            continue;
        // Only "1" and "0" filter; any other value shows active and passive definitions alike.
        if (s.aktif == u"1" && !d.aktif)
            continue;
        if (s.aktif == u"0" && d.aktif)
            continue;
        // The limits apply to the start of the event, so once one is given, the definitions
        // without an event drop out.
        if ((s.bas || s.bit) && (!e || !s.gunUyar(e->baslangic.date())))
            continue;
        l.push_back(&d);
    }
    return l;
}

// Without an event the title is empty, the start null, the state "active" and the visibility
// "company". is_active goes out as 1 or 0 here, not as the true or false of the holiday rows. An
// all-day event has a date but no start_time.
Json tanimJson(const Tanim &d, const Etkinlik *e) {
    return Json{{"id", d.id},
                {"event_id", d.etkinlikId ? Json(d.etkinlikId) : Json()},
                {"event_title", e ? dz(e->baslik) : std::string()},
                {"event_type", dz(etkinlikTuru(e))},
                {"channel", dz(d.kanal)},
                {"minutes_before", d.dakika},
                {"created_by_name", dz(d.olusturan)},
                {"start_date", e ? zamanJson(e->baslangic) : Json()},
                {"start_time",
                 e && !e->tumGun ? Json(dz(e->baslangic.toString(QStringLiteral("HH:mm:ss")))) : Json()},
                {"notification_count", d.bildirim},
                {"snooze_count", d.erteleme},
                {"is_active", d.aktif ? 1 : 0},
                {"event_status", e ? dz(e->durum) : std::string("active")},
                {"visibility", e ? dz(e->gorunurluk) : std::string("company")},
                {"color", e && !e->renk.isEmpty() ? Json(dz(e->renk)) : Json()},
                {"ref_module", d.refModul.isEmpty() ? Json() : Json(dz(d.refModul))},
                {"ref_id", d.refId ? Json(d.refId) : Json()}};
}

// The date limits apply to the planned time of the notification, not to the start of its event, so
// unlike the definitions a row without an event stays in.
bool bildirimUyar(const Bildirim &b, const Etkinlik *e, const Suzgec &s, bool durumla) {
    if (!s.kanal.isEmpty() && b.kanal != s.kanal)
        return false;
    if (!s.tur.isEmpty() && etkinlikTuru(e) != s.tur)
        return false;
    if (durumla && !s.durum.isEmpty() && b.durum != s.durum)
        return false;
    return s.gunUyar(b.planlanan.date());
}

// Worked out from the event's present title on each read, not stored: id 10 leaves 3 when divided
// by 7 and gets the addition, id 11 doesn't. Without an event the title is empty.
QString baslikAnlik(const Bildirim &b, const Etkinlik *e) {
    if (!e)
        return {};
    // Every seventh notification was made before its event was renamed.
    return b.id % 7 == 3 ? e->baslik + QStringLiteral(" (eski başlık)") : e->baslik;
}

// Ids that divide by 11 get a second line with markup in it, so the body is not always plain text.
// Both texts go into one call of arg, so a "%2" inside a title is not filled in by mistake.
QString govdeAnlik(const Bildirim &b, const Etkinlik *e) {
    if (!e)
        return {};
    return QStringLiteral("Hatırlatma: %1 — %2")
               .arg(e->baslik, e->baslangic.toString(QStringLiteral("dd.MM.yyyy HH:mm"))) +
           (b.id % 11 == 0 ? QStringLiteral("\n<b>Not:</b> Belgeleri yanınızda getirin.") : QString());
}

// The recipient is the user of the request, not a value kept with the notification. updated_at is
// the time of reading, or else of sending, so it is null for one that was never sent.
Json bildirimJson(const Bildirim &b, const Etkinlik *e, const DemoIstek &i) {
    const Json &k = i.kullanici;
    // k is const, and reading a missing key of a const object is not allowed, so contains has to
    // come first. A missing field or one that is not a text becomes an empty text.
    const auto kullanici = [&k](const char *ad) {
        return k.is_object() && k.contains(ad) && k[ad].is_string() ? k[ad] : Json("");
    };
    return Json{{"id", b.id},
                {"event_id", b.etkinlikId ? Json(b.etkinlikId) : Json()},
                {"event_title", e ? dz(e->baslik) : std::string()},
                {"title_snapshot", dz(baslikAnlik(b, e))},
                {"event_type", dz(etkinlikTuru(e))},
                {"channel", dz(b.kanal)},
                {"status", dz(b.durum)},
                {"scheduled_at", zamanJson(b.planlanan)},
                {"sent_at", zamanJson(b.gonderilme)},
                {"read_at", zamanJson(b.okunma)},
                {"snooze_count", b.erteleme},
                {"last_snooze_at", zamanJson(b.sonErteleme)},
                {"error_message", b.hata.isEmpty() ? Json() : Json(dz(b.hata))},
                {"ref_module", b.refModul.isEmpty() ? Json() : Json(dz(b.refModul))},
                {"ref_id", b.refId ? Json(b.refId) : Json()},
                {"color", e && !e->renk.isEmpty() ? Json(dz(e->renk)) : Json()},
                {"start_date", e ? zamanJson(e->baslangic) : Json()},
                {"start_time",
                 e && !e->tumGun ? Json(dz(e->baslangic.toString(QStringLiteral("HH:mm:ss")))) : Json()},
                {"description", e ? dz(e->aciklama) : std::string()},
                {"location", e ? dz(e->konum) : std::string()},
                {"body_snapshot", dz(govdeAnlik(b, e))},
                {"user_name", kullanici("name")},
                {"user_email", kullanici("email")},
                {"user_phone", b.kanal == u"email" ? Json("+90 532 000 00 00") : Json("")},
                {"created_at", zamanJson(b.olusturma)},
                {"updated_at", zamanJson(b.okunma.isValid() ? b.okunma : b.gonderilme)},
                {"retry_count", b.deneme}};
}

// The snoozes of a notification, the same on every read: each made after the one before it and,
// like its last, by the time the notification's last snooze was recorded.
Json ertelemeler(const Bildirim &b) {
    Json l = Json::array();
    QDateTime once = b.planlanan;
    // The latest moment a snooze may carry. Without a recorded snooze it falls back to the
    // sending.
    const QDateTime son = b.sonErteleme.isValid() ? b.sonErteleme : b.gonderilme;
    for (int n = 0; n < b.erteleme; ++n) {
        // The id and the position choose the length, so no draw is needed and each read gives the
        // same one. Id 10 starts at index 10 % 8 = 2 with 15 minutes, and its second snooze takes
        // 30.
        const int dk = kSureler[(b.id + n) % std::size(kSureler)];
        const QDateTime yeni = once.addSecs(qint64(dk) * 60);
        // Made 45 seconds after the time it puts off, but early enough to leave a second for each
        // snooze that follows. Of three snoozes the limits are son less 2 seconds, son less 1 and
        // son itself. Both sides of the min grow with n, which keeps the moments in order.
        const QDateTime yapilma = son.isValid()
                                      ? std::min(once.addSecs(45), son.addSecs(qint64(n + 1 - b.erteleme)))
                                      : once.addSecs(45);
        l.push_back(Json{{"snooze_minutes", dk},
                         {"original_scheduled", zamanJson(once)},
                         {"new_scheduled_at", zamanJson(yeni)},
                         {"created_at", zamanJson(yapilma)}});
        // The next snooze puts off the new time, not the first one: 09:00 moves by 15 minutes to
        // 09:15 and then by 30 to 09:45.
        once = yeni;
    }
    return l;
}

// One quoted cell; a text a spreadsheet would run as a formula gets an apostrophe in front.
QString csvHucre(QString m) {
    // Done before the quoting, so the apostrophe stands inside the quotes: =1+1 becomes "'=1+1".
    // The quotes within the text are doubled afterwards, as CSV needs.
    if (!m.isEmpty() && QStringView(u"=+-@\t\r").contains(m.front()))
        m.prepend(u'\'');
    return u'"' + m.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// The file is read by people: the codes of a type, a channel and a delivery state are written
// in the words the screens show for them.
QString csvEtiketi(const QString &kod) {
    // Types, channels and states can share one table because no code appears in two of them.
    static const QHash<QString, QString> k{{QStringLiteral("reminder"), QStringLiteral("Hatırlatma")},
                                           {QStringLiteral("meeting"), QStringLiteral("Toplantı")},
                                           {QStringLiteral("task"), QStringLiteral("Görev")},
                                           {QStringLiteral("milestone"), QStringLiteral("Kilometre Taşı")},
                                           {QStringLiteral("payment"), QStringLiteral("Ödeme")},
                                           {QStringLiteral("birthday"), QStringLiteral("Doğum Günü")},
                                           {QStringLiteral("other"), QStringLiteral("Diğer")},
                                           {QStringLiteral("holiday"), QStringLiteral("Tatil")},
                                           {QStringLiteral("panel"), QStringLiteral("Panel")},
                                           {QStringLiteral("email"), QStringLiteral("E-posta")},
                                           {QStringLiteral("sms"), QStringLiteral("SMS")},
                                           {QStringLiteral("pending"), QStringLiteral("Bekliyor")},
                                           {QStringLiteral("sent"), QStringLiteral("Gönderildi")},
                                           {QStringLiteral("read"), QStringLiteral("Okundu")},
                                           {QStringLiteral("snoozed"), QStringLiteral("Ertelendi")},
                                           {QStringLiteral("failed"), QStringLiteral("Başarısız")},
                                           {QStringLiteral("cancelled"), QStringLiteral("İptal")}};
    // A code without an entry is written as it is, so a new event type shows up in the file under
    // its code rather than as an empty cell.
    return k.value(kod, kod);
}

QString tarihMetni(const QDateTime &an) {
    return an.isValid() ? an.toString(QStringLiteral("dd.MM.yyyy HH:mm")) : QString();
}

// The caller has already cut satirlar to the limit; eslesen is the number of all matches. With
// exactly 5,000 matches nothing is missing and the header is left out. Each cell passes through
// csvHucre here, so callers must hand over raw texts.
DemoYanit csvYaniti(const QString &baslik, const QList<QStringList> &satirlar, qsizetype eslesen,
                    const QString &ad) {
    QString csv = QStringLiteral("\uFEFF") + baslik + QStringLiteral("\r\n");
    for (const QStringList &satir : satirlar) {
        QStringList hucreler;
        hucreler.reserve(satir.size());
        for (const QString &h : satir)
            hucreler << csvHucre(h);
        csv += hucreler.join(u';') + QStringLiteral("\r\n");
    }
    DemoYanit y = DemoYanit::ham(csv.toUtf8(), "text/csv; charset=utf-8");
    y.baslikEkle("Content-Disposition", "attachment; filename=\"" + ad.toUtf8() + "\"");
    if (eslesen > kCsvSiniri)
        y.baslikEkle("x-satir-siniri", QByteArray::number(kCsvSiniri));
    return y;
}

// Callers must name T themselves, as it can't be deduced from a lambda passed for a std::function.
// Only the rows of the asked page are turned into JSON.
template <class T> Json sayfa(const std::vector<T> &l, const Suzgec &s, const std::function<Json(T)> &json) {
    Json rows = Json::array();
    const qsizetype bas = qsizetype(s.sayfa - 1) * s.adet;
    // Page 3 of 25 takes the positions 50 to 74. A page past the end skips the loop and returns no
    // rows with the full total.
    for (qsizetype n = bas; n < qsizetype(l.size()) && n < bas + s.adet; ++n)
        rows.push_back(json(l[size_t(n)]));
    return Json{{"rows", std::move(rows)}, {"total", l.size()}, {"page", s.sayfa}, {"per_page", s.adet}};
}

} // namespace

// t must already hold its events, since the reports are made here, once. Events added later get no
// definitions, and the rows of one removed later are shown as having no event. The handlers hold t
// and r as shared pointers, which keeps both alive as long as the routes.
void raporYollariniKaydet(DemoSunucu &sunucu, std::shared_ptr<Takvim> t) {
    const DemoIsleyici ozelGunler = ozelGunIhraci();
    std::shared_ptr<Raporlar> r = raporlariUret(*t, demoBugun(), sunucu.ayarlar().takvimRaporBuyuk);

    takvimYolu(sunucu, t, "GET", "/calendar/report/reminders", [t, r](const DemoIstek &i) {
        if (!demoYetkili(i, "calendar.view"))
            return zarfHata(403, kYetkiYok);
        const Suzgec s = Suzgec::oku(i);
        // Lives until the answer is built. The lambda below may hold it by reference because sayfa
        // calls it before it returns.
        const auto ed = etkinlikDizini(*t);
        const std::vector<const Tanim *> l = tanimlariSuz(*r, ed, s);
        return zarfBasari(sayfa<const Tanim *>(
            l, s, [&ed](const Tanim *d) { return tanimJson(*d, ed.value(d->etkinlikId)); }));
    });

    takvimYolu(sunucu, t, "GET", "/calendar/report/notifications", [t, r](const DemoIstek &i) {
        if (!demoYetkili(i, "calendar.view"))
            return zarfHata(403, kYetkiYok);
        const Suzgec s = Suzgec::oku(i);
        const auto ed = etkinlikDizini(*t);
        std::vector<const Bildirim *> l;
        Json ozet = Json::object();
        // Each state starts at 0, so the summary has all six keys even when nothing matches, and
        // the addition below always finds a number to read.
        for (const char *d : kDurumlar)
            ozet[d] = 0;
        for (const Bildirim &b : r->bildirimler) {
            const Etkinlik *e = ed.value(b.etkinlikId);
            if (!bildirimUyar(b, e, s, true))
                continue;
            l.push_back(&b);
            // Counts all matches, not just those of the page. The state filter has already been
            // applied, so a request for "failed" leaves the other five at 0.
            ozet[dz(b.durum)] = ozet[dz(b.durum)].get<qint64>() + 1;
        }
        Json veri = sayfa<const Bildirim *>(
            l, s, [&ed, &i](const Bildirim *b) { return bildirimJson(*b, ed.value(b->etkinlikId), i); });
        veri["summary"] = std::move(ozet);
        return zarfBasari(std::move(veri));
    });

    takvimYolu(sunucu, t, "GET", "/calendar/report/notification", [t, r](const DemoIstek &i) {
        if (!demoYetkili(i, "calendar.view"))
            return zarfHata(403, kYetkiYok);
        // A missing or unreadable id becomes 0. The ids start at 1, so this ends in the 404 below.
        const qint64 id = i.sorguDegeri(QStringLiteral("id")).toLongLong();
        // The rows are in the order of their planned times, so an id can't serve as a position and
        // the list is searched. For a single row the event is asked from t directly, without
        // building the index.
        for (const Bildirim &b : r->bildirimler)
            if (b.id == id)
                return zarfBasari(Json{{"notification", bildirimJson(b, t->etkinlik(b.etkinlikId), i)},
                                       {"snoozes", ertelemeler(b)}});
        return zarfHata(404, QStringLiteral("Bildirim bulunamadı."));
    });

    takvimYolu(sunucu, t, "GET", "/calendar/report/export", [t, r, ozelGunler](const DemoIstek &i) {
        // Checked before the type of report is looked at, so one permission covers all three
        // files.
        if (!demoYetkili(i, "calendar.export"))
            return zarfHata(403, QStringLiteral("Takvim raporlarını dışa aktarma yetkiniz yok."));
        const Suzgec s = Suzgec::oku(i);
        // This names the report to export; the type of event is a filter of its own, event_type.
        const QString tur = i.sorguDegeri(QStringLiteral("type")).trimmed();
        const auto ed = etkinlikDizini(*t);
        const QString gun = demoBugun().toString(QStringLiteral("yyyyMMdd"));
        QList<QStringList> satirlar;
        if (tur == u"reminders") {
            const std::vector<const Tanim *> l = tanimlariSuz(*r, ed, s);
            // The loop can stop at the limit because l already holds all matches and its size
            // tells csvYaniti the full number.
            for (size_t n = 0; n < l.size() && n < size_t(kCsvSiniri); ++n) {
                const Tanim &d = *l[n];
                const Etkinlik *e = ed.value(d.etkinlikId);
                // Eleven cells, in the order of the headings below. Type and channel are written
                // as words.
                satirlar << QStringList{QString::number(d.id),
                                        e ? e->baslik : QString(),
                                        csvEtiketi(etkinlikTuru(e)),
                                        csvEtiketi(d.kanal),
                                        QString::number(d.dakika),
                                        d.olusturan,
                                        e ? tarihMetni(e->baslangic) : QString(),
                                        QString::number(d.bildirim),
                                        QString::number(d.erteleme),
                                        d.aktif ? QStringLiteral("Aktif") : QStringLiteral("Pasif"),
                                        refMetni(d.refModul, d.refId)};
            }
            return csvYaniti(QStringLiteral("#;Etkinlik;Tür;Kanal;Dakika Önce;Oluşturan;Etkinlik Tarihi;"
                                            "Bildirim;Erteleme;Durum;Bağlantı"),
                             satirlar, qsizetype(l.size()), QStringLiteral("hatirlaticilar_%1.csv").arg(gun));
        }
        if (tur == u"notifications") {
            qsizetype eslesen = 0;
            for (const Bildirim &b : r->bildirimler) {
                const Etkinlik *e = ed.value(b.etkinlikId);
                if (!bildirimUyar(b, e, s, true))
                    continue;
                // No list of matches is kept here, so the loop must run to the end to count those
                // beyond the limit.
                if (++eslesen > kCsvSiniri)
                    continue;
                // Ten cells, in the order of the headings below. The title is the one from the
                // time of sending, so it can differ from the event's present title.
                satirlar << QStringList{QString::number(b.id),       baslikAnlik(b, e),
                                        csvEtiketi(etkinlikTuru(e)), csvEtiketi(b.kanal),
                                        tarihMetni(b.planlanan),     tarihMetni(b.gonderilme),
                                        tarihMetni(b.okunma),        csvEtiketi(b.durum),
                                        QString::number(b.erteleme), b.hata};
            }
            return csvYaniti(
                QStringLiteral("#;Etkinlik;Tür;Kanal;Planlanma;Gönderim;Okunma;Durum;Erteleme;Hata"),
                satirlar, eslesen, QStringLiteral("bildirim_gecmisi_%1.csv").arg(gun));
        }
        // The handler reads its own filters from the request, such as year and country_code; s and
        // ed play no part in it.
        if (tur == u"holidays")
            return ozelGunler(i);
        // A missing type ends here too.
        return zarfHata(422, QStringLiteral("Bilinmeyen rapor türü."));
    });
}

} // namespace tarvix::demo::takvim
