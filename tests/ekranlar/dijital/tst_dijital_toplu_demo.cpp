// The bulk AI run against the stand-in: twelve jobs with one reply dropped after the post was
// made; one post per job, the dropped job shown as open and then settled from the calendar; a
// user without "create" is refused by the server for a forced job.
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_ai_kayitlari.h"
#include "app/ekranlar/dijital/dj_ajans_kayitlari.h"
#include "app/ekranlar/dijital/dj_bekleyen.h"
#include "app/ekranlar/dijital/dj_hata.h"
#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/ekranlar/dijital/dj_okuyucular.h"
#include "app/ekranlar/dijital/toplu/sihirbaz_state.h"
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/yakalanan_hata.h"

#include "demo_sunucu/demo_saat.h"

#include <nlohmann/json.hpp>

#include <QRandomGenerator>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::dijital_toplu;
using namespace tarvix::test;

namespace tst_dijital_toplu_demo {

namespace {

// Stands in for the user's confirmation: it finishes at once with true and ignores the number of
// jobs it is handed.
QCoro::Task<bool> evet(int) {
    co_return true;
}

} // namespace

class TstDijitalTopluDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void onikiIsBiriDusen() {
        DemoOturumu o;
        QVERIFY(o.kur(1));
        Kancalar k;
        k.simdi = [] {
            return demo::demoSimdi();
        };
        k.olusturmaYetkisi = [] {
            return std::optional<bool>(true);
        };
        k.onay = [](int n) {
            return evet(n);
        };
        // A fixed seed gives the same random sequence on every run.
        k.rastgele = [] {
            return std::make_unique<QRandomGenerator>(3u);
        };
        SihirbazState d(dijitalIstemciProvider(*o.oturum), dijitalBekleyenYazmalar(*o.oturum), std::move(k));
        d.baslangic(QString(), std::nullopt);
        // The accounts arrive asynchronously; the dereferences of d.hesaplar below are valid only
        // after this wait.
        QTRY_VERIFY(d.hesaplar.has_value());
        d.aramaBaslat();
        QTRY_VERIFY(!d.sonuclar.isEmpty());
        QVERIFY(d.sonuclar.size() > 100); // the warehouse's cards
        QList<qint64> kendi;
        for (const DjHesap &h : *d.hesaplar)
            if (h.cariId == 0)
                kendi << h.id;
        QCOMPARE(kendi.size(), 4);
        QCOMPARE(d.hesaplar->size(), 10);
        // Tomorrow and the two days after it, each with the four accounts whose cariId is 0: 3 x 4
        // = 12 jobs, though only four products are selected.
        for (int g = 1; g <= 3; ++g) {
            const QString gun = demo::demoBugun().addDays(g).toString(QStringLiteral("yyyy-MM-dd"));
            d.gunler << gun;
            d.matris[gun] = kendi;
        }
        d.seciliUrunler = d.sonuclar.mid(0, 4);
        d.adim = 3;
        QCOMPARE(d.icerikSayisi(), 12);
        // The fifth job's post is made and its reply lost.
        QObject::connect(&d, &SihirbazState::isDegisti, &d, [&](int i) {
            // Index 4 is the fifth job. The drop is armed only when that job starts generating,
            // because kalan 1 covers a single request and an earlier job would use it up.
            if (i == 4 && d.isler[4].durum == IsDurumu::uretiliyor) {
                QString hata;
                QVERIFY(o.sunucu.anahtarlar().guncelle(
                    Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/dijital/ai/toplu-uret"}, {"kalan", 1}},
                    &hata));
            }
        });
        // Being open is a passing state that the settled job no longer shows, so it is latched
        // from the signal while the run goes on.
        bool acikGoruldu = false;
        QObject::connect(&d, &SihirbazState::degisti, &d, [&] {
            if (d.isler.size() > 4 && d.isler[4].acik)
                acikGoruldu = true;
        });
        QVERIFY(bekle(d.baslat(), 60000));
        QVERIFY(acikGoruldu);
        // The run may end before the calendar has settled the dropped job, hence a separate wait.
        QTRY_VERIFY_WITH_TIMEOUT(!d.isler[4].acik, 10000);
        QVERIFY(d.isler[4].uretildi());
        QCOMPARE(d.uretilen(), 12);
        // The log line shows that the job was settled by finding its post in the calendar, not by
        // posting again.
        QVERIFY(std::any_of(d.gunluk.begin(), d.gunluk.end(), [](const GunlukSatiri &s) {
            return s.metin.endsWith(QStringLiteral(": takvimde bulundu."));
        }));
        // One post per job at the stand-in, each waiting for AI approval.
        QMap<QString, int> sayi;
        // The calendar is read by month and three days can cross into the next: from 29 June the
        // jobs fall on 30 June, 1 July and 2 July, so two months are read.
        QSet<QString> aylar;
        for (const Is &is : d.isler)
            aylar << is.tarih.left(7);
        for (const QString &ay : aylar)
            for (const DjTakvimOgesi &g :
                 bekle(dijitalIstemciProvider(*o.oturum).takvim(ay, 0, QString())).tumOgeler())
                if (g.ai && g.durum == u"ai_onay_bekliyor" &&
                    g.planlananZaman.endsWith(QStringLiteral(" 10:00:00")))
                    ++sayi[QString::number(djI(azAlan(g.ham, "hesap_id"))) + u'@' +
                           g.planlananZaman.left(10)];
        // A job without a post has no key, and value() then gives 0, which fails the comparison
        // too.
        for (const Is &is : d.isler)
            QCOMPARE(sayi.value(QString::number(is.hesap.id) + u'@' + is.tarih), 1);
        // Nothing is left in the pending file.
        for (int i = 0; i < d.isler.size(); ++i)
            QVERIFY(!dijitalBekleyenYazmalar(*o.oturum)->al(SihirbazState::kAnahtarOneki + d.kimlik(i)));
        QCOMPARE(d.kapanisAyi(), std::optional<QString>(d.isler.first().tarih.left(7)));
    }

    // The view-only user is refused by the server, whatever the client shows.
    void yetkisizZorlanan() {
        DemoOturumu o;
        QVERIFY(o.kur(171));
        DijitalIstemci &c = dijitalIstemciProvider(*o.oturum);
        const qint64 hesap = bekle(c.hesaplar(0, QStringLiteral("tum"))).bagliHesaplar().value(0).id;
        // The body is built by hand and sent through the client directly, so SihirbazState and its
        // olusturmaYetkisi hook play no part in the refusal.
        const Json govde{
            {"hesap_id", hesap},
            {"urun_id", 3001},
            {"tarih", demo::demoBugun().addDays(2).toString(QStringLiteral("yyyy-MM-dd")).toStdString()},
            {"saat", "10:00"}};
        const QString id = modulIslemIdUret();
        // hatasi() hands the thrown error back as a value; e stays empty unless it is a DjHata, so
        // it is checked before kod() is read.
        const YakalananHata h = bekle(hatasi(c.topluUret(govde, id)));
        const std::optional<DjHata> e = istisna<DjHata>(h);
        QVERIFY(e);
        QCOMPARE(e->kod(), std::optional<int>(403));
    }
};

} // namespace tst_dijital_toplu_demo

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_dijital_toplu_demo::TstDijitalTopluDemo)
#include "tst_dijital_toplu_demo.moc"
