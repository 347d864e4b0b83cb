// The common-label print run without its window: per-order answers as rows → the result lists,
// the countdown, the hand-over list and the window's own closing; one report with the printed
// orders; a failed report kept and sent first next time.
#include "app/ekranlar/pazaryeri/pzm_hata.h"
#include "app/ekranlar/pazaryeri/pzm_zpl.h"
#include "app/ekranlar/pazaryeri/pzm_zpl_baski.h"
#include "app/yazdirma/oto/etiket_bildirilecek_deposu.h"
#include "platform/kayitli_yazici_sistemi.h"
#include "tests/destek/bekle.h"

#include <QHash>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_pazaryeri_zpl_baski {

namespace {

// The order number sits inside the label, so comparing bytes also shows which order a job belongs
// to: "1001" gives ^XA^FO40,40^FD1001^FS^XZ.
QString zpl(const QString &no) {
    return QStringLiteral("^XA^FO40,40^FD%1^FS^XZ").arg(no);
}

// An answer of the stand-in's shape for one order: "ok", "bozuk" (not ZPL), "isle", "kapali",
// "gecici" with an optional ":key:seconds", "yok" (a plain refusal).
using Yanitlar = QHash<QString, QString>;

// The answers are shared rather than copied, so a test can change them between two runs of the
// same print, as geriSayimVeYenidenDene does when the label becomes ready.
PzmZplBaski::Getir getirici(std::shared_ptr<Yanitlar> yanitlar, std::shared_ptr<QList<QString>> istenen) {
    return [yanitlar, istenen](QString, QString no) -> QCoro::Task<PzmOrtakEtiket> {
        // Logged before the answer is chosen, so refused fetches count too; the size of this list
        // tells how many orders were asked for.
        istenen->append(no);
        const QString y = yanitlar->value(no, QStringLiteral("ok"));
        // Throws on every call, so the branches below need no co_return after it and cannot fall
        // through to the good label at the end.
        const auto red = [](int durum, Json veri) {
            throw PzmHata::yanittan(
                durum, Json{{"success", false}, {"message", "Sunucu reddetti."}, {"data", veri}});
        };
        // A successful answer whose content is no label: the run has to reject it by looking at
        // the text, since no error is thrown.
        if (y == u"bozuk")
            co_return PzmOrtakEtiket{.etiketler = {QStringLiteral("<html>etiket</html>")}};
        if (y == u"isle")
            red(409, Json{{"kod", "once_isleme_al"}});
        if (y == u"kapali")
            red(409, Json{{"kod", "ortak_etiket_yetkisi_yok"}});
        if (y == u"yok")
            red(404, Json::object());
        // "gecici:bekle_sn:300" splits into three parts and adds bekle_sn = 300 to the data. Plain
        // "gecici" has one part, so the refusal carries its code and no wait.
        if (y.startsWith(u"gecici")) {
            Json veri{{"kod", "etiket_hazir_degil"}};
            const QStringList p = y.split(u':');
            if (p.size() == 3)
                veri[p[1].toStdString()] = p[2].toInt();
            red(409, veri);
        }
        co_return PzmOrtakEtiket{.etiketler = {zpl(no)}};
    };
}

// Shared between a test and its reporter: each entry of cagrilar is one report with its orders,
// and setting basarisiz makes the reports from then on fail.
struct Bildirimler {
    QList<QList<QString>> cagrilar;
    bool basarisiz = false;
};

PzmZplBaski::Bildir bildirici(std::shared_ptr<Bildirimler> b) {
    return [b](QString, QList<QString> nolar) -> QCoro::Task<> {
        // Recorded before the failure is thrown, so a failed report is counted as an attempt too.
        b->cagrilar.append(nolar);
        if (b->basarisiz)
            throw PzmHata::yanittan(500, Json{{"success", false}, {"message", "Kayıt yazılamadı."}});
        co_return;
    };
}

// Numbers start at 1001, so nolar(3) is 1001, 1002, 1003. The keys in the data rows rely on this.
QList<QString> nolar(int n) {
    QList<QString> l;
    for (int i = 1; i <= n; ++i)
        l.append(QString::number(1000 + i));
    return l;
}

} // namespace

class TstPazaryeriZplBaski : public QObject {
    Q_OBJECT
private:
    // A new instance for each row, kept here so a test can set printer states and read the raw
    // jobs after the run.
    std::shared_ptr<KayitliYaziciSistemi> sistem_;

private Q_SLOTS:
    // Qt Test calls this before each data row as well as each plain test, so a stopped printer or
    // recorded jobs from one row do not reach the next.
    void init() {
        sistem_ = std::make_shared<KayitliYaziciSistemi>();
        sistem_->yaziciEkle(QStringLiteral("Zebra"));
        yaziciSisteminiAyarla(sistem_);
    }
    // Runs after a failed row too, so the global printer system does not stay set to the one made
    // for that row.
    void cleanup() { yaziciSisteminiAyarla(nullptr); }

    // The lists are compared in order, while basarisiz and denenebilir are just sizes. In the last
    // column an empty text is a real value: the window closes by itself with no follow-up action,
    // unlike "-".
    void calisma_data() {
        QTest::addColumn<int>("adet");
        QTest::addColumn<Yanitlar>("yanitlar");
        QTest::addColumn<bool>("yaziciDurdu");
        QTest::addColumn<QList<QString>>("basilan");
        QTest::addColumn<QList<QString>>("islemeAl");
        QTest::addColumn<int>("basarisiz");
        QTest::addColumn<int>("denenebilir");
        QTest::addColumn<QList<QString>>("yedek");
        QTest::addColumn<int>("geriSayim");
        QTest::addColumn<QString>("kapanis"); // "-": stays open

        using H = Yanitlar;
        QTest::newRow("hepsi") << 3 << H{} << false << nolar(3) << QList<QString>{} << 0 << 0
                               << QList<QString>{} << 0 << QString();
        // The refusal concerns the whole channel, not one order. With nothing printed, all three
        // orders move to the hand-over list and the window closes by itself with "kargo".
        QTest::newRow("ilkte kapalı")
            << 3 << H{{"1001", "kapali"}} << false << QList<QString>{} << QList<QString>{} << 0 << 0
            << nolar(3) << 0 << QStringLiteral("kargo");
        // The same refusal after two labels: 1001 and 1002 stay printed, the refused 1003 and the
        // two behind it are handed over, and the window stays open because part of the work is
        // done.
        QTest::newRow("üçüncüde kapalı")
            << 5 << H{{"1003", "kapali"}} << false << nolar(2) << QList<QString>{} << 0 << 0
            << QList<QString>{"1003", "1004", "1005"} << 0 << QStringLiteral("-");
        // Each order ends differently: 1001 must be processed first and is not handed over, 1002
        // and 1004 count as failed and are, and 1003 prints. One bad order does not stop the ones
        // after it.
        QTest::newRow("işle, bozuk, reddedildi")
            << 4 << H{{"1001", "isle"}, {"1002", "bozuk"}, {"1004", "yok"}} << false << QList<QString>{"1003"}
            << QList<QString>{"1001"} << 2 << 0 << QList<QString>{"1002", "1004"} << 0 << QStringLiteral("-");
        // The server asks for 300 seconds and the countdown is capped at 120. A retryable order is
        // not a failed one, yet it is still offered for hand-over.
        QTest::newRow("bekle_sn 300 → 120")
            << 2 << H{{"1002", "gecici:bekle_sn:300"}} << false << QList<QString>{"1001"} << QList<QString>{}
            << 0 << 1 << QList<QString>{"1002"} << 120 << QStringLiteral("-");
        // The largest wait wins: 5, 2 and none give 5, so no order is asked for again before its
        // own wait is over.
        QTest::newRow("tekrar_sn 5, en büyüğü")
            << 3 << H{{"1001", "gecici:tekrar_sn:5"}, {"1002", "gecici:tekrar_sn:2"}, {"1003", "gecici"}}
            << false << QList<QString>{} << QList<QString>{} << 0 << 3 << nolar(3) << 5
            << QStringLiteral("-");
        // A stopped printer fails the whole run: all three orders count as failed and can be
        // handed over, with nothing left to retry.
        QTest::newRow("yazıcı durdu") << 3 << H{} << true << QList<QString>{} << QList<QString>{} << 3 << 0
                                      << nolar(3) << 0 << QStringLiteral("-");
    }
    void calisma() {
        QFETCH(int, adet);
        QFETCH(Yanitlar, yanitlar);
        QFETCH(bool, yaziciDurdu);
        QFETCH(QList<QString>, basilan);
        QFETCH(QList<QString>, islemeAl);
        QFETCH(int, basarisiz);
        QFETCH(int, denenebilir);
        QFETCH(QList<QString>, yedek);
        QFETCH(int, geriSayim);
        QFETCH(QString, kapanis);
        if (yaziciDurdu) {
            YaziciDurumBilgisi d;
            d.durum = YaziciDurumBilgisi::Durum::Durdu;
            sistem_->durumAyarla(QStringLiteral("Zebra"), d);
        }
        auto istenen = std::make_shared<QList<QString>>();
        auto bildirim = std::make_shared<Bildirimler>();
        PzmZplYazici yazici;
        PzmZplBaski baski(QStringLiteral("trendyol"), QStringLiteral("Zebra"), nolar(adet),
                          getirici(std::make_shared<Yanitlar>(yanitlar), istenen), yazici,
                          bildirici(bildirim));
        // The print is busy from construction on, before its first run is awaited.
        QVERIFY(baski.mesgul());
        QVERIFY(bekle(baski.ilkCalisma()));
        QVERIFY(!baski.mesgul());
        // The position reaches the end even when the run stops early: with the stopped printer one
        // order is fetched, yet konum is 3.
        QCOMPARE(baski.konum(), adet);
        QCOMPARE(baski.basilanlar(), basilan);
        QCOMPARE(baski.islemeAlinacaklar(), islemeAl);
        QCOMPARE(baski.basarisizlar().size(), basarisiz);
        QCOMPARE(baski.denenebilirler().size(), denenebilir);
        QCOMPARE(baski.yedek(), yedek);
        QCOMPARE(baski.geriSayim(), geriSayim);
        // The wait is the countdown's alone: no row names the server's own (300 s under a 120 s
        // button).
        for (const auto &[no, neden] : baski.denenebilirler())
            QVERIFY2(!neden.contains(QStringLiteral(" sn ")), qPrintable(neden));
        // value_or turns "does not close" into "-", which keeps it apart from closing with an
        // empty action.
        QCOMPARE(baski.kendiligindenKapanis().value_or(QStringLiteral("-")), kapanis);
        // One job per printed order, its bytes the server's label.
        const auto isler = sistem_->hamIsler();
        // A failed QCOMPARE returns from the test, so the loop below cannot index past the end of
        // basilan.
        QCOMPARE(isler.size(), basilan.size());
        for (int i = 0; i < isler.size(); ++i)
            QCOMPARE(isler[i].veri, zpl(basilan[i]).toUtf8());
        // The report goes once, with exactly the printed orders.
        QCOMPARE(bildirim->cagrilar,
                 basilan.isEmpty() ? QList<QList<QString>>{} : QList<QList<QString>>{basilan});
        if (yaziciDurdu) {
            // Nothing fetched after the printer failed at the first.
            QCOMPARE(istenen->size(), 1);
            // The first order carries the printer's own error, and the last, which was not tried,
            // a fixed reason.
            QVERIFY(!baski.yaziciHatasi().isEmpty());
            QCOMPARE(baski.basarisizlar().first().second, baski.yaziciHatasi());
            QCOMPARE(baski.basarisizlar().last().second, PzmZplBaski::kYaziciHatasiNedeni);
        }
    }

    void geriSayimVeYenidenDene() {
        auto yanitlar = std::make_shared<Yanitlar>(Yanitlar{{"1002", "gecici:tekrar_sn:2"}});
        auto istenen = std::make_shared<QList<QString>>();
        auto bildirim = std::make_shared<Bildirimler>();
        PzmZplYazici yazici;
        PzmZplBaski baski(QStringLiteral("trendyol"), QStringLiteral("Zebra"), nolar(2),
                          getirici(yanitlar, istenen), yazici, bildirici(bildirim));
        QVERIFY(bekle(baski.ilkCalisma()));
        QCOMPARE(baski.geriSayim(), 2);
        QVERIFY(!baski.yenidenDenenebilir());
        // The refused call still finishes, so bekle succeeds; the proof is the next line, where
        // the count of fetches stays at 2.
        QVERIFY(bekle(baski.yenidenDene())); // refused while counting down
        QCOMPARE(istenen->size(), 2);
        // The seconds are driven by hand, so no real time passes: 2 → 1 keeps retry locked, 1 → 0
        // opens it.
        baski.saniye();
        QVERIFY(!baski.yenidenDenenebilir());
        baski.saniye();
        QCOMPARE(baski.geriSayim(), 0);
        QVERIFY(baski.yenidenDenenebilir());
        // The label is ready now; only the retryable order is asked for again.
        yanitlar->clear();
        QVERIFY(bekle(baski.yenidenDene()));
        QCOMPARE(istenen->last(), QStringLiteral("1002"));
        // Two fetches in the first run and one in the retry; 1001 is already printed and must not
        // come out twice.
        QCOMPARE(istenen->size(), 3);
        QCOMPARE(baski.basilanlar(), nolar(2));
        QVERIFY(baski.denenebilirler().isEmpty());
        QCOMPARE(baski.kendiligindenKapanis(), std::optional<QString>(QString()));
        // The title counts the printed labels of both runs, 1001 from the first and 1002 from the
        // retry.
        QCOMPARE(baski.tostBasligi(), QStringLiteral("2 etiket basıldı"));
        // Each run reported its own printed orders.
        QCOMPARE(bildirim->cagrilar, (QList<QList<QString>>{{"1001"}, {"1002"}}));
    }

    void sonucVeTost() {
        auto istenen = std::make_shared<QList<QString>>();
        auto bildirim = std::make_shared<Bildirimler>();
        PzmZplYazici yazici;
        auto yanitlar = std::make_shared<Yanitlar>();
        PzmZplBaski tek(QStringLiteral("trendyol"), QStringLiteral("Zebra"), {QStringLiteral("1001")},
                        getirici(yanitlar, istenen), yazici, bildirici(bildirim));
        QVERIFY(bekle(tek.ilkCalisma()));
        QCOMPARE(tek.tostBasligi(), QStringLiteral("Etiket basıldı"));
        QCOMPARE(tek.tostAltMetni(), QStringLiteral("Zebra"));
        // The action is handed in by the caller and comes back unchanged beside the run's lists.
        const PzmZplSonucu s = tek.sonuc(QStringLiteral("isle"));
        QCOMPARE(s.basilanlar, QList<QString>{QStringLiteral("1001")});
        QCOMPARE(s.eylem, QStringLiteral("isle"));

        // A report that failed keeps the window open on its note; the labels stay printed.
        bildirim->basarisiz = true;
        // Uses the same report record as the run above; the flag was set after that run had
        // finished, so it hits this one alone.
        PzmZplBaski notlu(QStringLiteral("trendyol"), QStringLiteral("Zebra"), nolar(2),
                          getirici(yanitlar, istenen), yazici, bildirici(bildirim));
        QVERIFY(bekle(notlu.ilkCalisma()));
        QCOMPARE(notlu.basilanlar(), nolar(2));
        QVERIFY(notlu.kayitNotu().startsWith(u"Etiket basıldı ama \"basıldı\" kaydı yazılamadı: "));
        QVERIFY(!notlu.kendiligindenKapanis());
        QCOMPARE(notlu.tostBasligi(), QStringLiteral("2 etiket basıldı"));
    }

    // The printed report that failed waits in the owed-report store and goes first next time;
    // once taken it leaves the store.
    void basarisizBildirimSaklanir() {
        // Declared before the store, so the folder is removed after the store is gone.
        QTemporaryDir dizin;
        EtiketBildirilecekDeposu depo(dizin.filePath(QStringLiteral("etiket_bildirilecek.json")));
        QList<QList<PzmEtiketBildirimi::Oge>> gonderilen;
        bool dus = true;
        // The outer lambda is no coroutine: it passes its state as arguments to a captureless one,
        // whose frame then owns copies. A coroutine lambda with captures would reach them through
        // the closure, which may be gone once it resumes. dus is read at each call, so changing it
        // later affects the next report.
        PzmEtiketBildirimi b(depo, 7, [&](QList<PzmEtiketBildirimi::Oge> ogeler) -> QCoro::Task<> {
            return [](QList<QList<PzmEtiketBildirimi::Oge>> *g, bool d,
                      QList<PzmEtiketBildirimi::Oge> o) -> QCoro::Task<> {
                g->append(o);
                if (d)
                    throw std::runtime_error("bağlantı koptu");
                co_return;
            }(&gonderilen, dus, std::move(ogeler));
        });
        bool hata = false;
        try {
            bekle(b.bildir(QStringLiteral("trendyol"), {QStringLiteral("1001"), QStringLiteral("1002")}));
        } catch (const std::exception &) {
            hata = true;
        }
        // The failure also reaches the caller, which needs it to show its note; storing the orders
        // does not hide it.
        QVERIFY(hata);
        QCOMPARE(depo.firmaninKayitlari(7).size(), 2);
        // Owed reports are kept per company, so company 8 sees none of company 7's.
        QVERIFY(depo.firmaninKayitlari(8).isEmpty());
        // Read back from the file, as after a restart.
        EtiketBildirilecekDeposu yeniden(depo.yol());
        QCOMPARE(yeniden.firmaninKayitlari(7).size(), 2);

        dus = false;
        QVERIFY(
            bekle(b.bildir(QStringLiteral("trendyol"), {QStringLiteral("1003"), QStringLiteral("1001")})));
        using O = PzmEtiketBildirimi::Oge;
        // The owed 1001 and 1002 go first, then the new 1003. 1001 is both owed and new but is
        // sent once.
        QCOMPARE(gonderilen.last(),
                 (QList<O>{{"trendyol", "1001"}, {"trendyol", "1002"}, {"trendyol", "1003"}}));
        QVERIFY(depo.firmaninKayitlari(7).isEmpty());
        // One failed call and one good one: owed and new orders travel together in a single
        // report.
        QCOMPARE(gonderilen.size(), 2);
    }
};

} // namespace tst_pazaryeri_zpl_baski

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_pazaryeri_zpl_baski::TstPazaryeriZplBaski)
#include "tst_pazaryeri_zpl_baski.moc"
