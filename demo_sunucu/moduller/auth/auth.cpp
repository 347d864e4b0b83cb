// Sign-in, "who am I" and sign-out over the demo users of veri/kullanicilar.json. A user record
// may carry "verification_required" (a text): such an account is refused with 403 until verified.
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/moduller.h"

namespace tarvix::demo::auth {

namespace {

const QString kKimlikHatali = QStringLiteral("E-posta veya şifre hatalı.");

// The user as the client may see it: no password, no internal marks.
Json disaGosterilen(const Json &kayit) {
    Json kullanici = parolasizKullanici(kayit);
    kullanici.erase("verification_required");
    return kullanici;
}

// Compared in full whatever the first difference, as a real server would.
bool sifreEslesir(const QString &beklenen, const QString &verilen) {
    const QByteArray a = beklenen.toUtf8();
    const QByteArray b = verilen.toUtf8();
    unsigned fark = unsigned(a.size() != b.size());
    for (qsizetype i = 0; i < b.size(); ++i)
        fark |= unsigned(uchar(b[i]) ^ uchar(a.isEmpty() ? 0 : a[i % a.size()]));
    return fark == 0 && !a.isEmpty();
}

DemoYanit girisYap(DemoSunucu &sunucu, const DemoIstek &istek) {
    const QString eposta = jsonMetni(istek.alan("email")).trimmed();
    const QString sifre = jsonMetni(istek.alan("password"));
    if (eposta.isEmpty() || sifre.isEmpty())
        return zarfHata(422, QStringLiteral("E-posta ve şifre gerekli."));

    const Json *kayit = sunucu.veri().kullaniciEpostayla(eposta);
    if (!kayit || !kayit->value("id", Json()).is_number_integer() ||
        !sifreEslesir(jsonMetni(kayit->value("password", Json())), sifre))
        return zarfHata(401, kKimlikHatali);

    const QString dogrulama = jsonMetni(kayit->value("verification_required", Json())).trimmed();
    if (!dogrulama.isEmpty())
        return zarfHata(403,
                        QStringLiteral("Üyelik doğrulamanız tamamlanmamış. E-posta adresinize gönderilen "
                                       "bağlantıyla hesabınızı doğrulayın."),
                        {{"data", {{"verification_required", std8(dogrulama)}}}});

    const QString token = sunucu.oturumAc((*kayit)["id"].get<qint64>());
    Json veri = Json::object();
    veri["token"] = std8(token);
    veri["user"] = disaGosterilen(*kayit);
    return zarfBasari(std::move(veri), QStringLiteral("Giriş başarılı."));
}

} // namespace

void kaydet(DemoSunucu &sunucu) {
    sunucu.yol(
        "POST", "/auth/login", [&sunucu](const DemoIstek &istek) { return girisYap(sunucu, istek); },
        Yetki::Acik);

    sunucu.yol(
        "GET", "/auth/me",
        [](const DemoIstek &istek) {
            return zarfBasari({{"user", disaGosterilen(istek.kullanici)}});
        },
        Yetki::Oturum);

    // Open to anyone: signing out an unknown or expired token is simply done already.
    sunucu.yol(
        "POST", "/auth/logout",
        [&sunucu](const DemoIstek &istek) {
            if (!istek.token.isEmpty())
                sunucu.oturumlar().kapat(istek.token);
            return zarfBasari(nullptr, QStringLiteral("Çıkış yapıldı."));
        },
        Yetki::Acik);
}

} // namespace tarvix::demo::auth
