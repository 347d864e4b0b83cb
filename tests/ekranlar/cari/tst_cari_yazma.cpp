/*
 * Sends the account module's write calls through CariIstemci to a scripted HTTP server and checks
 * what goes out and how the answer is read. A server test builds its own Ortam, scripts the answer
 * before the call, waits for the result with bekle and then inspects the request the server
 * recorded. The yazmalar table runs most calls through one body, while saving, deleting a
 * classification and a lost answer have tests of their own. The last test uses no server and only
 * reads preview JSON into AcikKapatOzeti.
 */
#include "app/ekranlar/cari/cari_hata.h"
#include "app/ekranlar/cari/cari_istemci.h"
#include "app/ekranlar/cari/cari_odeme_islem.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_cari_yazma {

namespace {

// Prefixes both the client's base address and the scripted paths, so the tables give their paths
// without it.
const QString kApi = QStringLiteral("/api/mobile");

// Member order matters: the initializers run from top to bottom, so the server exists before auth
// asks for its address and auth before the client takes its reference.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    QStringList reddedilenler;
    // The callback captures this and appends to reddedilenler, so an Ortam must stay where it was
    // built; the tests keep it as a local and never copy it.
    CariIstemci istemci{*auth.client, [this](const QString &a) {
                            reddedilenler << a;
                        }};
};

Json govdesi(const AlinanIstek &i) {
    // With exceptions off, a malformed body gives a discarded value that equals no valid JSON, so
    // the comparison fails instead of the parse throwing.
    return Json::parse(i.govde.toStdString(), nullptr, false);
}

} // namespace

class TstCariYazma : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each write's path and body, and what it makes of a bare answer.
    void yazmalar_data() {
        // islem picks the call made in yazmalar; what follows "tip:" is passed on as the argument.
        // Column names and types must match the QFETCH lines.
        QTest::addColumn<QString>("islem");
        QTest::addColumn<QString>("yol");
        QTest::addColumn<QByteArray>("yanit");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<QString>("sonuc");
        // A success without any content, for the rows that pin what the client falls back on.
        const QByteArray bos = R"({"success":true,"data":{}})";
        // The label "Tedarikçi" goes out as the code "tedarikci", and empty data gives no account,
        // noted as "yok".
        QTest::newRow("tip tedarikçi")
            << "tip:Tedarikçi"
            << "/cari/7/tip" << bos << QByteArray(R"({"cari_tipi":"tedarikci"})") << "yok";
        // An unknown type is sent as "musteri" instead of being refused; here the answer carries
        // an account, so its id 7 comes back.
        QTest::newRow("tip bilinmeyen") << "tip:xyz"
                                        << "/cari/7/tip" << QByteArray(R"({"data":{"id":7}})")
                                        << QByteArray(R"({"cari_tipi":"musteri"})") << "7";
        // The answer has no "durum", which is read as true.
        QTest::newRow("durum yok") << "durum"
                                   << "/cari/7/durum" << bos << QByteArray(R"({"aktif":true})") << "true";
        // The request is the same as above, so the false can only come from the answer.
        QTest::newRow("durum false") << "durum"
                                     << "/cari/7/durum" << QByteArray(R"({"data":{"durum":false}})")
                                     << QByteArray(R"({"aktif":true})") << "false";
        QTest::newRow("durum aktif metni") << "durum"
                                           << "/cari/7/durum" << QByteArray(R"({"data":{"durum":"aktif"}})")
                                           << QByteArray(R"({"aktif":true})") << "true";
        QTest::newRow("pasif") << "pasif"
                               << "/cari/7/sil" << bos << QByteArray("{}") << "Cari pasife alındı.";
        // The server's own message wins over the built-in sentence that the next row expects.
        QTest::newRow("kalıcı") << "kalici"
                                << "/cari/7/kalici/sil" << QByteArray(R"({"message":"Silindi."})")
                                << QByteArray("{}") << "Silindi.";
        QTest::newRow("kalıcı boş") << "kalici"
                                    << "/cari/7/kalici/sil" << bos << QByteArray("{}")
                                    << "Cari kalıcı olarak silindi.";
        // Unlike the two deletions, this call has no sentence of its own: without a message the
        // result is empty.
        QTest::newRow("açık kapat") << "acik"
                                    << "/cari-odeme/acik-ode" << bos
                                    << QByteArray(R"({"cari_ids":[3,4],"zorla":true})") << "";
        QTest::newRow("oto") << "oto"
                             << "/cari-odeme/oto-odendi" << QByteArray(R"({"message":"Tamam"})")
                             << QByteArray(R"({"cari_ids":[3,4],"mod":1,"gecmis":true})") << "Tamam";
        // The call passes false, true, false, and the body shows that the second argument is
        // "gelen".
        QTest::newRow("firma") << "firma"
                               << "/cari-odeme/firma" << bos
                               << QByteArray(R"({"gelen":true,"giden":false,"gecmis":false})") << "";
        // The date is sent in ISO form with leading zeros: 5 March 2026 becomes "2026-03-05".
        QTest::newRow("fatura ödendi")
            << "fatura"
            << "/cari-hareket" << bos << QByteArray(R"({"fatura_id":9,"islem_tarihi":"2026-03-05"})") << "";
        // The title "  Toptan " is trimmed before sending. As the answer is empty, the returned id
        // 5 and title come from the arguments.
        QTest::newRow("sınıf düzenle")
            << "sinif"
            << "/cari-siniflandirma/5" << bos << QByteArray(R"({"baslik":"Toptan"})") << "5 Toptan";
    }
    void yazmalar() {
        QFETCH(QString, islem);
        QFETCH(QString, yol);
        QFETCH(QByteArray, yanit);
        QFETCH(QByteArray, govde);
        QFETCH(QString, sonuc);
        Ortam o;
        // No later line compares the path: it is checked by this script alone, which answers a
        // POST to exactly this address.
        o.sunucu.yanitla("POST", kApi + yol, 200, yanit);
        QString alinan;
        CariIstemci &c = o.istemci;
        if (islem.startsWith(QStringLiteral("tip:"))) {
            // mid(4) cuts off "tip:", so "tip:xyz" passes "xyz".
            const auto d = bekle(c.tipDegistir(7, islem.mid(4)));
            alinan = d ? QString::number(d->id) : QStringLiteral("yok");
        } else if (islem == u"durum") {
            // The bool becomes text so that all rows can share the one sonuc column.
            alinan = bekle(c.durumDegistir(7)) ? QStringLiteral("true") : QStringLiteral("false");
        } else if (islem == u"pasif") {
            alinan = bekle(c.pasifeAl(7));
        } else if (islem == u"kalici") {
            alinan = bekle(c.kaliciSil(7));
        } else if (islem == u"acik") {
            alinan = bekle(c.acikFaturalariKapat({3, 4}, true));
        } else if (islem == u"oto") {
            alinan = bekle(c.otomatikOdendi({3, 4}, 1, true));
        } else if (islem == u"firma") {
            alinan = bekle(c.otomatikOdendiFirmaKaydet(false, true, false));
        } else if (islem == u"fatura") {
            alinan = bekle(c.faturaOdendi(9, QDate(2026, 3, 5))).mesaj;
        } else if (islem == u"sinif") {
            const SiniflandirmaSatiri s = bekle(c.siniflandirmaDuzenle(5, 2, QStringLiteral("  Toptan ")));
            alinan = QString::number(s.id) + u' ' + s.baslik;
        }
        QCOMPARE(alinan, sonuc);
        QCOMPARE(o.sunucu.istekSayisi(), 1);
        const AlinanIstek i = o.sunucu.sonIstek();
        // Both sides are parsed, so key order and spacing do not count, but an extra key or a
        // number sent as text fails.
        QCOMPARE(govdesi(i), Json::parse(govde.toStdString()));
        // Every write carries a request id of its own.
        QVERIFY(modulIslemIdGecerli(QString::fromLatin1(i.baslik("X-Istek-Kimligi"))));
    }

    // A new account goes to "/cari", an existing one to its own path, both with "genis" 1; an
    // answer without an account fails.
    void kaydet() {
        Ortam o;
        // The first answer holds an account, the second is a 200 with empty data, which a save
        // must not take for success.
        o.sunucu.yanitla("POST", kApi + QStringLiteral("/cari"), 200,
                         R"({"data":{"id":12,"baslik":"Yeni"}})");
        o.sunucu.yanitla("POST", kApi + QStringLiteral("/cari/12"), 200, R"({"data":{}})");
        QCOMPARE(bekle(o.istemci.kaydet(std::nullopt, Json{{"baslik", "Yeni"}})).id, qint64(12));
        QVERIFY(o.sunucu.sonIstek().sorgu.queryItemValue(QStringLiteral("genis")) == u"1");
        QVERIFY_THROWS_EXCEPTION(CariHata, bekle(o.istemci.kaydet(12, Json::object())));
        // Read after the throw: the second request did go out, and the failure came from its
        // answer.
        QVERIFY(o.sunucu.sonIstek().sorgu.queryItemValue(QStringLiteral("genis")) == u"1");
    }

    // A 409 has two meanings: with "onay_gerekli" it is a normal result that asks for
    // confirmation, without it a CariHata.
    void siniflandirmaSil() {
        Ortam o;
        const QString yol = kApi + QStringLiteral("/cari-siniflandirma/5/sil");
        // The answers are used up in this order, one for each POST to the path.
        o.sunucu.yanitla(
            "POST", yol,
            QList<Yanit>{Yanit::ham(409, R"({"success":false,"data":{"onay_gerekli":true,"kullanan":4}})"),
                         Yanit::ham(200, R"({"success":true,"data":{"kaldirilan_cari":4}})"),
                         Yanit::ham(409, R"({"success":false,"message":"Çakışma."})")});
        const SiniflandirmaSilmeSonucu ilk = bekle(o.istemci.siniflandirmaSil(5));
        QVERIFY(ilk.onayGerekli);
        QCOMPARE(ilk.kullanan, qint64(4));
        // Left out, the confirmation goes as an explicit false.
        QCOMPARE(govdesi(o.sunucu.sonIstek()), Json::parse(R"({"onay":false})"));
        const SiniflandirmaSilmeSonucu ikinci = bekle(o.istemci.siniflandirmaSil(5, true));
        QVERIFY(!ikinci.onayGerekli);
        QCOMPARE(ikinci.kaldirilan, qint64(4));
        QVERIFY_THROWS_EXCEPTION(CariHata, bekle(o.istemci.siniflandirmaSil(5)));
        const QList<AlinanIstek> istekler = o.sunucu.istekler("POST", yol);
        QCOMPARE(istekler.size(), 3);
        for (const AlinanIstek &i : istekler)
            QVERIFY(modulIslemIdGecerli(QString::fromLatin1(i.baslik("X-Istek-Kimligi"))));
        // The confirmed delete is a new operation, not a resend of the first, so it must not reuse
        // that id.
        QVERIFY(istekler.at(0).baslik("X-Istek-Kimligi") != istekler.at(1).baslik("X-Istek-Kimligi"));
    }

    // A movement whose answer never comes is uncertain and goes out once.
    void hareketDuser() {
        Ortam o;
        o.sunucu.yanitla("POST", kApi + QStringLiteral("/cari-hareket"), Yanit::dusur());
        // A try block is used because the caught error is inspected, not just its type.
        try {
            bekle(o.istemci.hareketEkle(Json{{"cari_id", 1}, {"islem_turu", "tahsilat"}, {"tutar", "5"}}));
            QFAIL("no error");
        } catch (const CariHata &h) {
            QVERIFY(h.belirsiz());
            QCOMPARE(h.message(), CariHata::kBelirsiz);
        }
        QCOMPARE(o.sunucu.istekSayisi(), 1);
    }

    // The preview of closing open invoices, as the confirmation sums it.
    void acikKapatOzeti_data() {
        QTest::addColumn<QByteArray>("onizleme");
        QTest::addColumn<bool>("zorla");
        QTest::addColumn<bool>("bos");
        QTest::addColumn<int>("islenecek");
        QTest::addColumn<qint64>("adet");
        QTest::addColumn<double>("yeniBakiye");
        QTest::addColumn<QString>("bosMetni");
        // With only an overflowing account the top "adet" is 0, so the sums come from that
        // account: 4 invoices, new balance 50 - 100 = -50, and zorla is set.
        QTest::newRow("tek taşan")
            << QByteArray(
                   R"({"adet":0,"atlanacak":1,"cariler":[{"adet":4,"tasma":true,"giden":100,"bakiye":50,"yeni_bakiye":-50}]})")
            << true << false << 0 << qint64(4) << -50.0 << "";
        // An overflowing account without invoices leaves nothing to force, so the summary is empty
        // and zorla stays false.
        QTest::newRow("taşan boş") << QByteArray(
                                          R"({"adet":0,"atlanacak":0,"cariler":[{"adet":0,"tasma":true}]})")
                                   << false << true << 0 << qint64(0) << 0.0
                                   << "Seçilen carilerin açık faturası bulunmuyor.";
        QTest::newRow("taşan atlanan")
            << QByteArray(R"({"adet":0,"atlanacak":2,"cariler":[{"adet":0,"tasma":true}]})") << false << true
            << 0 << qint64(0) << 0.0
            << "2 cari atlandı: faturaya bağlı olmayan ödeme/tahsilatı var, cari kartından kontrol edin.";
        // Beside a normal account the overflowing one is left out: its 999 and 7 reach no sum, and
        // one account with 3 invoices remains.
        QTest::newRow("iki cari")
            << QByteArray(
                   R"({"adet":3,"atlanacak":1,"cariler":[{"adet":2,"tasma":true,"giden":999,"yeni_bakiye":7},
                            {"adet":3,"tasma":false,"giden":300,"bakiye":300,"yeni_bakiye":0}]})")
            << false << false << 1 << qint64(3) << 0.0 << "";
    }
    void acikKapatOzeti() {
        QFETCH(QByteArray, onizleme);
        QFETCH(bool, zorla);
        QFETCH(bool, bos);
        QFETCH(int, islenecek);
        QFETCH(qint64, adet);
        QFETCH(double, yeniBakiye);
        QFETCH(QString, bosMetni);
        const AcikKapatOzeti z = AcikKapatOzeti::oku(Json::parse(onizleme.toStdString()));
        QCOMPARE(z.zorla, zorla);
        QCOMPARE(z.bos(), bos);
        QCOMPARE(z.islenecekCari, islenecek);
        QCOMPARE(z.adet, adet);
        QCOMPARE(z.yeniBakiye, yeniBakiye);
        if (bos)
            QCOMPARE(z.bosMetni(), bosMetni);
    }
};

} // namespace tst_cari_yazma

#include "tests/destek/test_kaydi.h"
// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_cari_yazma::TstCariYazma)
#include "tst_cari_yazma.moc"
