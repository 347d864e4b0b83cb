// The company calendar of the demo company: events, their reminders and the special days, made
// at the server's start relative to that moment (a reminder falls due a minute after the start,
// another ten minutes after it; the events lie in this month), held in memory and changed by the
// writes, with about 400 generated events around them (takvim_uretici.cpp; "--takvim-etkinlik N"
// makes N, for a busy calendar) and the event, holiday and settings routes of takvim_yollari.cpp;
// "--takvim-eski-sunucu" starts it as a server without the calendar. A user needs "calendar.view" to read and
// "calendar.create" to add an event (once per "X-Istek-Kimligi"; the body's keys as an update's,
// 422 with the field errors for a missing title or an end before the start); the owner's board
// meeting is the owner's alone, so the other users may see it but not change it; the
// switches of "/_demo/ayar" apply as everywhere (for example "yaz_ve_dusur" with "yol_oneki"
// "/calendar/reminders/snooze" snoozes and then drops the answer).
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/moduller.h"
#include "demo_sunucu/moduller/takvim/takvim_veri.h"

#include <QDateTime>
#include <QList>
#include <QRegularExpression>

#include <algorithm>
#include <memory>

namespace tarvix::demo::takvim {

namespace {

// Everything is dated from the one baslangic passed in, so the reminders and events agree with
// each other.
std::unique_ptr<Takvim> demoTakvimi(const QDateTime &baslangic, int uretilecek) {
    auto t = std::make_unique<Takvim>();
    const auto dakikaSonra = [&](int dk) {
        return baslangic.addSecs(dk * 60);
    };
    // Two reminders fall due soon after the start.
    Etkinlik toplanti{.baslik = QStringLiteral("Müşteri toplantısı"),
                      .tur = QStringLiteral("meeting"),
                      .baslangic = dakikaSonra(16),
                      .konum = QStringLiteral("Ofis"),
                      .aciklama = QStringLiteral("Yeni sezon siparişleri görüşülecek.")};
    // The id is kept because a reminder refers to its event by id, not by pointer.
    const qint64 toplantiId = t->ekle(toplanti).id;
    // The two numbers belong together: the meeting starts 16 minutes after the start, and 15
    // minutes before that is minute 1. The payment below works the same way, 40 - 30 = 10.
    t->hatirlat(toplantiId, 15, dakikaSonra(1));
    Etkinlik odeme{.baslik = QStringLiteral("Tedarikçi ödemesi"),
                   .tur = QStringLiteral("payment"),
                   .baslangic = dakikaSonra(40),
                   .renk = QStringLiteral("#10B981")};
    const qint64 odemeId = t->ekle(odeme).id;
    t->hatirlat(odemeId, 30, dakikaSonra(10));

    // Events of this month, around the start's day.
    const QDate ay(baslangic.date().year(), baslangic.date().month(), 1);
    // Turns a day of the month into a date and time. ay is already the first, hence the -1: day 3
    // adds two days. A day past the month's end is held at its last day, so 31 gives 30 in a
    // 30-day month instead of running into the next.
    const auto gun = [&](int g, int saat, int dk = 0) {
        return QDateTime(ay.addDays(std::min(g, ay.daysInMonth()) - 1), QTime(saat, dk));
    };
    // Fields not named keep the defaults of Etkinlik. Designated initialisers have to follow the
    // order in which the struct declares its fields, so new ones must be put in at the right
    // place.
    t->ekle({.baslik = QStringLiteral("Aylık stok sayımı"),
             .tur = QStringLiteral("task"),
             .baslangic = gun(3, 9)});
    t->ekle({.baslik = QStringLiteral("Kira ödemesi"),
             .tur = QStringLiteral("payment"),
             .baslangic = gun(5, 0),
             .tumGun = true});
    t->ekle({.baslik = QStringLiteral("Ekip toplantısı"),
             .tur = QStringLiteral("meeting"),
             .baslangic = gun(12, 14, 30),
             .konum = QStringLiteral("Toplantı odası"),
             .sistemDk = 30,
             .hatirlatmalar = {{QStringLiteral("sms"), 60}, {QStringLiteral("email"), 1440}}});
    // The owner's own: the other users see it and may not change it.
    t->ekle({.baslik = QStringLiteral("Yönetim kurulu toplantısı"),
             .tur = QStringLiteral("meeting"),
             .baslangic = gun(15, 10),
             .konum = QStringLiteral("Genel müdürlük"),
             .olusturanAdi = QStringLiteral("Demo Yönetici"),
             .yalnizOlusturan = true,
             .sistemDk = 60});
    t->ekle({.baslik = QStringLiteral("Vergi beyannamesi"),
             .tur = QStringLiteral("milestone"),
             .baslangic = gun(26, 0),
             .tumGun = true,
             .renk = QStringLiteral("#EF4444")});
    // A cancelled event is listed by "/calendar/events", which does not look at the state, but
    // left out of "/calendar/upcoming", which takes active ones. The completed event below behaves
    // alike.
    t->ekle({.baslik = QStringLiteral("Fuar ziyareti"),
             .tur = QStringLiteral("other"),
             .baslangic = gun(18, 10),
             .durum = QStringLiteral("cancelled")});
    t->ekle({.baslik = QStringLiteral("Kampanya hazırlığı"),
             .tur = QStringLiteral("task"),
             .baslangic = gun(8, 11),
             .durum = QStringLiteral("completed")});
    t->ekle({.baslik = QStringLiteral("Ayşe Hanım'ın doğum günü"),
             .tur = QStringLiteral("birthday"),
             .baslangic = gun(21, 0),
             .tumGun = true});

    // The number is the days left, counted from the day of each request, so these days stay
    // equally far off while the server runs. Keep them in rising order: the route cuts at its
    // limit in list order, and the nearest should survive.
    t->ozelGunler = {{QStringLiteral("Mehmet Bey'in doğum günü"), 4},
                     {QStringLiteral("Firma kuruluş yıl dönümü"), 11},
                     {QStringLiteral("Zeynep Hanım'ın iş yıl dönümü"), 19},
                     {QStringLiteral("Sezon açılışı"), 33},
                     {QStringLiteral("Bayi buluşması"), 61},
                     {QStringLiteral("Yıl sonu sayımı"), 97}};
    // A count of zero or less means that none was asked for and takes the default.
    etkinlikleriUret(*t, baslangic.date(), uretilecek > 0 ? uretilecek : kUretilenEtkinlik);
    return t;
}

// Reads a date given alone, with hours and minutes, or in full, by filling in the missing part
// before one strict parse.
std::optional<QDateTime> tarihOku(const QString &metin) {
    QString t = metin.trimmed();
    // The length tells the form: 10 characters are a date alone and get midnight, 16 lack only the
    // seconds. Other lengths go to the parser unchanged.
    if (t.size() == 10)
        t += QStringLiteral(" 00:00:00");
    else if (t.size() == 16)
        t += QStringLiteral(":00");
    const QDateTime an = QDateTime::fromString(t, kTarihSaat);
    // Text that does not parse gives nullopt, empty text included, so callers need no separate
    // test for a missing parameter.
    return an.isValid() ? std::optional<QDateTime>(an) : std::nullopt;
}

Json etkinlikListesi(const QList<Etkinlik> &liste, qint64 bakan) {
    // Starts as an array so that an empty result is sent as [] and not as null.
    Json items = Json::array();
    for (const Etkinlik &e : liste)
        items.push_back(e.json(bakan));
    return Json{{"items", std::move(items)}};
}

// A missing id and one sent as text, such as "7", both give 0.
qint64 kimlik(const DemoIstek &istek) {
    const Json id = istek.alan("id");
    return id.is_number_integer() ? id.get<qint64>() : 0;
}

} // namespace

void kaydet(DemoSunucu &sunucu) {
    // One calendar for all routes: each handler copies the shared_ptr, so it lives as long as any
    // of them and a write through one route is seen by the others.
    std::shared_ptr<Takvim> t = demoTakvimi(demoSimdi(), sunucu.ayarlar().takvimEtkinlikSayisi);
    t->eskiSunucu = sunucu.ayarlar().takvimEskiSunucu;

    // Wraps a handler in the "calendar.view" check. The handler is copied into the result because
    // that is called long after kaydet has returned; it must return the same type as zarfHata, or
    // the inner lambda's return type cannot be deduced.
    const auto okuma = [](auto isleyici) {
        return [isleyici](const DemoIstek &istek) {
            if (!demoYetkili(istek, "calendar.view"))
                return zarfHata(403, kYetkiYok);
            return isleyici(istek);
        };
    };
    // A reminder write on one reminder by its id.
    const auto hatirlatmaYazmasi = [t, okuma](auto degistir) {
        // Adds the lookup to the permission check, so a reminder write below receives an existing
        // reminder by reference and needs no null test. The change is made in place in the
        // calendar.
        return okuma([t, degistir](const DemoIstek &istek) {
            Hatirlatma *h = t->hatirlatma(kimlik(istek));
            if (!h)
                return zarfHata(404, QStringLiteral("Hatırlatma bulunamadı."));
            return degistir(*h, istek);
        });
    };

    takvimYolu(sunucu, t, "GET", "/calendar/reminders/due", okuma([t](const DemoIstek &istek) {
                   const QDateTime simdi = demoSimdi();
                   // A missing limit reads as 0 and is raised to 1, so a caller that names none
                   // gets a single reminder.
                   const int limit = std::clamp(istek.sorguDegeri(QStringLiteral("limit")).toInt(), 1, 50);
                   Json items = Json::array();
                   int okunmamis = 0;
                   for (const Hatirlatma &h : t->hatirlatmalar)
                       if (t->vadesiGeldi(h, simdi)) {
                           // Counted before the limit is applied: with three due and a limit of 1,
                           // one item is sent and "unread_count" is 3.
                           ++okunmamis;
                           if (int(items.size()) < limit)
                               items.push_back(t->hatirlatmaJson(h));
                       }
                   // "server_time" is the same instant the due test used, so the client can relate
                   // the items to it. Asking does not mark anything as displayed; that takes its
                   // own POST.
                   return zarfBasari(Json{{"items", std::move(items)},
                                          {"unread_count", okunmamis},
                                          {"poll_after_seconds", 20},
                                          {"server_time", simdi.toString(kTarihSaat).toStdString()}});
               }));

    takvimYolu(sunucu, t, "GET", "/calendar/reminders/recent", okuma([t](const DemoIstek &) {
                   const QDateTime simdi = demoSimdi();
                   Json okunmamis = Json::array(), okunan = Json::array();
                   // The due test comes first, so a reminder lands in one of the two lists at
                   // most. One that is neither due nor read is in neither.
                   for (const Hatirlatma &h : t->hatirlatmalar) {
                       if (t->vadesiGeldi(h, simdi))
                           okunmamis.push_back(t->hatirlatmaJson(h));
                       else if (h.okunma && h.okunma->daysTo(simdi) < 7)
                           okunan.push_back(t->hatirlatmaJson(h));
                   }
                   return zarfBasari(Json{{"unread", std::move(okunmamis)}, {"read", std::move(okunan)}});
               }));

    takvimYolu(sunucu, t, "POST", "/calendar/reminders/displayed",
               hatirlatmaYazmasi([](Hatirlatma &h, const DemoIstek &) {
                   // Touches this flag alone; the reminder does not become read by being shown.
                   h.gosterildi = true;
                   return zarfBasari(Json{{"updated", 1}});
               }));

    takvimYolu(sunucu, t, "POST", "/calendar/reminders/read",
               hatirlatmaYazmasi([](Hatirlatma &h, const DemoIstek &) {
                   // The time is stored rather than a plain flag, because "recent" needs it for
                   // its seven days. Sending it again moves the time forward.
                   h.okunma = demoSimdi();
                   return zarfBasari(Json{{"updated", 1}}, QStringLiteral("Hatırlatma okundu."));
               }));

    takvimYolu(sunucu, t, "POST", "/calendar/reminders/snooze",
               hatirlatmaYazmasi([](Hatirlatma &h, const DemoIstek &istek) {
                   const Json dk = istek.alan("minutes");
                   // A missing value, text or a fraction becomes 0 and is refused by the range
                   // test below, together with numbers outside 1 to 1440. The refusal comes before
                   // any change to the reminder.
                   const qint64 dakika = dk.is_number_integer() ? dk.get<qint64>() : 0;
                   if (dakika < 1 || dakika > 1440)
                       return zarfHata(422,
                                       QStringLiteral("Erteleme süresi 1–1440 dakika arasında olmalıdır."),
                                       Json{{"errors", {{"minutes", {"1 ile 1440 arasında olmalı."}}}}});
                   // Counts from now, not from the old planned time: 10 minutes asked at 14:00
                   // give 14:10 even if the reminder was due at 13:00.
                   h.planlanan = demoSimdi().addSecs(dakika * 60);
                   // Both marks are undone so that the reminder starts afresh; with the read time
                   // left in place "recent" could still list it as read.
                   h.okunma.reset();
                   h.gosterildi = false;
                   return zarfBasari(Json{{"updated", 1}}, QStringLiteral("Hatırlatma ertelendi."));
               }));

    takvimYolu(sunucu, t, "POST", "/calendar/reminders/complete",
               hatirlatmaYazmasi([t](Hatirlatma &h, const DemoIstek &) {
                   // The reminder becomes read even when its event is gone; the null test then
                   // skips the event and "event_completed" answers false.
                   h.okunma = demoSimdi();
                   Etkinlik *e = t->etkinlik(h.etkinlikId);
                   if (e)
                       e->durum = QStringLiteral("completed");
                   return zarfBasari(Json{{"updated", 1}, {"event_completed", e != nullptr}},
                                     QStringLiteral("Etkinlik tamamlandı."));
               }));

    takvimYolu(sunucu, t, "POST", "/calendar/reminders/mark-all-read", okuma([t](const DemoIstek &) {
                   const QDateTime simdi = demoSimdi();
                   int adet = 0;
                   // The loop needs a non-const reference, as a copy would lose the change.
                   // Reminders not yet due are left alone, so a snoozed one still comes back
                   // later.
                   for (Hatirlatma &h : t->hatirlatmalar)
                       if (t->vadesiGeldi(h, simdi)) {
                           h.okunma = simdi;
                           ++adet;
                       }
                   return zarfBasari(Json{{"updated", adet}}, QStringLiteral("Tüm hatırlatmalar okundu."));
               }));

    takvimYolu(sunucu, t, "GET", "/calendar/events", okuma([t](const DemoIstek &istek) {
                   const auto bas = tarihOku(istek.sorguDegeri(QStringLiteral("start")));
                   // A date alone means midnight at the start of that day, so events that begin
                   // later on the last day fall outside; send a time to include them.
                   const auto son = tarihOku(istek.sorguDegeri(QStringLiteral("end")));
                   if (!bas || !son)
                       return zarfHata(422, QStringLiteral("Başlangıç ve bitiş tarihi gerekli."));
                   // SkipEmptyParts turns an empty parameter into an empty list, which means all
                   // types. Without it the list would hold one empty string and match no named
                   // type.
                   const QStringList turler =
                       istek.sorguDegeri(QStringLiteral("types")).split(QLatin1Char(','), Qt::SkipEmptyParts);
                   const QString q = istek.sorguDegeri(QStringLiteral("q")).trimmed();
                   QList<Etkinlik> liste;
                   // Takes events that overlap the range, not just those starting in it: one from
                   // 09:00 to 11:00 belongs to a range from 10:00 to 12:00. Touching an edge
                   // counts too.
                   for (const Etkinlik &e : t->etkinlikler)
                       if (e.baslangic <= *son && e.bitis >= *bas &&
                           (turler.isEmpty() || turler.contains(e.tur)) &&
                           (q.isEmpty() || e.baslik.contains(q, Qt::CaseInsensitive)))
                           liste << e;
                   std::sort(liste.begin(), liste.end(),
                             [](const Etkinlik &a, const Etkinlik &b) { return a.baslangic < b.baslangic; });
                   return zarfBasari(etkinlikListesi(liste, kullaniciNo(istek)));
               }));

    takvimYolu(sunucu, t, "GET", "/calendar/upcoming", okuma([t](const DemoIstek &istek) {
                   const QDateTime simdi = demoSimdi();
                   // As with the limit, a missing value becomes 1, here one day ahead.
                   const int gun = std::clamp(istek.sorguDegeri(QStringLiteral("days")).toInt(), 1, 365);
                   const int limit = std::clamp(istek.sorguDegeri(QStringLiteral("limit")).toInt(), 1, 50);
                   QList<Etkinlik> liste;
                   // The end is compared with now, so an event already running stays listed until
                   // it is over.
                   for (const Etkinlik &e : t->etkinlikler)
                       if (e.durum == QLatin1String("active") && e.bitis >= simdi &&
                           e.baslangic <= simdi.addDays(gun))
                           liste << e;
                   std::sort(liste.begin(), liste.end(),
                             [](const Etkinlik &a, const Etkinlik &b) { return a.baslangic < b.baslangic; });
                   // Cut after sorting, so the limit keeps the soonest events; cutting first would
                   // keep those that were added earliest.
                   return zarfBasari(etkinlikListesi(liste.mid(0, limit), kullaniciNo(istek)));
               }));

    takvimYolu(sunucu, t, "GET", "/calendar/special-days", okuma([t](const DemoIstek &istek) {
                   const QDate bugun = demoBugun();
                   const int gun = std::clamp(istek.sorguDegeri(QStringLiteral("days")).toInt(), 1, 365);
                   const int limit = std::clamp(istek.sorguDegeri(QStringLiteral("limit")).toInt(), 1, 50);
                   Json items = Json::array();
                   // With "days" at 30 and room enough, the days 4, 11 and 19 ahead are sent and
                   // the one at 33 is not.
                   for (const OzelGun &o : t->ozelGunler)
                       if (o.kalan <= gun && int(items.size()) < limit)
                           items.push_back(Json{
                               {"title", o.baslik.toStdString()},
                               {"date", bugun.addDays(o.kalan).toString(Qt::ISODate).toStdString()},
                               {"holiday_date", bugun.addDays(o.kalan).toString(Qt::ISODate).toStdString()},
                               {"kalan", o.kalan}});
                   return zarfBasari(Json{{"items", std::move(items)}});
               }));

    // Gets the same calendar, so changes made by those routes show in the lists here.
    etkinlikYollariniKaydet(sunucu, t);

    takvimYolu(
        sunucu, t, "POST", "/calendar/events",
        tekrarsizEtkinlikYazmasi(sunucu, "olustur", "Etkinlik oluşturuldu.", [t](const DemoIstek &istek) {
            // Checked here and not through okuma, since adding needs a different permission from
            // reading.
            if (!demoYetkili(istek, "calendar.create"))
                return zarfHata(403, kYetkiYok);
            // A new event has no end and no reminder until its body gives them.
            const qint64 bakan = kullaniciNo(istek);
            // Starting values that the body may replace; the creator is taken from the signed-in
            // user, and the name stays empty without a user object.
            Etkinlik e{.tur = QStringLiteral("reminder"),
                       .baslangic = QDateTime(demoBugun(), QTime(0, 0)),
                       .bitisVar = false,
                       .olusturan = bakan,
                       .olusturanAdi =
                           istek.kullanici.is_object()
                               ? QString::fromStdString(istek.kullanici.value("name", std::string()))
                               : QString()};
            // The end needs a value although bitisVar is false, because the list routes compare
            // it. It is set before the body is applied, so that an end given there is not
            // overwritten.
            e.bitis = e.baslangic.addSecs(3600);
            Json hatalar = etkinligeUygula(e, istek.govdeJson, true);
            // The two required keys are tested on the body, because the event itself can no longer
            // tell a default from a sent value. A body that is not an object gets both errors at
            // once.
            if (!istek.govdeJson.is_object() || !istek.govdeJson.contains("title"))
                hatalar["title"] = Json::array({"Başlık gerekli."});
            // Without this test a body with no date would quietly create an event at midnight
            // today.
            if (!istek.govdeJson.is_object() || !istek.govdeJson.contains("start_date"))
                hatalar["start_date"] = Json::array({"Geçerli bir başlangıç tarihi girin."});
            // Refuses before ekle, so a body with errors leaves the calendar unchanged; until then
            // e is just a local object.
            if (!hatalar.empty())
                return etkinlikReddi(hatalar);
            // The id comes from the stored event, not from e, which has been moved from and must
            // not be read any more.
            const Etkinlik &yeni = t->ekle(std::move(e));
            return zarfBasari(Json{{"id", yeni.id}, {"event", yeni.json(bakan)}},
                              QStringLiteral("Etkinlik oluşturuldu."), 201);
        }));
}

} // namespace tarvix::demo::takvim
