/*
 * Reads the company's calendar settings out of the server's JSON, with fallbacks for values that
 * are missing or unusable. TkAyarlar wraps the whole answer and TkGorunum its "gorunum" part; both
 * keep the JSON and work a value out anew at each call. The small readers at the top hold the
 * fallback rules that the two classes share, although their key names partly differ.
 * takvimAyarProvider loads the settings per company id, and the last functions turn the state of
 * such an entry into a view or a permission.
 */
#include "app/ekranlar/takvim/tk_ayarlar.h"

#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/takvim/ortak/tk_palet.h"
#include "app/ekranlar/takvim/ortak/tk_yardimcilar.h"
#include "app/ekranlar/takvim/takvim_istemci.h"
#include "app/ekranlar/takvim/tk_yetki.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

namespace {

// Both renkler() methods list their pairs in this order. A type added here also needs an entry in
// varsayilanRenk, otherwise its default colour is 0.
const QStringList kTurler{QStringLiteral("reminder"), QStringLiteral("meeting"), QStringLiteral("task"),
                          QStringLiteral("holiday"), QStringLiteral("milestone")};

// The match is exact, case included, so "timegridweek" gives the default. Callers can therefore
// rely on getting one of the listed codes back.
QString birinden(const QString &deger, const QList<std::pair<QString, QString>> &kodlar,
                 const QString &varsayilan) {
    for (const auto &[kod, ad] : kodlar)
        if (kod == deger)
            return deger;
    return varsayilan;
}

// The default steps in only when tkSaatKes leaves nothing of the trimmed text.
QString saatOku(const Json &v, const char *varsayilan) {
    const QString s = tkSaatKes(tkMetin(v).trimmed());
    return s.isEmpty() ? QString::fromLatin1(varsayilan) : s;
}

// There are just two results: a week start sent as 0 stays 0, while any other number, say 6,
// becomes 1. The key is tested first because at() throws when it is missing and because a missing
// key has to mean 1.
int haftaBasiOku(const Json &j, const char *anahtar) {
    return j.is_object() && j.contains(anahtar) && tkSayi(j.at(anahtar)) == 0 ? 0 : 1;
}

// The default replaces a missing key only, not a zero: a "default_reminder_minutes" sent as 0
// stays 0, while an object without the key gives 30.
qint64 sayiVeyaVarsayilan(const Json &j, const char *anahtar, qint64 varsayilan) {
    return j.is_object() && j.contains(anahtar) ? tkSayi(j.at(anahtar)) : varsayilan;
}

// Blank is decided after trimming, so " de " becomes "DE" and a text of spaces becomes "TR".
QString ulkeOku(const Json &v) {
    const QString t = tkMetin(v).trimmed();
    return t.isEmpty() ? QStringLiteral("TR") : t.toUpper();
}

quint32 varsayilanRenk(const QString &tur) {
    // The view's own defaults, which differ from the event types' colours.
    static const QMap<QString, quint32> renkler{{QStringLiteral("reminder"), TkPalet::gorunumHatirlatma},
                                                {QStringLiteral("meeting"), TkPalet::gorunumToplanti},
                                                {QStringLiteral("task"), TkPalet::gorunumGorev},
                                                {QStringLiteral("holiday"), TkPalet::gorunumTatil},
                                                {QStringLiteral("milestone"), TkPalet::gorunumKilometreTasi}};
    return renkler.value(tur);
}

} // namespace

// This list is also the set of values that birinden accepts. A code added here needs its own case
// in gorunumKisa, which otherwise calls it "ay".
const QList<std::pair<QString, QString>> &tkGorunumKodlari() {
    static const QList<std::pair<QString, QString>> k{
        {QStringLiteral("dayGridMonth"), QStringLiteral("Aylık")},
        {QStringLiteral("timeGridWeek"), QStringLiteral("Haftalık")},
        {QStringLiteral("timeGridDay"), QStringLiteral("Günlük")},
        {QStringLiteral("listWeek"), QStringLiteral("Liste")}};
    return k;
}

// dilimSuresi splits these codes at the colons, so a new one has to keep the hours:minutes:seconds
// form.
const QList<std::pair<QString, QString>> &tkDilimKodlari() {
    static const QList<std::pair<QString, QString>> k{
        {QStringLiteral("00:15:00"), QStringLiteral("15 Dakika")},
        {QStringLiteral("00:30:00"), QStringLiteral("30 Dakika")},
        {QStringLiteral("01:00:00"), QStringLiteral("1 Saat")}};
    return k;
}

QString TkGorunum::varsayilanGorunum() const {
    return birinden(tkMetin(azAlan(json_, "default_view")), tkGorunumKodlari(),
                    QStringLiteral("dayGridMonth"));
}

// The month needs no test of its own: varsayilanGorunum returns one of four codes, and three are
// handled before the last line.
QString TkGorunum::gorunumKisa() const {
    const QString g = varsayilanGorunum();
    if (g == u"timeGridWeek")
        return QStringLiteral("hafta");
    if (g == u"timeGridDay")
        return QStringLiteral("gun");
    if (g == u"listWeek")
        return QStringLiteral("liste");
    return QStringLiteral("ay");
}

bool TkGorunum::haftasonu() const {
    return tkBayrak(azAlan(json_, "weekends"), true);
}

int TkGorunum::ilkGun() const {
    return haftaBasiOku(json_, "first_day");
}

QString TkGorunum::dilim() const {
    return birinden(tkMetin(azAlan(json_, "slot")), tkDilimKodlari(), QStringLiteral("00:30:00"));
}

// Hours and minutes are taken from the code and the seconds are ignored: "01:00:00" gives 1 * 60 +
// 0 = 60 and "00:15:00" gives 0 * 60 + 15 = 15. As dilim() returns listed codes only, the result
// is at least 15 minutes.
std::chrono::minutes TkGorunum::dilimSuresi() const {
    const QStringList p = dilim().split(QLatin1Char(':'));
    const qint64 saat = tkSayi(Json(p.value(0).toStdString()));
    const qint64 dakika = p.size() > 1 ? tkSayi(Json(p.at(1).toStdString())) : 0;
    return std::chrono::minutes(saat * 60 + dakika);
}

QString TkGorunum::mesaiBaslangic() const {
    return saatOku(azAlan(azAlan(json_, "business_hours"), "startTime"), "09:00");
}

QString TkGorunum::mesaiBitis() const {
    return saatOku(azAlan(azAlan(json_, "business_hours"), "endTime"), "18:00");
}

QList<int> TkGorunum::mesaiGunleri() const {
    const Json &saatler = azAlan(json_, "business_hours");
    const Json &gunler = azAlan(saatler, "daysOfWeek");
    // Monday to Friday stand in only when no array was sent. An empty array is kept as an empty
    // list, meaning no working day at all.
    if (!saatler.is_object() || !gunler.is_array())
        return {1, 2, 3, 4, 5};
    QList<int> sonuc;
    for (const Json &g : gunler)
        sonuc << int(tkSayi(g));
    return sonuc;
}

bool TkGorunum::tatilleriGoster() const {
    return tkBayrak(azAlan(json_, "show_holidays"), true);
}

QString TkGorunum::tatilUlkesi() const {
    return ulkeOku(azAlan(json_, "holiday_country"));
}

qint64 TkGorunum::varsayilanHatirlatmaDk() const {
    return sayiVeyaVarsayilan(json_, "default_reminder_minutes", 30);
}

QList<std::pair<QString, quint32>> TkGorunum::renkler() const {
    const Json &renkler = azAlan(json_, "colors");
    QList<std::pair<QString, quint32>> sonuc;
    for (const QString &tur : kTurler) {
        // The fallback works per type: a colour that tkRenk cannot read is replaced by that type's
        // default and leaves the others as sent. The list thus has an entry for each type in
        // kTurler.
        const std::optional<quint32> r = tkRenk(tkMetin(azAlan(renkler, tur.toStdString())));
        sonuc.append({tur, r.value_or(varsayilanRenk(tur))});
    }
    return sonuc;
}

// The result is a reference, so the fallback is a static object; a local one would be gone on
// return. Thanks to it the getters can look up keys without first asking whether "settings" was an
// object.
const Json &TkAyarlar::ayar() const {
    static const Json bos = Json::object();
    const Json &a = azAlan(json_, "settings");
    return a.is_object() ? a : bos;
}

QString TkAyarlar::varsayilanGorunum() const {
    return birinden(tkMetin(azAlan(ayar(), "default_view")), tkGorunumKodlari(),
                    QStringLiteral("dayGridMonth"));
}

// This follows the same rule as TkGorunum::ilkGun but reads another part of the answer, so the
// form and the calendar view can show different values if the server sends them so.
int TkAyarlar::haftaBasi() const {
    return haftaBasiOku(ayar(), "first_day_of_week");
}

QString TkAyarlar::mesaiBaslangic() const {
    return saatOku(azAlan(ayar(), "business_hours_start"), "09:00");
}

QString TkAyarlar::mesaiBitis() const {
    return saatOku(azAlan(ayar(), "business_hours_end"), "18:00");
}

QString TkAyarlar::zamanDilimi() const {
    return birinden(tkMetin(azAlan(ayar(), "slot_duration")), tkDilimKodlari(), QStringLiteral("00:30:00"));
}

bool TkAyarlar::haftasonuGoster() const {
    return tkBayrak(azAlan(ayar(), "show_weekends"), true);
}

qint64 TkAyarlar::varsayilanHatirlatmaDk() const {
    return sayiVeyaVarsayilan(ayar(), "default_reminder_minutes", 30);
}

bool TkAyarlar::panelBildirimleri() const {
    return tkBayrak(azAlan(ayar(), "panel_notifications"), true);
}

// Off when not sent, unlike the other switches of these settings.
bool TkAyarlar::epostaBildirimleri() const {
    return tkBayrak(azAlan(ayar(), "email_notifications"), false);
}

qint64 TkAyarlar::yoklamaSaniye() const {
    return sayiVeyaVarsayilan(ayar(), "polling_interval_sec", 60);
}

bool TkAyarlar::tatilleriGoster() const {
    return tkBayrak(azAlan(ayar(), "show_holidays"), true);
}

QString TkAyarlar::tatilUlkesi() const {
    return ulkeOku(azAlan(ayar(), "holiday_country"));
}

// A colour that was not sent stays "" here, where TkGorunum::renkler would put in the default. The
// form can so tell an unset colour from a chosen one, and a save does not turn a default into a
// choice. The key is built from the type: "meeting" is read from "color_meeting".
QList<std::pair<QString, QString>> TkAyarlar::renkler() const {
    QList<std::pair<QString, QString>> sonuc;
    for (const QString &tur : kTurler)
        sonuc.append({tur, tkMetin(azAlan(ayar(), ("color_" + tur).toStdString())).trimmed()});
    return sonuc;
}

// The values come from the getters and not from the raw JSON, so unusable ones are replaced on the
// way: a "slot_duration" of "00:20:00" goes out as "00:30:00". Keys in "settings" that are not
// written here do not get into the result.
Json TkAyarlar::formDegerleri() const {
    Json f = Json::object();
    f["default_view"] = varsayilanGorunum().toStdString();
    f["first_day_of_week"] = haftaBasi();
    f["business_hours_start"] = mesaiBaslangic().toStdString();
    f["business_hours_end"] = mesaiBitis().toStdString();
    f["slot_duration"] = zamanDilimi().toStdString();
    f["show_weekends"] = haftasonuGoster();
    f["default_reminder_minutes"] = varsayilanHatirlatmaDk();
    f["panel_notifications"] = panelBildirimleri();
    f["email_notifications"] = epostaBildirimleri();
    f["polling_interval_sec"] = yoklamaSaniye();
    f["show_holidays"] = tatilleriGoster();
    f["holiday_country"] = tatilUlkesi().toStdString();
    for (const auto &[tur, renk] : renkler())
        f[("color_" + tur).toStdString()] = renk.toStdString();
    return f;
}

bool TkAyarlar::yonetebilir() const {
    return tkBayrak(azAlan(json_, "can_manage"), true);
}

// When "gorunum" is missing or no object, the constructor puts an empty object in its place, and
// the view then consists of defaults.
TkGorunum TkAyarlar::gorunum() const {
    return TkGorunum(azAlan(json_, "gorunum"));
}

namespace {

// The client is asked for at every load: the session re-creates it with the shared HTTP client.
QCoro::Task<TkAyarlar> ayarlariOku(Kapsayici *oturum) {
    TkAyarlar ayarlar = co_await takvimIstemciProvider(*oturum).ayarlar();
    co_return ayarlar;
}

} // namespace

// The loader ignores the company id it is given and asks the session's client, so the id only
// keeps the entries apart. Watchers should pass tkFirmaNo, or the settings are filed under another
// company's key. The captured session pointer must stay valid for as long as a load can start.
TakvimAyarSaglayici::TakvimAyarSaglayici(Kapsayici &oturum)
    : SaglayiciAilesi([o = &oturum](qint64) { return ayarlariOku(o); }, &ModulAktarim::okumaTekrari) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(TakvimAyarSaglayici, takvimAyarProvider)

qint64 tkFirmaNo(Kapsayici &oturum) {
    const AuthNotifier *auth = oturum.bul<AuthNotifier>();
    return auth && auth->state().user ? auth->state().user->companyId : 0;
}

TkGorunum takvimGorunumu(const SaglayiciDurumu<TkAyarlar> &durum) {
    // A value can be held next to an error, and then the error wins and gives the defaults. During
    // a reload without an error the kept value goes on being used, so the view does not jump back
    // to defaults.
    return durum.deger && !durum.hata ? durum.deger->gorunum() : TkGorunum();
}

bool tkAyarYonetebilir(const TkYetki &yetki, const SaglayiciDurumu<TkAyarlar> &durum) {
    if (!yetki.manage_settings)
        return false;
    // The error is not looked at here, unlike in takvimGorunumu: a value kept beside it still
    // counts, so a known "can_manage" of false keeps the settings closed.
    return durum.deger ? durum.deger->yonetebilir() : true;
}

} // namespace tarvix
