// The calendar's event, holiday and settings routes of the stand-in. Reads need "calendar.view";
// an update "calendar.edit", a delete "calendar.delete", a new event "calendar.create" (refused
// with a 403 "Bu işlem için yetkiniz yok." like the server, which names no right); an event the
// user may not edit or delete ("can_edit", "can_delete": also an event that is its maker's alone)
// is refused with its own text; the bodies go through etkinligeUygula (422 per field). Every event
// write with "X-Istek-Kimligi" is carried out once per id: the same write again answers its first
// outcome marked "tekrar", another body under a used id gets 409 "istek_kimligi_cakisma".
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_tekrar.h"
#include "demo_sunucu/moduller/takvim/takvim_veri.h"

namespace tarvix::demo::takvim {

namespace {

// Serves reading, changing and deleting single events and listing holidays, all over one Takvim
// that the handlers share through a shared_ptr. A request first meets the old-server switch in
// takvimYolu, then, for a write, the once-per-id wrapper, and only then the handler with its
// permission and existence checks. An update runs etkinligeUygula on a copy and stores it only
// when no field error came back; otherwise etkinlikReddi turns the errors into the answer. The
// small readers at the top turn loosely typed JSON into values and signal bad input by 0, an empty
// text or nullopt.
const TekrarKurali kIstekler{.belge = QStringLiteral("takvim/istekler"),
                             .alan = "",
                             .cakismaKodu = QStringLiteral("istek_kimligi_cakisma"),
                             .cakismaMesaji =
                                 QStringLiteral("Bu istek kimliği başka bir işlemle kullanılmış."),
                             .govdeyleKarsilastir = true,
                             .tekrarIsaretle = true};

// Takes 12 as well as "12". Text that is no number, null, booleans and fractions all give 0, which
// matches no event because the counter hands out ids from 1.
qint64 idOku(const Json &v) {
    if (v.is_number_integer())
        return v.get<qint64>();
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>()).toLongLong();
    return 0;
}

// A value that is not a string reads as empty, so callers treat a wrong type like a blank text.
QString metinOku(const Json &v) {
    return v.is_string() ? QString::fromStdString(v.get<std::string>()).trimmed() : QString();
}

// Only the first ten characters count: "2025-03-04 09:00:00" gives 2025-03-04 at midnight. The
// time of day has to come from the separate time keys.
std::optional<QDateTime> gunOku(const QString &t) {
    const QDate g = QDate::fromString(t.left(10), Qt::ISODate);
    return g.isValid() ? std::optional<QDateTime>(QDateTime(g, QTime(0, 0))) : std::nullopt;
}

bool birinde(const QString &v, std::initializer_list<const char *> kume) {
    return std::any_of(kume.begin(), kume.end(), [&](const char *k) { return v == QLatin1String(k); });
}

// Cuts to five characters, so "09:30:15" reads as 09:30 and the seconds are dropped.
std::optional<QTime> saatOku(const Json &v) {
    const QTime s = QTime::fromString(metinOku(v).left(5), QStringLiteral("HH:mm"));
    return s.isValid() ? std::optional<QTime>(s) : std::nullopt;
}

} // namespace

qint64 kullaniciNo(const DemoIstek &istek) {
    return istek.kullanici.is_object() ? idOku(istek.kullanici.value("id", Json(0))) : 0;
}

// Writes into e as it goes, even when another field fails, so the caller must pass a copy and drop
// it on errors. The order matters: start, then end, then the checks that compare the two. Keys
// that are absent leave their fields alone, apart from values derived from others.
Json etkinligeUygula(Etkinlik &e, const Json &g, bool sahibi) {
    Json h = Json::object();
    // The first message per key stays: an unreadable end_date is not overwritten by the later
    // complaint that the end lies before the start.
    const auto hata = [&](const char *k, const QString &m) {
        if (!h.contains(k))
            h[k] = Json::array({m.toStdString()});
    };
    // A body that is not an object changes nothing and yields no errors.
    if (!g.is_object())
        return h;
    if (g.contains("title")) {
        if (metinOku(g["title"]).isEmpty())
            hata("title", QStringLiteral("Başlık gerekli."));
        else
            e.baslik = metinOku(g["title"]).left(255);
    }
    // A move of the start alone keeps the event's length.
    const qint64 sure = e.baslangic.secsTo(e.bitis);
    // Accepts true, 1 or "1". Any text that is not a number, even "true", reads as 0 and so as
    // false.
    if (g.contains("all_day"))
        e.tumGun = g["all_day"].is_boolean() ? g["all_day"].get<bool>() : idOku(g["all_day"]) != 0;
    if (g.contains("start_date")) {
        // Only the day changes; the time stays until start_time, if sent, replaces it.
        if (const auto gun = gunOku(metinOku(g["start_date"])))
            e.baslangic = QDateTime(gun->date(), e.baslangic.time());
        else
            hata("start_date", QStringLiteral("Geçerli bir başlangıç tarihi girin."));
    }
    // Null is skipped and not refused, since Etkinlik::json itself gives a null start_time for
    // all-day events.
    if (g.contains("start_time") && !g["start_time"].is_null()) {
        if (const auto s = saatOku(g["start_time"]))
            e.baslangic.setTime(*s);
        else
            hata("start_time", QStringLiteral("Geçerli bir başlangıç saati girin."));
    }
    // Comes after start_time, so a time sent along with an all-day event is dropped.
    if (e.tumGun)
        e.baslangic.setTime(QTime(0, 0));
    // A start in the hour the clock skips is kept, as the moment after the skip.
    if (!e.baslangic.isValid())
        e.baslangic = demoYerelAn(e.baslangic.date(), e.baslangic.time());
    if (g.contains("end_date")) {
        if (g["end_date"].is_null()) {
            e.bitisVar = false;
        } else if (const auto gun = gunOku(metinOku(g["end_date"]))) {
            e.bitisVar = true;
            // Keeps the old end time on the new day, or borrows the start's time when there was no
            // valid end.
            e.bitis = QDateTime(gun->date(), e.bitis.isValid() ? e.bitis.time() : e.baslangic.time());
        } else {
            hata("end_date", QStringLiteral("Geçerli bir bitiş tarihi girin."));
        }
    } else if (g.contains("start_date") || g.contains("start_time")) {
        // sure was measured before the start changed: an event from 09:00 to 10:00 moved to 14:00
        // ends at 15:00. An end_time in the same body is applied afterwards and wins.
        e.bitis = e.baslangic.addSecs(sure);
    }
    if (g.contains("end_time") && !g["end_time"].is_null()) {
        if (const auto s = saatOku(g["end_time"]))
            e.bitis.setTime(*s);
        else
            hata("end_time", QStringLiteral("Geçerli bir bitiş saati girin."));
    }
    if (!e.bitis.isValid())
        e.bitis = demoYerelAn(e.bitis.date(), e.bitis.time());
    // An event without an end still gets a bitis for its place in the views, which overrides any
    // end_time sent. An all-day event with an end runs to the last second of its final day.
    if (!e.bitisVar)
        e.bitis = e.tumGun ? QDateTime(e.baslangic.date(), QTime(23, 59, 59)) : e.baslangic.addSecs(3600);
    else if (e.tumGun)
        e.bitis.setTime(QTime(23, 59, 59));
    // Start and end are final by now. An end equal to the start passes, and an end_time that is
    // too early is reported under end_date.
    if (e.bitisVar && e.bitis < e.baslangic)
        hata("end_date", QStringLiteral("Bitiş, başlangıçtan önce olamaz."));
    // Copies the text without checking it against a list, and null or another type empties the
    // field.
    const auto al = [&](const char *anahtar, QString &hedef) {
        if (g.contains(anahtar))
            hedef = metinOku(g[anahtar]);
    };
    al("location", e.konum);
    al("description", e.aciklama);
    al("event_type", e.tur);
    al("color", e.renk);
    al("priority", e.oncelik);
    if (g.contains("visibility")) {
        const QString v = metinOku(g["visibility"]);
        // Someone other than the maker may send "private" back for an event that is private
        // already; only the change to it is refused.
        if (!birinde(v, {"company", "private", "participants"}))
            hata("visibility", QStringLiteral("Geçersiz görünürlük."));
        else if (v == QLatin1String("private") && e.gorunurluk != v && !sahibi)
            hata("visibility", QStringLiteral("Etkinliği yalnız sahibi özel yapabilir."));
        else
            e.gorunurluk = v;
    }
    if (g.contains("recurrence_type")) {
        const QString v = metinOku(g["recurrence_type"]);
        if (birinde(v, {"none", "daily", "weekly", "monthly", "yearly"}))
            e.tekrar = v;
        else
            hata("recurrence_type", QStringLiteral("Geçersiz tekrar türü."));
    }
    if (g.contains("recurrence_end")) {
        if (g["recurrence_end"].is_null())
            e.tekrarBitis.clear();
        else if (const auto gun = gunOku(metinOku(g["recurrence_end"])))
            e.tekrarBitis = gun->date().toString(Qt::ISODate);
        else
            hata("recurrence_end", QStringLiteral("Geçerli bir tekrar bitişi girin."));
    }
    // Runs even when the body has no recurrence key, because moving the start can break the rule:
    // a recurrence ending on 2025-06-01 is refused once the start becomes 2025-06-10. The same day
    // passes. Without a recurrence the end date is dropped.
    if (e.tekrar == QLatin1String("none"))
        e.tekrarBitis.clear();
    else if (!e.tekrarBitis.isEmpty() && QDate::fromString(e.tekrarBitis, Qt::ISODate) < e.baslangic.date())
        hata("recurrence_end", QStringLiteral("Tekrar bitişi başlangıç tarihinden önce olamaz."));
    // Out-of-range values are pulled in and not refused: -5 becomes 0 and 20000 becomes 10080,
    // seven days in minutes. Clamping as qint64 first keeps the cast to int from overflowing. Null
    // reads as 0, which sets a reminder at the start and does not remove it.
    if (g.contains("panel_reminder_minutes"))
        e.sistemDk = int(std::clamp<qint64>(idOku(g["panel_reminder_minutes"]), 0, 10080));
    // The sent list replaces the old one whole, so an empty array clears the extra reminders.
    if (g.contains("reminders")) {
        const Json &liste = g["reminders"];
        QList<std::pair<QString, int>> yeni;
        if (!liste.is_array() || liste.size() > 20)
            hata("reminders", QStringLiteral("En fazla 20 ek hatırlatma eklenebilir."));
        else
            for (const Json &r : liste) {
                const QString kanal = r.is_object() ? metinOku(r.value("channel", Json())) : QString();
                // A missing minutes_before reads as 0 and is accepted; an entry that is not an
                // object gets -1 and fails the check below.
                const qint64 dk = r.is_object() ? idOku(r.value("minutes_before", Json())) : -1;
                if (!birinde(kanal, {"panel", "email", "sms"}) || dk < 0 || dk > 10080)
                    hata("reminders", QStringLiteral("Hatırlatma kanalı ya da süresi geçersiz."));
                else
                    yeni << std::pair(kanal, int(dk));
            }
        e.hatirlatmalar = yeni;
    }
    return h;
}

DemoYanit etkinlikReddi(const Json &hatalar) {
    // The first field's text is the answer's message, so the program can place it under its field.
    QString mesaj = QStringLiteral("Girilen bilgiler geçersiz.");
    // This order, not the order in which errors arose, picks the message: with both title and
    // end_date wrong, the title's text is shown. A new key that can fail needs an entry here, or
    // the general text is used.
    for (const char *k : {"title", "start_date", "start_time", "end_date", "end_time", "visibility",
                          "recurrence_type", "recurrence_end", "reminders"})
        if (hatalar.contains(k)) {
            // Relies on each error being a non-empty array, as hata builds it.
            mesaj = QString::fromStdString(hatalar[k][0].get<std::string>());
            break;
        }
    return zarfHata(422, mesaj, Json{{"errors", hatalar}});
}

void takvimYolu(DemoSunucu &sunucu, const std::shared_ptr<Takvim> &t, const char *yontem, const char *yol,
                DemoIsleyici is) {
    // The switch is read on each request, so flipping it takes effect without registering the
    // routes again.
    sunucu.yol(QString::fromLatin1(yontem), QString::fromLatin1(yol), [t, is](const DemoIstek &i) {
        if (t->eskiSunucu)
            return DemoYanit::ham("<html><body><h1>404 Not Found</h1></body></html>",
                                  "text/html; charset=utf-8", 404);
        return is(i);
    });
}

DemoIsleyici tekrarsizEtkinlikYazmasi(DemoSunucu &sunucu, const char *tur, const char *mesaj,
                                      DemoIsleyici is) {
    DemoSunucu *s = &sunucu;
    // Captures plain pointers: the server and both texts must outlive the handler, which string
    // literals do.
    return [s, tur, mesaj, is](const DemoIstek &i) {
        const QString id = QString::fromLatin1(i.baslik("X-Istek-Kimligi")).trimmed();
        // Without an id there is nothing to recognise a repeat by, so the write runs each time.
        if (id.isEmpty())
            return is(i);
        return tekrarsizYaz(s->veri(), kIstekler, QString::fromLatin1(tur), id, i, QString::fromUtf8(mesaj),
                            [&] { return is(i); });
    };
}

void etkinlikYollariniKaydet(DemoSunucu &sunucu, std::shared_ptr<Takvim> t) {
    takvimYolu(sunucu, t, "GET", "/calendar/event", [t](const DemoIstek &istek) {
        if (!demoYetkili(istek, "calendar.view"))
            return zarfHata(403, kYetkiYok);
        // A missing or unreadable id becomes 0 and ends in the 404 below.
        const Etkinlik *e = t->etkinlik(istek.sorguDegeri(QStringLiteral("id")).toLongLong());
        if (!e)
            return zarfHata(404, QStringLiteral("Etkinlik bulunamadı."));
        return zarfBasari(e->json(kullaniciNo(istek)));
    });

    takvimYolu(
        sunucu, t, "POST", "/calendar/events/update",
        tekrarsizEtkinlikYazmasi(sunucu, "guncelle", "Etkinlik güncellendi.", [t](const DemoIstek &istek) {
            if (!demoYetkili(istek, "calendar.edit"))
                return zarfHata(403, kYetkiYok);
            Etkinlik *e = t->etkinlik(idOku(istek.alan("id")));
            if (!e)
                return zarfHata(404, QStringLiteral("Etkinlik bulunamadı."));
            const qint64 bakan = kullaniciNo(istek);
            // Asks the event's own JSON, so the refusal follows the same rule as the can_edit flag
            // the user was shown.
            if (!e->json(bakan).value("can_edit", true))
                return zarfHata(403, QStringLiteral("Bu etkinliği düzenleyemezsiniz."));
            // Changes go to a copy, so a body with one bad field leaves the stored event as it
            // was.
            Etkinlik yeni = *e;
            if (const Json hatalar = etkinligeUygula(yeni, istek.govdeJson, bakan == e->olusturan);
                !hatalar.empty())
                return etkinlikReddi(hatalar);
            *e = yeni;
            return zarfBasari(Json{{"id", e->id}, {"event", e->json(bakan)}},
                              QStringLiteral("Etkinlik güncellendi."));
        }));

    takvimYolu(sunucu, t, "POST", "/calendar/events/delete",
               tekrarsizEtkinlikYazmasi(sunucu, "sil", "Etkinlik silindi.", [t](const DemoIstek &istek) {
                   if (!demoYetkili(istek, "calendar.delete"))
                       return zarfHata(403, kYetkiYok);
                   // The id is kept by value because e points into the list and must not be used
                   // after the removal.
                   const qint64 id = idOku(istek.alan("id"));
                   const Etkinlik *e = t->etkinlik(id);
                   if (!e)
                       return zarfHata(404, QStringLiteral("Etkinlik bulunamadı."));
                   if (!e->json(kullaniciNo(istek)).value("can_delete", true))
                       return zarfHata(403, QStringLiteral("Bu etkinliği silemezsiniz."));
                   // Entries in t->hatirlatmalar stay; hatirlatmaJson copes with a reminder whose
                   // event is gone by giving an empty title and event.
                   t->etkinlikler.removeIf([id](const Etkinlik &x) { return x.id == id; });
                   return zarfBasari(Json{{"id", id}}, QStringLiteral("Etkinlik silindi."));
               }));

    takvimYolu(sunucu, t, "GET", "/calendar/holidays", [](const DemoIstek &istek) {
        if (!demoYetkili(istek, "calendar.view"))
            return zarfHata(403, kYetkiYok);
        const QDate bas = QDate::fromString(istek.sorguDegeri(QStringLiteral("start")).left(10), Qt::ISODate);
        const QDate son = QDate::fromString(istek.sorguDegeri(QStringLiteral("end")).left(10), Qt::ISODate);
        // tatiller takes its years from these dates, so both must be valid and in order; a single
        // day as start and end is accepted.
        if (!bas.isValid() || !son.isValid() || son < bas)
            return zarfHata(422, QStringLiteral("Başlangıç ve bitiş tarihi gerekli."));
        return zarfBasari(tatiller(bas, son));
    });

    takvimYolu(sunucu, t, "GET", "/calendar/holidays/countries", [](const DemoIstek &istek) {
        if (!demoYetkili(istek, "calendar.view"))
            return zarfHata(403, kYetkiYok);
        return zarfBasari(ulkeler());
    });

    // These groups get the same Takvim, so they work on the events and settings seen here.
    ayarYollariniKaydet(sunucu, t);
    raporYollariniKaydet(sunucu, t);
    ozelGunYollariniKaydet(sunucu, t);
    aiYollariniKaydet(sunucu, t);

    // {"eski_sunucu": true} makes every calendar path answer as a server without the calendar.
    sunucu.yol(
        "POST", "/_demo/takvim",
        [t](const DemoIstek &i) {
            // Registered directly and not through takvimYolu, so it still answers while the switch
            // is on and can turn it off. Only a JSON true turns it on, and a body without the key
            // just reads the state.
            if (i.govdeJson.is_object() && i.govdeJson.contains("eski_sunucu"))
                t->eskiSunucu = i.alan("eski_sunucu") == Json(true);
            return zarfBasari(Json{{"eski_sunucu", t->eskiSunucu}});
        },
        Yetki::Acik);
}

} // namespace tarvix::demo::takvim
