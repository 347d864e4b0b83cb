/*
 * Carries out the cheque and note operations as requests of the session's client and parses the
 * answers into the screen's value types. Reads go through getir and are parsed as they come;
 * writes go through yaz, whose envelope veriOku opens first; the export returns from indir as a
 * file. The account search and the three cached providers at the end run on the same client
 * object, taken from the session container.
 */
#include "app/ekranlar/finans/cek_senet/cs_istemci.h"

#include "app/core/tr_bicim.h"
#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/finans/finans_yardim.h"
#include "app/ekranlar/finans/finans_yetki.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

namespace {

// Gives the path of one record with an optional action behind it: id 7 with "/durum" becomes
// "/finans/cek-senet/7/durum", and without a suffix it stops at the 7.
QString kayitYolu(qint64 id, const char *son = "") {
    return QStringLiteral("/finans/cek-senet/") + QString::number(id) + QLatin1String(son);
}

} // namespace

QCoro::Task<CsListesi> CsIstemci::liste(CsSorgusu sorgu) const {
    QString yol = QStringLiteral("/finans/cek-senet");
    Sorgu q = sorgu.sorgu();
    const Json veri = co_await getir(std::move(yol), std::move(q));
    // Only q was moved into the request, so sorgu is still intact and its limit can go to the
    // parser beside the answer.
    co_return CsListesi::json(veri, sorgu.limit);
}

QCoro::Task<CsDetay> CsIstemci::detay(qint64 id) const {
    QString yol = kayitYolu(id);
    const Json veri = co_await getir(std::move(yol));
    co_return CsDetay::json(veri);
}

QCoro::Task<CsFormSecenekleri> CsIstemci::formSecenekleri() const {
    QString yol = QStringLiteral("/finans/cek-senet/form-secenekleri");
    const Json veri = co_await getir(std::move(yol));
    co_return CsFormSecenekleri::json(veri);
}

QCoro::Task<CsKayitSonucu> CsIstemci::kaydet(qint64 id, Json govde, QString kimlik) const {
    QString yol = id < 1 ? QStringLiteral("/finans/cek-senet") : kayitYolu(id);
    const Json zarf = co_await yaz(std::move(yol), std::move(govde), std::move(kimlik));
    // Every id below 1 is brought to 0 for the parser, matching the path choice above: -3 and 0
    // both write to the collection, while 7 writes to "/finans/cek-senet/7" and passes 7 on.
    co_return CsKayitSonucu::json(veriOku(zarf), id < 1 ? 0 : id);
}

QCoro::Task<CsDurumSonucu> CsIstemci::durumDegistir(qint64 id, Json govde, QString kimlik) const {
    QString yol = kayitYolu(id, "/durum");
    const Json zarf = co_await yaz(std::move(yol), std::move(govde), std::move(kimlik));
    co_return CsDurumSonucu::json(veriOku(zarf));
}

QCoro::Task<CsKayitSonucu> CsIstemci::sil(qint64 id, QString kimlik) const {
    QString yol = kayitYolu(id, "/sil");
    const Json zarf = co_await yaz(std::move(yol), Json::object(), std::move(kimlik));
    co_return CsKayitSonucu::json(veriOku(zarf), id);
}

QCoro::Task<FinDosya> CsIstemci::disaAktar(CsSorgusu sorgu) const {
    QString yol = QStringLiteral("/finans/cek-senet/disa-aktar");
    Sorgu q = sorgu.disaAktarSorgusu();
    co_return co_await indir(std::move(yol), std::move(q));
}

QCoro::Task<QList<CsCariAday>> CsIstemci::cariAra(QString metin) const {
    // The account list's own query: every type, active, by name, ten on the first page.
    Sorgu q{{QStringLiteral("durum"), QStringLiteral("aktif")},
            {QStringLiteral("q"), metin.trimmed()},
            {QStringLiteral("siralama"), QStringLiteral("az")},
            {QStringLiteral("limit"), QStringLiteral("10")},
            {QStringLiteral("sayfa"), QStringLiteral("1")}};
    QString yol = QStringLiteral("/cari");
    const Json veri = co_await getir(std::move(yol), std::move(q));
    QList<CsCariAday> l;
    for (const Json &o : crL(azAlan(veri, "items"))) {
        const qint64 id = crI(azAlan(o, "id"));
        // The windows test an account with "id > 0", so an entry without a positive id could not
        // count as picked. Skipping it can leave fewer entries than the limit asked for.
        if (id < 1)
            continue;
        QString ad = crIlk(o, {"baslik", "unvan", "ad", "adi_soyadi"});
        const Json &bakiye = crYoksa(o, "bakiye", "acilis_bakiyesi");
        l.append({.id = id,
                  .ad = ad.isEmpty() ? QStringLiteral("—") : ad,
                  .tip = cariTipNormal(crS(azAlan(o, "cari_tipi"))),
                  .bakiye = crD(bakiye)});
    }
    co_return l;
}

CsIstemci &csIstemciProvider(Kapsayici &oturum) {
    return oturum.al<CsIstemci>();
}

CsCariSecici::Ara csCariArama(Kapsayici &oturum) {
    CsIstemci *c = &csIstemciProvider(oturum);
    // The returned function keeps the client's address, so it must not be called after the
    // session's client is gone. The lambda only starts cariAra, which takes its text by value; the
    // running search therefore does not depend on the lambda staying alive.
    return [c](QString m) {
        return c->cariAra(std::move(m));
    };
}

// The loads run on the session's client; each is a plain call, never a coroutine lambda.
CsListeSaglayici::CsListeSaglayici(Kapsayici &k)
    : FinSaglayici(k, [&c = csIstemciProvider(k)](CsSorgusu s) { return c.liste(std::move(s)); }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(CsListeSaglayici, csListeProvider)

CsDetaySaglayici::CsDetaySaglayici(Kapsayici &k)
    : FinSaglayici(k, [&c = csIstemciProvider(k)](qint64 id) { return c.detay(id); }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(CsDetaySaglayici, csDetayProvider)

CsSecenekSaglayici::CsSecenekSaglayici(Kapsayici &k)
    : FinSaglayici(k, [&c = csIstemciProvider(k)](int) { return c.formSecenekleri(); }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(CsSecenekSaglayici, csSecenekProvider)

} // namespace tarvix
