/*
 * Turns Geliver operations into HTTP requests and their JSON replies into typed results. The
 * coroutines build a query for getir or a body for yaz, and both pass a ModulIstegi to the shared
 * aktarim_, which glAyari equips with an error reader and a hook for refusals. The purchase takes
 * a stricter path: satinAl builds the body, and satinAlGovdeyle sends it tagged kUcretli, which
 * switches GlHataOkuyucu to its other rule, and may turn a conflict into a result. The session
 * rights at the end are worked out locally from the signed-in user, without a request.
 */
#include "app/ekranlar/geliver/geliver_istemci.h"

#include "app/ekranlar/geliver/gl_hata.h"
#include "app/ekranlar/geliver/gl_okuyucu.h"
#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/features/auth/mobile_user.h"

#include <QPointer>

#include <cmath>

namespace tarvix {

namespace {

using namespace std::chrono_literals;

// Travels in ModulIstegi::tur so that the error reader can recognise the purchase; the other
// writes here carry yaz's default of 0.
constexpr int kUcretli = 1;

// The value under the first of the keys the object holds and does not leave null (the address
// lists name their fields in more than one way), or null.
const Json &ilkVarOlan(const Json &o, std::initializer_list<const char *> anahtarlar) {
    // Static because the function returns a reference: a local null would be gone by the time the
    // caller read it. A found value lives inside o, so o must outlive the result. Only null is
    // skipped, so {"kod": null, "cityCode": "34"} gives "34", while an empty "kod" ends the search
    // and gives the empty string.
    static const Json yok;
    for (const char *k : anahtarlar)
        if (o.contains(k) && !o[k].is_null())
            return o[k];
    return yok;
}

// Reads every failure by the Geliver table; the purchase by its own stricter rule.
class GlHataOkuyucu final : public ModulHataOkuyucu {
public:
    const ModulHataKurallari &kurallar(const ModulIstegi &) const override { return GlHata::kurallar(); }
    std::exception_ptr hata(ModulHatasi temel, const ModulHataBaglami &b) const override {
        // Anything but the purchase keeps the failure as the transport classified it and only
        // wraps it as a GlHata.
        if (b.istek.tur != kUcretli)
            return std::make_exception_ptr(GlHata(std::move(temel)));
        // A reply is judged before a transport error. A status of 0 counts as no status at all and
        // is passed on as nullopt.
        if (b.yanit)
            return std::make_exception_ptr(
                GlHata::yanittan(b.yanit->durum ? std::optional<int>(b.yanit->durum) : std::nullopt,
                                 b.yanit->govde, true, true));
        if (b.aktarim)
            return std::make_exception_ptr(GlHata::aktarimdan(*b.aktarim, true, true));
        // With neither a reply nor a transport error nothing tells whether the purchase went
        // through, so the failure is marked as uncertain.
        return std::make_exception_ptr(GlHata(temel.belirsizKopyasi(GlHata::kUcretliBelirsiz)));
    }
};

ModulAktarim::Ayar glAyari(Kapsayici *oturum) {
    static const auto okuyucu = std::make_shared<const GlHataOkuyucu>();
    ModulAktarim::Ayar a{.hatalar = okuyucu, .zarf = ModulAktarim::ZarfKurali::basariSart};
    if (oturum) {
        // The hook is stored in the transport's settings and may run long after this function
        // returns, so it holds YetkiReddi weakly and does nothing once that object is gone.
        QPointer<YetkiReddi> red(&yetkiReddiProvider(*oturum));
        a.reddedildi = [red](const ModulHatasi &, const ModulIstegi &istek) {
            if (!red)
                return;
            // The path tested here already has the kKok prefix. The settings branch also covers
            // "/geliver/ayarlar/test" and "/geliver/ayarlar/pasif", but only for writes: a refused
            // read of the settings records nothing.
            if (istek.yol.endsWith(QLatin1String("/satin-al")))
                red->ekle(GeliverIstemci::kSatinAlYetkisi);
            else if (istek.yol.startsWith(QLatin1String("/geliver/ayarlar")) && istek.yazma())
                red->ekle(GeliverIstemci::kAyarYetkisi);
        };
    }
    return a;
}

const QString kKok = QStringLiteral("/geliver/");

std::string u8(const QString &s) {
    return s.trimmed().toStdString();
}

} // namespace

GeliverIstemci::GeliverIstemci(Kapsayici &oturum) : GeliverIstemci(oturum.al<HttpClient>(), {}, &oturum) {}

GeliverIstemci::GeliverIstemci(HttpClient &client, GlSureler sureler, Kapsayici *oturum)
    : aktarim_(client, glAyari(oturum)), sureler_(sureler) {}

// Parameters are taken by value because a coroutine keeps them in its own frame; references could
// dangle once the caller's arguments die while the request is suspended.
QCoro::Task<Json> GeliverIstemci::getir(QString yol, QList<std::pair<QString, QString>> sorgu,
                                        std::chrono::milliseconds sure) {
    ModulIstegi istek{.yol = kKok + yol, .sorgu = std::move(sorgu)};
    // A limit of zero means "no limit of its own": the request then keeps the receive limit
    // ModulIstegi starts with. The summary, the list and an unrefreshed shipment rely on this.
    if (sure > 0ms)
        istek.sureler.alim = sure;
    co_return co_await aktarim_.veri(std::move(istek));
}

// Sends a POST under a request id: the caller's when given, else a fresh one for this call.
// Sending has a fixed 30 s limit, while sure bounds only the receiving side.
QCoro::Task<Json> GeliverIstemci::yaz(QString yol, Json govde, std::chrono::milliseconds sure, QString kimlik,
                                      int tur) {
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = kKok + yol,
                      .govde = std::move(govde),
                      .kimlik = kimlik.isEmpty() ? modulIslemIdUret() : std::move(kimlik),
                      .sureler = {.gonderim = 30000ms, .alim = sure},
                      .tur = tur};
    co_return co_await aktarim_.veri(std::move(istek));
}

QCoro::Task<GlAyarlar> GeliverIstemci::ayarlar() {
    QList<std::pair<QString, QString>> sorgu;
    const Json v = co_await getir(QStringLiteral("ayarlar"), std::move(sorgu), sureler_.okuma);
    co_return GlAyarlar::json(v);
}

QCoro::Task<GlAyarKayitSonucu> GeliverIstemci::ayarKaydet(QString apiToken, QString orgId,
                                                          QString gondericiAdresId) {
    Json govde{
        {"api_token", u8(apiToken)}, {"org_id", u8(orgId)}, {"sender_address_id", u8(gondericiAdresId)}};
    const Json v = co_await yaz(QStringLiteral("ayarlar"), std::move(govde), sureler_.okuma);
    co_return GlAyarKayitSonucu::json(v);
}

QCoro::Task<GlAyarKayitSonucu> GeliverIstemci::baglantiTest() {
    Json govde = Json::object();
    const Json v = co_await yaz(QStringLiteral("ayarlar/test"), std::move(govde), sureler_.okuma);
    co_return GlAyarKayitSonucu::json(v);
}

QCoro::Task<> GeliverIstemci::pasifYap() {
    Json govde{{"onay", true}};
    co_await yaz(QStringLiteral("ayarlar/pasif"), std::move(govde), sureler_.yazma);
}

QCoro::Task<GlOzet> GeliverIstemci::ozet(GlYetki yedekYetki) {
    QList<std::pair<QString, QString>> sorgu;
    const Json v = co_await getir(QStringLiteral("ozet"), std::move(sorgu), std::chrono::milliseconds(0));
    co_return GlOzet::json(v, yedekYetki);
}

QCoro::Task<GlSayfa> GeliverIstemci::gonderiler(GlSorgu sorgu) {
    QList<std::pair<QString, QString>> parametreler = sorgu.parametreler();
    const Json v =
        co_await getir(QStringLiteral("gonderiler"), std::move(parametreler), std::chrono::milliseconds(0));
    co_return GlSayfa::json(v);
}

QCoro::Task<GlDetay> GeliverIstemci::gonderi(QString id, bool tazele) {
    QList<std::pair<QString, QString>> sorgu;
    sorgu.append({QStringLiteral("id"), id});
    sorgu.append({QStringLiteral("tazele"), tazele ? QStringLiteral("true") : QStringLiteral("false")});
    // A refreshing read gets the longer okuma limit (60 s by default); a plain one passes zero and
    // keeps the request's own.
    const std::chrono::milliseconds sure = tazele ? sureler_.okuma : std::chrono::milliseconds(0);
    const Json v = co_await getir(QStringLiteral("gonderi"), std::move(sorgu), sure);
    co_return GlDetay::json(v);
}

QCoro::Task<GlSenkronSonucu> GeliverIstemci::senkronize() {
    Json govde = Json::object();
    const Json v = co_await yaz(QStringLiteral("senkronize"), std::move(govde), sureler_.senkron);
    co_return GlSenkronSonucu::json(v);
}

QCoro::Task<GlTaslakSonucu> GeliverIstemci::taslak(Json govde) {
    const Json v = co_await yaz(QStringLiteral("taslak"), std::move(govde), sureler_.taslak);
    GlTaslakSonucu t = GlTaslakSonucu::json(v);
    // A draft without its number could not be bought later, since the purchase body names it as
    // shipment_id, so an otherwise successful reply is turned into an error here.
    if (t.shipmentId.isEmpty())
        throw GlHata(QStringLiteral("Geliver taslak gönderi numarası döndürmedi."),
                     ApiErrorKind::invalidResponse);
    co_return t;
}

// The total is rounded to two decimals: 123.456 becomes 12345.6, rounds to 12346 and is sent as
// 123.46. The ids from the offer and the shipment are trimmed, but istekId goes in untouched so
// that it equals the id the request is sent under. A blank order reference is left out instead of
// being sent empty.
Json GeliverIstemci::satinAlGovdesi(const QString &istekId, const QString &teklifId,
                                    const QString &siparisRef, const QString &gonderiId, double onayToplam) {
    Json g{{"shipment_id", u8(gonderiId)},
           {"offer_id", u8(teklifId)},
           {"onay_toplam", std::round(onayToplam * 100.0) / 100.0},
           {"istek_id", istekId.toStdString()},
           {"onay", true}};
    if (!siparisRef.trimmed().isEmpty())
        g["order_ref"] = u8(siparisRef);
    return g;
}

QCoro::Task<GlSatinAlmaSonucu> GeliverIstemci::satinAl(QString istekId, QString teklifId, QString siparisRef,
                                                       QString gonderiId, double onayToplam) {
    Json govde = satinAlGovdesi(istekId, teklifId, siparisRef, gonderiId, onayToplam);
    co_return co_await satinAlGovdeyle(std::move(istekId), std::move(govde));
}

QCoro::Task<GlSatinAlmaSonucu> GeliverIstemci::satinAlGovdeyle(QString istekId, Json govde) {
    // Overwrites whatever id a stored body carried, so body and request agree. That needs a
    // non-empty istekId, because yaz makes up an id of its own for an empty one.
    govde["istek_id"] = istekId.toStdString();
    try {
        const Json v =
            co_await yaz(QStringLiteral("satin-al"), std::move(govde), sureler_.satinAl, istekId, kUcretli);
        co_return GlSatinAlmaSonucu::json(v);
    } catch (const GlHata &h) {
        // Both the status and the reason must match, as a 409 can stand for other conflicts. Even
        // then the reply counts as a purchase only if it carries a barcode, a label or a tracking
        // code; without one of them the original error is thrown on.
        if (h.kod() == 409 && h.sebep() == QLatin1String("zaten_satin_alindi")) {
            GlSatinAlmaSonucu s = GlSatinAlmaSonucu::json(h.veri(), true);
            if (!s.barkod.isEmpty() || s.etiketVar() || !s.takipKodu.isEmpty())
                co_return s;
        }
        throw;
    }
}

QCoro::Task<> GeliverIstemci::iptal(QString gonderiId) {
    Json govde{{"shipment_id", u8(gonderiId)}, {"onay", true}};
    co_await yaz(QStringLiteral("iptal"), std::move(govde), sureler_.okuma);
}

QCoro::Task<QList<GlSehir>> GeliverIstemci::sehirler() {
    QList<std::pair<QString, QString>> sorgu;
    const Json v = co_await getir(QStringLiteral("sehirler"), std::move(sorgu), sureler_.okuma);
    QList<GlSehir> l;
    for (const Json &o : glL(azAlan(v, "sehirler"))) {
        GlSehir s;
        s.kod = glS(ilkVarOlan(o, {"kod", "cityCode", "code"}));
        s.ad = glS(ilkVarOlan(o, {"ad", "name"}));
        // A city needs its code, which ilceler takes as its query, so an entry without one is
        // dropped; a missing name is let through.
        if (!s.kod.isEmpty())
            l << s;
    }
    co_return l;
}

QCoro::Task<QList<GlIlce>> GeliverIstemci::ilceler(QString sehirKodu) {
    QList<std::pair<QString, QString>> sorgu;
    sorgu.append({QStringLiteral("sehir"), sehirKodu});
    const Json v = co_await getir(QStringLiteral("ilceler"), std::move(sorgu), sureler_.okuma);
    QList<GlIlce> l;
    for (const Json &o : glL(azAlan(v, "ilceler"))) {
        GlIlce i;
        i.ad = glS(ilkVarOlan(o, {"ad", "name"}));
        i.id = glI(ilkVarOlan(o, {"id", "districtID", "districtId"}));
        // Districts are filtered by name instead, so an entry whose id could not be read still
        // reaches the list.
        if (!i.ad.isEmpty())
            l << i;
    }
    co_return l;
}

GeliverIstemci &geliverIstemciProvider(Kapsayici &oturum) {
    return oturum.al<GeliverIstemci>();
}

GlOturumYetkisi geliverOturumYetkisi(Kapsayici &oturum) {
    const std::optional<MobileUser> &k = oturum.al<AuthNotifier>().state().user;
    if (!k)
        return {};
    // Viewing and editing are worked out separately: a user for whom only "cargo.edit" holds gets
    // duzenle true and gorebilir false.
    const bool gor = k->can(QStringLiteral("ecommerce.view")) || k->can(QStringLiteral("cargo.view"));
    const bool duzenle = k->can(QStringLiteral("ecommerce.edit")) || k->can(QStringLiteral("cargo.edit"));
    return {.gorebilir = gor, .yetki = {.duzenle = duzenle, .satinAl = false, .ayar = false}};
}

GlOturumYetkisi geliverOturumYetkisiProvider(Kapsayici &oturum) {
    return geliverOturumYetkisi(oturum);
}

} // namespace tarvix
