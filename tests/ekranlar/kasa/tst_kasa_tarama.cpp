/*
 * Checks how the till turns scanned or typed text into a product and a quantity. The helpers that
 * trim a code, split off a multiplier and recognise barcodes and scale labels are called directly
 * over data tables. Scan answers are parsed from JSON text, and the quantity on a scale label is
 * worked out for the product chosen. The last two tests send real requests through KasaIstemci to
 * a scripted server, to check the body sent and whether a refusal comes back as a result or as an
 * exception.
 */
#include "app/ekranlar/kasa/cekirdek/ks_hata.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/kasa_tarama.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/yakalanan_hata.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kasa_tarama {

namespace {

// Used for the client's base URL and for the scripted paths alike, so a scan request meets the
// answer set up for it.
const QString kApi = QStringLiteral("/api/mobile");

// Members are built in the order declared, and that order matters: auth needs the server's URL and
// istemci needs auth's client. They are destroyed in reverse, so the server outlives its client.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    KasaIstemci istemci{*auth.client};
};

// Sets just the fields the scale quantity cases vary; the rest keep their defaults.
KasaUrun urun(qint64 id, double fiyat, const QString &birim) {
    KasaUrun u;
    u.id = id;
    u.fiyat = fiyat;
    u.birim = birim;
    return u;
}

// Malformed JSON throws here, so a typing error in a case fails the test instead of giving an
// empty result.
KasaTaramaSonucu sonuc(const char *veri) {
    return KasaTaramaSonucu::json(Json::parse(veri), QString());
}

} // namespace

// Qt Test runs a test once per row of the slot with the same name plus _data. The names given to
// QFETCH must match the column names there.
class TstKasaTarama : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void normalize_data() {
        QTest::addColumn<QString>("girdi");
        QTest::addColumn<QString>("cikti");
        QTest::newRow("CR LF") << "A100\r\n"
                               << "A100";
        // The literal is split after \x7f because a hex escape takes in all hex digits that
        // follow, and would swallow the 00. The DEL inside the code is dropped as well as the
        // blanks around it.
        QTest::newRow("sekme ve boşluk") << " \tA1\x7f"
                                            "00 "
                                         << "A100";
        // Both Turkish letters become the plain i of the same case, so the text is not otherwise
        // folded to upper or lower case.
        QTest::newRow("noktasız ı") << "ıSBN-1"
                                    << "iSBN-1";
        QTest::newRow("noktalı İ") << "İSBN"
                                   << "ISBN";
    }
    void normalize() {
        QFETCH(QString, girdi);
        QFETCH(QString, cikti);
        QCOMPARE(ksBarkodNormalize(girdi), cikti);
    }

    void carpan_data() {
        QTest::addColumn<QString>("girdi");
        QTest::addColumn<double>("adet");
        QTest::addColumn<QString>("kod");
        QTest::newRow("3*A100") << "3*A100" << 3.0 << "A100";
        QTest::newRow("2,5 x A100") << " 2,5 x A100 " << 2.5 << "A100";
        QTest::newRow("çarpı işareti") << "4×869" << 4.0 << "869";
        // A zero count becomes 1, but the prefix is still cut off; in the next three rows the text
        // stays whole as the code.
        QTest::newRow("sıfır bir sayılır") << "0*A100" << 1.0 << "A100";
        QTest::newRow("kod yok") << "2,5x" << 1.0 << "2,5x";
        QTest::newRow("eksi işaret") << "-3*A100" << 1.0 << "-3*A100";
        // What follows the star holds a space, so it is not taken as a code and the 3 is not read
        // as a quantity.
        QTest::newRow("iki kelime") << "3 * süt 1" << 1.0 << "3 * süt 1";
        QTest::newRow("çarpansız") << " A100 " << 1.0 << "A100";
    }
    void carpan() {
        QFETCH(QString, girdi);
        QFETCH(double, adet);
        QFETCH(QString, kod);
        const auto [a, k] = ksCarpanAyir(girdi);
        QCOMPARE(a, adet);
        QCOMPARE(k, kod);
    }

    void barkodGibi_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("barkod");
        // Three digits are too short and four are enough. Letters alone fail, while a dot or
        // hyphen may stand among them once there is a digit.
        QTest::newRow("123") << "123" << false;
        QTest::newRow("1234") << "1234" << true;
        QTest::newRow("ABCD") << "ABCD" << false;
        QTest::newRow("AB.1") << "AB.1" << true;
        QTest::newRow("AB-12") << "AB-12" << true;
        QTest::newRow("süt 1") << "süt 1" << false;
        // QChar::isDigit() would accept these digits, so the check has to be on ASCII.
        QTest::newRow("Arapça rakam") << "١٢٣٤" << false;
    }
    void barkodGibi() {
        QFETCH(QString, metin);
        QFETCH(bool, barkod);
        QCOMPARE(ksBarkodGibi(metin), barkod);
    }

    void terazi_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QStringList>("onekler");
        QTest::addColumn<bool>("terazi");
        const QStringList sunucu{"21", "22"};
        QTest::newRow("sunucu önekinde değil") << "2712345012508" << sunucu << false;
        QTest::newRow("sunucu öneki") << "2112345012508" << sunucu << true;
        // The same code was refused above with the prefixes 21 and 22; 27 counts when the list is
        // empty. The next two rows show that the length must be exactly 13.
        QTest::newRow("öneksiz 27") << "2712345012508" << QStringList() << true;
        QTest::newRow("12 hane") << "271234501250" << QStringList() << false;
        QTest::newRow("14 hane") << "27123450125081" << QStringList() << false;
    }
    void terazi() {
        QFETCH(QString, kod);
        QFETCH(QStringList, onekler);
        QFETCH(bool, terazi);
        QCOMPARE(ksTeraziBarkodu(kod, onekler), terazi);
    }

    void sonucOkuma() {
        // The product repeated among the candidates with no other: one choice, no candidates.
        const KasaTaramaSonucu tek = sonuc(R"({"product":{"id":5,"title":"Süt"},"adaylar":[{"id":5}]})");
        QVERIFY(tek.adaylar.isEmpty());
        QCOMPARE(tek.secenekler().size(), 1);
        // Five candidates become three: id 0 is dropped and the second 6 is merged. The product
        // itself, 5, stays in the list because there are others beside it.
        const KasaTaramaSonucu cok =
            sonuc(R"({"urun":{"id":5},"candidates":[{"id":6},{"id":5},{"id":0},{"id":6},{"id":7}]})");
        QCOMPARE(cok.adaylar.size(), 3);
        QCOMPARE(cok.secenekler()[2].id, 7);
        // "data" itself as the product; the scale read from "scale" with blank values skipped.
        const KasaTaramaSonucu duz = sonuc(
            R"({"stok_kart_id":"9","scale":{"miktar":"","quantity":"0,75","unit":" kg ","type":"agirlik"}})");
        // The id came as the string "9" and the quantity with a decimal comma; both must end up as
        // numbers.
        QCOMPARE(duz.urun->id, 9);
        QCOMPARE(duz.teraziMiktar, std::optional<double>(0.75));
        QCOMPARE(duz.teraziBirim, QStringLiteral("kg"));
        QVERIFY(sonuc(R"({"product":{"id":0}})").secenekler().isEmpty());
    }

    void teraziMiktari_data() {
        QTest::addColumn<QByteArray>("veri");
        QTest::addColumn<qint64>("secilenId");
        QTest::addColumn<double>("fiyat");
        QTest::addColumn<QString>("birim");
        QTest::addColumn<double>("miktar"); // -1: none
        QTest::addColumn<QString>("sonucBirimi");
        const QByteArray tutar = R"({"product":{"id":1},"terazi":{"tutar":45.00,"tip":"tutar"}})";
        const QByteArray gram = R"({"product":{"id":1,"unit":"gr"},"terazi":{"miktar":750,"birim":"gr"}})";
        // The label carries a price, not a weight, so the quantity is 45.00 / 18.00 = 2.5 kg. With
        // a price of 0 in the next row there is nothing to divide by, hence no quantity.
        QTest::newRow("tutar başka üründe") << tutar << qint64(2) << 18.0 << "kg" << 2.5 << "kg";
        QTest::newRow("tutar fiyatsız üründe") << tutar << qint64(2) << 0.0 << "kg" << -1.0 << "";
        // The amount is turned into a quantity for a different product; for the label's own
        // product none is returned.
        QTest::newRow("tutar kendi ürününde") << tutar << qint64(1) << 18.0 << "kg" << -1.0 << "";
        // Grams are converted to the chosen product's unit, 750 / 1000 = 0.75 kg; the label's own
        // product below keeps 750 gr.
        QTest::newRow("750 gr kg ürününe") << gram << qint64(2) << 10.0 << "kg" << 0.75 << "kg";
        QTest::newRow("750 gr kendi ürününe") << gram << qint64(1) << 10.0 << "gr" << 750.0 << "gr";
        QTest::newRow("terazi yok") << QByteArray(R"({"product":{"id":1}})") << qint64(2) << 10.0 << "kg"
                                    << -1.0 << "";
    }
    void teraziMiktari() {
        QFETCH(QByteArray, veri);
        QFETCH(qint64, secilenId);
        QFETCH(double, fiyat);
        QFETCH(QString, birim);
        QFETCH(double, miktar);
        QFETCH(QString, sonucBirimi);
        const auto m = sonuc(veri.constData()).teraziMiktari(urun(secilenId, fiyat, birim));
        // Return before m is dereferenced, since it is empty in these rows.
        if (miktar < 0) {
            QVERIFY(!m);
            return;
        }
        QVERIFY(m);
        QCOMPARE(m->first, miktar);
        QCOMPARE(m->second, sonucBirimi);
    }

    // How the server's refusals are told apart: not found (a result) or a failure.
    void sunucuTaramasi_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<QString>("mesaj"); // the not-found result's message
        QTest::addColumn<bool>("ucYok");    // fails as a missing endpoint
        QTest::newRow("404 URUN_YOK")
            << 404 << QByteArray(R"({"success":false,"code":"URUN_YOK","message":"Kod tanımsız."})")
            << "Kod tanımsız." << false;
        // A refusal can come with status 200; its blank message is replaced by the default text.
        QTest::newRow("200 success false boş mesaj")
            << 200 << QByteArray(R"({"success":false,"message":" "})") << "Ürün bulunamadı." << false;
        QTest::newRow("422 sebep bulunamadi")
            << 422 << QByteArray(R"({"success":false,"data":{"sebep":"bulunamadi"}})") << "Ürün bulunamadı."
            << false;
        // This 404 has no URUN_YOK code, so it means the endpoint is missing, not the product.
        // Reading it as not found would hide that.
        QTest::newRow("yönlendirici 404")
            << 404 << QByteArray(R"({"message":"404 - Not Found"})") << "" << true;
        QTest::newRow("500") << 500 << QByteArray(R"({"success":false,"message":"Hata"})") << "" << false;
    }
    void sunucuTaramasi() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(QString, mesaj);
        QFETCH(bool, ucYok);
        Ortam o;
        o.sunucu.yanitla("POST", kApi + "/kasa/scan", durum, govde);
        // A filled mesaj marks the rows that must return a result without a product; the others
        // must throw KsHata.
        if (!mesaj.isEmpty()) {
            const KasaTaramaSonucu s = bekle(o.istemci.tara(QStringLiteral("8690")));
            QVERIFY(!s.urun);
            QCOMPARE(s.mesaj, mesaj);
            return;
        }
        const auto ks = istisna<KsHata>(bekle(hatasi(o.istemci.tara(QStringLiteral("8690")))));
        QVERIFY(ks);
        QCOMPARE(ks->ucYok(), ucYok);
    }

    void sunucuTaramasiGovdesi() {
        Ortam o;
        o.sunucu.zarfYanitla("POST", kApi + "/kasa/scan", 200, true, QStringLiteral("Tamam"),
                             nlohmann::ordered_json::parse(R"({"product":{"id":3,"title":"Elma"}})"));
        const KasaTaramaSonucu s = bekle(o.istemci.tara(QStringLiteral("2712345012508"), true));
        QCOMPARE(s.urun->ad, QStringLiteral("Elma"));
        // The message comes from the envelope around the data, not from the product.
        QCOMPARE(s.mesaj, QStringLiteral("Tamam"));
        QCOMPARE(o.sunucu.sonIstek().json(), Json::parse(R"({"barcode":"2712345012508","stokta_ara":1})"));
        // These checks read the last request, so they must come before the second scan. Without
        // the flag that scan leaves stokta_ara out altogether instead of sending 0.
        QVERIFY(o.sunucu.sonIstek().baslik("X-Istek-Kimligi").isEmpty());
        bekle(o.istemci.tara(QStringLiteral("1234")));
        QCOMPARE(o.sunucu.sonIstek().json(), Json::parse(R"({"barcode":"1234"})"));
    }
};

} // namespace tst_kasa_tarama

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_kasa_tarama::TstKasaTarama)
#include "tst_kasa_tarama.moc"
