// The report client against the stand-in: totals that agree with the invoices of the same
// period, the VAT carry chain the server sends and the same chain made by the client when it
// sends none, the tax quarters, the CSV export with its three forms of file name through a
// recorded save dialog, its download and write failures, the rights and the old server.
#include "app/ekranlar/muhasebe/raporlar/rapor_csv.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_istemci.h"
#include "app/ekranlar/muhasebe/tasiyici/rp_hata.h"
#include "app/ekranlar/muhasebe/tasiyici/rp_yetki.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/yakalanan_hata.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_rapor_demo {

namespace {

constexpr qint64 kSahip = 1, kRaporOkuyucu = 71, kRaporsuz = 98, kRaporcu = 100;

struct DemoSaati {
    DemoSaati() {
        rpSaatAyarla([] { return demo::demoSimdi(); });
    }
    // The clock is shared by the whole process; without clearing it here the setting would reach
    // the tests that run afterwards.
    ~DemoSaati() { rpSaatAyarla({}); }
};

void anahtar(DemoOturumu &d, const Json &ayar) {
    QString hata;
    QVERIFY2(d.sunucu.anahtarlar().guncelle(ayar, &hata), qPrintable(hata));
}

void demoPost(DemoOturumu &d, const char *yol, const QByteArray &govde) {
    QNetworkAccessManager ag;
    QNetworkRequest istek(d.sunucu.adres().resolved(QUrl(QString::fromLatin1(yol))));
    istek.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    // Declared after the manager, so the reply is destroyed first; the other way round the manager
    // would delete its child reply and the pointer would delete it again.
    std::unique_ptr<QNetworkReply> cevap(ag.post(istek, govde));
    QVERIFY(QTest::qWaitFor([&] { return cevap->isFinished(); }, 5000));
}

// Sum and count of the matching invoices; both stay 0 when none match.
struct Toplam {
    double matrah = 0;
    qint64 adet = 0;
};

// The invoices the stand-in counts (sales or purchases) between two days.
Toplam sayilan(DemoOturumu &d, bool giden, const QDate &a, const QDate &b) {
    // Both end days are included, and an invoice with any text in kapsamDisi is skipped, so the
    // result can be held against the report's totals.
    Toplam t;
    for (const demo::DemoFaturaOzeti &f : d.sunucu.faturalar()->ozetler())
        if (f.kapsamDisi.isEmpty() && f.giden == giden && f.tarih >= a && f.tarih <= b) {
            t.matrah += f.matrah;
            ++t.adet;
        }
    return t;
}

} // namespace

// The slots share no session, only the process-wide report clock, which three of them set through
// DemoSaati. The CSV tests pass in their own day instead.
class TstRaporDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void genelRapor() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kSahip));
        const DemoSaati saat;
        const QDate bugun = demo::demoBugun();
        // A quarter that ends today, across the turn of a year on some days.
        const RpDonemSecimi secim = RpDonemSecimi::ozel(bugun.addMonths(-3), bugun);
        const RpGenel g = bekle(raporIstemciProvider(*d.oturum).genel(secim));
        const Toplam gelir = sayilan(d, true, secim.baslangic, secim.bitis);
        const Toplam gider = sayilan(d, false, secim.baslangic, secim.bitis);
        // Without invoices on both sides the comparisons below would hold as 0 against 0 and show
        // nothing.
        QVERIFY(gelir.adet > 0 && gider.adet > 0);
        QCOMPARE(g.ozet.gelir.adet, gelir.adet);
        QVERIFY(qAbs(g.ozet.gelir.matrah - gelir.matrah) < 0.01);
        QVERIFY(qAbs(g.ozet.gider.matrah - gider.matrah) < 0.01);
        // The margin is doubled because the difference combines two totals, each allowed to be off
        // by 0.01.
        QVERIFY(qAbs(g.ozet.farkMatrah - (gelir.matrah - gider.matrah)) < 0.02);
        // Going back three months touches four calendar months: 5 December to 5 March covers
        // December, January, February and March.
        QCOMPARE(g.aylik.size(), 4);
        double aylikGelir = 0;
        for (const RpAylik &a : g.aylik)
            aylikGelir += a.gelirMatrah;
        QVERIFY(qAbs(aylikGelir - gelir.matrah) < 0.05);
        QCOMPARE(g.donem.baslangic, rpGun(secim.baslangic));
        QVERIFY(!g.donem.notlar.isEmpty());
        QVERIFY(!g.kapsamDisi.bos());
        // The quarter's orders of every channel under the channel table's names, the channels
        // adding up to the total; none failed, the one never set up marked so.
        QVERIFY(g.siparisCiro.mevcut);
        // Name and state are joined, as in "N11/ok", so one lookup checks both and a failure
        // message shows the whole list.
        QStringList kanallar;
        qint64 adet = 0;
        for (const RpKanalCiro &k : g.siparisCiro.kanallar) {
            kanallar << k.ad + u'/' + k.durum;
            adet += k.adet;
        }
        QVERIFY(g.siparisCiro.adet > 0);
        QCOMPARE(adet, g.siparisCiro.adet);
        QVERIFY2(kanallar.contains(u"Trendyol/ok") && kanallar.contains(u"Web Sitesi/ok") &&
                     kanallar.contains(u"N11/ok") && kanallar.contains(u"Trendruum/yapilandirilmamis") &&
                     !kanallar.join(u',').contains(u"/hata"),
                 qPrintable(kanallar.join(u',')));
        QVERIFY(g.siparisCiro.uyarilar.isEmpty());
        // The permissions that came with the report decide here although the first argument is
        // false; haklar checks the opposite case, a refusal with true.
        QVERIFY(rpAktarimIzni(false, g.izinler));
        // While n11's order list fails, n11 comes in error, left out of the total with a warning.
        anahtar(d, Json{{"hata_durumu", 503}, {"yol_oneki", "/pazaryeri/n11"}});
        const RpGenel arizali = bekle(raporIstemciProvider(*d.oturum).genel(secim));
        // The fault was set without a kalan count, so it is cleared explicitly as soon as the
        // faulty report has been read.
        anahtar(d, Json{{"sifirla", true}});
        const auto n11 =
            std::find_if(arizali.siparisCiro.kanallar.cbegin(), arizali.siparisCiro.kanallar.cend(),
                         [](const RpKanalCiro &k) { return k.ad == u"N11"; });
        QVERIFY(n11 != arizali.siparisCiro.kanallar.cend());
        QCOMPARE(n11->durum, QStringLiteral("hata"));
        QCOMPARE(arizali.siparisCiro.uyarilar.size(), 1);
        // Strictly less, so this also needs n11 to have at least one order in the chosen period.
        QVERIFY(arizali.siparisCiro.adet < g.siparisCiro.adet);
    }

    // The server's chain, and the client's own when the server leaves the carry figures and the
    // summary out: the same months and the same summary.
    void kdvZinciri() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kSahip));
        const DemoSaati saat;
        RaporIstemci &c = raporIstemciProvider(*d.oturum);
        const int gecen = demo::demoBugun().year() - 1;
        // One pass without a month and one for July. The answer lists twelve months both times, so
        // choosing a month does not shorten the chain.
        for (const std::optional<int> ay : {std::optional<int>(), std::optional<int>(7)}) {
            const RpKdvSecimi secim{gecen, ay};
            const RpKdv sunucu = bekle(c.kdv(secim));
            QCOMPARE(sunucu.aylar.size(), 12);
            // Last year's opening carry-over is the active record of 14,250.40.
            QVERIFY(!sunucu.acilisUyarisi());
            QCOMPARE(sunucu.aylar.at(0).devredenGiris, 14250.40);
            QCOMPARE(sunucu.aylar.at(0).devredenKaynak, QStringLiteral("tanimli"));
            QCOMPARE(sunucu.acilis.kdvBorcu, 3120.75);
            QVERIFY(!sunucu.kural.isEmpty());

            demoPost(d, "/_demo/raporlar", R"({"yalin":true})");
            const RpKdv istemci = bekle(c.kdv(secim));
            // Switched back at once, because the next pass and the read of this year both need the
            // full answer.
            demoPost(d, "/_demo/raporlar", R"({"yalin":false})");
            // The missing rule text shows that the lean answer really came. Without this check a
            // switch that did nothing would leave the server's chain compared with itself.
            QVERIFY(istemci.kural.isEmpty());
            QCOMPARE(istemci.aylar.size(), 12);
            for (int i = 0; i < 12; ++i) {
                // Compared month by month, not just at the end of the year, so a wrong carry shows
                // in the month where it starts.
                const RpKdvAy &a = sunucu.aylar.at(i), &b = istemci.aylar.at(i);
                QCOMPARE(b.devredenGiris, a.devredenGiris);
                QCOMPARE(b.odenecek, a.odenecek);
                QCOMPARE(b.devredenCikis, a.devredenCikis);
                QCOMPARE(b.durum(), a.durum());
            }
            // The summary is compared in both passes, so the client's own version is checked for
            // the whole year and for a single month.
            QCOMPARE(istemci.ozet.odenecek, sunucu.ozet.odenecek);
            QCOMPARE(istemci.ozet.devredenCikis, sunucu.ozet.devredenCikis);
            QCOMPARE(istemci.ozet.devredenGiris, sunucu.ozet.devredenGiris);
            QCOMPARE(istemci.ozet.sonuc, sunucu.ozet.sonuc);
            QCOMPARE(istemci.ozet.sonAyOdenecek, sunucu.ozet.sonAyOdenecek);
        }
        // This year has no opening record: the band's case, with the server's own warning.
        const RpKdv buYil = bekle(c.kdv(RpKdvSecimi::varsayilan(demo::demoBugun())));
        QVERIFY(!buYil.acilis.tanimli);
        QVERIFY(buYil.acilisUyarisi());
        // The current year stops at the running month: on 5 March the list has three entries.
        QCOMPARE(buYil.aylar.size(), demo::demoBugun().month());
        // Other warnings may stand beside it; one tied to the opening figure is enough.
        QVERIFY(std::any_of(buYil.uyarilar.begin(), buYil.uyarilar.end(),
                            [](const RpUyari &u) { return u.acilisIle(); }));
    }

    void vergiRaporu() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kSahip));
        const DemoSaati saat;
        const int gecen = demo::demoBugun().year() - 1;
        const RpVergi v = bekle(raporIstemciProvider(*d.oturum).vergi(gecen));
        QCOMPARE(v.yil, gecen);
        QCOMPARE(v.ceyrekler.size(), 4);
        QVERIFY(v.kumulatifVar());
        // Index 3 is the October to December quarter, which has no return of its own even though
        // the year is over.
        QVERIFY(!v.ceyrekler.at(3).beyanVar);
        QCOMPARE(v.profil.oranMetni(), QStringLiteral("%25"));
        const Toplam gelir = sayilan(d, true, QDate(gecen, 1, 1), QDate(gecen, 12, 31));
        QVERIFY(qAbs(v.gelir - gelir.matrah) < 0.01);
        // The rate applies to the tax base and not to the income: a base of 100,000 gives an
        // estimate of 25,000.
        QVERIFY(qAbs(v.tahmini - v.matrah * 0.25) < 0.01);
        QVERIFY(!v.notlar.isEmpty());
    }

    // (report, query, chosen path) → the suggested name, the written path, the toast.
    void csv_data() {
        QTest::addColumn<QString>("rapor");
        QTest::addColumn<QString>("secilen");
        QTest::addColumn<QString>("onerilen"); // "*" : the year
        QTest::addColumn<QString>("yazilan");
        // The starred form only, with Turkish letters.
        QTest::newRow("genel yildizli") << "genel"
                                        << "ozet"
                                        << "genel-rapor-2025-01-01_2025-03-31-özet.csv"
                                        << "ozet.csv";
        // The ending is matched without regard to case, so kdv.CSV is kept as chosen, while ozet
        // in the row above is written as ozet.csv.
        QTest::newRow("kdv duz") << "kdv"
                                 << "kdv.CSV"
                                 << "kdv-raporu-2025.csv"
                                 << "kdv.CSV";
        // No name: the report and the injected day.
        QTest::newRow("vergi adsiz") << "vergi"
                                     << "v.csv"
                                     << "rapor-vergi-20250305.csv"
                                     << "v.csv";
    }
    void csv() {
        QFETCH(QString, rapor);
        QFETCH(QString, secilen);
        QFETCH(QString, onerilen);
        QFETCH(QString, yazilan);
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kRaporcu));
        QTemporaryDir klasor;
        QStringList sorulan;
        // Stands in for the save dialog and the calendar. The dialog function records the
        // suggested name and answers with a path in the temporary folder; the fixed day makes the
        // fallback name predictable. It captures local variables by reference, so they must live
        // until the export has finished, which bekle waits for.
        const RpCsvOrtam ortam{.yolSor =
                                   [&](const QString &ad) {
                                       sorulan << ad;
                                       return klasor.filePath(secilen);
                                   },
                               .bugun =
                                   [] {
                                       return QDate(2025, 3, 5);
                                   }};
        const Json sorgu = rapor == u"genel" ? Json{{"baslangic", "2025-01-01"}, {"bitis", "2025-03-31"}}
                           : rapor == u"kdv" ? Json{{"yil", 2025}}
                                             : Json{{"yil", 2025}};
        // A QPointer turns null when its object is destroyed, so this one has to outlive the
        // export.
        QObject bekci;
        const RpCsvSonucu s = bekle(
            rpCsvAktar(raporIstemciProvider(*d.oturum), rapor, sorgu, ortam, QPointer<QObject>(&bekci)));
        // Comparing the whole list also proves that the dialog was opened exactly once.
        QCOMPARE(sorulan, QStringList{onerilen});
        QCOMPARE(s.tur, RpCsvSonucu::Tur::kaydedildi);
        QCOMPARE(s.baslik, QStringLiteral("CSV kaydedildi"));
        QCOMPARE(s.yol, klasor.filePath(yazilan));
        QCOMPARE(s.metin, s.yol);
        QFile f(s.yol);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The file must begin with the UTF-8 byte order mark, by which spreadsheet programs
        // recognise the encoding and show the Turkish letters correctly.
        QVERIFY(f.readAll().startsWith("\xEF\xBB\xBF"));
    }

    void csvHatalari() {
        DemoOturumu okuyucu(DemoOturumu::ogleAyarlari());
        QVERIFY(okuyucu.kur(kRaporOkuyucu));
        QObject bekci;
        // Counts the dialogs, to show whether an export got as far as asking for a path.
        int soruldu = 0;
        RpCsvOrtam ortam{.yolSor =
                             [&](const QString &) {
                                 ++soruldu;
                                 // The folder does not exist, so an export that gets past the
                                 // download fails on writing.
                                 return QStringLiteral("/yok/olan/klasor/r.csv");
                             },
                         .bugun =
                             [] {
                                 return QDate(2025, 3, 5);
                             }};
        // The report reader may read but not export: the download fails, nothing is asked.
        RpCsvSonucu s = bekle(rpCsvAktar(raporIstemciProvider(*okuyucu.oturum), QStringLiteral("kdv"),
                                         Json{{"yil", 2025}}, ortam, QPointer<QObject>(&bekci)));
        QCOMPARE(s.tur, RpCsvSonucu::Tur::indirilemedi);
        QCOMPARE(s.baslik, QStringLiteral("CSV indirilemedi"));
        QVERIFY(!s.metin.isEmpty());
        // The download comes before the question, so a refused export never makes the user choose
        // a file.
        QCOMPARE(soruldu, 0);
        QVERIFY(!rpYetki(*okuyucu.oturum).raporAktar);
        QVERIFY(rpYetki(*okuyucu.oturum).raporGor);

        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kRaporcu));
        // A server fault on the export.
        anahtar(d, Json{{"hata_durumu", 500}, {"yol_oneki", "/raporlar/kdv/disa-aktar"}, {"kalan", 1}});
        s = bekle(rpCsvAktar(raporIstemciProvider(*d.oturum), QStringLiteral("kdv"), Json{{"yil", 2025}},
                             ortam, QPointer<QObject>(&bekci)));
        QCOMPARE(s.tur, RpCsvSonucu::Tur::indirilemedi);
        // A folder that is not there: the write fails with its own title.
        s = bekle(rpCsvAktar(raporIstemciProvider(*d.oturum), QStringLiteral("kdv"), Json{{"yil", 2025}},
                             ortam, QPointer<QObject>(&bekci)));
        QCOMPARE(s.tur, RpCsvSonucu::Tur::kaydedilemedi);
        QCOMPARE(s.baslik, QStringLiteral("CSV kaydedilemedi"));
        QVERIFY2(s.metin.startsWith(QStringLiteral("Dosya yazılamadı: ")), qPrintable(s.metin));
        // A cancelled dialog ends it silently.
        ortam.yolSor = [](const QString &) {
            return QString();
        };
        s = bekle(rpCsvAktar(raporIstemciProvider(*d.oturum), QStringLiteral("kdv"), Json{{"yil", 2025}},
                             ortam, QPointer<QObject>(&bekci)));
        // Cancelling has its own result, distinct from both failures, so a caller can stay quiet
        // about it.
        QCOMPARE(s.tur, RpCsvSonucu::Tur::iptal);
    }

    void haklar() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kRaporsuz));
        // hatasi hands the failure over as a value and istisna picks out an RpHata. The test of h
        // comes first, because another outcome would leave nothing to ask.
        const auto h = istisna<RpHata>(bekle(hatasi(raporIstemciProvider(*d.oturum).vergi(2025))));
        QVERIFY(h && h->yetkiReddi());
        // The rights known on the client agree with the refusal that the server gave.
        QVERIFY(!rpYetki(*d.oturum).raporGor);

        DemoOturumu okuyucu(DemoOturumu::ogleAyarlari());
        QVERIFY(okuyucu.kur(kRaporOkuyucu));
        // The reader does get the report itself; the permissions inside it are what withhold the
        // export.
        const RpKdv k = bekle(raporIstemciProvider(*okuyucu.oturum).kdv(RpKdvSecimi{2025, std::nullopt}));
        QVERIFY(!rpAktarimIzni(true, k.izinler));
    }

    void eskiSunucu() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kSahip));
        demoPost(d, "/_demo/muhasebe", R"({"eski_sunucu":true})");
        const auto h = istisna<RpHata>(
            bekle(hatasi(raporIstemciProvider(*d.oturum).genel(RpDonemSecimi::varsayilan()))));
        QVERIFY(h && h->ucYok());
    }
};

} // namespace tst_rapor_demo

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_rapor_demo::TstRaporDemo)
#include "tst_rapor_demo.moc"
