#include "app/ekranlar/kasa/kasa_dosya_depo.h"
#include "app/ekranlar/kasa/kasa_islem_akisi.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/kasa_yerel.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/tarvix_shared/features/auth_test_destegi.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <qcoro/qcorotimer.h>

#include <stdexcept>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(tarvix::KsSorguSonucu)

namespace {

const QString kId = QStringLiteral("3f2b8c1e-9a4d-4e6f-8b2a-1c3d5e7f9a0b");

using Akis = KsIslemAkisi<Json>;

QCoro::Task<Json> gonderilmez(QString) {
    throw std::logic_error("gönderilmemeli");
    co_return Json();
}

// A status question that answers after a while with the given result.
QCoro::Task<std::optional<Json>> gecikmeliCevap(std::chrono::milliseconds sure, std::optional<Json> sonuc) {
    co_await QCoro::sleepFor(sure);
    co_return sonuc;
}

QCoro::Task<> hicbirSey(std::optional<QString>) {
    co_return;
}

} // namespace

class TstKasaIslemAkisi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bostaSormaz() {
        int soruldu = 0;
        Akis akis(hicbirSey, [&](QString) {
            ++soruldu;
            return gecikmeliCevap(0ms, Json::object());
        });
        QCOMPARE(bekle(akis.durumuSor()), KsSorguSonucu::ulasilamadi);
        QCOMPARE(soruldu, 0);
        QVERIFY(akis.yeniIslemeAcik());
        QCOMPARE(akis.asama(), KsAkisAsamasi::bos);
    }

    void geriYukleme() {
        Akis akis(hicbirSey, [](QString) { return gecikmeliCevap(0ms, std::nullopt); });
        QSignalSpy degisti(&akis, &KsIslemAkisiTemel::degisti);
        akis.geriYukle(kId, gonderilmez);
        QCOMPARE(akis.asama(), KsAkisAsamasi::belirsiz);
        QCOMPARE(akis.islemId(), kId);
        QVERIFY(akis.kayitli());
        QVERIFY(akis.oncedenGonderildi());
        QVERIFY(akis.hata() && akis.hata()->belirsiz());
        QCOMPARE(akis.hata()->mesaj(), ksBelirsizMetni(KsYazma::satis));
        QVERIFY(!akis.yeniIslemeAcik());
        QCOMPARE(degisti.size(), 1);
    }

    // Two flows asking at once count 2; closing one while it asks takes it out at once, and its
    // late answer changes nothing.
    void mesgulSayaci() {
        const int once = KsIslemAkisiTemel::mesgulSayisi();
        int silinen = 0;
        const auto kalicilik = [&](std::optional<QString> id) {
            if (!id)
                ++silinen;
            return hicbirSey(id);
        };
        auto a = std::make_unique<Akis>(kalicilik, [](QString) {
            return gecikmeliCevap(150ms, Json{{"id", 1}});
        });
        Akis b(kalicilik, [](QString) { return gecikmeliCevap(150ms, Json{{"id", 2}}); });
        a->geriYukle(kId, gonderilmez);
        b.geriYukle(kId, gonderilmez);
        auto sa = a->durumuSor();
        auto sb = b.durumuSor();
        QCOMPARE(KsIslemAkisiTemel::mesgulSayisi(), once + 2);
        QVERIFY(!b.yeniIslemeAcik());
        // Only one question per flow at a time.
        QCOMPARE(bekle(b.durumuSor()), KsSorguSonucu::ulasilamadi);
        a->kapat();
        QCOMPARE(KsIslemAkisiTemel::mesgulSayisi(), once + 1);
        QCOMPARE(bekle(std::move(sa)), KsSorguSonucu::ulasilamadi);
        QCOMPARE(a->asama(), KsAkisAsamasi::belirsiz);
        QCOMPARE(bekle(std::move(sb)), KsSorguSonucu::tamamlandi);
        QCOMPARE(KsIslemAkisiTemel::mesgulSayisi(), once);
        QCOMPARE(b.asama(), KsAkisAsamasi::basarili);
        QCOMPARE(b.sonuc(), (Json{{"id", 2}}));
        QVERIFY(b.yeniIslemeAcik());
        QCOMPARE(silinen, 1);
        // Destroying a flow that asks leaves the count right too.
        Akis c(kalicilik, [](QString) { return gecikmeliCevap(100ms, std::nullopt); });
        {
            auto d = std::make_unique<Akis>(kalicilik,
                                            [](QString) { return gecikmeliCevap(100ms, std::nullopt); });
            d->geriYukle(kId, gonderilmez);
            d->durumuSor();
            QCOMPARE(KsIslemAkisiTemel::mesgulSayisi(), once + 1);
        }
        QCOMPARE(KsIslemAkisiTemel::mesgulSayisi(), once);
        QTest::qWait(200);
        QCOMPARE(KsIslemAkisiTemel::mesgulSayisi(), once);
    }

    // A pending return restored from its file and asked about on the server: a recorded write
    // empties the file, an unknown one keeps it, a failing question leaves it unclear.
    void sunucuyaSorma_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<KsSorguSonucu>("sonuc");
        QTest::newRow("tamamlandı")
            << 200
            << QByteArray(
                   R"({"success":true,"data":{"durum":"tamamlandi","tur":"iade","yanit":{"iade_no":"I-7"}}})")
            << KsSorguSonucu::tamamlandi;
        QTest::newRow("başka tür") << 200
                                   << QByteArray(
                                          R"({"success":true,"data":{"durum":"tamamlandi","tur":"kapanis"}})")
                                   << KsSorguSonucu::yok;
        QTest::newRow("bilinmiyor") << 200 << QByteArray(R"({"success":true,"data":{"durum":"yok"}})")
                                    << KsSorguSonucu::yok;
        QTest::newRow("sunucu hatası")
            << 500 << QByteArray(R"({"success":false,"message":"x"})") << KsSorguSonucu::ulasilamadi;
    }
    void sunucuyaSorma() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(KsSorguSonucu, sonuc);
        GeciciVeriKlasoru g;
        KasaDosyaDepo depo(KasaDosyaDepo::varsayilanKlasor());
        KasaYerel yerel(depo);
        BetikliSunucu sunucu;
        sunucu.yanitla("GET", QStringLiteral("/api/mobile/kasa/islem"), durum, govde);
        AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
        KasaIstemci istemci{*auth.client};

        const auto kayit = KasaBekleyenIslem::json(Json{
            {"islem_id", kId.toStdString()}, {"govde", {{"tutar", 25}}}, {"zaman", "2025-03-01T10:00:00"}});
        QVERIFY(bekle(yerel.bekleyenYaz(KasaBekleyenTur::iade, 1, 2, kayit)));

        const auto kalicilik = [&yerel, kayit](std::optional<QString> id) {
            return yerel.bekleyenYaz(KasaBekleyenTur::iade, 1, 2, id ? kayit : std::nullopt);
        };
        const auto sorgu = [&istemci](QString id) {
            return ksIslemSonucuSor(istemci, std::move(id), QStringLiteral("iade"));
        };
        Akis akis(kalicilik, sorgu, KsYazma::iade);
        const std::optional<KasaBekleyenIslem> bulunan =
            bekle(yerel.bekleyenOku(KasaBekleyenTur::iade, 1, 2));
        QVERIFY(bulunan);
        akis.geriYukle(bulunan->islemId, gonderilmez);
        QCOMPARE(bekle(akis.durumuSor()), sonuc);
        QCOMPARE(sunucu.istekSayisi(), 1);
        QCOMPARE(sunucu.sonIstek().sorgu.queryItemValue(QStringLiteral("islem_id")), kId);

        const QByteArray dosya = [&] {
            QFile f(depo.yol(QStringLiteral("bekleyen_iade_1_2")));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        if (sonuc == KsSorguSonucu::tamamlandi) {
            QCOMPARE(akis.asama(), KsAkisAsamasi::basarili);
            QCOMPARE(akis.sonuc()->value("iade_no", ""), std::string("I-7"));
            QCOMPARE(dosya, QByteArray("{}"));
            QVERIFY(akis.yeniIslemeAcik());
        } else {
            QCOMPARE(akis.asama(), KsAkisAsamasi::belirsiz);
            QVERIFY(akis.kayitli());
            QCOMPARE(bekle(yerel.bekleyenOku(KasaBekleyenTur::iade, 1, 2)), kayit);
        }
    }

    // A record stored with an upper-case id is never taken up, so nothing is asked or resent.
    void buyukHarfliKimlikYoksayilir() {
        GeciciVeriKlasoru g;
        KasaDosyaDepo depo(KasaDosyaDepo::varsayilanKlasor());
        KasaYerel yerel(depo);
        const QByteArray metin =
            QByteArray(R"({"islem_id":"@","govde":{"tutar":5}})").replace('@', kId.toUpper().toUtf8());
        QVERIFY(KasaDosyaDepo::dosyayaYaz(depo.yol(QStringLiteral("bekleyen_kapanis_1_2")), metin));
        QVERIFY(!bekle(yerel.bekleyenOku(KasaBekleyenTur::kapanis, 1, 2)));
    }
};

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(TstKasaIslemAkisi)
#include "tst_kasa_islem_akisi.moc"
