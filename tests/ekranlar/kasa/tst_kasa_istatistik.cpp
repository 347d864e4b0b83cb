// Till statistics: the lenient records, and the view against the stand-in over a receipt fixture:
// the shortcuts' date ranges, a picked range, a late answer, the refusal without the right.
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/istatistik/kasa_istatistik.h"
#include "app/ekranlar/kasa/istatistik/kasa_istatistik_gorunumu.h"
#include "app/ekranlar/kasa/ks_durum_karti.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_kpi.h"
#include "app/kit/dpx_tablo.h"
#include "demo_sunucu/demo_sunucu.h"
#include "tests/destek/demo_oturumu.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kasa_istatistik {

namespace {

// Read once at program start, so the fixture and the expected ranges count from the same day.
const QDate kBugun = QDate::currentDate();

// gunOnce counts back from kBugun, and noon keeps the receipt well inside its day. With discount
// and tax at 0, subtotal and total are the same number.
Json fis(qint64 id, int gunOnce, const char *tip, double toplam, const char *kullanici, Json satirlar) {
    const QString tarih = kBugun.addDays(-gunOnce).toString(Qt::ISODate) + QStringLiteral(" 12:00:00");
    return {{"id", id},
            {"sale_no", "S-" + std::to_string(id)},
            {"tip", tip},
            {"kullanici_adi", kullanici},
            {"created_at", tarih.toStdString()},
            {"subtotal", toplam},
            {"discount", 0},
            {"tax", 0},
            {"total", toplam},
            {"lines", std::move(satirlar)}};
}

// Returns the array that the receipt's lines field needs, holding a single line. tutar is the
// total of that line and not a unit price: 2 Ekmek for 100.
Json satir(qint64 urun, const char *ad, double miktar, double tutar) {
    Json s = Json::object();
    s["product_id"] = urun;
    s["name"] = ad;
    s["quantity"] = miktar;
    s["total"] = tutar;
    Json l = Json::array();
    l.push_back(std::move(s));
    return l;
}

// Sales today, 6, 7 and 29 days ago; returns today and 10 days ago (that day only a return).
Json fisler() {
    // The days sit on the edges of the ranges. "Son 7 gün" starts 6 days back, so receipt 2 is
    // inside and receipt 3 just outside; "Son 30 gün" starts 29 days back and still takes receipt
    // 4. Receipt 2 has no user name, which gives the dash in the user table.
    return Json::array({fis(1, 0, "satis", 100, "Ayşe", satir(1, "Ekmek", 2, 100)),
                        fis(2, 6, "satis", 50, "", satir(0, "Poşet", 5, 50)),
                        fis(3, 7, "satis", 30, "Ayşe", satir(1, "Ekmek", 1, 30)),
                        fis(4, 29, "satis", 20, "Mehmet", satir(1, "Ekmek", 1, 20)),
                        fis(5, 0, "iade", 40, "Ayşe", satir(1, "Ekmek", 1, 40)),
                        fis(6, 10, "iade", 30, "Ayşe", satir(1, "Ekmek", 1, 30))});
}

// Nothing works before kur() has returned true, as v is null until then. pencere is a member and
// so is destroyed before the session in the base class, and the view goes with it while the
// session still exists.
struct Ortam : DemoOturumu {
    QWidget pencere;
    KasaIstatistikGorunumu *v = nullptr;
    // What the range picker will return at the next click; empty stands for a cancelled choice.
    std::optional<KasaIstatistikGorunumu::Aralik> secilecek;

    // User 1 may see the reports, user 2 may not.
    bool kur(qint64 kullanici = 1) {
        if (!baslat())
            return false;
        // Set before the view exists, because the view loads its first figures without being
        // asked.
        sunucu.veri().belge(QStringLiteral("kasa/fisler")) = fisler();
        if (!girisYap(kullanici))
            return false;
        pencere.resize(1100, 700);
        auto *dizi = new QVBoxLayout(&pencere);
        // The last argument takes the place of the range dialog. It reads secilecek at the moment
        // of the click, so a test can change the answer between clicks.
        v = new KasaIstatistikGorunumu(auth->kapsayici, &pencere, {},
                                       [this](QWidget *, KasaIstatistikGorunumu::Aralik, QDate, QDate)
                                           -> QCoro::Task<std::optional<KasaIstatistikGorunumu::Aralik>> {
                                           return hazirAralik(secilecek);
                                       });
        dizi->addWidget(v);
        pencere.show();
        return true;
    }
    // Static and by value, so the task needs nothing from the lambda that called it.
    static QCoro::Task<std::optional<KasaIstatistikGorunumu::Aralik>>
    hazirAralik(std::optional<KasaIstatistikGorunumu::Aralik> a) {
        co_return a;
    }
    bool yuklendi() const {
        // Returns at once when nothing is loading. Call it only after the step that starts a load,
        // or it says nothing about the new figures.
        return QTest::qWaitFor([this] { return !v->yukleniyor(); }, 5000);
    }
    QString kpi(int sira) const {
        const auto *k = v->findChild<DpxKpi *>(QStringLiteral("ks-ist-kpi-%1").arg(sira));
        // A missing tile gives a text that fails the comparison readably, instead of a null
        // access.
        return k ? k->ayar().deger : QStringLiteral("(yok)");
    }
    QStringList seciliCipler() const {
        QStringList l;
        // Goes through every shortcut, so two chips selected together would show up as well.
        for (const auto &[anahtar, etiket] : KasaIstatistikGorunumu::kKisayollar)
            if (v->cip(anahtar)->isChecked())
                l << anahtar;
        return l;
    }
};

} // namespace

class TstKasaIstatistik : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Numbers as text with a decimal comma, missing parts as zeros, non-objects skipped.
    void kayitlar() {
        const KasaIstatistik s = KasaIstatistik::json(Json::parse(R"({
            "summary": {"sale_count": "12", "net_total": "1.234,5", "estimated_profit": "-0,004"},
            "users": [{"kullanici_adi": " Ayşe ", "sale_count": 3.9}, 7, "x"],
            "top": [{"urun_adi": "Çay", "miktar": "1,250", "barkod": null}]})"));
        QCOMPARE(s.ozet.satisAdedi, 12);
        // The dot groups thousands and the comma starts the decimals, so "1.234,5" is 1234.5.
        QCOMPARE(s.ozet.netToplam, 1234.5);
        QCOMPARE(ksPara(s.ozet.netToplam), QStringLiteral("1.234,50 ₺"));
        // -0.004 stays below zero as a number but rounds to zero with two decimals, and the text
        // must then carry no minus sign.
        QVERIFY(s.ozet.tahminiKar < 0);
        QCOMPARE(ksPara(s.ozet.tahminiKar), QStringLiteral("0,00 ₺"));
        // Of the three entries only the first is an object.
        QCOMPARE(s.kullanicilar.size(), 1);
        QCOMPARE(s.kullanicilar.first().ad, QStringLiteral("Ayşe"));
        // 3.9 is cut to 3, not rounded to 4.
        QCOMPARE(s.kullanicilar.first().satisAdedi, 3);
        QCOMPARE(s.urunler.first().miktar, 1.25);
        QCOMPARE(s.urunler.first().barkod, QString());
        QCOMPARE(KasaIstatistik::json(Json::object()), KasaIstatistik());
    }

    // Each chip asks for its days, today included: the sale and return counts show which
    // receipts of the fixture fell inside.
    void kisayollar_data() {
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<int>("gunGeri"); // the first day asked, in days before today
        QTest::newRow("Bugün") << "bugun" << 0;
        QTest::newRow("Son 7 gün") << "yedi" << 6;
        QTest::newRow("Son 30 gün") << "otuz" << 29;
        // The days since the first of the month: 14 on the 15th. On the 1st it is 0, the same
        // range as "Bugün".
        QTest::newRow("Bu ay") << "ay" << kBugun.day() - 1;
    }
    void kisayollar() {
        QFETCH(QString, anahtar);
        QFETCH(int, gunGeri);
        Ortam o;
        QVERIFY(o.kur());
        QVERIFY(o.yuklendi());
        // The view opens on the current month.
        QCOMPARE(o.seciliCipler(), QStringList{QStringLiteral("ay")});
        o.v->cip(anahtar)->click();
        // The click itself must start the load, or the wait below would end at once with old
        // figures. In the "Bu ay" row the chip is already selected and still has to load again.
        QVERIFY(o.v->yukleniyor());
        QVERIFY(o.yuklendi());
        QCOMPARE(o.v->bas().date(), kBugun.addDays(-gunGeri));
        QCOMPARE(o.v->bit().date(), kBugun);
        QCOMPARE(o.seciliCipler(), QStringList{anahtar});
        int satis = 0, iade = 0;
        // The days of the fixture, true for a sale and false for a return. They are counted here
        // because the month's length so far depends on the date: 6 days back gives 2 sales and 1
        // return, 29 days back gives 4 and 2.
        for (const auto &[gun, tip] :
             QList<QPair<int, bool>>{{0, true}, {6, true}, {7, true}, {29, true}, {0, false}, {10, false}})
            if (gun <= gunGeri)
                ++(tip ? satis : iade);
        QCOMPARE(o.kpi(1), QString::number(satis));
        QCOMPARE(o.kpi(2), QString::number(iade));
        // The label shows both ends even for a single day, so "Bugün" has the same date twice.
        QCOMPARE(o.v->aralikDugmesi()->etiket(),
                 kBugun.addDays(-gunGeri).toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" – ") +
                     kBugun.toString(QStringLiteral("dd.MM.yyyy")));
    }

    // The tables: a nameless user and a product without a barcode show "—"; a day with nothing
    // but a return shows both empty states and a red loss. A picked range selects no chip;
    // "Bu ay" selects it again.
    void secilenAralik() {
        Ortam o;
        QVERIFY(o.kur());
        QVERIFY(o.yuklendi());
        o.v->cip(QStringLiteral("yedi"))->click();
        QVERIFY(o.yuklendi());
        auto *kullanicilar = o.v->findChild<DpxTablo *>(QStringLiteral("ks-ist-kullanicilar"));
        QVERIFY(kullanicilar);
        QStringList adlar;
        for (int i = 0; i < kullanicilar->model()->rowCount(); ++i)
            adlar << kullanicilar->model()->index(i, 0).data().toString();
        // Receipts 1, 2 and 5 fall into the seven days; the first and last are Ayşe's, the middle
        // one has no name.
        QCOMPARE(adlar, (QStringList{QStringLiteral("Ayşe"), QStringLiteral("—")}));
        auto *urunler = o.v->findChild<DpxTablo *>(QStringLiteral("ks-ist-urunler"));
        QVERIFY(urunler);
        QCOMPARE(urunler->model()->rowCount(), 2);
        QCOMPARE(urunler->model()->index(1, 0).data().toString(), QStringLiteral("Poşet"));
        QCOMPARE(urunler->model()->index(1, 1).data().toString(), QStringLiteral("—"));

        // Ten days ago there is only the return of 30, so no product was sold and the profit is
        // negative.
        o.secilecek = KasaIstatistikGorunumu::Aralik{kBugun.addDays(-10), kBugun.addDays(-10)};
        o.v->aralikDugmesi()->click();
        // The empty shortcut shows that the picked range has been taken over. Waiting for the load
        // alone could end before it has begun.
        QTRY_VERIFY(o.v->kisayol().isEmpty());
        QVERIFY(o.yuklendi());
        QCOMPARE(o.seciliCipler(), QStringList());
        QCOMPARE(o.kpi(1), QStringLiteral("0"));
        QCOMPARE(o.kpi(2), QStringLiteral("1"));
        auto *kar = o.v->findChild<DpxKpi *>(QStringLiteral("ks-ist-kpi-9"));
        QVERIFY(kar);
        QVERIFY(kar->ayar().deger.startsWith(u'-'));
        QCOMPARE(kar->ayar().ton, DpxRenk(DpxRenk::kirmizi));
        // Same object name as the table found above, but another type: the empty state takes the
        // table's place.
        auto *bosUrun = o.v->findChild<DpxBos *>(QStringLiteral("ks-ist-urunler"));
        QVERIFY(bosUrun);
        QCOMPARE(bosUrun->metin(), QStringLiteral("Bu dönemde ürün satışı yok."));

        // A day without any receipt: no user rows either.
        o.secilecek = KasaIstatistikGorunumu::Aralik{kBugun.addDays(-20), kBugun.addDays(-20)};
        o.v->aralikDugmesi()->click();
        // The shortcut is already empty from the first pick, so the new start date has to serve as
        // the sign here.
        QTRY_COMPARE(o.v->bas().date(), kBugun.addDays(-20));
        QVERIFY(o.yuklendi());
        auto *bosKullanici = o.v->findChild<DpxBos *>(QStringLiteral("ks-ist-kullanicilar"));
        QVERIFY(bosKullanici);
        QCOMPARE(bosKullanici->metin(), QStringLiteral("Bu dönemde satış yok."));
        QCOMPARE(o.kpi(9), QStringLiteral("0,00 ₺"));

        o.secilecek.reset(); // cancelled: nothing changes
        o.v->aralikDugmesi()->click();
        // Nothing should happen and so there is nothing to wait for; the short pause gives an
        // unwanted load time to start.
        QTest::qWait(50);
        QVERIFY(!o.v->yukleniyor());
        QCOMPARE(o.v->bas().date(), kBugun.addDays(-20));

        o.v->cip(QStringLiteral("ay"))->click();
        QVERIFY(o.yuklendi());
        QCOMPARE(o.seciliCipler(), QStringList{QStringLiteral("ay")});
        QCOMPARE(o.v->bas().date(), QDate(kBugun.year(), kBugun.month(), 1));
    }

    // "Son 7 gün" answered late after "Bu ay" was picked: the month's figures stay.
    void gecCevap() {
        Ortam o;
        QVERIFY(o.kur());
        QVERIFY(o.yuklendi());
        const QString ay = o.kpi(1);
        QString hata;
        // Set only after the opening load, so that the delay meets the request of the "otuz" chip.
        QVERIFY(o.sunucu.anahtarlar().guncelle(
            Json{{"gecikme_ms", 500}, {"yol_oneki", "/kasa/istatistik"}, {"kalan", 1}}, &hata));
        o.v->cip(QStringLiteral("otuz"))->click();
        QTest::qWait(100);
        o.v->cip(QStringLiteral("ay"))->click();
        // Ends with the month's answer while the delayed one is still on its way.
        QVERIFY(o.yuklendi());
        QCOMPARE(o.kpi(1), ay);
        QTest::qWait(700); // the late answer has come and gone
        QCOMPARE(o.kpi(1), ay);
        QCOMPARE(o.seciliCipler(), QStringList{QStringLiteral("ay")});
        // The outdated answer must not disturb the loading state either.
        QVERIFY(!o.v->yukleniyor());
    }

    // Without the reports right (the cashier-only user) only the refusal shows; the stand-in
    // refuses the figures too.
    void yetkisiz() {
        Ortam o;
        QVERIFY(o.kur(2));
        QTRY_COMPARE(o.v->gorunum(), QStringLiteral("yetki"));
        auto *kart = o.v->findChild<DpxDurumKarti *>(QStringLiteral("ks-ist-kart"));
        QVERIFY(kart);
        QCOMPARE(kart->baslik(), QStringLiteral("Yetkiniz yok"));
        // Trying again would not help without the right, so the card offers no action.
        QVERIFY(kart->eylemEtiketleri().isEmpty());
        // The refusal card can show before the request has ended, so hata() is read only once
        // loading is over.
        QTRY_VERIFY(!o.v->yukleniyor());
        QVERIFY(o.v->hata());
        QCOMPARE(o.v->hata()->kod(), std::optional<int>(403));
    }
};

} // namespace tst_kasa_istatistik

#include "tests/destek/test_kaydi.h"
// Widgets need a full application object, so the variant without a GUI would not do here.
QTEST_MAIN(tst_kasa_istatistik::TstKasaIstatistik)
#include "tst_kasa_istatistik.moc"
