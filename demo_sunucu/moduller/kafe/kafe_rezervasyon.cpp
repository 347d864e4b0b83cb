// The cafe's reservation book (veri/kafe/rezervasyonlar.json, days given as offsets from the day
// the server starts, or a start as minutes before the server started): GET "/kafe/rezervasyonlar" for a day
// ("tarih") or a range of at most 62 days
// ("baslangic", "bitis"; neither: today), with the counters per status over the whole range, at
// most 500 entries ("kesildi") and the cafe's "rev"; the create, edit, status and open-table
// writes with the server's refusal codes. Capacity and a table taken within 120 minutes are 409s
// that "zorla": 1 passes. Every write needs the waiter right (403 "KAFE_YETKI"), goes once per
// "istek_id" and moves "rev".
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/moduller/kafe/kafe_ortak.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>

namespace tarvix::demo::kafe {

namespace {

// Two starts on one table clash when they lie less than this many minutes apart: 18:00 and 19:59
// clash, 18:00 and 20:00 do not. The refusal sends the value along as "aralik_dk".
constexpr int kAralikDk = 120;
// Minutes a new or moved start may already lie in the past: at 14:20 sharp a start of 13:50 still
// passes and 13:49 is refused.
constexpr int kTolerans = 30;
// Limits the listed rows only; the counters and the "kesildi" flag are worked out from the full
// set.
constexpr int kSinir = 500;

// Seeds the counters of the list answer, so a status without reservations is still sent, with 0. A
// status added to the book belongs here as well as in the label and transition functions.
const char *const kDurumlar[] = {"bekliyor", "onaylandi", "geldi", "gelmedi", "iptal"};

// Hands out a reference into the stored document, so a change made through it changes the book
// itself. Appending may move the entries, so a pointer or reference to one of them must not be
// used after a push_back.
Json &rezervasyonlar(Kafe &k) {
    return k.sunucu->veri().belge(QStringLiteral("kafe/rezervasyonlar"))["rezervasyonlar"];
}

// An unknown status falls through to the label of "bekliyor".
QString etiket(const std::string &durum) {
    if (durum == "onaylandi")
        return QStringLiteral("Onaylandı");
    if (durum == "geldi")
        return QStringLiteral("Geldi");
    if (durum == "gelmedi")
        return QStringLiteral("Gelmedi");
    if (durum == "iptal")
        return QStringLiteral("İptal");
    return QStringLiteral("Bekliyor");
}

// The two open statuses: only these block a table for others in the clash check, and only these
// may be edited.
bool aktif(const std::string &durum) {
    return durum == "bekliyor" || durum == "onaylandi";
}

// ISO text, the form in which "tarih" is stored, so today can be tested with a plain string
// comparison.
QString bugun() {
    return demoBugun().toString(Qt::ISODate);
}

// Turns a clock time into minutes since midnight, or -1 when it is not one: "19:30" gives 1170,
// "9:05" gives 545, "24:00" and an empty text give -1. The hour may have one digit, the minutes
// need two.
int dakika(const QString &saat) {
    static const QRegularExpression kalip(QStringLiteral("^([01]?\\d|2[0-3]):([0-5]\\d)$"));
    const auto m = kalip.match(saat);
    return m.hasMatch() ? m.captured(1).toInt() * 60 + m.captured(2).toInt() : -1;
}

// The targets a reservation may move to now.
Json gecisler(const Json &r) {
    // A record without a status is read as waiting. The status write checks its target against
    // this same list, which the client also receives as "gecisler", so offered and accepted moves
    // cannot drift apart.
    const std::string d = r.value("durum", std::string("bekliyor"));
    if (d == "bekliyor")
        return Json::array({"onaylandi", "geldi", "gelmedi", "iptal"});
    if (d == "onaylandi")
        return Json::array({"bekliyor", "geldi", "gelmedi", "iptal"});
    // From a closed status the only way is back to an open one: a reservation marked "geldi" by
    // mistake becomes "iptal" in two steps, through "bekliyor" or "onaylandi".
    return Json::array({"bekliyor", "onaylandi"});
}

// Builds the client's view of one stored reservation, resolving the table and room ids to their
// present names. The record must have an "id", since it is read without a default.
Json rezervasyonJson(Kafe &k, const Json &r) {
    const std::string d = r.value("durum", std::string("bekliyor"));
    Json *salonu = nullptr;
    // The lookup also sets salonu to the room the table stands in. Accepted writes store either a
    // table or a room, so with a table the room has to come from here.
    const Json *m = k.masa(tam(r.value("masa_id", Json())), &salonu);
    // Without a table, or with one that is no longer found, the room stored on the reservation is
    // used; if that is missing too, "salon" goes out as null.
    if (!m)
        salonu = k.salon(tam(r.value("salon_id", Json())));
    // The number is padded to four digits and never cut: id 7 shows as "R-0007", id 12345 as
    // "R-12345".
    Json j{{"id", r["id"]},
           {"no", ("R-" + QString::number(tam(r["id"])).rightJustified(4, QLatin1Char('0'))).toStdString()},
           {"ad", r.value("ad", Json(""))},
           {"telefon", r.value("telefon", Json(""))},
           {"tarih", r.value("tarih", Json(""))},
           {"saat", r.value("saat", Json(""))},
           {"kisi", r.value("kisi", Json(1))},
           {"salon", salonu ? Json{{"id", (*salonu)["id"]}, {"ad", (*salonu)["ad"]}} : Json(nullptr)},
           {"masa", m ? Json{{"id", (*m)["id"]},
                             {"ad", (*m)["ad"]},
                             {"kod", m->value("kod", Json(""))},
                             {"kapasite", m->value("kapasite", Json(0))}}
                      : Json(nullptr)},
           {"not", r.value("not", Json(""))},
           {"durum", d},
           {"durum_etiket", etiket(d).toStdString()},
           {"aktif", aktif(d)},
           {"bugun", metin(r.value("tarih", Json())) == bugun()},
           {"gecisler", gecisler(r)},
           {"olusturan", Json{{"ad", r.value("olusturan", Json(""))}}}};
    return j;
}

// Returns a pointer to the stored entry, so callers edit the book in place; null when no entry has
// the id. It holds only until the next append.
Json *bul(Kafe &k, qint64 id) {
    for (Json &r : rezervasyonlar(k))
        if (tam(r.value("id", Json())) == id)
            return &r;
    return nullptr;
}

DemoYanit hata(int durum, const QString &mesaj, const char *kod, Json veri = Json::object()) {
    return zarfHata(durum, mesaj, Json{{"code", kod}, {"data", std::move(veri)}});
}

DemoYanit rezervasyonYok() {
    return hata(404, QStringLiteral("Rezervasyon bulunamadı."), "REZERVASYON_YOK");
}

// The common answer of the create, edit and status writes. "degismedi" is true only when a status
// write asks for the status the reservation already has.
DemoYanit yazmaYaniti(Kafe &k, const Json &r, Json uyarilar = Json::array(), bool degismedi = false) {
    return zarfBasari(
        Json{{"rezervasyon", rezervasyonJson(k, r)}, {"uyarilar", uyarilar}, {"degismedi", degismedi}});
}

// The checks of a create or an edit; the reservation is written only when none refuses.
std::optional<DemoYanit> denetle(Kafe &k, const DemoIstek &istek, const Json *eski, Json &yeni,
                                 Json &uyarilar) {
    // The checks run from the plain fields to the table, and the first failing group answers. Name
    // and party size are gathered into one "errors" object so a form can mark both at once.
    const QString ad = metin(istek.alan("ad"));
    const QString tarih = metin(istek.alan("tarih"));
    const QString saat = metin(istek.alan("saat"));
    // A missing party size means 2, while a sent 0 is refused by the range check below.
    const qint64 kisi = istek.alan("kisi").is_null() ? 2 : tam(istek.alan("kisi"));
    Json hatalar = Json::object();
    if (ad.isEmpty())
        hatalar["ad"] = "Müşteri adı zorunludur.";
    if (kisi < 1 || kisi > 500)
        hatalar["kisi"] = "Kişi sayısı 1-500 olmalı.";
    if (!hatalar.empty())
        return hata(422, QStringLiteral("Bilgileri kontrol edin."), "DOGRULAMA", Json{{"errors", hatalar}});
    const QDate gun = QDate::fromString(tarih, Qt::ISODate);
    if (!gun.isValid())
        return hata(422, QStringLiteral("Tarih geçersiz."), "TARIH_GECERSIZ");
    // Has to come before the start time is built, which divides these minutes into hour and minute
    // and needs them to be 0 or more.
    if (dakika(saat) < 0)
        return hata(422, QStringLiteral("Saat geçersiz."), "SAAT_GECERSIZ");
    // Exactly 365 days ahead is still accepted, 366 is not.
    if (gun > demoBugun().addDays(365))
        return hata(422, QStringLiteral("Tarih çok uzak."), "TARIH_UZAK");
    // The past check applies to a create and to an edit that moves the start. An edit that keeps
    // date and time passes, so the note or phone of a reservation whose hour has gone by can still
    // be corrected.
    const bool zamanDegisti =
        !eski || metin(eski->value("tarih", Json())) != tarih || metin(eski->value("saat", Json())) != saat;
    const QDateTime zaman(gun, QTime(dakika(saat) / 60, dakika(saat) % 60));
    if (zamanDegisti && zaman.addSecs(60 * kTolerans) < demoSimdi())
        return hata(422, QStringLiteral("Geçmiş tarih."), "GECMIS_TARIH", Json{{"tolerans_dk", kTolerans}});
    // A table id of 0 or less counts as no table chosen, and the capacity and clash checks are
    // then skipped.
    const qint64 masaId = tam(istek.alan("masa_id"));
    const bool zorla = tam(istek.alan("zorla")) == 1;
    Json *salonu = nullptr;
    const Json *masa = masaId > 0 ? k.masa(masaId, &salonu) : nullptr;
    if (masaId > 0 && !masa)
        return hata(422, QStringLiteral("Masa yok."), "MASA_YOK");
    const qint64 salonId = tam(istek.alan("salon_id"));
    // The room is checked only when no table is given; with a table the sent room is ignored, as
    // the table decides it.
    if (!masa && salonId > 0 && !k.salon(salonId))
        return hata(422, QStringLiteral("Salon yok."), "SALON_YOK");
    if (masa) {
        // A capacity of 0, or none stored, means the table has no limit.
        const qint64 kapasite = tam(masa->value("kapasite", Json(0)));
        if (kapasite > 0 && kisi > kapasite) {
            // With "zorla" the refusal turns into a warning and the checks go on, so one forced
            // write can come back with both the capacity and the clash warning.
            if (!zorla)
                return hata(409, QStringLiteral("Kapasite aşılıyor."), "KAPASITE_ASIMI",
                            Json{{"kisi", kisi}, {"kapasite", kapasite}, {"zorla_ile_gecilir", true}});
            uyarilar.push_back(
                Json{{"code", "KAPASITE_ASIMI"},
                     {"mesaj", ("Kişi sayısı masa kapasitesini (" + QString::number(kapasite) + ") aşıyor.")
                                   .toStdString()}});
        }
        // The clashes are collected before deciding, so the refusal can name every reservation in
        // the way and not just the first.
        Json cakisanlar = Json::array();
        for (const Json &r : rezervasyonlar(k)) {
            // Left out are the reservation being edited, which would otherwise clash with itself,
            // and those of other tables, other days or a closed status.
            if ((eski && tam(r["id"]) == tam((*eski)["id"])) || tam(r.value("masa_id", Json())) != masaId ||
                metin(r.value("tarih", Json())) != tarih || !aktif(r.value("durum", std::string())))
                continue;
            // An entry at 19:00 (1140) against a request for 20:30 (1230) is 90 minutes apart and
            // clashes; against 21:00 (1260) it is 120 apart and does not.
            if (std::abs(dakika(metin(r.value("saat", Json()))) - dakika(saat)) < kAralikDk)
                cakisanlar.push_back(
                    Json{{"id", r["id"]}, {"saat", r["saat"]}, {"ad", r["ad"]}, {"kisi", r["kisi"]}});
        }
        if (!cakisanlar.empty()) {
            if (!zorla)
                return hata(
                    409, QStringLiteral("Masada yakın saatte rezervasyon var."), "REZERVASYON_CAKISMA",
                    Json{{"cakisanlar", cakisanlar}, {"aralik_dk", kAralikDk}, {"zorla_ile_gecilir", true}});
            uyarilar.push_back(Json{{"code", "REZERVASYON_CAKISMA"},
                                    {"mesaj", "Masada 2 saat içinde başka rezervasyon var."}});
        }
    }
    // Nothing is put into yeni before this point. On an edit it starts as a copy of the old
    // record, so the id, status and creator, not touched here, carry over.
    yeni["ad"] = ad.toStdString();
    yeni["telefon"] = metin(istek.alan("telefon")).toStdString();
    yeni["tarih"] = tarih.toStdString();
    yeni["saat"] = saat.toStdString();
    yeni["kisi"] = kisi;
    yeni["not"] = metin(istek.alan("not")).toStdString();
    // Both keys go first because the copied record may hold the other one. A reservation moved
    // from a table to a room would otherwise keep its "masa_id", and the client's view puts the
    // table before the room.
    yeni.erase("masa_id");
    yeni.erase("salon_id");
    if (masa)
        yeni["masa_id"] = masaId;
    else
        yeni["salon_id"] = salonId;
    // An empty result means accepted: the caller may store yeni and pass the collected warnings
    // on.
    return std::nullopt;
}

// The waiter right, in the server's own words.
DemoIsleyici rezYazma(std::shared_ptr<Kafe> k, QString tur, Uretici uret) {
    // The inner handler asks only for the view right, so that a viewer without the waiter right is
    // stopped by the wrapper below, with the message and code for reservations.
    DemoIsleyici ic = yazma(k, std::move(tur), sabit(Hak::gor), std::move(uret));
    return [k, ic](const DemoIstek &istek) {
        // A user without the view right is left to the inner handler. With eskiSunucu set, the
        // waiter check is skipped altogether.
        if (!k->eskiSunucu && hakVar(istek, Hak::gor) && !hakVar(istek, Hak::garson))
            return hata(
                403,
                QStringLiteral("Rezervasyon işlemleri için garson yetkisi (zelpa_kafem.waiter) gerekir."),
                "KAFE_YETKI");
        return ic(istek);
    };
}

} // namespace

void rezervasyonYollariniKaydet(DemoSunucu &sunucu, const std::shared_ptr<Kafe> &k) {
    // Offsets become dates once, when the data is loaded.
    sunucu.yuklenince([k](DemoVeri &veri) {
        if (!veri.belgeVar(QStringLiteral("kafe/rezervasyonlar")))
            return;
        for (Json &r : rezervasyonlar(*k)) {
            // An offset of -1 becomes yesterday, 2 the day after tomorrow. The offset is erased
            // afterwards, so a converted entry is not shifted again.
            if (r.contains("gun")) {
                r["tarih"] = demoBugun().addDays(tam(r["gun"])).toString(Qt::ISODate).toStdString();
                r.erase("gun");
            }
            // Minutes before the start (negative: after), kept within today: one late, one due.
            if (r.contains("dk_once")) {
                // The clock is read once, so the day comparison and the computed start rest on the
                // same moment.
                const QDateTime simdi = demoSimdi();
                // At 14:00 a value of 20 gives 13:40 and a value of -45 gives 14:45.
                QDateTime zaman = simdi.addSecs(-60 * tam(r["dk_once"]));
                // Near midnight the start would leave today: at 00:10 a value of 20 lands on
                // yesterday and becomes 00:00, at 23:30 a value of -45 lands on tomorrow and
                // becomes 23:59.
                if (zaman.date() != simdi.date())
                    zaman =
                        QDateTime(simdi.date(), zaman.date() < simdi.date() ? QTime(0, 0) : QTime(23, 59));
                r["tarih"] = zaman.date().toString(Qt::ISODate).toStdString();
                r["saat"] = zaman.time().toString(QStringLiteral("HH:mm")).toStdString();
                r.erase("dk_once");
            }
        }
    });

    sunucu.yol(
        "GET", "/kafe/rezervasyonlar", okuma(k, [](Kafe &k, const DemoIstek &istek) {
            // A given "tarih" sets both ends of the range, and "baslangic" and "bitis" are then
            // not read.
            QString bas = istek.sorguDegeri(QStringLiteral("tarih")).trimmed();
            QString bit = bas;
            if (bas.isEmpty()) {
                bas = istek.sorguDegeri(QStringLiteral("baslangic")).trimmed();
                bit = istek.sorguDegeri(QStringLiteral("bitis")).trimmed();
            }
            // The start is filled in first, as a missing end copies it. With "bitis" alone the
            // range runs from today to that day.
            if (bas.isEmpty())
                bas = bugun();
            if (bit.isEmpty())
                bit = bas;
            const QDate b = QDate::fromString(bas, Qt::ISODate), e = QDate::fromString(bit, Qt::ISODate);
            if (!b.isValid() || !e.isValid() || e < b)
                return hata(422, QStringLiteral("Tarih geçersiz."), "TARIH_GECERSIZ");
            // Both ends count, so a distance of 61 days is a range of 62.
            if (b.daysTo(e) > 61)
                return hata(422, QStringLiteral("Aralık uzun."), "ARALIK_UZUN");
            const QString durum = istek.sorguDegeri(QStringLiteral("durum")).trimmed();
            Json sayac = Json::object();
            for (const char *d : kDurumlar)
                sayac[d] = 0;
            QList<const Json *> secilen;
            for (const Json &r : rezervasyonlar(k)) {
                const QString t = metin(r.value("tarih", Json()));
                // ISO dates order as text the way they do as days, so no entry needs parsing here.
                if (t < bas || t > bit)
                    continue;
                const std::string d = r.value("durum", std::string("bekliyor"));
                // Counted before the status filter, so the counters stay the same whichever status
                // the client is looking at.
                sayac[d] = tam(sayac[d]) + 1;
                // "aktif" selects both open statuses together; an empty filter and "tumu" let
                // everything through, and other values must match exactly.
                if (durum == u"aktif" ? !aktif(d)
                                      : (!durum.isEmpty() && durum != u"tumu" && durum.toStdString() != d))
                    continue;
                // Pointers into the book avoid copying entries that may be cut off later. They
                // stay good because nothing is added to the book while this handler runs.
                secilen << &r;
            }
            // Stable, so reservations with the same date and time keep the order in which they
            // were stored.
            std::stable_sort(secilen.begin(), secilen.end(), [](const Json *a, const Json *b) {
                return std::pair(metin((*a)["tarih"]), metin((*a)["saat"])) <
                       std::pair(metin((*b)["tarih"]), metin((*b)["saat"]));
            });
            Json liste = Json::array();
            // The cut comes after the sort, so the earliest entries of the range are the ones
            // kept, and the table lookups are done only for those.
            for (const Json *r : secilen)
                if (liste.size() < kSinir)
                    liste.push_back(rezervasyonJson(k, *r));
            return zarfBasari(Json{{"rezervasyonlar", liste},
                                   {"sayac", sayac},
                                   {"baslangic", bas.toStdString()},
                                   {"bitis", bit.toStdString()},
                                   {"bugun", bugun().toStdString()},
                                   {"kesildi", secilen.size() > kSinir},
                                   {"rev", QString::number(k.rev).toStdString()},
                                   {"sunucu_zamani", zamanMetni(demoSimdi()).toStdString()}});
        }));

    sunucu.yol("POST", "/kafe/rezervasyon",
               rezYazma(k, QStringLiteral("rezervasyon"), [](Kafe &k, const DemoIstek &istek) {
                   Json yeni = Json::object();
                   Json uyarilar = Json::array();
                   // Runs before a number is taken, so a refused create neither uses up an id nor
                   // leaves a trace in the book.
                   if (auto red = denetle(k, istek, nullptr, yeni, uyarilar))
                       return *red;
                   Json &belge = k.sunucu->veri().belge(QStringLiteral("kafe/rezervasyonlar"));
                   // The counter is stored beside the list and not derived from it; without one
                   // the first reservation gets id 1.
                   const qint64 id = tam(belge.value("son_id", Json(0))) + 1;
                   belge["son_id"] = id;
                   // Only an explicit "bekliyor" is kept; a missing or different status makes the
                   // new reservation confirmed.
                   const std::string durum =
                       metin(istek.alan("durum")) == u"bekliyor" ? "bekliyor" : "onaylandi";
                   yeni["id"] = id;
                   yeni["durum"] = durum;
                   yeni["olusturan"] =
                       istek.kullanici.is_object() ? istek.kullanici.value("name", Json("")) : Json("");
                   rezervasyonlar(k).push_back(yeni);
                   // The entry is fetched again from the list, so the answer shows the record as
                   // stored.
                   return yazmaYaniti(k, rezervasyonlar(k).back(), uyarilar);
               }));

    sunucu.yol("POST", "/kafe/rezervasyon/:id",
               rezYazma(k, QStringLiteral("rezervasyon-duzenle"), [](Kafe &k, const DemoIstek &istek) {
                   Json *r = bul(k, parametre(istek));
                   if (!r)
                       return rezervasyonYok();
                   // A closed reservation has to be reopened through the status write before it
                   // can be edited.
                   if (!aktif(r->value("durum", std::string())))
                       return hata(409, QStringLiteral("Rezervasyon kapalı."), "REZERVASYON_KAPALI",
                                   Json{{"durum", (*r)["durum"]}});
                   // The checks work on a copy, so a refused edit leaves the stored reservation as
                   // it was.
                   Json yeni = *r;
                   Json uyarilar = Json::array();
                   if (auto red = denetle(k, istek, r, yeni, uyarilar))
                       return *red;
                   *r = yeni;
                   return yazmaYaniti(k, *r, uyarilar);
               }));

    sunucu.yol("POST", "/kafe/rezervasyon/:id/durum",
               rezYazma(k, QStringLiteral("rezervasyon-durum"), [](Kafe &k, const DemoIstek &istek) {
                   Json *r = bul(k, parametre(istek));
                   if (!r)
                       return rezervasyonYok();
                   const std::string simdiki = r->value("durum", std::string("bekliyor"));
                   const std::string hedef = metin(istek.alan("durum")).toStdString();
                   // The client may send the status it last saw. If another device has changed it
                   // since, the write is refused and does not overwrite that change; without the
                   // field this check is skipped.
                   const QString beklenen = metin(istek.alan("onceki_durum"));
                   if (!beklenen.isEmpty() && beklenen.toStdString() != simdiki)
                       return hata(409, QStringLiteral("Durum değişti."), "DURUM_DEGISTI");
                   // Must stand before the transition check: the current status is never among the
                   // allowed targets, so a repeated press would otherwise get a 409.
                   if (hedef == simdiki)
                       return yazmaYaniti(k, *r, Json::array(), true);
                   const Json izinli = gecisler(*r);
                   if (std::find(izinli.begin(), izinli.end(), Json(hedef)) == izinli.end())
                       return hata(409, QStringLiteral("Geçersiz geçiş."), "GECERSIZ_GECIS",
                                   Json{{"durum", simdiki}});
                   const QString tarih = metin(r->value("tarih", Json()));
                   // Guests can be marked as arrived only on the day of the reservation, the same
                   // rule the open-table write follows.
                   if (hedef == "geldi" && tarih != bugun())
                       return hata(409, QStringLiteral("Bugün değil."), "TARIH_BUGUN_DEGIL",
                                   Json{{"tarih", tarih.toStdString()}});
                   // A no-show can be recorded from the start time on: a reservation for 19:00
                   // today is refused at 18:59 and accepted at 19:00. Past days pass.
                   if (hedef == "gelmedi") {
                       const QString saat = metin(r->value("saat", Json()));
                       // A stored time that cannot be read gives -1, which is raised to 0, so it
                       // counts as midnight of that day.
                       const QDateTime zaman(
                           QDate::fromString(tarih, Qt::ISODate),
                           QTime(std::max(0, dakika(saat)) / 60, std::max(0, dakika(saat)) % 60));
                       if (zaman > demoSimdi())
                           return hata(409, QStringLiteral("Saati gelmedi."), "SAATI_GELMEDI",
                                       Json{{"saat", saat.toStdString()}});
                   }
                   (*r)["durum"] = hedef;
                   return yazmaYaniti(k, *r);
               }));

    sunucu.yol(
        "POST", "/kafe/rezervasyon/:id/masa-ac",
        rezYazma(k, QStringLiteral("rezervasyon-masa-ac"), [](Kafe &k, const DemoIstek &istek) {
            Json *r = bul(k, parametre(istek));
            if (!r)
                return rezervasyonYok();
            const std::string durum = r->value("durum", std::string());
            // "geldi" is let in beside the open statuses, so guests first marked as arrived can
            // still be given their table.
            if (!aktif(durum) && durum != "geldi")
                return hata(409, QStringLiteral("Rezervasyon kapalı."), "REZERVASYON_KAPALI",
                            Json{{"durum", durum}});
            const QString tarih = metin(r->value("tarih", Json()));
            if (tarih != bugun())
                return hata(409, QStringLiteral("Bugün değil."), "TARIH_BUGUN_DEGIL",
                            Json{{"tarih", tarih.toStdString()}});
            // The table in the request comes before the reserved one, so guests can be seated
            // elsewhere; with neither, the write is refused.
            qint64 masaId = tam(istek.alan("masa_id"));
            if (masaId < 1)
                masaId = tam(r->value("masa_id", Json()));
            if (masaId < 1)
                return hata(422, QStringLiteral("Masa gerekli."), "MASA_GEREKLI");
            if (!k.masa(masaId))
                return hata(422, QStringLiteral("Masa yok."), "MASA_YOK");
            // An open ticket on the table refuses the write, and "zorla" does not get past it
            // here.
            if (k.masaninAdisyonu(masaId))
                return hata(409, QStringLiteral("Masa dolu."), "MASA_DOLU", Json{{"sebep", "MASA_DOLU"}});
            // Opening the ticket changes the cafe's data, so it comes after the last refusal; a
            // failed request leaves no ticket behind.
            Json &a = k.adisyonAc(masaId, istek);
            a["misafir"] = tam(r->value("kisi", Json(1)));
            // Links the ticket to the reservation it came from.
            a["rezervasyon_id"] = (*r)["id"];
            (*r)["durum"] = "geldi";
            (*r)["masa_id"] = masaId;
            // The reservation now has a table, so its room key goes, keeping the rule that a
            // record holds one or the other. The status was set directly, without the transition
            // list.
            r->erase("salon_id");
            // Built after the changes above, so the answer already carries the new status and the
            // table really used.
            const Json rez = rezervasyonJson(k, *r);
            return zarfBasari(Json{{"adisyon", k.adisyonJson(a)}, {"rezervasyon", rez}});
        }));
}

} // namespace tarvix::demo::kafe
