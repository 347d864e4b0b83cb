#include "app/ekranlar/eticaret/ssy_yazma.h"

#include "app/core/tr_okuyucular.h"

#include <cmath>
#include <memory>
#include <stdexcept>

namespace tarvix {

namespace {

// A plain coroutine function, never a lambda.
QCoro::Task<Json> ssyFormuGonder(const SsyIstemci *istemci, QString yol, Json govde, QString kimlik) {
    SsyIstemci::Form form = ssyForm(govde);
    co_return co_await istemci->formGonder(std::move(yol), std::move(form), std::move(kimlik));
}

const QString kEsleYolu = QStringLiteral("/eticaret/ssy/esle");
const QString kKaldirYolu = QStringLiteral("/eticaret/ssy/esle-kaldir");
const QString kStokYolu = QStringLiteral("/eticaret/ssy/stok");
const QString kFiyatYolu = QStringLiteral("/eticaret/ssy/fiyat");

// Thrown where the state cannot tell whether the write was stored: the write stays open.
[[noreturn]] void ssyBilinemez() {
    throw std::runtime_error("the stock synchronisation state cannot tell this write's outcome");
}

QString ssyAlan(const Json &govde, const char *ad) {
    return crMetin(azAlan(govde, ad)).trimmed();
}

qint64 ssyTamAlan(const Json &govde, const char *ad) {
    bool ok = false;
    const qint64 n = ssyAlan(govde, ad).toLongLong(&ok);
    if (!ok)
        ssyBilinemez();
    return n;
}

// The mapping a quick stock or price names, and the listed product it points to; either gone
// (removed after the write, perhaps) tells nothing about the write.
SsyKatalogUrunu ssyHedefUrun(const SsyDurum &d, const Json &govde) {
    const qint64 id = ssyTamAlan(govde, "mapping_id");
    for (const SsyEsleme &e : d.eslemeler())
        if (e.id == id) {
            if (std::optional<SsyKatalogUrunu> u = d.katalogUrunu(e))
                return *u;
            break;
        }
    ssyBilinemez();
}

bool ssyAyniFiyat(double a, double b) {
    // The server keeps prices in cents.
    return std::abs(a - b) < 0.005;
}

// Whether a match as the body asks for is in the cell: the product linked to the warehouse
// product on that marketplace with the stock options sent (a match already there is rewritten
// with new options, so its presence alone proves nothing).
std::optional<qint64> ssyEslemeVar(const SsyDurum &d, const Json &govde) {
    const qint64 wid = ssyTamAlan(govde, "warehouse_product_id");
    const qint64 pid = ssyTamAlan(govde, "marketplace_id");
    const QString urun = ssyAlan(govde, "external_product_id");
    const QString varyant = ssyAlan(govde, "external_variant_id");
    const bool senkron = ssyAlan(govde, "sync_stock") == u"1";
    const bool gonder = ssyAlan(govde, "send_stock_to_platform") == u"1";
    for (const SsyEsleme &e : d.hucre(wid, pid))
        if (e.disUrunId == urun && e.disVaryantId == varyant && e.stokSenkron == senkron &&
            e.stokGonder == gonder)
            return e.id;
    return std::nullopt;
}

// Whether the cell a removal names has no mapping left, active or not (the server removes them
// all).
bool ssyHucreBos(const SsyDurum &d, const Json &govde) {
    const qint64 wid = ssyTamAlan(govde, "warehouse_product_id");
    const qint64 pid = ssyTamAlan(govde, "marketplace_id");
    for (const SsyEsleme &e : d.eslemeler())
        if (e.depoUrunId == wid && e.pazaryeriId == pid)
            return false;
    return true;
}

// Reads back an open write from a fresh state: stored when the state holds what the body asked
// for (the match in its cell, the cell empty, the listed stock or price equal to the one sent),
// not found when it does not; govde is the one the flow holds, empty when it holds none. A plain
// coroutine function, never a lambda.
QCoro::Task<std::optional<Json>> ssyGeriOku(const SsyIstemci *istemci, QString yol, Json govde) {
    if (govde.empty())
        ssyBilinemez();
    const SsyDurum d = co_await istemci->durum();
    Json zarf{{"success", true}, {"message", ""}};
    bool yapildi = false;
    if (yol == kStokYolu) {
        yapildi = ssyHedefUrun(d, govde).platformStok == ssyTamAlan(govde, "stock");
    } else if (yol == kFiyatYolu) {
        bool ok = false;
        const double fiyat = ssyAlan(govde, "price").toDouble(&ok);
        if (!ok)
            ssyBilinemez();
        yapildi = ssyAyniFiyat(ssyHedefUrun(d, govde).satisFiyati, fiyat);
    } else if (yol == kEsleYolu) {
        if (const std::optional<qint64> id = ssyEslemeVar(d, govde)) {
            zarf["data"] = Json{{"mapping_id", *id}};
            yapildi = true;
        }
    } else if (yol == kKaldirYolu) {
        yapildi = ssyHucreBos(d, govde);
    } else {
        ssyBilinemez();
    }
    if (!yapildi)
        co_return std::nullopt;
    co_return zarf;
}

} // namespace

Json ssyGovde(const SsyIstemci::Form &form) {
    Json g = Json::object();
    for (const auto &[ad, deger] : form)
        g[ad.toStdString()] = deger.toStdString();
    return g;
}

SsyIstemci::Form ssyForm(const Json &govde) {
    SsyIstemci::Form f;
    if (govde.is_object())
        for (auto it = govde.begin(); it != govde.end(); ++it)
            f.append({QString::fromStdString(it.key()), crMetin(it.value())});
    return f;
}

SsYazmaAkisi::Gonderim ssyGonderim(const SsyIstemci *istemci, QString yol, Json govde) {
    return [istemci, yol, govde](QString kimlik) {
        return ssyFormuGonder(istemci, yol, govde, std::move(kimlik));
    };
}

SsYazmaAkisi *ssyYazmaAkisi(Kapsayici &oturum, const QString &yol, const QString &sey, QObject *ust) {
    // Stock and prices go live to the marketplace: an open write waits for the user, who may read
    // it back, confirm it or send the same form again under its id. A synchronisation run leaves
    // nothing of its own in the state (the stocks it pushes may have been there already, and the
    // marketplaces' failures change between runs), so only the user settles an open one.
    const SsyIstemci *istemci = &ssyIstemciProvider(oturum);
    SsYazmaAkisi::GovdeliSonuclandirma geriOku;
    if (yol == kStokYolu || yol == kFiyatYolu || yol == kEsleYolu || yol == kKaldirYolu)
        geriOku = [istemci, yol](QString, Json govde) {
            return ssyGeriOku(istemci, yol, std::move(govde));
        };
    auto *akis = new SsYazmaAkisi({}, std::move(geriOku), YazmaAkisiAyari{.otomatikTekrar = 0}, ust);
    akis->bekleyenDosyasiAyarla(ssBekleyenDosyasi(oturum), QStringLiteral("ssy:") + yol + u':' + sey);
    akis->bekleyeniGeriYukle([istemci, yol](const Json &govde) { return ssyGonderim(istemci, yol, govde); });
    return akis;
}

} // namespace tarvix
