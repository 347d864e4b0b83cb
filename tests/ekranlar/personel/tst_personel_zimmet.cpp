// Who holds which assets: the totals (holders counted only with an active item, hidden values),
// the row's status and the overdue filter as tables; against the stand-in: the tiles, the overdue
// chip filtering what came without asking again, "İade edilenler dahil" asking again, and a search
// typed within the pause asking once.
#include "app/ekranlar/personel/personel_ekrani_uret.h"
#include "app/ekranlar/personel/personel_istemci.h"
#include "app/ekranlar/personel/personel_zimmet_ekrani.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kpi.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"

#include <QLineEdit>
#include <QUuid>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_personel_zimmet {

namespace {

constexpr qint64 kIk = 191;

ZimmetOzetSatiri satir(qint64 aktif, qint64 toplam, qint64 gecikmis, std::optional<double> deger) {
    ZimmetOzetSatiri s;
    s.aktifKalem = aktif;
    s.toplamKalem = toplam;
    s.gecikmis = gecikmis;
    s.toplamDeger = deger;
    return s;
}

} // namespace

class TstPersonelZimmet : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void toplamlar() {
        ZimmetOzeti o;
        o.items = {satir(2, 2, 1, 100.5), satir(0, 3, 0, std::nullopt), satir(1, 1, 0, std::nullopt)};
        ZimmetToplamlari t = ZimmetToplamlari::hesapla(o);
        QCOMPARE(t.kisi, qint64(2)); // the all-returned holder is not counted
        QCOMPARE(t.aktifKalem, qint64(3));
        QCOMPARE(t.gecikmis, qint64(1));
        QCOMPARE(t.toplamDeger, std::optional<double>(100.5));
        o.degerGizli = true;
        QVERIFY(!ZimmetToplamlari::hesapla(o).toplamDeger);
        QCOMPARE(zimmetSatirlari(o, true).size(), 1);
        QCOMPARE(zimmetSatirlari(o, false).size(), 3);
        o.items = {satir(1, 1, 0, 1)};
        QVERIFY(zimmetSatirlari(o, true).isEmpty());
    }

    void durum_data() {
        QTest::addColumn<qint64>("aktif");
        QTest::addColumn<qint64>("toplam");
        QTest::addColumn<qint64>("gecikmis");
        QTest::addColumn<QString>("metin");
        QTest::newRow("gecikmiş") << qint64(2) << qint64(2) << qint64(2) << "2 gecikmiş";
        QTest::newRow("hepsi iade") << qint64(0) << qint64(3) << qint64(0) << "Hepsi iade";
        QTest::newRow("zamanında") << qint64(1) << qint64(3) << qint64(0) << "Zamanında";
    }
    void durum() {
        QFETCH(qint64, aktif);
        QFETCH(qint64, toplam);
        QFETCH(qint64, gecikmis);
        QFETCH(QString, metin);
        QCOMPARE(zimmetDurumu(satir(aktif, toplam, gecikmis, std::nullopt)), metin);
    }

    // A server without the staff asset endpoint: the warehouse's per-person list in its place, read
    // by the staff client itself, its overdue chip asking the warehouse again.
    void depoYedegi_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<int>("depoHatasi");
        QTest::addColumn<bool>("liste");
        QTest::newRow("ik") << kIk << 0 << true;
        // The warehouse refuses its view right: the band that names it, no list.
        QTest::newRow("depo 403") << kIk << 403 << false;
    }
    void depoYedegi() {
        QFETCH(qint64, kullanici);
        QFETCH(int, depoHatasi);
        QFETCH(bool, liste);
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kullanici));
        PersonelIstemci &c = personelIstemciProvider(*d.oturum);
        bekle(c._gonder(QStringLiteral("/_demo/personel"), {{"eski_zimmet", true}},
                        QUuid::createUuid().toString()));
        if (depoHatasi) {
            QString hata;
            QVERIFY2(d.sunucu.anahtarlar().guncelle(
                         Json{{"hata_durumu", depoHatasi}, {"yol_oneki", "/depo/zimmet"}}, &hata),
                     qPrintable(hata));
        }
        QWidget pencere;
        pencere.resize(1400, 860);
        auto *e = qobject_cast<PersonelZimmetEkrani *>(
            personelEkraniUret(RotaParcalari::ayristir(QStringLiteral("/personel/zimmet")))
                .kur(*d.oturum, &pencere));
        QVERIFY(e);
        pencere.show();
        QTRY_VERIFY(e->depoYedegiAcik());
        if (liste) {
            QTRY_VERIFY(e->depoSayfasi().has_value());
            QVERIFY(!e->depoSayfasi()->kisiler.isEmpty());
            QVERIFY(d.istekler.filter(QStringLiteral("GET /api/mobile/depo/zimmet")).size() >= 1);
            const qsizetype once = d.istekler.filter(QStringLiteral("/depo/zimmet")).size();
            e->depoDurumuAyarla(QStringLiteral("gecikmis"));
            QTRY_COMPARE(d.istekler.filter(QStringLiteral("/depo/zimmet")).size(), once + 1);
            QTRY_VERIFY(e->findChild<QWidget *>("zimmet-depo-karti"));
        } else {
            QTRY_VERIFY(e->findChild<QWidget *>("zimmet-depo-yetkisi"));
            QVERIFY(!e->depoSayfasi().has_value());
            QVERIFY(!e->findChild<QWidget *>("zimmet-depo-karti"));
        }
    }

    void ekran() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kIk));
        QWidget pencere;
        pencere.resize(1400, 860);
        const EkranKurucu k = personelEkraniUret(RotaParcalari::ayristir(QStringLiteral("/personel/zimmet")));
        auto *e = qobject_cast<PersonelZimmetEkrani *>(k.kur(*d.oturum, &pencere));
        QVERIFY(e);
        e->resize(pencere.size());
        pencere.show();
        QTRY_VERIFY(e->findChild<DpxKpi *>("zimmet-kpi-kalem"));
        const auto okumalar = [&] {
            return d.istekler.filter(QStringLiteral("GET /api/mobile/personel/zimmet")).size();
        };
        const qsizetype ilk = okumalar();
        QVERIFY(ilk >= 1);
        QVERIFY(e->findChild<DpxKpi *>("zimmet-kpi-kalem")->ayar().deger != u"0");

        // The overdue chip filters on the client.
        e->yalnizGecikmisAyarla(true);
        QTest::qWait(50);
        QCOMPARE(okumalar(), ilk);
        e->yalnizGecikmisAyarla(false);

        // Returned holders included: asked again.
        e->iadeDahilAyarla(true);
        QTRY_COMPARE(okumalar(), ilk + 1);
        QVERIFY(e->anahtar().second);

        // Typed within the pause: one search.
        QTest::keyClicks(e->arama()->findChild<QLineEdit *>(), QStringLiteral("kask"));
        QTRY_COMPARE(e->anahtar().first, QStringLiteral("kask"));
        QTRY_COMPARE(okumalar(), ilk + 2);
        QTest::qWait(400);
        QCOMPARE(okumalar(), ilk + 2);
        // Typed and taken back to the applied text: none.
        QLineEdit *g = e->arama()->findChild<QLineEdit *>();
        QTest::keyClicks(g, QStringLiteral("x"));
        QTest::keyClick(g, Qt::Key_Backspace);
        QTest::qWait(450);
        QCOMPARE(okumalar(), ilk + 2);
    }
};

} // namespace tst_personel_zimmet

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_personel_zimmet::TstPersonelZimmet)
#include "tst_personel_zimmet.moc"
