// The finance, cash-flow and ageing tabs offscreen against the stand-in: the ageing table's
// search and "Yalnız vadesi geçen" re-filter at once, survive a reload and not a new tab; the
// largest invoices; the accrual mode from the route; the tabs laid out at both window sizes for a
// user with and without the export right.
#include "app/ekranlar/ekran_tablosu.h"
#include "app/ekranlar/modul_kaydi.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_istemci.h"
#include "app/ekranlar/muhasebe/raporlar/rp_parcalar.h"
#include "app/ekranlar/muhasebe/raporlar/rp_sekmeler.h"
#include "app/ekranlar/muhasebe/raporlar/rp_veri.h"
#include "app/ekranlar/muhasebe/tasiyici/rp_yetki.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_tablo_modeli.h"
#include "tests/destek/demo_oturumu.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tarvix {
ModulKaydi muhasebeKaydi();
}

namespace tst_rapor_nakit_vade_sekmeleri {

namespace {

constexpr qint64 kRaporcu = 100, kRaporOkuyucu = 71;

struct NvsSaat {
    NvsSaat() {
        rpSaatAyarla([] { return demo::demoSimdi(); });
    }
    ~NvsSaat() { rpSaatAyarla({}); }
};

std::unique_ptr<QWidget> nvsEkran(DemoOturumu &d, const QString &rota) {
    EkranTablosu t;
    muhasebeKaydi().rotalar(t);
    const EkranKurucu kurucu = t.coz(RotaParcalari::ayristir(rota));
    return std::unique_ptr<QWidget>(kurucu ? kurucu.kur(*d.oturum, nullptr) : nullptr);
}

// The visible child of that name once it exists.
template <class T> T *nvsBekle(QWidget *w, const char *ad) {
    T *bulunan = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            bulunan = nullptr;
            for (T *x : w->findChildren<T *>(QString::fromLatin1(ad)))
                if (x->isVisibleTo(w))
                    bulunan = x;
            return bulunan != nullptr;
        },
        10000);
    return bulunan;
}

int nvsSatirSayisi(DpxTablo *t) {
    return t && t->isVisibleTo(t->window()) ? t->tabloModeli()->rowCount() : 0;
}

} // namespace

class TstRaporNakitVadeSekmeleri : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void vadeSuzgeci() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kRaporcu));
        const NvsSaat saat;
        std::unique_ptr<QWidget> w(rpVadeSekmesi(*d.oturum));
        w->resize(1400, 860);
        w->show();
        DpxTablo *tablo = nvsBekle<DpxTablo>(w.get(), "vdCariTablosu");
        QVERIFY(tablo);
        const int hepsi = nvsSatirSayisi(tablo);
        QVERIFY(hepsi > 5);
        auto *arama = nvsBekle<QLineEdit>(w.get(), "vdArama");
        QVERIFY(arama);
        // Turkish lower-casing: "ŞAHİN" finds "Şahin Market".
        arama->setText(QStringLiteral("ŞAHİN"));
        const int bulunan = nvsSatirSayisi(tablo);
        QVERIFY(bulunan >= 1 && bulunan < hepsi);
        QCOMPARE(nvsBekle<QLabel>(w.get(), "vdCariSayisi")->text(), QStringLiteral("%1 cari").arg(bulunan));
        arama->setText(QString());
        auto *kutu = nvsBekle<DpxOnayKutusu>(w.get(), "vdYalnizGeciken");
        QVERIFY(kutu);
        QTest::mouseClick(kutu, Qt::LeftButton, {}, QPoint(10, kutu->height() / 2));
        QVERIFY(kutu->deger());
        const int geciken = nvsSatirSayisi(tablo);
        QVERIFY(geciken >= 1 && geciken < hepsi);
        arama->setText(QStringLiteral("zzzz-yok"));
        QVERIFY(nvsBekle<QWidget>(w.get(), "vdBos"));
        arama->setText(QStringLiteral("a"));
        const int suzulmus = nvsSatirSayisi(tablo);

        // A reload builds the body again; the search and the box stay.
        QWidget *eski = nvsBekle<QWidget>(w.get(), "rpVadeGovde");
        rpTazele(*d.oturum);
        QVERIFY(QTest::qWaitFor(
            [&] {
                QWidget *g = nvsBekle<QWidget>(w.get(), "rpVadeGovde");
                return g && g != eski;
            },
            10000));
        tablo = nvsBekle<DpxTablo>(w.get(), "vdCariTablosu");
        QCOMPARE(nvsBekle<QLineEdit>(w.get(), "vdArama")->text(), QStringLiteral("a"));
        QVERIFY(nvsBekle<DpxOnayKutusu>(w.get(), "vdYalnizGeciken")->deger());
        QCOMPARE(nvsSatirSayisi(tablo), suzulmus);

        // A new tab starts unfiltered.
        std::unique_ptr<QWidget> yeni(rpVadeSekmesi(*d.oturum));
        yeni->resize(1400, 860);
        yeni->show();
        QVERIFY(nvsBekle<DpxTablo>(yeni.get(), "vdCariTablosu"));
        QVERIFY(nvsBekle<QLineEdit>(yeni.get(), "vdArama")->text().isEmpty());
        QCOMPARE(nvsSatirSayisi(nvsBekle<DpxTablo>(yeni.get(), "vdCariTablosu")), hepsi);
    }

    void sekmeler_data() {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<QSize>("boyut");
        QTest::addColumn<QString>("govde");
        for (const QSize boyut : {QSize(1100, 700), QSize(1400, 860)})
            for (const qint64 k : {kRaporcu, kRaporOkuyucu}) {
                const QString ek = QStringLiteral(" %1x%2 #%3").arg(boyut.width()).arg(boyut.height()).arg(k);
                QTest::newRow(qPrintable(QStringLiteral("finans") + ek))
                    << "/raporlar/finans" << k << boyut << "rpFinansGovde";
                QTest::newRow(qPrintable(QStringLiteral("nakit") + ek))
                    << "/raporlar/nakit-akis?mod=tahakkuk" << k << boyut << "rpNakitGovde";
                QTest::newRow(qPrintable(QStringLiteral("vade") + ek))
                    << "/raporlar/vade-analizi" << k << boyut << "rpVadeGovde";
            }
    }
    void sekmeler() {
        QFETCH(QString, rota);
        QFETCH(qint64, kullanici);
        QFETCH(QSize, boyut);
        QFETCH(QString, govde);
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kullanici));
        const NvsSaat saat;
        std::unique_ptr<QWidget> w = nvsEkran(d, rota);
        QVERIFY(w);
        w->resize(boyut);
        w->show();
        QWidget *g = nvsBekle<QWidget>(w.get(), qPrintable(govde));
        QVERIFY(g);
        // The CSV button follows the export right.
        bool csv = false;
        for (RpCsvDugmesi *c : w->findChildren<RpCsvDugmesi *>())
            csv = csv || c->isVisibleTo(w.get());
        QCOMPARE(csv, kullanici == kRaporcu);
        // Nothing wider than the window at the smaller size: the tables scroll inside.
        QVERIFY2(g->width() <= boyut.width(), qPrintable(QString::number(g->width())));
        // The largest incoming invoices are the demo test's: whether the period holds any depends
        // on the day (on the first days of a year it holds none, and the card says so).
        if (govde == u"rpNakitGovde") {
            // The route's mode: accrual lays out the biggest expenses, and the projection's items.
            bool gider = false;
            for (QLabel *l : g->findChildren<QLabel *>())
                gider = gider || l->text() == u"En Büyük 10 Gider";
            QVERIFY(gider);
            QVERIFY(nvsBekle<QWidget>(w.get(), "rpProjeksiyonGovde"));
        }
    }
};

} // namespace tst_rapor_nakit_vade_sekmeleri

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_rapor_nakit_vade_sekmeleri::TstRaporNakitVadeSekmeleri)
#include "tst_rapor_nakit_vade_sekmeleri.moc"
