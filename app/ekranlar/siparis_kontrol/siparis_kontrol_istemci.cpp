/*
 * Turns the station's three requests into calls on the module transport and their JSON answers
 * into typed results. The two body builders are static and separate from sending. ara() reads the
 * raw answer, since a code that matches no order is a result there and not an error; the other two
 * let the transport check the envelope and read only its "data".
 */
#include "app/ekranlar/siparis_kontrol/siparis_kontrol_istemci.h"

#include "app/ekranlar/ortak/gl_okuyucular.h"
#include "app/ekranlar/ortak/modul_hatalari.h"
#include "app/ekranlar/siparis_kontrol/sk_hata.h"
#include "app/ekranlar/siparis_kontrol/sk_okuyucular.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

namespace {

using namespace std::chrono_literals;

ModulAktarim::Ayar skAyari() {
    // One error reader is built on first use and shared by every client made afterwards.
    static const auto okuyucu = std::make_shared<const ModulHatalari<SkHata>>();
    return {.hatalar = okuyucu, .zarf = ModulAktarim::ZarfKurali::basariSart};
}

const QString kYol = QStringLiteral("/siparis-kontrol/");

// A status of 0 means that no HTTP answer came, so it is passed on as absent and not as a number.
std::optional<int> durumu(const HttpYanit &y) {
    return y.durum ? std::optional<int>(y.durum) : std::nullopt;
}

} // namespace

SiparisKontrolIstemci::SiparisKontrolIstemci(Kapsayici &kapsayici)
    : SiparisKontrolIstemci(kapsayici.al<HttpClient>()) {}

SiparisKontrolIstemci::SiparisKontrolIstemci(HttpClient &client) : aktarim_(client, skAyari()) {}

// "istek_no" is left out when empty instead of being sent as an empty string.
Json SiparisKontrolIstemci::araGovdesi(const QString &barkod, const QString &istekNo) {
    Json g{{"barkod", barkod.toStdString()}, {"kalemler", 1}};
    if (!istekNo.isEmpty())
        g["istek_no"] = istekNo.toStdString();
    return g;
}

// The note is trimmed first, so one made only of spaces is not sent at all.
Json SiparisKontrolIstemci::rafaDonduGovdesi(const QString &pazaryeri, const QString &siparisNo,
                                             const QString &not_) {
    Json g{{"pazaryeri", pazaryeri.toStdString()}, {"siparis_no", siparisNo.toStdString()}};
    if (const QString n = not_.trimmed(); !n.isEmpty())
        g["not"] = n.toStdString();
    return g;
}

// The order of the checks decides the outcome. A non-object body or a status from 400 up throws;
// then "yok", "coklu" or a set "bulunamadi" returns a not-found result; only then is "success"
// required. So status 200 with success false and sonuc "yok" is an ordinary answer, not a failure.
QCoro::Task<SkSonuc> SiparisKontrolIstemci::ara(QString barkod, QString istekNo) {
    // A look-up changes nothing: it goes as a POST but is read as a read.
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = kYol + QStringLiteral("ara"),
                      .govde = araGovdesi(barkod, istekNo),
                      .sureler = {.gonderim = 10000ms, .alim = 20000ms},
                      .yazmaMi = false};
    const HttpYanit y = co_await aktarim_.ham(std::move(istek));
    const Json &g = y.govde;
    if (!g.is_object() || y.durum >= 400)
        throw SkHata::yanittan(durumu(y), g, false);
    const Json veri = skM(azAlan(g, "data"));
    const QString sonuc = skMetin(veri, "sonuc");
    if (sonuc == u"yok" || sonuc == u"coklu" || glB(azAlan(g, "bulunamadi")))
        co_return SkSonuc::bulunamadi(barkod, azS(azAlan(g, "message")), sonuc == u"coklu");
    const Json &basari = azAlan(g, "success");
    // Only a JSON true passes; a missing field, the number 1 or the text "true" throws.
    if (!(basari.is_boolean() && basari.get<bool>()))
        throw SkHata::yanittan(durumu(y), g, false);
    co_return SkSonuc::json(barkod, veri);
}

QCoro::Task<SkIptalSayfasi> SiparisKontrolIstemci::iptaller(SkIptalSorgusu sorgu) {
    ModulIstegi istek{.yol = kYol + QStringLiteral("iptaller"),
                      .sorgu = sorgu.parametreler(),
                      .sureler = {.alim = 45000ms}};
    const Json zarf = co_await aktarim_.zarf(std::move(istek));
    co_return SkIptalSayfasi::json(azAlan(zarf, "data"));
}

QCoro::Task<SkRafaDonduSonucu> SiparisKontrolIstemci::rafaDondu(QString pazaryeri, QString siparisNo,
                                                                QString not_, QString kimlik) {
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = kYol + QStringLiteral("rafa-dondu"),
                      .govde = rafaDonduGovdesi(pazaryeri, siparisNo, not_),
                      .kimlik = kimlik.isEmpty() ? modulIslemIdUret() : kimlik,
                      .sureler = {.alim = 30000ms}};
    const Json zarf = co_await aktarim_.zarf(std::move(istek));
    co_return SkRafaDonduSonucu::json(azAlan(zarf, "data"));
}

} // namespace tarvix
