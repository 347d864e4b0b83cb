/*
 * Checks the JSON file that keeps marketplace alert preferences and watermark traces, through
 * PyDosyaDeposu, which reads and writes it, and PyTercihNotifier, which shows the signed-in user's
 * preferences. Each test puts its own file, or none, in a temporary data folder and compares what
 * comes back or what is then on disk. Reads and writes run in the background, so the tests wait
 * for results, and where the order matters they block the pool with HavuzTikaci. The rule behind
 * most cases is that unreadable data falls back to the defaults.
 */
#include "app/bildirim/pazaryeri/py_bildirim.h"
#include "app/bildirim/pazaryeri/py_dosya_deposu.h"
#include "app/bildirim/pazaryeri/py_tercih_notifier.h"
#include "app/core/is_havuzlari.h"
#include "app/core/uygulama_veri_klasoru.h"
#include "app/tarvix_shared/core/json.h"
#include "tests/destek/bekle.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/havuz_tikaci.h"
#include "tests/destek/meta_tipleri.h"
#include "tests/destek/yazici_oldurulunce.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_py_dosya_deposu {

namespace {

QString dosyaYolu(const GeciciVeriKlasoru &g) {
    return QDir(g.veriKlasoru()).filePath(QString::fromLatin1(PyDosyaDeposu::kDosyaAdi));
}

// A file that cannot be opened gives a null value, which then fails the caller's comparison.
Json dosyaJson(const QString &yol) {
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return Json();
    // The parser gets a view into this buffer, so the buffer has to stay alive until the parse is
    // done.
    const QByteArray metin = f.readAll();
    return jsonOku(std::string_view(metin.constData(), size_t(metin.size())));
}

// The odd 123 ms make a store that rounds to whole seconds fail the comparisons.
const QDateTime kZaman = QDateTime::fromMSecsSinceEpoch(1778400000123, Qt::LocalTime);

} // namespace

class TstPyDosyaDeposu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dosyaYokken() {
        GeciciVeriKlasoru g;
        PyDosyaDeposu depo(dosyaYolu(g));
        QCOMPARE(bekle(depo.tercih(7)), PyTercih{});
        QVERIFY(!bekle(depo.iz(7, 3)));
        // Reading must not create the file; the first write does.
        QVERIFY(!QFile::exists(depo.yol()));
        bekle(depo.izYaz(7, 3, PyIz{.sonId = 12, .zaman = kZaman}));
        // The first write lays out the whole file, with an empty preferences object and the
        // version. The trace key is user, colon, company, here 7:3, and the time is kept in
        // milliseconds.
        QCOMPARE(dosyaJson(depo.yol()),
                 (Json{{"tercihler", Json::object()},
                       {"izler", {{"7:3", {{"son_id", 12}, {"zaman", 1778400000123}}}}},
                       {"surum", 1}}));
        // Neither the group nor other users may read the file, so both bits have to be clear.
        QCOMPARE(QFile(depo.yol()).permissions() & (QFile::ReadGroup | QFile::ReadOther),
                 QFile::Permissions());
    }

    // A kind is off just when its value is the JSON literal false. The text "false", 0, null, a
    // missing key and an entry that is no object all leave it on, so a damaged entry cannot
    // silence alerts.
    void tercihOkuma_data() {
        QTest::addColumn<Json>("deger");
        QTest::addColumn<bool>("siparis");
        QTest::addColumn<bool>("soru");
        QTest::newRow("false kapatır") << Json{{"siparis", false}, {"soru", true}} << false << true;
        QTest::newRow("metin false açık") << Json{{"siparis", "false"}, {"soru", false}} << true << false;
        QTest::newRow("0 açık") << Json{{"siparis", 0}, {"soru", nullptr}} << true << true;
        QTest::newRow("eksik açık") << Json::object() << true << true;
        QTest::newRow("nesne değil") << Json(false) << true << true;
    }
    void tercihOkuma() {
        QFETCH(Json, deger);
        QFETCH(bool, siparis);
        QFETCH(bool, soru);
        GeciciVeriKlasoru g;
        // The file holds neither a version nor traces, and the preferences must be read all the
        // same.
        g.veriDosyasiYaz(QString::fromLatin1(PyDosyaDeposu::kDosyaAdi),
                         QByteArray::fromStdString(Json{{"tercihler", {{"7", deger}}}}.dump()));
        PyDosyaDeposu depo(dosyaYolu(g));
        QCOMPARE(bekle(depo.tercih(7)), (PyTercih{.siparis = siparis, .soru = soru}));
    }

    // A trace needs both a son_id and a time above 0, otherwise there is none. Numbers written as
    // text are accepted, and a negative id becomes 0: -5 gives a trace at 0, while a time of -1
    // gives no trace.
    void izOkuma_data() {
        QTest::addColumn<Json>("deger");
        QTest::addColumn<std::optional<qint64>>("sonId");
        QTest::newRow("düzgün") << Json{{"son_id", 44}, {"zaman", 1000}} << std::optional<qint64>(44);
        QTest::newRow("eksi id 0 olur") << Json{{"son_id", -5}, {"zaman", 1000}} << std::optional<qint64>(0);
        QTest::newRow("metin id") << Json{{"son_id", "12"}, {"zaman", "1000"}} << std::optional<qint64>(12);
        QTest::newRow("zaman 0") << Json{{"son_id", 4}, {"zaman", 0}} << std::optional<qint64>();
        QTest::newRow("zaman eksi") << Json{{"son_id", 4}, {"zaman", -1}} << std::optional<qint64>();
        QTest::newRow("zaman yok") << Json{{"son_id", 4}} << std::optional<qint64>();
        QTest::newRow("zaman sayı değil") << Json{{"son_id", 4}, {"zaman", "dün"}} << std::optional<qint64>();
        QTest::newRow("son_id yok") << Json{{"zaman", 1000}} << std::optional<qint64>();
        QTest::newRow("nesne değil") << Json(44) << std::optional<qint64>();
    }
    void izOkuma() {
        QFETCH(Json, deger);
        QFETCH(std::optional<qint64>, sonId);
        const std::optional<PyIz> iz = PyIz::coz(deger);
        QCOMPARE(iz.has_value(), sonId.has_value());
        if (iz) {
            QCOMPARE(iz->sonId, *sonId);
            // Rows that give a trace use the time 1000, as a number or as text, so one constant
            // serves them.
            QCOMPARE(iz->zaman.toMSecsSinceEpoch(), 1000);
            // What is written has to read back as the same trace, also after an id was raised to 0
            // or converted from text.
            QCOMPARE(PyIz::coz(iz->json()), iz);
        }
    }

    // Preferences belong to the user on this computer, traces to the user in one company; keys
    // the store does not know stay in the file.
    void anahtarlarVeBilinmeyenler() {
        GeciciVeriKlasoru g;
        // "izler" is text here where an object belongs: the first trace written has to replace it,
        // while "baska" and the entry of user 9 must survive.
        g.veriDosyasiYaz(QString::fromLatin1(PyDosyaDeposu::kDosyaAdi),
                         R"({"baska":{"a":[1,2.0]},"izler":"bozuk","tercihler":{"9":{"siparis":false}}})");
        {
            // This store is gone before the next one opens the file, so the values below come from
            // disk and not from memory.
            PyDosyaDeposu depo(dosyaYolu(g));
            bekle(depo.tercihYaz(7, PyTercih{.siparis = true, .soru = false}));
            bekle(depo.izYaz(7, 3, PyIz{.sonId = 50, .zaman = kZaman}));
        }
        PyDosyaDeposu depo(dosyaYolu(g));
        QCOMPARE(bekle(depo.tercih(7)), (PyTercih{.siparis = true, .soru = false}));
        QCOMPARE(bekle(depo.tercih(9)), (PyTercih{.siparis = false, .soru = true}));
        QCOMPARE(bekle(depo.iz(7, 3)), (std::optional<PyIz>(PyIz{.sonId = 50, .zaman = kZaman})));
        QVERIFY(!bekle(depo.iz(7, 4)));
        // The same two numbers swapped: company 7 of user 3 is another key.
        QVERIFY(!bekle(depo.iz(3, 7)));
        const Json dosya = dosyaJson(depo.yol());
        // Compared as text, so that 2.0 rewritten as 2 would show.
        QCOMPARE(dosya.at("baska").dump(), std::string(R"({"a":[1,2.0]})"));
        QCOMPARE(dosya.at("surum"), Json(1));
    }

    void okunamayanDosyaBosSayilir() {
        GeciciVeriKlasoru g;
        // Cut off in the middle of a value, so the text does not parse.
        g.veriDosyasiYaz(QString::fromLatin1(PyDosyaDeposu::kDosyaAdi),
                         "{\"tercihler\":{\"7\":{\"siparis\":fal");
        PyDosyaDeposu depo(dosyaYolu(g));
        // Has to be announced before the read; the test also fails if the message does not come.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("durum dosyası okunamadı")));
        QCOMPARE(bekle(depo.tercih(7)), PyTercih{});
        QVERIFY(!bekle(depo.iz(7, 3)));
    }

    // Changes asked for while a write runs fold into one more write of the latest content.
    void yazimlarKatlanir() {
        GeciciVeriKlasoru g;
        PyDosyaDeposu depo(dosyaYolu(g));
        // Loads the file first, so that the count starts from a store that has read but not
        // written.
        bekle(depo.tercih(1));
        QCOMPARE(depo.yazimSayisi(), 0);
        auto ilk = depo.izYaz(7, 3, PyIz{.sonId = 1, .zaman = kZaman});
        auto ikinci = depo.izYaz(7, 3, PyIz{.sonId = 2, .zaman = kZaman});
        auto ucuncu = depo.izYaz(7, 3, PyIz{.sonId = 3, .zaman = kZaman});
        bekle(std::move(ikinci));
        bekle(std::move(ucuncu));
        bekle(std::move(ilk));
        // The first change starts a write; the second and third arrive while it runs and share the
        // next one, which makes two writes for three changes. The calls are awaited out of order
        // because each has to finish whatever the others do.
        QCOMPARE(depo.yazimSayisi(), 2);
        QCOMPARE(dosyaJson(depo.yol()).at("izler").at("7:3").at("son_id"), Json(3));
    }

    // A writer killed at any moment leaves the old file or the new one: the watermarks and the
    // switched-off kinds survive a crash.
    void oldurulenYazici_data() {
        QTest::addColumn<int>("beklemeMs");
        for (int ms : {1, 7, 23})
            QTest::addRow("%d ms", ms) << ms;
    }
    void oldurulenYazici() {
        QFETCH(int, beklemeMs);
        GeciciVeriKlasoru g;
        const QString yol = dosyaYolu(g);
        Json icerik{{"tercihler", {{"7", PyTercih{.siparis = true, .soru = false}.json()}}},
                    {"izler", Json::object()}};
        // Two thousand traces make the file large, so that writing it takes long enough for the
        // kill to land inside a write.
        for (int i = 0; i < 2000; ++i)
            icerik["izler"][std::to_string(i) + ":1"] = PyIz{.sonId = i, .zaman = kZaman}.json();
        const QByteArray eski = PyDosyaDeposu::kodla(icerik);
        // The new content differs by this one entry. The keys above end in ":1", so 7:3 is not
        // among them.
        icerik["izler"]["7:3"] = PyIz{.sonId = 999, .zaman = kZaman}.json();
        const QByteArray yeni = PyDosyaDeposu::kodla(icerik);
        QVERIFY(ozelDosyayaYaz(yol, eski));
        // The writer swaps the two contents, old on odd rounds and new on even ones, so a mix of
        // both or a cut-off file matches neither.
        const QByteArray kalan =
            yaziciOldurulunce(yol, yeni, beklemeMs, [&](int i) { ozelDosyayaYaz(yol, i % 2 ? eski : yeni); });
        QVERIFY2(kalan == eski || kalan == yeni, kalan.left(80).constData());
    }

    void tercihNotifier() {
        GeciciVeriKlasoru g;
        g.veriDosyasiYaz(QString::fromLatin1(PyDosyaDeposu::kDosyaAdi),
                         R"({"tercihler":{"7":{"siparis":false,"soru":true}}})");
        PyDosyaDeposu depo(dosyaYolu(g));
        PyTercihNotifier n(depo);
        n.ayarla(PyTercih{.siparis = false, .soru = false}); // nobody signed in: nothing happens
        QCOMPARE(n.deger(), PyTercih{});
        // Attached after the call with nobody signed in. The three signals counted at the end are
        // the load for user 7, the switched-off questions and the sign-out.
        QSignalSpy degisti(&n, &PyTercihNotifier::degisti);
        n.kullaniciDegisti(7);
        QVERIFY(QTest::qWaitFor([&] { return !n.deger().siparis; }));
        n.soruAyarla(false);
        // The value changes at once, before the file is written.
        QCOMPARE(n.deger(), (PyTercih{.siparis = false, .soru = false}));
        // Exactly one write: neither the choice made with nobody signed in nor the load caused
        // one.
        QVERIFY(QTest::qWaitFor([&] { return depo.yazimSayisi() == 1; }));
        n.kullaniciDegisti(std::nullopt);
        QCOMPARE(n.deger(), PyTercih{});
        QCOMPARE(degisti.size(), 3);
    }

    // A choice the file cannot take (a folder stands in its place) is reported, and the stored
    // preferences come back.
    void yazilamayanSecimGeriDoner() {
        GeciciVeriKlasoru g;
        const QString yol = dosyaYolu(g);
        // A folder at the file's own path makes the write fail.
        QVERIFY(QDir().mkpath(yol));
        PyDosyaDeposu depo(yol);
        PyTercihNotifier n(depo);
        n.kullaniciDegisti(7);
        // The load has to be over before the pool is blocked below, or the read would be held up
        // along with the write.
        QVERIFY(QTest::qWaitFor([&] { return depo.icerik().has_value(); }));
        QSignalSpy kaydedilemedi(&n, &PyTercihNotifier::kaydedilemedi);
        // Held until the choice is seen: a failed write that has already ended when it is awaited
        // takes the choice back within the same call.
        test::HavuzTikaci tikac(arkaPlanHavuzu());
        n.siparisAyarla(false);
        QCOMPARE(n.deger().siparis, false);
        tikac.ac();
        QVERIFY(kaydedilemedi.wait(5000));
        QVERIFY(QTest::qWaitFor([&] { return n.deger().siparis; }));
        // The store has dropped the failed choice too, not just the notifier.
        QCOMPARE(bekle(depo.tercih(7)), PyTercih{});
    }

    // The user switches questions off while the file is still being read: the choice stays.
    void okumaSirasindakiSecimKazanir() {
        GeciciVeriKlasoru g;
        g.veriDosyasiYaz(QString::fromLatin1(PyDosyaDeposu::kDosyaAdi),
                         R"({"tercihler":{"7":{"siparis":false,"soru":true}}})");
        PyDosyaDeposu depo(dosyaYolu(g));
        PyTercihNotifier n(depo);
        // Blocked before the user is set, so the read is still pending when the choice is made.
        test::HavuzTikaci tikac(arkaPlanHavuzu());
        n.kullaniciDegisti(7);
        n.soruAyarla(false);
        // Orders show the default, on, because the stored false has not been read yet.
        QCOMPARE(n.deger(), (PyTercih{.siparis = true, .soru = false}));
        tikac.ac();
        QVERIFY(QTest::qWaitFor([&] { return depo.yazimSayisi() == 1; }));
        // Leaves time for a late read result, which must not overwrite the choice.
        QTest::qWait(20);
        QCOMPARE(n.deger(), (PyTercih{.siparis = true, .soru = false}));
        // The whole pair as the user saw it is stored, so the file's earlier false for orders is
        // replaced as well.
        QCOMPARE(bekle(depo.tercih(7)), (PyTercih{.siparis = true, .soru = false}));
    }
};

} // namespace tst_py_dosya_deposu

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_py_dosya_deposu::TstPyDosyaDeposu)
#include "tst_py_dosya_deposu.moc"
