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

// The company's calendar settings as first stored, and the settings read's answer over them.
Json ayarVarsayilanlari();
Json ayarBelgesi(const Json &ayarlar, bool yonetebilir);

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
    // Without an end the event is one moment (bitis is then only its place in the views).
    bool bitisVar = true;
    QString tekrarBitis{};
    // The user who made it (the demo owner for the seeded ones); only that user may change an
    // event that is the maker's alone, or make one private.
    qint64 olusturan = 1;
    QString olusturanAdi{};
    bool yalnizOlusturan = false;
    // The event's own panel reminder ("panel_reminder_minutes") and the extra ones.
    std::optional<int> sistemDk{};
    QList<std::pair<QString, int>> hatirlatmalar{};

    // As the user bakan (0: nobody in particular) sees it.
    Json json(qint64 bakan = 0) const {
        Json r = Json::array();
        if (sistemDk)
            r.push_back(Json{{"channel", "panel"}, {"minutes_before", *sistemDk}, {"is_system", true}});
        for (const auto &[kanal, dk] : hatirlatmalar)
            r.push_back(Json{{"channel", kanal.toStdString()}, {"minutes_before", dk}, {"is_system", false}});
        const bool sahibi = bakan == 0 || bakan == olusturan;
        const bool degistirir = sahibi || !yalnizOlusturan;
        return Json{
            {"id", id},
            {"is_owner", sahibi},
            {"creator_name", olusturanAdi.isEmpty() ? Json() : Json(olusturanAdi.toStdString())},
            {"has_end", bitisVar},
            {"recurrence_end", tekrarBitis.isEmpty() ? Json() : Json(tekrarBitis.toStdString())},
            {"category", kategori.isEmpty() ? Json() : Json(kategori.toStdString())},
            {"visibility", gorunurluk.toStdString()},
            {"recurrence_type", tekrar.toStdString()},
            {"priority", oncelik.toStdString()},
            {"can_edit", duzenlenebilir && degistirir},
            {"can_delete", silinebilir && degistirir},
            {"reminders", std::move(r)},
            {"end_time",
             tumGun || !bitisVar ? Json() : Json(bitis.toString(QStringLiteral("HH:mm")).toStdString())},
            {"title", baslik.toStdString()},
            {"event_type", tur.toStdString()},
            {"start_date", baslangic.toString(kTarihSaat).toStdString()},
            {"start_time", tumGun ? Json() : Json(baslangic.toString(QStringLiteral("HH:mm")).toStdString())},
            {"end_date", bitisVar ? Json(bitis.toString(kTarihSaat).toStdString()) : Json()},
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
    // The company's calendar settings, every key (takvim_ayar.cpp).
    Json ayarlar = ayarVarsayilanlari();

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
// The settings routes (takvim_ayar.cpp).
void ayarYollariniKaydet(DemoSunucu &sunucu, std::shared_ptr<Takvim> t);
// The report routes over definitions and notifications made from the events (takvim_rapor.cpp).
void raporYollariniKaydet(DemoSunucu &sunucu, std::shared_ptr<Takvim> t);
// The special days' report and its export (takvim_ozel_gun.cpp).
void ozelGunYollariniKaydet(DemoSunucu &sunucu, std::shared_ptr<Takvim> t);
DemoIsleyici ozelGunIhraci();
// The calendar assistant's suggestions, their history and their writes (takvim_ai.cpp).
void aiYollariniKaydet(DemoSunucu &sunucu, std::shared_ptr<Takvim> t);
// The signed-in user's id of a request (0 without one).
qint64 kullaniciNo(const DemoIstek &istek);
// The keys of a create's or an update's body onto e (an update sends only its changed keys; a
// null clears the end or the recurrence's end): the field errors of the values that do not read
// or do not fit (an end before the start), by key; empty when e took them all. sahibi: the user
// made the event (only the maker may make it private).
Json etkinligeUygula(Etkinlik &e, const Json &govde, bool sahibi);
// The 422 of those field errors, with the first one's text as its message.
DemoYanit etkinlikReddi(const Json &hatalar);
// An event write carried out once per "X-Istek-Kimligi" (tur names the kind of write; mesaj is the
// repeated answer's message).
DemoIsleyici tekrarsizEtkinlikYazmasi(DemoSunucu &sunucu, const char *tur, const char *mesaj,
                                      DemoIsleyici is);

} // namespace tarvix::demo::takvim
