// The till's PIN: POST "/kasa/kilit/ac" checks the signed-in user's PIN (401 "PIN_HATALI" for a
// wrong one, 423 for a minute after five wrong ones in a row, "PIN_YOK" when the user has none)
// and POST "/kasa/pin" sets a user's first PIN (409 "PIN_TANIMLI" when one is set: a bearer
// token alone must not replace it). PINs are kept only as salted SHA-256 in "kasa/pinler"
// (veri/kasa/pinler.json), keyed by user id; the wrong tries in "kasa/pin_denemeleri".
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/kasa/kasa_yetkisi.h"
#include "demo_sunucu/moduller/moduller.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QRegularExpression>

namespace tarvix::demo::kasa_kilit {

namespace {

// The fifth wrong try in a row locks; the tries left told after the earlier ones are 4, 3, 2 and
// 1.
constexpr int kHakSayisi = 5;
constexpr qint64 kBeklemeMs = 60000;

// The user id is part of the hashed text, so the same PIN gives two users different digests.
// Changing the text or the order of its parts makes the stored digests stop matching.
std::string ozet(qint64 kullanici, const QString &pin) {
    const QByteArray girdi = QStringLiteral("tarvix-kasa-pin:%1:%2").arg(kullanici).arg(pin).toUtf8();
    return QCryptographicHash::hash(girdi, QCryptographicHash::Sha256).toHex().toStdString();
}

// The PIN has to be a JSON string: a number is refused, and leading zeros count as digits.
bool pinGecerli(const Json &pin) {
    static const QRegularExpression kAlti(QStringLiteral("^[0-9]{6}$"));
    return pin.is_string() && kAlti.match(QString::fromStdString(pin.get<std::string>())).hasMatch();
}

// Hands out the live document, so writes through the reference change the server's data. Anything
// but an object is replaced first, since the callers look up keys in it.
Json &nesne(DemoSunucu &s, const char *ad) {
    Json &b = s.veri().belge(QString::fromLatin1(ad));
    if (!b.is_object())
        b = Json::object();
    return b;
}

DemoYanit kilitAc(DemoSunucu &s, const DemoIstek &istek) {
    const std::string kimlik = std::to_string(*istek.kullaniciId);
    const Json &pinler = nesne(s, "kasa/pinler");
    if (!pinler.contains(kimlik))
        return zarfHata(422, QStringLiteral("Bu kullanıcı için kasa PIN'i tanımlı değil."),
                        Json{{"code", "PIN_YOK"}});
    // The lookup adds a null entry on a user's first try, which the next check turns into a fresh
    // record.
    Json &deneme = nesne(s, "kasa/pin_denemeleri")[kimlik];
    if (!deneme.is_object())
        deneme = Json{{"hata", 0}, {"kilit_ms", 0}};
    const qint64 simdi = demoSimdiMs();
    // During the lock even the right PIN is refused, and tries neither count nor lengthen the
    // wait.
    if (simdi < deneme.value("kilit_ms", Json(0)).get<qint64>())
        return zarfHata(423, QStringLiteral("Çok fazla hatalı deneme. Bir dakika sonra tekrar deneyin."),
                        Json{{"code", "PIN_KILITLI"}});
    const Json pin = istek.alan("pin");
    // The format check comes first, so the PIN is read as text only when it is text. A malformed
    // PIN counts as a wrong try.
    if (pinGecerli(pin) &&
        pinler[kimlik] == Json(ozet(*istek.kullaniciId, QString::fromStdString(pin.get<std::string>())))) {
        deneme = Json{{"hata", 0}, {"kilit_ms", 0}};
        return zarfBasari(nullptr, QStringLiteral("Kasa kilidi açıldı."));
    }
    const int hata = deneme.value("hata", Json(0)).get<int>() + 1;
    if (hata >= kHakSayisi) {
        // The count returns to 0 with the lock, so after the minute the user has five tries again.
        deneme = Json{{"hata", 0}, {"kilit_ms", simdi + kBeklemeMs}};
        return zarfHata(423, QStringLiteral("Çok fazla hatalı deneme. Bir dakika sonra tekrar deneyin."),
                        Json{{"code", "PIN_KILITLI"}});
    }
    deneme["hata"] = hata;
    return zarfHata(401, QStringLiteral("PIN hatalı. Kalan deneme: %1").arg(kHakSayisi - hata),
                    Json{{"code", "PIN_HATALI"}, {"data", {{"kalan", kHakSayisi - hata}}}});
}

DemoYanit pinTanimla(DemoSunucu &s, const DemoIstek &istek) {
    const std::string kimlik = std::to_string(*istek.kullaniciId);
    Json &pinler = nesne(s, "kasa/pinler");
    // An existing PIN is reported before the new one is looked at, so even a malformed PIN gets
    // the 409 here.
    if (pinler.contains(kimlik))
        return zarfHata(
            409, QStringLiteral("Kasa PIN'iniz zaten tanımlı. Değiştirmek için yöneticinize başvurun."),
            Json{{"code", "PIN_TANIMLI"}});
    const Json pin = istek.alan("pin");
    if (!pinGecerli(pin))
        return zarfHata(422, QStringLiteral("PIN 6 rakam olmalı."), Json{{"code", "PIN_GECERSIZ"}});
    pinler[kimlik] = ozet(*istek.kullaniciId, QString::fromStdString(pin.get<std::string>()));
    return zarfBasari(nullptr, QStringLiteral("Kasa PIN'i tanımlandı."));
}

} // namespace

void kaydet(DemoSunucu &sunucu) {
    // The handlers keep this pointer, so the server must outlive its routes. Both dereference
    // kullaniciId unchecked and need a signed-in user by then.
    DemoSunucu *s = &sunucu;
    sunucu.yol("POST", "/kasa/kilit/ac",
               kasa::kasaYetkili(kasa::KasaHakki::erisim,
                                 [s](const DemoIstek &istek) { return kilitAc(*s, istek); }));
    sunucu.yol("POST", "/kasa/pin", kasa::kasaYetkili(kasa::KasaHakki::erisim, [s](const DemoIstek &istek) {
                   return pinTanimla(*s, istek);
               }));
}

} // namespace tarvix::demo::kasa_kilit
