// The price table's import on the scripted server: the file refused over its limit before it is
// read, the preview posted as one multipart field, the body sending every cell that is not
// identical back unedited (the list shows 150), the texts of an empty preview, and the row-error
// box's "more rows" line.
#include "app/ekranlar/kargo/kargo_yonetim_dosya.h"
#include "app/ekranlar/kargo/kargo_yonetim_ice_aktar.h"
#include "app/ekranlar/ortak/az_istemci.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kargo_yonetim_ice_aktar {

namespace {

// Used both for the address given to AuthOrtami and as the prefix of each scripted path, so the
// two sides have to agree on it or no scripted answer would match.
const QString kApi = QStringLiteral("/api/mobile");

// Members are built from top to bottom and destroyed in reverse: the server exists before auth
// asks for its URL, and the client before the flow that holds it.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    AzIstemci istemci{*auth.client};
    QTemporaryDir klasor;
    // kgDosyaSecici() hands out a reference to one shared picker function, so this copy has to be
    // taken before dosya() replaces it.
    KgDosyaSecici eski = kgDosyaSecici();
    KgIceAktarAkisi akis{istemci, nullptr};

    // Without this, the picker installed by dosya() would stay in place for the next test and
    // return a path in a deleted folder.
    ~Ortam() { kgDosyaSecici() = eski; }

    // Writes the bytes to the temporary folder and makes the shared picker return that path
    // without a dialog. The path is captured by value because the picker runs after this call has
    // returned. Call it before sec().
    QString dosya(const QString &ad, const QByteArray &bayt) {
        const QString yol = klasor.filePath(ad);
        QFile f(yol);
        f.open(QIODevice::WriteOnly);
        f.write(bayt);
        kgDosyaSecici() = [yol](QWidget *) {
            return yol;
        };
        return yol;
    }
};

// Builds a preview with the changed cells first, then the identical ones, then one new cell.
// onizleme(400, 2) therefore holds 403 cells, of which 401 are worth sending.
Json onizleme(int degisen, int ayni, bool liste = true) {
    Json hucreler = Json::array();
    // The cells go round the three columns while desi counts up from 1, so the first is column 0
    // with 1 desi, the one whose row text is checked.
    for (int i = 0; i < degisen; ++i)
        hucreler.push_back(Json{{"s", std::to_string(i % 3)},
                                {"desi", i + 1},
                                {"eski", 10.5},
                                {"toplam", 1234.5},
                                {"durum", "degisen"}});
    // Starting at 900 keeps these desi values clear of the changed cells, which reach 400 at most
    // here.
    for (int i = 0; i < ayni; ++i)
        hucreler.push_back(
            Json{{"s", "0"}, {"desi", 900 + i}, {"eski", 5}, {"toplam", 5}, {"durum", "ayni"}});
    // Stands last so that a test finds it with back(). Its total is text with a comma and it has
    // no old price.
    hucreler.push_back(Json{{"s", "2"}, {"desi", 7}, {"toplam", "80,5"}, {"durum", "yeni"}});
    Json sutunlar = Json::array({Json{{"baslik", "Aras"}, {"kod", "aras"}, {"yeni", false}},
                                 Json{{"baslik", "MNG"}, {"kod", "mng"}, {"yeni", false}},
                                 Json{{"baslik", "Sürat"}, {"yeni", true}}});
    // The other shape the columns may take: an object with its own keys instead of an array
    // addressed by index.
    if (!liste)
        sutunlar = Json{{"a", sutunlar[0]}};
    return Json{{"ozet", {{"yeni", 1}, {"degisen", degisen}, {"ayni", ayni}, {"hatali", 0}}},
                {"sutunlar", sutunlar},
                {"hucreler", hucreler},
                {"hatalar", Json::array()},
                {"hata_sayisi", 0}};
}

} // namespace

class TstKargoYonetimIceAktar : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // One byte over the limit is enough for the refusal. The request count of 0 shows that nothing
    // was posted.
    void buyukDosyaOkunmaz() {
        Ortam o;
        o.dosya("b.csv", QByteArray(KgIceAktarAkisi::kSinir + 1, 'x'));
        QVERIFY(bekle(o.akis.sec()));
        QCOMPARE(o.akis.hata(), QStringLiteral("Dosya en fazla 5 MB olabilir."));
        QCOMPARE(o.sunucu.istekSayisi(), 0);
    }

    // Preview, then import: the body carries the 400 changing cells and the new one, never the
    // identical ones, each as the preview gave it; the list shows 150.
    void onizlemeVeAktarma() {
        Ortam o;
        o.dosya("t.csv", "Desi;Aras\r\n1;12,5\r\n");
        // Scripted before sec(), because sec() itself posts the chosen file and waits for the
        // preview.
        o.sunucu.zarfYanitla("POST", kApi + "/kargo-yonetim/ice-aktar", 200, true, {}, onizleme(400, 2));
        QVERIFY(bekle(o.akis.sec()));
        QCOMPARE(o.akis.dosyaAdi(), QStringLiteral("t.csv"));
        const AlinanIstek gonderilen = o.sunucu.sonIstek();
        QVERIFY(gonderilen.baslik("Content-Type").startsWith("multipart/form-data"));
        QVERIFY(gonderilen.govde.contains("name=\"dosya\"; filename=\"t.csv\""));
        QVERIFY(gonderilen.govde.contains("1;12,5"));

        QCOMPARE(o.akis.satirlar().size(), 150);
        // The row joins the column's title, the desi and both prices, with a dot for thousands and
        // two decimals: 1234.5 becomes 1.234,50.
        QCOMPARE(o.akis.satirlar().first(),
                 QStringLiteral("Aras · 1 desi: 10,50 ₺ → 1.234,50 ₺ (değişecek)"));
        QCOMPARE(o.akis.yeniSutunlar(), QStringLiteral("Yeni kargo olarak eklenecek: Sürat"));
        const Json govde = o.akis.govde();
        QCOMPARE(govde["hucreler"].size(), size_t(401));
        // The column array turns into an object keyed by index. The "yeni" flag is dropped, and
        // Sürat, which has no code, goes out with a null one. Comparing the dumped text also fixes
        // the order of the keys.
        QCOMPARE(
            govde["sutunlar"].dump(),
            std::string(
                R"({"0":{"baslik":"Aras","kod":"aras"},"1":{"baslik":"MNG","kod":"mng"},"2":{"baslik":"Sürat","kod":null}})"));
        QCOMPARE(govde["hucreler"].back().dump(), std::string(R"({"s":"2","desi":7,"toplam":"80,5"})"));
        // A total that came as a number is sent as text with a dot, while the text total "80,5"
        // above keeps its comma.
        QCOMPARE(govde["hucreler"][0]["toplam"], Json("1234.5"));

        // A refused import gives an empty result and the server's message, but the preview stays,
        // so the retry below needs no new file choice.
        o.sunucu.zarfYanitla("POST", kApi + "/kargo-yonetim/ice-aktar-onayla", 422, false, "Tablo kilitli");
        QCOMPARE(bekle(o.akis.aktar()), std::optional<Json>());
        QCOMPARE(o.akis.hata(), QStringLiteral("Tablo kilitli"));
        QVERIFY(o.akis.onizleme().has_value());
        o.sunucu.zarfYanitla("POST", kApi + "/kargo-yonetim/ice-aktar-onayla", 200, true, {},
                             Json{{"kaydedilen", 401}});
        const std::optional<Json> sonuc = bekle(o.akis.aktar());
        QVERIFY(sonuc.has_value());
        QCOMPARE((*sonuc)["kaydedilen"].get<int>(), 401);
        // The body was taken before the refused attempt, so this also shows that the failure
        // changed nothing in what is sent.
        QCOMPARE(o.sunucu.sonIstek().json(), govde);
        QVERIFY(o.sunucu.sonIstek().baslikVar("X-Istek-Kimligi"));
    }

    // Two ways to have nothing to import, each with its own text: no cells at all, and cells that
    // are all "ayni". Neither reply has a "sutunlar" key, so the flow also has to cope without
    // columns.
    void bosOnizleme_data() {
        QTest::addColumn<QString>("govde");
        QTest::addColumn<QString>("metin");
        QTest::newRow("hücre yok") << R"({"ozet":{"yeni":0,"degisen":0},"hucreler":[]})"
                                   << "Aktarılacak geçerli hücre bulunamadı.";
        QTest::newRow("hepsi aynı") << R"({"ozet":{"ayni":2},"hucreler":[{"s":"0","desi":1,"durum":"ayni"}]})"
                                    << "Tüm fiyatlar mevcut tabloyla aynı.";
    }
    void bosOnizleme() {
        QFETCH(QString, govde);
        QFETCH(QString, metin);
        Ortam o;
        o.dosya("t.csv", "Desi\r\n");
        o.sunucu.zarfYanitla("POST", kApi + "/kargo-yonetim/ice-aktar", 200, true, {},
                             Json::parse(govde.toStdString()));
        QVERIFY(bekle(o.akis.sec()));
        QCOMPARE(o.akis.bosMetni(), metin);
        // With nothing to import, aktar() ends by itself with a message of its own; the count
        // below shows that the confirming request never leaves.
        QCOMPARE(bekle(o.akis.aktar()), std::optional<Json>());
        QCOMPARE(o.akis.hata(), QStringLiteral("Önce aktarılacak değişiklik içeren bir dosya seçin."));
        QCOMPARE(o.sunucu.istekSayisi("POST", kApi + "/kargo-yonetim/ice-aktar-onayla"), 0);
    }

    // A refused preview shows the server's text; the columns given as an object keep their keys.
    void onizlemeReddi() {
        Ortam o;
        o.dosya("t.xlsx", "PK..");
        o.sunucu.zarfYanitla("POST", kApi + "/kargo-yonetim/ice-aktar", 422, false, "Excel okunamıyor");
        QVERIFY(bekle(o.akis.sec()));
        QCOMPARE(o.akis.hata(), QStringLiteral("Excel okunamıyor"));
        QVERIFY(!o.akis.mesgul());
        // The picker still returns the same file, so a second sec() posts it again. Its success
        // also has to clear the earlier error.
        o.sunucu.zarfYanitla("POST", kApi + "/kargo-yonetim/ice-aktar", 200, true, {}, onizleme(1, 0, false));
        QVERIFY(bekle(o.akis.sec()));
        QCOMPARE(o.akis.sutunlar().first().first, std::string("a"));
        QVERIFY(o.akis.hata().isEmpty());
    }

    // The total may be larger than the lines handed over: 57 errors with 20 lines leaves 57 - 20 =
    // 37 for the last line. When both are 20 the label is not created at all.
    void hataListesi() {
        QStringList satirlar;
        for (int i = 0; i < 20; ++i)
            satirlar << QStringLiteral("%1. satır").arg(i + 2);
        std::unique_ptr<QWidget> kutu(kgHataListesi(QStringLiteral("Hatalı satırlar"), satirlar, 57));
        auto *daha = kutu->findChild<QLabel *>(QStringLiteral("kg-daha"));
        QVERIFY(daha);
        QCOMPARE(daha->text(), QStringLiteral("… ve 37 satır daha"));
        std::unique_ptr<QWidget> tam(kgHataListesi(QStringLiteral("Hatalı satırlar"), satirlar, 20));
        QVERIFY(!tam->findChild<QLabel *>(QStringLiteral("kg-daha")));
    }
};

} // namespace tst_kargo_yonetim_ice_aktar

#include "tests/destek/test_kaydi.h"
// The .moc include after this line brings in the meta-object code of a Q_OBJECT class declared in
// a .cpp file; without it the program does not link.
QTEST_MAIN(tst_kargo_yonetim_ice_aktar::TstKargoYonetimIceAktar)
#include "tst_kargo_yonetim_ice_aktar.moc"
