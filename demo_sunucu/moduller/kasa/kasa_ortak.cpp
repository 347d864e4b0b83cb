/*
 * Gives the till's routes one way to read fields, one rule for writes that may arrive twice, and
 * one view of receipts and counters. A handler wrapped by idempotent() passes islemIdReddi() first
 * and then runs under tekrarsizYaz() with the rule kIslemler. Receipt lookups and new receipt ids
 * go through fisler(), so they work on rows whose seed dates are already filled in. The state
 * lives in the server's documents and is changed in place through references.
 */
#include "demo_sunucu/moduller/kasa/kasa_ortak.h"

#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_tekrar.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tarvix::demo::kasa {

namespace {

// The till's records: a used id of the same kind answers again whatever its body (the till checks
// its body itself); another kind is a conflict.
const TekrarKurali kIslemler{.belge = QStringLiteral("kasa/islemler"),
                             .alan = "islem_id",
                             .cakismaKodu = QStringLiteral("ISLEM_ID_CAKISMA"),
                             .cakismaMesaji = QStringLiteral("Bu işlem numarasıyla başka bir kayıt var.")};

} // namespace

// Accepts a version 4 UUID in lower case: the third group starts with 4 and the fourth with 8, 9,
// a or b. The pattern is anchored, so extra characters on either side fail it.
bool islemIdGecerli(const QString &id) {
    static const QRegularExpression desen(QRegularExpression::anchoredPattern(
        QStringLiteral("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
    return desen.match(id).hasMatch();
}

QString metin(const Json &v) {
    return v.is_string() ? QString::fromStdString(v.get_ref<const std::string &>()) : QString();
}

double sayi(const Json &v) {
    return v.is_number() ? v.get<double>() : 0.0;
}

// Rounds to two decimals with halves going away from zero: 1.125 gives 1.13 and -1.125 gives
// -1.13.
double yuvarla(double x) {
    return std::round(x * 100.0) / 100.0;
}

QString simdiMetni() {
    return demoSimdi().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

std::string kimliksiz(const Json &govde) {
    return idsizGovde(govde, "islem_id");
}

// A value that is not text reads as an empty string through metin() and so fails the id check.
std::optional<DemoYanit> islemIdReddi(const DemoIstek &istek) {
    const QString id = metin(istek.alan("islem_id"));
    if (!islemIdGecerli(id))
        return zarfHata(422, QStringLiteral("Geçersiz işlem numarası."), Json{{"code", "ISLEM_ID_GECERSIZ"}});
    if (QString::fromUtf8(istek.baslik("X-Istek-Kimligi")) != id)
        return zarfHata(422, QStringLiteral("İstek kimliği işlem numarasıyla aynı değil."),
                        Json{{"code", "ISLEM_ID_GECERSIZ"}});
    return std::nullopt;
}

Json *kayitliIslem(DemoSunucu &s, const QString &id) {
    return tekrarKaydi(s.veri(), kIslemler.belge, id);
}

void islemKaydet(DemoSunucu &s, const QString &id, const QString &tur, const Json &yanit,
                 const std::string &govde, qint64 hazirMs) {
    tekrarKaydet(s.veri(), kIslemler.belge, id,
                 Json{{"tur", tur.toStdString()}, {"yanit", yanit}, {"govde", govde}, {"hazir_ms", hazirMs}});
}

namespace {

// Seed rows dated by day offset and time get their date of this run. Today's rows still ahead of
// now move to the minutes just before it, in their order, so none lies in the future; shortly
// after midnight they share the seconds since it, so that they stay today's.
void tohumTarihleri(Json &liste) {
    const QDateTime simdi = demoSimdi();
    // Pointers into the list; they hold because rows are edited here but none is added or removed.
    std::vector<Json *> ileride;
    for (Json &f : liste) {
        // A row that has "created_at" is left alone, so running this again on a converted list
        // changes nothing.
        if (!f.is_object() || f.contains("created_at") || !f.contains("gun"))
            continue;
        const Json gun = f["gun"];
        // A missing or unreadable time falls back to noon.
        const QTime saat = QTime::fromString(metin(f.value("saat", Json())), QStringLiteral("HH:mm"));
        const QDateTime an(simdi.date().addDays(gun.is_number_integer() ? gun.get<int>() : 0),
                           saat.isValid() ? saat : QTime(12, 0));
        f["created_at"] = an.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
        if (an > simdi)
            ileride.push_back(&f);
        f.erase("gun");
        f.erase("saat");
    }
    const qint64 adet = qint64(ileride.size());
    // With three rows ahead at 10:00:00 the step is capped at one minute, giving 09:57, 09:58 and
    // 09:59. At 00:00:08 it is 8000 / 4 = 2000 ms, giving seconds 2, 4 and 6.
    const qint64 adimMs =
        adet == 0 ? 0
                  : std::min<qint64>(60000, QDateTime(simdi.date(), QTime(0, 0)).msecsTo(simdi) / (adet + 1));
    for (qint64 i = 0; i < adet; ++i)
        (*ileride[std::size_t(i)])["created_at"] = simdi.addMSecs(-adimMs * (adet - i))
                                                       .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                                       .toStdString();
}

} // namespace

Json &fisler(DemoSunucu &s) {
    Json &liste = s.veri().belge(QStringLiteral("kasa/fisler"));
    if (!liste.is_array())
        liste = Json::array();
    tohumTarihleri(liste);
    return liste;
}

Json *fisBul(DemoSunucu &s, qint64 id) {
    for (Json &f : fisler(s))
        if (f.value("id", Json(0)) == Json(id))
            return &f;
    return nullptr;
}

// One above the highest id, or 1 for an empty list. Nothing is reserved: the id counts as taken
// only once its receipt is in the list, so a second call before that gives the same number.
qint64 yeniFisId(DemoSunucu &s) {
    qint64 enBuyuk = 0;
    for (const Json &f : fisler(s)) {
        const Json id = f.value("id", Json(0));
        if (id.is_number_integer())
            enBuyuk = std::max(enBuyuk, id.get<qint64>());
    }
    return enBuyuk + 1;
}

// The new value is stored at once, so a number is used up even if the caller then refuses its
// write.
qint64 sayacArtir(DemoSunucu &s, const char *ad) {
    Json &sayaclar = s.veri().belge(QStringLiteral("kasa/sayaclar"));
    if (!sayaclar.is_object())
        sayaclar = Json::object();
    const qint64 n = sayaclar.value(ad, Json(0)).get<qint64>() + 1;
    sayaclar[ad] = n;
    return n;
}

DemoIsleyici idempotent(DemoSunucu &s, QString tur, QString mesaj, KasaUretici uret) {
    DemoSunucu *sunucu = &s;
    return [sunucu, tur, mesaj, uret](const DemoIstek &istek) {
        // An invalid id is refused before the records are consulted, so uret does not run for it.
        if (std::optional<DemoYanit> red = islemIdReddi(istek))
            return *red;
        return tekrarsizYaz(sunucu->veri(), kIslemler, tur, metin(istek.alan("islem_id")), istek, mesaj,
                            [&] { return uret(istek); });
    };
}

} // namespace tarvix::demo::kasa
