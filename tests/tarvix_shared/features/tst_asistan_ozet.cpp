// The assistant's daily summary: the record from loose and ill-typed data, and the read against a
// scripted server and the stand-in server.
#include "app/tarvix_shared/core/api/api_hatasi.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/api/token_storage.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/zelpaai/asistan_repository.h"
#include "demo_sunucu/demo_sunucu.h"
#include "platform/bellek_korumali_depo.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/kapali_port.h"

#include <QDate>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_asistan_ozet {

namespace {

using Kaynaklar = AsistanKaynaklari;

struct Ortam {
    Kapsayici kapsayici;
    BellekKorumaliDepo *depo = nullptr;

    explicit Ortam(const QUrl &taban) {
        auto bellek = std::make_unique<BellekKorumaliDepo>();
        depo = bellek.get();
        kapsayici.koy<KorumaliDepo>(std::move(bellek));
        kapsayici.koy(std::make_unique<HttpClient>(kapsayici, taban));
    }
    AsistanRepository &repo() { return kapsayici.al<AsistanRepository>(); }
};

struct Sonuc {
    std::optional<AsistanOzet> ozet;
    std::optional<ApiException> hata;
};

QCoro::Task<Sonuc> oku(AsistanRepository *repo) {
    Sonuc sonuc;
    try {
        sonuc.ozet = co_await repo->ozet();
    } catch (const ApiException &hata) {
        sonuc.hata = hata;
    }
    co_return sonuc;
}

} // namespace

class TstAsistanOzet : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tamKayit() {
        const Json json = {
            {"gun", "Salı"},
            {"tarih", "2026-03-03"},
            {"kargosuz", 7},
            {"bugun", 18.0},
            {"out_stock", 4},
            {"pending_fat", 3},
            {"active_notif", 2},
            {"kargo_kaynaklari", {{"trendyol", 4}, {"n11", 0}, {"eticaret", -1}, {"kasa", nullptr}}},
            {"bugun_kaynaklari", {{"trendyol", 9.7}, {"hepsiburada", 4}}},
            {"eticaret_aktif", true}};
        const AsistanOzet o = AsistanOzet::fromJson(json);
        QCOMPARE(o.gun, QStringLiteral("Salı"));
        QCOMPARE(o.tarih, QStringLiteral("2026-03-03"));
        QCOMPARE(o.kargosuz, 7);
        QCOMPARE(o.bugun, 18);
        QCOMPARE(o.outStock, 4);
        QCOMPARE(o.pendingFat, 3);
        QCOMPARE(o.activeNotif, 2);
        QCOMPARE(o.kargoKaynaklari, (Kaynaklar{{"trendyol", 4}}));
        // In the server's order, not sorted: the card lists the sources as they came.
        QCOMPARE(o.bugunKaynaklari, (Kaynaklar{{"trendyol", 9}, {"hepsiburada", 4}}));
        QVERIFY(o.eticaretAktif);
    }

    void eksikAlanlar_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("boş nesne") << QByteArray("{}");
        QTest::newRow("hepsi null") << QByteArray(
            "{\"gun\":null,\"tarih\":null,\"kargosuz\":null,\"bugun\":null,\"out_stock\":null,"
            "\"pending_fat\":null,\"active_notif\":null,\"kargo_kaynaklari\":null,"
            "\"bugun_kaynaklari\":null,\"eticaret_aktif\":null}");
        QTest::newRow("kaynaklar nesne değil")
            << QByteArray("{\"kargo_kaynaklari\":[1,2],\"bugun_kaynaklari\":\"trendyol\"}");
    }

    void eksikAlanlar() {
        QFETCH(QByteArray, json);
        QCOMPARE(AsistanOzet::fromJson(Json::parse(json.toStdString())), AsistanOzet{});
    }

    void yanlisTur_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("gün sayı") << QByteArray("{\"gun\":5}");
        QTest::newRow("sayaç metin") << QByteArray("{\"kargosuz\":\"3\"}");
        QTest::newRow("sayaç doğru/yanlış") << QByteArray("{\"bugun\":true}");
        QTest::newRow("bayrak metin") << QByteArray("{\"eticaret_aktif\":\"true\"}");
        QTest::newRow("kaynak sayısı metin") << QByteArray("{\"kargo_kaynaklari\":{\"trendyol\":\"4\"}}");
        QTest::newRow("nesne değil") << QByteArray("[]");
    }

    void yanlisTur() {
        QFETCH(QByteArray, json);
        QVERIFY_THROWS_EXCEPTION(AsistanOzetBicimHatasi,
                                 AsistanOzet::fromJson(Json::parse(json.toStdString())));
    }

    void sunucuYanitlari_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<int>("kod"); // -1: none
        QTest::addColumn<int>("kind");

        const QString alinamadi = QStringLiteral("Günlük özet alınamadı.");
        QTest::newRow("veri liste") << 200 << QByteArray("{\"success\":true,\"data\":[]}") << alinamadi << -1
                                    << int(ApiErrorKind::invalidResponse);
        QTest::newRow("veri yok") << 200 << QByteArray("{\"success\":true}") << alinamadi << -1
                                  << int(ApiErrorKind::invalidResponse);
        QTest::newRow("yanlış türde alan")
            << 200 << QByteArray("{\"success\":true,\"data\":{\"kargosuz\":\"x\"}}") << alinamadi << -1
            << int(ApiErrorKind::invalidResponse);
        QTest::newRow("403 mesajlı") << 403
                                     << QByteArray(
                                            "{\"success\":false,\"message\":\"Asistan için yetkiniz yok.\"}")
                                     << QStringLiteral("Asistan için yetkiniz yok.") << 403
                                     << int(ApiErrorKind::forbidden);
        QTest::newRow("500 HTML") << 500 << QByteArray("<html>hata</html>")
                                  << QStringLiteral(
                                         "Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin.")
                                  << 500 << int(ApiErrorKind::server);
    }

    void sunucuYanitlari() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(QString, mesaj);
        QFETCH(int, kod);
        QFETCH(int, kind);
        BetikliSunucu sunucu;
        sunucu.yanitla("GET", "/api/mobile/asistan/ozet", durum, govde,
                       {{"Content-Type",
                         govde.startsWith('<') ? QByteArray("text/html") : QByteArray("application/json")}});
        Ortam o(sunucu.url(QStringLiteral("/api/mobile")));
        const Sonuc s = bekle(oku(&o.repo()));
        QVERIFY(s.hata);
        QCOMPARE(s.hata->message(), mesaj);
        QCOMPARE(s.hata->kod(), kod < 0 ? std::nullopt : std::optional<int>(kod));
        QCOMPARE(int(s.hata->kind()), kind);
    }

    void sunucuYok() {
        tarvix::test::KapaliPort kapali;
        const quint16 port = kapali.port();
        QVERIFY(port != 0);
        Ortam o(QUrl(QStringLiteral("http://127.0.0.1:%1/api/mobile").arg(port)));
        const Sonuc s = bekle(oku(&o.repo()));
        QVERIFY(s.hata);
        QCOMPARE(*s.hata,
                 ApiException(QStringLiteral("Günlük özet alınamadı: Sunucuya bağlanılamadı. İnternet "
                                             "bağlantınızı kontrol edin."),
                              std::nullopt, ApiErrorKind::unknown));
    }

    void demoSunucu() {
        demo::DemoSunucuAyarlari ayarlar;
        ayarlar.gunluk = false;
        demo::DemoSunucu sunucu(ayarlar);
        QString hata;
        QVERIFY2(sunucu.baslat(0, &hata), qPrintable(hata));
        Ortam o(sunucu.apiAdresi());

        // Without a session the server refuses.
        Sonuc s = bekle(oku(&o.repo()));
        QVERIFY(s.hata);
        QCOMPARE(s.hata->kind(), ApiErrorKind::unauthorized);

        QVERIFY(bekle(o.depo->yaz(TokenStorage::kTokenAnahtari, sunucu.oturumAc(1))).isEmpty());
        s = bekle(oku(&o.repo()));
        QVERIFY2(!s.hata, s.hata ? qPrintable(s.hata->message()) : "");
        QCOMPARE(s.ozet->tarih, QDate::currentDate().toString(Qt::ISODate));
        QVERIFY(!s.ozet->gun.isEmpty());
        QVERIFY(s.ozet->bugun > 0);
        QVERIFY(!s.ozet->kargoKaynaklari.isEmpty());
        for (const auto &[kaynak, adet] : s.ozet->kargoKaynaklari)
            QVERIFY2(adet > 0, qPrintable(kaynak));
    }
};

} // namespace tst_asistan_ozet

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_asistan_ozet::TstAsistanOzet)
#include "tst_asistan_ozet.moc"
