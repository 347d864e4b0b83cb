// The point of sale against the stand-in, its dialogs and toasts recorded: what each handler asks
// and sends, the unsent-lines question and its answers, the kitchen report, the reservation's
// table taken once, the modes' limits, and a waiter's order from an empty table to the kitchen.
#include "app/ekranlar/kafe/kafe_adisyon.h"
#include "app/ekranlar/kafe/kafe_istemci.h"
#include "app/ekranlar/kafe/kafe_odeme_kaydi.h"
#include "app/ekranlar/kafe/kafe_pos_adisyon.h"
#include "app/ekranlar/kafe/kafe_pos_denetleyici.h"
#include "app/ekranlar/kafe/kafe_pos_ekrani.h"
#include "app/ekranlar/kafe/kafe_rez_acilan_masa.h"
#include "app/ekranlar/kafe/kafe_yerel_ayar.h"
#include "app/ekranlar/kafe/kafe_yazma_akisi.h"
#include "app/ekranlar/kafe/kafe_yetki.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace kafe_pos_ekran_testi {

// What the screen asked and showed, and what the test answers.
struct Kayit {
    QStringList basliklar;
    QStringList metinler;
    QList<bool> gonderebilir;
    QStringList bildirimler; // "message|second line"
    std::optional<QString> sebep = QStringLiteral("Gecikme");
    std::optional<QString> gonderilmemis;
    std::optional<KafeUrunSecimi> secim;
    bool onay = true;
    QList<std::optional<KafeOdemeYontemi>> odemeler;
};

template <class T> QCoro::Task<T> cevap(T deger) {
    co_return deger;
}

KafePosEkrani::Kancalar kancalar(Kayit *k) {
    KafePosEkrani::Kancalar h;
    h.onay = [k](QWidget *, QString baslik, QString metin, QString, Ikon) {
        k->basliklar << baslik;
        k->metinler << metin;
        return cevap(k->onay);
    };
    h.sebep = [k](QWidget *, QString baslik, QStringList, QString metin, QString) {
        k->basliklar << baslik;
        k->metinler << metin;
        return cevap(k->sebep);
    };
    h.gonderilmemis = [k](QWidget *, QString baslik, QString metin, bool gonderebilir) {
        k->basliklar << baslik;
        k->metinler << metin;
        k->gonderebilir << gonderebilir;
        return cevap(k->gonderilmemis);
    };
    h.urunSecimi = [k](QWidget *, KafeUrun u) {
        k->basliklar << u.ad;
        return cevap(k->secim);
    };
    h.bildirim = [k](QWidget *, QString mesaj, DpxBildirimAyari a) {
        k->bildirimler << mesaj + QLatin1Char('|') + a.alt;
    };
    h.odemeAl = [k](QWidget *, KafeAdisyon, std::optional<KafeOdemeYontemi> y) {
        k->odemeler << y;
        return cevap(std::optional<KafeKapatSonucu>());
    };
    return h;
}

struct Ekran {
    DemoOturumu o;
    Kayit k;
    std::unique_ptr<KafePosEkrani> e;

    // Signed in as the user (21 the waiter, 22 waiter and cashier, 23 view and kitchen), the
    // screen shown in the mode and loaded.
    bool kur(qint64 kullanici, bool garson, const std::function<void(Kapsayici &)> &once = {}) {
        if (!o.kur(kullanici))
            return false;
        if (once)
            once(*o.oturum);
        KafePosEkrani::Secenekler s;
        s.zamanlayicilar = false;
        s.kancalar = kancalar(&k);
        e = std::make_unique<KafePosEkrani>(*o.oturum, garson, s);
        e->resize(1400, 860);
        e->show();
        return QTest::qWaitFor([this] { return !d().durum().yukleniyor && d().durum().menu; }, 8000);
    }
    KafePosDenetleyici &d() { return *e->denetleyici(); }
    bool sec(qint64 masaId) {
        const std::optional<KafeMasa> m = d().durum().plan.masa(masaId);
        return m && bekle(e->masaSec(*m)) &&
               QTest::qWaitFor([this] { return !d().durum().adisyonYukleniyor; }, 5000);
    }
    std::optional<KafeKalem> kalem(qint64 id) {
        const KafeAdisyon a = bekle(KafeIstemci(*o.auth->client).adisyon(d().durum().adisyon->id));
        for (const KafeKalem &k : a.kalemler)
            if (k.id == id)
                return k;
        return std::nullopt;
    }
    int yazilan(const QString &yol) const {
        return int(o.istekler.count(QStringLiteral("POST /api/mobile/kafe/") + yol));
    }
};

class TstKafePosEkrani : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Decreasing and cancelling by the line's state and quantity: what is asked, what is written.
    void azaltVeIptal_data() {
        QTest::addColumn<QString>("eylem");
        QTest::addColumn<qint64>("kalem");
        QTest::addColumn<double>("oncekiAdet"); // set before, when above 0
        QTest::addColumn<bool>("sebepVar");
        QTest::addColumn<QString>("baslik"); // empty: nothing asked
        QTest::addColumn<QString>("sonuc");  // the line afterwards: its quantity, or "iptal"
        QTest::newRow("gönderilmemiş tek adet sorulmadan çıkar")
            << "azalt" << qint64(9003) << 0.0 << true << ""
            << "iptal";
        QTest::newRow("gönderilmemiş 1,5 adet 0,5 olur") << "azalt" << qint64(9003) << 1.5 << true << ""
                                                         << "0.5";
        QTest::newRow("gönderilmiş 2 adetten biri")
            << "azalt" << qint64(9001) << 0.0 << true << "Türk Kahvesi: 1 adet iptal edilsin mi?"
            << "1";
        QTest::newRow("gönderilmiş tek adet")
            << "azalt" << qint64(9002) << 0.0 << true << "Kaşarlı Tost iptal edilsin mi?"
            << "iptal";
        QTest::newRow("iptal tümünü")
            << "iptal" << qint64(9001) << 0.0 << true << "Türk Kahvesi iptal edilsin mi?"
            << "iptal";
        QTest::newRow("sebep yoksa gönderilmez")
            << "azalt" << qint64(9001) << 0.0 << false << "Türk Kahvesi: 1 adet iptal edilsin mi?"
            << "2";
    }
    void azaltVeIptal() {
        QFETCH(QString, eylem);
        QFETCH(qint64, kalem);
        QFETCH(double, oncekiAdet);
        QFETCH(bool, sebepVar);
        QFETCH(QString, baslik);
        QFETCH(QString, sonuc);
        Ekran s;
        QVERIFY(s.kur(22, false));
        QVERIFY(s.sec(2));
        if (oncekiAdet > 0)
            QVERIFY(bekle(s.d().kalemAdet(*s.kalem(kalem), oncekiAdet)));
        if (!sebepVar)
            s.k.sebep.reset();
        const KafeKalem k = *s.kalem(kalem);
        if (eylem == u"azalt")
            QVERIFY(bekle(s.e->azalt(k)));
        else
            QVERIFY(bekle(s.e->iptal(k)));
        QCOMPARE(s.k.basliklar, baslik.isEmpty() ? QStringList{} : QStringList{baslik});
        if (!baslik.isEmpty() && k.gonderildi)
            QVERIFY(s.k.metinler.first().startsWith(
                QStringLiteral("Kalem mutfağa gönderilmiş: iptal kasiyer yetkisiyle")));
        const KafeKalem sonra = *s.kalem(kalem);
        QCOMPARE(sonra.iptal ? QStringLiteral("iptal") : QString::number(sonra.adet), sonuc);
        if (sonra.iptal && !k.gonderildi)
            QCOMPARE(sonra.iptalSebebi, QStringLiteral("Gönderilmeden çıkarıldı"));
    }

    // Leaving a ticket with lines the kitchen has not seen: the question, and each answer.
    void gonderilmemis_data() {
        QTest::addColumn<QString>("cevap"); // "": dismissed
        QTest::addColumn<qint64>("secili");
        QTest::addColumn<int>("gonderim");
        QTest::newRow("kapatıldı") << "" << qint64(2) << 0;
        QTest::newRow("vazgeç") << "vazgec" << qint64(2) << 0;
        QTest::newRow("göndermeden devam") << "gonderme" << qint64(3) << 0;
        QTest::newRow("gönder") << "gonder" << qint64(3) << 1;
    }
    void gonderilmemis() {
        QFETCH(QString, cevap);
        QFETCH(qint64, secili);
        QFETCH(int, gonderim);
        Ekran s;
        QVERIFY(s.kur(21, true));
        QVERIFY(s.sec(2));
        if (!cevap.isEmpty())
            s.k.gonderilmemis = cevap;
        QVERIFY(s.sec(3));
        QCOMPARE(s.k.basliklar, QStringList{QStringLiteral("1 kalem mutfağa gönderilmedi")});
        QCOMPARE(s.k.metinler,
                 QStringList{QStringLiteral("Masa 2 adisyonunun 1 kalemi mutfakta görünmüyor.")});
        QCOMPARE(s.k.gonderebilir, QList<bool>{true});
        QCOMPARE(s.d().durum().plan.seciliMasaId, std::optional<qint64>(secili));
        QCOMPARE(s.yazilan(QStringLiteral("adisyon/501/mutfaga-gonder")), gonderim);
        if (gonderim) {
            QCOMPARE(s.k.bildirimler.size(), 1);
            QVERIFY(s.k.bildirimler.first().startsWith(QStringLiteral("1 kalem mutfağa gönderildi.|Fiş M-")));
        }
        // Tapping the selected table again asks nothing and reads its ticket again.
        s.k.basliklar.clear();
        QVERIFY(s.sec(secili));
        QVERIFY(s.k.basliklar.isEmpty());
    }

    // Before a payment the question carries its clause; a user who may not send is offered no
    // sending, and cannot add products either.
    void odemeVeYetki() {
        Ekran s;
        QVERIFY(s.kur(22, false));
        QVERIFY(s.sec(2));
        s.k.gonderilmemis = QStringLiteral("gonderme");
        QTest::keyClick(s.e.get(), Qt::Key_F5);
        QVERIFY(QTest::qWaitFor([&] { return !s.k.odemeler.isEmpty(); }, 5000));
        QCOMPARE(
            s.k.metinler.first(),
            QStringLiteral(
                "Masa 2 adisyonunun 1 kalemi mutfakta görünmüyor — ödeme alınırsa hazırlanmadan kapanır."));
        QCOMPARE(s.k.odemeler.first(), std::optional<KafeOdemeYontemi>(KafeOdemeYontemi::nakit));

        Ekran m;
        QVERIFY(m.kur(23, false));
        QVERIFY(m.sec(2));
        QVERIFY(bekle(m.e->gonderilmemisDenetle(false)) == false);
        QCOMPARE(m.k.gonderebilir, QList<bool>{false});
        QVERIFY(bekle(m.e->urun(m.d().durum().menu->urunler.at(6))));
        QCOMPARE(m.yazilan(QStringLiteral("adisyon/501/kalem")), 0);
    }

    // Waiter mode, even for a cashier: no payment, no turnover, no pay row.
    void garsonKipi() {
        Ekran s;
        QVERIFY(s.kur(22, true));
        QVERIFY(!s.e->kasiyerKipi());
        QVERIFY(!s.e->ciroGorur());
        QVERIFY(s.sec(7));
        QTest::keyClick(s.e.get(), Qt::Key_F6);
        QVERIFY(bekle(s.e->ode(KafeOdemeYontemi::kart)));
        QVERIFY(s.k.odemeler.isEmpty());
        QCoreApplication::processEvents();
        QVERIFY(!s.e->adisyonPaneli()->findChild<QWidget *>(QStringLiteral("kafe-ode")));
        QVERIFY(!s.e->findChild<QWidget *>(QStringLiteral("kafe-z")));
    }

    // The kitchen report names the tickets by their numbers, "#" and the id when unknown.
    void gonderildiRaporu() {
        Ekran s;
        QVERIFY(s.kur(21, true));
        QVERIFY(s.sec(2));
        QVERIFY(bekle(s.e->mutfagaGonder()));
        const KafeAdisyonFisi son = s.d().durum().adisyon->fisler.last();
        s.k.bildirimler.clear();
        s.e->gonderildiBildir(2, {son.id, 99999});
        QCOMPARE(s.k.bildirimler, QStringList{QStringLiteral("2 kalem mutfağa gönderildi.|Fişler ") + son.no +
                                              QStringLiteral(", #99999")});
        s.k.bildirimler.clear();
        s.e->gonderildiBildir(1, {});
        QCOMPARE(s.k.bildirimler, QStringList{QStringLiteral("1 kalem mutfağa gönderildi.|")});
    }

    // A table opened from a reservation elsewhere is selected once the plan is there, once.
    void rezervasyonDevri() {
        Ekran s;
        QVERIFY(s.kur(21, true, [](Kapsayici &oturum) { kafeRezAcilanMasaProvider(oturum).ayarla(203); }));
        QVERIFY(
            QTest::qWaitFor([&] { return s.d().durum().adisyon && s.d().durum().adisyon->id == 504; }, 5000));
        QCOMPARE(s.d().durum().plan.seciliMasaId, std::optional<qint64>(203));
        QVERIFY(!kafeRezAcilanMasaProvider(*s.o.oturum).deger());
        QVERIFY(s.sec(1));
        QVERIFY(bekle(s.d().yukle()));
        QCOMPARE(s.d().durum().plan.seciliMasaId, std::optional<qint64>(1));
    }

    // A reserved table opens from its card: one write, the toast naming the table and the guest,
    // the table's new ticket selected. The same reservation again is refused: "Masa açılamadı".
    void rezerveMasaKarttanAcilir() {
        Ekran s;
        QVERIFY(s.kur(22, false));
        std::optional<KafeMasa> rezerve;
        for (const KafeSalon &salon : s.d().durum().plan.salonlar)
            for (const KafeMasa &m : salon.masalar)
                if (!rezerve && m.rezervasyon && m.rezervasyon->id > 0 && !m.adisyon)
                    rezerve = m;
        QVERIFY(rezerve);
        QVERIFY(bekle(s.e->rezMasaAc(*rezerve)));
        QCOMPARE(int(s.o.istekler.count(QStringLiteral("POST /api/mobile/kafe/rezervasyon/%1/masa-ac")
                                            .arg(rezerve->rezervasyon->id))),
                 1);
        QVERIFY2(!s.k.bildirimler.isEmpty() &&
                     s.k.bildirimler.last().startsWith(rezerve->ad + QStringLiteral(" açıldı|")),
                 qPrintable(s.k.bildirimler.join(u'\n')));
        QVERIFY(s.k.bildirimler.last().endsWith(QStringLiteral(" · rezervasyon \"Geldi\"")));
        QTRY_COMPARE(s.d().durum().plan.seciliMasaId, std::optional<qint64>(rezerve->id));
        QTRY_VERIFY(s.d().durum().adisyon.has_value());

        QVERIFY(bekle(s.e->rezMasaAc(*rezerve)));
        QVERIFY2(s.k.bildirimler.last().startsWith(QStringLiteral("Masa açılamadı|")),
                 qPrintable(s.k.bildirimler.last()));
    }

    // End to end: a waiter puts a product with its choices and a note on an empty table, sends it,
    // and the kitchen's list holds it; the addition is counted for the company on this computer.
    void siparisMutfaga() {
        Ekran s;
        QVERIFY(s.kur(21, true));
        QVERIFY(s.sec(101));
        QVERIFY(!s.d().durum().adisyon);
        KafeUrun latte;
        KafeUrun ayran;
        for (const KafeUrun &u : s.d().durum().menu->urunler) {
            if (u.id == 3)
                latte = u;
            if (u.id == 7)
                ayran = u;
        }
        s.k.secim = KafeUrunSecimi{
            .adet = 2, .varyantId = 4, .opsiyonIds = {2, 4}, .not_ = QStringLiteral("Az köpüklü")};
        QVERIFY(bekle(s.e->urun(latte)));
        QCOMPARE(s.k.basliklar, QStringList{QStringLiteral("Latte")});
        const std::optional<KafeAdisyon> a = s.d().durum().adisyon;
        QVERIFY(a);
        QCOMPARE(a->masaId, qint64(101));
        QCOMPARE(s.d().durum().plan.masa(101)->adisyon->id, a->id);
        const KafeKalem k = a->kalemler.first();
        QCOMPARE(k.ad, QStringLiteral("Latte"));
        QCOMPARE(k.varyant, QStringLiteral("Büyük"));
        QCOMPARE(k.opsiyonlar, (QStringList{QStringLiteral("Laktozsuz süt"), QStringLiteral("Ekstra shot")}));
        QCOMPARE(k.adet, 2.0);
        // Waiters' products without choices go on at once, twice here: a frequent one.
        QVERIFY(bekle(s.e->urun(ayran)));
        QVERIFY(bekle(s.e->urun(ayran)));
        QVERIFY(kafeYerelAyarProvider(*s.o.oturum).deger().sikEklenenler(1).contains(7));

        QVERIFY(bekle(s.e->mutfagaGonder()));
        QCOMPARE(s.d().durum().adisyon->gonderilmemis(), 0);
        // The kitchen reads it with its own right: the owner's client here.
        const std::unique_ptr<AuthOrtami> sahip = s.o.tokenli(1);
        const KafeMutfakListesi mutfak = bekle(KafeIstemci(*sahip->client).mutfak(QString()));
        bool var = false;
        for (const KafeMutfakFisi &f : mutfak.fisler)
            for (const KafeMutfakKalemi &m : f.kalemler)
                var = var || (f.adisyonNo == a->no && m.ad == u"Latte" && m.varyant == u"Büyük" &&
                              m.notlar.contains(QStringLiteral("Az köpüklü")));
        QVERIFY(var);
    }

    // A close a crash left on disk: the point of sale takes it back as uncertain under its id,
    // tells the cashier, lets no other payment start, and its retry books it once.
    void oncekiBelirsizOdeme() {
        Ekran s;
        const QString id = ksIslemIdUret();
        const Json govde = Json{{"odemeler", Json::array({Json{{"yontem", "kart"}, {"tutar", 350}}})},
                                {"beklenen_toplam", 350}};
        QVERIFY(s.kur(22, false, [&](Kapsayici &) {
            const QByteArray kayit = QByteArray::fromStdString(
                Json{{"adisyon_id", 501}, {"istek_id", id.toStdString()}, {"govde", govde}}.dump());
            QVERIFY(
                !s.o.gecici.veriDosyasiYaz(QStringLiteral("bekleyen_kafe_odeme_1_22.json"), kayit).isEmpty());
        }));
        KafeOdemeAkisi &akis = kafeOdemeAkisiProvider(*s.o.oturum);
        QTRY_VERIFY(s.k.bildirimler.contains(QStringLiteral(
            "Önceki oturumdan sonucu belirsiz bir ödeme var.|Ödeme penceresinden aynı işlem numarasıyla "
            "sonuçlandırın; çift tahsilat olmaz.")));
        QCOMPARE(akis.asama(), KafeAkisAsamasi::belirsiz);
        QCOMPARE(akis.islemId(), std::optional<QString>(id));
        QCOMPARE(akis.etiket().toLongLong(), qint64(501));
        // No other payment starts meanwhile.
        const KafeOdemeAkisi::Eylem baska;
        QVERIFY_THROWS_EXCEPTION(std::exception, bekle(akis.baslat(baska)));
        bekle(akis.tekrarDene());
        QCOMPARE(akis.asama(), KafeAkisAsamasi::basarili);
        QCOMPARE(s.yazilan(QStringLiteral("adisyon/501/kapat")), 1);
        QVERIFY(!kafeOdemeKaydiOku(s.o.oturum->al<KafeOdemeAkisiKaynagi>().kayitYolu()));
    }
};

} // namespace kafe_pos_ekran_testi

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(kafe_pos_ekran_testi::TstKafePosEkrani)
#include "tst_kafe_pos_ekrani.moc"
