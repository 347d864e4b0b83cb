// The finance, cash-flow, projection and ageing reports against the stand-in: totals that agree
// with the invoices and accounts they come from, foreign-currency invoices listed apart and kept
// out, both cash-flow modes, the projection's horizon, the ageing buckets adding up to each row
// and to the total, the limit marks, the CSV and the rights.
#include "app/ekranlar/muhasebe/raporlar/rapor_istemci.h"
#include "app/ekranlar/muhasebe/tasiyici/rp_hata.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/yakalanan_hata.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_rapor_nakit_vade_demo {

namespace {

// The ids differ in what the tests expect of them: kSahip reads the reports checked below,
// kRaporcu can export, kRaporOkuyucu can read the ageing report but is refused its export, and
// kRaporsuz is refused a report outright.
constexpr qint64 kSahip = 1, kRaporOkuyucu = 71, kRaporsuz = 98, kRaporcu = 100;

// Puts the report module on the demo's clock, so that "today" in a report and demoBugun() in the
// test are the same day. The destructor clears it even when a failed QVERIFY returns early. It
// sets an empty clock, not the previous one, so two guards must not be nested.
struct NvDemoSaati {
    NvDemoSaati() {
        rpSaatAyarla([] { return demo::demoSimdi(); });
    }
    ~NvDemoSaati() { rpSaatAyarla({}); }
};

} // namespace

// Each slot signs in through its own DemoOturumu, so no test depends on the order of the others.
// The expected figures come from the demo server's own invoices or from sums within the report,
// not from fixed amounts, because the periods move with the demo's day.
class TstRaporNakitVadeDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void finans() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kSahip));
        const NvDemoSaati saat;
        const QDate bugun = demo::demoBugun();
        const RpDonemSecimi secim = RpDonemSecimi::ozel(bugun.addYears(-2), bugun);
        const RpFinans f = bekle(raporIstemciProvider(*d.oturum).finans(secim));
        double gider = 0, dovizBrut = 0;
        qint64 dovizAdet = 0;
        // Rebuilds the expected figures from the server's invoices. Both ends of the period count.
        // An incoming invoice with an empty kapsamDisi goes into the expense total, while a
        // "doviz" one goes into the foreign sums whichever its direction.
        for (const demo::DemoFaturaOzeti &o : d.sunucu.faturalar()->ozetler()) {
            if (o.tarih < secim.baslangic || o.tarih > secim.bitis)
                continue;
            if (o.kapsamDisi.isEmpty() && !o.giden)
                gider += o.brut;
            if (o.kapsamDisi == u"doviz") {
                dovizBrut += o.brut;
                ++dovizAdet;
            }
        }
        QVERIFY(qAbs(f.gelirGider.gider.brut - gider) < 0.05);
        // The largest incoming invoices: at most ten, biggest first, each with its number and
        // its account's name, none foreign.
        QVERIFY(!f.enBuyukFaturalar.isEmpty() && f.enBuyukFaturalar.size() <= 10);
        // Checks the order by neighbours, so equal amounts may follow one another in either order.
        for (qsizetype i = 0; i < f.enBuyukFaturalar.size(); ++i) {
            const RpBuyukFatura &b = f.enBuyukFaturalar[i];
            QVERIFY(b.id > 0 && !b.faturaNo.isEmpty() && !b.unvan.isEmpty());
            QCOMPARE(b.paraBirimi, QStringLiteral("TRY"));
            if (i > 0)
                QVERIFY(f.enBuyukFaturalar[i - 1].tutar >= b.tutar);
        }
        // Foreign-currency invoices are listed by currency and direction, not added in.
        QVERIFY(dovizAdet > 0);
        double listelenen = 0;
        qint64 adet = 0;
        for (const RpDoviz &x : f.doviz) {
            QVERIFY(x.yabanci());
            QVERIFY(x.yon == u"gelir" || x.yon == u"gider");
            listelenen += x.tutar;
            adet += x.adet;
        }
        // The listed groups must account for the same invoices as the server's list. Counts
        // compare exactly, while the amounts are sums of doubles and get a tolerance.
        QCOMPARE(adet, dovizAdet);
        QVERIFY(qAbs(listelenen - dovizBrut) < 0.05);
        // The first argument is false and the answer must be true, so the permission has to come
        // from the rights that arrived with the report.
        QVERIFY(rpAktarimIzni(false, f.izinler));
    }

    // Asks for the same period in both modes, so that differences between the two answers come
    // from the mode alone.
    void nakitIkiKip() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kSahip));
        const NvDemoSaati saat;
        const QDate bugun = demo::demoBugun();
        // Five months back to two months ahead, with the current month, makes 5 + 1 + 2 = 8
        // calendar months, the number of rows expected below. With a June day these are January to
        // August.
        const RpDonemSecimi secim = RpDonemSecimi::ozel(bugun.addMonths(-5), bugun.addMonths(2));
        RaporIstemci &c = raporIstemciProvider(*d.oturum);
        const RpNakit nakit = bekle(c.nakitAkis(secim, QStringLiteral("nakit")));
        const RpNakit tahakkuk = bekle(c.nakitAkis(secim, QStringLiteral("tahakkuk")));
        QCOMPARE(nakit.mod, QStringLiteral("nakit"));
        QCOMPARE(tahakkuk.mod, QStringLiteral("tahakkuk"));
        QCOMPARE(nakit.aylik.size(), 8);
        QCOMPARE(tahakkuk.aylik.size(), 8);
        // Realised cash is the cash boxes' and banks' movements, by kind; the closing balance is
        // the opening one moved by the period's net.
        QVERIFY(nakit.toplamGiris() > 0 && nakit.toplamCikis() > 0);
        QVERIFY(qAbs(nakit.donemSonu() - (nakit.acilis + nakit.toplamGiris() - nakit.toplamCikis())) < 0.1);
        // The account count is optional, so it is tested for presence before it is dereferenced.
        QVERIFY(nakit.hesapSayisi && *nakit.hesapSayisi > 0);
        QStringList turler;
        for (const RpNakitTur &t : nakit.turler)
            turler << t.tur;
        QVERIFY2(turler.contains(QStringLiteral("tahsilat")) && turler.contains(QStringLiteral("masraf")),
                 qPrintable(turler.join(u',')));
        // The list of biggest expenses belongs to the accrual mode: the cash answer must leave it
        // empty, the accrual answer must fill it with at most ten.
        QVERIFY(nakit.enBuyukGiderler.isEmpty());
        QVERIFY(!tahakkuk.enBuyukGiderler.isEmpty() && tahakkuk.enBuyukGiderler.size() <= 10);
        // The months after today hold only the open amounts falling due in them.
        QVERIFY(tahakkuk.beklenenVar());
        // Codes of the form yyyy-MM sort as text in date order, so "2025-10" > "2025-09" holds.
        // The current month is not greater than itself and is left out, as it may already have
        // receipts.
        for (const RpNakitAy &a : nakit.aylik)
            if (a.kod > bugun.toString(QStringLiteral("yyyy-MM")))
                QCOMPARE(a.giris, 0.0);
    }

    void projeksiyon_data() {
        QTest::addColumn<int>("gun");
        for (const int g : {30, 60, 90, 180})
            QTest::addRow("%d gün", g) << g;
    }
    // Runs once for each horizon in projeksiyon_data, with a new session each time.
    void projeksiyon() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kSahip));
        const NvDemoSaati saat;
        QFETCH(int, gun);
        const QDate bugun = demo::demoBugun();
        const RpProjeksiyon p = bekle(raporIstemciProvider(*d.oturum).nakitProjeksiyon(gun));
        // rpGun writes yyyy-MM-dd, which is why the day checks in the loop can compare text. Today
        // and the last day of the horizon are both allowed.
        QCOMPARE(p.bitis, rpGun(bugun.addDays(gun)));
        double giris = 0;
        for (const RpProjeksiyonGun &g : p.gunler) {
            QVERIFY(g.tarih >= rpGun(bugun) && g.tarih <= p.bitis);
            giris += g.giris;
        }
        // The daily receipts must add up to the total shown. The payments are checked through the
        // balance: opening plus receipts less payments gives the closing one.
        QVERIFY(qAbs(giris - p.giris) < 0.05);
        QVERIFY(qAbs(p.bitisBakiye - (p.baslangicBakiye + p.giris - p.cikis)) < 0.05);
        // Every item opens its invoice in the program.
        for (const RpProjeksiyonKalemi &k : p.kalemler())
            QVERIFY(k.rota.startsWith(u"/faturalar/detay?id="));
        QVERIFY(p.gecikmisAdet > 0);
    }

    // Checks the report at three levels: a row's buckets against its balance, the rows against the
    // report's buckets, and those buckets against the report's balance.
    void vadeAnalizi() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kSahip));
        const NvDemoSaati saat;
        const RpVade v = bekle(raporIstemciProvider(*d.oturum).vadeAnalizi({}));
        QCOMPARE(v.tarih, rpGun(demo::demoBugun()));
        QVERIFY(v.satirlar.size() > 5);
        RpKova toplam;
        qint64 asan = 0;
        for (const RpVadeSatiri &s : v.satirlar) {
            QVERIFY(s.id > 0 && !s.ad.isEmpty());
            QVERIFY2(qAbs(s.kova.toplam() - s.bakiye) < 0.05, qPrintable(s.ad));
            toplam.gelmemis += s.kova.gelmemis;
            toplam.g90_arti += s.kova.g90_arti;
            toplam.tarihsiz += s.kova.tarihsiz;
            // limitAsildi() adds one for an account over its limit and nothing otherwise, giving
            // the count compared with v.limitAsan.
            asan += s.limitAsildi();
        }
        // The tolerance is wider than for a single row, because small rounding differences can add
        // up over the rows.
        QVERIFY(qAbs(toplam.gelmemis - v.kova.gelmemis) < 0.5);
        QVERIFY(qAbs(toplam.tarihsiz - v.kova.tarihsiz) < 0.5);
        QVERIFY(qAbs(v.bakiye - v.kova.toplam()) < 0.05);
        // Some accounts over their limit, some without a term or a limit, some owed to.
        QVERIFY(asan > 0);
        QCOMPARE(v.limitAsan, asan);
        QVERIFY(!v.vadeTanimsiz && !v.limitTanimsiz);
        // The report counts more accounts than it lists as rows, so the row count cannot stand in
        // for cariSayisi.
        QVERIFY(v.cariSayisi > qint64(v.satirlar.size()));
        QVERIFY(!v.borclar.isEmpty());
        for (const RpBorcSatiri &b : v.borclar)
            QVERIFY(b.tutar > 0);
        QVERIFY(!v.kural.isEmpty());
    }

    // Goes through three users in turn: one who may export, one who may read but not export, and
    // one refused the report itself.
    void csvVeHaklar() {
        DemoOturumu raporcu(DemoOturumu::ogleAyarlari());
        QVERIFY(raporcu.kur(kRaporcu));
        RaporIstemci &c = raporIstemciProvider(*raporcu.oturum);
        for (const char *rapor : {"finans", "nakit-akis", "vade-analizi"}) {
            const RpIndirme i = bekle(c.disaAktar(QString::fromLatin1(rapor), Json{{"mod", "tahakkuk"}}));
            // The three bytes are the UTF-8 byte order mark. More than one line end means that the
            // file holds more than a single header line.
            QVERIFY2(i.baytlar.startsWith("\xEF\xBB\xBF") && i.baytlar.count('\n') > 1, rapor);
        }
        DemoOturumu okuyucu(DemoOturumu::ogleAyarlari());
        QVERIFY(okuyucu.kur(kRaporOkuyucu));
        const RpVade v = bekle(raporIstemciProvider(*okuyucu.oturum).vadeAnalizi({}));
        // Here the first argument is true and the answer must still be false: the refusal carried
        // by the report wins. The request that follows shows that the server refuses the export as
        // well, not just the client.
        QVERIFY(!rpAktarimIzni(true, v.izinler));
        const auto h =
            istisna<RpHata>(bekle(hatasi(raporIstemciProvider(*okuyucu.oturum)
                                             .disaAktar(QStringLiteral("vade-analizi"), Json::object()))));
        QVERIFY(h && h->yetkiReddi());

        DemoOturumu raporsuz(DemoOturumu::ogleAyarlari());
        QVERIFY(raporsuz.kur(kRaporsuz));
        // This user is refused on reading, before there is a report whose rights could be looked
        // at.
        const auto red =
            istisna<RpHata>(bekle(hatasi(raporIstemciProvider(*raporsuz.oturum).nakitProjeksiyon(30))));
        QVERIFY(red && red->yetkiReddi());
    }
};

} // namespace tst_rapor_nakit_vade_demo

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_rapor_nakit_vade_demo::TstRaporNakitVadeDemo)
#include "tst_rapor_nakit_vade_demo.moc"
