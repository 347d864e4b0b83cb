// Automatic label printing end to end: the session's service against the stand-in server, its
// labels printed on a file queue of the test's own print scheduler and read back as PDF.
#include "app/yazdirma/oto/baski_istemci.h"
#include "app/yazdirma/oto/otomatik_baski_servisi.h"
#include "app/yazdirma/yerel_baski_ayari_notifier.h"
#include "demo_sunucu/demo_sunucu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/ozel_yazici_sunucusu.h"
#include "tests/destek/sessiz_bildirim_merkezi.h"
#include "tests/yazdirma/etiket/barkod_cozucu.h"

#include <QBuffer>
#include <QPdfDocument>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_oto_baski_demo {

namespace {

const QString kKuyruk = QStringLiteral("Tarvix-Demo");

QStringList barkodlar(const QByteArray &pdfBaytlari) {
    QBuffer tampon;
    tampon.setData(pdfBaytlari);
    tampon.open(QIODevice::ReadOnly);
    QPdfDocument pdf;
    pdf.load(&tampon);
    QStringList sonuc;
    for (int i = 0; i < pdf.pageCount(); ++i) {
        const QSizeF nokta = pdf.pagePointSize(i);
        sonuc << code128Coz(pdf.render(i, (nokta * 203.0 / 72.0).toSize()));
    }
    return sonuc;
}

} // namespace

class TstOtoBaskiDemo : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void siparisBasilirVeGecmiseGecer() {
        GeciciVeriKlasoru gecici;
        OzelYaziciSunucusu yazici;
        const QString hata = yazici.baslat();
        if (!hata.isEmpty())
            QSKIP(qPrintable(hata));
        QCOMPARE(yazici.kuyrukEkle(kKuyruk), QString());
        QCOMPARE(yazici.yonet(QStringLiteral("lpadmin"), {QStringLiteral("-d"), kKuyruk}), QString());

        demo::DemoSunucuAyarlari ayarlar = DemoOturumu::sessizAyarlar();
        ayarlar.etiketDemoSn = 3600;
        DemoOturumu o(std::move(ayarlar));
        QVERIFY(o.kur(1, sessizBildirimMerkezi));
        Kapsayici &oturum = *o.oturum;

        QObject kabuk;
        QStringList rotalar;
        otomatikBaskiyiTut(oturum, &kabuk, [&rotalar](const QString &r) { rotalar << r; });
        OtomatikBaskiServisi *servis = otomatikBaskiProvider(oturum);
        QVERIFY(servis);

        // The three new demo orders: two drawn from the template, one the carrier's own image.
        QTRY_VERIFY_WITH_TIMEOUT(servis->durum().basilanSayisi >= 3, 60000);
        QVERIFY(yazici.ciktiBekle(kKuyruk, 3, 30000));
        const QList<QByteArray> isler = yazici.ciktilar(kKuyruk);
        QVERIFY(barkodlar(isler.first()).contains(QStringLiteral("7330061290018")));

        // The count goes up once the job is out; its report follows it to the server.
        QStringList basilan;
        const auto basilanlar = [&] {
            basilan.clear();
            for (const BaskiGecmisSatiri &s : bekle(baskiIstemciProvider(oturum).gecmis()))
                if (s.durum == QLatin1String("basildi"))
                    basilan << s.siparisNo;
            return basilan.size();
        };
        QTRY_COMPARE_WITH_TIMEOUT(basilanlar(), qsizetype(3), 10000);
        QVERIFY(basilan.contains(QStringLiteral("10293847201")));

        // The device key the server holds is this computer's.
        const OtomatikBaskiDurumu &d = servis->durum();
        QVERIFY(d.yaziciCihaz);
        QCOMPARE(d.yaziciCihaz->anahtar, cihazAnahtariProvider(oturum));
        QVERIFY(d.yaziciCihaz->anahtar.startsWith(makineAdi() + QStringLiteral(" · ")));
        QCOMPARE(d.yaziciCihaz->anahtar.section(QStringLiteral(" · "), -1),
                 yerelBaskiAyariProvider(oturum).deger().kurulumId());

        // The backlog waits for the user; skipped, the badge says the printer runs.
        QTRY_VERIFY_WITH_TIMEOUT(servis->durum().birikmisOnayBekliyor, 10000);
        QCOMPARE(bekle(servis->birikmisiAtla()), 2);
        QTRY_COMPARE_WITH_TIMEOUT(servis->durum().rozetMetni(),
                                  QStringLiteral("Otomatik etiket yazdırma çalışıyor · ") + kKuyruk, 10000);
        QCOMPARE(servis->durum().rozet(), BaskiRozeti::tamam);
    }
};

} // namespace tst_oto_baski_demo

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_oto_baski_demo::TstOtoBaskiDemo)
#include "tst_oto_baski_demo.moc"
