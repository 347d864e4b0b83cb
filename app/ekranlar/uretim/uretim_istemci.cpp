/*
 * Talks to the server's production endpoints and turns their JSON into the module's types. Reads
 * go through al(), which yields the data alone; writes go through gonder(), which posts a body
 * under a request id and yields the message with the data. Both use one transport, set up by
 * urAyari() so that failures surface as UrHata and a refused right is reported on. The functions
 * are coroutines or pass one on, so a failure reaches the caller as an exception at its co_await.
 */
#include "app/ekranlar/uretim/uretim_istemci.h"

#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/uretim/ur_hata.h"
#include "app/ekranlar/uretim/uretim_okuyucular.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QPointer>

namespace tarvix {

namespace {

const QString kUrYol = QStringLiteral("/uretim/");

using Parametreler = QList<std::pair<QString, QString>>;

// Gives the transport this module's error type. It keeps no state, which is why a single instance
// can serve all clients.
class UrHataOkuyucu final : public ModulHataOkuyucu {
public:
    const ModulHataKurallari &kurallar(const ModulIstegi &) const override { return UrHata::kurallar(); }
    std::exception_ptr hata(ModulHatasi temel, const ModulHataBaglami &b) const override {
        // Without a response there is no status or body to read, so the general error is wrapped
        // as it is.
        if (!b.yanit)
            return std::make_exception_ptr(UrHata(std::move(temel)));
        const HttpYanit &y = *b.yanit;
        // A status of 0 is passed on as no status at all. Whether the request was a write goes
        // along, since UrHata is built from that too.
        return std::make_exception_ptr(
            UrHata::yanittan(y.durum ? std::optional<int>(y.durum) : std::nullopt, y.govde, b.istek.yazma()));
    }
};

// The settings of the transport: the shared error reader, the envelope rule and, only if a
// callback was given, the report of a refusal.
ModulAktarim::Ayar urAyari(UrIstemci::ReddiBildir bildir) {
    static const auto okuyucu = std::make_shared<const UrHataOkuyucu>();
    ModulAktarim::Ayar ayar{.hatalar = okuyucu, .zarf = ModulAktarim::ZarfKurali::yalnizBasari};
    if (bildir)
        ayar.reddedildi = [bildir](const ModulHatasi &h, const ModulIstegi &) {
            // The refusal names the right without its module: "emir" is reported as "uretim.emir".
            // A missing or blank name reports nothing.
            if (const QString y = azS(azAlan(h.veri(), "yetki")).trimmed(); !y.isEmpty())
                bildir(QStringLiteral("uretim.") + y);
        };
    return ayar;
}

QString urSayiMetni(qint64 n) {
    return QString::number(n);
}

} // namespace

// The usual way in takes the HTTP client and the refusal callback from the session; the
// constructor below accepts them directly.
UrIstemci::UrIstemci(Kapsayici &oturum) : UrIstemci(oturum.al<HttpClient>(), yetkiReddiBildirici(oturum)) {}

UrIstemci::UrIstemci(HttpClient &client, ReddiBildir reddiBildir)
    : aktarim_(client, urAyari(std::move(reddiBildir))) {}

// Path and query are taken by value because the coroutine may still be waiting after the caller's
// own variables are gone. The path is given without the module's prefix.
QCoro::Task<Json> UrIstemci::al(QString yol, QList<std::pair<QString, QString>> sorgu) const {
    ModulIstegi istek{.yol = kUrYol + yol, .sorgu = std::move(sorgu)};
    co_return co_await aktarim_.veri(std::move(istek));
}

// The one way out for all writes. An empty kimlik gets a fresh id that is not handed back, so a
// caller that may have to send the same write again must bring its own id and repeat it.
QCoro::Task<UrYazmaSonucu> UrIstemci::gonder(QString yol, Json govde, QString kimlik) const {
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = kUrYol + yol,
                      .govde = std::move(govde),
                      .kimlik = kimlik.isEmpty() ? modulIslemIdUret() : kimlik};
    // Asks for the whole envelope where al() asks for the data, because the server's message
    // stands beside the data.
    const Json zarf = co_await aktarim_.zarf(std::move(istek));
    co_return UrYazmaSonucu{.mesaj = urS(azAlan(zarf, "message")), .veri = urM(azAlan(zarf, "data"))};
}

QCoro::Task<UrOzet> UrIstemci::ozet() const {
    const QString yol = QStringLiteral("ozet");
    const Json v = co_await al(yol);
    co_return UrOzet::json(v);
}

// Shared by the paged lists; oku turns the answer into the list type. The page number is copied
// from the request, so a request for page 3 gives a list with sayfa 3 whatever the reader has set.
template <class Liste>
QCoro::Task<Liste> UrIstemci::sayfaAl(QString yol, UrSorgu sorgu, Liste (*oku)(const Json &)) const {
    const Parametreler p = sorgu.sorgu();
    const Json v = co_await al(yol, p);
    Liste l = oku(v);
    l.sayfa = sorgu.sayfa;
    co_return l;
}

// Shared by the single records: fetches by "id" and leaves the reading to the record type's own
// json().
template <class Kayit> QCoro::Task<Kayit> UrIstemci::kimlikleAl(QString yol, qint64 id) const {
    const Parametreler p{{QStringLiteral("id"), urSayiMetni(id)}};
    const Json v = co_await al(yol, p);
    co_return Kayit::json(v);
}

// Not a coroutine itself: it returns the task of sayfaAl, whose frame holds the moved query.
QCoro::Task<UrReceteListesi> UrIstemci::receteler(UrSorgu sorgu) const {
    return sayfaAl(QStringLiteral("receteler"), std::move(sorgu), urReceteListesi);
}

QCoro::Task<UrReceteDetay> UrIstemci::recete(qint64 id) const {
    return kimlikleAl<UrReceteDetay>(QStringLiteral("recete"), id);
}

// Gives the first active recipe of the product found in the answer, or nullopt when it holds none.
// A failed request throws instead, so "no recipe" and "not known" stay apart.
QCoro::Task<std::optional<UrRecete>> UrIstemci::aktifRecete(qint64 kartId) const {
    const Parametreler p{{QStringLiteral("kart_id"), urSayiMetni(kartId)},
                         {QStringLiteral("durum"), QStringLiteral("active")}};
    const QString yol = QStringLiteral("receteler");
    const Json v = co_await al(yol, p);
    // The server's filter by product is not relied on alone.
    for (const UrRecete &r : urReceteListesi(v).satirlar)
        if (r.kartId == kartId)
            co_return r;
    co_return std::nullopt;
}

QCoro::Task<UrEmirListesi> UrIstemci::emirler(UrSorgu sorgu) const {
    return sayfaAl(QStringLiteral("emirler"), std::move(sorgu), urEmirListesi);
}

QCoro::Task<UrEmirDetay> UrIstemci::emir(qint64 id) const {
    return kimlikleAl<UrEmirDetay>(QStringLiteral("emir"), id);
}

// The quantity goes out with a decimal point whatever the user's locale, as QString::number
// ignores it. Fifteen significant digits drop binary rounding noise: 0.1 + 0.2 is sent as "0.3".
QCoro::Task<UrAgac> UrIstemci::ihtiyac(qint64 kartId, bool stokDus, double miktar) const {
    const Parametreler p{
        {QStringLiteral("kart_id"), urSayiMetni(kartId)},
        {QStringLiteral("miktar"), QString::number(miktar, 'g', 15)},
        {QStringLiteral("stok_dus"), stokDus ? QStringLiteral("true") : QStringLiteral("false")}};
    const QString yol = QStringLiteral("ihtiyac");
    const Json v = co_await al(yol, p);
    co_return UrAgac::json(v);
}

QCoro::Task<QList<UrKart>> UrIstemci::kartAra(QString q) const {
    const QString t = q.trimmed();
    QList<UrKart> kartlar;
    // Measured after trimming, so " a " counts as one character and gives an empty list without a
    // request.
    if (t.size() < 2)
        co_return kartlar;
    const Parametreler p{{QStringLiteral("q"), t}};
    const QString yol = QStringLiteral("kart-ara");
    const Json v = co_await al(yol, p);
    for (const Json &o : urL(azAlan(v, "items")))
        kartlar.push_back(UrKart::json(o));
    co_return kartlar;
}

QCoro::Task<UrDepolar> UrIstemci::depolar() const {
    const QString yol = QStringLiteral("depolar");
    const Json v = co_await al(yol);
    co_return UrDepolar::json(v);
}

QCoro::Task<UrYazmaSonucu> UrIstemci::receteKaydet(Json govde, QString kimlik) const {
    return gonder(QStringLiteral("recete-kaydet"), std::move(govde), std::move(kimlik));
}

QCoro::Task<UrYazmaSonucu> UrIstemci::receteSil(qint64 id, QString kimlik) const {
    return gonder(QStringLiteral("recete-sil"), Json{{"id", id}}, std::move(kimlik));
}

// Sets a recipe's status; the value is passed on unchecked, as is the target in emirDurum.
QCoro::Task<UrYazmaSonucu> UrIstemci::receteDurum(qint64 id, QString durum, QString kimlik) const {
    return gonder(QStringLiteral("recete-durum"), Json{{"id", id}, {"durum", durum.toStdString()}},
                  std::move(kimlik));
}

QCoro::Task<UrYazmaSonucu> UrIstemci::receteVersiyon(qint64 id, QString kimlik) const {
    return gonder(QStringLiteral("recete-versiyon"), Json{{"id", id}}, std::move(kimlik));
}

QCoro::Task<UrYazmaSonucu> UrIstemci::emirOlustur(Json govde, QString kimlik) const {
    return gonder(QStringLiteral("emir-olustur"), std::move(govde), std::move(kimlik));
}

QCoro::Task<UrYazmaSonucu> UrIstemci::emirDurum(qint64 id, QString hedef, QString kimlik) const {
    return gonder(QStringLiteral("emir-durum"), Json{{"id", id}, {"hedef", hedef.toStdString()}},
                  std::move(kimlik));
}

QCoro::Task<UrYazmaSonucu> UrIstemci::uretimKaydi(Json govde, QString kimlik) const {
    return gonder(QStringLiteral("emir-uretim-kaydi"), std::move(govde), std::move(kimlik));
}

// Takes the id of the production record, not of its order, hence the different key. The note is
// sent empty.
QCoro::Task<UrYazmaSonucu> UrIstemci::kayitGeriAl(qint64 kayitId, QString kimlik) const {
    return gonder(QStringLiteral("kayit-geri-al"), Json{{"kayit_id", kayitId}, {"not", ""}},
                  std::move(kimlik));
}

QCoro::Task<UrYazmaSonucu> UrIstemci::emirSil(qint64 id, QString kimlik) const {
    return gonder(QStringLiteral("emir-sil"), Json{{"id", id}}, std::move(kimlik));
}

// Sent as a write like its neighbours, under a request id, and not through al().
QCoro::Task<UrYazmaSonucu> UrIstemci::emirKontrol(qint64 id, QString kimlik) const {
    return gonder(QStringLiteral("emir-kontrol"), Json{{"id", id}}, std::move(kimlik));
}

// Only builds the body and checks nothing. A warehouse id of 0 means none was chosen, and its key
// is left out: depoId 4 with malzemeDepoId 0 sends "depo_id" alone. The note is always sent,
// trimmed and possibly empty.
Json UrIstemci::emirOlusturGovdesi(qint64 kartId, double miktar, bool altEmir, int oncelik, qint64 depoId,
                                   qint64 malzemeDepoId, const QString &not_) {
    Json g{{"kart_id", kartId}, {"miktar", miktar}, {"alt_emir", altEmir}, {"oncelik", oncelik}};
    if (depoId > 0)
        g["depo_id"] = depoId;
    if (malzemeDepoId > 0)
        g["malzeme_depo_id"] = malzemeDepoId;
    g["not"] = not_.trimmed().toStdString();
    return g;
}

// Both quantities are sent even when one is 0; checking them is up to the caller.
Json UrIstemci::uretimKaydiGovdesi(qint64 emirId, double saglam, double hatali, const QString &not_) {
    return Json{
        {"id", emirId}, {"saglam", saglam}, {"hatali", hatali}, {"not", not_.trimmed().toStdString()}};
}

// Returns a reference to the session's client. The needs tab holds on to its address during
// searches and calculations, so the client has to stay in place for as long as those run.
UrIstemci &urIstemciProvider(Kapsayici &oturum) {
    return oturum.al<UrIstemci>();
}

} // namespace tarvix
