/*
 * Runs the quote module's HTTP exchanges over ModulAktarim. teklifAyari gives the transport a
 * TeklifHataOkuyucu, which builds the failures, and a callback that names a refused right through
 * yetenekIcin. getir and yaz hand back an accepted envelope, post the bare answer and yazHam a
 * Ham; after post, zarf is the step that judges the answer. yaz, yazHam and zarf pass a failure to
 * onayiBildir before throwing it. One reporter is shared by pointer between the client, the
 * transport's callback and the requests in progress.
 */
#include "app/ekranlar/teklif/teklif_istemci.h"

#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/ortak/zarf_kabulu.h"
#include "app/ekranlar/teklif/teklif_hata.h"
#include "app/ekranlar/teklif/tkl_okuyucular.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QPointer>
#include <QRegularExpression>

namespace tarvix {

namespace {

const QString kGet = QStringLiteral("GET");

// The quote module's readings: its table, and what only it knows of an answer (the server code
// of the content, the route missing on an older server, the locked document).
class TeklifHataOkuyucu final : public ModulHataOkuyucu {
public:
    const ModulHataKurallari &kurallar(const ModulIstegi &) const override { return TeklifHata::kurallar(); }
    std::exception_ptr hata(ModulHatasi temel, const ModulHataBaglami &b) const override {
        // Without an answer there is no status or body to read, so the failure carries only what
        // the transport already put in temel.
        if (!b.yanit)
            return std::make_exception_ptr(TeklifHata(std::move(temel)));
        const HttpYanit &y = *b.yanit;
        // A status of 0 stands for no status and becomes nullopt, so it is not read as a real HTTP
        // code. Whether the request was a write goes along too.
        return std::make_exception_ptr(TeklifHata::yanittan(
            y.durum ? std::optional<int>(y.durum) : std::nullopt, y.govde, b.istek.yazma()));
    }
};

// A write: POST under the caller's request id, else a new one; a given time limits both the
// send and the answer.
ModulIstegi yazmaIstegi(QString yol, HttpGovde govde, TeklifIstemci::Sure zaman, QString kimlik) {
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = std::move(yol),
                      .govde = std::move(govde),
                      .kimlik = kimlik.isEmpty() ? modulIslemIdUret() : std::move(kimlik)};
    // Without zaman the request keeps the limits ModulIstegi starts with.
    if (zaman) {
        istek.sureler.gonderim = zaman;
        istek.sureler.alim = zaman;
    }
    return istek;
}

const Json &jsonGovde(const ModulIstegi &istek) {
    // Static because the function returns a reference: a multipart body has no Json to point at,
    // and a local would be gone on return.
    static const Json kBos;
    const Json *g = std::get_if<Json>(&istek.govde);
    return g ? *g : kBos;
}

// A refused right is reported by the right the request needs; the reporter's failures never
// reach the caller.
ModulAktarim::Ayar teklifAyari(std::shared_ptr<const TeklifIstemci::ReddiBildir> bildir) {
    static const auto okuyucu = std::make_shared<const TeklifHataOkuyucu>();
    ModulAktarim::Ayar ayar{.hatalar = okuyucu};
    // The callback holds the shared pointer by value, so the reporter lives as long as any copy of
    // the transport's settings, even after the client is destroyed.
    ayar.reddedildi = [bildir](const ModulHatasi &h, const ModulIstegi &istek) {
        // An empty std::function throws when called, so a client built without a reporter needs
        // this test.
        if (*bildir)
            (*bildir)(TeklifIstemci::yetenekIcin(istek.yol, QString::fromLatin1(istek.yontem),
                                                 jsonGovde(istek), h.sunucuKodu()));
    };
    return ayar;
}

// Besides a refused right, a manager's approval missing on a send or a share link takes the
// approval right off the screens for this session.
void onayiBildir(const TeklifIstemci::ReddiBildir &bildir, const QString &yol,
                 const std::exception_ptr &hata) {
    if (!bildir || !(yol.endsWith(QStringLiteral("/gonder")) || yol.endsWith(QStringLiteral("/link"))))
        return;
    try {
        // An exception_ptr can only be inspected by rethrowing it; a failure that is not a
        // TeklifHata falls to the outer catch and is left alone.
        std::rethrow_exception(hata);
    } catch (const TeklifHata &h) {
        // A refused right is excluded here because the transport's reddedildi callback is the one
        // that reports it.
        if (!h.yetkiReddi() && h.onayYetkisiYok()) {
            // The callers rethrow the original failure after this function returns, so an
            // exception from the reporter must not escape and take its place.
            try {
                bildir(QStringLiteral("quotes.approve"));
            } catch (...) {
            }
        }
    } catch (...) {
    }
}

} // namespace

bool TeklifIstemci::Ham::basarili() const {
    return zarfKabul(durum, govde);
}

Json TeklifIstemci::Ham::veri() const {
    return icerik(govde);
}

QString TeklifIstemci::Ham::mesaj() const {
    return tklS(azAlan(govde, "message"));
}

TeklifIstemci::TeklifIstemci(Kapsayici &kapsayici)
    : TeklifIstemci(kapsayici.al<HttpClient>(), yetkiReddiBildirici(kapsayici)) {}

// reddiBildir_ must stay declared before aktarim_ in the class: members are initialised in
// declaration order, and teklifAyari copies the pointer while aktarim_ is being built.
TeklifIstemci::TeklifIstemci(HttpClient &istemci, ReddiBildir reddiBildir)
    : reddiBildir_(std::make_shared<const ReddiBildir>(std::move(reddiBildir))),
      aktarim_(istemci, teklifAyari(reddiBildir_)) {}

// The rules run from specific to general and the first match wins; a path under "/teklif" that
// matches none needs "quotes.edit". For example, POST "/teklif/belgeler/5" passes every test and
// ends there.
QString TeklifIstemci::yetenekIcin(const QString &yontemsizYol, const QString &yontem, const Json &govde,
                                   const QString &kod) {
    QString yol = yontemsizYol;
    // Trailing slashes go first because the later tests compare whole paths or endings:
    // "/teklif/belgeler/" has to match as "/teklif/belgeler".
    while (yol.endsWith(u'/'))
        yol.chop(1);
    // The slash in the prefix keeps out neighbours such as "/teklifler", which get the empty key,
    // as "/cari" does.
    if (yol != u"/teklif" && !yol.startsWith(QStringLiteral("/teklif/")))
        return {};
    // The server's own code outranks the path and the method, so this test comes before both.
    if (kod == u"onay_yetkisi_yok")
        return QStringLiteral("quotes.approve");
    if (yontem.toUpper() == kGet)
        return yol == u"/teklif/sihirbaz" ? QStringLiteral("quotes.create") : QStringLiteral("quotes.view");
    // Only documents match: "/teklif/belgeler/5/sil" needs "quotes.delete", while
    // "/teklif/kalemler/5/sil" falls through to "quotes.edit".
    static const QRegularExpression kSilGeriAl(QStringLiteral("^/teklif/belgeler/\\d+/(sil|geri-al)$"));
    static const QRegularExpression kLinkIptal(QStringLiteral("^/teklif/linkler/\\d+/iptal$"));
    const auto biter = [&yol](const char *son) {
        return yol.endsWith(QLatin1String(son));
    };
    if (yol == u"/teklif/belgeler" || biter("/revizyon") || biter("/kopyala"))
        return QStringLiteral("quotes.create");
    if (kSilGeriAl.match(yol).hasMatch())
        return QStringLiteral("quotes.delete");
    // The same path needs different rights by its body: "durum_kod" of "onaylandi" asks for
    // approval, any other value for editing.
    if (biter("/durum"))
        return tklS(azAlan(govde, "durum_kod")) == u"onaylandi" ? QStringLiteral("quotes.approve")
                                                                : QStringLiteral("quotes.edit");
    // Changing one quote's view is an edit; only saving it as the default needs the settings
    // right.
    if (biter("/gorunum") && tklB(azAlan(govde, "varsayilan")))
        return QStringLiteral("quotes.settings");
    if (biter("/kontrol"))
        return QStringLiteral("quotes.view");
    if (biter("/gonder") || biter("/wa-onayla") || biter("/link") || biter("/pdf/arsivle") ||
        kLinkIptal.match(yol).hasMatch())
        return QStringLiteral("quotes.send");
    return QStringLiteral("quotes.edit");
}

Json TeklifIstemci::icerik(const Json &zarf) {
    return TeklifHata::icerik(zarf);
}

Json TeklifIstemci::icerik(Json &&zarf) {
    return TeklifHata::icerik(std::move(zarf));
}

QCoro::Task<Json> TeklifIstemci::getir(QString yol, Sorgu sorgu) {
    // The client may go with its session while the request runs: only copies are used after the
    // wait.
    const ModulAktarim aktarim = aktarim_;
    ModulIstegi istek{.yol = std::move(yol), .sorgu = std::move(sorgu)};
    Json kabul = co_await aktarim.zarf(std::move(istek));
    co_return std::move(kabul);
}

QCoro::Task<HttpYanit> TeklifIstemci::post(QString yol, HttpGovde govde, Sure zaman, QString kimlik) {
    const ModulAktarim aktarim = aktarim_;
    ModulIstegi istek = yazmaIstegi(std::move(yol), std::move(govde), zaman, std::move(kimlik));
    const HttpYanit yanit = co_await aktarim.ham(std::move(istek));
    co_return yanit;
}

QCoro::Task<Json> TeklifIstemci::yaz(QString yol, Json govde, Sure zaman, QString kimlik) {
    const ModulAktarim aktarim = aktarim_;
    std::shared_ptr<const ReddiBildir> bildir = reddiBildir_;
    // yol is moved into the request below, yet onayiBildir still needs the path if the request
    // fails.
    const QString hedef = yol;
    ModulIstegi istek = yazmaIstegi(std::move(yol), std::move(govde), zaman, std::move(kimlik));
    std::exception_ptr hata;
    try {
        const Json kabul = co_await aktarim.zarf(std::move(istek));
        co_return kabul;
    } catch (...) {
        hata = std::current_exception();
    }
    // Reporting happens before the rethrow, so the refused right is already known when the caller
    // sees the failure.
    onayiBildir(*bildir, hedef, hata);
    std::rethrow_exception(hata);
}

QCoro::Task<TeklifIstemci::Ham> TeklifIstemci::yazHam(QString yol, Json govde, QString kimlik) {
    const ModulAktarim aktarim = aktarim_;
    std::shared_ptr<const ReddiBildir> bildir = reddiBildir_;
    ModulIstegi istek = yazmaIstegi(yol, govde, kUzunSure, std::move(kimlik));
    // The transport consumes this copy; istek stays whole so that a failure is described with the
    // same path, body and request id that were sent.
    ModulIstegi giden = istek;
    const HttpYanit yanit = co_await aktarim.ham(std::move(giden));
    // A refused right and an answer that is no object are failures whatever the caller judges.
    if (yanit.durum == 403 || !yanit.govde.is_object()) {
        const std::exception_ptr hata = aktarim.yanitHatasi(yanit, istek);
        onayiBildir(*bildir, yol, hata);
        std::rethrow_exception(hata);
    }
    // Any other object body is returned whatever its status: a 409 arrives as a Ham whose
    // basarili() is false.
    co_return Ham{.durum = yanit.durum, .govde = yanit.govde};
}

Json TeklifIstemci::zarf(const QString &yol, const QByteArray &yontem, const HttpYanit &yanit,
                         const Json &govde, bool yazma) const {
    if (aktarim_.kabul(yanit))
        return yanit.govde;
    // This request is never sent. It only tells yanitHatasi which request the answer belongs to,
    // and yazma decides whether the failure is read as a write's.
    const ModulIstegi istek{.yontem = yontem, .yol = yol, .govde = govde, .yazmaMi = yazma};
    const std::exception_ptr hata = aktarim_.yanitHatasi(yanit, istek);
    onayiBildir(*reddiBildir_, yol, hata);
    std::rethrow_exception(hata);
}

TeklifIstemci &teklifIstemciProvider(Kapsayici &kapsayici) {
    return kapsayici.al<TeklifIstemci>();
}

TeklifTazeleme &teklifTazelemeProvider(Kapsayici &kapsayici) {
    return kapsayici.al<TeklifTazeleme>();
}

void tklTazele(Kapsayici &kapsayici) {
    teklifTazelemeProvider(kapsayici).artir();
}

std::optional<std::chrono::milliseconds> tklYenidenDene(int deneme, std::exception_ptr hata) {
    return ModulAktarim::okumaTekrari(deneme, std::move(hata));
}

} // namespace tarvix
