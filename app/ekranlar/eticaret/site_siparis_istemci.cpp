/*
 * Carries the store order requests over one transport and turns each answer into data or a thrown
 * failure. The enveloped calls of EtAktarim share one path: keep the request, send a copy, judge
 * status and body with etZarfKabul, and on refusal build the error from the kept request. That
 * request also matters to the hook set in etAyari, which derives the refused right from its method
 * and reports it to the session. SsIstemci sits on top, with static builders for the larger write
 * bodies and coroutines that post them under an id the caller supplies. The providers at the end
 * run its two reads for the screens.
 */
#include "app/ekranlar/eticaret/et_hata.h"
#include "app/ekranlar/eticaret/site_siparis_istemci.h"

#include "app/ekranlar/eticaret/et_ortak.h"
#include "app/ekranlar/ortak/istek_kimligi.h"
#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/ekranlar/ortak/modul_hatalari.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QPointer>
#include <QUrl>

namespace tarvix {

namespace {

ModulAktarim::Ayar etAyari(std::shared_ptr<const EtAktarim::ReddiBildir> bildir) {
    // The error reader is created once and shared by every transport made here.
    static const auto okuyucu = std::make_shared<const ModulHatalari<EtHata>>();
    ModulAktarim::Ayar ayar{.hatalar = okuyucu, .zarf = ModulAktarim::ZarfKurali::durumVeBasari};
    ayar.reddedildi = [bildir](const ModulHatasi &, const ModulIstegi &istek) {
        // An empty std::function throws when called, so a client built without a callback has to
        // be tested for here.
        if (*bildir)
            (*bildir)(EtAktarim::yetenekIcin(QString::fromLatin1(istek.yontem)));
    };
    return ayar;
}

EtAktarim::ReddiBildir oturumdanBildirici(Kapsayici &oturum) {
    // Held weakly, because the callback lives inside the transport's settings and may be called
    // after the session's YetkiReddi is gone.
    QPointer<YetkiReddi> ret = &yetkiReddiProvider(oturum);
    return [ret](const QString &anahtar) {
        if (ret)
            ret->ekle(anahtar);
    };
}

const QString kYgYolu = QStringLiteral("/eticaret/site-yg/");

} // namespace

QString ssKimlikUret() {
    return istekKimligi(u"ss-");
}

EtAktarim::EtAktarim(HttpClient &istemci, ReddiBildir reddiBildir)
    : aktarim_(istemci, etAyari(std::make_shared<const ReddiBildir>(std::move(reddiBildir)))) {}

QString EtAktarim::siparisYolu(const QString &no) {
    // Percent-encoding yields plain ASCII, so fromLatin1 loses nothing: "12/3" becomes "12%2F3"
    // and stays a single segment.
    return QStringLiteral("/eticaret/siparis/") + QString::fromLatin1(QUrl::toPercentEncoding(no));
}

QString EtAktarim::yetenekIcin(const QString &yontem) {
    // The comparison ignores case. Any method other than GET, an empty one included, counts as a
    // write.
    return yontem.toUpper() == u"GET" ? QStringLiteral("ecommerce.view") : kEtDuzenleme;
}

QCoro::Task<HttpYanit> EtAktarim::ham(QString yol, QList<std::pair<QString, QString>> sorgu) const {
    ModulIstegi istek{.yol = std::move(yol), .sorgu = std::move(sorgu)};
    co_return co_await aktarim_.ham(std::move(istek));
}

void EtAktarim::reddet(const HttpYanit &yanit, QString yol) const {
    // The request is rebuilt from the path alone and keeps the default method, so this overload
    // suits the answers of the path-based ham(). Other requests need the overload that takes the
    // ModulIstegi.
    const ModulIstegi istek{.yol = std::move(yol)};
    std::rethrow_exception(aktarim_.yanitHatasi(yanit, istek));
}

QCoro::Task<Json> EtAktarim::al(QString yol, QList<std::pair<QString, QString>> sorgu) const {
    const ModulIstegi istek{.yol = yol, .sorgu = std::move(sorgu)};
    // ham() consumes the request it is given. The original stays behind because a failure is built
    // from it after the answer has arrived.
    ModulIstegi giden = istek;
    HttpYanit y = co_await aktarim_.ham(std::move(giden));
    if (!etZarfKabul(y.durum, y.govde))
        std::rethrow_exception(aktarim_.yanitHatasi(y, istek));
    // A member of a local is not moved implicitly on return, so without std::move the whole JSON
    // body would be copied.
    co_return std::move(y.govde);
}

QCoro::Task<HttpYanit> EtAktarim::hamIstek(ModulIstegi istek) const {
    co_return co_await aktarim_.ham(std::move(istek));
}

// For answers of hamIstek(): pass the same request that was sent, since its method decides which
// right a refusal is reported under.
void EtAktarim::reddet(const HttpYanit &yanit, const ModulIstegi &istek) const {
    std::rethrow_exception(aktarim_.yanitHatasi(yanit, istek));
}

QCoro::Task<Json> EtAktarim::zarf(ModulIstegi istek) const {
    ModulIstegi giden = istek;
    HttpYanit y = co_await aktarim_.ham(std::move(giden));
    if (!etZarfKabul(y.durum, y.govde))
        std::rethrow_exception(aktarim_.yanitHatasi(y, istek));
    co_return std::move(y.govde);
}

QCoro::Task<Json> EtAktarim::gonder(QString yol, Json govde, QString kimlik) const {
    // The method must be set on the kept request as well as on the sent copy: through it a refused
    // write is reported as kEtDuzenleme.
    const ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                            .yol = std::move(yol),
                            .govde = std::move(govde),
                            .kimlik = kimlik};
    ModulIstegi giden = istek;
    HttpYanit y = co_await aktarim_.ham(std::move(giden));
    if (!etZarfKabul(y.durum, y.govde))
        std::rethrow_exception(aktarim_.yanitHatasi(y, istek));
    co_return std::move(y.govde);
}

SsIstemci::SsIstemci(Kapsayici &oturum) : SsIstemci(oturum.al<HttpClient>(), oturumdanBildirici(oturum)) {}

SsIstemci::SsIstemci(HttpClient &istemci, EtAktarim::ReddiBildir reddiBildir)
    : aktarim_(istemci, std::move(reddiBildir)) {}

QCoro::Task<SsPanel> SsIstemci::panel(SsPanelSorgu sorgu) const {
    const QString yol = QStringLiteral("/eticaret/siparis-paneli");
    // Uses ham() because al() would throw on a refused envelope before "ayarli" could be looked
    // at.
    HttpYanit y = co_await aktarim_.ham(yol, sorgu.parametreler());
    // A store that is not set up answers so in its data, whatever the envelope says: no error.
    const Json veri = azM(azAlan(y.govde, "data"));
    // Only a present "ayarli" that reads as false ends here with the empty panel. An absent one
    // says nothing, and the envelope decides as usual.
    if (const Json &ayarli = azAlan(veri, "ayarli"); !ayarli.is_null() && !et::bayrak(ayarli))
        co_return SsPanel{};
    // reddet() does not return, so the parsing below runs on accepted answers only.
    if (!etZarfKabul(y.durum, y.govde))
        aktarim_.reddet(y, yol);
    co_return SsPanel::oku(veri);
}

QCoro::Task<SsDetay> SsIstemci::detay(QString no) const {
    const Json zarf = co_await aktarim_.al(EtAktarim::siparisYolu(no));
    co_return SsDetay::oku(azM(azAlan(zarf, "data")));
}

Json SsIstemci::ygOlusturGovdesi(const QString &no, const QMap<qint64, qint64> &secim, const QString &sebep,
                                 const QString &aciklama, const std::optional<SsElleKargo> &elle) {
    // JSON object keys are text, so the ids are written as strings: a selection of 2 for id 101
    // becomes {"101": 2}. QMap yields them in ascending id order.
    Json s = Json::object();
    for (auto it = secim.begin(); it != secim.end(); ++it)
        s[std::to_string(it.key())] = it.value();
    Json g{{"no", no.toStdString()},
           {"secim", s},
           {"sebep", sebep.toStdString()},
           {"aciklama", aciklama.toStdString()}};
    // Without manual shipping data these four keys are absent, not empty. The charge passes
    // through etGovdeTutari, while the company and tracking texts go as typed.
    if (elle) {
        g["yontem"] = "elle";
        g["kargo_firma"] = elle->firma.toStdString();
        g["kargo_takip"] = elle->takip.toStdString();
        g["kargo_bedeli"] = etGovdeTutari(elle->bedel).toStdString();
    }
    return g;
}

Json SsIstemci::ygElleGovdesi(qint64 id, const SsElleKargo &elle) {
    return Json{{"id", id},
                {"kargo_firma", elle.firma.toStdString()},
                {"kargo_takip", elle.takip.toStdString()},
                {"kargo_bedeli", etGovdeTutari(elle.bedel).toStdString()}};
}

Json SsIstemci::ygDurumGovdesi(qint64 id, const QString &durum, bool sms, bool eposta, bool bildirim) {
    // A flag key exists only when its channel is chosen: with sms alone the body holds id, durum
    // and "sms" 1.
    Json g{{"id", id}, {"durum", durum.toStdString()}};
    if (sms)
        g["sms"] = 1;
    if (eposta)
        g["eposta"] = 1;
    if (bildirim)
        g["bildirim"] = 1;
    return g;
}

Json SsIstemci::giderKaydetGovdesi(const QString &no, const QString &tutar, const QString &aciklama,
                                   const QString &firma) {
    return Json{{"no", no.toStdString()},
                {"tutar", etGovdeTutari(tutar).toStdString()},
                {"aciklama", aciklama.toStdString()},
                {"firma", firma.toStdString()}};
}

// The id comes from the caller and is never made here, so repeating the same write under the same
// id stays the caller's decision.
QCoro::Task<Json> SsIstemci::ygOlustur(Json govde, QString kimlik) const {
    co_return co_await aktarim_.gonder(kYgYolu + QStringLiteral("olustur"), std::move(govde),
                                       std::move(kimlik));
}

QCoro::Task<Json> SsIstemci::ygElle(Json govde, QString kimlik) const {
    co_return co_await aktarim_.gonder(kYgYolu + QStringLiteral("elle"), std::move(govde), std::move(kimlik));
}

QCoro::Task<QString> SsIstemci::ygDurum(Json govde, QString kimlik) const {
    const Json zarf =
        co_await aktarim_.gonder(kYgYolu + QStringLiteral("durum"), std::move(govde), std::move(kimlik));
    // The notice is read from inside "data", unlike the action client's yaz, which returns the
    // envelope's own "message".
    co_return et::metin(azAlan(azM(azAlan(zarf, "data")), "bildirim"));
}

QCoro::Task<Json> SsIstemci::ygIptal(qint64 id, QString kimlik) const {
    Json govde{{"id", id}};
    co_return co_await aktarim_.gonder(kYgYolu + QStringLiteral("iptal"), std::move(govde),
                                       std::move(kimlik));
}

QCoro::Task<Json> SsIstemci::giderKaydet(Json govde, QString kimlik) const {
    co_return co_await aktarim_.gonder(kYgYolu + QStringLiteral("gider-kaydet"), std::move(govde),
                                       std::move(kimlik));
}

QCoro::Task<Json> SsIstemci::giderSil(QString no, QString kimlik) const {
    // The order number travels in the body here, not in the path, so it is not percent-encoded.
    Json govde{{"no", no.toStdString()}};
    co_return co_await aktarim_.gonder(kYgYolu + QStringLiteral("gider-sil"), std::move(govde),
                                       std::move(kimlik));
}

SsIstemci &ssIstemciProvider(Kapsayici &oturum) {
    return oturum.al<SsIstemci>();
}

SsPanelSaglayici::SsPanelSaglayici(Kapsayici &oturum)
    : SaglayiciAilesi([&c = ssIstemciProvider(oturum)](SsPanelSorgu s) { return c.panel(std::move(s)); }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(SsPanelSaglayici, ssPanelProvider)

SsDetaySaglayici::SsDetaySaglayici(Kapsayici &oturum)
    : SaglayiciAilesi([&c = ssIstemciProvider(oturum)](QString no) { return c.detay(std::move(no)); }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(SsDetaySaglayici, ssDetayProvider)

} // namespace tarvix
