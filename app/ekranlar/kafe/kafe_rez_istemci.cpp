#include "app/ekranlar/kafe/kafe_rez_istemci.h"

#include "app/ekranlar/kafe/kafe_hata.h"
#include "app/ekranlar/kafe/kafe_istemci.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <chrono>

namespace tarvix {

namespace {

constexpr std::chrono::milliseconds kSure{20000};

KafeHata belirsiz() {
    return KafeHata(KafeHata::kBelirsiz, std::nullopt, ApiErrorKind::invalidResponse, Json::object(), {}, true);
}

} // namespace

KafeRezervasyonIstemci::KafeRezervasyonIstemci(Kapsayici &kapsayici)
    : KafeRezervasyonIstemci(kapsayici.al<HttpClient>()) {}

KafeRezervasyonIstemci::KafeRezervasyonIstemci(HttpClient &client) : client_(client) {}

QCoro::Task<KafeRezListe> KafeRezervasyonIstemci::liste(QString baslangic, QString bitis, QString tarih, QString q,
                                                        QString durum) {
    KafeIstemci::Sorgu sorgu;
    if (!tarih.isEmpty()) {
        sorgu.append({QStringLiteral("tarih"), tarih});
    } else {
        if (!baslangic.isEmpty())
            sorgu.append({QStringLiteral("baslangic"), baslangic});
        if (!bitis.isEmpty())
            sorgu.append({QStringLiteral("bitis"), bitis});
    }
    if (!durum.isEmpty() && durum != u"tumu")
        sorgu.append({QStringLiteral("durum"), durum});
    if (!q.trimmed().isEmpty())
        sorgu.append({QStringLiteral("q"), q.trimmed()});
    HttpIstek istek{.yol = QStringLiteral("/kafe/rezervasyonlar"), .sorgu = std::move(sorgu)};
    istek.sureler.alim = kSure;
    HttpYanit yanit;
    try {
        yanit = co_await client_.gonder(std::move(istek));
    } catch (const HttpHatasi &hata) {
        throw KafeHata::aktarimdan(hata, false);
    }
    const Json zarf = KafeIstemci::zarf(yanit.durum, yanit.govde, false);
    co_return KafeRezListe::json(KafeIstemci::veri(zarf));
}

QCoro::Task<Json> KafeRezervasyonIstemci::yaz(QString yol, Json govde, QString istekId) {
    if (!ksIslemIdGecerli(istekId))
        throw KafeHata(QStringLiteral("Geçersiz istek_id: ") + istekId, std::nullopt, ApiErrorKind::validation);
    Json beden = govde.is_object() ? std::move(govde) : Json::object();
    beden["istek_id"] = istekId.toStdString();
    HttpIstek istek{.yontem = QByteArrayLiteral("POST"), .yol = QStringLiteral("/kafe/") + yol, .govde = beden};
    istek.baslikKoy(QByteArrayLiteral("X-Istek-Kimligi"), istekId.toUtf8());
    istek.sureler.gonderim = kSure;
    istek.sureler.alim = kSure;
    HttpYanit yanit;
    try {
        yanit = co_await client_.gonder(std::move(istek));
    } catch (const HttpHatasi &hata) {
        throw KafeHata::aktarimdan(hata, true);
    }
    const Json zarf = KafeIstemci::zarf(yanit.durum, yanit.govde, true);
    co_return KafeIstemci::veri(zarf);
}

KafeRezYazmaSonucu KafeRezervasyonIstemci::sonuc(const Json &veri) {
    KafeRezYazmaSonucu s = KafeRezYazmaSonucu::json(veri);
    if (s.rezervasyon.id < 1)
        throw belirsiz();
    return s;
}

QCoro::Task<KafeRezYazmaSonucu> KafeRezervasyonIstemci::olustur(KafeRezGovde govde, QString istekId, bool zorla) {
    const Json veri = co_await yaz(QStringLiteral("rezervasyon"), govde.json(true, zorla), std::move(istekId));
    co_return sonuc(veri);
}

QCoro::Task<KafeRezYazmaSonucu> KafeRezervasyonIstemci::guncelle(qint64 id, KafeRezGovde govde, QString istekId,
                                                                 bool zorla) {
    const Json veri = co_await yaz(QStringLiteral("rezervasyon/") + QString::number(id), govde.json(false, zorla),
                                   std::move(istekId));
    co_return sonuc(veri);
}

QCoro::Task<KafeRezYazmaSonucu> KafeRezervasyonIstemci::durum(qint64 id, KafeRezDurum hedef, QString istekId,
                                                              bool zorla) {
    Json govde = Json::object();
    govde["durum"] = kafeRezDurumKelimesi(hedef).toStdString();
    if (zorla)
        govde["zorla"] = 1;
    const Json veri = co_await yaz(QStringLiteral("rezervasyon/%1/durum").arg(id), std::move(govde),
                                   std::move(istekId));
    co_return sonuc(veri);
}

QCoro::Task<KafeRezMasaAcSonucu> KafeRezervasyonIstemci::masaAc(qint64 id, QString istekId, qint64 masaId) {
    Json govde = Json::object();
    if (masaId > 0)
        govde["masa_id"] = masaId;
    const Json veri = co_await yaz(QStringLiteral("rezervasyon/%1/masa-ac").arg(id), std::move(govde),
                                   std::move(istekId));
    KafeRezMasaAcSonucu s = KafeRezMasaAcSonucu::json(veri);
    // An opened table is answered with its ticket; without one nobody knows whether it opened.
    if (s.adisyon.id < 1)
        throw belirsiz();
    co_return s;
}

KafeRezervasyonIstemci &kafeRezervasyonIstemciProvider(Kapsayici &kapsayici) {
    return kapsayici.al<KafeRezervasyonIstemci>();
}

} // namespace tarvix
