/*
 * Holds the login screen's wording as two fixed tables, one Turkish and one English, and picks
 * between them by language code. Each table is built once, on the first call that asks for it, and
 * is handed out by const reference, so a lookup copies no strings. The provider takes the code
 * from the container's DilNotifier and passes it to the same selection that callers holding a code
 * use directly, as the brand panel does for its metric label. No state is kept about which
 * language was chosen last.
 */
#include "app/giris/giris_metni.h"

#include "app/giris/dil_notifier.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

// The fallback table: dil() returns it for every code other than "en".
const GirisMetni &GirisMetni::turkce() {
    // A function-local static is initialised on first use, even when threads race to it, and lives
    // until the program exits, so callers may keep the reference. The designated initialisers must
    // follow the order in which the struct declares its fields. A field left out here still
    // compiles and is an empty string, so a new text has to be added to both tables by hand.
    static const GirisMetni metin{
        .baslik = QStringLiteral("Kaldığınız yerden devam edin"),
        .altBaslik = QStringLiteral("Hesabınıza giriş yapın."),
        .eposta = QStringLiteral("E-posta"),
        .epostaIpucu = QStringLiteral("ornek@sirketiniz.com"),
        .sifre = QStringLiteral("Şifre"),
        .beniHatirlaYazisi = QStringLiteral("Beni hatırla"),
        .sifremiUnuttum = QStringLiteral("Şifremi unuttum"),
        .girisYap = QStringLiteral("Giriş Yap"),
        .hesabinYokMu = QStringLiteral("Hesabınız yok mu?"),
        .kayitOl = QStringLiteral("Kayıt olun"),
        .cebinizde = QStringLiteral("Tarvix cebinizde"),
        .cebinizdeAciklama = QStringLiteral("Siparişlerinizi ve bildirimlerinizi telefonunuzdan takip edin."),
        .iphoneIcin = QStringLiteral("iPhone için"),
        .androidIcin = QStringLiteral("Android için"),
        .muhasebePortali = QStringLiteral("Muhasebe Portalı"),
        .girisYapiliyor = QStringLiteral("Giriş yapılıyor…"),
        .girisBasarili = QStringLiteral("Giriş başarılı"),
        .kimlikHatali = QStringLiteral("E-posta veya şifre hatalı."),
        .genelHata = QStringLiteral("Bir sorun oluştu, lütfen tekrar deneyin."),
        .oturumDogrulandi = QStringLiteral("Oturum doğrulandı"),
        .alanHazirlaniyor = QStringLiteral("Çalışma alanınız hazırlanıyor"),
        .epostaGecersiz = QStringLiteral("Geçerli bir e-posta adresi girin."),
        .sifreKisa = QStringLiteral("Şifre en az 6 karakter olmalıdır."),
        .sifreyiGoster = QStringLiteral("Şifreyi göster"),
        .sifreyiGizle = QStringLiteral("Şifreyi gizle"),
        .metrik = QStringLiteral("Metrik"),
        .baglantiyiTestEt = QStringLiteral("Bağlantıyı test et"),
        .istekGonderilemedi = QStringLiteral("Giriş isteği sunucuya gönderilemedi."),
        .beklenmeyenYanit = QStringLiteral("Sunucudan beklenmeyen yanıt alındı (HTTP {kod}). Araya bir ağ "
                                           "geçidi ya da vekil sunucu giriyor olabilir."),
        .oturumSaklanamaz = QStringLiteral("Bu bilgisayarda anahtar zinciri hizmeti olmadığından oturumunuz "
                                           "program kapanınca unutulur."),
    };
    return metin;
}

const GirisMetni &GirisMetni::ingilizce() {
    // Same fields in the same order as the Turkish table. "{kod}" in beklenmeyenYanit is a marker,
    // not wording, and must be spelled identically in both languages for the status code to be put
    // in. The 6 in sifreKisa, by contrast, is literal text, so another minimum length means
    // editing both tables.
    static const GirisMetni metin{
        .baslik = QStringLiteral("Pick up where you left off"),
        .altBaslik = QStringLiteral("Sign in to your account."),
        .eposta = QStringLiteral("Email"),
        .epostaIpucu = QStringLiteral("name@yourcompany.com"),
        .sifre = QStringLiteral("Password"),
        .beniHatirlaYazisi = QStringLiteral("Remember me"),
        .sifremiUnuttum = QStringLiteral("Forgot password?"),
        .girisYap = QStringLiteral("Sign In"),
        .hesabinYokMu = QStringLiteral("Don't have an account?"),
        .kayitOl = QStringLiteral("Sign up"),
        .cebinizde = QStringLiteral("Tarvix in your pocket"),
        .cebinizdeAciklama = QStringLiteral("Track your orders and notifications straight from your phone."),
        .iphoneIcin = QStringLiteral("for iPhone"),
        .androidIcin = QStringLiteral("for Android"),
        .muhasebePortali = QStringLiteral("Accountant Portal"),
        .girisYapiliyor = QStringLiteral("Signing in…"),
        .girisBasarili = QStringLiteral("Signed in"),
        .kimlikHatali = QStringLiteral("Invalid email or password."),
        .genelHata = QStringLiteral("Something went wrong, please try again."),
        .oturumDogrulandi = QStringLiteral("Session verified"),
        .alanHazirlaniyor = QStringLiteral("Preparing your workspace"),
        .epostaGecersiz = QStringLiteral("Enter a valid email address."),
        .sifreKisa = QStringLiteral("Password must be at least 6 characters."),
        .sifreyiGoster = QStringLiteral("Show password"),
        .sifreyiGizle = QStringLiteral("Hide password"),
        .metrik = QStringLiteral("Metric"),
        .baglantiyiTestEt = QStringLiteral("Test connection"),
        .istekGonderilemedi = QStringLiteral("The sign-in request could not be sent to the server."),
        .beklenmeyenYanit = QStringLiteral("Unexpected response from the server (HTTP {kod}). A gateway or "
                                           "proxy may be in the way."),
        .oturumSaklanamaz =
            QStringLiteral("This computer has no keyring service, so your session is forgotten "
                           "when the program closes."),
    };
    return metin;
}

const GirisMetni &GirisMetni::dil(const QString &kod) {
    // The match is exact and case-sensitive: "en" gives English, while "EN", "en-US" and an empty
    // code all give Turkish. Both branches are references to the static tables, so nothing is
    // copied.
    return kod == u"en" ? ingilizce() : turkce();
}

const GirisMetni &girisMetniProvider(Kapsayici &kapsayici) {
    // The language is read at the moment of the call. A reference obtained earlier keeps pointing
    // at the old language's table after a switch, so callers must ask again to get the new texts.
    return GirisMetni::dil(kapsayici.al<DilNotifier>().deger());
}

} // namespace tarvix
