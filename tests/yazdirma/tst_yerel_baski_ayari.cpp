// This computer's label-printer setting: reading the file leniently, the installation id made
// once, ordered writes and the device key.
#include "app/tarvix_shared/core/json.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/yazdirma/yerel_baski_ayari_notifier.h"
#include "tests/destek/bekle.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QtTest>

using namespace tarvix;

namespace tst_yerel_baski_ayari {

namespace {

// A file that cannot be opened gives a default Json, which is not an object, so a test that polls
// can call this before the file exists. The view passed on does not own its bytes, so the array
// has to stay alive during parsing.
Json dosyaOku(const QString &yol) {
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return Json();
    const QByteArray b = f.readAll();
    return jsonOku(std::string_view(b.constData(), size_t(b.size())));
}

// A text field of the file; empty while the file holds no object (not yet rewritten).
QString alan(const QString &yol, const char *anahtar) {
    const Json j = dosyaOku(yol);
    // The order matters: the key is looked up only in an object, and get<std::string>() is reached
    // only for a string, since it throws for other types. The polling checks need an empty answer
    // here, not an exception.
    if (!j.is_object() || !j.contains(anahtar) || !j[anahtar].is_string())
        return {};
    return QString::fromStdString(j[anahtar].get<std::string>());
}

// Creates the parent folders first, because init() removes the whole settings folder. A short
// write counts as a failure, so a test does not go on with half a file.
bool dosyaYaz(const QString &yol, const QByteArray &icerik) {
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QFile f(yol);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(icerik) == icerik.size();
}

// Runs one change and returns the error text, empty when it succeeded. An optional without a value
// passes nothing for that field. The notifier is held as a bare pointer and has to outlive the
// task.
QCoro::Task<QString> ayarlaHatasi(YerelBaskiAyariNotifier *n, std::optional<bool> aktif,
                                  std::optional<int> kopya, std::optional<QString> yazici) {
    try {
        co_await n->ayarla(aktif, kopya, yazici);
    } catch (const std::exception &e) {
        co_return QString::fromUtf8(e.what());
    }
    co_return QString();
}

// Kept in lower case on purpose: the row that feeds this id in capitals and padded with spaces
// expects exactly this text back.
const QString kId = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");

} // namespace

// The tests share one temporary directory and work on a "Tarvix" folder inside it. Most of them
// build a notifier on that folder and compare its value in memory with what reaches the file,
// where a write started in the background may arrive later.
class TstYerelBaskiAyari : public QObject {
    Q_OBJECT

    QTemporaryDir dizin_;
    QString klasor() const { return dizin_.path() + QStringLiteral("/Tarvix"); }
    QString yol() const { return klasor() + QStringLiteral("/etiket_yazici.json"); }

private Q_SLOTS:
    // Runs before every test function and data row, so each starts without a settings folder. A
    // file left by an earlier row would otherwise supply its id and values to the next one.
    void init() { QDir(klasor()).removeRecursively(); }

    // Without a file the values are off, no printer and one copy, plus a freshly made id that is
    // usable at once, before it has been stored.
    void dosyaYokken() {
        YerelBaskiAyariNotifier n(klasor());
        QCOMPARE(n.deger().aktif(), false);
        QCOMPARE(n.deger().yazici(), QString());
        QCOMPARE(n.deger().kopya(), 1);
        QVERIFY(guidMi(n.deger().kurulumId()));
        // The new id is stored in the background, with the file's fixed shape.
        QTRY_VERIFY(QFile::exists(yol()));
        const Json j = dosyaOku(yol());
        // Comparing the dumped text and not single fields also pins the order of the keys and
        // rules out extra ones.
        QCOMPARE(
            QString::fromStdString(j.dump()),
            QStringLiteral("{\"surum\":1,\"aktif\":false,\"yazici\":\"\",\"kopya\":1,\"kurulum_id\":\"%1\"}")
                .arg(n.deger().kurulumId()));
        // Masks out the read bits for group and others and expects none of them to be set.
        QCOMPARE(QFile(yol()).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
        // Read again, the same id.
        YerelBaskiAyariNotifier ikinci(klasor());
        QCOMPARE(ikinci.deger().kurulumId(), n.deger().kurulumId());
    }

    // Every field is read on its own, so a bad value falls back to its default without spoiling
    // the others. The rows that hold a valid id expect it to be kept. Those without one expect a
    // new id, marked by an empty last column.
    void okuma_data() {
        QTest::addColumn<QByteArray>("icerik");
        QTest::addColumn<bool>("aktif");
        QTest::addColumn<QString>("yazici");
        QTest::addColumn<int>("kopya");
        QTest::addColumn<QString>("kurulumId"); // empty: a new one was made
        const QByteArray id = kId.toLatin1();
        QTest::newRow("tam") << QByteArray(
                                    "{\"aktif\":true,\"yazici\":\" Etiket1 \",\"kopya\":2,\"kurulum_id\":\"" +
                                    id + "\"}")
                             << true << QStringLiteral("Etiket1") << 2 << kId;
        // Copies are limited to 1 to 3, so 7 is read as 3, and 0 in the next row as 1.
        QTest::newRow("kopya 7") << QByteArray("{\"kopya\":7,\"kurulum_id\":\"" + id + "\"}") << false
                                 << QString() << 3 << kId;
        QTest::newRow("kopya 0") << QByteArray("{\"kopya\":0,\"kurulum_id\":\"" + id + "\"}") << false
                                 << QString() << 1 << kId;
        // Numbers written as text are parsed and then limited as well: "-2" ends as 1, while "2"
        // stays 2.
        QTest::newRow("kopya metin -2") << QByteArray("{\"kopya\":\"-2\",\"kurulum_id\":\"" + id + "\"}")
                                        << false << QString() << 1 << kId;
        QTest::newRow("kopya metin 2") << QByteArray("{\"kopya\":\"2\",\"kurulum_id\":\"" + id + "\"}")
                                       << false << QString() << 2 << kId;
        // Fractions are cut, not rounded. Rounding 2.9 would give 3, which is also within the
        // limits.
        QTest::newRow("kopya 2.9") << QByteArray("{\"kopya\":2.9,\"kurulum_id\":\"" + id + "\"}") << false
                                   << QString() << 2 << kId;
        QTest::newRow("kopya abc") << QByteArray("{\"kopya\":\"abc\",\"kurulum_id\":\"" + id + "\"}") << false
                                   << QString() << 1 << kId;
        // Only a JSON true switches the setting on. The text "true" and the number 1 both count as
        // off.
        QTest::newRow("aktif metin true") << QByteArray("{\"aktif\":\"true\",\"kurulum_id\":\"" + id + "\"}")
                                          << false << QString() << 1 << kId;
        QTest::newRow("aktif 1") << QByteArray("{\"aktif\":1,\"kurulum_id\":\"" + id + "\"}") << false
                                 << QString() << 1 << kId;
        QTest::newRow("yazıcı sayı") << QByteArray("{\"yazici\":5,\"kurulum_id\":\"" + id + "\"}") << false
                                     << QString() << 1 << kId;
        // The id is trimmed and lowered before use, so the same id in another spelling does not
        // turn into a different one.
        QTest::newRow("büyük harfli id")
            << QByteArray("{\"kurulum_id\":\" " + id.toUpper() + " \"}") << false << QString() << 1 << kId;
        // The invalid id is replaced, but the printer "Z" beside it has to survive.
        QTest::newRow("GUID olmayan id") << QByteArray("{\"kurulum_id\":\"abc\",\"yazici\":\"Z\"}") << false
                                         << QStringLiteral("Z") << 1 << QString();
        // Valid JSON that is not an object and text cut off in the middle are handled alike:
        // defaults and a new id, with no exception from the constructor.
        QTest::newRow("dizi") << QByteArray("[1,2]") << false << QString() << 1 << QString();
        QTest::newRow("bozuk") << QByteArray("{\"aktif\":tr") << false << QString() << 1 << QString();
    }
    void okuma() {
        QFETCH(QByteArray, icerik);
        QFETCH(bool, aktif);
        QFETCH(QString, yazici);
        QFETCH(int, kopya);
        QFETCH(QString, kurulumId);
        // The file has to be in place before the notifier is built, because its values are checked
        // straight after construction.
        QVERIFY(dosyaYaz(yol(), icerik));
        YerelBaskiAyariNotifier n(klasor());
        QCOMPARE(n.deger().aktif(), aktif);
        QCOMPARE(n.deger().yazici(), yazici);
        QCOMPARE(n.deger().kopya(), kopya);
        // An empty column cannot be compared directly, since the new id differs on each run. Its
        // form is checked here, and then that the same id reaches the file.
        if (kurulumId.isEmpty()) {
            QVERIFY(guidMi(n.deger().kurulumId()));
            // The file is rewritten with the new id, keeping what it held.
            QTRY_COMPARE(alan(yol(), "kurulum_id"), n.deger().kurulumId());
            QCOMPARE(alan(yol(), "yazici"), yazici);
        } else {
            QCOMPARE(n.deger().kurulumId(), kurulumId);
        }
    }

    void ayarlaYazar() {
        // With a valid id already in the file there is no new one to store, so no background write
        // can bring the file back after it is removed below.
        QVERIFY(dosyaYaz(yol(), "{\"kurulum_id\":\"" + kId.toLatin1() + "\"}"));
        YerelBaskiAyariNotifier n(klasor());
        QSignalSpy degisti(&n, &YerelBaskiAyariNotifier::degisti);
        // Unchanged values write nothing.
        QVERIFY(QFile::remove(yol()));
        // Off, one copy and a printer name of a single space equal the current values once the
        // name is trimmed. The file was deleted just before, so its continued absence proves that
        // nothing was written.
        QCOMPARE(test::bekle(ayarlaHatasi(&n, false, 1, QStringLiteral(" "))), QString());
        QVERIFY(!QFile::exists(yol()));
        QCOMPARE(degisti.count(), 0);

        // Three fields change in one call but the signal fires once. The 5 copies are limited to 3
        // and the outer spaces of the name go, while the inner one stays.
        QCOMPARE(test::bekle(ayarlaHatasi(&n, true, 5, QStringLiteral(" Etiket 1 "))), QString());
        QCOMPARE(degisti.count(), 1);
        QCOMPARE(n.deger(), YerelBaskiAyari(true, QStringLiteral("Etiket 1"), 3, kId));
        const Json j = dosyaOku(yol());
        QCOMPARE(j.value("kopya", 0), 3);
        QCOMPARE(QString::fromStdString(j.value("yazici", std::string())), QStringLiteral("Etiket 1"));
        QCOMPARE(QString::fromStdString(j.value("kurulum_id", std::string())), kId);
        QFile f(yol());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Checks the raw bytes, because parsing would hide the layout: two-space indentation, with
        // the version field first.
        QVERIFY(f.readAll().startsWith("{\n  \"surum\": 1,\n  \"aktif\": true,"));
    }

    void yazmalarSirayla() {
        YerelBaskiAyariNotifier n(klasor());
        // Started together, finished in order: the last change is what the file keeps.
        std::vector<QCoro::Task<QString>> gorevler;
        // A QCoro task starts running when it is called, so all twenty changes are under way
        // before the first is awaited. 1 + i % 3 stays within 1 to 3 and is therefore not altered
        // by the limit; for i = 20 it gives 3.
        for (int i = 1; i <= 20; ++i)
            gorevler.push_back(ayarlaHatasi(&n, {}, 1 + i % 3, QStringLiteral("Y%1").arg(i)));
        for (QCoro::Task<QString> &g : gorevler)
            QCOMPARE(test::bekle(std::move(g)), QString());
        // Name and copy count must both come from the last change, which rules out an older write
        // finishing late and replacing the newer file.
        const Json j = dosyaOku(yol());
        QCOMPARE(QString::fromStdString(j.value("yazici", std::string())), QStringLiteral("Y20"));
        QCOMPARE(j.value("kopya", 0), 1 + 20 % 3);
    }

    void yazmaHatasi() {
        // The folder is a file: nothing can be written there.
        QVERIFY(dosyaYaz(klasor() + QStringLiteral("x"), "x"));
        // The path runs through the plain file "Tarvixx", which lies next to the settings folder,
        // so the folder below it cannot be created.
        const QString engel = klasor() + QStringLiteral("x/Tarvix");
        YerelBaskiAyariNotifier n(engel);
        const QString hata = test::bekle(ayarlaHatasi(&n, {}, 2, {}));
        QVERIFY2(hata.startsWith(QStringLiteral("ayar dosyası yazılamadı: ")), qPrintable(hata));
        // Kept in memory for this run.
        QCOMPARE(n.deger().kopya(), 2);
        // The blocking file lies outside klasor(), so the clean-up in init() would not remove it.
        QFile::remove(klasor() + QStringLiteral("x"));
    }

    void kapsayicidaki() {
        // The program's setting lives in its application-data folder; the device key follows
        // the installation id, not the printer.
        test::GeciciVeriKlasoru veri;
        // The container is created after the temporary data folder, so the notifier resolves its
        // path there, and it is destroyed before that folder goes away.
        Kapsayici kapsayici;
        YerelBaskiAyariNotifier &n = yerelBaskiAyariProvider(kapsayici);
        // Comparing addresses shows that repeated requests share one notifier. Two of them would
        // each keep their own values and write the same file.
        QCOMPARE(&yerelBaskiAyariProvider(kapsayici), &n);
        QCOMPARE(n.dosyaYolu(), veri.veriKlasoru() + QStringLiteral("/etiket_yazici.json"));
        const QString anahtar = cihazAnahtariProvider(kapsayici);
        QVERIFY(anahtar.endsWith(QStringLiteral(" · ") + n.deger().kurulumId()));
        QCOMPARE(test::bekle(ayarlaHatasi(&n, {}, 2, QStringLiteral("Etiket1"))), QString());
        // The key is read again after the printer has changed and must be identical.
        QCOMPARE(cihazAnahtariProvider(kapsayici), anahtar);
        QTRY_COMPARE(alan(n.dosyaYolu(), "yazici"), QStringLiteral("Etiket1"));
    }

    void guid() {
        const QString a = YerelBaskiAyariNotifier::yeniGuid();
        const QString b = YerelBaskiAyariNotifier::yeniGuid();
        QVERIFY(guidMi(a));
        QVERIFY(a != b);
        // In the 36-character form, position 14 holds the version digit, 4 for a random id, and
        // position 19 the variant, one of 8, 9, a or b. In kId these are the "4" of "469f" and the
        // "a" of "a165".
        QCOMPARE(a.at(14), QLatin1Char('4'));
        QVERIFY(QStringLiteral("89ab").contains(a.at(19)));
    }

    // The key is the trimmed machine name, a separator and the id. A blank name is replaced by
    // "Bilgisayar", and without an id the separator goes too.
    void cihazAnahtari_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("kurulumId");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("ad ve id") << QStringLiteral(" kasa-pc ") << kId << QStringLiteral("kasa-pc · ") + kId;
        QTest::newRow("id yok") << QStringLiteral("kasa-pc") << QString() << QStringLiteral("kasa-pc");
        QTest::newRow("ad yok") << QStringLiteral("  ") << kId << QStringLiteral("Bilgisayar · ") + kId;
        const QString uzun(200, QLatin1Char('a'));
        // The limit cuts from the left. 200 + 3 + 36 = 239 characters shrink to the last 150,
        // which leaves 111 letters of the name and the whole id, the part that tells devices
        // apart.
        QTest::newRow("200 karakterlik ad") << uzun << kId << (uzun + QStringLiteral(" · ") + kId).right(150);
    }
    void cihazAnahtari() {
        QFETCH(QString, host);
        QFETCH(QString, kurulumId);
        QFETCH(QString, beklenen);
        // The namespace is spelled out because inside this class the bare name would find the test
        // slot of the same name.
        const QString anahtar = tarvix::cihazAnahtari(makineAdiBul(host), kurulumId);
        QCOMPARE(anahtar, beklenen);
        QVERIFY(anahtar.size() <= 150);
        if (!kurulumId.isEmpty())
            QVERIFY(anahtar.endsWith(QStringLiteral(" · ") + kurulumId));
        QVERIFY(!makineAdi().isEmpty());
    }
};

} // namespace tst_yerel_baski_ayari

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_yerel_baski_ayari::TstYerelBaskiAyari)
#include "tst_yerel_baski_ayari.moc"
