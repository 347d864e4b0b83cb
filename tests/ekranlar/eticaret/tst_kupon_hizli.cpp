// The quick coupon generator: the default values' number texts, the defaults answer applied to the
// form (chunk size, end date), the chunks a generation sends (sizes, the default flag on the first
// only, the typed numbers as the kit's reader reads them, a refused or ambiguous one and the count
// refused before sending, a server stop keeping the coupons so far, a lost answer
// stopping it and its resend under the same ids and bodies, answered, refused or lost again), the CSV as
// bytes (formulas guarded, quotes doubled, amounts as Turkish numbers) and the dialog offscreen: the prefix
// field's rule, the
// ".csv" suffix, a failed write that leaves no file and says so, the discount's line and its
// choice of "12.50".
#include "app/ekranlar/eticaret/kupon_hizli.h"
#include "app/ekranlar/eticaret/site_siparis_istemci.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_sayi_satiri.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kupon_hizli {

namespace {

const QString kApi = QStringLiteral("/api/mobile");
const QDate kBugun(2024, 2, 27);

struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    YetkiReddi &ret = auth.kapsayici.koy(std::make_unique<YetkiReddi>());
    SsIstemci ss{auth.kapsayici};
    KuponHizliIstemci istemci{ss.aktarim()};
    KuponHizliDurumu d{istemci, kBugun};

    QString yol() const { return kApi + KuponHizliIstemci::kYol; }
};

// An answer of n coupons named from the request's id.
Yanit kuponlar(const AlinanIstek &i, const QString &hata = {}) {
    Json olusan = Json::array();
    const int n = i.json().value("sayi", 0);
    for (int k = 0; k < n; ++k)
        olusan.push_back(
            {{"kod", (QString::fromLatin1(i.baslik("X-Istek-Kimligi")).left(4) + QString::number(k))
                         .toStdString()}});
    return Yanit::json(200,
                       Json{{"success", true}, {"data", {{"olusan", olusan}, {"hata", hata.toStdString()}}}});
}

} // namespace

class TstKuponHizli : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sayiMetni_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("metin");
        QTest::newRow("0") << "0"
                           << "";
        QTest::newRow("12.5") << "12.5"
                              << "12,5";
        QTest::newRow("15") << "15"
                            << "15";
        QTest::newRow("15.0") << "15.0"
                              << "15";
        QTest::newRow("metin 12,5") << R"("12,5")"
                                    << "";
        QTest::newRow("metin 7.25") << R"("7.25")"
                                    << "7,25";
        QTest::newRow("yok") << "null"
                             << "";
        QTest::newRow("söz") << R"("abc")"
                             << "";
        QTest::newRow("0.1") << "0.1"
                             << "0,1";
    }
    void sayiMetni() {
        QFETCH(QString, json);
        QTEST(_sayiMetni(Json::parse(json.toStdString())), "metin");
    }

    void varsayilan_data() {
        QTest::addColumn<QString>("veri");
        QTest::addColumn<int>("parca");
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("deger");
        QTest::addColumn<QString>("kisi");
        QTest::addColumn<QString>("bit");
        QTest::newRow("boş") << "null" << 10 << "2"
                             << ""
                             << "1"
                             << "2024-12-31";
        QTest::newRow("parça 0") << R"({"parca": 0})" << 10 << "2"
                                 << ""
                                 << "1"
                                 << "2024-12-31";
        QTest::newRow("parça eksi") << R"({"parca": -3})" << 10 << "2"
                                    << ""
                                    << "1"
                                    << "2024-12-31";
        QTest::newRow("parça metin") << R"({"parca": "20"})" << 10 << "2"
                                     << ""
                                     << "1"
                                     << "2024-12-31";
        QTest::newRow("parça 2.7, gün 30")
            << R"({"parca": 2.7, "varsayilan": {"tur": 1, "deger": 12.5, "kullanim": 3.9, "gun": 30}})" << 2
            << "1"
            << "12,5"
            << "3"
            << "2024-03-28";
        QTest::newRow("gün 0, kullanım metin")
            << R"({"varsayilan": {"tur": "%", "deger": "5", "kullanim": "2", "gun": 0}})" << 10 << "2"
            << "5"
            << "1"
            << "2024-12-31";
    }
    void varsayilan() {
        QFETCH(QString, veri);
        Ortam o;
        o.d.deger = QStringLiteral("yazılan"); // replaced by the defaults whatever was typed
        o.d.varsayilanUygula(KuponHizliVarsayilan::json(Json::parse(veri.toStdString())));
        QTEST(o.d.parca, "parca");
        QTEST(o.d.tur, "tur");
        QTEST(o.d.deger, "deger");
        QTEST(o.d.kisi, "kisi");
        QTEST(o.d.bit, "bit");
        QCOMPARE(o.d.bas, QStringLiteral("2024-02-27"));
    }

    // A failed defaults load leaves the form as it was.
    void varsayilanHatasi() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", o.yol(), 500, false, QStringLiteral("x"));
        bekle(o.d.varsayilanlariYukle());
        QCOMPARE(o.d.parca, 10);
        QCOMPARE(o.d.bit, QStringLiteral("2024-12-31"));
    }

    void sayiReddi_data() {
        QTest::addColumn<QString>("sayi");
        QTest::newRow("0") << "0";
        QTest::newRow("51") << "51";
        QTest::newRow("boş") << "";
        QTest::newRow("1,5") << "1,5";
    }
    void sayiReddi() {
        QFETCH(QString, sayi);
        Ortam o;
        o.d.sayi = sayi;
        bekle(o.d._olustur());
        QCOMPARE(o.d.hata, KuponHizliDurumu::kSayiHatasi);
        QCOMPARE(o.sunucu.istekSayisi(), 0);
    }

    // 25 codes in chunks of 10: 10, 10, 5, the default flag on the first only, the body's texts
    // trimmed and its numbers as read (an empty limit is 0).
    void parcalar() {
        Ortam o;
        o.sunucu.isle("POST", o.yol(), [](const AlinanIstek &i) { return kuponlar(i); });
        o.d.sayi = QStringLiteral("25");
        o.d.deger = QStringLiteral(" 12,5 ");
        o.d.onek = QStringLiteral("YAZ");
        o.d.varsayilanKaydet = true;
        bekle(o.d._olustur());
        const QList<AlinanIstek> l = o.sunucu.istekler("POST", o.yol());
        QCOMPARE(l.size(), 3);
        QList<int> sayilar;
        QStringList bayraklar, kimlikler;
        for (const AlinanIstek &i : l) {
            sayilar << i.json()["sayi"].get<int>();
            bayraklar << QString::fromStdString(i.json()["varsayilan_kaydet"].get<std::string>());
            kimlikler << QString::fromLatin1(i.baslik("X-Istek-Kimligi"));
        }
        QCOMPARE(sayilar, (QList<int>{10, 10, 5}));
        QCOMPARE(bayraklar, (QStringList{"1", "0", "0"}));
        QCOMPARE(QSet<QString>(kimlikler.cbegin(), kimlikler.cend()).size(), 3);
        QCOMPARE(
            QByteArray::fromStdString(l.first().json().dump()),
            QByteArray(R"({"tur":"2","deger":12.5,"alt":0.0,"kullanim":1,"bas":"2024-02-27",)"
                       R"("bit":"2024-12-31","sayi":10,"onek":"YAZ","baslik":"","varsayilan_kaydet":"1"})"));
        QCOMPARE(o.d.sonuclar.size(), 25);
        QVERIFY(o.d.hata.isEmpty() && !o.d.mesgul());
    }

    // The typed numbers go as the kit's reader reads them ("2.000" is two thousand), or not at
    // all: a text that is refused or ambiguous ("12.50") stops the form with the reader's sentence.
    void sayilar_data() {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("deger");
        QTest::addColumn<QString>("alt");
        QTest::addColumn<QString>("kisi");
        QTest::addColumn<QString>("govde"); // "deger", "alt", "kullanim" as sent; empty: nothing sent
        QTest::addColumn<QString>("hata");
        QTest::newRow("2.000 is two thousand") << "2"
                                               << "2.000"
                                               << "2.000"
                                               << "1"
                                               << R"(2000.0 2000.0 1)"
                                               << "";
        QTest::newRow("grouped with decimals") << "2"
                                               << "1.250,50"
                                               << ""
                                               << "0"
                                               << R"(1250.5 0.0 0)"
                                               << "";
        QTest::newRow("a rate") << "1"
                                << "12,5"
                                << "150"
                                << "3"
                                << R"(12.5 150.0 3)"
                                << "";
        QTest::newRow("12.50 asks") << "2"
                                    << "12.50"
                                    << ""
                                    << "1"
                                    << ""
                                    << "“12.50” iki türlü okunabilir: 12,50 ₺ ya da 1.250,00 ₺";
        QTest::newRow("the limit asks too") << "2"
                                            << "50"
                                            << "2.50"
                                            << "1"
                                            << ""
                                            << "“2.50” iki türlü";
        QTest::newRow("two commas") << "2"
                                    << "1,234,56"
                                    << ""
                                    << "1"
                                    << ""
                                    << "“1,234,56” okunamadı";
        QTest::newRow("a rate over 100") << "1"
                                         << "2.000"
                                         << ""
                                         << "1"
                                         << ""
                                         << "%0 ile %100 arasında";
        QTest::newRow("a use in halves") << "2"
                                         << "50"
                                         << ""
                                         << "1,5"
                                         << ""
                                         << "küsurat yazılamaz";
    }
    void sayilar() {
        QFETCH(QString, tur);
        QFETCH(QString, govde);
        QFETCH(QString, hata);
        Ortam o;
        o.sunucu.isle("POST", o.yol(), [](const AlinanIstek &i) { return kuponlar(i); });
        o.d.tur = tur;
        QFETCH(QString, deger);
        QFETCH(QString, alt);
        QFETCH(QString, kisi);
        o.d.deger = deger;
        o.d.alt = alt;
        o.d.kisi = kisi;
        bekle(o.d._olustur());
        if (govde.isEmpty()) {
            QVERIFY2(o.d.hata.contains(hata), qPrintable(o.d.hata));
            QCOMPARE(o.sunucu.istekSayisi(), 0);
            return;
        }
        QVERIFY2(o.d.hata.isEmpty(), qPrintable(o.d.hata));
        const Json j = o.sunucu.sonIstek().json();
        QCOMPARE(
            QString::fromStdString(j["deger"].dump() + ' ' + j["alt"].dump() + ' ' + j["kullanim"].dump()),
            govde);
    }

    // The dialog: the discount's line reads as the type reads it, and "12.50" offers its two
    // readings to choose under the field.
    void degerSatiri() {
        Ortam o;
        KuponHizli k(o.istemci, kBugun);
        auto *deger = k.findChild<DpxGirdi *>(QStringLiteral("kupon-hizli-deger"));
        QVERIFY(deger);
        deger->alan()->setText(QStringLiteral("2.000"));
        DpxSayiSatiri *satir = nullptr;
        for (DpxSayiSatiri *s : k.findChildren<DpxSayiSatiri *>())
            if (s->okuma().metin == u"2.000")
                satir = s;
        QVERIFY(satir);
        QCOMPARE(satir->satir(), QStringLiteral("Kaydedilecek: 2.000,00 ₺"));
        deger->alan()->setText(QStringLiteral("12.50"));
        QCOMPARE(satir->secenekler(), (QList<double>{12.5, 1250}));
        QVERIFY2(satir->satir().contains(QStringLiteral("iki türlü okunabilir")), qPrintable(satir->satir()));
        satir->sec(1250);
        QCOMPARE(deger->metin(), QStringLiteral("1250"));
        QCOMPARE(k.durum()->deger, QStringLiteral("1250"));
        k.durum()->tur = QStringLiteral("1");
        Q_EMIT k.durum()->degisti();
        deger->alan()->setText(QStringLiteral("12.5"));
        QCOMPARE(satir->kural().birim, QStringLiteral("%"));
        QCOMPARE(satir->secenekler(), (QList<double>{12.5}));
    }

    // A stop of the server in the second answer keeps the first one's coupons.
    void sunucuDurdu() {
        Ortam o;
        int n = 0;
        o.sunucu.isle("POST", o.yol(), [&n](const AlinanIstek &i) {
            return kuponlar(i, ++n == 2 ? QStringLiteral("Kupon sınırı doldu.") : QString());
        });
        o.d.sayi = QStringLiteral("30");
        bekle(o.d._olustur());
        QCOMPARE(o.sunucu.istekSayisi("POST", o.yol()), 2);
        QCOMPARE(o.d.sonuclar.size(), 20);
        QCOMPARE(o.d.hata, QStringLiteral("Kupon sınırı doldu."));
        QVERIFY(!o.d.belirsiz);
    }

    // A lost second answer stops with the uncertain text; "Oluştur" while it is open sends that
    // chunk again under its id with the body it was sent with, whatever the form says now, and
    // goes on from there; once settled, a changed form goes under new ids.
    void kayipYanit() {
        Ortam o;
        o.sunucu.yanitla(
            "POST", o.yol(),
            QList<Yanit>{Yanit::json(200, Json{{"success", true}, {"data", {{"olusan", {{{"kod", "A"}}}}}}}),
                         Yanit::dusur()});
        o.d.sayi = QStringLiteral("15");
        bekle(o.d._olustur());
        QVERIFY(o.d.belirsiz);
        QCOMPARE(o.d.sonuclar.size(), 1);
        QVERIFY(!o.d.hata.isEmpty());
        const QList<AlinanIstek> ilk = o.sunucu.istekler("POST", o.yol());
        QCOMPARE(ilk.size(), 2);
        o.sunucu.isle("POST", o.yol(), [](const AlinanIstek &i) { return kuponlar(i); });
        o.d.baslik = QStringLiteral("Başka");
        bekle(o.d._olustur());
        const QList<AlinanIstek> hepsi = o.sunucu.istekler("POST", o.yol());
        QCOMPARE(hepsi.size(), 3);
        QCOMPARE(hepsi[2].baslik("X-Istek-Kimligi"), ilk[1].baslik("X-Istek-Kimligi"));
        QVERIFY(hepsi[2].json() == ilk[1].json());
        QCOMPARE(o.d.sonuclar.size(), 1 + 5);
        QVERIFY(!o.d.belirsiz && o.d.hata.isEmpty());
        bekle(o.d._olustur());
        QVERIFY(o.sunucu.sonIstek().baslik("X-Istek-Kimligi") != ilk[1].baslik("X-Istek-Kimligi"));
        QCOMPARE(QString::fromStdString(o.sunucu.sonIstek().json().value("baslik", std::string())),
                 QStringLiteral("Başka"));
    }

    // The resend of an open generation: an answer settles it with the codes, a refusal settles it
    // as not made with the server's word (the form free again), another lost answer keeps it open.
    void yenidenGonder_data() {
        QTest::addColumn<int>("durum"); // 0: dropped again
        QTest::addColumn<bool>("belirsiz");
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("hata");
        QTest::newRow("yanıt") << 200 << false << 5 << QString();
        QTest::newRow("ret") << 422 << false << 0 << QStringLiteral("İndirim değeri geçersiz.");
        QTest::newRow("yine kayıp") << 0 << true << 0 << QString();
    }
    void yenidenGonder() {
        QFETCH(int, durum);
        Ortam o;
        o.sunucu.yanitla("POST", o.yol(), Yanit::dusur());
        o.d.sayi = QStringLiteral("5");
        bekle(o.d.yenidenGonder()); // nothing open: nothing sent
        QCOMPARE(o.sunucu.istekSayisi(), 0);
        bekle(o.d._olustur());
        QVERIFY(o.d.belirsiz);
        const QByteArray kimlik = o.sunucu.sonIstek().baslik("X-Istek-Kimligi");
        if (durum == 200)
            o.sunucu.isle("POST", o.yol(), [](const AlinanIstek &i) { return kuponlar(i); });
        else if (durum)
            o.sunucu.zarfYanitla("POST", o.yol(), durum, false, QStringLiteral("İndirim değeri geçersiz."));
        bekle(o.d.yenidenGonder());
        QCOMPARE(o.sunucu.istekSayisi("POST", o.yol()), 2);
        QCOMPARE(o.sunucu.sonIstek().baslik("X-Istek-Kimligi"), kimlik);
        QTEST(o.d.belirsiz, "belirsiz");
        QTEST(int(o.d.sonuclar.size()), "kod");
        QFETCH(QString, hata);
        if (durum)
            QCOMPARE(o.d.hata, hata);
        else
            QVERIFY(!o.d.hata.isEmpty());
        QVERIFY(!o.d.mesgul());
    }

    void csv_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QByteArray>("satir");
        QTest::newRow("örnek") << R"({"kod": "ABC123", "baslik": "", "tur": "1", "indirim_tutar": 10.5,
                                      "sepe_alt_limit": 0})"
                               << QByteArray(R"("ABC123";"";"%";"10,5";"0";"";"")");
        QTest::newRow("tutar, tarihler")
            << R"({"kod": "X", "tur": 2, "indirim_tutar": "25", "sepe_alt_limit": 250.0,
                                                "baslangic": "2024-02-27 00:00:00", "bitis": "2024-12-31"})"
            << QByteArray("\"X\";\"\";\"₺\";\"25\";\"250,0\";\"2024-02-27 "
                          "00:00:00\";\"2024-12-31\"");
        QTest::newRow("tırnak") << "{\"kod\": \"Q\", \"baslik\": \"Yaz \\\"özel\\\"\"}"
                                << QByteArray(R"("Q";"Yaz ""özel""";"₺";"";"";"";"")");
        QTest::newRow("formül")
            << "{\"kod\": \"=HYPERLINK(1)\", \"baslik\": \"+1\", \"indirim_tutar\": \"-2+3\", "
               "\"sepe_alt_limit\": \"@A1\"}"
            << QByteArray("\"'=HYPERLINK(1)\";\"'+1\";\"₺\";\"'-2+3\";\"'@A1\";\"\";\"\"");
        QTest::newRow("eksi sayı kalır") << R"({"kod": "-K", "indirim_tutar": -5})"
                                         << QByteArray("\"'-K\";\"\";\"₺\";\"-5\";\"\";\"\";\"\"");
    }
    void csv() {
        QFETCH(QString, json);
        QFETCH(QByteArray, satir);
        const QByteArray b = kuponCsvMetni({Json::parse(json.toStdString())}).toUtf8();
        const QByteArray bas =
            QByteArray("\xEF\xBB\xBF") +
            "\"Kod\";\"Başlık\";\"Tür\";\"İndirim\";\"Sepet alt limiti\";\"Başlangıç\";\"Bitiş\"\r\n";
        QCOMPARE(b, bas + satir + "\r\n");
    }

    void csvYolu_data() {
        QTest::addColumn<QString>("yol");
        QTest::addColumn<QString>("sonuc");
        QTest::newRow("uzantısız") << "/t/kuponlar"
                                   << "/t/kuponlar.csv";
        QTest::newRow("büyük harf") << "/t/K.CSV"
                                    << "/t/K.CSV";
        QTest::newRow("başka uzantı") << "/t/k.txt"
                                      << "/t/k.txt.csv";
    }
    void csvYolu() {
        QFETCH(QString, yol);
        QTEST(kuponCsvYolu(yol), "sonuc");
    }

    void onekAlani_data() {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QString>("kalan");
        QTest::newRow("yedinci harf") << "ABCDEFG"
                                      << "ABCDEF";
        QTest::newRow("boşluk") << "AB C"
                                << "ABC";
        QTest::newRow("tire") << "A-B"
                              << "AB";
        QTest::newRow("Ş") << "AŞB"
                           << "AB";
        QTest::newRow("küçük ve rakam") << "ab12"
                                        << "ab12";
    }
    void onekAlani() {
        QFETCH(QString, yazilan);
        Ortam o;
        KuponHizli k(o.istemci, kBugun);
        auto *onek = k.findChild<DpxGirdi *>(QStringLiteral("kupon-hizli-onek"));
        QVERIFY(onek);
        // One character at a time, as typing brings them (QTest cannot type "Ş").
        for (const QChar c : yazilan)
            onek->alan()->insert(QString(c));
        QTEST(onek->metin(), "kalan");
    }

    // The CSV goes to the chosen path with ".csv"; a write that fails leaves no file behind.
    void csvKaydet() {
        Ortam o;
        QTemporaryDir klasor;
        QWidget pencere;
        pencere.resize(900, 700);
        auto *k = new KuponHizli(o.istemci, kBugun, &pencere);
        k->durum()->sonuclar = {Json{{"kod", "=A1"}}};
        QString sorulan;
        QString verilen = klasor.filePath(QStringLiteral("liste"));
        kuponCsvYolSorucuProvider() = [&](QWidget *, const QString &ad) {
            sorulan = ad;
            return verilen;
        };
        pencere.show();
        bekle(k->_csv());
        QCOMPARE(sorulan, QStringLiteral("kuponlar-2024-02-27.csv"));
        QFile f(klasor.filePath(QStringLiteral("liste.csv")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("\"'=A1\""));

        verilen = klasor.filePath(QStringLiteral("yok/liste"));
        k->_csv();
        QVERIFY(QTest::qWaitFor(
            [&] {
                for (QLabel *l : pencere.findChildren<QLabel *>())
                    if (l->isVisible() && l->text() == u"Dosya kaydedilemedi")
                        return true;
                return false;
            },
            3000));
        QVERIFY(!QFile::exists(klasor.filePath(QStringLiteral("yok/liste.csv"))));
        kuponCsvYolSorucuProvider() = [](QWidget *, const QString &) {
            return QString();
        };
    }
};

} // namespace tst_kupon_hizli

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_kupon_hizli::TstKuponHizli)
#include "tst_kupon_hizli.moc"
