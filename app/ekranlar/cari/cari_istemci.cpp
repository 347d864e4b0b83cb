/*
 * Sends the account module's requests and turns the "data" of an accepted envelope into a typed
 * record. Reads go through getir() and writes through yaz(), both handing a ModulIstegi to the
 * shared transport; yazHam() leaves the envelope check to callers that judge the answer
 * themselves. When the transport reports a refused right, the handler built in cariAyari() asks
 * yetenekIcin() for the right behind the path, method and body, and passes that key to redBildir.
 * The client holds only the transport, no answers.
 */
#include "app/ekranlar/cari/cari_istemci.h"

#include "app/core/tr_bicim.h"
#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/cari/cari_hata.h"
#include "app/ekranlar/ortak/modul_hatalari.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/ortak/zarf_kabulu.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QPointer>
#include <QRegularExpression>

#include <algorithm>

namespace tarvix {

namespace {

const QString kGet = QStringLiteral("GET");
const QString kPost = QStringLiteral("POST");
// Compared as well as sent: cariAyari() and yetenekIcin() recognise the lookup by this exact path,
// so all its uses must share one constant.
const QString kMukellefYolu = QStringLiteral("/cari/mukellef-sorgu");

// The account module's transport: its table, and a refused right reported by the right's key. A
// refused taxpayer lookup never marks a right: it is not the account right that failed.
ModulAktarim::Ayar cariAyari(CariIstemci::RedBildir redBildir) {
    static const auto okuyucu = std::make_shared<const ModulHatalari<CariHata>>();
    ModulAktarim::Ayar ayar{.hatalar = okuyucu};
    // Without a callback the handler stays unset. The test must come before the capture, which
    // moves redBildir away.
    if (redBildir)
        ayar.reddedildi = [redBildir = std::move(redBildir)](const ModulHatasi &, const ModulIstegi &istek) {
            if (istek.yol == kMukellefYolu)
                return;
            // get_if gives null when the body is not Json, and yetenekIcin() takes null as no
            // body.
            redBildir(CariIstemci::yetenekIcin(istek.yol, QString::fromLatin1(istek.yontem),
                                               std::get_if<Json>(&istek.govde)));
        };
    return ayar;
}

QString idYolu(qint64 id, const char *alt = "") {
    return QStringLiteral("/cari/") + QString::number(id) + QString::fromLatin1(alt);
}

} // namespace

QString CariHamYanit::mesaj() const {
    return crS(azAlan(govde, "message"));
}

Json CariHamYanit::veri() const {
    return azM(azAlan(govde, "data"));
}

bool CariHamYanit::basarili() const {
    return zarfKabul(kod, govde);
}

CariIstemci::CariIstemci(Kapsayici &kapsayici)
    : CariIstemci(kapsayici.al<HttpClient>(), yetkiReddiBildirici(kapsayici)) {}

CariIstemci::CariIstemci(HttpClient &istemci, RedBildir redBildir)
    : aktarim_(istemci, cariAyari(std::move(redBildir))) {}

// The first match wins, so the order of the tests is part of the result. A POST to "/cari/42/sil"
// gives customers.delete, but "/cari-hareket/7/sil" gives customers.edit, because the prefix test
// runs before the "/sil" test. A path that no test matches, such as "/cari/42/tip" or
// "/cari-odeme/acik-ode", ends at customers.edit.
QString CariIstemci::yetenekIcin(const QString &yontemsizYol, const QString &yontem, const Json *govde) {
    if (yontem.toUpper() == kGet)
        return QStringLiteral("customers.view");
    QString yol = yontemsizYol;
    // The later tests compare whole paths or endings, so "/cari/" must become "/cari" first.
    while (yol.endsWith(u'/'))
        yol.chop(1);
    if (yol == u"/cari")
        return QStringLiteral("customers.create");
    // A POST that only looks something up: it needs the viewing right and must be caught before
    // the edit default.
    if (yol == kMukellefYolu)
        return QStringLiteral("customers.view");
    if (yol.startsWith(QStringLiteral("/cari-hareket")) ||
        yol.startsWith(QStringLiteral("/cari-siniflandirma")))
        return QStringLiteral("customers.edit");
    static const QRegularExpression kDurum(QStringLiteral("^/cari/\\d+/durum$"));
    // Switching an account off counts as deleting it: {"aktif": false} needs customers.delete,
    // while true, or no body at all, needs customers.edit.
    if (kDurum.match(yol).hasMatch())
        return govde && !crB(azAlan(*govde, "aktif"), true) ? QStringLiteral("customers.delete")
                                                            : QStringLiteral("customers.edit");
    if (yol.endsWith(QStringLiteral("/sil")))
        return QStringLiteral("customers.delete");
    return QStringLiteral("customers.edit");
}

Json CariIstemci::veri(const Json &zarf) {
    return azM(azAlan(zarf, "data"));
}

// zaman is the receive limit for this request alone; none leaves the default. Not a coroutine: the
// arguments are moved into the request at once and the transport's task is returned as it is.
QCoro::Task<Json> CariIstemci::getir(QString yol, Sorgu sorgu,
                                     std::optional<std::chrono::milliseconds> zaman) {
    ModulIstegi istek{.yol = std::move(yol), .sorgu = std::move(sorgu)};
    istek.sureler.alim = zaman;
    return aktarim_.zarf(std::move(istek));
}

// An empty kimlik gets a fresh id here, so a caller that sends again after an uncertain answer
// must pass the id it used before, or the second send goes out under a different one.
QCoro::Task<Json> CariIstemci::yaz(QString yol, Json govde, Sorgu sorgu,
                                   std::optional<std::chrono::milliseconds> zaman, QString kimlik) {
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = std::move(yol),
                      .sorgu = std::move(sorgu),
                      .govde = std::move(govde),
                      .kimlik = kimlik.isEmpty() ? modulIslemIdUret() : std::move(kimlik)};
    istek.sureler.alim = zaman;
    return aktarim_.zarf(std::move(istek));
}

// Unlike with yaz(), a 4xx answer with an object body comes back as a value. For a 403,
// yanitHatasi() is called only for its report, and the exception it returns is dropped.
QCoro::Task<CariHamYanit> CariIstemci::yazHam(QString yol, Json govde) {
    // The client may go with its session while the request runs: after the wait only copies are
    // used.
    const ModulAktarim aktarim = aktarim_;
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = std::move(yol),
                      .govde = std::move(govde),
                      .kimlik = modulIslemIdUret()};
    // The send consumes this copy; istek stays behind because yanitHatasi() needs the request as
    // well as the answer.
    ModulIstegi giden = istek;
    const HttpYanit yanit = co_await aktarim.ham(std::move(giden));
    if (!yanit.govde.is_object())
        std::rethrow_exception(aktarim.yanitHatasi(yanit, istek));
    // A refused right is reported although the answer goes back whole.
    if (yanit.durum == 403)
        aktarim.yanitHatasi(yanit, istek);
    CariHamYanit ham{.kod = yanit.durum, .govde = yanit.govde};
    co_return ham;
}

// The query is taken by value because its limit is read again after the wait, when the list is
// built.
QCoro::Task<CariListe> CariIstemci::liste(CariSorgusu sorgu) {
    Sorgu parametreler;
    const Json p = sorgu.sorgu();
    for (auto it = p.begin(); it != p.end(); ++it)
        parametreler.append({QString::fromStdString(it.key()), crMetin(it.value())});
    const Json z = co_await getir(QStringLiteral("/cari"), std::move(parametreler));
    co_return CariListe::json(veri(z), sorgu.limit);
}

QCoro::Task<CariOzet> CariIstemci::ozet() {
    const Json z = co_await getir(QStringLiteral("/cari/ozet"));
    co_return CariOzet::json(veri(z));
}

QCoro::Task<CariDetay> CariIstemci::detay(qint64 id) {
    Sorgu sorgu{{QStringLiteral("genis"), QStringLiteral("1")}};
    const Json z = co_await getir(idYolu(id), std::move(sorgu));
    co_return CariDetay::json(veri(z));
}

QCoro::Task<CariSerit> CariIstemci::serit(qint64 id) {
    const Json z = co_await getir(idYolu(id, "/serit"));
    co_return CariSerit::json(veri(z));
}

// 500 rows give none, 501 give 60000 ms.
std::optional<std::chrono::milliseconds> CariIstemci::ekstreSuresi(int limit) {
    return limit > 500 ? std::optional(kUzunEkstreSuresi) : std::nullopt;
}

QCoro::Task<CariEkstre> CariIstemci::ekstre(qint64 id, int limit) {
    const int gonderilen = std::clamp(limit, 1, 5000);
    Sorgu sorgu{{QStringLiteral("limit"), QString::number(gonderilen)}};
    // Taken from the limit before clamping, with the same result: clamping to 1…5000 never carries
    // a value across 500. For 9000 the request asks for 5000 rows and waits up to 60 s.
    const std::optional<std::chrono::milliseconds> zaman = ekstreSuresi(limit);
    const Json z = co_await getir(idYolu(id, "/ekstre"), std::move(sorgu), zaman);
    co_return CariEkstre::json(veri(z));
}

QCoro::Task<CariSayfa<CariFatura>> CariIstemci::faturalar(qint64 id, int sayfa, QString yon) {
    Sorgu sorgu{{QStringLiteral("sayfa"), QString::number(sayfa)},
                {QStringLiteral("limit"), QString::number(kSekmeSayfaBoyutu)}};
    if (!yon.isEmpty())
        sorgu.append({QStringLiteral("yon"), yon});
    const Json z = co_await getir(idYolu(id, "/faturalar"), std::move(sorgu));
    co_return CariSayfa<CariFatura>::json(veri(z));
}

QCoro::Task<CariSayfa<CariTeklif>> CariIstemci::teklifler(qint64 id, int sayfa) {
    Sorgu sorgu{{QStringLiteral("sayfa"), QString::number(sayfa)},
                {QStringLiteral("limit"), QString::number(kSekmeSayfaBoyutu)}};
    const Json z = co_await getir(idYolu(id, "/teklifler"), std::move(sorgu));
    co_return CariSayfa<CariTeklif>::json(veri(z));
}

QCoro::Task<CariFormSecenekleri> CariIstemci::formSecenekleri() {
    const Json z = co_await getir(QStringLiteral("/cari/form-secenekleri"));
    co_return CariFormSecenekleri::json(veri(z));
}

QCoro::Task<SiniflandirmaListesi> CariIstemci::siniflandirmalar() {
    const Json z = co_await getir(QStringLiteral("/cari-siniflandirma"));
    co_return SiniflandirmaListesi::json(veri(z));
}

QCoro::Task<HareketSozlugu> CariIstemci::hareketTurleri() {
    const Json z = co_await getir(QStringLiteral("/cari-hareket/turler"));
    co_return HareketSozlugu::json(veri(z));
}

QCoro::Task<SilmeEngelleri> CariIstemci::silmeEngelleri(qint64 id) {
    const Json z = co_await getir(idYolu(id, "/silme-engelleri"));
    co_return SilmeEngelleri::oku(veri(z));
}

// A POST that fetches a summary, so a refused right is reported as customers.edit, the default of
// yetenekIcin().
QCoro::Task<Json> CariIstemci::acikFaturaOzeti(QList<qint64> cariIdleri) {
    Json idler = Json::array();
    for (qint64 id : cariIdleri)
        idler.push_back(id);
    Json govde{{"cari_ids", std::move(idler)}};
    const Json z = co_await yaz(QStringLiteral("/cari-odeme/acik-ozet"), std::move(govde));
    co_return veri(z);
}

QCoro::Task<Json> CariIstemci::otomatikOdendiFirma() {
    const Json z = co_await getir(QStringLiteral("/cari-odeme/firma"));
    co_return veri(z);
}

QCoro::Task<MukellefBilgisi> CariIstemci::mukellefSorgu(QString numara) {
    // Spaces and punctuation are dropped before sending: "123 456 78 90" goes out as "1234567890".
    Json govde{{"vkn", yalnizRakam(numara).toStdString()}};
    Sorgu sorgu;
    const Json z = co_await yaz(kMukellefYolu, std::move(govde), std::move(sorgu), kMukellefSuresi);
    co_return MukellefBilgisi::json(veri(z));
}

CariIstemci &cariIstemciProvider(Kapsayici &kapsayici) {
    return kapsayici.al<CariIstemci>();
}

} // namespace tarvix
