#pragma once

// The demo company's calendar as the stand-in holds it: its events, their reminders, the special
// days and the company's calendar settings, shared by the routes of the calendar's files.
#include "demo_sunucu/demo_json.h"
#include "demo_sunucu/demo_yonlendirici.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace tarvix::demo::takvim {

inline const QString kTarihSaat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
inline const QString kYetkiYok = QStringLiteral("Bu işlem için yetkiniz yok.");

struct Etkinlik {
    qint64 id = 0;
    QString baslik{};
    QString tur{};
    QDateTime baslangic{};
    QDateTime bitis{};
    bool tumGun = false;
    QString durum = QStringLiteral("active");
    QString konum{};
    QString renk{};
    QString aciklama{};
    QString kategori{};
    QString gorunurluk = QStringLiteral("company");
    QString tekrar = QStringLiteral("none");
    QString oncelik = QStringLiteral("normal");
    bool duzenlenebilir = true;
    bool silinebilir = true;
    // channel and minutes before; the first panel one is the event's own (is_system).
    QList<std::pair<QString, int>> hatirlatmalar{};

    Json json() const {
        Json r = Json::array();
        bool sistem = false;
        for (const auto &[kanal, dk] : hatirlatmalar) {
            const bool bu = !sistem && kanal == QLatin1String("panel");
            sistem = sistem || bu;
            r.push_back(Json{{"channel", kanal.toStdString()}, {"minutes_before", dk}, {"is_system", bu}});
        }
        return Json{
            {"id", id},
            {"category", kategori.isEmpty() ? Json() : Json(kategori.toStdString())},
            {"visibility", gorunurluk.toStdString()},
            {"recurrence_type", tekrar.toStdString()},
            {"priority", oncelik.toStdString()},
            {"can_edit", duzenlenebilir},
            {"can_delete", silinebilir},
            {"reminders", std::move(r)},
            {"end_time", tumGun ? Json() : Json(bitis.toString(QStringLiteral("HH:mm")).toStdString())},
            {"title", baslik.toStdString()},
            {"event_type", tur.toStdString()},
            {"start_date", baslangic.toString(kTarihSaat).toStdString()},
            {"start_time", tumGun ? Json() : Json(baslangic.toString(QStringLiteral("HH:mm")).toStdString())},
            {"end_date", bitis.toString(kTarihSaat).toStdString()},
            {"all_day", tumGun},
            {"status", durum.toStdString()},
            {"location", konum.toStdString()},
            {"color", renk.isEmpty() ? Json() : Json(renk.toStdString())},
            {"description", aciklama.toStdString()}};
    }
};

struct Hatirlatma {
    qint64 id = 0;
    qint64 etkinlikId = 0;
    int dakikaOnce = 0;
    QDateTime planlanan{};
    std::optional<QDateTime> okunma{};
    bool gosterildi = false;
};

struct OzelGun {
    QString baslik{};
    int kalan = 0;
};

struct Takvim {
    QList<Etkinlik> etkinlikler;
    QList<Hatirlatma> hatirlatmalar;
    QList<OzelGun> ozelGunler;
    qint64 sonEtkinlik = 0;
    qint64 sonHatirlatma = 0;
    // Every "/calendar/" path answers as a server without the calendar (an HTML 404).
    bool eskiSunucu = false;

    Etkinlik *etkinlik(qint64 id) {
        for (Etkinlik &e : etkinlikler)
            if (e.id == id)
                return &e;
        return nullptr;
    }
    Hatirlatma *hatirlatma(qint64 id) {
        for (Hatirlatma &h : hatirlatmalar)
            if (h.id == id)
                return &h;
        return nullptr;
    }

    Etkinlik &ekle(Etkinlik e) {
        e.id = ++sonEtkinlik;
        if (!e.bitis.isValid())
            e.bitis = e.tumGun ? QDateTime(e.baslangic.date(), QTime(23, 59, 59)) : e.baslangic.addSecs(3600);
        etkinlikler << e;
        return etkinlikler.last();
    }
    void hatirlat(qint64 etkinlikId, int dakikaOnce, const QDateTime &planlanan) {
        hatirlatmalar << Hatirlatma{.id = ++sonHatirlatma,
                                    .etkinlikId = etkinlikId,
                                    .dakikaOnce = dakikaOnce,
                                    .planlanan = planlanan};
    }

    bool vadesiGeldi(const Hatirlatma &h, const QDateTime &simdi) const {
        return !h.okunma && h.planlanan <= simdi;
    }

    Json hatirlatmaJson(const Hatirlatma &h) {
        const Etkinlik *e = etkinlik(h.etkinlikId);
        Json j{{"id", h.id},
               {"event_id", h.etkinlikId},
               {"title", e ? e->baslik.toStdString() : std::string()},
               {"start", e ? e->baslangic.toString(kTarihSaat).toStdString() : std::string()},
               {"scheduled_at", h.planlanan.toString(kTarihSaat).toStdString()},
               {"read_at", h.okunma ? Json(h.okunma->toString(kTarihSaat).toStdString()) : Json()},
               {"location", e ? e->konum.toStdString() : std::string()},
               {"color", e && !e->renk.isEmpty() ? Json(e->renk.toStdString()) : Json()},
               {"event_type", e ? e->tur.toStdString() : std::string("reminder")},
               {"all_day", e && e->tumGun},
               {"reminder_minutes_before", h.dakikaOnce},
               {"actions", h.okunma ? Json::array({"snooze"}) : Json::array({"read", "snooze", "complete"})},
               {"event", e ? e->json() : Json::object()}};
        return j;
    }
};

// The generated part of the calendar: adet events (about 400 by default) from six months back to
// six months ahead of the demo's today, in every type and category.
inline constexpr int kUretilenEtkinlik = 400;
void etkinlikleriUret(Takvim &t, const QDate &bugun, int adet = kUretilenEtkinlik);

// The holidays of the years around the demo's today as the server lists them, and the countries.
Json tatiller(const QDate &bas, const QDate &son);
Json ulkeler();

} // namespace tarvix::demo::takvim

namespace tarvix::demo {
class DemoSunucu;
}

namespace tarvix::demo::takvim {

// The event and holiday routes beside the reminder routes: one event, its update and delete, the
// holidays, the countries and the settings. Every event write with "X-Istek-Kimligi" is carried
// out once per id.
void etkinlikYollariniKaydet(DemoSunucu &sunucu, std::shared_ptr<Takvim> t);
// The calendar's route of the stand-in: the old-server switch in front of the handler.
void takvimYolu(DemoSunucu &sunucu, const std::shared_ptr<Takvim> &t, const char *yontem, const char *yol,
                DemoIsleyici is);
// An event write carried out once per "X-Istek-Kimligi" (tur names the kind of write; mesaj is the
// repeated answer's message).
DemoIsleyici tekrarsizEtkinlikYazmasi(DemoSunucu &sunucu, const char *tur, const char *mesaj,
                                      DemoIsleyici is);

} // namespace tarvix::demo::takvim
