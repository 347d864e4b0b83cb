#include "app/ekranlar/satis_emri/satis_emri_istemci.h"

#include "app/ekranlar/ortak/az_istemci.h"
#include "app/ekranlar/ortak/istek_kimligi.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

namespace {

Json emirGovdesi(qint64 emirId) {
    Json g = Json::object();
    g["emir_id"] = emirId;
    return g;
}

// An answer that leaves a write's outcome open: any 5xx, or a body that is no envelope.
bool belirsizYanit(const HttpYanit &yanit) {
    if (yanit.durum >= 500)
        return true;
    if (!yanit.govde.is_object())
        return true;
    const auto basari = yanit.govde.find("success");
    return basari == yanit.govde.end() || !basari->is_boolean();
}

bool belirsizAktarim(HttpHataTuru tur) {
    return tur == HttpHataTuru::alimZamanAsimi || tur == HttpHataTuru::gonderimZamanAsimi ||
           tur == HttpHataTuru::yanitsizKoptu;
}

} // namespace

SeBelirsizYazma::SeBelirsizYazma(std::optional<int> kod)
    : ApiException(kMetin, kod, kod && *kod >= 500 ? ApiErrorKind::server : ApiErrorKind::network) {}

SatisEmriIstemci::SatisEmriIstemci(Kapsayici &kapsayici) : SatisEmriIstemci(kapsayici.al<HttpClient>()) {}

SatisEmriIstemci::SatisEmriIstemci(HttpClient &istemci) : istemci_(istemci) {}

QCoro::Task<Json> SatisEmriIstemci::oku(QString yol, QString sekme) {
    AzSorgu sorgu;
    if (!sekme.isNull())
        sorgu.append({QStringLiteral("sekme"), sekme});
    AzIstemci az(istemci_);
    co_return co_await az.get(std::move(yol), std::move(sorgu));
}

QCoro::Task<QString> SatisEmriIstemci::yaz(QString yol, Json govde) {
    AzIstemci az(istemci_);
    co_return co_await az.post(std::move(yol), std::move(govde));
}

QCoro::Task<SatisEmriListesi> SatisEmriIstemci::hazirlik(QString sekme) {
    const Json veri = co_await oku(QStringLiteral("/satis-emri/hazirlik"), std::move(sekme));
    co_return SatisEmriListesi::json(veri);
}

QCoro::Task<SatisEmriListesi> SatisEmriIstemci::kuyruk(QString sekme) {
    const Json veri = co_await oku(QStringLiteral("/satis-emri/kuyruk"), std::move(sekme));
    co_return SatisEmriListesi::json(veri);
}

QCoro::Task<SatisEmriDetay> SatisEmriIstemci::detay(qint64 emirId) {
    const Json veri = co_await oku(QStringLiteral("/satis-emri/hazirlik/") + QString::number(emirId), QString());
    co_return SatisEmriDetay::json(veri);
}

QCoro::Task<QString> SatisEmriIstemci::hazirla(qint64 emirId, Json hedefler) {
    Json g = emirGovdesi(emirId);
    g["hedefler"] = hedefler.is_object() ? std::move(hedefler) : Json::object();
    co_return co_await yaz(QStringLiteral("/satis-emri/hazirla"), std::move(g));
}

QCoro::Task<QString> SatisEmriIstemci::rezerveTamamla(qint64 emirId) {
    co_return co_await yaz(QStringLiteral("/satis-emri/rezerve-tamamla"), emirGovdesi(emirId));
}

QCoro::Task<QString> SatisEmriIstemci::kalanIptal(qint64 emirId) {
    co_return co_await yaz(QStringLiteral("/satis-emri/kalan-iptal"), emirGovdesi(emirId));
}

QCoro::Task<QString> SatisEmriIstemci::iptal(qint64 emirId, QString neden) {
    Json g = emirGovdesi(emirId);
    g["neden"] = neden.toStdString();
    co_return co_await yaz(QStringLiteral("/satis-emri/iptal"), std::move(g));
}

QCoro::Task<QString> SatisEmriIstemci::harici(qint64 emirId, QString faturaNo) {
    Json g = emirGovdesi(emirId);
    g["fatura_no"] = faturaNo.toStdString();
    co_return co_await yaz(QStringLiteral("/satis-emri/harici"), std::move(g));
}

QCoro::Task<QString> SatisEmriIstemci::iade(qint64 emirId, Json adetler, QString neden, QString kimlik) {
    Json g = emirGovdesi(emirId);
    g["adetler"] = adetler.is_object() ? std::move(adetler) : Json::object();
    g["neden"] = neden.toStdString();
    HttpIstek istek{.yontem = QByteArrayLiteral("POST"), .yol = QStringLiteral("/satis-emri/iade"), .govde = std::move(g)};
    istek.baslikKoy(QByteArrayLiteral("X-Istek-Kimligi"), kimlik.toUtf8());
    std::optional<HttpYanit> yanit;
    try {
        yanit = co_await istemci_.gonder(std::move(istek));
    } catch (const HttpHatasi &hata) {
        if (belirsizAktarim(hata.tur()))
            throw SeBelirsizYazma(std::nullopt);
        throw hata.apiException();
    }
    if (belirsizYanit(*yanit))
        throw SeBelirsizYazma(yanit->durum);
    const Json zarf = unwrapOrThrow(*yanit);
    const auto mesaj = zarf.find("message");
    co_return mesaj == zarf.end() ? QString() : se::metin(*mesaj);
}

SatisEmriIstemci &satisEmriIstemciProvider(Kapsayici &kapsayici) {
    return kapsayici.al<SatisEmriIstemci>();
}

QString seIstekKimligi() {
    return istekKimligi(u"se-");
}

QString seHataMetni(std::exception_ptr hata) {
    try {
        if (hata)
            std::rethrow_exception(hata);
    } catch (const ApiException &e) {
        return e.message();
    } catch (...) {
    }
    return QStringLiteral("İşlem tamamlanamadı, tekrar deneyin.");
}

} // namespace tarvix
