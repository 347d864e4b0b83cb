/*
 * Gives the calendar's report rows, notifications, snoozes and assistant records typed readings of
 * the JSON they wrap. A getter looks its key up on each call and passes the value through the
 * lenient tkMetin, tkSayi or tkBayrak, with kirp, yoksa and gunKismi adding the trimming, defaults
 * and date checks that rows share. TkSayfaBasi::oku reads the untyped part of a report page, and
 * the tkSayfa template then moves its rows into the row type. Codes are read first, and names,
 * colours and labels are derived from the defaulted code.
 */
#include "app/ekranlar/takvim/tk_kayitlar.h"

#include "app/ekranlar/ortak/metin_tablosu.h"
#include "app/ekranlar/takvim/ortak/tk_bicim.h"
#include "app/ekranlar/takvim/ortak/tk_yardimcilar.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QDate>

namespace tarvix {

namespace {

// A null value reads as "", the same as a blank text, so callers need one test for both.
QString kirp(const Json &j, const char *ad) {
    return tkMetin(azAlan(j, ad)).trimmed();
}

// Meant to follow kirp, so that a text of blanks gets the default too. The default is read as
// Latin-1, which suits plain codes but not Turkish wording.
QString yoksa(QString m, const char *varsayilan) {
    return m.isEmpty() ? QString::fromLatin1(varsayilan) : m;
}

// The day of a date text only when it begins with yyyy-MM-dd and holds more than the day's digits.
QString gunKismi(const Json &j, const char *ad) {
    const QString m = kirp(j, ad);
    if (m.size() <= 9)
        return {};
    const QString gun = m.left(10);
    // Stricter than tkGunMetni, which looks at the shape alone: "2025-02-30 10:00" gives "" here,
    // but "2025-02-30" there.
    return QDate::fromString(gun, QStringLiteral("yyyy-MM-dd")).isValid() ? gun : QString();
}

QString refYazisi(const QString &modul, qint64 id) {
    if (modul.isEmpty())
        return {};
    // tkSayi reads a missing id as 0, so anything below 1 counts as no id. An id without a module
    // shows nothing at all.
    return id < 1 ? modul : modul + QStringLiteral(" #") + QString::number(id);
}

} // namespace

Json tkVeri(const Json &zarf) {
    return tkM(azAlan(zarf, "data"));
}

QString tkMesaj(const Json &zarf) {
    return tkMetin(azAlan(zarf, "message")).trimmed();
}

qint64 TkSarili::id() const {
    return tkSayi(azAlan(json_, "id"));
}

TkUlke TkUlke::jsondan(const Json &v) {
    // Upper-casing makes "tr" and " TR " the same code, which matters because the defaulted
    // operator== compares the texts exactly.
    return TkUlke{.kod = tkMetin(azAlan(v, "code")).trimmed().toUpper(),
                  .ad = tkMetin(azAlan(v, "name")).trimmed()};
}

QString TkAiOneri::tur() const {
    const QString t = tkMetin(azAlan(json_, "suggestion_type")).trimmed();
    // A "suggestion_type" that is present but blank also falls back to "type".
    return t.isEmpty() ? tkMetin(azAlan(json_, "type")).trimmed() : t;
}

QString TkAiOneri::baslik() const {
    return tkMetin(azAlan(json_, "title")).trimmed();
}

QString TkAiOneri::aciklama() const {
    return kirp(json_, "description");
}

QString TkAiOneri::oncelik() const {
    return yoksa(kirp(json_, "priority"), "normal");
}

Json TkAiOneri::yuk() const {
    const Json &y = azAlan(json_, "action_payload");
    // The fallback depends on the kind of value, not on its content: an empty object in
    // "action_payload" is still taken, and "payload" is then not read.
    return y.is_object() ? y : tkM(azAlan(json_, "payload"));
}

bool TkAiOneri::yoksayildi() const {
    return tkBayrak(azAlan(json_, "is_dismissed"));
}

QString TkAiOneri::turAdi() const {
    // A new suggestion type needs a row here to get a Turkish name. The match is exact and
    // case-sensitive.
    static const std::pair<const char *, const char16_t *> kAdlar[] = {
        {"busy_day", u"Yoğun Gün"},
        {"conflict", u"Çakışma"},
        {"payment_due", u"Ödeme Vadesi"},
        {"overdue_task", u"Geciken Görev"},
        {"free_time", u"Boş Zaman"},
        {"focus_time", u"Odak Zamanı"},
        {"holiday_prepare", u"Tatil Hazırlık"}};
    const QString t = tur();
    for (const auto &[kod, ad] : kAdlar)
        if (t == QLatin1String(kod))
            return QString::fromUtf16(ad);
    return t.isEmpty() ? QStringLiteral("Öneri") : t;
}

QString TkAiOneri::oncelikAdi() const {
    const QString o = oncelik();
    // The code itself is passed as the fallback. oncelik() is never empty, so no separate label
    // for a missing priority is needed.
    return tablodakiMetin(
        o, {{u"low", u"Düşük"}, {u"normal", u"Normal"}, {u"high", u"Yüksek"}, {u"critical", u"Kritik"}}, o);
}

bool TkAiOneri::tarihSecimiGerekir() const {
    return tur() == u"overdue_task";
}

QString TkAiOneri::ilgiliTarihMetni() const {
    // The first key the payload holds decides, even when its text is empty.
    const Json y = yuk();
    // A null value does not count as held: {"date": null, "holiday_date": "2025-04-23"} gives the
    // holiday's day, while {"date": "", "holiday_date": "2025-04-23"} gives "".
    for (const char *ad : {"date", "holiday_date", "week_start"})
        if (const Json &v = azAlan(y, ad); !v.is_null())
            return tkMetin(v).trimmed();
    return {};
}

std::optional<QDate> TkAiOneri::ilgiliTarih() const {
    const QString m = ilgiliTarihMetni();
    // Four, two and two ASCII digits first; what follows must make an ISO date-time.
    if (m.size() < 10 || m[4] != u'-' || m[7] != u'-')
        return std::nullopt;
    // The length test above must come first, since these positions reach index 9. A day such as
    // "23.04.2025" has already failed there, because its fifth character is no dash.
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (m[i] < u'0' || m[i] > u'9')
            return std::nullopt;
    if (m.size() > 10 && m[10] != u'T' && m[10] != u' ')
        return std::nullopt;
    // Digits in the right places may still name no day: 2025-02-30 passes the tests above and is
    // turned away here.
    const QDate g = QDate::fromString(m.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!g.isValid() || g.year() == 0)
        return std::nullopt;
    return g;
}

QString TkAiSonuc::eylem() const {
    // Not trimmed, and compared exactly by takvimDegisti and by the three inline tests in the
    // header.
    return tkMetin(azAlan(veri, "action"));
}

std::optional<TkEtkinlik> TkAiSonuc::etkinlik() const {
    const Json &e = azAlan(veri, "event");
    // TkEtkinlik would turn a value that is no object into an empty event, so this test keeps "no
    // event" apart from an event without fields.
    if (!e.is_object())
        return std::nullopt;
    return TkEtkinlik(e);
}

QString TkAiSonuc::tarih() const {
    // The shape of the day is checked, not that it exists in the calendar.
    return tkGunMetni(tkMetin(azAlan(veri, "date")));
}

QString TkAiSonuc::bitisTarihi() const {
    return tkGunMetni(tkMetin(azAlan(veri, "end_date")));
}

Json TkAiSonuc::form() const {
    return tkM(azAlan(veri, "form"));
}

QList<TkEtkinlik> TkAiSonuc::cakisanlar() const {
    QList<TkEtkinlik> l;
    // The items are moved out of the list tkL hands back, not out of veri, so the call can be
    // repeated.
    for (Json &e : tkL(azAlan(veri, "events")))
        l << TkEtkinlik(std::move(e));
    return l;
}

bool TkAiSonuc::takvimDegisti() const {
    const QString e = eylem();
    // These are the actions that count as a change of the calendar. Any other one, show_conflicts
    // included, answers false, so a new action that writes must be added here.
    return e == u"reminder_added" || e == u"event_created" || e == u"task_rescheduled";
}

// Reads the page fields leniently, in a form that TkSayfa can calculate with. With total 51 and
// per_page 25, sayfaSayisi gives (51 + 24) / 25 = 3.
TkSayfaBasi TkSayfaBasi::oku(const Json &veri) {
    TkSayfaBasi b;
    b.satirlar = tkL(azAlan(veri, "rows"));
    const Json &toplam = azAlan(veri, "total");
    // The row count stands in just for a missing or null total; a total of 0 that was sent stays
    // 0. The rows must therefore be read before this line.
    b.toplam = toplam.is_null() ? b.satirlar.size() : tkSayi(toplam);
    b.sayfa = azSayfa(azAlan(veri, "page"));
    const qint64 boy = tkSayi(azAlan(veri, "per_page"));
    // sayfaSayisi divides by this value, so it must never be 0, which is what a missing "per_page"
    // reads as.
    b.sayfaBasina = boy <= 0 ? 25 : boy;
    const Json &ozet = azAlan(veri, "summary");
    // A summary that is no object leaves the map empty, and a count that does not read as a number
    // becomes 0.
    if (ozet.is_object())
        for (auto it = ozet.begin(); it != ozet.end(); ++it)
            b.ozet.insert(QString::fromStdString(it.key()), tkSayi(it.value()));
    return b;
}

qint64 TkHatirlaticiSatiri::etkinlikId() const {
    return tkSayi(azAlan(json_, "event_id"));
}
QString TkHatirlaticiSatiri::etkinlikBasligi() const {
    return kirp(json_, "event_title");
}
QString TkHatirlaticiSatiri::tur() const {
    return yoksa(kirp(json_, "event_type"), "reminder");
}
QString TkHatirlaticiSatiri::kanal() const {
    return yoksa(kirp(json_, "channel"), "panel");
}
qint64 TkHatirlaticiSatiri::dakikaOnce() const {
    return tkSayi(azAlan(json_, "minutes_before"));
}
QString TkHatirlaticiSatiri::dakikaEtiketi() const {
    // A missing offset reads as 0 and so is labelled as being at the start of the event.
    return tkHatirlatmaEtiketi(dakikaOnce());
}
QString TkHatirlaticiSatiri::olusturanAdi() const {
    return kirp(json_, "created_by_name");
}
QString TkHatirlaticiSatiri::baslangicTarihi() const {
    // Goes through gunKismi, so a day that does not exist in the calendar gives "".
    return gunKismi(json_, "start_date");
}
QString TkHatirlaticiSatiri::baslangicSaati() const {
    return tkSaatKes(tkMetin(azAlan(json_, "start_time")));
}
qint64 TkHatirlaticiSatiri::bildirimSayisi() const {
    return tkSayi(azAlan(json_, "notification_count"));
}
qint64 TkHatirlaticiSatiri::ertelemeSayisi() const {
    return tkSayi(azAlan(json_, "snooze_count"));
}
bool TkHatirlaticiSatiri::aktif() const {
    return tkBayrak(azAlan(json_, "is_active"), true);
}
QString TkHatirlaticiSatiri::etkinlikDurumu() const {
    return yoksa(kirp(json_, "event_status"), "active");
}
QString TkHatirlaticiSatiri::gorunurluk() const {
    return yoksa(kirp(json_, "visibility"), "company");
}
QString TkHatirlaticiSatiri::renkHam() const {
    return kirp(json_, "color");
}
quint32 TkHatirlaticiSatiri::renk() const {
    // The raw colour wins when tkRenk can read it; otherwise the type decides, with "reminder" for
    // a blank one.
    return tkRenkVeyaTur(renkHam(), tur());
}
QString TkHatirlaticiSatiri::refModul() const {
    return kirp(json_, "ref_module");
}
qint64 TkHatirlaticiSatiri::refId() const {
    return tkSayi(azAlan(json_, "ref_id"));
}
QString TkHatirlaticiSatiri::refMetni() const {
    return refYazisi(refModul(), refId());
}

qint64 TkBildirimSatiri::etkinlikId() const {
    return tkSayi(azAlan(json_, "event_id"));
}
QString TkBildirimSatiri::etkinlikBasligi() const {
    return kirp(json_, "event_title");
}
QString TkBildirimSatiri::baslikAnlik() const {
    return kirp(json_, "title_snapshot");
}
QString TkBildirimSatiri::gorunenBaslik() const {
    const QString b = baslikAnlik();
    // baslikAnlik() is trimmed, so a snapshot made of blanks falls back as well.
    return b.isEmpty() ? etkinlikBasligi() : b;
}
QString TkBildirimSatiri::tur() const {
    return yoksa(kirp(json_, "event_type"), "reminder");
}
QString TkBildirimSatiri::turAdi() const {
    // The name comes from the defaulted code, so a blank type is named as a reminder.
    return tkTurAdi(tur());
}
QString TkBildirimSatiri::kanal() const {
    return yoksa(kirp(json_, "channel"), "panel");
}
QString TkBildirimSatiri::kanalAdi() const {
    return tkKanalAdi(kanal());
}
QString TkBildirimSatiri::durum() const {
    return yoksa(kirp(json_, "status"), "pending");
}
QString TkBildirimSatiri::durumAdi() const {
    return tkBildirimDurumAdi(durum());
}
QString TkBildirimSatiri::planlanan() const {
    // Moments are handed out as the text that came, "" for null. tkTarihOku trims for itself,
    // should a caller parse one.
    return tkMetin(azAlan(json_, "scheduled_at"));
}
QString TkBildirimSatiri::gonderilme() const {
    return tkMetin(azAlan(json_, "sent_at"));
}
QString TkBildirimSatiri::okunma() const {
    return tkMetin(azAlan(json_, "read_at"));
}
qint64 TkBildirimSatiri::ertelemeSayisi() const {
    return tkSayi(azAlan(json_, "snooze_count"));
}
QString TkBildirimSatiri::sonErteleme() const {
    return tkMetin(azAlan(json_, "last_snooze_at"));
}
QString TkBildirimSatiri::hata() const {
    return kirp(json_, "error_message");
}
QString TkBildirimSatiri::refModul() const {
    return kirp(json_, "ref_module");
}
qint64 TkBildirimSatiri::refId() const {
    return tkSayi(azAlan(json_, "ref_id"));
}
QString TkBildirimSatiri::refMetni() const {
    return refYazisi(refModul(), refId());
}
quint32 TkBildirimSatiri::renk() const {
    return tkRenkVeyaTur(kirp(json_, "color"), tur());
}
QString TkBildirimSatiri::baslangicTarihi() const {
    return gunKismi(json_, "start_date");
}
QString TkBildirimSatiri::baslangicSaati() const {
    return tkSaatKes(tkMetin(azAlan(json_, "start_time")));
}
QString TkBildirimSatiri::aciklama() const {
    // Kept as written, so line breaks and indents at either end of the text survive.
    return tkMetin(azAlan(json_, "description"));
}
QString TkBildirimSatiri::konum() const {
    return kirp(json_, "location");
}
QString TkBildirimSatiri::govdeAnlik() const {
    return tkMetin(azAlan(json_, "body_snapshot"));
}
QString TkBildirimSatiri::kullaniciAdi() const {
    return kirp(json_, "user_name");
}
QString TkBildirimSatiri::kullaniciEposta() const {
    return kirp(json_, "user_email");
}
QString TkBildirimSatiri::kullaniciTelefon() const {
    return kirp(json_, "user_phone");
}
QString TkBildirimSatiri::olusturma() const {
    return tkMetin(azAlan(json_, "created_at"));
}
QString TkBildirimSatiri::guncelleme() const {
    return tkMetin(azAlan(json_, "updated_at"));
}
qint64 TkBildirimSatiri::denemeSayisi() const {
    return tkSayi(azAlan(json_, "retry_count"));
}

QString TkErtelemeKaydi::eskiZaman() const {
    // This key has no "_at" at its end, unlike "new_scheduled_at" below.
    return tkMetin(azAlan(json_, "original_scheduled"));
}
QString TkErtelemeKaydi::yeniZaman() const {
    return tkMetin(azAlan(json_, "new_scheduled_at"));
}
QString TkErtelemeKaydi::olusturma() const {
    return tkMetin(azAlan(json_, "created_at"));
}
qint64 TkErtelemeKaydi::dakika() const {
    // A missing value reads as 0 minutes.
    return tkSayi(azAlan(json_, "snooze_minutes"));
}

} // namespace tarvix
