/*
 * Checks how the tools' data is read, held, aged and dropped, against a scripted server and a
 * clock that the test moves by hand. Each slot builds its own Ortam, scripts the answer for kYol,
 * starts a read through the provider and waits for the record with bekle. The number of GETs the
 * server counted tells a held record from a new read. Where a slot has a partner ending in _data,
 * QtTest runs it once for each row of that partner.
 */
#include "app/asistan/araclar/araclar_veri_saglayici.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <nlohmann/json.hpp>

#include <QtTest>

using namespace tarvix;
using namespace tarvix::araclar;
using namespace tarvix::test;

namespace tst_araclar_veri {

namespace {

const QString kYol = QStringLiteral("/api/mobile/araclar/veri");

// Members are built in the order they stand: the server must exist before auth asks for its
// address, and auth before the provider takes its client. The clock lambda holds this, so an Ortam
// must stay where it was built; changing saat changes the time the provider sees at its next look.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    QDateTime saat = QDateTime(QDate(2026, 5, 4), QTime(10, 0));
    AraclarVeriSaglayici saglayici{*auth.client, [this] {
                                       return saat;
                                   }};

    int okumalar() const { return sunucu.istekSayisi("GET", kYol); }
};

const Json kVeri = Json::parse(R"({"kurlar": [{"kod": "USD", "birim": 1, "doviz_satis": 40}],
                                  "pazaryerleri": {"ty": {"ayar_var": true, "komisyon_oran": 21}}})");

} // namespace

class TstAraclarVeri : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void okunurVeTutulur() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", kYol, 200, true, QString(), kVeri);
        const AraclarVeri v = bekle(o.saglayici.bekle(), 5000);
        QCOMPARE(v.tlKuru(QStringLiteral("USD"), QStringLiteral("doviz_satis")), 40.0);
        QCOMPARE(v.alinma, o.saat);
        // Held: a second read asks nothing.
        o.saglayici.oku();
        (void)bekle(o.saglayici.bekle(), 5000);
        QCOMPARE(o.okumalar(), 1);
    }

    // Whatever goes wrong the tools get the empty record, never an error.
    void hataBosVerir_data() {
        QTest::addColumn<int>("tur");
        QTest::newRow("bağlantı koptu") << 0;
        QTest::newRow("500") << 1;
        QTest::newRow("success false") << 2;
        QTest::newRow("zarf değil") << 3;
    }
    void hataBosVerir() {
        QFETCH(int, tur);
        Ortam o;
        if (tur == 0)
            o.sunucu.yanitla("GET", kYol, Yanit::dusur());
        else if (tur == 1)
            o.sunucu.zarfYanitla("GET", kYol, 500, false, QStringLiteral("Hata"));
        else if (tur == 2)
            o.sunucu.zarfYanitla("GET", kYol, 200, false, QStringLiteral("Yok"));
        else
            o.sunucu.yanitla("GET", kYol, 200, QByteArrayLiteral("<html>"), {{"Content-Type", "text/html"}});
        // Must stand before the read that logs. QtTest also fails the row when the announced
        // message does not come, so each of the four failures has to be logged.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^\\[araclar\\] veri okunamadı")));
        const AraclarVeri v = bekle(o.saglayici.bekle(), 5000);
        QVERIFY(v.kurlar.isEmpty() && v.pazaryerleri.isEmpty());
        // An empty record carries its time of reading too, which is what lets a failure grow old
        // like any other data.
        QCOMPARE(v.alinma, o.saat);
    }

    // The panel reads again only data older than 600 s, the empty record of a failure as well.
    void eskiyenVeriYenidenOkunur_data() {
        QTest::addColumn<int>("gecenSn");
        QTest::addColumn<int>("okumalar");
        QTest::newRow("599 sn") << 599 << 1;
        QTest::newRow("600 sn") << 600 << 1;
        QTest::newRow("601 sn") << 601 << 2;
    }
    void eskiyenVeriYenidenOkunur() {
        QFETCH(int, gecenSn);
        QFETCH(int, okumalar);
        Ortam o;
        o.sunucu.zarfYanitla("GET", kYol, 500, false, QStringLiteral("Hata"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^\\[araclar\\] veri okunamadı")));
        (void)bekle(o.saglayici.bekle(), 5000);
        o.sunucu.zarfYanitla("GET", kYol, 200, true, QString(), kVeri);
        // Moves the provider's clock without waiting. With 600 s the failed record is still held
        // and the count stays 1; with 601 s eskiyseGecersizKil drops it and the next bekle makes
        // the second GET.
        o.saat = o.saat.addSecs(gecenSn);
        o.saglayici.eskiyseGecersizKil();
        const AraclarVeri v = bekle(o.saglayici.bekle(), 5000);
        QCOMPARE(o.okumalar(), okumalar);
        // One read means the empty record of the 500 is still there; two mean that kVeri with its
        // one rate has replaced it.
        QCOMPARE(v.kurlar.isEmpty(), okumalar == 1);
    }

    // A read dropped while it runs does not land over the next one.
    void birakilanOkumaKonmaz() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", kYol, 200, true, QString(), Json::object());
        o.saglayici.oku();
        // The read is already under way when oku returns, before the event loop has run, so the
        // drop below hits a running read.
        QVERIFY(o.saglayici.yukleniyor());
        o.saglayici.gecersizKil();
        o.sunucu.zarfYanitla("GET", kYol, 200, true, QString(), kVeri);
        const AraclarVeri v = bekle(o.saglayici.bekle(), 5000);
        QCOMPARE(v.kurlar.size(), 1);
        // Leaves the dropped read time to finish late. Its empty object would turn the size below
        // from 1 to 0 if it were still stored.
        QTest::qWait(50);
        QCOMPARE(o.saglayici.deger()->kurlar.size(), 1);
    }
};

} // namespace tst_araclar_veri

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_araclar_veri::TstAraclarVeri)
#include "tst_araclar_veri.moc"
