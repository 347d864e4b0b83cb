/*
 * Talks to the server about warehouse locations: listing, saving, deleting, and finding the
 * location a card is stored in. Small helpers build the query or the body first, then the client's
 * coroutines pass it to the inherited al or gonder and unwrap the answer's "data" object. The
 * lenient readers turn that JSON into records, so an absent field ends as a default value and not
 * as an exception.
 */
#include "app/ekranlar/depo/depo_lokasyonu.h"

#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

using namespace depo_oku;

namespace {

// Trimming makes a text of blanks empty, so parcalar and etiket leave it out like a missing one.
QString metin(const Json &j, const char *alan) {
    return s(azAlan(j, alan)).trimmed();
}

DepoIstemci::Alanlar depoSorgusu(qint64 depoId) {
    // Without the filter the answer covers every warehouse; a negative id counts as 0 here.
    if (depoId <= 0)
        return {};
    return {{QStringLiteral("depo_id"), QString::number(depoId)}};
}

DepoIstemci::Alanlar idSorgusu(qint64 id) {
    return {{QStringLiteral("id"), QString::number(id)}};
}

Json kayitGovdesi(const LokasyonKaydi &k) {
    Json govde = Json::object();
    if (k.id > 0)
        govde["id"] = k.id;
    govde["depo_id"] = k.depoId;
    govde["koridor"] = k.koridor.trimmed().toStdString();
    govde["raf"] = k.raf.trimmed().toStdString();
    govde["goz"] = k.goz.trimmed().toStdString();
    govde["kod"] = k.kod.trimmed().toStdString();
    govde["ad"] = k.ad.trimmed().toStdString();
    return govde;
}

Json silGovdesi(qint64 id) {
    return Json{{"id", id}};
}

} // namespace

DepoLokasyonu DepoLokasyonu::json(const Json &j) {
    DepoLokasyonu l_;
    l_.id = i(azAlan(j, "id"));
    l_.depoId = i(azAlan(j, "depo_id"));
    l_.urunSayisi = i(azAlan(j, "urun_sayisi"));
    l_.koridor = metin(j, "koridor");
    l_.raf = metin(j, "raf");
    l_.goz = metin(j, "goz");
    l_.kod = metin(j, "kod");
    l_.ad = metin(j, "ad");
    return l_;
}

// An empty part takes its label and its separator with it: raf "02" and goz "2" without a koridor
// give "Raf 02 · Göz 2".
QString DepoLokasyonu::parcalar() const {
    QStringList p;
    if (!koridor.isEmpty())
        p << QStringLiteral("Koridor ") + koridor;
    if (!raf.isEmpty())
        p << QStringLiteral("Raf ") + raf;
    if (!goz.isEmpty())
        p << QStringLiteral("Göz ") + goz;
    return p.join(QStringLiteral(" · "));
}

QString DepoLokasyonu::etiket() const {
    // kod "A-02" with ad "Vida" gives "A-02 · Vida"; with ad "A-02" or no ad it is just "A-02".
    return !ad.isEmpty() && ad != kod ? kod + QStringLiteral(" · ") + ad : kod;
}

DepoLokasyonIstemci::DepoLokasyonIstemci(Kapsayici &kapsayici) : DepoIstemci(kapsayici) {}

DepoLokasyonIstemci &depoLokasyonIstemciProvider(Kapsayici &kapsayici) {
    return kapsayici.al<DepoLokasyonIstemci>();
}

QCoro::Task<QList<DepoLokasyonu>> DepoLokasyonIstemci::liste(qint64 depoId) {
    QString yol = QStringLiteral("/depo/lokasyonlar");
    Alanlar sorgu = depoSorgusu(depoId);
    const Json zarf = co_await al(std::move(yol), std::move(sorgu));
    QList<DepoLokasyonu> liste;
    // The reader returns a list of its own, so the loop does not depend on the temporaries made
    // while unwrapping. An entry without a usable id reads as 0 and is dropped.
    for (const Json &o : l(azAlan(m(azAlan(zarf, "data")), "items")))
        if (DepoLokasyonu lokasyon = DepoLokasyonu::json(o); lokasyon.id > 0)
            liste.append(std::move(lokasyon));
    co_return liste;
}

QCoro::Task<DepoLokasyonu> DepoLokasyonIstemci::kaydet(LokasyonKaydi kayit, QString islemId) {
    QString yol = QStringLiteral("/depo/lokasyon-kaydet");
    Json govde = kayitGovdesi(kayit);
    const Json zarf = co_await gonder(std::move(yol), std::move(govde), std::move(islemId));
    // The result is the record as the server answered it, not the one sent; an answer without
    // "lokasyon" gives a record whose id is 0.
    co_return DepoLokasyonu::json(m(azAlan(m(azAlan(zarf, "data")), "lokasyon")));
}

QCoro::Task<Json> DepoLokasyonIstemci::sil(qint64 id, QString islemId) {
    QString yol = QStringLiteral("/depo/lokasyon-sil");
    Json govde = silGovdesi(id);
    co_return co_await gonder(std::move(yol), std::move(govde), std::move(islemId));
}

QCoro::Task<qint64> DepoLokasyonIstemci::kartLokasyonId(qint64 kartId) {
    QString yol = QStringLiteral("/depo/kart");
    Alanlar sorgu = idSorgusu(kartId);
    const Json zarf = co_await al(std::move(yol), std::move(sorgu));
    co_return i(azAlan(m(azAlan(m(azAlan(zarf, "data")), "kart")), "lokasyon_id"));
}

} // namespace tarvix
