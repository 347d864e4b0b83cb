// The products' desi on the scripted server: the upload's preview written back unedited, its
// labels and example lines; the equalising's count, question and the last source's preview
// winning over a slower earlier one.
#include "app/ekranlar/kargo/kargo_yonetim_desi.h"
#include "app/ekranlar/kargo/kargo_yonetim_dosya.h"
#include "app/ekranlar/ortak/az_istemci.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kargo_yonetim_desi {

namespace {

const QString kApi = QStringLiteral("/api/mobile");

// Member order matters here. The account context is built from the server's address and the client
// from that context, so sunucu must stand before auth and auth before istemci. Destruction then
// runs the other way round.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    AzIstemci istemci{*auth.client};
    QTemporaryDir klasor;
    // kgDosyaSecici() hands out a reference to one shared picker. The current one is copied before
    // dosya() can replace it and put back by the destructor, otherwise a later test would get a
    // path inside a deleted folder.
    KgDosyaSecici eski = kgDosyaSecici();
    QStringList sorular;
    QList<bool> tehlikeler;
    bool cevap = true;

    ~Ortam() { kgDosyaSecici() = eski; }

    void dosya(const QByteArray &bayt) {
        const QString yol = klasor.filePath("d.csv");
        QFile f(yol);
        f.open(QIODevice::WriteOnly);
        f.write(bayt);
        // The path is captured by value because the picker is called after this method has
        // returned. By then f has gone out of scope too, which closes the file and flushes its
        // bytes to disk.
        kgDosyaSecici() = [yol](QWidget *) {
            return yol;
        };
    }
    // Wraps a ready answer as the coroutine a question callback must return. The parameter is
    // copied into the coroutine frame, so the answer is the one held when the question was asked.
    static QCoro::Task<bool> ver(bool c) { co_return c; }
};

} // namespace

class TstKargoYonetimDesi : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The key picks the format and the value fills it: 12.3456 is rounded to three places with a
    // decimal comma, 30.0 loses its empty decimals, null becomes a dash, and 1 or 0 under
    // desi_manuel become words instead of numbers.
    void deger_data() {
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("metin");
        QTest::newRow("üç hane") << "desi"
                                 << "12.3456"
                                 << "12,346";
        QTest::newRow("tam") << "en_cm"
                             << "30.0"
                             << "30";
        QTest::newRow("yok") << "boy_cm"
                             << "null"
                             << "—";
        QTest::newRow("elle evet") << "desi_manuel"
                                   << "1"
                                   << "evet";
        QTest::newRow("elle hayır") << "desi_manuel"
                                    << "0"
                                    << "hayır";
    }
    void deger() {
        QFETCH(QString, anahtar);
        QFETCH(QString, json);
        QFETCH(QString, metin);
        QCOMPARE(kgDesiDegeri(anahtar.toStdString(), Json::parse(json.toStdString())), metin);
    }

    // Walks one flow object through its states in order: nothing chosen, previewed, question
    // declined, question accepted. Each step relies on the state the step before left in akis.
    void yukleme() {
        Ortam o;
        KgUrunDesiAkisi akis(o.istemci, nullptr, [&o](QString b, QString, QString m) {
            o.sorular << b + " / " + m;
            return Ortam::ver(o.cevap);
        });
        QCOMPARE(akis.birincilEtiket(), QStringLiteral("Kartlara yaz"));
        // Without a preview the result is an empty optional and the reason is in hata(). That
        // differs from the 0 expected further down, which is a write that went through and changed
        // nothing.
        QVERIFY(!bekle(akis.uygula()).has_value());
        QCOMPARE(akis.hata(), QStringLiteral("Önce yazılacak değişiklik içeren bir dosya seçin."));

        // The second row has a shape the client has no use for. It comes back intact only if the
        // rows are kept as received; rebuilding them from known fields would fail the body
        // comparison below.
        const Json satirlar = Json::parse(R"([{"kart_id":5,"olculer":{"desi":12.5}},{"opak":[1,"x"]}])");
        Json ornek = Json::array();
        ornek.push_back(Json::parse(
            R"({"satir":2,"kod":"A-1","ad":"Kalem","fark":{"desi_manuel":[0,1],"desi":[null,12.3456]}})"));
        // The counters say 300 while there are two rows and one example, so the button label can
        // match only if it is taken from the counters and not from the length of a list.
        o.sunucu.zarfYanitla("POST", kApi + "/kargo-yonetim/urun-desi-onizle", 200, true, {},
                             Json{{"sayac", {{"satir", 300}, {"guncellenecek", 300}}},
                                  {"ornek", ornek},
                                  {"satirlar", satirlar}});
        o.dosya("Stok Kodu;Desi\r\nA-1;12,5\r\n");
        QVERIFY(bekle(akis.sec()));
        QVERIFY(o.sunucu.sonIstek().govde.contains("name=\"dosya\"; filename=\"d.csv\""));
        QCOMPARE(akis.birincilEtiket(), QStringLiteral("300 karta yaz"));
        // The pair [0,1] under desi_manuel reads "hayır → evet", and [null,12.3456] under desi
        // reads "— → 12,346", so each side of a change goes through the same formatting as a
        // single value.
        QCOMPARE(akis.ornekler(),
                 QStringList{QStringLiteral("2 · A-1 · Kalem: Elle desi hayır → evet, Desi — → 12,346")});
        QCOMPARE(akis.ornekNotu(), QStringLiteral("İlk 1 değişiklik gösteriliyor."));

        o.cevap = false;
        QVERIFY(!bekle(akis.uygula()).has_value());
        // Counting requests proves that a declined question stops the flow before the network, not
        // merely that the result was empty.
        QCOMPARE(o.sunucu.istekSayisi("POST", kApi + "/kargo-yonetim/urun-desi-uygula"), 0);
        o.cevap = true;
        o.sunucu.zarfYanitla("POST", kApi + "/kargo-yonetim/urun-desi-uygula", 200, true, {},
                             Json{{"yazilan", 0}});
        QCOMPARE(bekle(akis.uygula()), std::optional<qint64>(0));
        QCOMPARE(o.sunucu.sonIstek().json(), (Json{{"satirlar", satirlar}}));
        QCOMPARE(o.sorular.last(),
                 QStringLiteral("Stok kartlarına yazılsın mı? / 300 stok kartının ölçü/desi bilgisi "
                                "güncellenecek. Boş hücreler mevcut değerleri değiştirmez."));
    }

    void esitleme() {
        Ortam o;
        KgDesiEsitleAkisi akis(o.istemci, [&o](QString b, QString, QString m, bool tehlike) {
            o.sorular << b + " / " + m;
            o.tehlikeler << tehlike;
            return Ortam::ver(true);
        });
        // "doldur" counts toward the label from the start, "farkli" only once farkliAyarla(true)
        // is set: 5 at first, then 5 + 3 = 8.
        const Json ucretli{{"sayac", {{"doldur", 5}, {"farkli", 3}}}};
        const Json hacimsel{{"sayac", {{"doldur", 0}, {"farkli", 0}}}};
        o.sunucu.isle("GET", kApi + "/kargo-yonetim/desi-esitle-onizle", [&](const AlinanIstek &i) {
            if (i.sorguDegeri("kaynak") == u"hacimsel")
                return Yanit::zarf(200, true, {}, hacimsel).gecikmeli(300);
            return Yanit::zarf(200, true, {}, ucretli);
        });
        // The slower answer of the source chosen first is dropped.
        auto ilk = akis.kaynakAyarla(QStringLiteral("hacimsel"));
        QVERIFY(bekle(akis.kaynakAyarla(QStringLiteral("ucretli"))));
        // Waiting for the first call as well lets its late answer arrive before the counters are
        // read. Without this the checks could pass simply because the slow answer was still on its
        // way.
        QVERIFY(bekle(std::move(ilk)));
        QCOMPARE(akis.sayac("doldur"), 5);
        QCOMPARE(akis.birincilEtiket(), QStringLiteral("5 ürünü eşitle"));
        // The switch is not awaited: the new label comes at once from the counters already held.
        akis.farkliAyarla(true);
        QCOMPARE(akis.birincilEtiket(), QStringLiteral("8 ürünü eşitle"));
        o.sunucu.zarfYanitla("POST", kApi + "/kargo-yonetim/desi-esitle", 200, true, {},
                             Json{{"guncellenen", 8}});
        QCOMPARE(bekle(akis.esitle()), std::optional<qint64>(8));
        QCOMPARE(o.sorular.last(),
                 QStringLiteral("Desiler siteye yazılsın mı? / 8 ürünün sitedeki kargo desisi ERP değeriyle "
                                "doldurulacak/değiştirilecek."));
        QCOMPARE(o.tehlikeler.last(), true);
        // The body carries the source chosen last, and the switch as the string "1", not as a
        // boolean.
        QCOMPARE(o.sunucu.sonIstek().json(), (Json{{"kaynak", "ucretli"}, {"farkli", "1"}}));

        // Now the slow source is the latest choice, so its zeros do count. With 0 + 0 the label
        // drops its number, and esitle() gives an empty result with a message, although the switch
        // is still on.
        QVERIFY(bekle(akis.kaynakAyarla(QStringLiteral("hacimsel"))));
        QCOMPARE(akis.birincilEtiket(), QStringLiteral("Eşitle"));
        QVERIFY(!bekle(akis.esitle()).has_value());
        QCOMPARE(akis.hata(), QStringLiteral("Eşitlenecek ürün yok."));
    }
};

} // namespace tst_kargo_yonetim_desi

#include "tests/destek/test_kaydi.h"
// The test class has Q_OBJECT and is defined in a .cpp, so moc's output has to be included after
// it.
QTEST_MAIN(tst_kargo_yonetim_desi::TstKargoYonetimDesi)
#include "tst_kargo_yonetim_desi.moc"
