// The warehouse client's currency operations, over its transport.
#include "app/ekranlar/depo/doviz/depo_doviz_istemci.h"

#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/doviz/doviz_kayitlari.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

namespace {

// The text comes from the envelope's own "message" field, beside "data"; mesajliYazma runs it on
// the answer of each write that reports in words.
QString mesaj(const Json &zarf) {
    return depo_oku::s(azAlan(zarf, "message"));
}

Json bosGovde() {
    return Json::object();
}

Json otomatikGovdesi(bool acik) {
    // The flag travels as text, not as a JSON boolean: false becomes {"acik": "0"}.
    return Json{{"acik", acik ? "1" : "0"}};
}

} // namespace

// The query is taken by value, so the coroutine's frame owns it while the request is under way.
QCoro::Task<DovizSayfasi> DepoDovizIstemci::dovizSayfasi(DovizSorgusu sorgu) {
    QString yol = QStringLiteral("/depo/doviz");
    Alanlar alanlar = sorgu.sorgu();
    const Json zarf = co_await al(std::move(yol), std::move(alanlar));
    co_return DovizSayfasi::fromJson(azAlan(zarf, "data"));
}

QCoro::Task<QString> DepoDovizIstemci::dovizAyarKaydet(Json ayarlar) {
    return mesajliYazma(QStringLiteral("/depo/doviz-ayar"), std::move(ayarlar));
}

QCoro::Task<QString> DepoDovizIstemci::dovizOtomatik(bool acik) {
    return mesajliYazma(QStringLiteral("/depo/doviz-otomatik"), otomatikGovdesi(acik));
}

QCoro::Task<QString> DepoDovizIstemci::dovizFrenOnay() {
    return mesajliYazma(QStringLiteral("/depo/doviz-fren-onay"), bosGovde());
}

// Posts like the writes but answers with the envelope's "data", so it cannot go through
// mesajliYazma, which keeps only the message.
QCoro::Task<DovizOnizleme> DepoDovizIstemci::dovizOnizle() {
    QString yol = QStringLiteral("/depo/doviz-onizle");
    Json govde = bosGovde();
    const Json zarf = co_await gonder(std::move(yol), std::move(govde));
    co_return DovizOnizleme::fromJson(azAlan(zarf, "data"));
}

QCoro::Task<QString> DepoDovizIstemci::dovizGuncelle() {
    return mesajliYazma(QStringLiteral("/depo/doviz-guncelle"), bosGovde());
}

QCoro::Task<QString> DepoDovizIstemci::dovizKurYenile() {
    return mesajliYazma(QStringLiteral("/depo/doviz-kur-yenile"), bosGovde());
}

// Path and body are by-value parameters, so the callers, plain functions that return this task,
// may end before the answer comes. An exception from gonder leaves through the task and mesaj is
// not reached.
QCoro::Task<QString> DepoDovizIstemci::mesajliYazma(QString yol, Json govde) {
    const Json zarf = co_await gonder(std::move(yol), std::move(govde));
    co_return mesaj(zarf);
}

DepoDovizIstemci &depoDovizIstemciProvider(Kapsayici &kapsayici) {
    return kapsayici.al<DepoDovizIstemci>();
}

} // namespace tarvix
