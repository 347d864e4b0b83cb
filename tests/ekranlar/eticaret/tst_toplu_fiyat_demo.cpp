// Bulk prices against the stand-in: the list holds every case the screen shows (equal, differing
// and missing prices, campaigns, loss limits, products without cost, site-only products, waiting
// and failed jobs), its filters and search hold, the viewer sees no profit and may not write, a
// send whose answer was dropped sent again under its id queues one job per channel, the queue
// empties on the stand-in's clock, a channel's settings and the site's prices are written.
#include "app/tarvix_shared/core/api/api_hatasi.h"
#include "app/tarvix_shared/features/fiyat_yonetimi/toplu_fiyat_hesap.h"
#include "app/tarvix_shared/features/fiyat_yonetimi/toplu_fiyat_repository.h"
#include "demo_sunucu/demo_saat.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_toplu_fiyat_demo {

namespace {

constexpr qint64 kFiyatci = 113; // fiyat@tarvix.local: prices, settings and profit
constexpr qint64 kIzleyici = 34; // eticaretizleyici@tarvix.local: view only

template <typename T> QCoro::Task<std::optional<ApiException>> hatasi(QCoro::Task<T> is) {
    try {
        co_await std::move(is);
    } catch (const ApiException &h) {
        co_return h;
    }
    co_return std::nullopt;
}

FiyatListe sayfa(TopluFiyatRepository &r, const QString &filtre = {}, const QString &arama = {}, int no = 1) {
    return bekle(r.liste(filtre, arama, no));
}

// The jobs waiting (or being sent) for the product, by channel.
QMap<QString, double> bekleyenler(const FiyatUrun &u) {
    QMap<QString, double> m;
    for (auto it = u.hucreler.cbegin(); it != u.hucreler.cend(); ++it)
        if (it->bekleyen && !it->bekleyen->hatali())
            m.insert(it.key(), it->bekleyen->newPrice);
    return m;
}

} // namespace

class TstTopluFiyatDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void liste() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kFiyatci));
        auto &r = o.oturum->al<TopluFiyatRepository>();
        const FiyatListe l = sayfa(r);
        QCOMPARE(l.items.size(), 20);
        QVERIFY(l.toplam > 100);
        QVERIFY(!l.karGizli);
        QVERIFY(l.webVar());
        QVERIFY(l.web && l.web->aktif && l.web->tazeleme && l.web->bayat);
        QCOMPARE(l.sutunlar.size(), 6);
        QVERIFY(l.kuyruk.bekleyen > 0 && l.kuyruk.hatali > 0);
        QVERIFY(l.ozet.maliyetsiz > 0 && l.ozet.zararUrun > 0 && l.ozet.fiyatFarkli > 0);

        int ayni = 0, farkli = 0, eksik = 0, kampanya = 0, sinir = 0, maliyetsiz = 0, yalnizSite = 0;
        for (int no = 1; no <= 3; ++no)
            for (const FiyatUrun &u : sayfa(r, {}, {}, no).items) {
                const MevcutFiyatOzeti m = mevcutOzet(u, l.sutunlar);
                ayni += m.farkli == 1 && m.fiyatsiz == 0;
                farkli += m.farkli > 1;
                eksik += m.fiyatsiz > 0 && m.fiyatli > 0;
                maliyetsiz += u.maliyet <= 0;
                yalnizSite += eslesenler(u, l.sutunlar).isEmpty() && webHucresi(u, l.sutunlar).has_value();
                for (const FiyatHucre &h : u.hucreler) {
                    kampanya +=
                        h.musteriFiyat && h.fiyat && *h.musteriFiyat < *h.fiyat && h.eskiFiyat > h.fiyat;
                    sinir += h.minFiyat.has_value();
                }
            }
        QVERIFY(ayni > 0 && farkli > 0 && eksik > 0 && kampanya > 0 && sinir > 0 && maliyetsiz > 0 &&
                yalnizSite > 0);
    }

    void filtreler_data() {
        QTest::addColumn<QString>("filtre");
        QTest::newRow("farklı") << QStringLiteral("farkli");
        QTest::newRow("zarar") << QStringLiteral("zarar");
        QTest::newRow("maliyetsiz") << QStringLiteral("maliyetsiz");
    }

    void filtreler() {
        QFETCH(QString, filtre);
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kFiyatci));
        auto &r = o.oturum->al<TopluFiyatRepository>();
        const FiyatListe l = sayfa(r, filtre);
        QVERIFY(!l.items.isEmpty());
        QCOMPARE(l.toplam, l.ozet.urun);
        for (const FiyatUrun &u : l.items) {
            if (filtre == u"farkli")
                QVERIFY(mevcutOzet(u, l.sutunlar).farkli > 1);
            else if (filtre == u"maliyetsiz")
                QVERIFY(u.maliyet <= 0);
            else
                QVERIFY(std::any_of(u.hucreler.cbegin(), u.hucreler.cend(),
                                    [](const FiyatHucre &h) { return h.kar && *h.kar < 0; }));
        }
        // The search narrows within the filter: a product's own code finds it.
        const FiyatUrun ilk = l.items.first();
        const FiyatListe bulunan = sayfa(r, filtre, QStringLiteral("  ") + ilk.kod + QStringLiteral(" "));
        QVERIFY(std::any_of(bulunan.items.cbegin(), bulunan.items.cend(),
                            [&](const FiyatUrun &u) { return u.id == ilk.id; }));
        QVERIFY(bulunan.toplam < l.toplam || l.toplam == 1);
    }

    void izleyici() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kIzleyici));
        auto &r = o.oturum->al<TopluFiyatRepository>();
        const FiyatListe l = sayfa(r, QStringLiteral("zarar"));
        QVERIFY(l.karGizli);
        // No loss filter without the figures: the whole list comes.
        QCOMPARE(l.toplam, sayfa(r).toplam);
        for (const FiyatUrun &u : l.items) {
            QCOMPARE(u.maliyet, 0.0);
            for (const FiyatHucre &h : u.hucreler)
                QVERIFY(!h.kar && !h.minFiyat);
        }
        auto h = bekle(hatasi(r.gonder({{100, l.items.first().id}}, {}, QStringLiteral("iz-1"))));
        QVERIFY(h && h->kind() == ApiErrorKind::forbidden);
        h = bekle(hatasi(r.ayarKaydet(QStringLiteral("n11"), 10.0, std::nullopt, QStringLiteral("iz-2"))));
        QVERIFY(h && h->kind() == ApiErrorKind::forbidden);
    }

    // The answer dropped after the send: the same id again queues nothing more, the queue holds one
    // job per channel; the jobs are then sent on the stand-in's clock.
    void dusenYanit() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kFiyatci));
        auto &r = o.oturum->al<TopluFiyatRepository>();
        FiyatListe l = sayfa(r);
        FiyatUrun urun;
        for (const FiyatUrun &u : l.items)
            if (eslesenler(u, l.sutunlar).size() >= 2 && bekleyenler(u).isEmpty() &&
                webHucresi(u, l.sutunlar))
                urun = u;
        QVERIFY(urun.id > 0);
        const int kanallar = int(eslesenler(urun, l.sutunlar, true).size());
        const qint64 once = l.kuyruk.bekleyen;

        demo::DemoAnahtari a;
        a.deger = 1;
        a.yolOneki = TopluFiyatRepository::kTopluYolu;
        a.kalan = 1;
        o.sunucu.anahtarlar().yazVeDusur = a;
        const QList<FiyatKalemi> kalemler{{9876.5, urun.id}};
        const auto h = bekle(hatasi(r.gonder(kalemler, {urun.id}, QStringLiteral("fiyat-1"))));
        QVERIFY(h && h->kind() == ApiErrorKind::network);
        const TopluSonuc s = bekle(r.gonder(kalemler, {urun.id}, QStringLiteral("fiyat-1")));
        QCOMPARE(s.kuyrugaAlinan, kanallar);

        l = sayfa(r, {}, urun.kod);
        QCOMPARE(l.kuyruk.bekleyen, once + kanallar);
        const auto bulunan = std::find_if(l.items.cbegin(), l.items.cend(),
                                          [&](const FiyatUrun &u) { return u.id == urun.id; });
        QVERIFY(bulunan != l.items.cend());
        QCOMPARE(bekleyenler(*bulunan).size(), kanallar);

        // The same price again: every channel is skipped or already waiting, nothing doubles.
        const TopluSonuc ikinci = bekle(r.gonder(kalemler, {urun.id}, QStringLiteral("fiyat-2")));
        QCOMPARE(sayfa(r).kuyruk.bekleyen, once + kanallar);
        Q_UNUSED(ikinci);

        // A few seconds on, the runner has sent them: the cells carry the new price.
        demo::demoSaatiKur(demo::demoSimdi().addSecs(10));
        sayfa(r);
        demo::demoSaatiKur(demo::demoSimdi().addSecs(10));
        l = sayfa(r, {}, urun.kod);
        const auto sonra = std::find_if(l.items.cbegin(), l.items.cend(),
                                        [&](const FiyatUrun &u) { return u.id == urun.id; });
        QVERIFY(sonra != l.items.cend());
        QVERIFY(bekleyenler(*sonra).isEmpty());
        int yeni = 0;
        for (const FiyatHucre &c : sonra->hucreler)
            yeni += c.fiyat == 9876.5 || (c.bekleyen && c.bekleyen->hatali());
        QCOMPARE(yeni, kanallar);
    }

    void reddedenKanal() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kFiyatci));
        auto &r = o.oturum->al<TopluFiyatRepository>();
        QList<FiyatKalemi> kalemler;
        for (const FiyatUrun &u : sayfa(r).items)
            kalemler.append({777.77, u.id});
        const TopluSonuc s = bekle(r.gonder(kalemler, {}, QStringLiteral("fiyat-red")));
        QVERIFY(s.kuyrugaAlinan > 0);
        int red = 0;
        for (const TopluUrunSonuc &u : s.sonuclar)
            for (const auto &[kod, mesaj] : u.hatalar)
                red += kod == u"hepsiburada" && !mesaj.isEmpty();
        QCOMPARE(red, 1);
    }

    void ayarVeSite() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kFiyatci));
        auto &r = o.oturum->al<TopluFiyatRepository>();
        bekle(r.ayarKaydet(QStringLiteral("n11"), std::nullopt, 19.9, QStringLiteral("ayar-1")));
        const FiyatListe l = sayfa(r);
        const auto n11 = std::find_if(l.sutunlar.cbegin(), l.sutunlar.cend(),
                                      [](const FiyatSutun &s) { return s.kod == u"n11"; });
        QCOMPARE(n11->kargo, std::optional<double>(19.9));
        QCOMPARE(n11->komisyon, std::optional<double>(16.5));
        const auto h =
            bekle(hatasi(r.ayarKaydet(QStringLiteral("n11"), 150.0, std::nullopt, QStringLiteral("ayar-2"))));
        QVERIFY(h && h->kind() == ApiErrorKind::validation);

        // The copy is stale: a plain refresh reads it; a second one finds it fresh, unless forced.
        FiyatTazelemeSonucu t = bekle(r.webTazele(false));
        QVERIFY(t.ok && !t.atlandi && !t.mesaj.isEmpty());
        QVERIFY(!sayfa(r).web->bayat);
        t = bekle(r.webTazele(false));
        QVERIFY(t.atlandi && !t.ok);
        QVERIFY(bekle(r.webTazele(true)).ok);
    }
};

} // namespace tst_toplu_fiyat_demo

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_toplu_fiyat_demo::TstTopluFiyatDemo)
#include "tst_toplu_fiyat_demo.moc"
