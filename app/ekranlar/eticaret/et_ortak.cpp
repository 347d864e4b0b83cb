/*
 * Turns what the server, the network and the user hand the web store into the forms its screens
 * work with. Failures of differing types are brought to one EtHata by way of a single rule table
 * of Turkish texts, and etHataMetni takes the shown text from it, while the retry rule looks at
 * the raw exception instead. The number readers in et accept a value sent as a number or as text
 * and fall back to a default when it does not read. Apart from constants and the rule table,
 * nothing here keeps state between calls.
 */
#include "app/ekranlar/eticaret/et_hata.h"
#include "app/ekranlar/eticaret/et_ortak.h"
#include "app/ekranlar/eticaret/et_sekmeler.h"

#include "app/core/metin.h"
#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/ekranlar/ortak/program_hatasi.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/ortak/zarf_kabulu.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <cmath>

namespace tarvix {

namespace {

const QString kZamanAsimi = QStringLiteral("Sunucu yanıt vermedi. Lütfen tekrar deneyin.");

// The server's message may replace a status's text only when it is safe to show.
DurumMetni satir(int durum, const char *metin) {
    return {durum, QString::fromUtf8(metin), SunucuMetni::guvenli, 300};
}

// Keys and paths are plain ASCII, so Latin-1 will do for them; labels hold Turkish letters in
// UTF-8, which fromLatin1 would turn into two wrong characters apiece.
DpxSekme sekme(const char *anahtar, const char *etiket, const char *hedef, char32_t simge, bool web = false) {
    DpxSekme s;
    s.anahtar = QString::fromLatin1(anahtar);
    s.etiket = QString::fromUtf8(etiket);
    s.hedef = QString::fromLatin1(hedef);
    s.simge = Ikon{simge};
    s.web = web;
    return s;
}

} // namespace

EtHata::EtHata(QString mesaj, std::optional<int> kod, ApiErrorKind tur, Json veri, bool belirsiz,
               bool reddedildi)
    : ModulHatasi(std::move(mesaj), kod, tur, std::move(veri), QString(), belirsiz, reddedildi) {}

EtHata::EtHata(ModulHatasi temel) : ModulHatasi(std::move(temel)) {}

const ModulHataKurallari &EtHata::kurallar() {
    // Built on the first call and kept, so the returned reference stays valid for later callers. A
    // time-out and a missing answer share one text.
    static const ModulHataKurallari k{
        .durumlar = {satir(401, "Oturumunuz sona erdi. Lütfen tekrar giriş yapın."),
                     satir(403, "Bu işlem için yetkiniz bulunmuyor."),
                     satir(404, "İstenen kayıt bulunamadı."), satir(409, "İşlem mevcut verilerle çakışıyor."),
                     satir(422, "Girilen bilgileri kontrol edin."),
                     satir(429, "Çok fazla istek gönderildi. Lütfen kısa süre sonra tekrar deneyin.")},
        .sunucuSiniri = 300,
        .zamanAsimi = kZamanAsimi,
        .yanitYok = kZamanAsimi,
        .beklenmeyenTuru = ApiErrorKind::unknown,
        // Every 403 of the store's order routes is the server refusing the right.
        .yetkiReddi = [](const QString &, const Json &) { return true; },
    };
    return k;
}

EtHata EtHata::yanittan(std::optional<int> durum, const Json &govde, bool yazma) {
    return EtHata(ModulHatasi::yanittan(kurallar(), durum, govde, yazma));
}

EtHata EtHata::aktarimdan(const HttpHatasi &hata, bool yazma) {
    // A failure that carries an answer is judged by that answer; a status of 0 in it is passed on
    // as no status.
    if (const auto &yanit = hata.yanit())
        return yanittan(yanit->durum ? std::optional<int>(yanit->durum) : std::nullopt, yanit->govde, yazma);
    EtHata h(ModulHatasi::aktarimdan(kurallar(), hata, yazma));
    // The certificate text replaces the general one only when the outcome is certain. The new
    // EtHata has belirsiz at its default of false, so replacing an uncertain write's failure would
    // lose the mark that it may have been carried out.
    if (!h.belirsiz() && hata.tur() == HttpHataTuru::gecersizSertifika)
        return EtHata(kSertifika, std::nullopt, ApiErrorKind::network);
    return h;
}

EtHata EtHata::den(const std::exception &hata) {
    // The order of these casts matters: an EtHata is also a ModulHatasi, and caught here first it
    // is copied as it stands instead of being wrapped again.
    if (const auto *e = dynamic_cast<const EtHata *>(&hata))
        return *e;
    if (const auto *m = dynamic_cast<const ModulHatasi *>(&hata))
        return EtHata(*m);
    if (const auto *http = dynamic_cast<const HttpHatasi *>(&hata))
        return aktarimdan(*http);
    if (dynamic_cast<const ApiException *>(&hata))
        return EtHata(ModulHatasi::den(kurallar(), hata));
    // A failure of another type gets the general text; its own what() does not reach the screen.
    return EtHata(kTamamlanamadi, std::nullopt, ApiErrorKind::unknown);
}

EtHata EtHata::den(std::exception_ptr hata) {
    return yakala<EtHata>(std::move(hata));
}

QString etHataMetni(std::exception_ptr hata) {
    if (!hata)
        return EtHata::kTamamlanamadi;
    return EtHata::den(std::move(hata)).message();
}

bool etZarfKabul(int durum, const Json &govde) {
    if (zarfKabul(durum, govde))
        return true;
    if (!govde.is_object())
        return false;
    const auto it = govde.find("success");
    return it != govde.end() && it->is_boolean() && it->get<bool>();
}

std::optional<std::chrono::milliseconds> etYenidenDene(int deneme, std::exception_ptr hata) {
    // Tries 0 to 9 may get a delay; from 10 on the failure stands.
    if (deneme >= 10)
        return std::nullopt;
    try {
        // Rethrown only to sort it by type. With no exception given, nothing is thrown and the
        // delay below applies.
        if (hata)
            std::rethrow_exception(hata);
    } catch (const ApiException &e) {
        // A refused right or a path the server lacks answers the same again: asked ten times, the
        // screen turned for over half a minute (it shows the failure only after the last retry).
        // A time-out or "too many requests" may pass.
        if (e.kod() && *e.kod() >= 400 && *e.kod() < 500 && *e.kod() != 408 && *e.kod() != 429)
            return std::nullopt;
    } catch (const std::exception &e) {
        // Reached only by what is not an ApiException. A programming fault ends the tries; other
        // exceptions, and thrown objects outside std::exception, go on to the delay.
        if (programHatasi(e))
            return std::nullopt;
    } catch (...) {
    }
    // The shift stops at 5, so the delays run 200, 400, 800, 1600, 3200 and then 6400 ms for tries
    // 5 to 9, together 38.2 seconds.
    const qint64 ms = std::min<qint64>(200LL << std::min(deneme, 5), 6400);
    return std::chrono::milliseconds(ms);
}

QList<DpxSekme> etSekmeleri() {
    return {
        sekme("genel", "Genel Bakış", "/eticaret", 0xf201),
        sekme("siparis", "Site Siparişleri", "/eticaret/site/siparisler", 0xf07a),
        sekme("ssy", "E-Ticaret SSY", "/eticaret/ssy", 0xf021),
        sekme("katalog", "Kategori & Marka", "/eticaret/kategori-marka", 0xf02c),
        sekme("fiyat", "Toplu Fiyat", "/eticaret/toplu-fiyat", 0xf3ff),
        sekme("kampanya", "Kampanyalar", "/eticaret/site/kampanya/kampanyalar", 0xf02b),
        sekme("ayarlar", "Ayarlar", "/eticaret/ayarlar", 0xf013, true),
    };
}

QString etGorselAdresi(const QString &adres, const QString &panelTabani) {
    const QString a = adres.trimmed();
    if (a.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
        a.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return a;
    // An address that names a host but no scheme. It has to be tested before the slashes are
    // stripped below, or the host would be taken for a folder of the panel.
    if (a.startsWith(QLatin1String("//")))
        return QStringLiteral("https:") + a;
    QString yol = a;
    while (yol.startsWith(u'/'))
        yol.remove(0, 1);
    // Slashes are taken from both sides of the joint and one is put back: "base/" with
    // "/img/a.png" gives "base/img/a.png".
    QString taban = panelTabani;
    while (taban.endsWith(u'/'))
        taban.chop(1);
    return taban + u'/' + yol;
}

DpxSayiKurali etTutarKurali() {
    DpxSayiKurali k;
    k.nokta = DpxNokta::ondalik;
    return k;
}

DpxSayiKurali etOranKurali() {
    DpxSayiKurali k = DpxSayiKurali::oran();
    k.nokta = DpxNokta::ondalik;
    return k;
}

QString etGovdeTutari(const QString &metin) {
    if (const std::optional<double> d = dpxSayiOku(metin, etTutarKurali()))
        return dpxSayiMetni(*d);
    return metin.trimmed();
}

// The typed text and the text it is sought in both have to pass through here, or letters differing
// only in case would not match.
QString etAramaMetni(const QString &metin) {
    return kucukHarfTr(metin.trimmed());
}

namespace et {

QString metin(const Json &v) {
    return crS(v);
}

qint64 tam(const Json &v) {
    // nlohmann's is_number_integer is true for unsigned numbers too. Those above INT64_MAX are
    // held at INT64_MAX, where a plain cast would give a negative number.
    if (v.is_number_integer())
        return v.is_number_unsigned() ? qint64(std::min<quint64>(v.get<quint64>(), quint64(INT64_MAX)))
                                      : v.get<qint64>();
    if (v.is_number_float()) {
        const double d = v.get<double>();
        return std::isfinite(d) ? qint64(std::trunc(d)) : 0;
    }
    if (!v.is_string())
        return 0;
    // The whole text has to be an integer: " 42 " gives 42, while "12.5" gives 0 rather than 12.
    bool ok = false;
    const qint64 n = QString::fromStdString(v.get<std::string>()).trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

double reel(const Json &v) {
    if (v.is_number()) {
        const double d = v.get<double>();
        return std::isfinite(d) ? d : 0;
    }
    if (!v.is_string())
        return 0;
    bool ok = false;
    const double d = QString::fromStdString(v.get<std::string>()).trimmed().toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0;
}

// Keeps "no value" apart from zero, which reel cannot: "" and "abc" give none, "0" gives 0. A
// boolean, array or object gives none as well.
std::optional<double> secimliReel(const Json &v) {
    if (v.is_null())
        return std::nullopt;
    if (v.is_number())
        return reel(v);
    if (!v.is_string())
        return std::nullopt;
    const QString s = QString::fromStdString(v.get<std::string>()).trimmed();
    if (s.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double d = s.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

bool bayrak(const Json &v) {
    if (v.is_boolean())
        return v.get<bool>();
    if (v.is_number())
        return v.get<double>() == 1.0;
    // The text is compared untrimmed, so " 1" and "true" are both false.
    return v.is_string() && v.get<std::string>() == "1";
}

QList<Json> nesneler(const Json &v) {
    return azNesneler(v);
}

} // namespace et

bool etDuzenleyebilir(Kapsayici &oturum) {
    // Without a notifier or a signed-in user the answer is no. The refusal record is asked only
    // after the user's own right, and when the session has no such record that right alone
    // decides.
    const AuthNotifier *auth = oturum.bul<AuthNotifier>();
    if (!auth || !auth->state().user || !auth->state().user->can(kEtDuzenleme))
        return false;
    if (const YetkiReddi *ret = oturum.bul<YetkiReddi>())
        return !ret->reddedildi(kEtDuzenleme);
    return true;
}

} // namespace tarvix
