// The account client's writes. Each is one POST through the write path with its request id: an
// answer that never came is uncertain and nothing here sends it again.
#include "app/core/tr_bicim.h"
#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/cari/cari_hata.h"
#include "app/ekranlar/cari/cari_istemci.h"

namespace tarvix {

namespace {

QString idYolu(const char *kok, qint64 id, const char *alt = "") {
    return QString::fromLatin1(kok) + QString::number(id) + QString::fromLatin1(alt);
}

Json idDizisi(const QList<qint64> &idler) {
    Json dizi = Json::array();
    for (qint64 id : idler)
        dizi.push_back(id);
    return dizi;
}

// An accepted answer may carry no message; the fallback keeps the confirmation from being blank.
QString mesajYoksa(const Json &zarf, const QString &yedek) {
    const QString m = crS(azAlan(zarf, "message"));
    return m.isEmpty() ? yedek : m;
}

} // namespace

// Takes the whole envelope, not its "data", because the confirmation stands at the root while the
// warning and the balance stand inside "data".
HareketSonucu HareketSonucu::json(const Json &zarf) {
    const Json veri = azM(azAlan(zarf, "data"));
    return {.mesaj = crS(azAlan(zarf, "message")),
            .uyari = crS(azAlan(veri, "uyari")),
            .bakiyeOzet = CariBakiyeOzet::oku(azAlan(veri, "bakiye_ozet"))};
}

// With an id the POST goes to a path like "/cari/42", without one to "/cari"; yetenekIcin() maps
// these to customers.edit and customers.create. genis=1 is the parameter detay() sends too, and
// the answer goes through the same CariDetay::json().
QCoro::Task<CariDetay> CariIstemci::kaydet(std::optional<qint64> id, Json govde, QString kimlik) {
    const QString yol = id ? idYolu("/cari/", *id) : QStringLiteral("/cari");
    Sorgu sorgu{{QStringLiteral("genis"), QStringLiteral("1")}};
    const Json z = co_await yaz(yol, std::move(govde), std::move(sorgu), std::nullopt, std::move(kimlik));
    CariDetay d = CariDetay::json(veri(z));
    // An accepted envelope without a usable account still fails, since the caller is promised the
    // saved record. The error has no status, and belirsiz stays false because an answer did
    // arrive.
    if (d.id <= 0)
        throw CariHata(QStringLiteral("Sunucu kaydedilen cariyi döndürmedi."), std::nullopt,
                       ApiErrorKind::invalidResponse);
    co_return d;
}

QCoro::Task<std::optional<CariDetay>> CariIstemci::tipDegistir(qint64 id, QString tip, QString kimlik) {
    Json govde{{"cari_tipi", cariTipNormal(tip).toStdString()}};
    QCoro::Task<Json> gorev =
        yaz(idYolu("/cari/", id, "/tip"), std::move(govde), {}, std::nullopt, std::move(kimlik));
    const Json z = co_await std::move(gorev);
    CariDetay d = CariDetay::json(veri(z));
    // Here a missing account is no failure, unlike in kaydet(): the change was accepted, so the
    // caller gets none instead of an exception.
    co_return d.id >= 1 ? std::optional(std::move(d)) : std::nullopt;
}

// Sends only {"aktif": true}, so this call activates; the way to passive is pasifeAl(). With true
// in the body yetenekIcin() asks for customers.edit.
QCoro::Task<bool> CariIstemci::durumDegistir(qint64 id, QString kimlik) {
    Json govde{{"aktif", true}};
    QCoro::Task<Json> gorev =
        yaz(idYolu("/cari/", id, "/durum"), std::move(govde), {}, std::nullopt, std::move(kimlik));
    const Json z = co_await std::move(gorev);
    // An accepted answer that names no "durum" is taken as active, the state that was asked for.
    const Json v = veri(z);
    // The server writes "aktif"/"pasif" as often as a flag.
    co_return v.contains("durum") ? crAktif(v.at("durum")) : true;
}

// The path ends in "/sil", so a refused right is reported as customers.delete although the account
// only becomes passive.
QCoro::Task<QString> CariIstemci::pasifeAl(qint64 id, QString kimlik) {
    QCoro::Task<Json> gorev =
        yaz(idYolu("/cari/", id, "/sil"), Json::object(), {}, std::nullopt, std::move(kimlik));
    const Json z = co_await std::move(gorev);
    co_return mesajYoksa(z, QStringLiteral("Cari pasife alındı."));
}

// Takes no kimlik, so yaz() gives each call a new request id. The blockers of a refused deletion
// reach the caller inside the thrown CariHata, where engeller() reads them.
QCoro::Task<QString> CariIstemci::kaliciSil(qint64 id) {
    const Json z = co_await yaz(idYolu("/cari/", id, "/kalici/sil"), Json::object());
    co_return mesajYoksa(z, QStringLiteral("Cari kalıcı olarak silindi."));
}

QCoro::Task<HareketSonucu> CariIstemci::hareketEkle(Json govde, QString kimlik) {
    Sorgu sorgu;
    const Json z = co_await yaz(QStringLiteral("/cari-hareket"), std::move(govde), std::move(sorgu),
                                std::nullopt, std::move(kimlik));
    co_return HareketSonucu::json(z);
}

QCoro::Task<HareketSonucu> CariIstemci::hareketSil(qint64 hareketId, QString kimlik) {
    QCoro::Task<Json> gorev =
        yaz(idYolu("/cari-hareket/", hareketId, "/sil"), Json::object(), {}, std::nullopt, std::move(kimlik));
    const Json z = co_await std::move(gorev);
    co_return HareketSonucu::json(z);
}

QCoro::Task<HareketSonucu> CariIstemci::faturaOdendi(qint64 faturaId, QDate tarih) {
    Json govde{{"fatura_id", faturaId}, {"islem_tarihi", crGun(tarih).toStdString()}};
    const Json z = co_await yaz(QStringLiteral("/cari-hareket"), std::move(govde));
    co_return HareketSonucu::json(z);
}

// Returns the server's message as it is, so the text can be empty, unlike with pasifeAl() and
// kaliciSil().
QCoro::Task<QString> CariIstemci::acikFaturalariKapat(QList<qint64> cariIdleri, bool zorla) {
    Json govde{{"cari_ids", idDizisi(cariIdleri)}, {"zorla", zorla}};
    const Json z = co_await yaz(QStringLiteral("/cari-odeme/acik-ode"), std::move(govde));
    co_return crS(azAlan(z, "message"));
}

QCoro::Task<QString> CariIstemci::otomatikOdendi(QList<qint64> cariIdleri, int mod, bool gecmis) {
    Json govde{{"cari_ids", idDizisi(cariIdleri)}, {"mod", mod}, {"gecmis", gecmis}};
    const Json z = co_await yaz(QStringLiteral("/cari-odeme/oto-odendi"), std::move(govde));
    co_return crS(azAlan(z, "message"));
}

QCoro::Task<QString> CariIstemci::otomatikOdendiFirmaKaydet(bool gecmis, bool gelen, bool giden) {
    Json govde{{"gelen", gelen}, {"giden", giden}, {"gecmis", gecmis}};
    const Json z = co_await yaz(QStringLiteral("/cari-odeme/firma"), std::move(govde));
    co_return crS(azAlan(z, "message"));
}

QCoro::Task<SiniflandirmaSatiri> CariIstemci::siniflandirmaEkle(int yuva, QString ad, QString kimlik) {
    Json govde{{"baslik", ad.trimmed().toStdString()}, {"tip", yuva}};
    QCoro::Task<Json> gorev =
        yaz(QStringLiteral("/cari-siniflandirma"), std::move(govde), {}, std::nullopt, std::move(kimlik));
    const Json z = co_await std::move(gorev);
    co_return SiniflandirmaSatiri::json(veri(z), yuva);
}

// yuva is not part of the request; it only goes to SiniflandirmaSatiri::json() with the merged
// row.
QCoro::Task<SiniflandirmaSatiri> CariIstemci::siniflandirmaDuzenle(qint64 id, int yuva, QString ad) {
    const std::string baslik = ad.trimmed().toStdString();
    Json govde{{"baslik", baslik}};
    const Json z = co_await yaz(idYolu("/cari-siniflandirma/", id), std::move(govde));
    // The server's values win over what was sent.
    Json satir{{"id", id}, {"baslik", baslik}};
    const Json v = veri(z);
    // Laying the answer over the sent values makes a partial answer enough: {"baslik": "B"} keeps
    // the id from the call and takes "B", and an empty "data" leaves the trimmed title that was
    // sent.
    for (auto it = v.begin(); it != v.end(); ++it)
        satir[it.key()] = it.value();
    co_return SiniflandirmaSatiri::json(satir, yuva);
}

// A 409 with "onay_gerekli" comes back as a result with the number of accounts concerned, so the
// caller can ask the user and call again with onay true. That is why yazHam() is used: yaz() would
// throw on the 409.
QCoro::Task<SiniflandirmaSilmeSonucu> CariIstemci::siniflandirmaSil(qint64 id, bool onay) {
    const QString yol = idYolu("/cari-siniflandirma/", id, "/sil");
    Json govde{{"onay", onay}};
    const CariHamYanit ham = co_await yazHam(yol, govde);
    const Json v = ham.veri();
    if (ham.basarili())
        co_return SiniflandirmaSilmeSonucu{.kaldirilan = crI(azAlan(v, "kaldirilan_cari"))};
    // Both conditions are needed: a 409 without the flag is an ordinary refusal and falls through
    // to the throw.
    if (ham.kod == 409 && crB(azAlan(v, "onay_gerekli")))
        co_return SiniflandirmaSilmeSonucu{.onayGerekli = true, .kullanan = crI(azAlan(v, "kullanan"))};
    // Status 0 stands for no status and must become none. The last argument marks the request as a
    // write; a 403 has already been reported inside yazHam().
    throw CariHata::yanittan(ham.kod ? std::optional<int>(ham.kod) : std::nullopt, ham.govde, true);
}

} // namespace tarvix
