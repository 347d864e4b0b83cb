// The campaigns screen offscreen against the stand-in: the tab's filter (coupons start on "aktif"),
// every campaign listed under one filter (an unknown time state under "Biten" with the pill
// "Bitti"), the counts ignoring the filter, the figure cards' columns, the amber bands with the
// lists kept, the viewer's switches locked, a coupon switched on at once and off only after the
// question (Escape leaves it as it was), a switch whose answer was lost settled by the same press.
#include "app/ekranlar/eticaret/kampanya_denetleyici.h"
#include "app/ekranlar/eticaret/kampanya_ekrani.h"
#include "app/ekranlar/eticaret/site_siparis_istemci.h"
#include "app/ekranlar/eticaret/site_siparis_parcalar.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_sekme_seridi.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_tablo_modeli.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kampanya_ekrani {

namespace {

constexpr qint64 kEditor = 33;
constexpr qint64 kIzleyici = 34;

struct Ekran {
    DemoOturumu o{DemoOturumu::ogleAyarlari()};
    QWidget pencere;
    KampanyaEkrani *e = nullptr;

    bool ac(qint64 kullanici, const QString &sekme) {
        if (!o.kur(kullanici))
            return false;
        pencere.resize(1400, 860);
        e = new KampanyaEkrani(*o.oturum, sekme, &pencere);
        e->resize(1400, 860);
        pencere.show();
        return QTest::qWaitFor(
            [&] { return e->denetleyici()->durum().deger && !e->denetleyici()->yukleniyor(); }, 10000);
    }
    int satirlar() const { return e->tablo()->tabloModeli()->veriSatiriSayisi(); }
    const DpxHucre &hucre(int satir, int sutun) const {
        return e->tablo()->tabloModeli()->hucre(satir, sutun);
    }
    // The first piece of a cell (the switch of a row).
    std::optional<DpxParca> parca(int satir, int sutun) const {
        const QList<DpxHucreSatiri> l = hucre(satir, sutun).satirlar();
        if (l.isEmpty() || l.first().isEmpty())
            return std::nullopt;
        return l.first().first();
    }
    // The switch's action, empty when locked.
    std::function<void()> anahtar(int satir, int sutun) const {
        const std::optional<DpxParca> p = parca(satir, sutun);
        return p ? p->eylem() : std::function<void()>();
    }
};

} // namespace

class TstKampanyaEkrani : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sekmelerVeFiltreler() {
        Ekran k;
        QVERIFY(k.ac(kEditor, QStringLiteral("kuponlar")));
        KampanyaDenetleyici *d = k.e->denetleyici();
        QCOMPARE(d->filtre(), QStringLiteral("aktif"));
        QCOMPARE(k.satirlar(), int(d->kuponlar().size()));
        k.e->_sekmeSec(QStringLiteral("kampanyalar"));
        QCOMPARE(d->filtre(), QStringLiteral("yayinda"));
        QCOMPARE(k.e->sekmeSeridi()->sekmeler().at(0).rozet,
                 QString::number(*d->sayi(QStringLiteral("kampanyalar"))));
        int hepsi = 0;
        QStringList bitenPill;
        for (const QString &f :
             {QStringLiteral("yayinda"), QStringLiteral("planli"), QStringLiteral("biten")}) {
            d->filtreSec(f);
            hepsi += k.satirlar();
            if (f == u"biten")
                for (int n = 0; n < k.satirlar(); ++n)
                    bitenPill << k.hucre(n, 3).metinHali();
        }
        QCOMPARE(hepsi, 30);
        QVERIFY(bitenPill.contains(QStringLiteral("Bitti")) &&
                bitenPill.contains(QStringLiteral("Durduruldu")));
        QCOMPARE(
            bitenPill.count(QStringLiteral("Bitti")),
            int(std::count_if(d->durum().deger->kampanyalar.cbegin(), d->durum().deger->kampanyalar.cend(),
                              [](const KmpKampanya &c) { return c.zaman != u"durduruldu" && !c.acik(); })));
        // Stopped and ended ones have a locked switch that is off.
        QVERIFY(!k.anahtar(0, 7));
        k.e->_sekmeSec(QStringLiteral("kuponlar"));
        QCOMPARE(d->filtre(), QStringLiteral("aktif"));
    }

    void kpiSutunlari_data() {
        QTest::addColumn<int>("genislik");
        QTest::addColumn<int>("kart");
        QTest::addColumn<int>("sutun");
        QTest::newRow("geniş") << 1352 << 4 << 4;
        QTest::newRow("dar") << 400 << 4 << 2;
        QTest::newRow("üçe sığar") << 600 << 4 << 3;
        QTest::newRow("çok dar") << 150 << 3 << 1;
        QTest::newRow("üç kart") << 1352 << 3 << 3;
    }
    void kpiSutunlari() {
        QFETCH(int, genislik);
        QFETCH(int, kart);
        QTEST(KmpKpiSatiri::sutunSayisi(genislik, kart), "sutun");
    }

    // The figures' and coupons' failures are bands; the lists stay.
    void bantlar() {
        Ekran k;
        QVERIFY(k.o.kur(kEditor));
        bekle(ssIstemciProvider(*k.o.oturum)
                  .aktarim()
                  .gonder(QStringLiteral("/_demo/eticaret"),
                          Json{{"kampanya_rapor_hata", true}, {"kupon_hata", true}}, QString()));
        k.pencere.resize(1100, 700);
        k.e = new KampanyaEkrani(*k.o.oturum, QStringLiteral("kuponlar"), &k.pencere);
        k.pencere.show();
        QVERIFY(QTest::qWaitFor([&] { return k.e->denetleyici()->durum().deger.has_value(); }, 10000));
        auto *rapor = k.e->findChild<SsUyari *>(QStringLiteral("kmpRaporBandi"));
        auto *kupon = k.e->findChild<SsUyari *>(QStringLiteral("kmpKuponBandi"));
        QVERIFY(rapor && kupon);
        QVERIFY(rapor->isVisible() && rapor->metin().startsWith(u"Performans siteden alınamadı: "));
        QVERIFY(kupon->isVisible() && kupon->metin().startsWith(u"Kuponlar siteden alınamadı: "));
        k.e->_sekmeSec(QStringLiteral("kampanyalar"));
        QVERIFY(!kupon->isVisible() && rapor->isVisible());
        QVERIFY(k.satirlar() > 0);
    }

    // The viewer's switches are locked and say why.
    void izleyici() {
        Ekran k;
        QVERIFY(k.ac(kIzleyici, QStringLiteral("kuponlar")));
        QVERIFY(k.satirlar() > 0);
        QVERIFY(!k.anahtar(0, 7));
        QVERIFY(k.parca(0, 7));
        QCOMPARE(k.parca(0, 7)->ipucu(), QStringLiteral("E-ticaret düzenleme yetkiniz yok."));
    }

    // On goes at once; off asks first, and Escape leaves everything as it was.
    void kuponAnahtari() {
        Ekran k;
        QVERIFY(k.ac(kEditor, QStringLiteral("kuponlar")));
        KampanyaDenetleyici *d = k.e->denetleyici();
        const std::function<void()> kapat = k.anahtar(0, 7);
        QVERIFY(kapat);
        const KmpKupon ilk = d->kuponlar().first();
        const int once = int(k.o.istekler.count(QStringLiteral("POST /api/mobile/eticaret/kampanya/durdur")));
        kapat();
        QVERIFY(QTest::qWaitFor([&] { return DpxDiyalogKatmani::enUstteki(&k.pencere) != nullptr; }, 3000));
        QTest::keyClick(DpxDiyalogKatmani::enUstteki(&k.pencere), Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([&] { return DpxDiyalogKatmani::enUstteki(&k.pencere) == nullptr; }, 3000));
        QTest::qWait(50);
        QCOMPARE(k.o.istekler.count(QStringLiteral("POST /api/mobile/eticaret/kampanya/durdur")), once);
        QVERIFY(!d->mesgul(QStringLiteral("kupon:%1").arg(ilk.id)));

        d->filtreSec(QStringLiteral("pasif"));
        const KmpKupon pasif = d->kuponlar().first();
        const std::function<void()> ac = k.anahtar(0, 7);
        QVERIFY(ac);
        ac();
        QVERIFY(DpxDiyalogKatmani::enUstteki(&k.pencere) == nullptr);
        QVERIFY(QTest::qWaitFor(
            [&] {
                for (const KmpKupon &x : d->durum().deger->kuponlar)
                    if (x.id == pasif.id)
                        return x.durum;
                return false;
            },
            10000));
        QCOMPARE(k.o.istekler.count(QStringLiteral("POST /api/mobile/eticaret/kampanya/durdur")), once + 1);
    }

    // A switch whose answer was dropped after the stand-in stored it: the row is free again and
    // its write open under its pending record; the same press again goes under that record's id
    // and settles it as stored, and the list shows the coupon on.
    void kuponAnahtariBelirsiz() {
        Ekran k;
        QVERIFY(k.ac(kEditor, QStringLiteral("kuponlar")));
        KampanyaDenetleyici *d = k.e->denetleyici();
        d->filtreSec(QStringLiteral("pasif"));
        const KmpKupon pasif = d->kuponlar().first();
        const QString satir = QStringLiteral("kupon:%1").arg(pasif.id);
        const QString kayit = QStringLiteral("kmp:") + satir;
        const QString yol = QStringLiteral("POST /api/mobile") + KampanyaIstemci::kDurdurYolu;
        demo::DemoAnahtari dus;
        dus.deger = 1;
        dus.yolOneki = KampanyaIstemci::kDurdurYolu;
        dus.kalan = 1;
        k.o.sunucu.anahtarlar().yazVeDusur = dus;
        const int once = int(k.o.istekler.count(yol));
        k.anahtar(0, 7)();
        QVERIFY(QTest::qWaitFor([&] { return d->acikYazmalar().size() == 1 && !d->mesgul(satir); }, 10000));
        const std::optional<BekleyenYazma> bekleyen = ssBekleyenDosyasi(*k.o.oturum)->al(kayit);
        QVERIFY(bekleyen);
        QCOMPARE(k.o.istekler.count(yol), once + 1);

        k.anahtar(0, 7)();
        QVERIFY(QTest::qWaitFor([&] { return d->acikYazmalar().isEmpty() && !d->mesgul(satir); }, 10000));
        QVERIFY(!ssBekleyenDosyasi(*k.o.oturum)->al(kayit));
        QCOMPARE(k.o.istekler.count(yol), once + 2);
        QVERIFY(QTest::qWaitFor(
            [&] {
                for (const KmpKupon &x : d->durum().deger->kuponlar)
                    if (x.id == pasif.id)
                        return x.durum;
                return false;
            },
            10000));
    }
};

} // namespace tst_kampanya_ekrani

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_kampanya_ekrani::TstKampanyaEkrani)
#include "tst_kampanya_ekrani.moc"
