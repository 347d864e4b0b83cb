#pragma once

// The small records the calendar's report, settings-tab, special-day and assistant calls give
// back: each holds the server's object as it came and reads it leniently, so the screens that
// come later grow their members here instead of reading the JSON themselves.

#include "app/ekranlar/takvim/ortak/tk_etkinlik.h"
#include "app/ekranlar/takvim/ortak/tk_tatil.h"
#include "app/ekranlar/takvim/ortak/tk_yardimcilar.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace tarvix {

// The envelope's "data" as an object (empty when it is none) and its "message" trimmed.
Json tkVeri(const Json &zarf);
QString tkMesaj(const Json &zarf);

// A row wrapped unchanged, for the report rows and lists whose members come with their screens.
class TkSarili {
public:
    TkSarili() : json_(Json::object()) {}
    explicit TkSarili(Json json) : json_(json.is_object() ? std::move(json) : Json::object()) {}
    const Json &json() const { return json_; }
    qint64 id() const;

protected:
    Json json_;
};

// A row of the reminder report: texts trimmed ("" when missing), integers lenient (0).
class TkHatirlaticiSatiri : public TkSarili {
public:
    using TkSarili::TkSarili;
    qint64 etkinlikId() const;
    QString etkinlikBasligi() const;
    // "reminder" and "panel" when blank.
    QString tur() const;
    QString kanal() const;
    qint64 dakikaOnce() const;
    QString dakikaEtiketi() const;
    QString olusturanAdi() const;
    // The day part of "start_date" when it begins with a yyyy-MM-dd date, else "".
    QString baslangicTarihi() const;
    QString baslangicSaati() const;
    qint64 bildirimSayisi() const;
    qint64 ertelemeSayisi() const;
    // Active unless the server says otherwise.
    bool aktif() const;
    // "active" and "company" when blank.
    QString etkinlikDurumu() const;
    QString gorunurluk() const;
    QString renkHam() const;
    quint32 renk() const;
    QString refModul() const;
    qint64 refId() const;
    // "", the module alone for no id, else "<module> #<id>".
    QString refMetni() const;
};

// A sent notification: a row of the notification history and the detail's "notification".
class TkBildirimSatiri : public TkSarili {
public:
    using TkSarili::TkSarili;
    qint64 etkinlikId() const;
    QString etkinlikBasligi() const;
    QString baslikAnlik() const;
    // The title as it was sent, else the event's current one.
    QString gorunenBaslik() const;
    QString tur() const;
    QString turAdi() const;
    QString kanal() const;
    QString kanalAdi() const;
    // "pending" when blank.
    QString durum() const;
    QString durumAdi() const;
    QString planlanan() const;
    QString gonderilme() const;
    QString okunma() const;
    qint64 ertelemeSayisi() const;
    QString sonErteleme() const;
    QString hata() const;
    QString refModul() const;
    qint64 refId() const;
    QString refMetni() const;
    quint32 renk() const;
    QString baslangicTarihi() const;
    QString baslangicSaati() const;
    // Untrimmed.
    QString aciklama() const;
    QString konum() const;
    QString govdeAnlik() const;
    QString kullaniciAdi() const;
    QString kullaniciEposta() const;
    QString kullaniciTelefon() const;
    QString olusturma() const;
    QString guncelleme() const;
    qint64 denemeSayisi() const;
};

// One snooze of a sent notification.
class TkErtelemeKaydi : public TkSarili {
public:
    using TkSarili::TkSarili;
    QString eskiZaman() const;
    QString yeniZaman() const;
    QString olusturma() const;
    qint64 dakika() const;
};

// A sent notification with its snoozes.
struct TkBildirimDetayi {
    TkBildirimSatiri satir;
    QList<TkErtelemeKaydi> ertelemeler;
};

// A holiday country the server offers: its code upper-cased and its name, both trimmed.
struct TkUlke {
    QString kod;
    QString ad;

    static TkUlke jsondan(const Json &v);
    bool operator==(const TkUlke &) const = default;
};

// A suggestion of the calendar assistant (active or in the history).
class TkAiOneri : public TkSarili {
public:
    using TkSarili::TkSarili;
    // "suggestion_type", else "type".
    QString tur() const;
    QString baslik() const;
    QString aciklama() const;
    // "normal" when blank.
    QString oncelik() const;
    // "action_payload", else "payload", as an object.
    Json yuk() const;
    bool yoksayildi() const;
    // The type's and the priority's Turkish names; an unknown code shows itself ("Öneri" for none).
    QString turAdi() const;
    QString oncelikAdi() const;
    // An overdue task asks for a new date instead of a confirmation.
    bool tarihSecimiGerekir() const;
    // The payload's "date", else "holiday_date", else "week_start", only when it reads strictly as
    // yyyy-MM-dd or an ISO date-time; a day written in another order is never guessed.
    std::optional<QDate> ilgiliTarih() const;
    // The same value as the server wrote it, for showing a day that did not read.
    QString ilgiliTarihMetni() const;
};

// What the assistant's apply did.
struct TkAiSonuc {
    QString mesaj;
    Json veri = Json::object();

    QString eylem() const;
    std::optional<TkEtkinlik> etkinlik() const;
    // The day part of data "date", or "".
    QString tarih() const;
    // The day part of data "end_date" (a moved task's new due day), or "".
    QString bitisTarihi() const;
    // The prefill of a new event.
    Json form() const;
    // The conflicting events; items that are no object are left out.
    QList<TkEtkinlik> cakisanlar() const;
    bool tarihSec() const { return eylem() == u"open_reschedule_modal"; }
    bool formAc() const { return eylem() == u"open_event_form"; }
    bool cakismalariGoster() const { return eylem() == u"show_conflicts"; }
    bool takvimDegisti() const;
};

// One page of a calendar report: rows, total (the row count when missing), page (≥ 1), per page
// (25 when not positive) and the per-code summary.
template <typename T> struct TkSayfa {
    QList<T> satirlar{};
    qint64 toplam = 0;
    qint64 sayfa = 1;
    qint64 sayfaBasina = 25;
    QMap<QString, qint64> ozet;

    qint64 sayfaSayisi() const { return toplam <= 0 ? 1 : (toplam + sayfaBasina - 1) / sayfaBasina; }
    bool sonrakiVar() const { return sayfa < sayfaSayisi(); }
};

// The page lies past the last one (the rows shrank since the page was chosen): no rows, records
// left, and fewer pages than its number.
template <typename T> bool tkSayfaTasti(const TkSayfa<T> &s) {
    return s.satirlar.isEmpty() && s.toplam > 0 && s.sayfaSayisi() < s.sayfa;
}

// The page fields of a report's "data" (rows aside).
struct TkSayfaBasi {
    qint64 toplam = 0;
    qint64 sayfa = 1;
    qint64 sayfaBasina = 25;
    QMap<QString, qint64> ozet;
    QList<Json> satirlar;

    static TkSayfaBasi oku(const Json &veri);
};

template <typename T> TkSayfa<T> tkSayfa(const Json &veri) {
    TkSayfaBasi b = TkSayfaBasi::oku(veri);
    TkSayfa<T> s{.toplam = b.toplam, .sayfa = b.sayfa, .sayfaBasina = b.sayfaBasina, .ozet = b.ozet};
    s.satirlar.reserve(b.satirlar.size());
    for (Json &j : b.satirlar)
        s.satirlar << T(std::move(j));
    return s;
}

// A downloaded export: its bytes, its file name, and whether the server cut it at its row limit.
struct TkIndirme {
    QByteArray baytlar;
    QString dosyaAdi;
    bool sinirAsildi = false;
};

} // namespace tarvix
