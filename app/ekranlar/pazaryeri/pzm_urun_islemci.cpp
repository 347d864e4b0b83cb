/*
 * Sends a channel's product writes and reads their answers. Each write builds its path from the
 * checked channel key, then a JSON body, and hands both to the one common write, _yaz. That one
 * throws on a refusal, so the code after it sees an accepted envelope and turns it into a message
 * or a stock-and-price result. The free functions at the top format and read the amounts typed in
 * the price cells.
 */
#include "app/ekranlar/pazaryeri/pzm_urun_islemci.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/pazaryeri/pzm_hata.h"
#include "app/tarvix_shared/core/api/http_yanit.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <cmath>

namespace tarvix {

namespace {

// A part that is absent stays apart from one that was refused: kismenBasarisiz counts a part only
// when it is present and read as false.
std::optional<bool> parca(const Json &veri, const char *anahtar) {
    const Json &p = azAlan(veri, anahtar);
    if (!p.is_object())
        return std::nullopt;
    return crB(azAlan(p, "ok"));
}

QString urunYolu(const QString &kanal, qint64 mappingId, const char *son) {
    return pzmKanalYolu(kanal, QStringLiteral("/urun/%1/%2").arg(mappingId).arg(QLatin1String(son)));
}

QString mesajVeya(const Json &zarf, const QString &yedek) {
    const QString m = crS(azAlan(zarf, "message"));
    return m.isEmpty() ? yedek : m;
}

} // namespace

QString pzmKanalYolu(const QString &kanal, const QString &kalan) {
    // The key is joined into the path as it stands, with no escaping, so this check has to come
    // first.
    if (!PzmIstemci::kanalGecerli(kanal))
        throw PzmHata(*PzmHata::kodMetni(QStringLiteral("gecersiz_kanal"), Json::object()), std::nullopt,
                      ApiErrorKind::validation, Json::object(), QStringLiteral("gecersiz_kanal"));
    return QStringLiteral("/pazaryeri/") + kanal + kalan;
}

PzmStokFiyatSonucu PzmStokFiyatSonucu::zarftan(const Json &zarf) {
    const Json &veri = azAlan(zarf, "data");
    return PzmStokFiyatSonucu{crS(azAlan(zarf, "message")), parca(veri, "stok"), parca(veri, "fiyat")};
}

QString pzmFiyatMetni(std::optional<double> fiyat) {
    if (!fiyat || !std::isfinite(*fiyat))
        return {};
    // QString::number writes a point whatever the user's locale, so one replace is enough: 1249.5
    // becomes "1249.50" and then "1249,50".
    return QString::number(*fiyat, 'f', 2).replace(u'.', u',');
}

DpxSayiKurali pzmSayiKurali(int ondalik, bool eksi) {
    DpxSayiKurali k;
    k.ondalik = ondalik;
    k.nokta = DpxNokta::ondalik;
    // The wide negative bound is what lets a minus through; without eksi the kit's own lower bound
    // stays.
    if (eksi)
        k.enAz = -1e12;
    return k;
}

std::optional<double> pzmSayiOku(const QString &metin) {
    return dpxSayiOku(metin, pzmSayiKurali(4, true));
}

std::optional<double> pzmFiyatOku(const QString &metin) {
    const std::optional<double> v = dpxSayiOku(metin, pzmSayiKurali(2));
    // Zero gives none just as unreadable text does, so a caller can't tell the two apart from the
    // result.
    if (!v || *v <= 0)
        return std::nullopt;
    return v;
}

PzmUrunIslemci::PzmUrunIslemci(Kapsayici &kapsayici) : istemci_(pzmIstemciProvider(kapsayici)) {}

PzmUrunIslemci::PzmUrunIslemci(PzmIstemci istemci) : istemci_(std::move(istemci)) {}

QCoro::Task<Json> PzmUrunIslemci::_yaz(QString yol, Json govde, QString istekKimligi,
                                       std::optional<std::chrono::milliseconds> zaman) const {
    // The client may go with its session while the request runs: after the wait only copies.
    const PzmIstemci ben = istemci_;
    const HttpYanit yanit = co_await ben._post(yol, std::move(govde), std::move(istekKimligi), zaman, true);
    // success is compared with the JSON true itself, so a 1 or the text "true" there counts as a
    // refusal.
    if (yanit.durum > 0 && yanit.durum < 400 && yanit.govde.is_object() &&
        azAlan(yanit.govde, "success") == Json(true))
        co_return yanit.govde;
    // A status of 0 is passed on as none, not as a number.
    const std::optional<int> durum = yanit.durum ? std::optional<int>(yanit.durum) : std::nullopt;
    throw ben._bildir(yol, PzmHata::yanittan(durum, yanit.govde, true));
}

QCoro::Task<PzmStokFiyatSonucu> PzmUrunIslemci::stokFiyat(QString kanal, qint64 mappingId,
                                                          std::optional<double> fiyat, QString istekKimligi,
                                                          std::optional<qint64> stok) const {
    const QString yol = urunYolu(kanal, mappingId, "stok-fiyat");
    Json govde{{"mapping_id", mappingId}};
    // A value not given is left out of the body instead of sent as null: mapping 7 with only stock
    // 3 sends {"mapping_id":7,"stok":3}.
    if (stok)
        govde["stok"] = *stok;
    if (fiyat)
        govde["fiyat"] = *fiyat;
    const Json zarf = co_await _yaz(yol, std::move(govde), std::move(istekKimligi));
    co_return PzmStokFiyatSonucu::zarftan(zarf);
}

QCoro::Task<QString> PzmUrunIslemci::durum(QString kanal, qint64 mappingId, bool aktif, QString istekKimligi,
                                           std::optional<qint64> stok) const {
    const QString yol = urunYolu(kanal, mappingId, "durum");
    Json govde{{"mapping_id", mappingId}, {"aktif", aktif}};
    if (stok)
        govde["stok"] = *stok;
    const Json zarf = co_await _yaz(yol, std::move(govde), std::move(istekKimligi));
    co_return mesajVeya(zarf, aktif ? QStringLiteral("Ürün satışa açıldı.")
                                    : QStringLiteral("Ürün satışa kapatıldı."));
}

QCoro::Task<QString> PzmUrunIslemci::senkron(QString kanal, QString istekKimligi) const {
    const QString yol = pzmKanalYolu(kanal, QStringLiteral("/senkron"));
    // The sync has its own limit of 180000 ms, three minutes; the other two writes pass none.
    const Json zarf = co_await _yaz(yol, Json::object(), std::move(istekKimligi), kSenkronSuresi);
    co_return mesajVeya(zarf, QStringLiteral("Ürünler senkronize edildi."));
}

PzmUrunIslemci &pzmUrunIslemciProvider(Kapsayici &kapsayici) {
    return kapsayici.al<PzmUrunIslemci>();
}

} // namespace tarvix
