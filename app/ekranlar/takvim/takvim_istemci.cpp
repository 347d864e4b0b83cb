/*
 * Talks to the calendar server for events, reminders, reports, settings and suggestions and turns
 * its answers into typed records. Reads go through oku, which cleans the query and hands back the
 * answer's "data"; writes go through yazZarf, which hands back the whole envelope, many of them by
 * way of yaz or kimlikYaz. The CSV export has its own path, indir, because it expects bytes and
 * not JSON. These three share aktarim_, set up once with the error reader and the refused-right
 * hook, and each copies it before waiting, so a running request does not reach back into the
 * client.
 */
#include "app/ekranlar/takvim/takvim_istemci.h"

#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/takvim/tk_hata.h"
#include "app/ekranlar/takvim/ortak/tk_yardimcilar.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/api/http_yanit.h"
#include "app/tarvix_shared/core/json.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>

#include <chrono>

namespace tarvix {

namespace {

// The calendar's readings: its table, and a form's field errors beside it.
class TkHataOkuyucu final : public ModulHataOkuyucu {
public:
    // The same table serves every request, so the request itself is ignored.
    const ModulHataKurallari &kurallar(const ModulIstegi &) const override { return TkHata::kurallar(); }
    // With no answer at all there is only the transport's own failure to wrap. With one, TkHata is
    // built from the answer and told whether the request was a write.
    std::exception_ptr hata(ModulHatasi temel, const ModulHataBaglami &b) const override {
        if (!b.yanit)
            return std::make_exception_ptr(TkHata(std::move(temel)));
        return std::make_exception_ptr(TkHata::yanittan(*b.yanit, b.istek.yazma()));
    }
};

// A refused right is noted in the session's set, by the right the request needs; nothing happens
// once the set has gone.
ModulAktarim::Ayar tkAyari(QPointer<YetkiReddi> ret) {
    // The reader holds no state, so one const instance is shared by all clients.
    static const auto okuyucu = std::make_shared<const TkHataOkuyucu>();
    ModulAktarim::Ayar ayar{.hatalar = okuyucu};
    // The hook keeps a QPointer and not a plain pointer, since a refusal can arrive after the set
    // is destroyed; the pointer then reads as null.
    ayar.reddedildi = [ret](const ModulHatasi &, const ModulIstegi &istek) {
        if (ret)
            ret->ekle(TakvimIstemci::yetenekIcin(istek.yol, istek.yontem));
    };
    return ayar;
}

// Builds one T from each element in the list's order. T must be constructible from a Json; TkUlke
// is made by jsondan instead, so ulkeler has its own loop.
template <typename T> QList<T> sar(const QList<Json> &liste) {
    QList<T> sonuc;
    sonuc.reserve(liste.size());
    for (const Json &e : liste)
        sonuc << T(e);
    return sonuc;
}

// Finds the events under "items" or, failing that, "events". When both keys are there "items"
// wins, even if its list is empty. kendisiDe says whether the data may itself be the list: a bare
// array gives its events when true and an empty result when false.
QList<TkEtkinlik> etkinlikListesi(const Json &veri, bool kendisiDe) {
    if (veri.is_object()) {
        if (const auto it = veri.find("items"); it != veri.end())
            return sar<TkEtkinlik>(tkL(*it));
        if (const auto it = veri.find("events"); it != veri.end())
            return sar<TkEtkinlik>(tkL(*it));
    }
    return kendisiDe ? sar<TkEtkinlik>(tkL(veri)) : QList<TkEtkinlik>{};
}

} // namespace

// Taken from "updated" in the write's data, so it means something only for writes whose answer
// carries that key.
qint64 TkKayit::guncellenen() const {
    return tkSayi(azAlan(veri, "updated"));
}

bool TkKayit::etkinlikTamamlandi() const {
    return tkBayrak(azAlan(veri, "event_completed"));
}

// Turns each value into text by its stored type and keeps the pairs in order. Blank results are
// dropped at the end, in one place for all types: a list of " a ", "" and "b" becomes "a,b", while
// a list of blanks becomes "" and its key is not sent.
QList<std::pair<QString, QString>> tkSorguTemizle(const QList<std::pair<QString, QVariant>> &sorgu) {
    QList<std::pair<QString, QString>> sonuc;
    for (const auto &[ad, deger] : sorgu) {
        if (!deger.isValid() || deger.isNull())
            continue;
        QString metin;
        switch (deger.typeId()) {
        // Flags are written here because QVariant's own text for them is "true" and "false". A
        // false flag is still sent, as 0.
        case QMetaType::Bool:
            metin = deger.toBool() ? QStringLiteral("1") : QStringLiteral("0");
            break;
        // An invalid date formats to an empty text, so the check after the switch leaves it out.
        case QMetaType::QDate:
            metin = deger.toDate().toString(QStringLiteral("yyyy-MM-dd"));
            break;
        // The time of day is lost here. A caller that needs it must pass ready text, as
        // etkinlikler does with tkAnMetni.
        case QMetaType::QDateTime:
            metin = deger.toDateTime().date().toString(QStringLiteral("yyyy-MM-dd"));
            break;
        case QMetaType::QStringList: {
            QStringList parcalar;
            for (const QString &p : deger.toStringList())
                if (const QString t = p.trimmed(); !t.isEmpty())
                    parcalar << t;
            metin = parcalar.join(QLatin1Char(','));
            break;
        }
        default:
            metin = deger.toString().trimmed();
        }
        if (!metin.isEmpty())
            sonuc.append({ad, metin});
    }
    return sonuc;
}

// Takes both the HTTP client and the refused set from the container and leaves the rest to the
// other constructor.
TakvimIstemci::TakvimIstemci(Kapsayici &kapsayici)
    : TakvimIstemci(kapsayici.al<HttpClient>(), &kapsayici.al<YetkiReddi>()) {}

// With a null ret the client works the same, but refused rights are noted nowhere.
TakvimIstemci::TakvimIstemci(HttpClient &client, YetkiReddi *ret) : aktarim_(client, tkAyari(ret)) {}

// Works on the path below "/calendar", with outer slashes brought to exactly one in front, so
// "/calendar/events/update/" and "events/update" both look up "/events/update" and give
// "calendar.edit". The method is compared without regard to case. tkAyari's hook calls this to
// name the refused right, so a new write path that needs another right than "calendar.edit" must
// be added to the table.
QString TakvimIstemci::yetenekIcin(const QString &yol, const QByteArray &yontem) {
    // 9 is the length of "/calendar".
    QString alt = yol.startsWith(u"/calendar") ? yol.mid(9) : yol;
    while (alt.startsWith(QLatin1Char('/')))
        alt.remove(0, 1);
    while (alt.endsWith(QLatin1Char('/')))
        alt.chop(1);
    alt.prepend(QLatin1Char('/'));
    if (yontem.toUpper() == "GET")
        return alt == u"/report/export" ? QStringLiteral("calendar.export") : QStringLiteral("calendar.view");
    // The reminder actions change data but need only the right to view, so they must be listed:
    // the fallback would ask for "calendar.edit".
    static const QHash<QString, QString> yazmalar{
        {QStringLiteral("/events"), QStringLiteral("calendar.create")},
        {QStringLiteral("/events/update"), QStringLiteral("calendar.edit")},
        {QStringLiteral("/events/delete"), QStringLiteral("calendar.delete")},
        {QStringLiteral("/reminders/displayed"), QStringLiteral("calendar.view")},
        {QStringLiteral("/reminders/read"), QStringLiteral("calendar.view")},
        {QStringLiteral("/reminders/snooze"), QStringLiteral("calendar.view")},
        {QStringLiteral("/reminders/complete"), QStringLiteral("calendar.view")},
        {QStringLiteral("/reminders/mark-all-read"), QStringLiteral("calendar.view")},
        {QStringLiteral("/ai/generate"), QStringLiteral("calendar.edit")},
        {QStringLiteral("/ai/apply"), QStringLiteral("calendar.edit")},
        {QStringLiteral("/ai/dismiss"), QStringLiteral("calendar.edit")},
        {QStringLiteral("/ai/restore"), QStringLiteral("calendar.edit")},
        {QStringLiteral("/settings/save"), QStringLiteral("calendar.manage_settings")}};
    return yazmalar.value(alt, QStringLiteral("calendar.edit"));
}

// Takes the first match of either the plain or the starred form: filename="a/b.csv" gives
// "a_b.csv" and filename*=UTF-8''rapor.csv gives "rapor.csv". The name ends at a quote or a
// semicolon. With no match the captured text is empty, which disaAktarDosya takes as its sign to
// make up a name.
QString TakvimIstemci::dosyaAdi(const QString &baslik) {
    static const QRegularExpression ad(QStringLiteral("filename\\*?=(?:UTF-8'')?\"?([^\";]+)"),
                                       QRegularExpression::CaseInsensitiveOption);
    QString sonuc = ad.match(baslik).captured(1).trimmed();
    // Path separators are among these, so the result is a single name and cannot point into
    // another folder.
    for (const QChar c : {u'\\', u'/', u':', u'*', u'?', u'"', u'<', u'>', u'|'})
        sonuc.replace(c, QLatin1Char('_'));
    return sonuc;
}

// The common path of the JSON reads. The arguments are taken by value because a coroutine keeps
// its parameters in its frame across the wait, where a reference could outlive what it refers to.
// A failure thrown by the transport passes on to the caller.
QCoro::Task<Json> TakvimIstemci::oku(QString yol, QList<std::pair<QString, QVariant>> sorgu) {
    ModulIstegi istek{.yol = std::move(yol), .sorgu = tkSorguTemizle(sorgu)};
    // The client may go with its session while the request runs: only copies are used after the
    // wait.
    const ModulAktarim aktarim = aktarim_;
    const Json zarf = co_await aktarim.zarf(std::move(istek));
    Json veri = azAlan(zarf, "data");
    co_return veri;
}

// The common path of the writes. It returns the envelope and not only the data, because callers
// also take the message from it. An empty kimlik means the caller gave no request id, and default
// sureler leave the transport's times alone.
QCoro::Task<Json> TakvimIstemci::yazZarf(QString yol, Json govde, QString kimlik, HttpSureleri sureler) {
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = std::move(yol),
                      .govde = std::move(govde),
                      .kimlik = std::move(kimlik),
                      .sureler = sureler};
    // Copied before the wait for the same reason as in oku.
    const ModulAktarim aktarim = aktarim_;
    Json zarf = co_await aktarim.zarf(std::move(istek));
    co_return zarf;
}

// Keeps the envelope's message and data together. Nothing of the client is used after the wait;
// yazZarf has its own copy of the transport.
QCoro::Task<TkKayit> TakvimIstemci::yaz(QString yol, Json govde, QString kimlik) {
    const Json zarf = co_await yazZarf(std::move(yol), std::move(govde), std::move(kimlik));
    TkKayit kayit{.mesaj = tkMesaj(zarf), .veri = tkVeri(zarf)};
    co_return kayit;
}

QCoro::Task<TkKayit> TakvimIstemci::kimlikYaz(QString yol, qint64 id) {
    Json govde{{"id", id}};
    TkKayit k = co_await yaz(std::move(yol), std::move(govde));
    co_return k;
}

// Asks for at most 10 reminders and reads the server's wish for the next poll along with them.
QCoro::Task<TkVadesiGelenler> TakvimIstemci::vadesiGelenler() {
    QList<std::pair<QString, QVariant>> sorgu{{QStringLiteral("limit"), 10}};
    const Json veri = co_await oku(QStringLiteral("/calendar/reminders/due"), std::move(sorgu));
    TkVadesiGelenler sonuc;
    sonuc.items = sar<TkBildirim>(tkL(azAlan(veri, "items")));
    const qint64 aralik = tkSayi(azAlan(veri, "poll_after_seconds"));
    // Zero or less counts as no wish and gives 60; other values are held to 10–300, so 5 becomes
    // 10, 45 stays and 900 becomes 300. The cast comes after the limits, so a huge number cannot
    // overflow the int.
    sonuc.aralikSn = aralik <= 0 ? 60 : aralik < 10 ? 10 : aralik > 300 ? 300 : int(aralik);
    const Json &okunmamis = azAlan(veri, "unread_count");
    // Only a null count falls back to the number of reminders received. A count of 0 from the
    // server is kept as 0.
    sonuc.okunmamis = okunmamis.is_null() ? sonuc.items.size() : tkSayi(okunmamis);
    sonuc.sunucuZamani = tkMetin(azAlan(veri, "server_time"));
    co_return sonuc;
}

QCoro::Task<TkYakinGecmis> TakvimIstemci::yakinGecmis() {
    QList<std::pair<QString, QVariant>> sorgu;
    const Json veri = co_await oku(QStringLiteral("/calendar/reminders/recent"), std::move(sorgu));
    TkYakinGecmis sonuc{.okunmamis = sar<TkBildirim>(tkL(azAlan(veri, "unread"))),
                        .okunan = sar<TkBildirim>(tkL(azAlan(veri, "read")))};
    co_return sonuc;
}

QCoro::Task<TkKayit> TakvimIstemci::gosterildi(qint64 id) {
    return kimlikYaz(QStringLiteral("/calendar/reminders/displayed"), id);
}

QCoro::Task<TkKayit> TakvimIstemci::okundu(qint64 id) {
    return kimlikYaz(QStringLiteral("/calendar/reminders/read"), id);
}

// Both ends are allowed: 1 and 1440 are sent, 0 and 1441 are refused. As this is a coroutine, the
// refusal is thrown where the task is awaited, in the same TkHata form as a server's failure.
QCoro::Task<TkKayit> TakvimIstemci::ertele(qint64 id, qint64 dakika) {
    if (dakika < 1 || dakika > 1440)
        throw TkHata(TkHata::kErtelemeSiniri, 422, ApiErrorKind::validation);
    Json govde{{"id", id}, {"minutes", dakika}};
    TkKayit k = co_await yaz(QStringLiteral("/calendar/reminders/snooze"), std::move(govde));
    co_return k;
}

QCoro::Task<TkKayit> TakvimIstemci::tamamla(qint64 id) {
    return kimlikYaz(QStringLiteral("/calendar/reminders/complete"), id);
}

QCoro::Task<TkKayit> TakvimIstemci::tumunuOku() {
    // A default Json is null; this makes the body an empty object, {}.
    Json govde = Json::object();
    TkKayit k = co_await yaz(QStringLiteral("/calendar/reminders/mark-all-read"), std::move(govde));
    co_return k;
}

// The two ends go in as text, because tkSorguTemizle would cut a QDateTime down to its day. Empty
// turler or a blank arama leave their keys out of the query.
QCoro::Task<QList<TkEtkinlik>> TakvimIstemci::etkinlikler(QDateTime baslangic, QDateTime bitis,
                                                          QStringList turler, QString arama) {
    QList<std::pair<QString, QVariant>> sorgu{{QStringLiteral("start"), tkAnMetni(baslangic)},
                                              {QStringLiteral("end"), tkAnMetni(bitis)},
                                              {QStringLiteral("types"), turler},
                                              {QStringLiteral("q"), arama}};
    const Json veri = co_await oku(QStringLiteral("/calendar/events"), std::move(sorgu));
    // This endpoint's data may be the bare list as well as an object around it, hence true.
    co_return etkinlikListesi(veri, true);
}

// The window is fixed at 30 days and only the count is the caller's choice. A bare list is not
// accepted here, unlike in etkinlikler.
QCoro::Task<QList<TkEtkinlik>> TakvimIstemci::yaklasan(int limit) {
    QList<std::pair<QString, QVariant>> sorgu{{QStringLiteral("days"), 30}, {QStringLiteral("limit"), limit}};
    const Json veri = co_await oku(QStringLiteral("/calendar/upcoming"), std::move(sorgu));
    co_return etkinlikListesi(veri, false);
}

QCoro::Task<QList<TkOzelGun>> TakvimIstemci::ozelGunler() {
    QList<std::pair<QString, QVariant>> sorgu{{QStringLiteral("days"), 120}, {QStringLiteral("limit"), 6}};
    const Json veri = co_await oku(QStringLiteral("/calendar/special-days"), std::move(sorgu));
    co_return sar<TkOzelGun>(tkL(azAlan(veri, "items")));
}

// The body goes as the caller made it; kimlik only passes through, so keeping it the same on a
// repeat is the caller's part.
QCoro::Task<TkKayit> TakvimIstemci::olustur(Json govde, QString kimlik) {
    TkKayit k = co_await yaz(QStringLiteral("/calendar/events"), std::move(govde), std::move(kimlik));
    co_return k;
}

QCoro::Task<TkKayit> TakvimIstemci::guncelle(qint64 id, Json govde, QString kimlik) {
    // Setting a key needs an object, so any other body is replaced by an empty one.
    Json g = govde.is_object() ? std::move(govde) : Json::object();
    // Set last, so the id argument wins over an "id" already in the body.
    g["id"] = id;
    TkKayit k = co_await yaz(QStringLiteral("/calendar/events/update"), std::move(g), std::move(kimlik));
    co_return k;
}

QCoro::Task<TkKayit> TakvimIstemci::sil(qint64 id, QString kimlik) {
    Json govde{{"id", id}};
    TkKayit k = co_await yaz(QStringLiteral("/calendar/events/delete"), std::move(govde), std::move(kimlik));
    co_return k;
}

// Reads one event by id. An answer without one is thrown as an invalid response with no status, so
// callers never get a blank event.
QCoro::Task<TkEtkinlik> TakvimIstemci::detay(qint64 id) {
    QList<std::pair<QString, QVariant>> sorgu{{QStringLiteral("id"), id}};
    const Json veri = co_await oku(QStringLiteral("/calendar/event"), std::move(sorgu));
    if (!veri.is_object() || veri.empty())
        throw TkHata(TkHata::kEtkinlikYok, std::nullopt, ApiErrorKind::invalidResponse);
    co_return TkEtkinlik(veri);
}

// The dates go in as QDate and are written as yyyy-MM-dd by tkSorguTemizle.
QCoro::Task<QList<TkTatil>> TakvimIstemci::tatiller(QDate baslangic, QDate bitis) {
    QList<std::pair<QString, QVariant>> sorgu{{QStringLiteral("start"), baslangic},
                                              {QStringLiteral("end"), bitis},
                                              {QStringLiteral("country"), QString()}};
    const Json veri = co_await oku(QStringLiteral("/calendar/holidays"), std::move(sorgu));
    co_return sar<TkTatil>(tkL(veri));
}

QCoro::Task<QList<TkUlke>> TakvimIstemci::ulkeler() {
    QList<std::pair<QString, QVariant>> sorgu;
    const Json veri = co_await oku(QStringLiteral("/calendar/holidays/countries"), std::move(sorgu));
    QList<TkUlke> sonuc;
    for (const Json &u : tkL(azAlan(veri, "countries")))
        sonuc << TkUlke::jsondan(u);
    co_return sonuc;
}

QCoro::Task<TkAyarlar> TakvimIstemci::ayarlar() {
    QList<std::pair<QString, QVariant>> sorgu;
    const Json veri = co_await oku(QStringLiteral("/calendar/settings"), std::move(sorgu));
    co_return TkAyarlar(tkM(veri));
}

// The result is built from the data in the answer and not from degerler, so the caller shows what
// the server says it saved.
QCoro::Task<TkAyarlar> TakvimIstemci::ayarKaydet(Json degerler, QString kimlik) {
    const Json zarf =
        co_await yazZarf(QStringLiteral("/calendar/settings/save"), std::move(degerler), std::move(kimlik));
    co_return TkAyarlar(tkVeri(zarf));
}

// The filter goes as it is, page keys included; tkSayfa reads the rows and paging from the data.
QCoro::Task<TkSayfa<TkHatirlaticiSatiri>> TakvimIstemci::hatirlaticiRaporu(Suzgec suzgec) {
    const Json veri = co_await oku(QStringLiteral("/calendar/report/reminders"), std::move(suzgec));
    co_return tkSayfa<TkHatirlaticiSatiri>(veri);
}

QCoro::Task<TkSayfa<TkBildirimSatiri>> TakvimIstemci::bildirimRaporu(Suzgec suzgec) {
    const Json veri = co_await oku(QStringLiteral("/calendar/report/notifications"), std::move(suzgec));
    co_return tkSayfa<TkBildirimSatiri>(veri);
}

// One answer carries both the notification and its snoozes, so a single request fills the whole
// record.
QCoro::Task<TkBildirimDetayi> TakvimIstemci::bildirimDetay(qint64 id) {
    QList<std::pair<QString, QVariant>> sorgu{{QStringLiteral("id"), id}};
    const Json veri = co_await oku(QStringLiteral("/calendar/report/notification"), std::move(sorgu));
    TkBildirimDetayi d{.satir = TkBildirimSatiri(tkM(azAlan(veri, "notification"))),
                       .ertelemeler = sar<TkErtelemeKaydi>(tkL(azAlan(veri, "snoozes")))};
    co_return d;
}

QCoro::Task<TkSayfa<TkOzelGun>> TakvimIstemci::ozelGunRaporu(Suzgec suzgec) {
    const Json veri = co_await oku(QStringLiteral("/calendar/report/holidays"), std::move(suzgec));
    co_return tkSayfa<TkOzelGun>(veri);
}

// Checks the type, rebuilds the query and names the file; indir does the transfer. The type check
// is thrown when the task is awaited.
QCoro::Task<TkIndirme> TakvimIstemci::disaAktarDosya(QString tur, Suzgec suzgec) {
    if (tur != u"reminders" && tur != u"notifications" && tur != u"holidays")
        throw TkHata(TkHata::kGecersizAktarma, 422, ApiErrorKind::validation);
    Suzgec sorgu;
    // The page keys go because the export covers the whole filtered report. "type" goes so that
    // the query carries it once, with the checked value added below.
    for (auto &[ad, deger] : suzgec)
        if (ad != u"page" && ad != u"per_page" && ad != u"type")
            sorgu.append({ad, deger});
    sorgu.append({QStringLiteral("type"), tur});
    TkIndirme d = co_await indir(std::move(sorgu));
    // For "reminders" this gives "takvim_reminders.csv".
    if (d.dosyaAdi.isEmpty())
        d.dosyaAdi = QStringLiteral("takvim_%1.csv").arg(tur);
    co_return d;
}

// Fetches the raw bytes and decides from the status and content type whether they are a file. A
// status below 400 without JSON is the file; everything after that block ends in a throw, so the
// caller gets either a non-empty file or an exception.
QCoro::Task<TkIndirme> TakvimIstemci::indir(QList<std::pair<QString, QVariant>> sorgu) {
    ModulIstegi istek{.yol = QStringLiteral("/calendar/report/export"),
                      .sorgu = tkSorguTemizle(sorgu),
                      .yanitTuru = HttpYanitTuru::bayt};
    // The export is given 90 seconds to arrive, longer than the 60 of aiUret.
    istek.sureler.alim = std::chrono::seconds(90);
    const ModulAktarim aktarim = aktarim_;
    // A copy is sent and moved from, because istek is needed again to build the error at the end.
    ModulIstegi giden = istek;
    const HttpYanit yanit = co_await aktarim.ham(std::move(giden));
    const int durum = yanit.durum;
    const QString tur = QString::fromLatin1(yanit.baslik("content-type")).toLower();
    if (durum < 400 && !tur.contains(u"json")) {
        // An empty file is treated as a failure, so nobody saves a CSV of zero bytes.
        if (yanit.bayt.isEmpty())
            throw TkHata(TkHata::kBosDosya, std::nullopt, ApiErrorKind::invalidResponse);
        // sinirAsildi is set by any non-blank "x-satir-siniri" header; its text is not read
        // further.
        co_return TkIndirme{.baytlar = yanit.bayt,
                            .dosyaAdi = dosyaAdi(QString::fromUtf8(yanit.baslik("content-disposition"))),
                            .sinirAsildi = !yanit.baslik("x-satir-siniri").trimmed().isEmpty()};
    }
    const Json json = jsonOku(QString::fromUtf8(yanit.bayt).toStdString());
    // Text that is not JSON, such as an HTML error page, parses as discarded and is replaced by
    // null, so the code below can handle it as an ordinary value.
    const Json okunan = json.is_discarded() ? Json() : json;
    // A success in JSON is still no file: status 200 with {"success": true} is thrown as
    // kDosyaDegil. The same status with success false goes on below as the server's refusal.
    if (durum < 400 && okunan.is_object() && azAlan(okunan, "success") == Json(true))
        throw TkHata(TkHata::kDosyaDegil, std::nullopt, ApiErrorKind::invalidResponse);
    // The answer came in as bytes, so the parsed body is put into a copy for yanitHatasi to read.
    // rethrow_exception does not return, which is why no co_return follows.
    HttpYanit ret = yanit;
    ret.govde = okunan;
    std::rethrow_exception(aktarim.yanitHatasi(ret, istek));
}

QCoro::Task<QList<TkAiOneri>> TakvimIstemci::aiOneriler() {
    QList<std::pair<QString, QVariant>> sorgu;
    const Json veri = co_await oku(QStringLiteral("/calendar/ai/suggestions"), std::move(sorgu));
    co_return sar<TkAiOneri>(tkL(azAlan(veri, "suggestions")));
}

QCoro::Task<QList<TkAiOneri>> TakvimIstemci::aiGecmis() {
    QList<std::pair<QString, QVariant>> sorgu;
    const Json veri = co_await oku(QStringLiteral("/calendar/ai/history"), std::move(sorgu));
    co_return sar<TkAiOneri>(tkL(azAlan(veri, "history")));
}

// Calls yazZarf directly because yaz has no way to pass times: generating may take up to 60
// seconds. No request id is given.
QCoro::Task<QList<TkAiOneri>> TakvimIstemci::aiUret() {
    HttpSureleri sureler{.alim = std::chrono::seconds(60)};
    Json govde = Json::object();
    QString kimlik;
    const Json zarf =
        co_await yazZarf(QStringLiteral("/calendar/ai/generate"), std::move(govde), kimlik, sureler);
    co_return sar<TkAiOneri>(tkL(azAlan(tkVeri(zarf), "suggestions")));
}

// Static, so the body can be built without a client. Without a date the key is left out and not
// sent as null: id 7 alone gives {"id": 7}.
Json TakvimIstemci::aiUygulaGovdesi(qint64 id, const std::optional<QDate> &yeniTarih) {
    Json govde{{"id", id}};
    if (yeniTarih)
        govde["yeni_tarih"] = tkGunMetni(*yeniTarih).toStdString();
    return govde;
}

// The body is complete before the wait, and the answer's message and data are returned together as
// in yaz.
QCoro::Task<TkAiSonuc> TakvimIstemci::aiUygula(qint64 id, std::optional<QDate> yeniTarih, QString kimlik) {
    Json govde = aiUygulaGovdesi(id, yeniTarih);
    const Json zarf =
        co_await yazZarf(QStringLiteral("/calendar/ai/apply"), std::move(govde), std::move(kimlik));
    co_return TkAiSonuc{.mesaj = tkMesaj(zarf), .veri = tkVeri(zarf)};
}

QCoro::Task<TkKayit> TakvimIstemci::aiYoksay(qint64 id) {
    return kimlikYaz(QStringLiteral("/calendar/ai/dismiss"), id);
}

QCoro::Task<TkKayit> TakvimIstemci::aiGeriAl(qint64 id) {
    return kimlikYaz(QStringLiteral("/calendar/ai/restore"), id);
}

// The container hands out the client by reference; callers do not own it.
TakvimIstemci &takvimIstemciProvider(Kapsayici &kapsayici) {
    return kapsayici.al<TakvimIstemci>();
}

} // namespace tarvix
