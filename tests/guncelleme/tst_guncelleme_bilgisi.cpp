/*
 * Tests how an update reply is judged and described: version comparison, reading the JSON envelope
 * into GuncellemeBilgisi, the rules for download and browser addresses, and the progress and card
 * texts. The helpers cevap and teklif build a valid offer in which a row changes single fields, so
 * each result can be traced to that change. Everything works on values in memory, with no server
 * or download, and 0.8.3 serves as the running version.
 */
#include "app/guncelleme/guncelleme_bilgisi.h"
#include "app/guncelleme/guncelleme_kapisi.h"
#include "app/guncelleme/guncelleme_metinleri.h"
#include "app/guncelleme/guncelleme_servisi.h"
#include "tests/destek/meta_tipleri.h"

#include <QtTest>

using namespace tarvix;

namespace tst_guncelleme_bilgisi {

namespace {

// The loopback address is listed so that the plain http rows can pass; a remote host on the list
// still needs https.
const QStringList kHostlar{QStringLiteral("guncelleme.tarvix.example"), QStringLiteral("127.0.0.1")};
const QString kAdres = QStringLiteral("https://guncelleme.tarvix.example/Tarvix-Beta-0.9.0-linux.tar.gz");
// 64 hexadecimal digits, the length of a SHA-256 in text. Lower case is deliberate input: accepted
// offers are expected to return it in upper case.
const QString kOzet = QString(64, u'a');

Json cevap(Json data) {
    return Json{{"success", true}, {"data", std::move(data)}};
}

// Starts from an offer that would be accepted and lays ek over it. A key in ek replaces the
// default, so teklif({{"version", "0.8.3-beta"}}) keeps the address and hash, while a new key such
// as "mandatory" is added.
Json teklif(Json ek = Json::object()) {
    Json data = {{"update_available", true},
                 {"version", "0.9.0"},
                 {"download_url", kAdres.toStdString()},
                 {"sha256", kOzet.toStdString()}};
    for (auto it = ek.begin(); it != ek.end(); ++it)
        data[it.key()] = it.value();
    return cevap(std::move(data));
}

} // namespace

} // namespace tst_guncelleme_bilgisi

// Lets Qt Test store the optional in a table column. It must be at global scope and come before
// the addColumn call that uses the type.
Q_DECLARE_METATYPE(std::optional<tarvix::GuncellemeAsamasi>)

namespace tst_guncelleme_bilgisi {

class TstGuncellemeBilgisi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Three numeric parts count. A missing or non-numeric part is 0, so "0.9" equals 0.9.0 and
    // "0.x.5" equals 0.0.5; a suffix, a fourth part and text after a space are ignored.
    void surumKarsilastirma_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("sonuc");
        QTest::newRow("eşit") << "0.8.3"
                              << "0.8.3" << 0;
        QTest::newRow("beta eki") << "0.8.3-beta"
                                  << "0.8.3" << 0;
        QTest::newRow("yapı eki") << "0.8.3+12"
                                  << "0.8.3" << 0;
        QTest::newRow("dördüncü parça sayılmaz") << "0.8.3.7"
                                                 << "0.8.3" << 0;
        QTest::newRow("boşluktan sonrası") << " 0.8.3 (test)"
                                           << "0.8.3" << 0;
        // Parts are compared as numbers: as text, "0.8.10" would sort before "0.8.9".
        QTest::newRow("sayısal sıra") << "0.8.10"
                                      << "0.8.9" << 1;
        QTest::newRow("iki parça") << "0.9"
                                   << "0.8.3" << 1;
        QTest::newRow("eski") << "0.8.2"
                              << "0.8.3" << -1;
        QTest::newRow("harfli parça sıfır") << "0.x.5"
                                            << "0.0.5" << 0;
        QTest::newRow("boş") << ""
                             << "0.0.0" << 0;
        QTest::newRow("büyük ana sürüm") << "1.0.0"
                                         << "0.99.99" << 1;
    }
    void surumKarsilastirma() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, sonuc);
        QCOMPARE(surumKarsilastir(a, b), sonuc);
        // Swapping the arguments must flip the sign, so each row also tests the opposite direction
        // without a row of its own.
        QCOMPARE(surumKarsilastir(b, a), -sonuc);
    }

    // When gecerli is false there is no result at all, and when var is false an empty one;
    // yanitSatirlari stops at that point, so the later columns of such rows are filler.
    void yanitSatirlari_data() {
        QTest::addColumn<Json>("govde");
        QTest::addColumn<bool>("gecerli"); // an envelope with "success" true
        QTest::addColumn<bool>("var");
        QTest::addColumn<bool>("zorunlu");
        QTest::addColumn<QString>("ozet");
        QTest::addColumn<qint64>("boyut");
        QTest::addColumn<bool>("kurulabilir");

        QTest::newRow("teklif") << teklif() << true << true << false << kOzet.toUpper() << qint64(0) << true;
        QTest::newRow("envelope değil")
            << Json::array() << false << false << false << QString() << qint64(0) << false;
        QTest::newRow("success metin") << Json{{"success", "true"}, {"data", Json::object()}} << false
                                       << false << false << QString() << qint64(0) << false;
        QTest::newRow("güncelleme yok") << cevap({{"update_available", false}}) << true << false << false
                                        << QString() << qint64(0) << false;
        // Only a JSON true announces an update; the text "true" here and the number 1 in the next
        // row do not.
        QTest::newRow("update_available metin") << teklif({{"update_available", "true"}}) << true << false
                                                << false << QString() << qint64(0) << false;
        QTest::newRow("update_available 1")
            << teklif({{"update_available", 1}}) << true << false << false << QString() << qint64(0) << false;
        // The suffix is ignored in the comparison, so 0.8.3-beta is no newer than the running
        // 0.8.3 and the offer disappears.
        QTest::newRow("eki dışında aynı sürüm") << teklif({{"version", "0.8.3-beta"}}) << true << false
                                                << false << QString() << qint64(0) << false;
        // A refused address removes the offer even when it is marked mandatory, unlike a bad hash
        // further down.
        QTest::newRow("düz http") << teklif({{"download_url", "http://guncelleme.tarvix.example/a.tar.gz"},
                                             {"mandatory", true}})
                                  << true << false << false << QString() << qint64(0) << false;
        QTest::newRow("http yalnız bu bilgisayara")
            << teklif({{"download_url", "http://127.0.0.1:8787/a.tar.gz"}}) << true << true << false
            << kOzet.toUpper() << qint64(0) << true;
        QTest::newRow("izinsiz host") << teklif({{"download_url", "https://baska.example/a.tar.gz"}}) << true
                                      << false << false << QString() << qint64(0) << false;
        QTest::newRow("mandatory 1 zorunlu yapmaz")
            << teklif({{"mandatory", 1}}) << true << true << false << kOzet.toUpper() << qint64(0) << true;
        // The running 0.8.3 is below 0.8.4, which makes the update mandatory without a "mandatory"
        // field. In the next row the minimum equals the running version and nothing is forced.
        QTest::newRow("min_version zorunlu yapar") << teklif({{"min_version", "0.8.4"}}) << true << true
                                                   << true << kOzet.toUpper() << qint64(0) << true;
        QTest::newRow("min_version eski") << teklif({{"min_version", "0.8.3"}}) << true << true << false
                                          << kOzet.toUpper() << qint64(0) << true;
        QTest::newRow("63 haneli özet") << teklif({{"sha256", QString(63, u'A').toStdString()}}) << true
                                        << false << false << QString() << qint64(0) << false;
        // A bad hash hides an optional offer, but a mandatory one stays visible with its hash
        // emptied, so it is shown and cannot be installed.
        QTest::newRow("63 haneli özet, zorunlu")
            << teklif({{"sha256", QString(63, u'A').toStdString()}, {"mandatory", true}}) << true << true
            << true << QString() << qint64(0) << false;
        QTest::newRow("boyut metin") << teklif({{"size", "1048576"}}) << true << true << false
                                     << kOzet.toUpper() << qint64(1048576) << true;
        // The fraction is cut and not rounded: 1048576.9 gives 1048576. A size that cannot be read
        // becomes 0 in the next row and does not spoil the offer.
        QTest::newRow("boyut kesirli") << teklif({{"size", 1048576.9}}) << true << true << false
                                       << kOzet.toUpper() << qint64(1048576) << true;
        QTest::newRow("boyut okunamaz")
            << teklif({{"size", "çok"}}) << true << true << false << kOzet.toUpper() << qint64(0) << true;
    }
    void yanitSatirlari() {
        QFETCH(Json, govde);
        QFETCH(bool, gecerli);
        QFETCH(bool, var);
        QFETCH(bool, zorunlu);
        QFETCH(QString, ozet);
        QFETCH(qint64, boyut);
        QFETCH(bool, kurulabilir);
        const std::optional<GuncellemeBilgisi> bilgi =
            guncellemeYanitiOku(govde, QStringLiteral("0.8.3"), kHostlar);
        QCOMPARE(bilgi.has_value(), gecerli);
        // Ends the row here, as the checks below dereference the optional.
        if (!bilgi)
            return;
        QCOMPARE(bilgi->guncellemeVar, var);
        if (!var) {
            // Without an update no field of the reply may leak through: the result equals a
            // default-constructed one, even if the reply held a version or an address.
            QCOMPARE(*bilgi, GuncellemeBilgisi{});
            return;
        }
        QCOMPARE(bilgi->surum, QStringLiteral("0.9.0"));
        QCOMPARE(bilgi->zorunlu, zorunlu);
        QCOMPARE(bilgi->ozet, ozet);
        QCOMPARE(bilgi->dosyaBoyutu, boyut);
        QCOMPARE(bilgi->kurulabilir(kHostlar), kurulabilir);
    }

    void notlarVeAdres() {
        const std::optional<GuncellemeBilgisi> bilgi =
            guncellemeYanitiOku(teklif({{"notes", "  Hızlı kasa  "}, {"version", " 1.2.3 (test) "}}),
                                QStringLiteral("0.8.3"), kHostlar);
        QVERIFY(bilgi);
        QCOMPARE(bilgi->notlar, QStringLiteral("Hızlı kasa"));
        QCOMPARE(bilgi->surum, QStringLiteral("1.2.3 (test)"));
        QCOMPARE(bilgi->indirmeAdresi, kAdres);
        // Characters unfit for the file name turn into underscores one by one: the space and "("
        // give two in a row, and ")" gives the last one.
        QCOMPARE(GuncellemeServisi::arsivAdi(bilgi->surum),
                 QStringLiteral("Tarvix-Beta-1.2.3__test_-linux.tar.gz"));
    }

    // The browser rule is the stricter one: an http address on this computer may be downloaded
    // from but not opened in the browser.
    void adresKurallari_data() {
        QTest::addColumn<QString>("adres");
        QTest::addColumn<bool>("indirilir");
        QTest::addColumn<bool>("tarayicida");
        QTest::newRow("https izinli") << kAdres << true << true;
        QTest::newRow("büyük harf host") << "https://GUNCELLEME.tarvix.example/a" << true << true;
        // The scheme has to be written in lower case, while the host in the row above matches in
        // any case.
        QTest::newRow("HTTPS büyük harf şema") << "HTTPS://guncelleme.tarvix.example/a" << false << false;
        QTest::newRow("http yerel") << "http://127.0.0.1:9/a" << true << false;
        QTest::newRow("http uzak") << "http://guncelleme.tarvix.example/a" << false << false;
        QTest::newRow("başka host") << "https://kotu.example/a" << false << false;
        // A user name in front of an allowed host is enough to refuse the address.
        QTest::newRow("kullanıcı bilgisi") << "https://x@guncelleme.tarvix.example/a" << false << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false << false;
        QTest::newRow("boş") << "" << false << false;
    }
    void adresKurallari() {
        QFETCH(QString, adres);
        QFETCH(bool, indirilir);
        QFETCH(bool, tarayicida);
        QCOMPARE(indirmeAdresiUygunMu(adres, kHostlar), indirilir);
        QCOMPARE(tarayiciAdresiUygunMu(adres, kHostlar), tarayicida);
    }

    // Sizes of zero or less give an empty text, so a caller can leave the size out. One decimal is
    // shown below 100 MB and none from there on.
    void mb_data() {
        QTest::addColumn<qint64>("bayt");
        QTest::addColumn<QString>("metin");
        QTest::newRow("sıfır") << qint64(0) << "";
        QTest::newRow("eksi") << qint64(-5) << "";
        QTest::newRow("bir bayt") << qint64(1) << "0,0 MB";
        QTest::newRow("1 MB") << qint64(1048576) << "1,0 MB";
        QTest::newRow("2,5 MB") << qint64(1048576 * 5 / 2) << "2,5 MB";
        // The choice of format depends on the bytes and not on the rounded figure: one byte less
        // than 100 MB rounds to 100,0 but keeps its decimal.
        QTest::newRow("100 MB eksi bir bayt") << qint64(100) * 1048576 - 1 << "100,0 MB";
        QTest::newRow("100 MB") << qint64(100) * 1048576 << "100 MB";
        QTest::newRow("150 MB") << qint64(150) * 1048576 << "150 MB";
    }
    void mb() {
        QFETCH(qint64, bayt);
        QFETCH(QString, metin);
        QCOMPARE(mbMetni(bayt), metin);
    }

    // belirli tells whether the bar can show a share. It is true just for a download that has made
    // progress; checking and starting have a ratio of 1.0 and are still indefinite.
    void ilerlemeVeSurumSatiri_data() {
        QTest::addColumn<std::optional<GuncellemeAsamasi>>("asama");
        QTest::addColumn<double>("oran");
        QTest::addColumn<qint64>("alinan");
        QTest::addColumn<qint64>("toplam");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("belirli");
        using A = GuncellemeAsamasi;
        QTest::newRow("aşama yok") << std::optional<A>() << 0.0 << qint64(0) << qint64(0) << "" << false;
        QTest::newRow("hazırlanıyor")
            << std::optional<A>(A::indiriliyor) << 0.0 << qint64(0) << qint64(0) << "Hazırlanıyor…" << false;
        // The percentage is cut off, 0.429 giving 42 and not 43. With an unknown total the byte
        // counts are left out.
        QTest::newRow("toplamsız yüzde") << std::optional<A>(A::indiriliyor) << 0.429 << qint64(0)
                                         << qint64(0) << "İndiriliyor  %42" << true;
        QTest::newRow("baytlarla") << std::optional<A>(A::indiriliyor) << 0.5 << qint64(1048576)
                                   << qint64(2 * 1048576) << "İndiriliyor  %50  ·  1,0 MB / 2,0 MB" << true;
        QTest::newRow("doğrulanıyor") << std::optional<A>(A::dogrulaniyor) << 1.0 << qint64(0) << qint64(0)
                                      << "Dosya doğrulanıyor…" << false;
        QTest::newRow("başlatılıyor") << std::optional<A>(A::baslatiliyor) << 1.0 << qint64(0) << qint64(0)
                                      << "Kurulum başlatılıyor — uygulama kapanıp yeniden açılacak…" << false;
    }
    void ilerlemeVeSurumSatiri() {
        QFETCH(std::optional<GuncellemeAsamasi>, asama);
        QFETCH(double, oran);
        QFETCH(qint64, alinan);
        QFETCH(qint64, toplam);
        QFETCH(QString, metin);
        QFETCH(bool, belirli);
        GuncellemeDurumu d;
        d.asama = asama;
        d.oran = oran;
        d.alinan = alinan;
        d.toplam = toplam;
        QCOMPARE(ilerlemeMetni(d), metin);
        QCOMPARE(ilerlemeBelirli(d), belirli);
    }

    // Nothing here supplies 0.8.3, so both expected texts depend on a version held by the app and
    // have to change along with it. A size of 0 drops the MB part together with its separator.
    void kartSatiri() {
        GuncellemeDurumu d;
        d.bilgi.surum = QStringLiteral("0.9.0");
        QCOMPARE(kartSurumSatiri(d), QStringLiteral("Tarvix 0.9.0  (şu an 0.8.3)"));
        d.bilgi.dosyaBoyutu = 3 * 1048576;
        QCOMPARE(kartSurumSatiri(d), QStringLiteral("Tarvix 0.9.0  ·  3,0 MB  (şu an 0.8.3)"));
    }
};

} // namespace tst_guncelleme_bilgisi

#include "tests/destek/test_kaydi.h"
// Creates a core application without a GUI, so these tests need no display.
QTEST_GUILESS_MAIN(tst_guncelleme_bilgisi::TstGuncellemeBilgisi)
#include "tst_guncelleme_bilgisi.moc"
