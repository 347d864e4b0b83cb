// The calendar's event, holiday and settings routes of the stand-in. Reads need "calendar.view";
// an update "calendar.edit", a delete "calendar.delete", a new event "calendar.create" (refused
// with a 403 "Bu işlem için yetkiniz yok." like the server, which names no right); an event the
// user may not edit or delete ("can_edit", "can_delete") is refused with its own text. Every event
// write with "X-Istek-Kimligi" is carried out once per id: the same write again answers its first
// outcome marked "tekrar", another body under a used id gets 409 "istek_kimligi_cakisma".
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_tekrar.h"
#include "demo_sunucu/moduller/takvim/takvim_veri.h"

namespace tarvix::demo::takvim {

namespace {

const TekrarKurali kIstekler{.belge = QStringLiteral("takvim/istekler"),
                             .alan = "",
                             .cakismaKodu = QStringLiteral("istek_kimligi_cakisma"),
                             .cakismaMesaji =
                                 QStringLiteral("Bu istek kimliği başka bir işlemle kullanılmış."),
                             .govdeyleKarsilastir = true,
                             .tekrarIsaretle = true};

qint64 idOku(const Json &v) {
    if (v.is_number_integer())
        return v.get<qint64>();
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>()).toLongLong();
    return 0;
}

QString metinOku(const Json &v) {
    return v.is_string() ? QString::fromStdString(v.get<std::string>()).trimmed() : QString();
}

std::optional<QDateTime> gunOku(const QString &t) {
    const QDate g = QDate::fromString(t.left(10), Qt::ISODate);
    return g.isValid() ? std::optional<QDateTime>(QDateTime(g, QTime(0, 0))) : std::nullopt;
}

// The changed keys of an update, onto the event; a refusal text when a value does not read.
QString degistir(Etkinlik &e, const Json &g) {
    if (g.contains("title")) {
        if (metinOku(g["title"]).isEmpty())
            return QStringLiteral("Başlık gerekli.");
        e.baslik = metinOku(g["title"]);
    }
    if (g.contains("start_date")) {
        const auto gun = gunOku(metinOku(g["start_date"]));
        if (!gun)
            return QStringLiteral("Geçerli bir tarih girin.");
        const qint64 sure = e.baslangic.secsTo(e.bitis);
        e.baslangic = QDateTime(gun->date(), e.baslangic.time());
        e.bitis = e.baslangic.addSecs(sure);
    }
    if (g.contains("start_time"))
        if (const QTime s = QTime::fromString(metinOku(g["start_time"]).left(5), QStringLiteral("HH:mm"));
            s.isValid())
            e.baslangic.setTime(s);
    if (g.contains("end_date"))
        if (const auto gun = gunOku(metinOku(g["end_date"])))
            e.bitis = QDateTime(gun->date(), e.bitis.time());
    if (g.contains("end_time"))
        if (const QTime s = QTime::fromString(metinOku(g["end_time"]).left(5), QStringLiteral("HH:mm"));
            s.isValid())
            e.bitis.setTime(s);
    if (g.contains("all_day"))
        e.tumGun = g["all_day"].is_boolean() ? g["all_day"].get<bool>() : idOku(g["all_day"]) != 0;
    const auto al = [&](const char *anahtar, QString &hedef) {
        if (g.contains(anahtar))
            hedef = metinOku(g[anahtar]);
    };
    al("location", e.konum);
    al("description", e.aciklama);
    al("event_type", e.tur);
    al("color", e.renk);
    al("priority", e.oncelik);
    al("visibility", e.gorunurluk);
    al("recurrence_type", e.tekrar);
    if (e.bitis < e.baslangic)
        e.bitis = e.baslangic;
    return {};
}

Json ayarlarJson(bool yonetebilir) {
    const Json ayar{{"default_view", "dayGridMonth"},
                    {"first_day_of_week", 1},
                    {"business_hours_start", "09:00:00"},
                    {"business_hours_end", "18:00:00"},
                    {"slot_duration", "00:30:00"},
                    {"show_weekends", true},
                    {"default_reminder_minutes", 30},
                    {"panel_notifications", true},
                    {"email_notifications", false},
                    {"polling_interval_sec", 60},
                    {"show_holidays", true},
                    {"holiday_country", "TR"},
                    {"color_reminder", "#5B4AF5"},
                    {"color_meeting", "#2ECC71"},
                    {"color_task", "#F39C12"},
                    {"color_holiday", "#E74C3C"},
                    {"color_milestone", "#3498DB"}};
    const Json gorunum{
        {"default_view", "dayGridMonth"},
        {"weekends", true},
        {"first_day", 1},
        {"slot", "00:30:00"},
        {"business_hours", {{"startTime", "09:00"}, {"endTime", "18:00"}, {"daysOfWeek", {1, 2, 3, 4, 5}}}},
        {"show_holidays", true},
        {"holiday_country", "TR"},
        {"default_reminder_minutes", 30},
        {"colors",
         {{"reminder", "#5B4AF5"},
          {"meeting", "#2ECC71"},
          {"task", "#F39C12"},
          {"holiday", "#E74C3C"},
          {"milestone", "#3498DB"}}}};
    return Json{{"settings", ayar}, {"gorunum", gorunum}, {"can_manage", yonetebilir}};
}

} // namespace

void takvimYolu(DemoSunucu &sunucu, const std::shared_ptr<Takvim> &t, const char *yontem, const char *yol,
                DemoIsleyici is) {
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
    return [s, tur, mesaj, is](const DemoIstek &i) {
        const QString id = QString::fromLatin1(i.baslik("X-Istek-Kimligi")).trimmed();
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
        const Etkinlik *e = t->etkinlik(istek.sorguDegeri(QStringLiteral("id")).toLongLong());
        if (!e)
            return zarfHata(404, QStringLiteral("Etkinlik bulunamadı."));
        return zarfBasari(e->json());
    });

    sunucu.yol(
        "POST", "/calendar/events/update",
        tekrarsizEtkinlikYazmasi(sunucu, "guncelle", "Etkinlik güncellendi.", [t](const DemoIstek &istek) {
            if (!demoYetkili(istek, "calendar.edit"))
                return zarfHata(403, kYetkiYok);
            Etkinlik *e = t->etkinlik(idOku(istek.alan("id")));
            if (!e)
                return zarfHata(404, QStringLiteral("Etkinlik bulunamadı."));
            if (!e->duzenlenebilir)
                return zarfHata(403, QStringLiteral("Bu etkinliği düzenleyemezsiniz."));
            Etkinlik yeni = *e;
            if (const QString ret = degistir(yeni, istek.govdeJson); !ret.isEmpty())
                return zarfHata(422, ret);
            *e = yeni;
            return zarfBasari(Json{{"id", e->id}, {"event", e->json()}},
                              QStringLiteral("Etkinlik güncellendi."));
        }));

    takvimYolu(sunucu, t, "POST", "/calendar/events/delete",
               tekrarsizEtkinlikYazmasi(sunucu, "sil", "Etkinlik silindi.", [t](const DemoIstek &istek) {
                   if (!demoYetkili(istek, "calendar.delete"))
                       return zarfHata(403, kYetkiYok);
                   const qint64 id = idOku(istek.alan("id"));
                   const Etkinlik *e = t->etkinlik(id);
                   if (!e)
                       return zarfHata(404, QStringLiteral("Etkinlik bulunamadı."));
                   if (!e->silinebilir)
                       return zarfHata(403, QStringLiteral("Bu etkinliği silemezsiniz."));
                   t->etkinlikler.removeIf([id](const Etkinlik &x) { return x.id == id; });
                   return zarfBasari(Json{{"id", id}}, QStringLiteral("Etkinlik silindi."));
               }));

    takvimYolu(sunucu, t, "GET", "/calendar/holidays", [](const DemoIstek &istek) {
        if (!demoYetkili(istek, "calendar.view"))
            return zarfHata(403, kYetkiYok);
        const QDate bas = QDate::fromString(istek.sorguDegeri(QStringLiteral("start")).left(10), Qt::ISODate);
        const QDate son = QDate::fromString(istek.sorguDegeri(QStringLiteral("end")).left(10), Qt::ISODate);
        if (!bas.isValid() || !son.isValid() || son < bas)
            return zarfHata(422, QStringLiteral("Başlangıç ve bitiş tarihi gerekli."));
        return zarfBasari(tatiller(bas, son));
    });

    takvimYolu(sunucu, t, "GET", "/calendar/holidays/countries", [](const DemoIstek &istek) {
        if (!demoYetkili(istek, "calendar.view"))
            return zarfHata(403, kYetkiYok);
        return zarfBasari(ulkeler());
    });

    takvimYolu(sunucu, t, "GET", "/calendar/settings", [](const DemoIstek &istek) {
        if (!demoYetkili(istek, "calendar.view"))
            return zarfHata(403, kYetkiYok);
        return zarfBasari(ayarlarJson(demoYetkili(istek, "calendar.manage_settings")));
    });

    // {"eski_sunucu": true} makes every calendar path answer as a server without the calendar.
    sunucu.yol(
        "POST", "/_demo/takvim",
        [t](const DemoIstek &i) {
            if (i.govdeJson.is_object() && i.govdeJson.contains("eski_sunucu"))
                t->eskiSunucu = i.alan("eski_sunucu") == Json(true);
            return zarfBasari(Json{{"eski_sunucu", t->eskiSunucu}});
        },
        Yetki::Acik);
}

} // namespace tarvix::demo::takvim
