#include "app/ekranlar/geri_bildirim/gb_istemci.h"

#include "app/ekranlar/geri_bildirim/gb_hata.h"
#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/ekranlar/ortak/modul_hatalari.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <nlohmann/json.hpp>

namespace tarvix {

namespace {

ModulAktarim::Ayar ayar() {
    static const auto okuyucu = std::make_shared<const ModulHatalari<GbHata>>();
    return {.hatalar = okuyucu, .zarf = ModulAktarim::ZarfKurali::yalnizBasari};
}

Json veriNesnesi(const Json &zarf) {
    const auto v = zarf.find("data");
    return v != zarf.end() && v->is_object() ? *v : Json::object();
}

} // namespace

GbListe GbListe::json(const Json &veri) {
    GbListe l;
    if (const auto k = veri.find("kayitlar"); k != veri.end() && k->is_array())
        for (const Json &j : *k)
            l.kayitlar.append(GbKayit::json(j.is_object() ? j : Json::object()));
    if (const auto d = veri.find("durumlar"); d != veri.end() && d->is_object())
        for (auto it = d->begin(); it != d->end(); ++it)
            l.durumlar.append({QString::fromStdString(it.key()),
                               it.value().is_string() ? QString::fromStdString(it.value().get<std::string>())
                                                      : QString::fromStdString(it.value().dump())});
    const auto f = veri.find("firma_kapsami");
    l.firmaKapsami = f != veri.end() && f->is_boolean() && f->get<bool>();
    return l;
}

QString gbMetin(const Json &j, const char *anahtar) {
    if (!j.is_object())
        return {};
    const auto it = j.find(anahtar);
    if (it == j.end() || it->is_null())
        return {};
    if (it->is_string())
        return QString::fromStdString(it->get<std::string>());
    if (it->is_number_integer())
        return QString::number(it->get<qint64>());
    return QString::fromStdString(it->dump());
}

GbKayit GbKayit::json(const Json &j) {
    const auto sayi = [&j](const char *a) -> qint64 {
        if (!j.is_object())
            return 0;
        const auto it = j.find(a);
        return it != j.end() && it->is_number() ? qint64(it->get<double>()) : 0;
    };
    return {.id = sayi("id"),
            .okunmamis = sayi("okunmamis"),
            .ticketNo = gbMetin(j, "ticket_no"),
            .turEtiket = gbMetin(j, "tur_etiket"),
            .baslik = gbMetin(j, "baslik"),
            .aciklama = gbMetin(j, "aciklama"),
            .durum = gbMetin(j, "durum"),
            .durumEtiket = gbMetin(j, "durum_etiket"),
            .gonderen = gbMetin(j, "gonderen"),
            .createdAt = gbMetin(j, "created_at")};
}

const ModulHataKurallari &GbHata::kurallar() {
    static const ModulHataKurallari k{
        .durumlar = ModulHataKurallari::guvenliDurumlar(),
        .sunucuSiniri = 0,
        .belirsiz = QStringLiteral("Sunucudan net yanıt alınamadı; gönderiniz kaydedilmiş olabilir.")};
    return k;
}

QString gbHataMetni(const std::exception_ptr &hata) {
    try {
        std::rethrow_exception(hata);
    } catch (const ApiException &e) {
        if (!e.message().trimmed().isEmpty())
            return e.message().trimmed();
    } catch (...) {
    }
    return QStringLiteral("İşlem tamamlanamadı, tekrar deneyin.");
}

GbIstemci::GbIstemci(Kapsayici &kapsayici) : GbIstemci(kapsayici.al<HttpClient>()) {}

GbIstemci::GbIstemci(HttpClient &client) : aktarim_(client, ayar()) {}

QCoro::Task<Json> GbIstemci::liste(QString durum) {
    ModulIstegi istek{.yol = QStringLiteral("/geri-bildirim")};
    if (!durum.isEmpty())
        istek.sorgu.append({QStringLiteral("durum"), durum});
    const Json zarf = co_await aktarim_.zarf(std::move(istek));
    co_return veriNesnesi(zarf);
}

QCoro::Task<Json> GbIstemci::detay(qint64 id) {
    ModulIstegi istek{.yol = QStringLiteral("/geri-bildirim/%1").arg(id)};
    const Json zarf = co_await aktarim_.zarf(std::move(istek));
    co_return veriNesnesi(zarf);
}

QCoro::Task<> GbIstemci::mesaj(qint64 id, QString metin, QString kimlik) {
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = QStringLiteral("/geri-bildirim/%1/mesaj").arg(id),
                      .govde = Json{{"mesaj", metin.toStdString()}},
                      .kimlik = std::move(kimlik)};
    co_await aktarim_.zarf(std::move(istek));
}

QCoro::Task<QString> GbIstemci::gonder(QString tur, QString baslik, QString aciklama,
                                       std::optional<YuklenecekGorsel> goruntu, QString kimlik) {
    HttpCokParca govde;
    govde.parcalar = {HttpParca::alan(QStringLiteral("tur"), tur),
                      HttpParca::alan(QStringLiteral("baslik"), baslik),
                      HttpParca::alan(QStringLiteral("aciklama"), aciklama),
                      HttpParca::alan(QStringLiteral("sayfa_basligi"), QStringLiteral("Masaüstü uygulaması")),
                      HttpParca::alan(QStringLiteral("istemci_bilgi"), QString::fromUtf8(kIstemciBilgi))};
    if (goruntu)
        govde.parcalar.append(HttpParca::dosya(QStringLiteral("goruntu"), goruntu->ad, goruntu->icerik));
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = QStringLiteral("/geri-bildirim/gonder"),
                      .govde = std::move(govde),
                      .kimlik = std::move(kimlik)};
    const Json zarf = co_await aktarim_.zarf(std::move(istek));
    co_return gbMetin(veriNesnesi(zarf), "ticket_no");
}

GbIstemci &gbIstemciProvider(Kapsayici &kapsayici) {
    return kapsayici.al<GbIstemci>();
}

} // namespace tarvix
