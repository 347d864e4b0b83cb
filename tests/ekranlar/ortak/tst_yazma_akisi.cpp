// The shared uncertain-write flow with a module of the test's own on the scripted server: the
// outcome table over every kind of answer (and whether the server had stored the write, so
// that no plain failure ever hides a stored one), the id kept for the same body while a changed
// body waits, and the pending record on disk before the send and after a restart.
#include "app/core/uygulama_veri_klasoru.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/ekranlar/ortak/modul_hatalari.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/yakalanan_hata.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QtTest>

#include <map>
#include <stdexcept>

#include <sys/stat.h>

using namespace tarvix;
using namespace tarvix::test;

Q_DECLARE_METATYPE(tarvix::YazmaAsamasi)

namespace tst_yazma_akisi {

namespace {

const QString kApi = QStringLiteral("/api/mobile");
const QString kHareket = QStringLiteral("/depo/hareket");
const QString kDurum = QStringLiteral("/depo/hareket/durum");

// A module as the warehouse is: the gateway table (a 500 with an object body is a refusal to its
// table), "yazildi": false in the data saying that nothing was written, no proof of its own.
class DenemeHata : public ModulHatasi {
public:
    explicit DenemeHata(ModulHatasi temel) : ModulHatasi(std::move(temel)) {}

    static const ModulHataKurallari &kurallar() {
        static const ModulHataKurallari k{
            .belirsiz = QStringLiteral("Hareket kaydedilmiş olabilir; stok hareketlerine bakın."),
            .yazilmadi = [](const Json &govde) {
                const Json veri = govde.is_object() ? govde.value("data", Json()) : Json();
                const Json yazildi = veri.is_object() ? veri.value("yazildi", Json()) : Json();
                return yazildi.is_boolean() && !yazildi.get<bool>();
            }};
        return k;
    }
};

using Akis = YazmaAkisi<Json, DenemeHata>;

int kip(const QString &yol) {
    struct stat st {};
    return ::stat(QFile::encodeName(yol).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

QCoro::Task<> hemen(std::chrono::milliseconds) {
    co_return;
}

QCoro::Task<Json> hareketGonder(const ModulAktarim *aktarim, Json govde, QString id) {
    govde["istek_id"] = id.toStdString();
    ModulIstegi istek{
        .yontem = QByteArrayLiteral("POST"), .yol = kHareket, .govde = std::move(govde), .kimlik = id};
    Json veri = co_await aktarim->veri(std::move(istek));
    co_return veri;
}

// The read-back: the movement the write made, none when the server has no record of the id.
QCoro::Task<std::optional<Json>> hareketSor(const ModulAktarim *aktarim, QString id) {
    ModulIstegi istek{.yol = kDurum, .sorgu = {{QStringLiteral("istek_id"), id}}};
    const Json veri = co_await aktarim->veri(std::move(istek));
    const Json kayit = veri.value("kayit", Json());
    if (!kayit.is_object())
        co_return std::nullopt;
    co_return kayit;
}

// One scripted answer: "dusur" or "<status> <body>"; a leading "+" stores the write on the
// server before it answers.
struct Betik {
    bool yazar = false;
    Yanit yanit;
};
Betik betik(QString satir) {
    Betik b;
    if (satir.startsWith(QLatin1Char('+'))) {
        b.yazar = true;
        satir.remove(0, 1);
    }
    if (satir == u"dusur") {
        b.yanit = Yanit::dusur();
        return b;
    }
    const qsizetype bosluk = satir.indexOf(QLatin1Char(' '));
    b.yanit = Yanit::ham(satir.left(bosluk).toInt(), satir.mid(bosluk + 1).toUtf8());
    return b;
}

struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    ModulAktarim aktarim{*auth.client, {.hatalar = std::make_shared<ModulHatalari<DenemeHata>>()}};
    // The ids the server stored, once each, as a server that deduplicates them does.
    QSet<QString> kaydedilen;
    const Json govde{{"urun_id", 12}, {"miktar", 7}, {"aciklama", "Giriş"}};

    std::unique_ptr<Akis> yeniAkis(int otomatikTekrar) {
        auto akis = std::make_unique<Akis>(
            Akis::Kalicilik(), [this](QString id) { return hareketSor(&aktarim, std::move(id)); },
            YazmaAkisiAyari{.gecikme = std::chrono::milliseconds(5), .otomatikTekrar = otomatikTekrar});
        akis->beklemeAyarla(hemen);
        return akis;
    }
    Akis::Gonderim gonderim(Json g) {
        return [this, g](QString id) {
            return hareketGonder(&aktarim, g, std::move(id));
        };
    }
    void betikle(const QStringList &satirlar) {
        sunucu.isle("POST", kApi + kHareket, [this, satirlar, n = 0](const AlinanIstek &istek) mutable {
            const Betik b = betik(satirlar.at(std::min<qsizetype>(n++, satirlar.size() - 1)));
            if (b.yazar)
                kaydedilen.insert(QString::fromUtf8(istek.baslik("X-Istek-Kimligi")));
            return b.yanit;
        });
    }
    QList<AlinanIstek> gonderilen() const { return sunucu.istekler("POST", kApi + kHareket); }
};

const QString kKayit = QStringLiteral(R"(+200 {"success":true,"data":{"hareket_id":7}})");

const QString kOlustur = QStringLiteral("/kayit");
const QString kKayitlar = QStringLiteral("/kayitlar");

// The read-back of a create as the list screens do it: the list, and a record in it holding what
// was sent (the server's list knows nothing of request ids).
QCoro::Task<std::optional<Json>> kayitAra(const ModulAktarim *aktarim, Json aranan) {
    ModulIstegi istek{.yol = kKayitlar};
    const Json veri = co_await aktarim->veri(std::move(istek));
    for (const Json &k : veri.value("kayitlar", Json::array()))
        if (k.value("urun_id", 0) == aranan.value("urun_id", -1) &&
            k.value("miktar", 0) == aranan.value("miktar", -1))
            co_return k;
    co_return std::nullopt;
}

QCoro::Task<Json> olustur(const ModulAktarim *aktarim, Json govde, QString id) {
    ModulIstegi istek{
        .yontem = QByteArrayLiteral("POST"), .yol = kOlustur, .govde = std::move(govde), .kimlik = id};
    Json veri = co_await aktarim->veri(std::move(istek));
    co_return veri;
}

// A server of creates that keeps each request id: the same id gets its first answer again (marked
// "tekrar"), another body under a used id 409. Its first answer fails as the row says, after the
// record was stored unless the row says the write did not happen.
struct OlusturmaSunucusu {
    OlusturmaSunucusu(BetikliSunucu &s, QString a, bool y) : sunucu(s), ariza(std::move(a)), yazar(y) {}

    BetikliSunucu &sunucu;
    QString ariza; // "dusur", "5xx", "bozuk"
    bool yazar = true;
    QList<Json> kayitlar;
    std::map<QString, std::pair<Json, Json>> kimlikler; // id → (body, data)
    int istek = 0;

    void kur() {
        sunucu.isle("POST", kApi + kOlustur, [this](const AlinanIstek &i) {
            const QString id = QString::fromUtf8(i.baslik("X-Istek-Kimligi"));
            const Json govde = i.json();
            const bool ilk = istek++ == 0;
            if (const auto it = kimlikler.find(id); it != kimlikler.end()) {
                if (it->second.first != govde)
                    return Yanit::zarf(409, false,
                                       QStringLiteral("Bu kimlik başka bir işlemle kullanılmış."));
                Json veri = it->second.second;
                veri["tekrar"] = true;
                return Yanit::zarf(200, true, QString(), veri);
            }
            if (ilk && !yazar)
                return Yanit::dusur();
            Json kayit = govde;
            kayit["id"] = int(kayitlar.size()) + 1;
            kayitlar << kayit;
            const Json veri{{"id", kayit["id"]}};
            kimlikler[id] = {govde, veri};
            if (!ilk)
                return Yanit::zarf(200, true, QString(), veri);
            if (ariza == u"dusur")
                return Yanit::dusur();
            if (ariza == u"5xx")
                return Yanit::ham(500, R"({"success":false,"message":"Sunucu hatası"})");
            return Yanit::ham(200, R"({"success":true,"data":{"id")");
        });
        sunucu.isle("GET", kApi + kKayitlar, [this](const AlinanIstek &) {
            Json liste = Json::array();
            for (const Json &k : kayitlar)
                liste.push_back(k);
            return Yanit::zarf(200, true, QString(), Json{{"kayitlar", liste}});
        });
    }
    QList<AlinanIstek> gonderilen() const { return sunucu.istekler("POST", kApi + kOlustur); }
};

} // namespace

class TstYazmaAkisi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every kind of answer to the first send and to the one automatic resend, with whether the
    // server had stored the write: the phase the flow ends in, the sends made, and never a plain
    // failure over a write the server holds.
    void sonucTablosu_data() {
        QTest::addColumn<QStringList>("yanitlar");
        QTest::addColumn<YazmaAsamasi>("asama");
        QTest::addColumn<int>("gonderim");
        const auto belirsiz = YazmaAsamasi::belirsiz, hata = YazmaAsamasi::hata,
                   tamam = YazmaAsamasi::basarili;
        QTest::newRow("kaydedildi") << QStringList{kKayit} << tamam << 1;
        QTest::newRow("okunamayan 200") << QStringList{"+200 <html>"} << belirsiz << 2;
        QTest::newRow("200 success false")
            << QStringList{R"(200 {"success":false,"message":"Stok yetersiz"})"} << hata << 1;
        QTest::newRow("500 gövdeli") << QStringList{R"(+500 {"success":false,"message":"Hata"})"} << belirsiz
                                     << 2;
        QTest::newRow("500 yazılmadı")
            << QStringList{R"(500 {"success":false,"data":{"yazildi":false}})"} << hata << 1;
        QTest::newRow("501") << QStringList{R"(501 {"success":false,"message":"Yok"})"} << hata << 1;
        QTest::newRow("502 sayfası") << QStringList{"+502 <html>"} << belirsiz << 2;
        QTest::newRow("503 gövdeli") << QStringList{R"(+503 {"success":false})"} << belirsiz << 2;
        QTest::newRow("422") << QStringList{R"(422 {"success":false,"message":"Miktar hatalı"})"} << hata
                             << 1;
        QTest::newRow("404 sayfası") << QStringList{"404 <html>"} << hata << 1;
        QTest::newRow("yanıtsız") << QStringList{"+dusur"} << belirsiz << 2;
        QTest::newRow("yanıtsız sonra kaydedildi")
            << QStringList{"+dusur", R"(200 {"success":true,"data":{"hareket_id":7,"tekrar":true}})"} << tamam
            << 2;
        QTest::newRow("yanıtsız sonra 409")
            << QStringList{"+dusur", R"(409 {"success":false,"message":"Zaten var"})"} << belirsiz << 2;
        QTest::newRow("yanıtsız sonra 422")
            << QStringList{"dusur", R"(422 {"success":false,"message":"Miktar hatalı"})"} << hata << 2;
        QTest::newRow("yanıtsız sonra yazılmadı")
            << QStringList{"dusur", R"(500 {"success":false,"data":{"yazildi":false}})"} << hata << 2;
    }
    void sonucTablosu() {
        QFETCH(QStringList, yanitlar);
        QFETCH(YazmaAsamasi, asama);
        QFETCH(int, gonderim);
        Ortam o;
        o.betikle(yanitlar);
        std::unique_ptr<Akis> akis = o.yeniAkis(1);
        const std::optional<Json> sonuc = bekle(akis->yaz(o.govde, o.gonderim(o.govde)));

        QCOMPARE(akis->asama(), asama);
        QCOMPARE(bool(sonuc), asama == YazmaAsamasi::basarili);
        QCOMPARE(o.gonderilen().size(), gonderim);
        for (const AlinanIstek &istek : o.gonderilen()) {
            QCOMPARE(QString::fromUtf8(istek.baslik("X-Istek-Kimligi")), *akis->islemId());
            QCOMPARE(istek.json().value("istek_id", ""), akis->islemId()->toStdString());
        }
        QVERIFY(akis->hata().has_value() == (asama != YazmaAsamasi::basarili));
        QCOMPARE(akis->hata() && akis->hata()->belirsiz(), asama == YazmaAsamasi::belirsiz);
        if (!o.kaydedilen.isEmpty())
            QVERIFY2(asama != YazmaAsamasi::hata, "a stored write was reported as a plain failure");
        QCOMPARE(akis->yeniIslemeAcik(), asama != YazmaAsamasi::belirsiz);
    }

    // Nothing goes again by itself unless the module asks for it: with the flow's defaults an
    // answer lost after the write leaves one request on the server and the outcome open; a module
    // whose server keeps the id (one automatic resend) sends it once more under the same id.
    void kendiligindenGondermez_data() {
        QTest::addColumn<int>("otomatik"); // -1: the defaults
        QTest::addColumn<int>("postlar");
        QTest::newRow("varsayılan") << -1 << 1;
        QTest::newRow("bir kez kendiliğinden") << 1 << 2;
    }
    void kendiligindenGondermez() {
        QFETCH(int, otomatik);
        QFETCH(int, postlar);
        Ortam o;
        o.betikle({"+dusur"});
        YazmaAkisiAyari ayar;
        if (otomatik >= 0)
            ayar.otomatikTekrar = otomatik;
        Akis akis(Akis::Kalicilik(), {}, ayar);
        akis.beklemeAyarla(hemen);
        QVERIFY(!bekle(akis.yaz(o.govde, o.gonderim(o.govde))));
        QTest::qWait(50);
        QCOMPARE(akis.asama(), YazmaAsamasi::belirsiz);
        QCOMPARE(o.gonderilen().size(), postlar);
        for (const AlinanIstek &istek : o.gonderilen())
            QCOMPARE(QString::fromUtf8(istek.baslik("X-Istek-Kimligi")), *akis.islemId());
        QCOMPARE(o.kaydedilen.size(), 1);
    }

    // While the write is uncertain a changed body waits and sends nothing; the same body goes
    // again under the same id; after its outcome the same body is a new write under a new id.
    // A write the user confirms as stored ends done without a send.
    void kimlikAyniGovdedeKalir() {
        Ortam o;
        o.betikle({"+dusur", "+dusur", R"(200 {"success":true,"data":{"hareket_id":7,"tekrar":true}})",
                   kKayit, "dusur"});
        std::unique_ptr<Akis> akis = o.yeniAkis(0);
        QVERIFY(!bekle(akis->yaz(o.govde, o.gonderim(o.govde))));
        QCOMPARE(akis->asama(), YazmaAsamasi::belirsiz);
        const QString ilk = *akis->islemId();

        Json degisik = o.govde;
        degisik["aciklama"] = "Giriş (düzeltildi)";
        const YakalananHata bekler = bekle(hatasi(akis->yaz(degisik, o.gonderim(degisik))));
        const auto durum = istisna<std::logic_error>(bekler);
        QVERIFY(durum);
        QCOMPARE(QString::fromUtf8(durum->what()), YazmaAkisiTemeli::kSurenIslem);
        QCOMPARE(o.gonderilen().size(), 1);
        QCOMPARE(*akis->islemId(), ilk);

        QVERIFY(!bekle(akis->yaz(o.govde, o.gonderim(o.govde))));
        QVERIFY(bekle(akis->yaz(o.govde, o.gonderim(o.govde))));
        QCOMPARE(akis->asama(), YazmaAsamasi::basarili);
        QCOMPARE(o.gonderilen().size(), 3);
        for (const AlinanIstek &istek : o.gonderilen())
            QCOMPARE(QString::fromUtf8(istek.baslik("X-Istek-Kimligi")), ilk);
        QCOMPARE(o.kaydedilen.size(), 1);

        QVERIFY(bekle(akis->yaz(o.govde, o.gonderim(o.govde))));
        QVERIFY(*akis->islemId() != ilk);
        QCOMPARE(o.kaydedilen.size(), 2);

        QVERIFY(!bekle(akis->yaz(degisik, o.gonderim(degisik))));
        QCOMPARE(akis->asama(), YazmaAsamasi::belirsiz);
        bekle(akis->kaydedildiSay());
        QCOMPARE(akis->asama(), YazmaAsamasi::basarili);
        QVERIFY(!akis->sonuc());
        QVERIFY(akis->yeniIslemeAcik());
        QCOMPARE(o.gonderilen().size(), 5);
    }

    // The record is in the module's private pending file when the request reaches the server;
    // after a restart the next flow takes it up uncertain under the same id and body, a changed
    // body waits, the read-back that finds nothing keeps it, the same body resent settles it and
    // the file lets it go. Another thing's record stays throughout.
    void bekleyenKayitDiskteKalir() {
        Ortam o;
        const QString klasor = o.gecici.veriKlasoru() + QStringLiteral("/bekleyen");
        auto dosya = std::make_shared<BekleyenYazmalar>(QStringLiteral("depo"), 3, 7);
        QCOMPARE(QFileInfo(dosya->yol()).absolutePath(), klasor);
        const BekleyenYazma baska{.kimlik = modulIslemIdUret(),
                                  .govde = {{"urun_id", 99}},
                                  .zaman = QDateTime(),
                                  .ek = Json::object()};
        QVERIFY(dosya->koy(QStringLiteral("urun:99"), baska));

        std::optional<BekleyenYazma> gonderimdeDiskte;
        o.sunucu.isle("POST", kApi + kHareket, [&](const AlinanIstek &) {
            gonderimdeDiskte = BekleyenYazmalar(QStringLiteral("depo"), 3, 7).al(QStringLiteral("urun:12"));
            return Yanit::dusur();
        });
        {
            std::unique_ptr<Akis> akis = o.yeniAkis(0);
            QVERIFY(akis->bekleyenDosyasiAyarla(dosya, QStringLiteral("urun:12")));
            const Json ek{{"urun", "Çay 1 kg"}};
            QVERIFY(!bekle(akis->yaz(o.govde, o.gonderim(o.govde), ek)));
            QCOMPARE(akis->asama(), YazmaAsamasi::belirsiz);
            QVERIFY(gonderimdeDiskte);
            QCOMPARE(gonderimdeDiskte->kimlik, *akis->islemId());
            QCOMPARE(gonderimdeDiskte->govde, o.govde);
            QCOMPARE(gonderimdeDiskte->ek, ek);
            QCOMPARE(kip(dosya->yol()), 0600);
            QCOMPARE(kip(klasor), 0700);
        } // the program ends with the write uncertain

        const QString kimlik = gonderimdeDiskte->kimlik;
        auto yeniDosya = std::make_shared<BekleyenYazmalar>(QStringLiteral("depo"), 3, 7);
        std::unique_ptr<Akis> akis = o.yeniAkis(0);
        QVERIFY(akis->bekleyenDosyasiAyarla(yeniDosya, QStringLiteral("urun:12")));
        QVERIFY(akis->bekleyeniGeriYukle([&o](const Json &g) { return o.gonderim(g); }));
        QCOMPARE(akis->asama(), YazmaAsamasi::belirsiz);
        QCOMPARE(*akis->islemId(), kimlik);
        QCOMPARE(akis->govde(), std::optional<Json>(o.govde));
        QCOMPARE(akis->gonderimSayisi(), 0);
        QVERIFY(akis->hata() && akis->hata()->message() == DenemeHata::kurallar().belirsiz);

        Json degisik = o.govde;
        degisik["miktar"] = 8;
        QVERIFY(bekle(hatasi(akis->yaz(degisik, o.gonderim(degisik)))));

        o.sunucu.zarfYanitla("GET", kApi + kDurum, 200, true, QString(), {{"kayit", nullptr}});
        QCOMPARE(bekle(akis->durumuSor()), YazmaSorgusu::yok);
        QCOMPARE(o.sunucu.sonIstek().sorguDegeri(QStringLiteral("istek_id")), kimlik);
        QCOMPARE(akis->asama(), YazmaAsamasi::belirsiz);
        QVERIFY(yeniDosya->al(QStringLiteral("urun:12")));

        o.betikle({kKayit});
        QVERIFY(bekle(akis->yaz(o.govde, o.gonderim(o.govde))));
        QCOMPARE(o.gonderilen().size(), 2);
        QCOMPARE(QString::fromUtf8(o.gonderilen().last().baslik("X-Istek-Kimligi")), kimlik);
        QVERIFY(!yeniDosya->al(QStringLiteral("urun:12")));
        QCOMPARE(yeniDosya->hepsi().size(), 1);
        QCOMPARE(yeniDosya->al(QStringLiteral("urun:99")), std::optional<BekleyenYazma>(baska));
    }

    // A record left by an earlier run, taken up, and what the screen's first read of the thing
    // shows: stored settles it as stored (found, the record gone), stale drops it, open leaves it
    // for the band; nothing is sent either way.
    void okunanlaSonuclandirir_data() {
        QTest::addColumn<int>("okunan");
        QTest::addColumn<int>("donen");
        QTest::addColumn<int>("asama");
        QTest::addColumn<bool>("kayitKalir");
        QTest::addColumn<bool>("bulundu");
        QTest::newRow("kaydedilmiş") << int(BekleyenDurumu::yazilmis) << int(BekleyenDurumu::yazilmis)
                                     << int(YazmaAsamasi::basarili) << false << true;
        QTest::newRow("eskimiş") << int(BekleyenDurumu::eskimis) << int(BekleyenDurumu::eskimis)
                                 << int(YazmaAsamasi::bos) << false << false;
        QTest::newRow("açık") << int(BekleyenDurumu::acik) << int(BekleyenDurumu::acik)
                              << int(YazmaAsamasi::belirsiz) << true << false;
    }
    void okunanlaSonuclandirir() {
        QFETCH(int, okunan);
        QFETCH(int, donen);
        QFETCH(int, asama);
        QFETCH(bool, kayitKalir);
        QFETCH(bool, bulundu);
        Ortam o;
        auto dosya = std::make_shared<BekleyenYazmalar>(QStringLiteral("depo"), 3, 7);
        const QString kimlik = modulIslemIdUret();
        QVERIFY(dosya->koy(QStringLiteral("urun:12"), {.kimlik = kimlik, .govde = o.govde}));
        std::unique_ptr<Akis> akis = o.yeniAkis(0);
        QVERIFY(akis->bekleyenDosyasiAyarla(dosya, QStringLiteral("urun:12")));
        // Nothing open yet: the read changes nothing.
        QCOMPARE(bekle(akis->okunanlaSonuclandir(BekleyenDurumu::yazilmis)), BekleyenDurumu::acik);
        QVERIFY(akis->bekleyeniGeriYukle([&o](const Json &g) { return o.gonderim(g); }));
        QCOMPARE(int(bekle(akis->okunanlaSonuclandir(BekleyenDurumu(okunan)))), donen);
        QCOMPARE(int(akis->asama()), asama);
        QCOMPARE(akis->kayitBulundu(), bulundu);
        QCOMPARE(dosya->al(QStringLiteral("urun:12")).has_value(), kayitKalir);
        QVERIFY(o.gonderilen().isEmpty());
        if (kayitKalir)
            QCOMPARE(akis->islemId(), std::optional<QString>(kimlik));
    }

    // An open record of thing T with body B, left by an earlier run, and what the next write of
    // the user does with it: the same body goes under B's id; another body is settled by the
    // read-back first and then goes under a new id (never B's id for it, never B's body); another
    // thing's record is not touched; a record whose thing moved on is dropped unsent; a refusal
    // of the body answering B's id settles it as never stored; a read-back that shows it settles
    // it without a send.
    void acikKayitTablosu_data() {
        QTest::addColumn<QString>("islem");
        QTest::addColumn<QString>("okuma"); // the read-back's answer: "yok", "var", "" (none asked)
        QTest::addColumn<QString>("yanit"); // the POST's answer
        QTest::addColumn<int>("postlar");
        QTest::addColumn<bool>("eskiKimlikle"); // the POSTs went under B's id
        QTest::addColumn<YazmaAsamasi>("asama");
        QTest::addColumn<bool>("kayitKalir");
        const auto tamam = YazmaAsamasi::basarili, hata = YazmaAsamasi::hata;
        const QString red = QStringLiteral(R"(422 {"success":false,"message":"Miktar hatalı"})");
        QTest::newRow("aynı gövde") << "ayni"
                                    << "" << kKayit << 1 << true << tamam << false;
        QTest::newRow("başka gövde, okumada yok") << "baska"
                                                  << "yok" << kKayit << 1 << false << tamam << false;
        QTest::newRow("başka gövde, okumada var") << "baska"
                                                  << "var" << kKayit << 0 << false << tamam << false;
        QTest::newRow("başka şey") << "baskaSey"
                                   << "" << kKayit << 1 << false << tamam << true;
        QTest::newRow("durumu değişmiş") << "eskimis"
                                         << "" << kKayit << 1 << false << tamam << false;
        QTest::newRow("yeniden gönderime 422") << "ayni"
                                               << "" << red << 1 << true << hata << false;
        QTest::newRow("yeniden gönderime 409")
            << "ayni"
            << "" << QStringLiteral(R"(409 {"success":false,"message":"Zaten var"})") << 1 << true
            << YazmaAsamasi::belirsiz << true;
        QTest::newRow("okuma gösteriyor") << "sor"
                                          << "var" << kKayit << 0 << false << tamam << false;
    }
    void acikKayitTablosu() {
        QFETCH(QString, islem);
        QFETCH(QString, okuma);
        QFETCH(QString, yanit);
        QFETCH(int, postlar);
        QFETCH(bool, eskiKimlikle);
        QFETCH(YazmaAsamasi, asama);
        QFETCH(bool, kayitKalir);
        Ortam o;
        auto dosya = std::make_shared<BekleyenYazmalar>(QStringLiteral("depo"), 3, 7);
        const QString t = islem == u"baskaSey" ? QStringLiteral("urun:13") : QStringLiteral("urun:12");
        const QString b = modulIslemIdUret();
        QVERIFY(dosya->koy(t, {.kimlik = b, .govde = o.govde, .zaman = QDateTime(), .ek = Json::object()}));
        if (islem == u"eskimis")
            QCOMPARE(
                bekleyenleriSonuclandir(
                    *dosya, [](const QString &, const BekleyenYazma &) { return BekleyenDurumu::eskimis; }),
                1);
        if (okuma == u"var")
            o.sunucu.zarfYanitla("GET", kApi + kDurum, 200, true, QString(),
                                 {{"kayit", {{"hareket_id", 7}}}});
        else if (okuma == u"yok")
            o.sunucu.zarfYanitla("GET", kApi + kDurum, 200, true, QString(), {{"kayit", nullptr}});
        o.betikle({yanit});

        std::unique_ptr<Akis> akis = o.yeniAkis(0);
        QVERIFY(akis->bekleyenDosyasiAyarla(dosya, QStringLiteral("urun:12")));
        const bool alindi = akis->bekleyeniGeriYukle([&o](const Json &g) { return o.gonderim(g); });
        QCOMPARE(alindi, islem == u"ayni" || islem == u"baska" || islem == u"sor");
        Json degisik = o.govde;
        degisik["miktar"] = 8;
        if (islem == u"sor") {
            QCOMPARE(bekle(akis->durumuSor()), YazmaSorgusu::tamamlandi);
        } else if (islem == u"baska" && okuma == u"var") {
            const auto durum =
                istisna<std::logic_error>(bekle(hatasi(akis->yaz(degisik, o.gonderim(degisik)))));
            QVERIFY(durum);
            QCOMPARE(QString::fromUtf8(durum->what()), YazmaAkisiTemeli::kOncekiKaydedildi);
        } else {
            const Json &govde = islem == u"baska" ? degisik : o.govde;
            bekle(akis->yaz(govde, o.gonderim(govde)));
        }

        QCOMPARE(akis->asama(), asama);
        QCOMPARE(o.gonderilen().size(), postlar);
        for (const AlinanIstek &istek : o.gonderilen()) {
            QCOMPARE(QString::fromUtf8(istek.baslik("X-Istek-Kimligi")) == b, eskiKimlikle);
            // A body goes only under its own id: B's under b, any other under a new one.
            QCOMPARE(istek.json().value("miktar", 0) == 7, eskiKimlikle || islem != u"baska");
        }
        QCOMPARE(bool(dosya->al(t)), kayitKalir);
        if (islem == u"baskaSey")
            QCOMPARE(dosya->al(t)->kimlik, b);
    }

    // A create whose outcome stayed open — its answer lost, a 5xx after the write, a 200 whose body
    // cannot be read — and what the user does next: the same save again, an edited save, the
    // read-back finding it, the read-back not finding it (the write never happened). Whatever the
    // way, the server ends with one record: a write shown stored (by the read-back or by the answer
    // to its id) is settled as stored and no later save of the window creates again, the same body
    // included; a new id goes only after the user saw that the first one is not there.
    void acikOlusturma_data() {
        QTest::addColumn<QString>("ariza");
        QTest::addColumn<QString>("adim");
        QTest::addColumn<bool>("yazildi");    // the first send reached the server's store
        QTest::addColumn<int>("postlar");     // creates sent in all
        QTest::addColumn<bool>("yeniKimlik"); // the last went under a new id
        QTest::addColumn<bool>("bulundu");    // settled as found stored: no create offered
        for (const char *ariza : {"dusur", "5xx", "bozuk"}) {
            const QString a = QString::fromLatin1(ariza);
            QTest::newRow(qPrintable(a + QStringLiteral(", aynı kayıt")))
                << a << "ayni" << true << 2 << false << true;
            QTest::newRow(qPrintable(a + QStringLiteral(", değişmiş kayıt")))
                << a << "degisik" << true << 1 << false << true;
            QTest::newRow(qPrintable(a + QStringLiteral(", sorgu buldu")))
                << a << "sorguVar" << true << 1 << false << true;
            QTest::newRow(qPrintable(a + QStringLiteral(", sorgu bulamadı")))
                << a << "sorguYok" << false << 2 << true << false;
            QTest::newRow(qPrintable(a + QStringLiteral(", değişmiş, yazılmamış")))
                << a << "degisik" << false << 2 << true << false;
        }
    }
    void acikOlusturma() {
        QFETCH(QString, ariza);
        QFETCH(QString, adim);
        QFETCH(bool, yazildi);
        QFETCH(int, postlar);
        QFETCH(bool, yeniKimlik);
        QFETCH(bool, bulundu);
        Ortam o;
        OlusturmaSunucusu s(o.sunucu, ariza, yazildi);
        s.kur();
        Akis akis(
            {}, [&o](QString, Json aranan) { return kayitAra(&o.aktarim, std::move(aranan)); },
            YazmaAkisiAyari{.olusturur = true});
        const Json govde{{"urun_id", 12}, {"miktar", 7}};
        Json degisik = govde;
        degisik["miktar"] = 8;
        const auto gonderim = [&o](const Json &g) -> Akis::Gonderim {
            return [&o, g](QString id) {
                return olustur(&o.aktarim, g, std::move(id));
            };
        };
        const auto durumHatasi = [](QCoro::Task<std::optional<Json>> gorev) {
            const auto e = istisna<std::logic_error>(bekle(hatasi(std::move(gorev))));
            return e ? QString::fromUtf8(e->what()) : QString();
        };

        QVERIFY(!bekle(akis.yaz(govde, gonderim(govde))));
        QCOMPARE(akis.asama(), YazmaAsamasi::belirsiz);
        const QString ilk = *akis.islemId();

        if (adim == u"ayni") {
            QVERIFY(bekle(akis.yaz(govde, gonderim(govde))));
        } else if (adim == u"degisik") {
            // Nothing goes until the open one is settled: found stored, or seen absent.
            QCOMPARE(durumHatasi(akis.yaz(degisik, gonderim(degisik))),
                     yazildi ? YazmaAkisiTemeli::kOncekiKaydedildi : YazmaAkisiTemeli::kOncekiBulunamadi);
            QCOMPARE(s.gonderilen().size(), 1);
            if (!yazildi) {
                // Told so, the user saves the change again: a new record under a new id.
                QVERIFY(bekle(akis.yaz(degisik, gonderim(degisik))));
            }
        } else if (adim == u"sorguVar") {
            QCOMPARE(bekle(akis.durumuSor()), YazmaSorgusu::tamamlandi);
        } else {
            QCOMPARE(bekle(akis.durumuSor()), YazmaSorgusu::yok);
            // An answer the user has not been shown lets no other body through yet.
            QCOMPARE(durumHatasi(akis.yaz(degisik, gonderim(degisik))), YazmaAkisiTemeli::kOncekiBulunamadi);
            QCOMPARE(s.gonderilen().size(), 1);
            QVERIFY(bekle(akis.yaz(degisik, gonderim(degisik))));
        }
        QCOMPARE(akis.asama(), YazmaAsamasi::basarili);
        QCOMPARE(akis.kayitBulundu(), bulundu);
        if (bulundu) {
            // What the window may still do: nothing creates again, an edited save nor the same one.
            QCOMPARE(durumHatasi(akis.yaz(degisik, gonderim(degisik))), YazmaAkisiTemeli::kOncekiKaydedildi);
            QVERIFY(bekle(akis.yaz(govde, gonderim(govde))));
            Json baskaKimlikle = degisik;
            QCOMPARE(durumHatasi(akis.yazKimlikle(baskaKimlikle, modulIslemIdUret(), gonderim(degisik))),
                     YazmaAkisiTemeli::kOncekiKaydedildi);
            // Only the owner starting over writes another thing.
            akis.sifirla();
            QVERIFY(!akis.kayitBulundu());
        }
        QCOMPARE(s.gonderilen().size(), postlar);
        QCOMPARE(s.kayitlar.size(), 1);
        for (qsizetype i = 0; i < s.gonderilen().size(); ++i) {
            const bool son = i == s.gonderilen().size() - 1;
            const QString id = QString::fromUtf8(s.gonderilen()[i].baslik("X-Istek-Kimligi"));
            QCOMPARE(id != ilk, son && yeniKimlik);
            // A body only under its own id.
            QCOMPARE(s.gonderilen()[i].json() == govde, id == ilk);
        }
    }

    // The body form of the read-back is given the body the open write holds, under its id, also
    // when another body is what the user saves now: the one sent, the one a crashed run left in
    // the pending file, and for a write started without a body what its pending record holds (an
    // empty object).
    void sorguyaTutulanGovde_data() {
        QTest::addColumn<bool>("govdeyle"); // yaz with the body, else baslat with the id in it
        QTest::addColumn<bool>("dosyadan"); // taken up from the pending file by the next run
        QTest::newRow("yazılan") << true << false;
        QTest::newRow("yazılan, çöküşten sonra") << true << true;
        QTest::newRow("gövdesiz") << false << false;
        QTest::newRow("gövdesiz, çöküşten sonra") << false << true;
    }
    void sorguyaTutulanGovde() {
        QFETCH(bool, govdeyle);
        QFETCH(bool, dosyadan);
        Ortam o;
        o.betikle({"+dusur"});
        o.sunucu.zarfYanitla("GET", kApi + kDurum, 200, true, QString(), {{"kayit", nullptr}});
        auto dosya = std::make_shared<BekleyenYazmalar>(QStringLiteral("depo"), 3, 7);
        QList<std::pair<QString, Json>> sorulan;
        const auto yeniAkis = [&] {
            auto akis = std::make_unique<Akis>(
                Akis::Kalicilik(),
                [&o, &sorulan](QString id, Json govde) {
                    sorulan.append({id, govde});
                    return hareketSor(&o.aktarim, std::move(id));
                },
                YazmaAkisiAyari{.gecikme = std::chrono::milliseconds(5)});
            akis->beklemeAyarla(hemen);
            akis->bekleyenDosyasiAyarla(dosya, QStringLiteral("urun:12"));
            return akis;
        };

        std::unique_ptr<Akis> akis = yeniAkis();
        if (govdeyle) {
            QVERIFY(!bekle(akis->yaz(o.govde, o.gonderim(o.govde))));
        } else {
            Json kimlikli = o.govde;
            const QString id = modulIslemIdUret();
            kimlikli["istek_id"] = id.toStdString();
            QVERIFY(!bekle(akis->baslat(o.gonderim(kimlikli), id)));
        }
        QCOMPARE(akis->asama(), YazmaAsamasi::belirsiz);
        const QString kimlik = *akis->islemId();
        if (dosyadan) {
            akis.reset(); // the program ends with the write open
            akis = yeniAkis();
            QVERIFY(akis->bekleyeniGeriYukle([&o](const Json &g) { return o.gonderim(g); }));
        }
        QVERIFY(sorulan.isEmpty());

        Json degisik = o.govde;
        degisik["miktar"] = 8;
        bekle(akis->yaz(degisik, o.gonderim(degisik)));
        QCOMPARE(sorulan.size(), 1);
        QCOMPARE(sorulan.first().first, kimlik);
        QCOMPARE(sorulan.first().second, govdeyle ? o.govde : Json::object());
        const QList<AlinanIstek> sorgular = o.sunucu.istekler("GET", kApi + kDurum);
        QCOMPARE(sorgular.size(), 1);
        QCOMPARE(sorgular.first().sorguDegeri(QStringLiteral("istek_id")), kimlik);
    }

    // A record that must not be sent again (a broken id, a body that is no object) is never handed
    // out; a damaged file is moved aside, not written over, and the next record takes its place.
    void bozukKayitVeDosya() {
        GeciciVeriKlasoru gecici;
        BekleyenYazmalar dosya(QStringLiteral("depo"), 3, 7);
        const QString iyi = modulIslemIdUret();
        const Json icerik{
            {"surum", 1},
            {"bekleyenler",
             {{"urun:1", {{"kimlik", "1234"}, {"govde", Json::object()}}},
              {"urun:2", {{"kimlik", iyi.toStdString()}, {"govde", "metin"}}},
              {"urun:3", {{"kimlik", iyi.toStdString()}, {"govde", {{"miktar", 2}}}}},
              // A module's own prefixed id is kept; one that would break a header is not.
              {"urun:5", {{"kimlik", "sg-loyw3v28-0123456789ab"}, {"govde", {{"miktar", 3}}}}},
              {"urun:6", {{"kimlik", "sg-loyw3v28-0123456789ab\r\nX: 1"}, {"govde", Json::object()}}}}}};
        const std::string metin = icerik.dump();
        QVERIFY(ozelDosyayaYaz(dosya.yol(), QByteArrayView(metin.data(), qsizetype(metin.size()))));
        QVERIFY(!dosya.al(QStringLiteral("urun:1")));
        QVERIFY(!dosya.al(QStringLiteral("urun:2")));
        QVERIFY(!dosya.al(QStringLiteral("urun:6")));
        QCOMPARE(dosya.hepsi().size(), 2);
        QCOMPARE(dosya.hepsi().first().first, QStringLiteral("urun:3"));
        QCOMPARE(dosya.al(QStringLiteral("urun:5"))->kimlik, QStringLiteral("sg-loyw3v28-0123456789ab"));

        QVERIFY(ozelDosyayaYaz(dosya.yol(), QByteArrayView("{\"surum\":1,\"bekleyenler\":{\"urun")));
        QVERIFY(dosya.hepsi().isEmpty());
        QVERIFY(QFile::exists(dosya.yol() + QStringLiteral(".bozuk")));
        const BekleyenYazma yeni{
            .kimlik = iyi, .govde = {{"miktar", 1}}, .zaman = QDateTime(), .ek = Json::object()};
        QVERIFY(dosya.koy(QStringLiteral("urun:4"), yeni));
        QCOMPARE(dosya.al(QStringLiteral("urun:4")), std::optional<BekleyenYazma>(yeni));
        QCOMPARE(kip(dosya.yol()), 0600);

        // A module word that could leave the folder, or no company, keeps nothing.
        for (const BekleyenYazmalar &yok : {BekleyenYazmalar(QStringLiteral("../depo"), 3, 7),
                                            BekleyenYazmalar(QStringLiteral("depo"), 0, 7)}) {
            QVERIFY(yok.yol().isEmpty());
            QVERIFY(!BekleyenYazmalar(yok).koy(QStringLiteral("urun:4"), yeni));
        }
    }

    // A write whose record cannot reach the disk (the folder is a link) is never sent.
    void kayitYazilamazsaGonderilmez() {
        Ortam o;
        QVERIFY(QDir().mkpath(o.gecici.veriKlasoru()));
        QVERIFY(QFile::link(o.gecici.yol(), o.gecici.veriKlasoru() + QStringLiteral("/bekleyen")));
        o.betikle({kKayit});
        std::unique_ptr<Akis> akis = o.yeniAkis(1);
        QVERIFY(akis->bekleyenDosyasiAyarla(std::make_shared<BekleyenYazmalar>(QStringLiteral("depo"), 3, 7),
                                            QStringLiteral("urun:12")));
        QVERIFY(!bekle(akis->yaz(o.govde, o.gonderim(o.govde))));
        QCOMPARE(akis->asama(), YazmaAsamasi::hata);
        QCOMPARE(akis->hata()->message(), YazmaAkisiTemeli::kKayitYazilamadi);
        QVERIFY(!akis->hata()->belirsiz());
        QCOMPARE(o.gonderilen().size(), 0);
        QVERIFY(akis->yeniIslemeAcik());
    }
};

} // namespace tst_yazma_akisi

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_yazma_akisi::TstYazmaAkisi)
#include "tst_yazma_akisi.moc"
