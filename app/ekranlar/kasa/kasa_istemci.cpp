#include "app/ekranlar/kasa/kasa_istemci.h"

#include "app/ekranlar/kasa/kasa_veri.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/api/token_storage.h"
#include "app/tarvix_shared/core/api/unauthorized_signal.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"

#include <stdexcept>

namespace tarvix {

namespace {

const QByteArray kIstekKimligi = QByteArrayLiteral("X-Istek-Kimligi");

// The transaction id of a write body, refused before anything is sent when it is not valid.
QString islemIdDenetle(const QString &islemId) {
    if (!ksIslemIdGecerli(islemId))
        throw std::invalid_argument((QStringLiteral("Geçersiz islem_id: ") + islemId).toStdString());
    return islemId;
}

// The session-expired handler: the token goes first, so the sign-out the signal starts finds
// none to send again.
QCoro::Task<> oturumuBitir(TokenStorage *tokenlar, UnauthorizedSignal *sinyal) {
    co_await tokenlar->clearToken();
    sinyal->bump();
}

Json veriNesnesi(const Json &zarf) {
    return azM(azAlan(zarf, "data"));
}

} // namespace

KasaIstemci::KasaIstemci(Kapsayici &kapsayici)
    : KasaIstemci(
          kapsayici.al<HttpClient>(),
          [tokenlar = &kapsayici.al<TokenStorage>()]() { return tokenlar->readToken(); },
          [tokenlar = &kapsayici.al<TokenStorage>(), sinyal = &kapsayici.al<UnauthorizedSignal>()]() {
              return oturumuBitir(tokenlar, sinyal);
          }) {}

KasaIstemci::KasaIstemci(HttpClient &client, TokenOkuyucu tokenOku, OturumBittiIsleyici oturumBitti)
    : client_(client), tokenOku_(std::move(tokenOku)), oturumBitti_(std::move(oturumBitti)) {}

QCoro::Task<HttpYanit> KasaIstemci::_get(QString yol, Sorgu sorgu,
                                         std::optional<std::chrono::milliseconds> sure) {
    HttpIstek istek{.yol = std::move(yol), .sorgu = std::move(sorgu)};
    istek.sureler.alim = sure.value_or(kOkumaSuresi);
    try {
        HttpYanit yanit = co_await client_.gonder(std::move(istek));
        co_return yanit;
    } catch (const HttpHatasi &hata) {
        throw KsHata::aktarimdan(hata, KsYazma::yok);
    }
}

QCoro::Task<HttpYanit> KasaIstemci::_post(QString yol, Json govde, QString anahtar,
                                          std::optional<std::chrono::milliseconds> sure, KsYazma yazma) {
    HttpIstek istek{.yontem = QByteArrayLiteral("POST"), .yol = std::move(yol), .govde = std::move(govde)};
    if (!anahtar.isEmpty())
        istek.baslikKoy(kIstekKimligi, anahtar.toUtf8());
    istek.sureler.gonderim = kYazmaGonderimSuresi;
    istek.sureler.alim = sure.value_or(kYazmaAlimSuresi);
    try {
        HttpYanit yanit = co_await client_.gonder(std::move(istek));
        co_return yanit;
    } catch (const HttpHatasi &hata) {
        throw KsHata::aktarimdan(hata, yazma);
    }
}

Json KasaIstemci::_zarf(const HttpYanit &yanit, KsYazma yazma) {
    const Json &govde = yanit.govde;
    const bool basari = yanit.durum < 400 && govde.is_object() && govde.contains("success") &&
                        govde["success"].is_boolean() && govde["success"].get<bool>();
    if (!basari)
        throw KsHata::yanittan(yanit.durum == 0 ? std::nullopt : std::optional<int>(yanit.durum), govde,
                               yazma);
    return azM(govde);
}

QCoro::Task<KasaHamYanit> KasaIstemci::idempotentYaz(QString yol, Json govde, KsYazma yazma) {
    const QString islemId = islemIdDenetle(ksS(azAlan(govde, "islem_id")));
    const HttpYanit yanit = co_await _post(std::move(yol), std::move(govde), islemId, idempotentSure_, yazma);
    const Json zarf = _zarf(yanit, yazma);
    KasaHamYanit sonuc{.veri = veriNesnesi(zarf), .mesaj = ksS(azAlan(zarf, "message"))};
    co_return sonuc;
}

QCoro::Task<KasaBaslangic> KasaIstemci::baslangic() {
    const HttpYanit yanit = co_await _get(QStringLiteral("/kasa/baslangic"));
    co_return KasaBaslangic::json(veriNesnesi(_zarf(yanit)));
}

QCoro::Task<KasaUrunSayfasi> KasaIstemci::urunler(QString degisenSonra, int sayfa, QString arama) {
    Sorgu sorgu;
    if (const QString q = arama.trimmed(); !q.isEmpty())
        sorgu.append({QStringLiteral("q"), q});
    if (!degisenSonra.isEmpty())
        sorgu.append({QStringLiteral("degisen_sonra"), degisenSonra});
    if (sayfa > 1)
        sorgu.append({QStringLiteral("sayfa"), QString::number(sayfa)});
    sorgu.append({QStringLiteral("adet"), QString::number(kUrunAdedi)});
    const HttpYanit yanit = co_await _get(QStringLiteral("/kasa/urunler"), std::move(sorgu), kUrunSuresi);
    co_return KasaUrunSayfasi::json(azAlan(_zarf(yanit), "data"));
}

QCoro::Task<Json> KasaIstemci::ayarOku(QString tur) {
    const HttpYanit yanit = co_await _get(QStringLiteral("/kasa/ayarlar/") + tur);
    co_return azM(azAlan(veriNesnesi(_zarf(yanit)), "ayarlar"));
}

QCoro::Task<qint64> KasaIstemci::favorilerKaydet(QList<qint64> idler) {
    Json liste = Json::array();
    for (const qint64 id : idler)
        liste.push_back(id);
    Json govde{{"ids", std::move(liste)}};
    const HttpYanit yanit = co_await _post(QStringLiteral("/kasa/urun-yonetimi/favoriler"), std::move(govde));
    co_return ksI(azAlan(veriNesnesi(_zarf(yanit)), "favori_sayisi"));
}

QCoro::Task<KasaIslemDurumu> KasaIstemci::islemDurumu(QString islemId) {
    islemIdDenetle(islemId);
    Sorgu sorgu{{QStringLiteral("islem_id"), islemId}};
    const HttpYanit yanit =
        co_await _get(QStringLiteral("/kasa/islem"), std::move(sorgu), kIslemDurumuSuresi);
    co_return KasaIslemDurumu::json(veriNesnesi(_zarf(yanit)));
}

QCoro::Task<KasaTaramaSonucu> KasaIstemci::tara(QString barkod, bool stoktaAra) {
    Json govde{{"barcode", barkod.toStdString()}};
    if (stoktaAra)
        govde["stokta_ara"] = 1;
    const HttpYanit yanit = co_await _post(QStringLiteral("/kasa/scan"), std::move(govde));
    const std::optional<int> durum = yanit.durum == 0 ? std::nullopt : std::optional<int>(yanit.durum);
    if (!yanit.govde.is_object())
        throw KsHata::yanittan(durum, yanit.govde);
    const Json &g = yanit.govde;
    const QString mesaj = ksS(azAlan(g, "message"));
    if (yanit.durum < 400 && azAlan(g, "success").is_boolean() && azAlan(g, "success").get<bool>())
        co_return KasaTaramaSonucu::json(azAlan(g, "data"), mesaj);
    const bool yonlendirici404 =
        mesaj.startsWith(QStringLiteral("404 -")) || mesaj.startsWith(QStringLiteral("404 \u2013"));
    const bool bulunamadi = yanit.durum < 400 || (yanit.durum == 404 && !yonlendirici404) ||
                            ksS(azAlan(g, "code")) == QLatin1String("URUN_YOK") ||
                            ksS(azAlan(azAlan(g, "data"), "sebep")) == QLatin1String("bulunamadi");
    if (!bulunamadi)
        throw KsHata::yanittan(durum, g);
    co_return KasaTaramaSonucu::bulunamadi(mesaj);
}

QCoro::Task<KasaHamYanit> KasaIstemci::iadeHam(Json govde) {
    return idempotentYaz(QStringLiteral("/kasa/refund"), std::move(govde), KsYazma::iade);
}

QCoro::Task<KasaHamYanit> KasaIstemci::gunSonuKapatHam(Json govde) {
    return idempotentYaz(QStringLiteral("/kasa/day-end/kapat"), std::move(govde), KsYazma::kapanis);
}

QCoro::Task<KasaSatisSonucu> KasaIstemci::tamamlaHam(Json govde) {
    const KasaHamYanit ham =
        co_await idempotentYaz(QStringLiteral("/kasa/complete"), std::move(govde), KsYazma::satis);
    KasaSatisSonucu sonuc = KasaSatisSonucu::json(ham.veri);
    if (!sonuc.tanimli())
        throw KsHata(ksBelirsizMetni(KsYazma::satis), std::nullopt, ApiErrorKind::invalidResponse,
                     Json::object(), QString(), /*belirsiz=*/true, /*ucYok=*/false, KsYazma::satis);
    co_return sonuc;
}

KasaOturumNotifier::KasaOturumNotifier(Kapsayici &kapsayici)
    : KasaOturumNotifier(kapsayici.al<AuthNotifier>()) {}

KasaOturumNotifier::KasaOturumNotifier(AuthNotifier &auth, QObject *ust) : QObject(ust), auth_(auth) {
    connect(&auth_, &AuthNotifier::degisti, this, &KasaOturumNotifier::hesapla);
    hesapla();
}

void KasaOturumNotifier::hesapla() {
    KasaOturum yeni;
    if (const auto &kullanici = auth_.state().user) {
        yeni.ad = kullanici->name;
        yeni.firma = kullanici->companyId;
        yeni.kullanici = kullanici->id;
        yeni.kasaPersoneli = kullanici->isKasaPersoneli;
    }
    if (yeni == deger_)
        return;
    deger_ = yeni;
    Q_EMIT degisti(deger_);
}

KasaIstemci &kasaIstemciProvider(Kapsayici &kapsayici) {
    return kapsayici.al<KasaIstemci>();
}

KasaOturumNotifier &kasaOturumProvider(Kapsayici &kapsayici) {
    return kapsayici.al<KasaOturumNotifier>();
}

} // namespace tarvix
