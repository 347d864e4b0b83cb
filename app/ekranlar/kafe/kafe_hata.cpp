/*
 * Turns a failed cafe request into one KafeHata: a text for the user, the status and server code,
 * and whether a write may have been stored all the same. yanittan() does the main work on an
 * answer, and aktarimdan() sends it the failures that carry one. Texts come from the desktop's
 * wording of the server code first and from the status otherwise. The predicates read the finished
 * error, and gonderimHatasi() uses yazilmadiginaKanit() to decide whether an earlier uncertain
 * attempt stays uncertain.
 */
#include "app/ekranlar/kafe/kafe_hata.h"

#include "app/ekranlar/kafe/kafe_veri.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/ekranlar/ortak/modul_hatasi_den.h"
#include "app/tarvix_shared/core/api/api_exception.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"

#include <QStringList>

namespace tarvix {

namespace {

const QString kBaglanamadi = QStringLiteral("Sunucuya bağlanılamadı. İnternet bağlantınızı kontrol edin.");
const QString kZamanAsimi = QStringLiteral("Sunucuya bağlanılamadı (zaman aşımı).");

// The codes with which the server says that the same request id is still being written.
bool suruyorKodu(const QString &buyuk) {
    // Expects upper case, which both callers provide. A code added here needs a text in
    // masaustuMetni() too, otherwise the write is reported with kBelirsiz.
    return buyuk == u"ISTEK_SURUYOR" || buyuk == u"ISLEM_SURUYOR" || buyuk == u"KILIT_BEKLEME" ||
           buyuk == u"DEVAM_EDIYOR";
}

// true, 1, "1" or "true".
bool dogruBayrak(const Json &v) {
    // Other values read as false, null and the number 2 among them.
    if (v.is_boolean())
        return v.get<bool>();
    if (v.is_number())
        return v.get<double>() == 1.0;
    if (v.is_string()) {
        const QString t = ksS(v);
        return t == u"1" || t == u"true";
    }
    return false;
}

// The desktop's own wording of a server code, none for a code it has no text for.
std::optional<QString> masaustuMetni(const QString &kod, const Json &veri, bool yazma) {
    const QString k = kod.toUpper();
    if (k == u"KILIT_BEKLEME")
        return QStringLiteral(
            "Aynı kayıt üzerinde süren başka bir işlem var; birkaç saniye sonra aynı işlemle "
            "yeniden deneyin — çift kayıt oluşmaz.");
    if (k == u"ISTEK_SURUYOR" || k == u"ISLEM_SURUYOR" || k == u"DEVAM_EDIYOR")
        return QStringLiteral("Bu işlem sunucuda hâlâ sürüyor; birkaç saniye sonra aynı işlemle yeniden "
                              "deneyin — çift kayıt oluşmaz.");
    if (k == u"ISTEK_ID_CAKISMA")
        return QStringLiteral("İşlem numarası başka bir işlemle çakıştı; bu işlem kaydedilmedi. Ekranı "
                              "yenileyip yeniden deneyin.");
    if (k == u"SUNUCU_HATASI") {
        // Only a "yazildi" that is present and not true lets the text say nothing was saved; a
        // missing one proves nothing.
        if (yazma && veri.contains("yazildi") && !dogruBayrak(veri["yazildi"]))
            return QStringLiteral("Sunucuda beklenmeyen bir hata oluştu; işlem kaydedilmedi. Birkaç saniye "
                                  "sonra yeniden deneyin.");
        return QStringLiteral("Sunucuda beklenmeyen bir hata oluştu. Birkaç saniye sonra yeniden deneyin.");
    }
    if (k == u"KAFE_KURULUM")
        return QStringLiteral("Zelpa Kafe sunucuda şu an kullanılamıyor (güncelleme sürüyor olabilir)") +
               (yazma ? QStringLiteral("; hiçbir kayıt yazılmadı") : QString()) +
               QStringLiteral(". Birkaç dakika sonra yeniden deneyin; sürerse yöneticinize bildirin.");
    if (k == u"KASA_PAYLASIMLI")
        return kfKasaPaylasimMetni(ksS(azAlan(veri, "sebep")));
    if (k == u"TUTAR_DEGISTI") {
        QString metin = QStringLiteral("Adisyon tutarı değişti");
        const Json &toplam = azAlan(veri, "toplam");
        if (toplam.is_number())
            metin += QStringLiteral(" (güncel ") + ksPara(toplam.get<double>()) + QLatin1Char(')');
        return metin + QStringLiteral(": güncel kalemleri kontrol edip yeniden onaylayın.");
    }
    if (k == u"DURUM_DEGISTI")
        return QStringLiteral(
            "Adisyon bu sırada değişti (başka masaya taşınmış ya da güncellenmiş olabilir); "
            "hiçbir şey kaydedilmedi. Güncel hâli kontrol edip yeniden deneyin.");
    return std::nullopt;
}

// The text of a failure by its status, when no desktop wording applies.
QString durumMetni(std::optional<int> durum, const QString &mesaj, bool nesne) {
    // The server's message is shown only if ModulHatasi::guvenli accepts it with the limit n;
    // otherwise the fixed text is.
    const auto guvenli = [&](int n, const char *yedek) {
        return ModulHatasi::guvenli(mesaj, n) ? mesaj : QString::fromUtf8(yedek);
    };
    // No status counts as 0 and matches none of the status branches below, so the body's shape
    // decides at the end.
    const int d = durum.value_or(0);
    if (d == 401)
        return mesaj.isEmpty() ? QStringLiteral("Oturumunuz sona erdi. Lütfen tekrar giriş yapın.") : mesaj;
    if (d == 403)
        return guvenli(300, "Bu işlem için yetkiniz yok.");
    if (d == 404)
        return guvenli(300, "Kayıt bulunamadı.");
    if (d == 409)
        return guvenli(300, "İşlem güncel kayıtla çakışıyor. Ekranı yenileyin.");
    if (d == 422)
        return guvenli(300, "Girilen bilgileri kontrol edin.");
    if (d == 426)
        return mesaj.isEmpty() ? QStringLiteral("Tarvix masaüstü uygulamasının yeni sürümü yayınlandı.")
                               : mesaj;
    if (d == 429)
        return guvenli(300, "Çok sık istek gönderildi. Biraz sonra tekrar deneyin.");
    if (d >= 500)
        return guvenli(200, "Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin.");
    if (!nesne)
        return api_hata::kGecersizYanit;
    return mesaj.isEmpty() ? api_hata::kIslemTamamlanamadi : mesaj;
}

// An answer whose data says "yazildi" false: the server stored nothing.
bool yazilmadi(const Json &govde) {
    const Json &veri = azAlan(govde, "data");
    return veri.is_object() && veri.contains("yazildi") && !dogruBayrak(veri["yazildi"]);
}

} // namespace

const ModulHataKurallari &KafeHata::kurallar() {
    // Every write carries an id the server deduplicates: any failure but a cancel leaves it open.
    static const ModulHataKurallari k{.belirsizYazma = BelirsizYazma::yanitsizVe5xx,
                                      .zamanAsimi = kZamanAsimi,
                                      .baglanti = kBaglanamadi,
                                      .belirsiz = kBelirsiz,
                                      .baglanamayanYazmaBelirsiz = true,
                                      .yazilmadi = yazilmadi};
    return k;
}

KafeHata::KafeHata(ModulHatasi temel) : ModulHatasi(std::move(temel)) {}

KafeHata::KafeHata(QString mesaj, std::optional<int> kod, ApiErrorKind tur, Json veri, QString sunucuKodu,
                   bool belirsiz, bool ucYok)
    : ModulHatasi(std::move(mesaj), kod, tur, std::move(veri), std::move(sunucuKodu), belirsiz),
      ucYok_(ucYok) {}

// Matches either the server code or the "sebep" in the data, ignoring case. QString::toUpper()
// does not follow the system language, so "kasa_pasif" becomes KASA_PASIF on a Turkish system too.
bool KafeHata::kodMu(const QString &kod) const {
    const QString aranan = kod.toUpper();
    return sunucuKodu().toUpper() == aranan || ksS(azAlan(veri(), "sebep")).toUpper() == aranan;
}

bool KafeHata::adisyonKapali() const {
    return kod() == 409 && kodMu(QStringLiteral("ADISYON_KAPALI"));
}

bool KafeHata::durumDegisti() const {
    return kod() == 409 && kodMu(QStringLiteral("DURUM_DEGISTI"));
}

bool KafeHata::kasaPaylasimli() const {
    return kodMu(QStringLiteral("KASA_PAYLASIMLI"));
}

bool KafeHata::kasaAyariGerekli() const {
    return kasaPaylasimli() || kodMu(QStringLiteral("KASA_PASIF")) || kodMu(QStringLiteral("KASA_YOK"));
}

std::optional<double> KafeHata::sunucuToplami() const {
    // toplam is tried before kalan, and a string that ksDn cannot read moves on to the next key.
    for (const char *anahtar : {"toplam", "kalan"}) {
        const Json &v = azAlan(veri(), anahtar);
        if (v.is_number())
            return v.get<double>();
        if (v.is_string())
            if (const std::optional<double> sayi = ksDn(v))
                return sayi;
    }
    return std::nullopt;
}

// Tells whether this answer proves that nothing was stored. A 409 counts only with a code, and not
// while the write still runs or its id collided; a 404 counts only with a code; a 422 needs none.
// Statuses such as 401, 403 and 429 prove nothing.
bool KafeHata::yazilmadiginaKanit() const {
    if (belirsiz() || ucYok_ || !kod())
        return false;
    const int d = *kod();
    const QString k = sunucuKodu().toUpper();
    if (d == 409)
        return !k.isEmpty() && !suruyorKodu(k) && k != u"ISTEK_ID_CAKISMA";
    if (d == 422)
        return true;
    if (d == 404)
        return !k.isEmpty();
    // A 5xx that reaches this line was not marked uncertain, which the first test has checked.
    return d >= 500;
}

// Status, code and data are kept, so the checks on the code answer as before, but
// yazilmadiginaKanit() turns false.
KafeHata KafeHata::belirsizOlarak() const {
    return KafeHata(message() + QLatin1Char('\n') + kOncekiBelirsiz, kod(), kind(), veri(), sunucuKodu(),
                    true, ucYok_);
}

KafeHata KafeHata::aktarimdan(const HttpHatasi &hata, bool yazma) {
    if (hata.yanit())
        return yanittan(hata.yanit()->durum == 0 ? std::nullopt : std::optional<int>(hata.yanit()->durum),
                        hata.yanit()->govde, yazma);
    return KafeHata(ModulHatasi::aktarimdan(kurallar(), hata, yazma));
}

KafeHata KafeHata::yanittan(std::optional<int> durum, const Json &govde, bool yazma) {
    const bool nesne = govde.is_object();
    const QString mesaj = nesne ? ksS(azAlan(govde, "message")) : QString();
    const Json veri = nesne ? azM(azAlan(govde, "data")) : Json::object();
    QString kodu = nesne ? ksS(azAlan(govde, "code")) : QString();
    // Without a code of its own the answer takes the one in data.sebep, so the wording and the
    // checks below still find it.
    if (kodu.isEmpty())
        kodu = ksS(azAlan(veri, "sebep"));
    ApiErrorKind tur = durumTuru(durum);

    // A server without the cafe's desktop endpoints answers its own 404 page.
    if ((durum == 404 || durum == 501) &&
        (!nesne || mesaj.startsWith(QStringLiteral("404 -")) || mesaj.startsWith(QStringLiteral("404 –"))))
        return KafeHata(kUcYok, durum, ApiErrorKind::notFound, Json::object(), {}, false, true);
    // A 501 with an object as its body means the same, but its data is kept. Both returns come
    // before the write check, so a write to a missing endpoint is not uncertain.
    if (durum == 501)
        return KafeHata(kUcYok, durum, ApiErrorKind::notFound, veri, {}, false, true);

    const std::optional<QString> masaustu =
        nesne && !kodu.isEmpty() ? masaustuMetni(kodu, veri, yazma) : std::nullopt;
    if (yazma) {
        // A write still running keeps its own text, such as the one for ISTEK_SURUYOR, but is
        // marked uncertain like the rest. This comes before the ordinary texts, which would read
        // as a final refusal.
        const bool suruyor = durum == 409 && suruyorKodu(kodu.toUpper());
        if (suruyor || ModulHatasi::yazmaBelirsiz(kurallar(), durum, govde))
            return KafeHata(suruyor && masaustu ? *masaustu : kBelirsiz, durum, tur, veri, kodu, true);
    }
    // A server code changes the text only from status 400 up; a 200 with a code goes through
    // durumMetni().
    const QString metin = masaustu && durum.value_or(0) >= 400 ? *masaustu : durumMetni(durum, mesaj, nesne);
    // A body that is no object, under 400 or without a status, is a broken answer and not a
    // refusal.
    if (!nesne && durum.value_or(0) < 400)
        tur = ApiErrorKind::invalidResponse;
    return KafeHata(metin, durum, tur, veri, kodu);
}

KafeHata KafeHata::den(const std::exception &hata) {
    return modulHatasiDen<KafeHata>(hata, false);
}

KafeHata KafeHata::den(std::exception_ptr hata) {
    return yakala<KafeHata>(std::move(hata));
}

// Judges a failed send, given whether an earlier attempt was uncertain. After a timeout, a retry
// answered 403 stays uncertain, because 403 says nothing about the first attempt; a retry answered
// 422 is returned as it is.
KafeHata KafeHata::gonderimHatasi(std::exception_ptr hata, bool oncekiBelirsiz) {
    try {
        if (hata)
            std::rethrow_exception(hata);
    } catch (const KafeHata &h) {
        if (!h.belirsiz() && oncekiBelirsiz && !h.yazilmadiginaKanit())
            return h.belirsizOlarak();
        return h;
    } catch (...) {
    }
    // A null pointer and exceptions other than KafeHata end here: the outcome is unknown, so it
    // counts as uncertain.
    return KafeHata(kBelirsiz, std::nullopt, ApiErrorKind::invalidResponse, Json::object(), {}, true);
}

QString kfHataMetni(const std::exception &hata) {
    return KafeHata::den(hata).mesaj();
}

QString kfHataMetni(std::exception_ptr hata) {
    return KafeHata::den(std::move(hata)).mesaj();
}

} // namespace tarvix
