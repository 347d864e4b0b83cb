/*
 * Holds the tables and conversions behind the calendar settings form, with no state beyond tables
 * built once. The setting's key ties them together: it picks the section that shows its errors,
 * its readable name and the way its value is worded, so a new key needs an entry in each place.
 * Typed input is treated in two ways: a bad colour is refused, while a bad time is forced into
 * range. Changes are found by comparing two JSON objects as text, and the client's own checks
 * return key and message pairs.
 */
#include "app/ekranlar/takvim/ayarlar/takvim_ayar_bicim.h"

#include "app/ekranlar/ortak/kod_etiketleri.h"
#include "app/ekranlar/takvim/ortak/tk_dagitim.h"
#include "app/ekranlar/takvim/ortak/tk_palet.h"
#include "app/ekranlar/takvim/ortak/tk_yardimcilar.h"
#include "app/ekranlar/takvim/tk_ayarlar.h"
#include "app/ekranlar/takvim/tk_kayitlar.h"

#include <QColor>
#include <QRegularExpression>

#include <algorithm>

namespace tarvix {

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// The "ses" and "pazaryeri" sections list no keys because their choices are not fields of this
// form; tkAyarBolumu therefore does not return them.
const QList<TkAyarBolumu> &tkAyarBolumleri() {
    static const QList<TkAyarBolumu> b{
        {QStringLiteral("gorunum"),
         QStringLiteral("Görünüm"),
         QStringLiteral("Görünüm Tercihleri"),
         {QStringLiteral("default_view"), QStringLiteral("first_day_of_week"),
          QStringLiteral("slot_duration"), QStringLiteral("show_weekends")}},
        {QStringLiteral("bildirim"),
         QStringLiteral("Bildirimler"),
         QStringLiteral("Bildirim Tercihleri"),
         {QStringLiteral("default_reminder_minutes"), QStringLiteral("polling_interval_sec"),
          QStringLiteral("panel_notifications"), QStringLiteral("email_notifications")}},
        {QStringLiteral("ses"),
         QStringLiteral("Bildirim Sesi"),
         QStringLiteral("Bildirim Sesi (size özel)"),
         {}},
        {QStringLiteral("pazaryeri"),
         QStringLiteral("Sipariş Bildirimleri"),
         QStringLiteral("Sipariş ve Soru Bildirimleri (bu bilgisayar)"),
         {}},
        {QStringLiteral("calisma"),
         QStringLiteral("Çalışma Saatleri"),
         QStringLiteral("Çalışma Saatleri"),
         {QStringLiteral("business_hours_start"), QStringLiteral("business_hours_end")}},
        {QStringLiteral("ozel"),
         QStringLiteral("Özel Günler"),
         QStringLiteral("Özel Günler & Resmî Tatiller"),
         {QStringLiteral("show_holidays"), QStringLiteral("holiday_country")}},
        // The colour rows are this section's, so their marks and errors land on its card.
        {QStringLiteral("renk"),
         QStringLiteral("Renk Temaları"),
         QStringLiteral("Etkinlik Renk Temaları"),
         {QStringLiteral("color_reminder"), QStringLiteral("color_meeting"), QStringLiteral("color_task"),
          QStringLiteral("color_holiday"), QStringLiteral("color_milestone")}}};
    return b;
}

// A key that no section lists falls back to "gorunum", so an error on it still has a card to land
// on.
QString tkAyarBolumu(const QString &anahtar) {
    for (const TkAyarBolumu &b : tkAyarBolumleri())
        if (b.anahtarlar.contains(anahtar))
            return b.anahtar;
    return QStringLiteral("gorunum");
}

// The order of the rows counts: tkAyarIstemciHatalari reports colour errors in it. The label is
// used again by tkAyarAlanAdi to name the field.
const QList<TkAyarRengi> &tkAyarRenkleri() {
    static const QList<TkAyarRengi> r{{QStringLiteral("color_reminder"), QStringLiteral("Hatırlatmalar"),
                                       takvimHex(TkPalet::gorunumHatirlatma), QStringLiteral("reminder")},
                                      {QStringLiteral("color_meeting"), QStringLiteral("Toplantılar"),
                                       takvimHex(TkPalet::gorunumToplanti), QStringLiteral("meeting")},
                                      {QStringLiteral("color_task"), QStringLiteral("Görevler"),
                                       takvimHex(TkPalet::gorunumGorev), QStringLiteral("task")},
                                      {QStringLiteral("color_holiday"), QStringLiteral("Resmî Tatiller"),
                                       takvimHex(TkPalet::gorunumTatil), QStringLiteral("holiday")},
                                      {QStringLiteral("color_milestone"), QStringLiteral("Kilometre Taşları"),
                                       takvimHex(TkPalet::gorunumKilometreTasi),
                                       QStringLiteral("milestone")}};
    return r;
}

// Accepts three or six hex digits with or without one leading #, and returns lower case with six:
// " #AbC " is trimmed, loses its #, doubles to "AAbbCC" and comes back as "#aabbcc". Empty text,
// "##abc" and eight digits give nullopt, which leaves the fallback to the caller.
std::optional<QString> tkHexDuzelt(const QString &girdi) {
    QString t = girdi.trimmed();
    if (t.startsWith(QLatin1Char('#')))
        t.remove(0, 1);
    static const QRegularExpression kHex(QStringLiteral("^([0-9a-fA-F]{3}|[0-9a-fA-F]{6})$"));
    if (!kHex.match(t).hasMatch())
        return std::nullopt;
    if (t.size() == 3)
        t = QString(t[0]) + t[0] + t[1] + t[1] + t[2] + t[2];
    return QLatin1Char('#') + t.toLower();
}

// Never fails: text that is not a number counts as 0 and each part is clamped, so the result is a
// valid time. "9:5" gives 09:05, "18" gives 18:00, "25:70" gives 23:59 and "abc" gives 00:00.
// Anything after a second colon is ignored.
QTime tkSaatOku(const QString &girdi) {
    const QStringList p = girdi.trimmed().split(QLatin1Char(':'));
    const int saat = std::clamp(p.value(0).trimmed().toInt(), 0, 23);
    const int dakika = p.size() > 1 ? std::clamp(p[1].trimmed().toInt(), 0, 59) : 0;
    return QTime(saat, dakika);
}

// Both parts are padded to two digits, so times written here sort as text in the order of the
// clock.
QString tkSaatYaz(const QTime &saat) {
    return saat.toString(QStringLiteral("HH:mm"));
}

// Darkens by scaling the HSL lightness to 62 percent, 0.50 becoming 0.31, while hue, saturation
// and alpha stay. A grey has no hue and Qt reports -1 for it, which fromHslF accepts, so greys
// need no case of their own.
QRgb tkKoyuTon(QRgb renk) {
    const QColor c = QColor::fromRgba(renk).toHsl();
    const float l = std::clamp(c.lightnessF() * 0.62f, 0.f, 1.f);
    return QColor::fromHslF(c.hslHueF(), c.hslSaturationF(), l, c.alphaF()).rgba();
}

// Colour names are built from the colour table, as in "Görevler rengi", so they are not repeated
// in the list below. An unknown key is returned as it is, which keeps a message readable.
QString tkAyarAlanAdi(const QString &anahtar) {
    for (const TkAyarRengi &r : tkAyarRenkleri())
        if (r.anahtar == anahtar)
            return r.etiket + QStringLiteral(" rengi");
    static const QList<std::pair<QString, QString>> adlar{
        {QStringLiteral("default_view"), QStringLiteral("Varsayılan görünüm")},
        {QStringLiteral("first_day_of_week"), QStringLiteral("Hafta başlangıç günü")},
        {QStringLiteral("slot_duration"), QStringLiteral("Zaman dilimi")},
        {QStringLiteral("show_weekends"), QStringLiteral("Haftasonu günleri")},
        {QStringLiteral("default_reminder_minutes"), QStringLiteral("Varsayılan hatırlatma")},
        {QStringLiteral("polling_interval_sec"), QStringLiteral("Bildirim kontrol sıklığı")},
        {QStringLiteral("panel_notifications"), QStringLiteral("Panel içi bildirimler")},
        {QStringLiteral("email_notifications"), QStringLiteral("E-posta bildirimleri")},
        {QStringLiteral("business_hours_start"), QStringLiteral("Çalışma başlangıcı")},
        {QStringLiteral("business_hours_end"), QStringLiteral("Çalışma bitişi")},
        {QStringLiteral("show_holidays"), QStringLiteral("Resmî tatilleri göster")},
        {QStringLiteral("holiday_country"), QStringLiteral("Resmî tatil ülkesi")}};
    return kodEtiketi(adlar, anahtar).value_or(anahtar);
}

// The key decides the wording, since the same number means minutes, seconds or a weekday in
// different settings. Codes that are not in their list are shown as stored rather than dropped.
QString tkAyarDegerMetni(const QString &anahtar, const Json &deger, const QList<TkUlke> &ulkeler) {
    if (anahtar.startsWith(u"color_")) {
        // An unset or unreadable colour is worded as the default, so raw bad input does not reach
        // the text.
        const auto r = tkHexDuzelt(tkMetin(deger));
        return r ? r->toUpper() : QStringLiteral("varsayılan");
    }
    const QString m = tkMetin(deger).trimmed();
    if (anahtar == u"default_view")
        return kodEtiketi(tkGorunumKodlari(), m).value_or(m);
    if (anahtar == u"first_day_of_week")
        return tkSayi(deger) != 0 ? QStringLiteral("Pazartesi") : QStringLiteral("Pazar");
    if (anahtar == u"slot_duration")
        return kodEtiketi(tkDilimKodlari(), m).value_or(m);
    if (anahtar == u"show_weekends" || anahtar == u"show_holidays")
        return tkBayrak(deger) ? QStringLiteral("Göster") : QStringLiteral("Gizle");
    if (anahtar == u"panel_notifications" || anahtar == u"email_notifications")
        return tkBayrak(deger) ? QStringLiteral("Açık") : QStringLiteral("Kapalı");
    if (anahtar == u"default_reminder_minutes") {
        static const QList<std::pair<qint64, QString>> s{
            {0, QStringLiteral("Başlangıç saatinde")}, {5, QStringLiteral("5 dakika önce")},
            {10, QStringLiteral("10 dakika önce")},    {15, QStringLiteral("15 dakika önce")},
            {30, QStringLiteral("30 dakika önce")},    {60, QStringLiteral("1 saat önce")},
            {120, QStringLiteral("2 saat önce")},      {1440, QStringLiteral("1 gün önce")},
            {2880, QStringLiteral("2 gün önce")},      {10080, QStringLiteral("1 hafta önce")}};
        const qint64 n = tkSayi(deger);
        // Exact matches get the fixed wording, so 0 reads "Başlangıç saatinde" and 1440 reads "1
        // gün önce"; other values go to the general reminder label.
        for (const auto &[k, ad] : s)
            if (k == n)
                return ad;
        return tkHatirlatmaEtiketi(n);
    }
    if (anahtar == u"polling_interval_sec") {
        static const QList<std::pair<qint64, QString>> s{{10, QStringLiteral("10 saniye")},
                                                         {30, QStringLiteral("30 saniye")},
                                                         {60, QStringLiteral("1 dakika")},
                                                         {120, QStringLiteral("2 dakika")},
                                                         {300, QStringLiteral("5 dakika")}};
        // Only the listed intervals are turned into minutes: 120 reads "2 dakika", but 90 reads
        // "90 saniye".
        const qint64 n = tkSayi(deger);
        for (const auto &[k, ad] : s)
            if (k == n)
                return ad;
        return QString::number(n) + QStringLiteral(" saniye");
    }
    if (anahtar == u"holiday_country") {
        // Upper-casing lets a stored "tr" match the list's "TR" and read "TR — Türkiye" if the
        // list names it so. QString's toUpper ignores the system language, so "it" becomes "IT"
        // even on a Turkish system. If the country is not listed or its name is blank, the code
        // stands alone.
        const QString kod = m.toUpper();
        if (kod.isEmpty())
            return QStringLiteral("—");
        for (const TkUlke &u : ulkeler)
            if (u.kod == kod && !u.ad.trimmed().isEmpty())
                return kod + QStringLiteral(" — ") + u.ad.trimmed();
        return kod;
    }
    return m.isEmpty() ? QStringLiteral("—") : m;
}

// Returns the new values, as given, under the keys that differ. Both sides are compared as trimmed
// lower-case text, so "#FFAA00" against "#ffaa00" is no change. Only the keys of guncel are
// walked, so one found only in taban is not reported, and if either side is not an object the
// result is empty.
Json tkAyarDegisenler(const Json &taban, const Json &guncel) {
    Json d = Json::object();
    if (!taban.is_object() || !guncel.is_object())
        return d;
    for (auto it = guncel.begin(); it != guncel.end(); ++it) {
        // This key is left out before the comparison, so it is not reported as changed even when
        // its values differ.
        if (it.key() == "email_notifications")
            continue;
        const QString once = tkMetin(taban.value(it.key(), Json())).trimmed().toLower();
        const QString simdi = tkMetin(it.value()).trimmed().toLower();
        if (once != simdi)
            d[it.key()] = it.value();
    }
    return d;
}

// Expects guncel to be a JSON object, as value() throws on other types. An empty list means these
// checks found nothing to report.
QList<std::pair<QString, QString>> tkAyarIstemciHatalari(const Json &guncel,
                                                         const QSet<QString> &gecersizRenkler) {
    QList<std::pair<QString, QString>> h;
    const QString bas = tkMetin(guncel.value("business_hours_start", Json())).trimmed();
    const QString son = tkMetin(guncel.value("business_hours_end", Json())).trimmed();
    // The hours are compared as text, which follows the clock only when both have two-digit hours:
    // "18:00" is after "09:00", but not after "9:00". Equal times are refused, and the check is
    // skipped while either is empty.
    if (!bas.isEmpty() && !son.isEmpty() && !(son > bas))
        h << std::pair(QStringLiteral("business_hours_end"),
                       QStringLiteral("Çalışma bitiş saati başlangıç saatinden sonra olmalı."));
    // Walks the colour table rather than the set, whose order is not fixed, so the errors come out
    // in the same order each time.
    for (const TkAyarRengi &r : tkAyarRenkleri())
        if (gecersizRenkler.contains(r.anahtar))
            h << std::pair(r.anahtar, QStringLiteral("Renk #RRGGBB biçiminde olmalı."));
    return h;
}

} // namespace tarvix
