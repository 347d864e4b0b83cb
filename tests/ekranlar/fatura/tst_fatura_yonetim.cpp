// The invoice module's home: what it shows from the options and the summary, its key figures,
// strip, recent lists, credit chip and actions against the stand-in, the limited view of an older
// server, the monthly chart's months, values, labels and bars, the timestamp wording and the tile
// row's columns.
#include "app/ekranlar/fatura/fat_baslik.h"
#include "app/ekranlar/fatura/fat_gezinti.h"
#include "app/ekranlar/fatura/fat_grafik.h"
#include "app/ekranlar/fatura/fat_hata.h"
#include "app/ekranlar/fatura/fat_yonetim_ekrani.h"
#include "app/ekranlar/fatura/fatura_rotalari.h"
#include "app/ekranlar/finans/ortak/fin_kpi.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/toast_katmani.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/ekranlar/fatura/fat_pencere_denetimi.h"

#include <QLabel>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_fatura_yonetim {

namespace {

FatAylik ay(const char *a, qint64 gelen, qint64 giden, FatParaHaritasi<double> gt = {},
            FatParaHaritasi<double> ct = {}) {
    return {QString::fromLatin1(a), gelen, giden, std::move(gt), std::move(ct)};
}

struct Ev {
    explicit Ev(bool eski = false) : o(ayarlar(eski)) {}
    static demo::DemoSunucuAyarlari ayarlar(bool eski) {
        demo::DemoSunucuAyarlari a = DemoOturumu::sessizAyarlar();
        a.faturaEskiSunucu = eski;
        return a;
    }
    DemoOturumu o;
    QWidget pencere;
    FatYonetimEkrani *ekran = nullptr;

    bool ac(qint64 kullanici = 1, QSize boyut = {1400, 860}) {
        if (!o.kur(kullanici))
            return false;
        // Made inside a window already shown, as the shell makes its screens.
        pencere.resize(boyut);
        pencere.show();
        ekran = new FatYonetimEkrani(*o.oturum, &pencere);
        ekran->resize(boyut);
        ekran->show();
        return QTest::qWaitFor([this] { return !ekran->hali().yukleniyor; }, 10000);
    }
};

QWidget *c0(const FatYonetimEkrani &y) {
    return y.kontorCipi();
}

// The shown child of that name (one being replaced may still be there, hidden).
QWidget *gorunen(const QWidget *w, const char *ad) {
    for (QWidget *c : w->findChildren<QWidget *>(QString::fromLatin1(ad)))
        if (c->isVisible())
            return c;
    return nullptr;
}

} // namespace

class TstFaturaYonetim : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void zamanMetni_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("boşluklu") << "2024-05-03 14:07:00"
                                  << "03.05.2024 14:07";
        QTest::newRow("boş") << "  "
                             << "—";
        QTest::newRow("tarih değil") << " yarın "
                                     << "yarın";
        const QDateTime utc(QDate(2024, 5, 3), QTime(11, 7), Qt::UTC);
        QTest::newRow("UTC yerel saate")
            << "2024-05-03T11:07:00Z" << utc.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    }
    void zamanMetni() {
        QFETCH(QString, metin);
        QFETCH(QString, beklenen);
        QCOMPARE(fatZamanMetni(metin), beklenen);
    }

    // What the home shows, decided from the options and the summary.
    void hali_data() {
        QTest::addColumn<int>(
            "secenek"); // 0 loading, 1 surum 1, 2 surum 0, 3 not live, 4 forbidden, 5 other failure
        QTest::addColumn<int>("ozet"); // 0 loading, 1 with money, 2 without, 3 failed
        QTest::addColumn<bool>("hata");
        QTest::addColumn<bool>("sinirli");
        QTest::addColumn<bool>("yukleniyor");
        QTest::addColumn<bool>("kontor");
        QTest::newRow("tam") << 1 << 1 << false << false << false << true;
        QTest::newRow("seçenekler yükleniyor") << 0 << 1 << false << false << true << false;
        QTest::newRow("özet yok") << 1 << 0 << false << false << true << true;
        QTest::newRow("sürüm 0, para olsa da") << 2 << 1 << false << true << false << false;
        QTest::newRow("para bloğu yok") << 1 << 2 << false << true << false << false;
        QTest::newRow("seçenekler etkin değil") << 3 << 1 << false << true << false << false;
        QTest::newRow("seçenekler 403") << 4 << 1 << true << false << false << false;
        QTest::newRow("seçenek hatası yok sayılır") << 5 << 1 << false << false << false << false;
        QTest::newRow("özet hatası") << 1 << 3 << true << false << false << false;
    }
    void hali() {
        QFETCH(int, secenek);
        QFETCH(int, ozet);
        SaglayiciDurumu<FatSecenekler> s;
        s.yukleniyor = secenek == 0;
        if (secenek == 1 || secenek == 2) {
            FatSecenekler v;
            v.surum = secenek == 1 ? 1 : 0;
            v.entegrasyon = {.var = true, .kontorDestegi = true};
            s.deger = v;
        }
        if (secenek == 3)
            s.hata = std::make_exception_ptr(FatHata(FatHata::kEtkinDegil, 404, ApiErrorKind::notFound,
                                                     Json::object(), {}, {}, false, true));
        if (secenek == 4)
            s.hata =
                std::make_exception_ptr(FatHata(QStringLiteral("Yetki yok"), 403, ApiErrorKind::forbidden));
        if (secenek == 5)
            s.hata = std::make_exception_ptr(FatHata(QStringLiteral("Sunucu"), 500, ApiErrorKind::server));
        SaglayiciDurumu<FatOzet> z;
        z.yukleniyor = ozet == 0;
        if (ozet == 1 || ozet == 2) {
            FatOzet v;
            v.paraVar = ozet == 1;
            z.deger = v;
        }
        if (ozet == 3)
            z.hata = std::make_exception_ptr(FatHata(QStringLiteral("Sunucu"), 500, ApiErrorKind::server));
        const FatYonetimHali h = fatYonetimHali(s, z);
        QTEST(bool(h.hata), "hata");
        QTEST(h.sinirli, "sinirli");
        QTEST(h.yukleniyor, "yukleniyor");
        QTEST(h.kontorCipi, "kontor");
    }

    // Against the stand-in: figures, strip, recent lists and chart, the owner's actions and a forced
    // credit refresh that the server asks to wait after.
    void ev() {
        Ev e;
        QVERIFY(e.ac());
        FatYonetimEkrani &y = *e.ekran;
        QTRY_VERIFY(y.kontorCipi());
        QCOMPARE(y.eylemEtiketleri(), (QStringList{"Entegratörden çek", "Pazaryeri Fatura Ayarları",
                                                   "Fatura Ayarları", "Fatura Oluştur"}));
        // Shown in the header, not only made.
        for (const DpxDugme *d : y.baslik()->findChildren<DpxDugme *>())
            if (d->etiket() == u"Fatura Oluştur")
                QTRY_VERIFY(d->isVisible() && d->width() > 40);
        QVERIFY(c0(y)->isVisible());
        // Narrower, the actions go under the title and the header grows to hold them.
        e.pencere.resize(1185, 760);
        e.ekran->resize(1185, 760);
        DpxDugme *olustur = nullptr;
        for (DpxDugme *d : y.baslik()->findChildren<DpxDugme *>())
            if (d->etiket() == u"Fatura Oluştur" && d->isVisible())
                olustur = d;
        QVERIFY(olustur);
        const auto alan = [&y](const QWidget *w) {
            return QRect(w->mapTo(y.baslik(), QPoint()), w->size());
        };
        QTRY_VERIFY(y.baslik()->rect().contains(alan(olustur)) &&
                    !alan(olustur).intersects(alan(y.baslik()->sekmeSeridi())));
        const QList<QStringList> k = y.kpiler();
        QCOMPARE(k.size(), 4);
        QCOMPARE(k[0][0], QStringLiteral("GELEN FATURA"));
        QVERIFY(k[0][2].startsWith(QStringLiteral("Bu ay · toplam ")));
        QVERIFY(k[2][1].startsWith(QStringLiteral("Gelen: ")));
        QVERIFY(k[2][2].endsWith(QStringLiteral(" · iptal/reddedilen hariç")));
        QTRY_VERIFY(gorunen(&y, "fat-bekleyen-seridi"));
        QTRY_VERIFY(y.findChild<DpxDugme *>(QStringLiteral("fat-onay-kutusu"))
                        ->etiket()
                        .startsWith(QStringLiteral("Onay Kutusu (")));
        QTRY_VERIFY(gorunen(&y, "fat-son-gelen"));
        QVERIFY(y.yanYana());
        QVERIFY(y.grafik()->isVisible());
        QCOMPARE(y.grafik()->ayEtiketleri().size(), 6);

        FatKontorCipi *c = y.kontorCipi();
        QTRY_VERIFY(c->etiket().endsWith(QStringLiteral(" kaldı")));
        QVERIFY(c->ipucu().contains(QStringLiteral("(önbellek)")));
        c->yenileDugmesi()->click();
        QTRY_VERIFY(fatToastlar(e.pencere).contains(
            QStringLiteral("Kontör az önce güncellendi|60 sn sonra yeniden deneyin.")));
        QVERIFY(e.o.istekler.contains(QStringLiteral("GET /api/mobile/faturalar/kontor")));

        // A recent line opens its invoice and the detail comes back home.
        QWidget *satir = gorunen(&y, "fat-son-giden")->findChildren<QLabel *>().value(2);
        QVERIFY(satir);
        QTest::mouseClick(satir->parentWidget(), Qt::LeftButton);
        QVERIFY(e.o.oturum->al<SeciliRota>().deger().startsWith(QStringLiteral("/faturalar/detay?id=")));
        QCOMPARE(fatDonusProvider(*e.o.oturum).deger()->second, QStringLiteral("/faturalar"));
    }

    // The old-server switch: the limited band, dashes in the amount and approval tiles, no credit
    // chip, strip, recent lists or chart.
    void eskiSunucu() {
        Ev e(true);
        QVERIFY(e.ac(1, {1100, 700}));
        FatYonetimEkrani &y = *e.ekran;
        QVERIFY(y.hali().sinirli);
        QVERIFY(!y.kontorCipi());
        QVERIFY(y.findChild<QWidget *>(QStringLiteral("fat-durum-karti")) == nullptr ||
                !y.findChild<QWidget *>(QStringLiteral("fat-durum-karti"))->isVisible());
        const QList<QStringList> k = y.kpiler();
        QCOMPARE(k[2][1], QStringLiteral("—"));
        QCOMPARE(k[2][2], QStringLiteral("Para birimi başına tutarlar sunucu güncellenince"));
        QCOMPARE(k[3][1], QStringLiteral("—"));
        QCOMPARE(k[3][2], QStringLiteral("Sunucu güncellenince"));
        QVERIFY(!y.grafik()->isVisible());
        QVERIFY(!gorunen(&y, "fat-son-gelen"));
        QVERIFY(!gorunen(&y, "fat-bekleyen-seridi"));
    }

    void grafikAylari() {
        QList<FatAylik> aylar;
        for (int i = 1; i <= 8; ++i)
            aylar << ay(qPrintable(QStringLiteral("2024-%1").arg(i, 2, 10, QChar(u'0'))), i, 2 * i);
        const QList<std::pair<double, double>> d = fatGrafikDegerleri(aylar, false);
        QCOMPARE(d.size(), 6);
        QCOMPARE(d.first(), (std::pair<double, double>{3, 6}));
        FatAylikGrafik g(aylar);
        QCOMPARE(g.ayEtiketleri().first(), QStringLiteral("Mar 24"));
        QCOMPARE(g.ayEtiketleri().last(), QStringLiteral("Ağu 24"));

        // Amounts: TRY only; a month all in dollars has no bars and the note says why.
        const QList<FatAylik> dovizli{ay("2024-05", 1, 1, {{"TRY", 2500000}}, {{"USD", 900}})};
        QCOMPARE(fatGrafikDegerleri(dovizli, true), (QList<std::pair<double, double>>{{2500000, 0}}));
        FatAylikGrafik d2(dovizli);
        QCOMPARE(d2.dovizNotu(), QString());
        d2.tutarGosterAyarla(true);
        QVERIFY(d2.dovizNotu().startsWith(QStringLiteral("Tutar görünümü yalnız TRY")));
        d2.aylarAyarla(aylar); // new months keep the mode
        QVERIFY(d2.tutarGoster());

        // A month text the server sent as markup is shown as it stands.
        FatAylikGrafik isaretli({ay("<b>Ocak</b>", 1, 1)});
        QCOMPARE(isaretli.ayEtiketleri(), QStringList{QStringLiteral("<b>Ocak</b>")});
        const QList<QLabel *> etiketler = isaretli.findChildren<QLabel *>();
        const auto ayLabel = std::find_if(etiketler.begin(), etiketler.end(),
                                          [](const QLabel *l) { return l->text() == u"<b>Ocak</b>"; });
        QVERIFY(ayLabel != etiketler.end());
        QCOMPARE((*ayLabel)->textFormat(), Qt::PlainText);
    }

    void grafikEtiketi_data() {
        QTest::addColumn<double>("deger");
        QTest::addColumn<bool>("tutar");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("milyon") << 2500000.0 << true << "2,5 Mn";
        QTest::newRow("bin") << 1500.0 << true << "1,5 B";
        QTest::newRow("küçük tutar") << 999.0 << true << "999";
        QTest::newRow("adet binlik") << 1500.0 << false << "1.500";
        QTest::newRow("sıfır") << 0.0 << false << "";
    }
    void grafikEtiketi() {
        QFETCH(double, deger);
        QFETCH(bool, tutar);
        QTEST(fatGrafikEtiketi(deger, tutar), "beklenen");
    }

    // A label is never covered: not by the other label of its pair (wider than their bars and at
    // one height they lean apart from the gap's middle), nor by the pair's other, taller bar (the
    // label of the shorter bar leans away from it: "255,1 B" over a blue bar beside a tall green
    // one). A narrow label keeps its place centred on its bar. The bars: incoming 78..98, outgoing
    // 102..122, the gap's middle at 100.
    void etiketYerleri_data() {
        QTest::addColumn<qreal>("gelenUst");
        QTest::addColumn<qreal>("gidenUst");
        QTest::addColumn<qreal>("gelenW");
        QTest::addColumn<qreal>("gidenW");
        QTest::addColumn<qreal>("gelenX");
        QTest::addColumn<qreal>("gidenX");
        QTest::newRow("dar etiketler") << 100.0 << 100.0 << 10.0 << 10.0 << 83.0 << 107.0;
        QTest::newRow("geniş, aynı boy") << 100.0 << 104.0 << 30.0 << 34.0 << 69.0 << 101.0;
        QTest::newRow("geniş, giden uzun") << 120.0 << 40.0 << 30.0 << 34.0 << 71.0 << 95.0;
        QTest::newRow("geniş, gelen uzun") << 40.0 << 120.0 << 30.0 << 34.0 << 73.0 << 99.0;
        QTest::newRow("tek etiket") << 100.0 << 100.0 << 30.0 << 0.0 << 73.0 << 112.0;
    }
    void etiketYerleri() {
        QFETCH(qreal, gelenUst);
        QFETCH(qreal, gidenUst);
        QFETCH(qreal, gelenW);
        QFETCH(qreal, gidenW);
        const FatCubukCizimi c{QRectF(QPointF(78, gelenUst), QPointF(98, 170)),
                               QRectF(QPointF(102, gidenUst), QPointF(122, 170))};
        const auto [gelenX, gidenX] = fatEtiketYerleri(c, gelenW, gidenW, 12);
        QTEST(gelenX, "gelenX");
        QTEST(gidenX, "gidenX");
        // Neither label lies over the other bar where that bar stands higher than its foot.
        if (c.giden.top() < c.gelen.top() - 1)
            QVERIFY(gelenX + gelenW <= c.giden.left());
        if (c.gelen.top() < c.giden.top() - 1 && gidenW > 0)
            QVERIFY(gidenX >= c.gelen.right());
    }

    // Bars stand on the bottom edge, 4 px apart, at most 22 wide; all zeros give no height; one
    // month is centred in the full width.
    void cubukYerleri() {
        const QSizeF alan(600, 170);
        const auto l = fatCubukYerleri({{10, 5}, {0, 20}}, alan);
        QCOMPARE(l.size(), 2);
        QCOMPARE(l[0].gelen.width(), 22.0);
        QCOMPARE(l[1].giden.height(), 154.0);
        QCOMPARE(l[0].gelen.height(), 77.0);
        QCOMPARE(l[0].gelen.bottom(), 170.0);
        QCOMPARE(l[0].giden.left() - l[0].gelen.right(), 4.0);
        const auto dar = fatCubukYerleri({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}, QSizeF(300, 170));
        QCOMPARE(dar[0].gelen.width(), 50 / 3.2);
        for (const auto &c : fatCubukYerleri({{0, 0}, {0, 0}}, alan))
            QCOMPARE(c.gelen.height() + c.giden.height(), 0.0);
        const auto tek = fatCubukYerleri({{4, 4}}, alan);
        QCOMPARE((tek[0].gelen.left() + tek[0].giden.right()) / 2, 300.0);
    }

    void kpiSirasi_data() {
        QTest::addColumn<int>("genislik");
        QTest::addColumn<int>("sutun");
        QTest::newRow("dört sığar") << 916 << 4;
        QTest::newRow("bir eksik") << 915 << 3;
        QTest::newRow("dar") << 100 << 1;
        QTest::newRow("çok geniş, en çok kutu sayısı") << 3000 << 4;
    }
    void kpiSirasi() {
        QFETCH(int, genislik);
        QTEST(FinKpiSirasi::sutunSayisi(genislik, 220, 4), "sutun");
    }
};

} // namespace tst_fatura_yonetim

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_fatura_yonetim::TstFaturaYonetim)
#include "tst_fatura_yonetim.moc"
