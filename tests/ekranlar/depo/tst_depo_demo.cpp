// The warehouse client against the stand-in: rights, repeated operation ids, dropped answers and
// what a movement changes.
#include "app/ekranlar/depo/depo_hata.h"
#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/yakalanan_hata.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_depo_demo {

namespace {

// User ids passed to DemoOturumu::kur. The rights test below relies on user 1 being allowed to
// write and user 6 being allowed to read but refused on writes.
constexpr qint64 kSahip = 1;
constexpr qint64 kDepoIzleyici = 6;

// The amount travels as text with a point. The empty reason is accepted for "giris";
// hareketListesi turns the same body into "fire" and expects a refusal.
Json demoGirisGovdesi(qint64 kartId, const char *miktar) {
    return Json{{"kart_id", kartId}, {"tip", "giris"}, {"miktar", miktar}, {"depo_id", 1}, {"neden", ""}};
}

// Reads the server's total rather than the size of the returned list, which holds at most one
// page.
qint64 demoToplam(DepoIstemci &istemci) {
    return bekle(istemci.hareketler(HareketSorgusu())).toplam;
}

} // namespace

class TstDepoDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void yalnizYazabilenYazar() {
        DemoOturumu o;
        QVERIFY(o.kur(kDepoIzleyici));
        DepoIstemci istemci(*o.auth->client);
        QVERIFY(!bekle(istemci.hareketSecenekleri()).yazabilir);
        QVERIFY(!bekle(istemci.hareketler(HareketSorgusu())).items.isEmpty());
        // A refused call comes back as a value here, so the test can go on. The optional has to be
        // verified before it is dereferenced.
        const std::optional<ApiException> hata =
            istisna<ApiException>(bekle(hatasi(istemci.hareketKaydet(demoGirisGovdesi(101, "1")))));
        QVERIFY(hata);
        QCOMPARE(hata->kod(), std::optional<int>(403));
        QCOMPARE(hata->kind(), ApiErrorKind::forbidden);
        const std::optional<ApiException> proje =
            istisna<ApiException>(bekle(hatasi(istemci.projeKaydet(QStringLiteral("X")))));
        QVERIFY(proje && proje->kod() == 403);

        DemoOturumu sahip;
        QVERIFY(sahip.kur(kSahip));
        DepoIstemci yazan(*sahip.auth->client);
        QVERIFY(bekle(yazan.hareketSecenekleri()).yazabilir);
    }

    // The same operation id brings the first answer back and records nothing more; a lost answer
    // followed by a second "Kaydet" with the kept id leaves one movement.
    void birIslemBirHareket() {
        DemoOturumu o;
        QVERIFY(o.kur(kSahip));
        DepoIstemci istemci(*o.auth->client);
        const qint64 once = demoToplam(istemci);
        const double bakiye = bekle(istemci.kartCoz(QString(), 101)).kart->depodaki(1);

        const QString kimlik = depoIslemIdUret();
        const DepoHareketSonucu ilk = bekle(istemci.hareketKaydet(demoGirisGovdesi(101, "2.5"), kimlik));
        // Same body and same id: the stock must rise by 2.5, not by 5, and the total by one.
        const DepoHareketSonucu tekrar = bekle(istemci.hareketKaydet(demoGirisGovdesi(101, "2.5"), kimlik));
        QCOMPARE(tekrar.mesaj, ilk.mesaj);
        QCOMPARE(ilk.hareket.tip, QStringLiteral("giris"));
        QCOMPARE(ilk.hareket.miktar, 2.5);
        QCOMPARE(demoToplam(istemci), once + 1);
        QCOMPARE(bekle(istemci.kartCoz(QString(), 101)).kart->depodaki(1), bakiye + 2.5);

        // The server records the movement but its answer is lost. With kalan at 1, the repeat
        // further down gets its answer.
        demo::DemoAnahtari dusur;
        dusur.deger = 1;
        dusur.yolOneki = QStringLiteral("/depo/hareket");
        dusur.kalan = 1;
        o.sunucu.anahtarlar().yazVeDusur = dusur;
        // This needs a new id. With kimlik again, the server would return the first answer and the
        // total would stay at once + 1.
        const QString ikinci = depoIslemIdUret();
        const std::optional<ApiException> kayip =
            istisna<ApiException>(bekle(hatasi(istemci.hareketKaydet(demoGirisGovdesi(101, "1"), ikinci))));
        QVERIFY(kayip && depoBelirsiz(*kayip));
        // The caller saw an error, yet the movement is already counted; that is why the error has
        // to be recognised as uncertain.
        QCOMPARE(demoToplam(istemci), once + 2);
        // The kept id makes the repeat harmless. A fresh id here would give once + 3.
        bekle(istemci.hareketKaydet(demoGirisGovdesi(101, "1"), ikinci));
        QCOMPARE(demoToplam(istemci), once + 2);
    }

    void hareketListesi() {
        DemoOturumu o;
        QVERIFY(o.kur(kSahip));
        DepoIstemci istemci(*o.auth->client);
        HareketSorgusu s;
        s.tip = QStringLiteral("fire");
        const HareketListesi fire = bekle(istemci.hareketler(s));
        // Checked before the loop, which would pass unnoticed on an empty list.
        QVERIFY(fire.toplam > 0);
        for (const DepoHareketi &h : fire.items)
            QCOMPARE(h.hareketTipi, QStringLiteral("fire"));
        QVERIFY(fire.items.size() <= 50);
        const HareketSecenekleri secenekler = bekle(istemci.hareketSecenekleri());
        QCOMPARE(secenekler.depolar.size(), 5);
        QCOMPARE(secenekler.depolar.first().ad, QStringLiteral("Merkez Depo"));
        QVERIFY(!secenekler.kaynaklar.isEmpty());
        const IstasyonListeleri listeler = bekle(istemci.istasyon());
        QCOMPARE(listeler.depolar.size(), 5);
        QVERIFY(!listeler.projeler.isEmpty());
        // Waste without a reason is refused by the server too.
        Json govde = demoGirisGovdesi(101, "1");
        // Replaces the type set by demoGirisGovdesi and leaves "neden" empty, which is the case
        // under test.
        govde["tip"] = "fire";
        const std::optional<ApiException> red =
            istisna<ApiException>(bekle(hatasi(istemci.hareketKaydet(govde))));
        QVERIFY(red && red->kod() == 422);
    }
};

} // namespace tst_depo_demo

#include "tests/destek/test_kaydi.h"
// No widget is created here. The moc include has to come after the class, because Q_OBJECT is used
// in a .cpp file.
QTEST_GUILESS_MAIN(tst_depo_demo::TstDepoDemo)
#include "tst_depo_demo.moc"
