/*
 * Sends the reservation calls and turns the answers into typed results. Each write builds its JSON
 * body and goes through yaz, which checks and attaches the request id; the answer is then parsed
 * and refused when it carries no usable id. The object holds just its transport, and the
 * coroutines take their arguments by value, so these survive a suspension.
 */
#include "app/ekranlar/kafe/kafe_rez_istemci.h"

#include "app/ekranlar/kafe/kafe_hata.h"
#include "app/ekranlar/kafe/kafe_istemci.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/ortak/sorgu_alanlari.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

namespace {

// Stands for an answer that arrived but does not prove what happened. The write may have taken
// effect, so a caller cannot treat it as a plain refusal.
KafeHata belirsiz() {
    return KafeHata(KafeHata::kBelirsiz, std::nullopt, ApiErrorKind::invalidResponse, Json::object(), {},
                    true);
}

} // namespace

KafeRezervasyonIstemci::KafeRezervasyonIstemci(Kapsayici &kapsayici)
    : KafeRezervasyonIstemci(kapsayici.al<HttpClient>()) {}

KafeRezervasyonIstemci::KafeRezervasyonIstemci(HttpClient &client)
    : aktarim_(client, KafeIstemci::aktarimAyari()) {}

QCoro::Task<KafeRezListe> KafeRezervasyonIstemci::liste(QString baslangic, QString bitis, QString tarih,
                                                        QString q, QString durum) {
    KafeIstemci::Sorgu sorgu;
    if (!tarih.isEmpty()) {
        sorgu.append({QStringLiteral("tarih"), tarih});
    } else {
        doluAlanlariEkle(sorgu, {{"baslangic", baslangic}, {"bitis", bitis}});
    }
    if (!durum.isEmpty() && durum != u"tumu")
        sorgu.append({QStringLiteral("durum"), durum});
    doluAlanlariEkle(sorgu, {{"q", q.trimmed()}});
    ModulIstegi istek{.yol = QStringLiteral("/kafe/rezervasyonlar"), .sorgu = std::move(sorgu)};
    // The coroutine works on its own copy of the transport, so after the wait it does not reach
    // back into this object.
    const ModulAktarim aktarim = aktarim_;
    const Json veri = co_await aktarim.veri(std::move(istek));
    co_return KafeRezListe::json(veri);
}

// The id is checked before anything is sent. As this is a coroutine, the error reaches the caller
// when the task is awaited.
QCoro::Task<Json> KafeRezervasyonIstemci::yaz(QString yol, Json govde, QString istekId) {
    if (!ksIslemIdGecerli(istekId))
        throw KafeHata(QStringLiteral("Geçersiz istek_id: ") + istekId, std::nullopt,
                       ApiErrorKind::validation);
    // Whatever is not an object is replaced by an empty one, so that the id can be set as a key.
    Json beden = govde.is_object() ? std::move(govde) : Json::object();
    // The body takes its copy of the id first, because the request below moves istekId away. Both
    // places must carry the same value.
    beden["istek_id"] = istekId.toStdString();
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = QStringLiteral("/kafe/") + yol,
                      .govde = std::move(beden),
                      .kimlik = std::move(istekId)};
    const ModulAktarim aktarim = aktarim_;
    co_return co_await aktarim.veri(std::move(istek));
}

// An id below 1 means that the answer names no reservation, even though the call itself came back.
KafeRezYazmaSonucu KafeRezervasyonIstemci::sonuc(const Json &veri) {
    KafeRezYazmaSonucu s = KafeRezYazmaSonucu::json(veri);
    if (s.rezervasyon.id < 1)
        throw belirsiz();
    return s;
}

QCoro::Task<KafeRezYazmaSonucu> KafeRezervasyonIstemci::olustur(KafeRezGovde govde, QString istekId,
                                                                bool zorla) {
    // The first flag of json() tells a new reservation (true) from a change to an existing one
    // (false, in guncelle).
    const Json veri =
        co_await yaz(QStringLiteral("rezervasyon"), govde.json(true, zorla), std::move(istekId));
    co_return sonuc(veri);
}

QCoro::Task<KafeRezYazmaSonucu> KafeRezervasyonIstemci::guncelle(qint64 id, KafeRezGovde govde,
                                                                 QString istekId, bool zorla) {
    const Json veri = co_await yaz(QStringLiteral("rezervasyon/") + QString::number(id),
                                   govde.json(false, zorla), std::move(istekId));
    co_return sonuc(veri);
}

QCoro::Task<KafeRezYazmaSonucu> KafeRezervasyonIstemci::durum(qint64 id, KafeRezDurum hedef, QString istekId,
                                                              bool zorla) {
    Json govde = Json::object();
    govde["durum"] = kafeRezDurumKelimesi(hedef).toStdString();
    // The key is present just for a forced change, as the number 1; otherwise the body has no
    // "zorla" at all.
    if (zorla)
        govde["zorla"] = 1;
    const Json veri =
        co_await yaz(QStringLiteral("rezervasyon/%1/durum").arg(id), std::move(govde), std::move(istekId));
    co_return sonuc(veri);
}

QCoro::Task<KafeRezMasaAcSonucu> KafeRezervasyonIstemci::masaAc(qint64 id, QString istekId, qint64 masaId) {
    Json govde = Json::object();
    // With 0 or less the body names no table.
    if (masaId > 0)
        govde["masa_id"] = masaId;
    const Json veri =
        co_await yaz(QStringLiteral("rezervasyon/%1/masa-ac").arg(id), std::move(govde), std::move(istekId));
    KafeRezMasaAcSonucu s = KafeRezMasaAcSonucu::json(veri);
    // An opened table is answered with its ticket; without one nobody knows whether it opened.
    if (s.adisyon.id < 1)
        throw belirsiz();
    co_return s;
}

KafeRezervasyonIstemci &kafeRezervasyonIstemciProvider(Kapsayici &kapsayici) {
    return kapsayici.al<KafeRezervasyonIstemci>();
}

} // namespace tarvix
