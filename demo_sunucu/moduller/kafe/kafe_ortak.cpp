/*
 * Turns loosely typed JSON values into text, numbers and dates, decides what a signed-in user may
 * do, and wraps the cafe's route handlers. A read goes through okuma and a write through yazma;
 * both answer with the old-server page first when the shared Kafe says so, and reach the handler
 * only once the right is proven. A write must also carry the same id in body and header, and runs
 * inside tekrarsizYaz under kIstekler. The shared rev rises after a handler's successful answer,
 * which adisyonYaniti counts on when it stamps a ticket.
 */
#include "demo_sunucu/moduller/kafe/kafe_ortak.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace tarvix::demo::kafe {

const TekrarKurali kIstekler{.belge = QStringLiteral("kafe/istekler"),
                             .alan = "istek_id",
                             .cakismaKodu = QStringLiteral("ISTEK_ID_CAKISMA"),
                             .cakismaMesaji =
                                 QStringLiteral("Bu işlem numarası başka bir işlemde kullanıldı."),
                             .govdeyleKarsilastir = true,
                             .tekrarIsaretle = true};

QString metin(const Json &v) {
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>()).trimmed();
    // Tested before the general number case, which is true for integers too: going through double
    // would spoil large ids.
    if (v.is_number_integer())
        return QString::number(v.get<qint64>());
    if (v.is_number())
        return QString::number(v.get<double>());
    if (v.is_boolean())
        return v.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    return {};
}

// A fraction is cut toward zero, so the number 2.9 gives 2. Text must be a whole number: "12"
// gives 12, while "2.9", "abc" and null give 0.
qint64 tam(const Json &v) {
    if (v.is_number_integer())
        return v.get<qint64>();
    if (v.is_number())
        return qint64(v.get<double>());
    return metin(v).toLongLong();
}

double sayi(const Json &v) {
    if (v.is_number())
        return v.get<double>();
    bool tamam = false;
    // A decimal comma is read as a point, so "12,5" gives 12.5; text that still does not parse
    // counts as 0.
    const double d = metin(v).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&tamam);
    return tamam ? d : 0.0;
}

// Two decimals, halves away from zero: 12.346 becomes 1234.6, then 1235, then 12.35.
double yuvarla(double x) {
    return std::round(x * 100.0) / 100.0;
}

// Accepts a version 4 UUID in lowercase with its dashes; capital hex digits are refused.
bool idGecerli(const QString &id) {
    static const QRegularExpression kalip(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    return kalip.match(id).hasMatch();
}

QString zamanMetni(const QDateTime &z) {
    return z.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// ---- Rights ----

bool hakVar(const DemoIstek &istek, Hak hak) {
    const Json &k = istek.kullanici;
    const Json erisim = k.is_object() ? k.value("access", Json::object()) : Json::object();
    // Owners and super admins pass before the version, module and permission checks, so their
    // access needs none of those keys.
    if (erisim.value("is_owner", false) || erisim.value("is_super_admin", false))
        return true;
    if (erisim.value("version", 0) != 2)
        return false;
    const Json moduller = erisim.value("modules", Json::array());
    const bool modul = std::find(moduller.begin(), moduller.end(), Json("zelpa_kafem")) != moduller.end() ||
                       std::find(moduller.begin(), moduller.end(), Json("kafe")) != moduller.end();
    if (!modul)
        return false;
    const Json izinler = erisim.value("permissions", Json::array());
    // Module and permission names are matched separately, so the module "kafe" together with
    // "zelpa_kafem.waiter" is enough.
    const auto izin = [&](const char *kelime) {
        const std::string a = std::string("zelpa_kafem.") + kelime;
        const std::string b = std::string("kafe.") + kelime;
        return std::find(izinler.begin(), izinler.end(), Json(a)) != izinler.end() ||
               std::find(izinler.begin(), izinler.end(), Json(b)) != izinler.end();
    };
    switch (hak) {
    case Hak::gor:
        // Any working role may also look; "qr_manage" alone does not open the view.
        return izin("view") || izin("waiter") || izin("cashier") || izin("kitchen") || izin("manage");
    case Hak::garson:
        return izin("waiter");
    case Hak::kasiyer:
        return izin("cashier");
    case Hak::yonetici:
        return izin("manage");
    case Hak::qrYonetici:
        return izin("qr_manage");
    case Hak::mutfak:
        return izin("kitchen");
    case Hak::servis:
        return izin("waiter") || izin("cashier");
    case Hak::kasiyerVeyaYonetici:
        return izin("cashier") || izin("manage");
    }
    return false;
}

DemoYanit yetkiYok() {
    return zarfHata(403, QStringLiteral("Bu işlem için Zelpa Kafe yetkiniz yok."),
                    Json{{"code", "KAFE_YETKI"}});
}

// ---- State ----

qint64 firmaId(const DemoIstek &istek) {
    const qint64 id = istek.kullanici.is_object() ? tam(istek.kullanici.value("company_id", Json())) : 0;
    return id >= 1 ? id : 1;
}

DemoYanit eskiSunucuSayfasi() {
    return DemoYanit::ham(QByteArrayLiteral("<!DOCTYPE html><html><head><title>404 Not Found</title></head>"
                                            "<body><h1>Not Found</h1></body></html>"),
                          QByteArrayLiteral("text/html; charset=utf-8"), 404);
}

DemoIsleyici okuma(std::shared_ptr<Kafe> k, Uretici uret, Hak hak) {
    return [k, uret, hak](const DemoIstek &istek) {
        if (k->eskiSunucu)
            return eskiSunucuSayfasi();
        if (!hakVar(istek, hak))
            return yetkiYok();
        return uret(*k, istek);
    };
}

DemoIsleyici yazma(std::shared_ptr<Kafe> k, QString tur, std::function<Hak(Kafe &, const DemoIstek &)> hakSec,
                   Uretici uret) {
    return [k, tur, hakSec, uret](const DemoIstek &istek) {
        if (k->eskiSunucu)
            return eskiSunucuSayfasi();
        const QString id = metin(istek.alan("istek_id"));
        // Checked ahead of the right, so hakSec runs only for a request with a well-formed id.
        if (!idGecerli(id) || QString::fromUtf8(istek.baslik("X-Istek-Kimligi")) != id)
            return zarfHata(422, QStringLiteral("Geçersiz istek_id."), Json{{"code", "ISTEK_ID_GECERSIZ"}});
        // Stands outside tekrarsizYaz, so a repeated request has its right tested again, against
        // the cafe's present data.
        if (!hakVar(istek, hakSec(*k, istek)))
            return yetkiYok();
        return tekrarsizYaz(k->sunucu->veri(), kIstekler, tur, id, istek, QString(), [&] {
            DemoYanit y = uret(*k, istek);
            if (y.durum < 400)
                ++k->rev;
            return y;
        });
    };
}

std::function<Hak(Kafe &, const DemoIstek &)> sabit(Hak hak) {
    return [hak](Kafe &, const DemoIstek &) {
        return hak;
    };
}

// Call it from a handler run by yazma, which raises k.rev only after the handler returns: with
// k.rev at 7 the stored ticket gets "8", then k.rev becomes 8.
DemoYanit adisyonYaniti(Kafe &k, Json &a, Json ek) {
    // The write's own number: "rev" moves on once the write is done.
    a["rev"] = QString::number(k.rev + 1).toStdString();
    Json veri = k.adisyonJson(a);
    // Keys in ek replace ticket fields of the same name.
    for (auto it = ek.begin(); it != ek.end(); ++it)
        veri[it.key()] = it.value();
    return zarfBasari(veri);
}

DemoYanit adisyonYok() {
    return zarfHata(404, QStringLiteral("Adisyon bulunamadı."), Json{{"code", "ADISYON_YOK"}});
}

DemoYanit kalemYok() {
    return zarfHata(404, QStringLiteral("Kalem bulunamadı."), Json{{"code", "KALEM_YOK"}});
}

qint64 parametre(const DemoIstek &istek) {
    return istek.parametre(QStringLiteral("id")).toLongLong();
}

} // namespace tarvix::demo::kafe
