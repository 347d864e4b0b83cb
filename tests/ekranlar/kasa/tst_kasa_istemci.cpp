/*
 * Runs the till client and its refund, day-end and product-management clients against a scripted
 * local server. Each test queues an answer for a method and path, awaits the client call, then
 * checks the parsed result or the caught error, and often the request the server received as well.
 * The narrower clients are built on the till client's own transport, taken from `aktarim()`. The
 * tests cover how an answer is judged, how fields are read, and how writes carry their operation
 * id.
 */
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/cekirdek/ks_hata.h"
#include "app/ekranlar/kasa/gunsonu/kasa_gun_sonu_istemci.h"
#include "app/ekranlar/kasa/iade/kasa_iade_istemci.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/urun_yonetimi/kasa_urun_yonetimi_istemci.h"
#include "app/tarvix_shared/core/api/token_storage.h"
#include "app/tarvix_shared/core/api/unauthorized_signal.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/yakalanan_hata.h"

#include <QtTest>

#include <stdexcept>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kasa_istemci {

namespace {

// Part of both the client's base URL and the scripted paths, so the two sides agree on where a
// call lands.
const QString kApi = QStringLiteral("/api/mobile");

// Member order matters: `auth` needs the URL of `sunucu`, and `istemci` needs the client inside
// `auth`. Members are destroyed in reverse, so the client goes before the server it talks to, and
// the temporary data folder goes last.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    KasaIstemci istemci{*auth.client};

    QString yol(const char *alt) const { return kApi + QString::fromLatin1(alt); }
};

// Empty when the call did not fail or failed with another type, so a test checks the result before
// reading through it.
std::optional<KsHata> ksHatasi(const YakalananHata &h) {
    return istisna<KsHata>(h);
}

} // namespace

// Each slot, and so each data row, builds its own `Ortam`. Request counts therefore start at zero
// and no scripted answer carries over from one row to the next.
class TstKasaIstemci : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Only a status below 400 with "success" true is a success.
    void zarf_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<QString>("hata"); // empty: success
        QTest::newRow("200 success") << 200 << QByteArray(R"({"success":true,"data":{"kasalar":[]}})") << "";
        QTest::newRow("200 success yok")
            << 200 << QByteArray(R"({"data":{"kasalar":[]}})") << "İşlem tamamlanamadı.";
        // The text "true" is not the boolean true, so this answer fails although its status is
        // 200.
        QTest::newRow("200 success metin")
            << 200 << QByteArray(R"({"success":"true","data":{}})") << "İşlem tamamlanamadı.";
        // The status wins over the envelope's flag, but the envelope's message is still the one
        // shown.
        QTest::newRow("404 success true")
            << 404 << QByteArray(R"({"success":true,"message":"Yok."})") << "Yok.";
        QTest::newRow("200 HTML") << 200 << QByteArray("<html></html>") << "Sunucudan geçersiz yanıt alındı.";
    }
    void zarf() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(QString, hata);
        Ortam o;
        // The HTML row is also labelled as HTML, so the client meets a consistent non-JSON page
        // rather than a JSON answer with a broken body.
        const Basliklar basliklar =
            govde.startsWith('<')
                ? Basliklar{{QByteArrayLiteral("Content-Type"), QByteArrayLiteral("text/html")}}
                : jsonBasliklari();
        o.sunucu.yanitla("GET", o.yol("/kasa/baslangic"), durum, govde, basliklar);
        const YakalananHata h = bekle(hatasi(o.istemci.baslangic()));
        if (hata.isEmpty()) {
            QVERIFY(!h);
            return;
        }
        const auto ks = ksHatasi(h);
        QVERIFY(ks);
        QCOMPARE(ks->mesaj(), hata);
        // A failed read changes nothing on the server, so its outcome is never in doubt.
        QVERIFY(!ks->belirsiz());
    }

    void baslangicOkunur() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", o.yol("/kasa/baslangic"), 200, true, QString(), Json::parse(R"({
            "kullanici": {"pin_tanimli": false},
            "yetkiler": {"sell": true, "refund": false},
            "kasalar": [{"id": 3, "ad": "Merkez Kasa"}, {"kasa_id": "5", "varsayilan": 1}],
            "satis_kurallari": {"terazi_agirlik_onekleri": ["27"], "terazi_tutar_onekleri": ["29"]},
            "fis_ayarlari": {"autoPrint": false}
        })"));
        const KasaBaslangic b = bekle(o.istemci.baslangic());
        QCOMPARE(b.pinTanimli, false);
        QVERIFY(b.yetkiler);
        QCOMPARE(b.yetkiler->satis, std::optional<bool>(true));
        QCOMPARE(b.yetkiler->iade, std::optional<bool>(false));
        // "rapor" is missing from the answer and stays unset, which is distinct from the explicit
        // false of "refund".
        QCOMPARE(b.yetkiler->rapor, std::nullopt);
        QCOMPARE(b.kasalar.size(), 2);
        // The second till has no "ad" and gives its id as the text "5" under "kasa_id". The id is
        // still read as 5, and the name is built from it.
        QCOMPARE(b.kasalar[1].ad, QStringLiteral("Kasa #5"));
        QCOMPARE(b.varsayilanKasaId, 5);
        // Weight prefixes and amount prefixes end up in one list, weight first.
        QCOMPARE(b.teraziOnekleri, (QStringList{"27", "29"}));
        QCOMPARE(b.otomatikYazdir, false);
        QCOMPARE(o.sunucu.sonIstek().yol, o.yol("/kasa/baslangic"));
    }

    void urunSorgusu_data() {
        QTest::addColumn<QString>("degisenSonra");
        QTest::addColumn<int>("sayfa");
        QTest::addColumn<QString>("beklenenSorgu");
        // The first page is asked for without "sayfa"; the parameter appears from page 2 on.
        QTest::newRow("ilk sayfa") << "" << 1 << "adet=1000";
        QTest::newRow("ikinci sayfa") << "" << 2 << "sayfa=2&adet=1000";
        QTest::newRow("değişenler") << "v42" << 1 << "degisen_sonra=v42&adet=1000";
    }
    void urunSorgusu() {
        QFETCH(QString, degisenSonra);
        QFETCH(int, sayfa);
        QFETCH(QString, beklenenSorgu);
        Ortam o;
        o.sunucu.zarfYanitla(
            "GET", o.yol("/kasa/urunler"), 200, true, QString(),
            Json::parse(R"({"items":[{"id":1},{"id":2}],"surum":"v43","sayfa":1,"sayfa_sayisi":2})"));
        const KasaUrunSayfasi s = bekle(o.istemci.urunler(degisenSonra, sayfa));
        QCOMPARE(s.urunler.size(), 2);
        QCOMPARE(s.surum, QStringLiteral("v43"));
        // More pages follow from the answer's own numbers, page 1 of 2. The row that asks for page
        // 2 gets the same answer and still expects more.
        QVERIFY(s.devam);
        QCOMPARE(o.sunucu.sonIstek().sorgu.toString(), beklenenSorgu);
    }

    // An id that fails the pattern is refused before anything is sent.
    void gecersizIslemId_data() {
        QTest::addColumn<QString>("cagri");
        QTest::newRow("iade") << "iade";
        QTest::newRow("gün sonu") << "kapat";
        QTest::newRow("durum") << "durum";
    }
    void gecersizIslemId() {
        QFETCH(QString, cagri);
        Ortam o;
        // Upper case alone makes a freshly generated id fail the pattern.
        const QString id = ksIslemIdUret().toUpper();
        Json govde{{"islem_id", id.toStdString()}, {"tutar", 5}};
        YakalananHata h;
        if (cagri == u"iade")
            h = bekle(hatasi(KasaIadeIstemci(o.istemci.aktarim()).iadeHam(govde)));
        else if (cagri == u"kapat")
            h = bekle(hatasi(KasaGunSonuIstemci(o.istemci.aktarim()).gunSonuKapatHam(govde)));
        else
            h = bekle(hatasi(o.istemci.islemDurumu(id)));
        // A bad id is a caller's error, hence `std::invalid_argument` and not a `KsHata`. The text
        // for the user is then the general one, without the id.
        const auto arguman = istisna<std::invalid_argument>(h);
        QVERIFY(arguman);
        QCOMPARE(QString::fromUtf8(arguman->what()), QStringLiteral("Geçersiz islem_id: ") + id);
        QCOMPARE(ksHataMetni(h.ptr), KsHata::kBeklenmeyen);
        QCOMPARE(o.sunucu.istekSayisi(), 0);
    }

    void idempotentYazma_data() {
        QTest::addColumn<QString>("cagri");
        QTest::addColumn<QString>("yol");
        QTest::newRow("iade") << "iade"
                              << "/kasa/refund";
        QTest::newRow("gün sonu") << "kapat"
                                  << "/kasa/day-end/kapat";
    }
    void idempotentYazma() {
        QFETCH(QString, cagri);
        QFETCH(QString, yol);
        Ortam o;
        o.sunucu.zarfYanitla("POST", kApi + yol, 200, true, QStringLiteral("Kaydedildi."),
                             Json::parse(R"({"fis_no":"Z-7"})"));
        const QString id = ksIslemIdUret();
        // The spaces around "x" must reach the server untouched, as the whole body is compared
        // below.
        const Json govde = Json::parse(R"({"kalemler":[{"id":1,"miktar":2.0}],"not":" x "})");
        Json gonderilen = govde;
        gonderilen["islem_id"] = id.toStdString();
        const KasaHamYanit y =
            cagri == u"iade" ? bekle(KasaIadeIstemci(o.istemci.aktarim()).iadeHam(gonderilen))
                             : bekle(KasaGunSonuIstemci(o.istemci.aktarim()).gunSonuKapatHam(gonderilen));
        QCOMPARE(y.veri["fis_no"], Json("Z-7"));
        QCOMPARE(y.mesaj, QStringLiteral("Kaydedildi."));
        QCOMPARE(o.sunucu.istekSayisi(), 1);
        const AlinanIstek istek = o.sunucu.sonIstek();
        QCOMPARE(istek.yontem, QByteArray("POST"));
        // The id travels twice, in the body and in this header, and both must match.
        QCOMPARE(QString::fromUtf8(istek.baslik("X-Istek-Kimligi")), id);
        QCOMPARE(istek.json(), gonderilen);
    }

    // A write whose connection drops after it was sent may have been recorded.
    void yazmaKoparsaBelirsiz() {
        Ortam o;
        o.sunucu.yanitla("POST", o.yol("/kasa/refund"), Yanit::dusur());
        Json govde{{"islem_id", ksIslemIdUret().toStdString()}};
        const auto ks = ksHatasi(bekle(hatasi(KasaIadeIstemci(o.istemci.aktarim()).iadeHam(govde))));
        QVERIFY(ks);
        QVERIFY(ks->belirsiz());
        QCOMPARE(ks->yazma(), KsYazma::iade);
        // The client does not resend a dropped write by itself; one call makes one request.
        QCOMPARE(o.sunucu.istekSayisi(), 1);
        // The same answer to a read is a plain failure.
        o.sunucu.yanitla("GET", o.yol("/kasa/baslangic"), 503, QByteArray("<html>bakım</html>"));
        const auto okuma = ksHatasi(bekle(hatasi(o.istemci.baslangic())));
        QVERIFY(okuma && !okuma->belirsiz());
    }

    // The PIN unlock runs on a client of its own: it reads the token through the till client and,
    // on a 401, deletes it before the sign-out starts.
    void tokenVeOturumSonu() {
        Ortam o;
        o.auth.depo->degerler.insert(TokenStorage::kTokenAnahtari, QStringLiteral("tok-9"));
        KasaIstemci istemci(o.auth.kapsayici);
        // `tokenOku()` returns a function, and the second pair of parentheses runs it.
        // `oturumBitti()` below works the same way.
        QCOMPARE(bekle(istemci.tokenOku()()), std::optional<QString>(QStringLiteral("tok-9")));
        UnauthorizedSignal &sinyal = o.auth.kapsayici.al<UnauthorizedSignal>();
        // Taken beforehand so that the check sees exactly one new sign-out signal, whatever the
        // counter's starting value.
        const int once = sinyal.deger();
        QVERIFY(bekle(istemci.oturumBitti()()));
        QCOMPARE(o.auth.depo->token(), std::nullopt);
        QCOMPARE(sinyal.deger(), once + 1);
        // Asking the same container twice must give the same client object, hence the comparison
        // of addresses.
        QCOMPARE(&kasaIstemciProvider(o.auth.kapsayici), &kasaIstemciProvider(o.auth.kapsayici));
    }

    void digerIslemler() {
        Ortam o;
        const QString id = ksIslemIdUret();
        o.sunucu.zarfYanitla(
            "GET", o.yol("/kasa/islem"), 200, true, QString(),
            Json::parse(R"({"durum":"tamamlandi","tur":"iade","satis_id":9,"yanit":{"a":1}})"));
        const KasaIslemDurumu d = bekle(o.istemci.islemDurumu(id));
        // Being completed is not enough: the operation's type must match too, so this finished
        // refund does not count as a finished "kapanis".
        QVERIFY(d.tamamlandiMi(QStringLiteral("iade")));
        QVERIFY(!d.tamamlandiMi(QStringLiteral("kapanis")));
        QCOMPARE(d.yanit, Json::parse(R"({"a":1})"));
        QCOMPARE(o.sunucu.sonIstek().sorguDegeri(QStringLiteral("islem_id")), id);

        o.sunucu.zarfYanitla("GET", o.yol("/kasa/ayarlar/fis"), 200, true, QString(),
                             Json::parse(R"({"ayarlar":{"kagit_mm":80}})"));
        // The settings come back without their "ayarlar" wrapper.
        QCOMPARE(bekle(o.istemci.ayarOku(QStringLiteral("fis"))), Json::parse(R"({"kagit_mm":80})"));

        o.sunucu.zarfYanitla("POST", o.yol("/kasa/urun-yonetimi/favoriler"), 200, true, QString(),
                             Json::parse(R"({"favori_sayisi":3})"));
        QCOMPARE(bekle(KasaUrunYonetimiIstemci(o.istemci.aktarim()).favorilerKaydet({7, 3, 5})), 3);
        // The ids go out in the order given, 7, 3, 5, and are not sorted.
        QCOMPARE(o.sunucu.sonIstek().json(), Json::parse(R"({"ids":[7,3,5]})"));
        // Unlike the refund and the day-end close, saving favourites sends no operation id header.
        QVERIFY(!o.sunucu.sonIstek().baslikVar("X-Istek-Kimligi"));
    }
};

} // namespace tst_kasa_istemci

#include "tests/destek/test_kaydi.h"
// These tests create no widgets, so an application without a GUI is enough.
QTEST_GUILESS_MAIN(tst_kasa_istemci::TstKasaIstemci)
#include "tst_kasa_istemci.moc"
