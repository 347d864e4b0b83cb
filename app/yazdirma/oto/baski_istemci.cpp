/*
 * Speaks to the label printing endpoints under one root path. Each request method builds a query
 * or a JSON body, sends it through getir or yaz and reads the returned data into its result type.
 * Both helpers end in gonder, where a transport failure or a refused answer becomes a thrown
 * BaskiHata and a refused right is passed to bildirici_. The providers at the end fetch the client
 * and the user's rights from the session.
 */
#include "app/yazdirma/oto/baski_istemci.h"

#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/yazdirma/oto/baski_hata.h"

namespace tarvix {

namespace {

const QString kKok = QStringLiteral("/etiket-baski");

// The accepted answer's object, or none.
bool kabul(const HttpYanit &y) {
    // A status of 400 or more is refused even when the body says success.
    if (!y.govde.is_object() || y.durum >= 400)
        return false;
    const Json &basari = azAlan(y.govde, "success");
    // When the field is there it must be the boolean true: a 200 with "success" false, null or 1
    // is refused. Only without the field does the status decide, 200 to 399 being accepted.
    if (y.govde.contains("success"))
        return basari.is_boolean() && basari.get<bool>();
    return y.durum >= 200;
}

// Some answers carry their fields beside "success" instead of in "data": from success, message and
// "deneme" only "deneme" is left. The body must be an object, as kabul has made sure, since
// erasing by key throws on other JSON types.
Json veriOf(const Json &govde) {
    const Json &veri = azAlan(govde, "data");
    if (veri.is_object())
        return veri;
    Json kopya = govde;
    kopya.erase("success");
    kopya.erase("message");
    kopya.erase("data");
    return kopya;
}

} // namespace

// The callback keeps a reference to oturum, so the session has to outlive this client.
BaskiIstemci::BaskiIstemci(Kapsayici &oturum)
    : BaskiIstemci(oturum.al<HttpClient>(),
                   [&oturum](const QString &yetenek) { yetkiReddiProvider(oturum).ekle(yetenek); }) {}

BaskiIstemci::BaskiIstemci(HttpClient &client, Bildirici bildirici)
    : client_(client), bildirici_(std::move(bildirici)) {}

QString BaskiIstemci::yetenekIcin(const QString &yol, const QString &yontem) {
    // The method is asked first: reading "/ayarlar" needs orders.view, while writing it needs
    // ecommerce.edit. A new write path falls to orders.edit unless it gets a line of its own here.
    if (yontem.toUpper() == QLatin1String("GET"))
        return QStringLiteral("orders.view");
    if (yol.endsWith(QLatin1String("/ayarlar")))
        return QStringLiteral("ecommerce.edit");
    if (yol.endsWith(QLatin1String("/cihaz")))
        return QStringLiteral("orders.auto_print");
    return QStringLiteral("orders.edit");
}

void BaskiIstemci::bildir(const QString &yol, const QString &yontem, bool reddedildi) const {
    if (!reddedildi || !bildirici_)
        return;
    // An exception from the callback is dropped, since it would otherwise take the place of the
    // BaskiHata that gonder throws next.
    try {
        bildirici_(yetenekIcin(yol, yontem));
    } catch (...) {
    }
}

QCoro::Task<Json> BaskiIstemci::gonder(HttpIstek istek, bool yazma) {
    // Path and method are copied before istek is moved into the client; the failure paths still
    // need them to name the right.
    const QString yol = istek.yol;
    const QString yontem = QString::fromLatin1(istek.yontem);
    HttpYanit yanit;
    try {
        yanit = co_await client_.gonder(std::move(istek));
    } catch (const HttpHatasi &h) {
        // yazma goes along so that a write whose outcome is unknown can be marked as such.
        BaskiHata hata = BaskiHata::aktarimdan(h, yazma);
        bildir(yol, yontem, hata.yetkiReddedildi());
        throw hata;
    }
    if (!kabul(yanit)) {
        BaskiHata hata = BaskiHata::yanittan(yanit.durum, yanit.govde, yazma);
        bildir(yol, yontem, hata.yetkiReddedildi());
        throw hata;
    }
    co_return veriOf(yanit.govde);
}

QCoro::Task<Json> BaskiIstemci::getir(QString yol, Sorgu sorgu) {
    HttpIstek istek{.yol = yol, .sorgu = std::move(sorgu)};
    // Hands back gonder's task without waiting for it. That works because gonder takes the request
    // by value and needs nothing from this frame.
    return gonder(std::move(istek), false);
}

QCoro::Task<Json> BaskiIstemci::yaz(QString yol, Json govde, std::chrono::milliseconds zaman) {
    HttpIstek istek{.yontem = QByteArrayLiteral("POST"), .yol = yol, .govde = std::move(govde)};
    istek.sureler.alim = zaman;
    return gonder(std::move(istek), true);
}

QCoro::Task<BekleyenListe> BaskiIstemci::bekleyenler(QString cihaz) {
    Sorgu sorgu{{QStringLiteral("limit"), QStringLiteral("50")}};
    // An empty cihaz is left out of the query rather than sent as an empty value.
    if (!cihaz.isEmpty())
        sorgu.append({QStringLiteral("cihaz"), cihaz});
    const Json veri = co_await getir(kKok + QStringLiteral("/bekleyenler"), std::move(sorgu));
    co_return BekleyenListe::json(veri);
}

QCoro::Task<EtiketIsi> BaskiIstemci::al(QString kanal, QString siparisNo, QString cihaz) {
    Json govde{{"kanal", kanal.toStdString()},
               {"siparis_no", siparisNo.toStdString()},
               {"cihaz", cihaz.toStdString()}};
    // Leasing is given 90 s for its answer; the other writes keep yaz's default.
    const Json veri = co_await yaz(kKok + QStringLiteral("/al"), std::move(govde), std::chrono::seconds(90));
    co_return EtiketIsi::alYanitindan(veri);
}

QCoro::Task<> BaskiIstemci::basildi(QString kanal, QString siparisNo, QString cihaz) {
    Json govde{{"kanal", kanal.toStdString()}, {"siparis_no", siparisNo.toStdString()}};
    if (!cihaz.isEmpty())
        govde["cihaz"] = cihaz.toStdString();
    // The answer's data is not used: returning without an exception is the sign that the server
    // took the report.
    co_await yaz(kKok + QStringLiteral("/basildi"), std::move(govde));
}

QCoro::Task<BaskiHataYaniti> BaskiIstemci::hata(QString kanal, QString siparisNo, QString mesaj,
                                                QString cihaz) {
    mesaj = mesaj.trimmed();
    // Measured after trimming, so blanks at the ends do not count. A message of 481 characters
    // becomes its first 479 and "…", 480 in all.
    if (mesaj.size() > 480)
        mesaj = mesaj.left(479) + QStringLiteral("…");
    Json govde{{"kanal", kanal.toStdString()},
               {"siparis_no", siparisNo.toStdString()},
               {"mesaj", mesaj.toStdString()}};
    if (!cihaz.isEmpty())
        govde["cihaz"] = cihaz.toStdString();
    const Json veri = co_await yaz(kKok + QStringLiteral("/hata"), std::move(govde));
    co_return BaskiHataYaniti{.deneme = bsI(azAlan(veri, "deneme")),
                              .durum = azS(azAlan(veri, "durum")),
                              .kalici = bsB(azAlan(veri, "kalici"))};
}

QCoro::Task<qint64> BaskiIstemci::atla(QList<BekleyenSiparis> siparisler) {
    // An empty list sends no request.
    if (siparisler.isEmpty())
        co_return 0;
    Json ogeler = Json::array();
    for (const BekleyenSiparis &s : siparisler)
        ogeler.push_back(Json{{"kanal", s.kanal.toStdString()}, {"siparis_no", s.siparisNo.toStdString()}});
    Json govde{{"ogeler", std::move(ogeler)}};
    const Json veri = co_await yaz(kKok + QStringLiteral("/atla"), std::move(govde));
    // An answer without "atlanan" counts as the whole list: 3 orders sent, 3 skipped.
    co_return bsI(azAlan(veri, "atlanan"), siparisler.size());
}

QCoro::Task<> BaskiIstemci::tekrar(QString kanal, QString siparisNo) {
    Json govde{{"kanal", kanal.toStdString()}, {"siparis_no", siparisNo.toStdString()}};
    co_await yaz(kKok + QStringLiteral("/tekrar"), std::move(govde));
}

QCoro::Task<QList<BaskiGecmisSatiri>> BaskiIstemci::gecmis() {
    Sorgu sorgu{{QStringLiteral("limit"), QStringLiteral("100")}};
    const Json veri = co_await getir(kKok + QStringLiteral("/gecmis"), std::move(sorgu));
    QList<BaskiGecmisSatiri> sonuc;
    for (const Json &m : azL(azAlan(veri, "satirlar")))
        sonuc << BaskiGecmisSatiri::json(m);
    co_return sonuc;
}

QCoro::Task<BaskiAyarlari> BaskiIstemci::ayarlar(QString cihaz) {
    Sorgu sorgu;
    if (!cihaz.isEmpty())
        sorgu.append({QStringLiteral("cihaz"), cihaz});
    const Json veri = co_await getir(kKok + QStringLiteral("/ayarlar"), std::move(sorgu));
    co_return BaskiAyarlari::json(veri);
}

QCoro::Task<BaskiAyarlari> BaskiIstemci::ayarKaydet(std::optional<bool> aktif,
                                                    std::optional<QList<QString>> kanallar,
                                                    std::optional<int> geriGun) {
    // Starts as an empty object, and only the given values are added: aktif = false alone sends
    // just "aktif", and the fields left out are not mentioned to the server.
    Json govde = Json::object();
    if (aktif)
        govde["aktif"] = *aktif;
    // An empty list is not the same as none: it is sent as an empty array, while no list leaves
    // the key out.
    if (kanallar) {
        Json liste = Json::array();
        for (const QString &k : *kanallar)
            liste.push_back(k.toStdString());
        govde["kanallar"] = std::move(liste);
    }
    if (geriGun)
        govde["geri_gun"] = *geriGun;
    const Json veri = co_await yaz(kKok + QStringLiteral("/ayarlar"), std::move(govde));
    co_return BaskiAyarlari::json(veri);
}

QCoro::Task<BaskiAyarlari> BaskiIstemci::cihazAta(QString cihaz, QString cihazAdi) {
    Json govde{{"islem", "ata"}, {"cihaz", cihaz.toStdString()}, {"cihaz_adi", cihazAdi.toStdString()}};
    const Json veri = co_await yaz(kKok + QStringLiteral("/cihaz"), std::move(govde));
    co_return BaskiAyarlari::json(veri);
}

QCoro::Task<BaskiAyarlari> BaskiIstemci::cihazBirak() {
    // Goes to the same path as cihazAta, told apart by "islem", and names no computer.
    Json govde{{"islem", "birak"}};
    const Json veri = co_await yaz(kKok + QStringLiteral("/cihaz"), std::move(govde));
    co_return BaskiAyarlari::json(veri);
}

BaskiIstemci &baskiIstemciProvider(Kapsayici &oturum) {
    return oturum.al<BaskiIstemci>();
}

BaskiYetki baskiYetkiProvider(Kapsayici &oturum) {
    // The rights as they stand at the call. Their names are those yetenekIcin reports, so a
    // refused right and the one asked for here are the same.
    return {.gorebilir = oturumHakki(oturum, QStringLiteral("orders.view")),
            .duzenleyebilir = oturumHakki(oturum, QStringLiteral("orders.edit")),
            .otomatikBasabilir = oturumHakki(oturum, QStringLiteral("orders.auto_print"))};
}

} // namespace tarvix
