// The orders' labels and CSV against the stand-in: a common label is counted on the order's row
// only when the program reports it printed, the common label is refused by the order's state or
// the switch, and the whole filtered list is saved as a CSV file with its progress.
#include "app/ekranlar/pazaryeri/pzm_hata.h"
#include "app/ekranlar/pazaryeri/pzm_istemci.h"
#include "app/ekranlar/pazaryeri/pzm_sip_csv.h"
#include "app/ekranlar/pazaryeri/pzm_sip_denetleyici.h"
#include "app/ekranlar/pazaryeri/pzm_sip_sutun.h"
#include "app/ekranlar/pazaryeri/pzm_sip_toplu.h"
#include "app/ekranlar/pazaryeri/pzm_zpl_baski.h"
#include "demo_sunucu/demo_saat.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/yakalanan_hata.h"

#include <QFile>
#include <QWidget>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_pazaryeri_toplu_demo {

namespace {

const QString kTy = QStringLiteral("trendyol");

struct Ortam {
    DemoOturumu d{DemoOturumu::ogleAyarlari()};
    std::unique_ptr<PzmIstemci> istemci;

    bool kur() {
        if (!d.kur(1))
            return false;
        istemci = std::make_unique<PzmIstemci>(d.k());
        return true;
    }
    QList<PzmSiparisSatiri> satirlar(const QString &durum) {
        const PzmSiparisSorgusu s =
            PzmSiparisSorgusu().kopya({.durum = durum, .tarih = QStringLiteral("tumu")});
        return bekle(istemci->siparisler(kTy, s, 1, demo::demoBugun())).satirlar;
    }
    // The order's row as the list shows it now.
    PzmSiparisSatiri satir(const QString &no) {
        const PzmSiparisSorgusu s = PzmSiparisSorgusu().kopya({.q = no, .tarih = QStringLiteral("tumu")});
        for (const PzmSiparisSatiri &r : bekle(istemci->siparisler(kTy, s, 1, demo::demoBugun())).satirlar)
            if (r.siparisNo == no)
                return r;
        return {};
    }
    QString ortakEtiketKodu(const QString &no) {
        const YakalananHata h = bekle(hatasi(istemci->ortakEtiket(kTy, no)));
        const std::optional<PzmHata> e = istisna<PzmHata>(h);
        return e ? e->sunucuKodu() : (h ? QStringLiteral("?") : QString());
    }
    void anahtar(bool kapali) {
        bekle(istemci->_post(QStringLiteral("/_demo/pazaryeri/etiket"), Json{{"ortak_etiket_yok", kapali}},
                             QString(), std::nullopt, false));
    }
};

} // namespace

class TstPazaryeriTopluDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Fetching the label counts nothing; the "basıldı" report counts one print on the row.
    void basimSayilir() {
        Ortam o;
        QVERIFY(o.kur());
        QString no;
        for (const PzmSiparisSatiri &s : o.satirlar(QStringLiteral("hazirlaniyor")))
            if (no.isEmpty() && !s.kargoTakip.isEmpty())
                no = s.siparisNo;
        QVERIFY(!no.isEmpty());
        const qint64 once = o.satir(no).etiketBasildi.value_or(PzmBasim{}).sayi;
        QCOMPARE(o.ortakEtiketKodu(no), QString());
        QCOMPARE(o.satir(no).etiketBasildi.value_or(PzmBasim{}).sayi, once);
        QVERIFY(bekle(PzmEtiketBildirimi::oturumun(o.d.k()).bildir(kTy, {no})));
        const PzmSiparisSatiri sonra = o.satir(no);
        QVERIFY(sonra.etiketBasildi);
        QCOMPARE(sonra.etiketBasildi->sayi, once + 1);
        QVERIFY(!sonra.etiketBasildi->son.isEmpty());
    }

    // The common label is refused for a cancelled or returned order, and for every order while
    // the switch is on; a new order is to be processed first.
    void ortakEtiketReddi() {
        Ortam o;
        QVERIFY(o.kur());
        const QString iptal = o.satirlar(QStringLiteral("iptal")).value(0).siparisNo;
        const QString iade = o.satirlar(QStringLiteral("iade")).value(0).siparisNo;
        QString hazir;
        for (const PzmSiparisSatiri &s : o.satirlar(QStringLiteral("hazirlaniyor")))
            if (hazir.isEmpty() && !s.kargoTakip.isEmpty())
                hazir = s.siparisNo;
        QVERIFY(!iptal.isEmpty() && !iade.isEmpty() && !hazir.isEmpty());
        QCOMPARE(o.ortakEtiketKodu(iptal), QStringLiteral("ortak_etiket_yetkisi_yok"));
        QCOMPARE(o.ortakEtiketKodu(iade), QStringLiteral("ortak_etiket_yetkisi_yok"));
        QCOMPARE(o.ortakEtiketKodu(o.satirlar(QStringLiteral("yeni")).value(0).siparisNo),
                 QStringLiteral("once_isleme_al"));
        QCOMPARE(o.ortakEtiketKodu(hazir), QString());
        o.anahtar(true);
        QCOMPARE(o.ortakEtiketKodu(hazir), QStringLiteral("ortak_etiket_yetkisi_yok"));
        o.anahtar(false);
        QCOMPARE(o.ortakEtiketKodu(hazir), QString());
    }

    // CSV of the whole filtered list through the real saver: every order of the filter in the
    // file, the progress shown while the pages come.
    void csvKaydedilir() {
        Ortam o;
        QVERIFY(o.kur());
        const QString yol = o.d.gecici.yol() + QStringLiteral("/siparisler");
        const PzmCsvYolSorucu eski = pzmCsvYolSorucuProvider();
        pzmCsvYolSorucuProvider() = [yol](QWidget *, const QString &) {
            return yol;
        };
        PzmSiparislerAyari a;
        a.bugun = [] {
            return demo::demoBugun();
        };
        a.simdi = [] {
            return demo::demoSimdi();
        };
        a.depo = std::make_shared<PzmSutunDosyaDeposu>(o.d.gecici.yol() + QStringLiteral("/sutunlar.json"));
        PzmSiparislerDenetleyici d(o.d.k(), kTy, PzmIzinler::oturumdan(nullptr), PzmSiparisSorgusu{},
                                   QString(), a);
        d.baslat();
        QVERIFY(QTest::qWaitFor([&] { return !d.yukleniyor(); }, 10000));
        QVERIFY(d.toplam() > 100); // more than one page
        QWidget baglam;
        baglam.show();
        PzmSiparisToplu t(o.d.k(), pzmYedekKanal(kTy), d, &baglam);
        QStringList ilerleme;
        connect(&t, &PzmSiparisToplu::csvIlerlemeDegisti, this, [&] { ilerleme << t.csvIlerleme(); });
        QVERIFY(bekle(t.csv()));
        QVERIFY(ilerleme.contains(QStringLiteral("CSV 100 / %1").arg(d.toplam())));
        QCOMPARE(ilerleme.last(), QString());
        QFile f(yol + QStringLiteral(".csv"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString metin = QString::fromUtf8(f.readAll());
        QCOMPARE(metin.split(u'\n', Qt::SkipEmptyParts).size() - 1, d.toplam());
        QVERIFY(metin.contains(d.satirlar().first().siparisNo));
        pzmCsvYolSorucuProvider() = eski;
    }
};

} // namespace tst_pazaryeri_toplu_demo

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_pazaryeri_toplu_demo::TstPazaryeriTopluDemo)
#include "tst_pazaryeri_toplu_demo.moc"
