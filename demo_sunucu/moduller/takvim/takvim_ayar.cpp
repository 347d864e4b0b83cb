// The company's calendar settings of the stand-in: one document of every settings key, read by
// GET "/calendar/settings" as the settings, the view built from them and whether the user may
// change them, and changed by POST "/calendar/settings/save" with the keys to change. The save
// needs "calendar.manage_settings" (refused with the server's own text), checks every key it is
// given (times, the end after the start, colours, ranges, codes) and answers 422 with "errors" per
// key, else stores them and answers the settings as a read does. It is carried out once per
// "X-Istek-Kimligi" like the event writes; the "/_demo/ayar" switches reach it by its path.
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/takvim/takvim_veri.h"

#include <QRegularExpression>
#include <QTime>

#include <algorithm>

namespace tarvix::demo::takvim {

namespace {

const QString kAyarYetkisiYok = QStringLiteral("Takvim ayarlarını değiştirme yetkiniz yok.");

// Each name forms a settings key with "color_" in front. ayarVarsayilanlari seeds those keys from
// this table, and gorunum falls back to it when a stored colour is empty, so a kind added here
// appears in both.
const std::pair<const char *, const char *> kRenkler[] = {{"reminder", "#5b4af5"},
                                                          {"meeting", "#2ecc71"},
                                                          {"task", "#f39c12"},
                                                          {"holiday", "#e74c3c"},
                                                          {"milestone", "#3498db"}};

// Anything that is not a string gives an empty text instead of an exception, so callers can pass a
// value of any type.
QString metin(const Json &v) {
    return v.is_string() ? QString::fromStdString(v.get<std::string>()).trimmed() : QString();
}

// The first five characters decide, so "09:00" and "09:00:00" are equal and seconds are dropped.
// An unreadable time gives no value.
std::optional<QTime> saat(const Json &v) {
    const QTime s = QTime::fromString(metin(v).left(5), QStringLiteral("HH:mm"));
    return s.isValid() ? std::optional<QTime>(s) : std::nullopt;
}

// Accepts 30 as well as "30"; "30.5", a decimal number or a boolean gives no value. The flag tells
// a real 0 from text that failed to parse.
std::optional<qint64> tamSayi(const Json &v) {
    if (v.is_number_integer())
        return v.get<qint64>();
    if (v.is_string()) {
        bool tamam = false;
        const qint64 n = metin(v).toLongLong(&tamam);
        if (tamam)
            return n;
    }
    return std::nullopt;
}

// Besides true and false the numbers 0 and 1 pass, which the save turns into booleans. The text
// "1" is refused.
bool bayrakMi(const Json &v) {
    return v.is_boolean() || (v.is_number_integer() && (v == 0 || v == 1));
}

// Empty is valid and means the default colour; otherwise three or six hex digits after the #.
bool renkMi(const QString &r) {
    static const QRegularExpression kRenk(QStringLiteral("^#([0-9a-fA-F]{3}|[0-9a-fA-F]{6})$"));
    return r.isEmpty() || kRenk.match(r).hasMatch();
}

// The view the calendar screens apply, from the stored settings.
Json gorunum(const Json &a) {
    Json renkler = Json::object();
    // A missing key reads as null, which metin turns into an empty text, so a missing and an empty
    // colour both get the default.
    for (const auto &[tur, varsayilan] : kRenkler) {
        const QString r = metin(a.value("color_" + std::string(tur), Json()));
        renkler[tur] = r.isEmpty() ? std::string(varsayilan) : r.toStdString();
    }
    // Reading a const document with [] requires the key to exist. That holds because
    // ayarVarsayilanlari sets every key used here and a save overwrites keys without removing
    // them. The hours are cut from "09:00:00" to "09:00".
    return Json{{"default_view", a["default_view"]},
                {"weekends", a["show_weekends"]},
                {"first_day", a["first_day_of_week"]},
                {"slot", a["slot_duration"]},
                {"business_hours",
                 {{"startTime", metin(a["business_hours_start"]).left(5).toStdString()},
                  {"endTime", metin(a["business_hours_end"]).left(5).toStdString()},
                  {"daysOfWeek", {1, 2, 3, 4, 5}}}},
                {"show_holidays", a["show_holidays"]},
                {"holiday_country", a["holiday_country"]},
                {"default_reminder_minutes", a["default_reminder_minutes"]},
                {"colors", renkler}};
}

// The field errors of a save's keys against the stored settings.
Json denetle(const Json &g, const Json &a) {
    // Stays empty when all keys are valid, which is what the save tests for.
    Json h = Json::object();
    const auto hata = [&](const std::string &k, const char *m) {
        h[k] = Json::array({m});
    };
    for (auto it = g.begin(); it != g.end(); ++it) {
        // The stored document decides which keys are known. A known key with no branch in the
        // chain below passes unchecked, so a new setting needs its own branch.
        const std::string &k = it.key();
        const Json &v = it.value();
        const QString m = metin(v);
        if (!a.contains(k))
            hata(k, "Bilinmeyen ayar.");
        else if (k == "default_view") {
            if (m != u"dayGridMonth" && m != u"timeGridWeek" && m != u"timeGridDay" && m != u"listWeek")
                hata(k, "Geçersiz görünüm.");
        } else if (k == "first_day_of_week") {
            // A value that can't be read as a number differs from both 0 and 1 and so gets the
            // error too.
            if (tamSayi(v) != 0 && tamSayi(v) != 1)
                hata(k, "Hafta başı Pazar (0) ya da Pazartesi (1) olmalı.");
        } else if (k == "slot_duration") {
            if (m != u"00:15:00" && m != u"00:30:00" && m != u"01:00:00")
                hata(k, "Geçersiz zaman dilimi.");
        } else if (k == "business_hours_start" || k == "business_hours_end") {
            if (!saat(v))
                hata(k, "Saat SS:DD biçiminde olmalı.");
        } else if (k == "show_weekends" || k == "panel_notifications" || k == "email_notifications" ||
                   k == "show_holidays") {
            if (!bayrakMi(v))
                hata(k, "Açık ya da kapalı olmalı.");
        } else if (k == "default_reminder_minutes") {
            const auto n = tamSayi(v);
            // Both limits are allowed. The test for a missing value has to come first, as reading
            // an empty optional is undefined.
            if (!n || *n < 0 || *n > 10080)
                hata(k, "Hatırlatma 0 ile 10080 dakika arasında olmalı.");
        } else if (k == "polling_interval_sec") {
            const auto n = tamSayi(v);
            if (!n || *n < 10 || *n > 300)
                hata(k, "Kontrol sıklığı 10 ile 300 saniye arasında olmalı.");
        } else if (k == "holiday_country") {
            static const QRegularExpression kUlke(QStringLiteral("^[A-Z]{2}$"));
            if (!kUlke.match(m).hasMatch())
                hata(k, "Ülke kodu iki büyük harf olmalı.");
        } else if (k.rfind("color_", 0) == 0) {
            // The string test is needed because metin turns a number into an empty text, which
            // renkMi would accept.
            if (!v.is_string() || !renkMi(m))
                hata(k, "Renk #RRGGBB biçiminde olmalı.");
        }
    }
    // The working hours as they would be stored: the end after the start.
    const auto bas =
        saat(g.contains("business_hours_start") ? g["business_hours_start"] : a["business_hours_start"]);
    // A key that is not sent is taken from the stored settings. Sending only a start of 19:00
    // against a stored end of 18:00 is refused, with the error on the end. Equal hours are refused
    // too, and the comparison is skipped when either hour is unreadable.
    const auto son =
        saat(g.contains("business_hours_end") ? g["business_hours_end"] : a["business_hours_end"]);
    if (bas && son && *son <= *bas && !h.contains("business_hours_end"))
        hata("business_hours_end", "Çalışma bitiş saati başlangıç saatinden sonra olmalı.");
    return h;
}

} // namespace

Json ayarVarsayilanlari() {
    // These keys are also the list of what can be saved, as denetle refuses any key the stored
    // document lacks.
    Json a{{"default_view", "dayGridMonth"},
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
           {"holiday_country", "TR"}};
    // Stored in upper case, while the fallbacks in gorunum come straight from the table in lower
    // case; renkMi accepts both.
    for (const auto &[tur, renk] : kRenkler)
        a["color_" + std::string(tur)] = QString::fromLatin1(renk).toUpper().toStdString();
    return a;
}

// Used by the read and the save, so a client can handle both answers alike.
Json ayarBelgesi(const Json &ayarlar, bool yonetebilir) {
    return Json{{"settings", ayarlar}, {"gorunum", gorunum(ayarlar)}, {"can_manage", yonetebilir}};
}

void ayarYollariniKaydet(DemoSunucu &sunucu, std::shared_ptr<Takvim> t) {
    takvimYolu(sunucu, t, "GET", "/calendar/settings", [t](const DemoIstek &istek) {
        if (!demoYetkili(istek, "calendar.view"))
            return zarfHata(403, kYetkiYok);
        // can_manage only informs the screen; the save route checks the permission again itself.
        return zarfBasari(ayarBelgesi(t->ayarlar, demoYetkili(istek, "calendar.manage_settings")));
    });

    takvimYolu(sunucu, t, "POST", "/calendar/settings/save",
               tekrarsizEtkinlikYazmasi(sunucu, "ayar", "Ayarlar kaydedildi.", [t](const DemoIstek &istek) {
                   if (!demoYetkili(istek, "calendar.manage_settings"))
                       return zarfHata(403, kAyarYetkisiYok);
                   const Json &g = istek.govdeJson;
                   if (!g.is_object())
                       return zarfHata(422, QStringLiteral("Kaydedilecek ayar yok."));
                   // Every key is checked before the first one is stored, so a single bad value
                   // leaves all settings as they were.
                   if (const Json h = denetle(g, t->ayarlar); !h.empty())
                       return zarfHata(422, QStringLiteral("Girilen ayarlar geçersiz."), Json{{"errors", h}});
                   for (auto it = g.begin(); it != g.end(); ++it) {
                       Json v = it.value();
                       const std::string &k = it.key();
                       // Values are brought to one stored form: "08:30" and "08:30:45" both become
                       // "08:30:00". Reading the optional here and in the number branch relies on
                       // denetle having accepted the value.
                       if (k == "business_hours_start" || k == "business_hours_end")
                           v = saat(v)->toString(QStringLiteral("HH:mm:00")).toStdString();
                       else if (k.rfind("color_", 0) == 0 || k == "holiday_country" || k == "default_view" ||
                                k == "slot_duration")
                           v = metin(v).toStdString();
                       else if (k == "first_day_of_week" || k == "default_reminder_minutes" ||
                                k == "polling_interval_sec")
                           v = *tamSayi(v);
                       else if (v.is_number_integer())
                           v = v != 0;
                       // Only the keys sent are overwritten. The document belongs to the shared
                       // calendar, so the next read shows the change.
                       t->ayarlar[k] = v;
                   }
                   // The permission check at the top has already passed, so can_manage is true
                   // here.
                   return zarfBasari(ayarBelgesi(t->ayarlar, true), QStringLiteral("Ayarlar kaydedildi."));
               }));
}

} // namespace tarvix::demo::takvim
