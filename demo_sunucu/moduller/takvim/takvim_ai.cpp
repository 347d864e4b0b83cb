// The calendar assistant of the stand-in: suggestions worked out from the demo calendar's events
// and the holidays ahead (a busy day, two overlapping events, a payment due, an overdue task, free
// time, focus time, a holiday to prepare for), always in the same order for the same calendar, so
// tests and screenshots see the same list. GET "/calendar/ai/suggestions" the active ones,
// "/calendar/ai/history" the applied and dismissed ones (newest first); POST "/calendar/ai/generate"
// works them out again from the calendar as it is now (a suggestion already applied or dismissed
// for the same thing is not offered again); "/calendar/ai/apply" carries each type out
// ("reminder_added", "event_created", "task_rescheduled", "open_event_form", "show_conflicts",
// "open_reschedule_modal" until a "yeni_tarih" comes, else "marked_applied"), "/calendar/ai/dismiss"
// and "/calendar/ai/restore". Reads need "calendar.view", the writes "calendar.edit". An apply with
// "X-Istek-Kimligi" is carried out once per id (the same body again answers its first outcome
// marked "tekrar", another body under the id gets 409); an applied suggestion answers 409. The
// switches of "/_demo/ayar" apply as everywhere: "gecikme_ms" with "yol_oneki"
// "/calendar/ai/generate" shows the busy analysis (past 60 s, the client's time-out), and
// "yaz_ve_dusur" with "/calendar/ai/apply" applies and then drops the answer.
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/takvim/takvim_veri.h"

#include <QDateTime>
#include <QList>

#include <algorithm>
#include <memory>

namespace tarvix::demo::takvim {

namespace {

// One suggestion from its creation in hesapla to its end in uygula or the dismiss route. hesapla
// leaves id and olusturma unset; uret fills them once the suggestion is known to be new. Members
// are set by designated initializers there, so their order here must stay the order used in those
// initializers.
struct Oneri {
    qint64 id = 0;
    QString tur{};
    QString baslik{};
    QString aciklama{};
    QString oncelik = QStringLiteral("normal");
    // Written by hesapla and read back by uygula, sometimes much later, so the keys of a type must
    // match in both: "event_id" for a payment or task, "event_ids" for a conflict, "date" with
    // "start_time" and "end_time" for a free slot, "holiday_date" and "title" for a holiday.
    Json yuk = Json::object();
    // What the suggestion is about (the type and its day or event): generate offers a thing once.
    QString konu{};
    // Goes from active to applied or dismissed; restore takes a dismissed one back to active,
    // while an applied one stays applied.
    QString durum = QStringLiteral("active"); // "applied", "dismissed"
    QDateTime olusturma{};
    // Time of applying or dismissing. It is invalid while the suggestion is active, and the
    // history is sorted by it.
    QDateTime islem{};

    // The two flags are derived from durum, so they can't both be true. processed_at is null until
    // the suggestion is applied or dismissed, and konu stays on the server.
    Json json() const {
        return Json{
            {"id", id},
            {"suggestion_type", tur.toStdString()},
            {"title", baslik.toStdString()},
            {"description", aciklama.toStdString()},
            {"priority", oncelik.toStdString()},
            {"action_payload", yuk},
            {"is_dismissed", durum == u"dismissed"},
            {"is_applied", durum == u"applied"},
            {"created_at", olusturma.toString(kTarihSaat).toStdString()},
            {"processed_at", islem.isValid() ? Json(islem.toString(kTarihSaat).toStdString()) : Json()}};
    }
};

// The state shared by the assistant's routes. Entries are added and change state but are not
// removed, because uret finds what it has already offered by looking through the whole list.
struct Asistan {
    QList<Oneri> oneriler;
    qint64 sonId = 0;

    // The pointer leads into the list itself, so a route can change the suggestion through it. It
    // must not be kept across an append, which may move the elements. Null means no such id.
    Oneri *bul(qint64 id) {
        for (Oneri &o : oneriler)
            if (o.id == id)
                return &o;
        return nullptr;
    }
};

std::string gunYazisi(const QDate &g) {
    return g.toString(QStringLiteral("yyyy-MM-dd")).toStdString();
}

QString trGun(const QDate &g) {
    return g.toString(QStringLiteral("dd.MM.yyyy"));
}

// Qt numbers the days from Monday as 1 to Sunday as 7, so Monday to Friday pass. Holidays still
// count as work days here.
bool isGunu(const QDate &g) {
    return g.dayOfWeek() <= 5;
}

// The calendar's suggestions as they stand now, in a fixed order.
QList<Oneri> hesapla(const Takvim &t, const QDate &bugun) {
    QList<Oneri> l;
    // These point into the calendar's own list, which has to stay unchanged until the function
    // returns; the suggestions copy what they need.
    QList<const Etkinlik *> aktif;
    for (const Etkinlik &e : t.etkinlikler)
        if (e.durum == u"active")
            aktif << &e;
    // The steps below rely on this order: the first match is the earliest one, and a later entry
    // can't start before an earlier one. The stable sort leaves events with equal starts in
    // calendar order, which keeps the result repeatable.
    std::stable_sort(aktif.begin(), aktif.end(),
                     [](const Etkinlik *a, const Etkinlik *b) { return a->baslangic < b->baslangic; });

    // The busiest day of the next fourteen with three events or more.
    QDate yogun;
    // Starting at 2 with a strict comparison asks for at least three events and lets the earliest
    // day win a tie. With counts of 3, 5 and 5 the second day is chosen, at high priority because
    // 5 is above 4.
    int enCok = 2;
    for (int i = 0; i < 14; ++i) {
        const QDate g = bugun.addDays(i);
        // An event counts on the day it starts, all-day events included; one that runs over
        // several days adds nothing to the later ones.
        const int adet = int(std::count_if(aktif.cbegin(), aktif.cend(),
                                           [&](const Etkinlik *e) { return e->baslangic.date() == g; }));
        if (adet > enCok) {
            enCok = adet;
            yogun = g;
        }
    }
    // The date is still invalid when no day reached three events, and then no suggestion is made.
    if (yogun.isValid())
        l << Oneri{.tur = QStringLiteral("busy_day"),
                   .baslik = QStringLiteral("%1 yoğun görünüyor").arg(trGun(yogun)),
                   .aciklama =
                       QStringLiteral("Bu günde %1 etkinlik var; bazılarını başka güne taşımayı düşünün.")
                           .arg(enCok),
                   .oncelik = enCok > 4 ? QStringLiteral("high") : QStringLiteral("normal"),
                   .yuk = Json{{"date", gunYazisi(yogun)}, {"count", enCok}},
                   .konu = QStringLiteral("busy_day:") + yogun.toString(Qt::ISODate)};

    // The first two timed events of the next fourteen days that overlap.
    for (int i = 0; i < aktif.size(); ++i) {
        const Etkinlik *a = aktif[i];
        // All-day events have no hours to clash, and one that began before today is left out even
        // if it is still running.
        if (a->tumGun || a->baslangic.date() < bugun || a->baslangic.date() > bugun.addDays(14))
            continue;
        const Etkinlik *b = nullptr;
        // As b can't start before a, starting before a's end is enough for an overlap. With a from
        // 10:00 to 11:00, a start at 10:30 clashes and one at 11:00 does not. The loop stops at
        // the first match.
        for (int j = i + 1; j < aktif.size() && !b; ++j)
            if (!aktif[j]->tumGun && aktif[j]->baslangic < a->bitis &&
                aktif[j]->baslangic.date() == a->baslangic.date())
                b = aktif[j];
        if (!b)
            continue;
        l << Oneri{
            .tur = QStringLiteral("conflict"),
            .baslik = QStringLiteral("%1 ile %2 çakışıyor").arg(a->baslik, b->baslik),
            .aciklama = QStringLiteral("%1 günü iki etkinliğin saatleri üst üste biniyor.")
                            .arg(trGun(a->baslangic.date())),
            .oncelik = QStringLiteral("critical"),
            .yuk = Json{{"date", gunYazisi(a->baslangic.date())}, {"event_ids", Json::array({a->id, b->id})}},
            .konu = QStringLiteral("conflict:%1:%2").arg(a->id).arg(b->id)};
        // One conflict per analysis, the earliest by the first event's start.
        break;
    }

    // The next payment in seven days that has no reminder at its start.
    for (const Etkinlik *e : aktif)
        if (e->tur == u"payment" && e->baslangic.date() >= bugun && e->baslangic.date() <= bugun.addDays(7) &&
            e->sistemDk != 0) {
            // sistemDk of 0 means the reminder at the start is already there. uygula sets that
            // very value, so a payment handled once no longer meets the condition. The list is
            // sorted, so the first hit is the nearest payment.
            l << Oneri{.tur = QStringLiteral("payment_due"),
                       .baslik = QStringLiteral("%1 yaklaşıyor").arg(e->baslik),
                       .aciklama = QStringLiteral("Vadesi %1; başlangıç saatinde bir hatırlatma eklenebilir.")
                                       .arg(trGun(e->baslangic.date())),
                       .oncelik = QStringLiteral("high"),
                       .yuk = Json{{"date", gunYazisi(e->baslangic.date())}, {"event_id", e->id}},
                       .konu = QStringLiteral("payment_due:%1").arg(e->id)};
            break;
        }

    // The most recently overdue task.
    const Etkinlik *geciken = nullptr;
    // Each match replaces the one before, so among the overdue tasks the one with the latest start
    // is kept. A task that ends today is not overdue yet.
    for (const Etkinlik *e : aktif)
        if (e->tur == u"task" && e->bitis.date() < bugun)
            geciken = e;
    if (geciken)
        l << Oneri{.tur = QStringLiteral("overdue_task"),
                   .baslik = QStringLiteral("%1 gecikti").arg(geciken->baslik),
                   .aciklama = QStringLiteral("Bitiş tarihi %1 idi; yeni bir tarih belirleyin.")
                                   .arg(trGun(geciken->bitis.date())),
                   .oncelik = QStringLiteral("high"),
                   .yuk = Json{{"event_id", geciken->id},
                               {"title", geciken->baslik.toStdString()},
                               {"date", gunYazisi(geciken->bitis.date())}},
                   .konu = QStringLiteral("overdue_task:%1").arg(geciken->id)};

    // Tomorrow's (or the next work day's) afternoon, when nothing stands in it.
    QDate bos = bugun.addDays(1);
    // From a Friday, tomorrow is Saturday, and the loop moves on over Sunday to Monday.
    while (!isGunu(bos))
        bos = bos.addDays(1);
    // Events that only touch the edges leave the slot free: 13:00 to 14:00 does not block it,
    // 15:30 to 17:00 does. All-day events are ignored.
    const QDateTime bosBas(bos, QTime(14, 0)), bosSon(bos, QTime(16, 0));
    const bool dolu = std::any_of(aktif.cbegin(), aktif.cend(), [&](const Etkinlik *e) {
        return !e->tumGun && e->baslangic < bosSon && e->bitis > bosBas;
    });
    if (!dolu)
        l << Oneri{.tur = QStringLiteral("free_time"),
                   .baslik = QStringLiteral("%1 öğleden sonra boş").arg(trGun(bos)),
                   .aciklama = QStringLiteral("İki saatlik bu boşluğu odaklanmak için ayırabilirsiniz."),
                   .oncelik = QStringLiteral("low"),
                   .yuk = Json{{"date", gunYazisi(bos)}, {"start_time", "14:00"}, {"end_time", "16:00"}},
                   .konu = QStringLiteral("free_time:") + bos.toString(Qt::ISODate)};

    // Focus time for the week ahead.
    const QDate hafta = bugun.addDays(1 - bugun.dayOfWeek() + 7);
    // Made without a condition, so hesapla returns at least this one. The Monday in konu lets it
    // be offered anew each week. Priority is left at its default, normal.
    l << Oneri{.tur = QStringLiteral("focus_time"),
               .baslik = QStringLiteral("Haftaya odak zamanı ayırın"),
               .aciklama = QStringLiteral("Toplantısız bir blok, önemli işlere vakit bırakır."),
               .yuk = Json{{"week_start", gunYazisi(hafta)}},
               .konu = QStringLiteral("focus_time:") + hafta.toString(Qt::ISODate)};

    // The next holiday in forty-five days.
    const Json gunler = tatiller(bugun.addDays(1), bugun.addDays(45));
    if (!gunler.empty()) {
        // Taking the front entry as the next holiday relies on tatiller returning them in date
        // order.
        const Json &ilk = gunler.front();
        const QString ad = QString::fromStdString(ilk.value("title", std::string()));
        const QDate gun =
            QDate::fromString(QString::fromStdString(ilk.value("date", std::string())), Qt::ISODate);
        l << Oneri{.tur = QStringLiteral("holiday_prepare"),
                   .baslik = QStringLiteral("%1 için hazırlık").arg(ad),
                   .aciklama = QStringLiteral("Kampanya ve stok planını tatilden önce gözden geçirin."),
                   .yuk = Json{{"holiday_date", gunYazisi(gun)}, {"title", ad.toStdString()}},
                   .konu = QStringLiteral("holiday_prepare:") + gun.toString(Qt::ISODate)};
    }
    return l;
}

// Adds what is new since the last analysis: a thing applied, dismissed or still offered is not
// offered again.
void uret(Asistan &a, const Takvim &t) {
    // Read once, so that the day analysed and the creation time of the new entries agree even
    // around midnight.
    const QDateTime simdi = demoSimdi();
    for (Oneri o : hesapla(t, simdi.date())) {
        // The comparison covers suggestions in every state. If "payment_due:12" was dismissed, its
        // entry still matches and the new one is skipped; restore is the way to get it back.
        if (std::any_of(a.oneriler.cbegin(), a.oneriler.cend(),
                        [&](const Oneri &x) { return x.konu == o.konu; }))
            continue;
        // Ids start at 1, which leaves 0 free for idAl to mean no usable id.
        o.id = ++a.sonId;
        o.olusturma = simdi;
        a.oneriler << o;
    }
}

// Lists the active ones in the order they were added. uret only adds, so an older suggestion stays
// here until it is applied or dismissed, even when the calendar has changed since.
Json aktifler(const Asistan &a) {
    Json l = Json::array();
    for (const Oneri &o : a.oneriler)
        if (o.durum == u"active")
            l.push_back(o.json());
    return l;
}

// Takes the id as a number or as numeric text, so 7 and "7" are the same. Anything else, text that
// does not parse included, becomes 0, which bul does not find, and the route answers 404.
qint64 idAl(const DemoIstek &istek) {
    const Json v = istek.alan("id");
    if (v.is_number_integer())
        return v.get<qint64>();
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>()).toLongLong();
    return 0;
}

// The first work-day slot of the next seven days from an hour on, as a private focus event.
Etkinlik odakEtkinligi(const QDate &gun, const QTime &bas, const QTime &son, qint64 kullanici) {
    // Only builds the event; uygula has already chosen the day and hours, and adds it to the
    // calendar with ekle.
    return Etkinlik{.baslik = QStringLiteral("Odak Zamanı"),
                    .tur = QStringLiteral("reminder"),
                    .baslangic = QDateTime(gun, bas),
                    .bitis = QDateTime(gun, son),
                    .aciklama = QStringLiteral("AI takvim asistanının önerisiyle ayrıldı."),
                    .kategori = QStringLiteral("personal"),
                    .gorunurluk = QStringLiteral("private"),
                    .olusturan = kullanici};
}

// Expects an active suggestion, which the apply route has checked. Each type has its own branch,
// and a branch calls bitti only once its work is done, so an error answer leaves the suggestion
// active and it can be tried again.
DemoYanit uygula(Takvim &t, Oneri &o, const DemoIstek &istek) {
    const QDateTime simdi = demoSimdi();
    const qint64 kullanici = kullaniciNo(istek);
    const auto bitti = [&] {
        o.durum = QStringLiteral("applied");
        o.islem = simdi;
    };
    if (o.tur == u"conflict") {
        Json olaylar = Json::array();
        // Events deleted since the analysis are skipped, so the list may hold fewer than two. The
        // suggestion counts as applied all the same, as showing the events is all it does.
        for (const Json &id : o.yuk.value("event_ids", Json::array()))
            if (const Etkinlik *e = t.etkinlik(id.is_number_integer() ? id.get<qint64>() : 0))
                olaylar.push_back(e->json(kullanici));
        bitti();
        return zarfBasari(Json{{"action", "show_conflicts"}, {"events", std::move(olaylar)}},
                          QStringLiteral("Çakışan etkinlikler listelendi."));
    }
    if (o.tur == u"payment_due") {
        // The id was stored at analysis time and the event may be gone by now. The pointer leads
        // to the calendar's own event, so the changes below take effect there.
        Etkinlik *e = t.etkinlik(o.yuk.value("event_id", qint64(0)));
        if (!e)
            return zarfHata(404, QStringLiteral("Ödeme etkinliği bulunamadı."));
        e->sistemDk = 0;
        t.hatirlat(e->id, 0, e->baslangic);
        bitti();
        return zarfBasari(Json{{"action", "reminder_added"}, {"event_id", e->id}},
                          QStringLiteral("Hatırlatıcı eklendi."));
    }
    if (o.tur == u"overdue_task") {
        Etkinlik *e = t.etkinlik(o.yuk.value("event_id", qint64(0)));
        if (!e)
            return zarfHata(404, QStringLiteral("Görev bulunamadı."));
        // Applying a task takes two calls. The first has no date and gets the event for the
        // dialog, without bitti, so the suggestion is still active when the second call brings the
        // date.
        const Json yeni = istek.alan("yeni_tarih");
        if (!yeni.is_string() || QString::fromStdString(yeni.get<std::string>()).trimmed().isEmpty())
            return zarfBasari(Json{{"action", "open_reschedule_modal"}, {"event", e->json(kullanici)}},
                              QStringLiteral("Yeni bitiş tarihi seçin."));
        const QDate gun = QDate::fromString(QString::fromStdString(yeni.get<std::string>()).trimmed(),
                                            QStringLiteral("yyyy-MM-dd"));
        if (!gun.isValid())
            return zarfHata(422, QStringLiteral("Yeni tarih geçersiz."),
                            Json{{"errors", {{"yeni_tarih", {"Geçerli bir tarih girin."}}}}});
        // Today itself is accepted; only earlier days are refused.
        if (gun < simdi.date())
            return zarfHata(422, QStringLiteral("Yeni tarih bugünden önce olamaz."),
                            Json{{"errors", {{"yeni_tarih", {"Bugünden önce olamaz."}}}}});
        // The task may have been moved since the analysis. If it now starts on 20 May and the new
        // end is 15 May, the start moves to 15 May too, so the start date does not pass the end
        // date. Both keep their time of day.
        if (gun < e->baslangic.date())
            e->baslangic = QDateTime(gun, e->baslangic.time());
        e->bitis = QDateTime(gun, e->bitis.time());
        e->bitisVar = true;
        bitti();
        return zarfBasari(
            Json{{"action", "task_rescheduled"}, {"event_id", e->id}, {"end_date", gunYazisi(gun)}},
            QStringLiteral("Görevin bitiş tarihi güncellendi."));
    }
    if (o.tur == u"free_time" || o.tur == u"focus_time") {
        // A focus_time suggestion carries no day, so gun stays invalid and the fallback below
        // picks one, with the hours set here. A free_time suggestion brings its own day and hours.
        QDate gun;
        QTime bas(9, 0), son(10, 30);
        if (o.tur == u"free_time") {
            gun = QDate::fromString(QString::fromStdString(o.yuk.value("date", std::string())), Qt::ISODate);
            bas = QTime::fromString(QString::fromStdString(o.yuk.value("start_time", std::string())),
                                    QStringLiteral("HH:mm"));
            son = QTime::fromString(QString::fromStdString(o.yuk.value("end_time", std::string())),
                                    QStringLiteral("HH:mm"));
        }
        // A slot gone by: the first work day of the next seven.
        if (!gun.isValid() || !bas.isValid() || !son.isValid() || QDateTime(gun, bas) < simdi) {
            // Tomorrow, or the Monday after a weekend. A free slot of Tuesday 14:00 to 16:00
            // applied on Wednesday lands on Thursday.
            gun = simdi.date().addDays(1);
            while (!isGunu(gun))
                gun = gun.addDays(1);
            // A slot that has merely gone by keeps its hours and changes only its day; unreadable
            // hours are replaced as a pair, so start and end still belong together.
            if (!bas.isValid() || !son.isValid()) {
                bas = QTime(9, 0);
                son = QTime(10, 30);
            }
        }
        // The reference is to the event as ekle returned it, and its id goes into the answer.
        const Etkinlik &e = t.ekle(odakEtkinligi(gun, bas, son, kullanici));
        bitti();
        return zarfBasari(Json{{"action", "event_created"}, {"event_id", e.id}, {"date", gunYazisi(gun)}},
                          QStringLiteral("Odak zamanı eklendi."));
    }
    if (o.tur == u"holiday_prepare") {
        const QDate gun = QDate::fromString(
            QString::fromStdString(o.yuk.value("holiday_date", std::string())), Qt::ISODate);
        const QString ad = QString::fromStdString(o.yuk.value("title", std::string()));
        // A week before the holiday, but not before today: for one 20 days off the form proposes
        // day 13, for one 3 days off it proposes today.
        const QDate hazirlik = std::max(simdi.date(), gun.addDays(-7));
        // The suggestion is applied once the form data is handed out; the calendar is unchanged
        // until the user saves an event.
        bitti();
        return zarfBasari(Json{{"action", "open_event_form"},
                               {"form",
                                {{"title", (ad + QStringLiteral(" hazırlığı")).toStdString()},
                                 {"event_type", "reminder"},
                                 {"start_date", gunYazisi(hazirlik)},
                                 {"start_time", "10:00"},
                                 {"description", "Kampanya, stok ve çalışma planını gözden geçirin."}}}},
                          QStringLiteral("Etkinlik formu hazırlandı."));
    }
    // Types without an action of their own end here; of those hesapla makes, that is busy_day.
    bitti();
    return zarfBasari(Json{{"action", "marked_applied"}},
                      QStringLiteral("Öneri uygulandı olarak işaretlendi."));
}

} // namespace

void aiYollariniKaydet(DemoSunucu &sunucu, std::shared_ptr<Takvim> t) {
    // Each handler below captures this pointer, so they share one list and keep it alive after
    // this function returns.
    auto a = std::make_shared<Asistan>();
    // A first analysis at registration, so the suggestions can be read before generate has been
    // called.
    uret(*a, *t);

    takvimYolu(sunucu, t, "GET", "/calendar/ai/suggestions", [a](const DemoIstek &istek) {
        if (!demoYetkili(istek, "calendar.view"))
            return zarfHata(403, kYetkiYok);
        return zarfBasari(Json{{"suggestions", aktifler(*a)}});
    });

    takvimYolu(sunucu, t, "GET", "/calendar/ai/history", [a](const DemoIstek &istek) {
        if (!demoYetkili(istek, "calendar.view"))
            return zarfHata(403, kYetkiYok);
        QList<const Oneri *> l;
        for (const Oneri &o : a->oneriler)
            if (o.durum != u"active")
                l << &o;
        // Newest first; suggestions processed at the same moment stay in the order they were
        // added.
        std::stable_sort(l.begin(), l.end(),
                         [](const Oneri *x, const Oneri *y) { return x->islem > y->islem; });
        Json gecmis = Json::array();
        for (const Oneri *o : l)
            gecmis.push_back(o->json());
        return zarfBasari(Json{{"history", std::move(gecmis)}});
    });

    takvimYolu(sunucu, t, "POST", "/calendar/ai/generate", [a, t](const DemoIstek &istek) {
        if (!demoYetkili(istek, "calendar.edit"))
            return zarfHata(403, kYetkiYok);
        // The answer holds the whole active list, not just what this run added.
        uret(*a, *t);
        return zarfBasari(Json{{"suggestions", aktifler(*a)}}, QStringLiteral("Analiz tamamlandı."));
    });

    takvimYolu(
        sunucu, t, "POST", "/calendar/ai/apply",
        tekrarsizEtkinlikYazmasi(sunucu, "ai_uygula", "Öneri uygulandı.", [a, t](const DemoIstek &istek) {
            if (!demoYetkili(istek, "calendar.edit"))
                return zarfHata(403, kYetkiYok);
            // uygula gets a reference to this element. That holds because applying changes the
            // calendar but appends nothing to the suggestions.
            Oneri *o = a->bul(idAl(istek));
            if (!o)
                return zarfHata(404, QStringLiteral("Öneri bulunamadı."));
            if (o->durum == u"applied")
                return zarfHata(409, QStringLiteral("Bu öneri zaten uygulanmış."));
            if (o->durum == u"dismissed")
                return zarfHata(409, QStringLiteral("Bu öneri yoksayılmış; önce geçmişten geri alın."));
            return uygula(*t, *o, istek);
        }));

    takvimYolu(sunucu, t, "POST", "/calendar/ai/dismiss", [a](const DemoIstek &istek) {
        if (!demoYetkili(istek, "calendar.edit"))
            return zarfHata(403, kYetkiYok);
        Oneri *o = a->bul(idAl(istek));
        // A second dismissal answers 404, as if the suggestion were not there, while an applied
        // one gets 409 below.
        if (!o || o->durum == u"dismissed")
            return zarfHata(404, QStringLiteral("Öneri bulunamadı."));
        if (o->durum == u"applied")
            return zarfHata(409, QStringLiteral("Uygulanmış öneri yoksayılamaz."));
        o->durum = QStringLiteral("dismissed");
        o->islem = demoSimdi();
        return zarfBasari(Json{{"id", o->id}}, QStringLiteral("Öneri yoksayıldı."));
    });

    takvimYolu(sunucu, t, "POST", "/calendar/ai/restore", [a](const DemoIstek &istek) {
        if (!demoYetkili(istek, "calendar.edit"))
            return zarfHata(403, kYetkiYok);
        Oneri *o = a->bul(idAl(istek));
        if (!o)
            return zarfHata(404, QStringLiteral("Öneri bulunamadı."));
        if (o->durum != u"dismissed")
            return zarfHata(409, QStringLiteral("Yalnız yoksayılan öneriler geri alınabilir."));
        // Clearing the time along with the state makes processed_at null again and takes the entry
        // out of the history. Its id and creation time stay, so it returns to its old place in the
        // active list.
        o->durum = QStringLiteral("active");
        o->islem = QDateTime();
        return zarfBasari(Json{{"id", o->id}}, QStringLiteral("Öneri aktif listeye taşındı."));
    });
}

} // namespace tarvix::demo::takvim
