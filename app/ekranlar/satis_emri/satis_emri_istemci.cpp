/*
 * Turns sales-order calls into requests on one ModulAktarim and its replies into records or the
 * server's message. Reads pass through oku and kayitOku, writes through yaz. The constructor gives
 * the transport SeHataOkuyucu, which picks the error rules by the request's tur. Of the commands
 * only iade sends kIade, so only a return can end in SeBelirsizYazma; the others fail as AzIstemci
 * maps them.
 */
#include "app/ekranlar/satis_emri/satis_emri_istemci.h"

#include "app/ekranlar/ortak/az_istemci.h"
#include "app/ekranlar/ortak/istek_kimligi.h"
#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

namespace {

Json emirGovdesi(qint64 emirId) {
    Json g = Json::object();
    g["emir_id"] = emirId;
    return g;
}

// The return's table: every 5xx, an answer without a status and any body that is no object leave
// it open, and so does a write that may have gone out.
const ModulHataKurallari &iadeKurallari() {
    static const ModulHataKurallari k{.belirsizYazma = BelirsizYazma::yanitsizVe5xx,
                                      .belirsiz = SeBelirsizYazma::kMetin};
    return k;
}

// Value of ModulIstegi::tur that marks a return; yaz sends 0 for every other write.
constexpr int kIade = 1;

// The shared client's texts as AzIstemci reads them; the return's open outcome as SeBelirsizYazma,
// also for an object without a "success" flag, which is no envelope either.
class SeHataOkuyucu final : public ModulHataOkuyucu {
public:
    const ModulHataKurallari &kurallar(const ModulIstegi &istek) const override {
        return istek.tur == kIade ? iadeKurallari() : AzIstemci::kurallar();
    }
    // A return is checked before the shared mapping gets it. A body such as {"ok":1} makes
    // zarfDegil true, so the outcome counts as open even when temel is not marked so. With
    // {"success":false} the flag is there, and the failure goes on to AzIstemci as a plain refusal
    // unless temel is open.
    std::exception_ptr hata(ModulHatasi temel, const ModulHataBaglami &b) const override {
        if (b.istek.tur == kIade) {
            const bool zarfDegil = b.yanit && [&g = b.yanit->govde] {
                const auto basari = g.find("success");
                return g.is_object() && (basari == g.end() || !basari->is_boolean());
            }();
            if (temel.belirsiz() || zarfDegil)
                return std::make_exception_ptr(SeBelirsizYazma(temel));
        }
        return AzIstemci::hata(std::move(temel), b);
    }
};

} // namespace

// Keeps the code, data and server code of temel and replaces its text. Code 503 gives
// ApiErrorKind::server; no code, or one below 500 such as 200, gives network.
SeBelirsizYazma::SeBelirsizYazma(const ModulHatasi &temel)
    : ModulHatasi(kMetin, temel.kod(),
                  temel.kod() && *temel.kod() >= 500 ? ApiErrorKind::server : ApiErrorKind::network,
                  temel.veri(), temel.sunucuKodu(), true) {}

SatisEmriIstemci::SatisEmriIstemci(Kapsayici &kapsayici) : SatisEmriIstemci(kapsayici.al<HttpClient>()) {}

SatisEmriIstemci::SatisEmriIstemci(HttpClient &istemci)
    : aktarim_(istemci, {.hatalar = std::make_shared<const SeHataOkuyucu>(),
                         .zarf = ModulAktarim::ZarfKurali::yalnizBasari}) {}

// A null sekme adds no query pair, while an empty one that is not null still does. That is why
// detay passes QString().
QCoro::Task<Json> SatisEmriIstemci::oku(QString yol, QString sekme) {
    ModulIstegi istek{.yol = std::move(yol)};
    if (!sekme.isNull())
        istek.sorgu.append({QStringLiteral("sekme"), sekme});
    return aktarim_.veri(std::move(istek));
}

QCoro::Task<QString> SatisEmriIstemci::yaz(QString yol, Json govde, QString kimlik, bool iade) {
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = std::move(yol),
                      .govde = std::move(govde),
                      .kimlik = std::move(kimlik),
                      .tur = iade ? kIade : 0};
    // The copy lives in the coroutine's frame, so the pending request does not lean on aktarim_ if
    // the client goes away first.
    const ModulAktarim aktarim = aktarim_;
    const Json zarf = co_await aktarim.zarf(std::move(istek));
    // A reply without "message" gives an empty string; the detail screen then shows its own
    // closing text.
    const auto mesaj = zarf.find("message");
    co_return mesaj == zarf.end() ? QString() : se::metin(*mesaj);
}

template <class T> QCoro::Task<T> SatisEmriIstemci::kayitOku(QString yol, QString sekme) {
    const Json veri = co_await oku(std::move(yol), std::move(sekme));
    co_return T::json(veri);
}

QCoro::Task<SatisEmriListesi> SatisEmriIstemci::hazirlik(QString sekme) {
    return kayitOku<SatisEmriListesi>(QStringLiteral("/satis-emri/hazirlik"), std::move(sekme));
}

QCoro::Task<SatisEmriListesi> SatisEmriIstemci::kuyruk(QString sekme) {
    return kayitOku<SatisEmriListesi>(QStringLiteral("/satis-emri/kuyruk"), std::move(sekme));
}

QCoro::Task<SatisEmriDetay> SatisEmriIstemci::detay(qint64 emirId) {
    return kayitOku<SatisEmriDetay>(QStringLiteral("/satis-emri/hazirlik/") + QString::number(emirId),
                                    QString());
}

QCoro::Task<QString> SatisEmriIstemci::hazirla(qint64 emirId, Json hedefler) {
    Json g = emirGovdesi(emirId);
    // Anything but an object, null included, goes out as {}, so the field has the same JSON type
    // in each request.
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

// The final true sets tur to kIade and with it the return's error rules. The caller chooses
// kimlik, since only it knows whether this is a new return or a repeat.
QCoro::Task<QString> SatisEmriIstemci::iade(qint64 emirId, Json adetler, QString neden, QString kimlik) {
    Json g = emirGovdesi(emirId);
    g["adetler"] = adetler.is_object() ? std::move(adetler) : Json::object();
    g["neden"] = neden.toStdString();
    co_return co_await yaz(QStringLiteral("/satis-emri/iade"), std::move(g), std::move(kimlik), true);
}

SatisEmriIstemci &satisEmriIstemciProvider(Kapsayici &kapsayici) {
    return kapsayici.al<SatisEmriIstemci>();
}

QString seIstekKimligi() {
    return istekKimligi(u"se-");
}

// Rethrowing recovers the type of the stored exception. A null pointer skips the rethrow and any
// other type is swallowed, so both end at the general sentence.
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
