// The sale screen offscreen against the stand-in: what its body and bars show, the key hook on
// real widgets, the keys, and the full-screen copy.
#include "app/ekranlar/kasa/kasa_okuyucu_seridi.h"
#include "app/ekranlar/kasa/kasa_satis_ekrani.h"
#include "app/ekranlar/kasa/kasa_sekmeler.h"
#include "app/ekranlar/kasa/kasa_sepet_paneli.h"
#include "app/ekranlar/kasa/kasa_urun_izgarasi.h"
#include "app/ekranlar/kasa/kasa_ust_cubuk.h"
#include "app/ekranlar/kasa/ks_ust_dugme.h"
#include "demo_sunucu/demo_sunucu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/kabuk_odasi.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kasa_satis_ekrani {

namespace {

const QString kEkmek = QStringLiteral("8693855907093");

struct EkranOrtami : DemoOturumu {
    QWidget pencere;
    KasaSatisEkrani *ekran = nullptr;

    bool kur(qint64 kullanici = 1, bool tamEkran = false) {
        if (!DemoOturumu::kur(kullanici))
            return false;
        pencere.resize(1400, 860);
        auto *dizi = new QVBoxLayout(&pencere);
        dizi->setContentsMargins(0, 0, 0, 0);
        ekran = new KasaSatisEkrani(auth->kapsayici, tamEkran, &pencere);
        dizi->addWidget(ekran);
        pencere.show();
        QApplication::setActiveWindow(&pencere);
        return QTest::qWaitForWindowActive(&pencere) &&
               QTest::qWaitFor([this] { return d()->oturumYuklendi() && d()->onbellek()->adet() > 100; },
                               8000);
    }
    KasaSatisDenetleyici *d() const { return ekran->denetleyici(); }
    QLineEdit *okuyucu() const { return ekran->seritt()->alan(); }
};

} // namespace

class TstKasaSatisEkrani : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // From 1280 wide the top bar's buttons carry their labels; the theme button never does.
    void ustCubukGenisligi_data() {
        QTest::addColumn<int>("genislik");
        QTest::addColumn<bool>("genis");
        QTest::newRow("1279") << 1279 << false;
        QTest::newRow("1280") << 1280 << true;
    }
    void ustCubukGenisligi() {
        QFETCH(int, genislik);
        QFETCH(bool, genis);
        KasaUstCubuk cubuk({});
        cubuk.ayarla(KasaUstCubukDurumu{.baslik = QStringLiteral("Zelpa Market"), .satabilir = true});
        cubuk.resize(genislik, KasaUstCubuk::kYukseklik);
        cubuk.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cubuk));
        QCOMPARE(cubuk.genis(), genis);
        QCOMPARE(cubuk.dugme(QStringLiteral("kasa-ust-iade"))->genis(), genis);
        QCOMPARE(cubuk.dugme(QStringLiteral("kasa-ust-tamekran"))->genis(), genis);
        QVERIFY(!cubuk.dugme(QStringLiteral("kasa-ust-tema"))->genis());
        QVERIFY(!cubuk.dugme(QStringLiteral("kasa-ust-cikis")));
    }

    // Who sees what: the owner the sale layout, a user without the till a refusal card; the
    // sign-out button only on the cashier-only shell.
    void govdeVeUstCubuk_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<bool>("tamEkran");
        QTest::addColumn<QString>("govde");
        QTest::addColumn<bool>("cikis");
        QTest::newRow("sahip gömülü") << qint64(1) << false << "satis" << false;
        QTest::newRow("kasiyer kabuğu") << qint64(2) << true << "satis" << true;
        QTest::newRow("kasasız kullanıcı") << qint64(4) << false << "kart" << false;
    }
    void govdeVeUstCubuk() {
        QFETCH(qint64, kullanici);
        QFETCH(bool, tamEkran);
        QFETCH(QString, govde);
        QFETCH(bool, cikis);
        EkranOrtami o;
        if (govde == u"kart") {
            QVERIFY(o.DemoOturumu::kur(kullanici));
            KasaSatisEkrani ekran(o.auth->kapsayici, tamEkran);
            QTRY_COMPARE(ekran.govde(), govde);
            QVERIFY(ekran.durumKarti());
            return;
        }
        QVERIFY(o.kur(kullanici, tamEkran));
        QTRY_COMPARE(o.ekran->govde(), govde);
        QCOMPARE(bool(o.ekran->ustCubuk()->dugme(QStringLiteral("kasa-ust-cikis"))), cikis);
        QVERIFY(o.ekran->ustCubuk()->durum().baslik.startsWith(u"Zelpa Market  ·  "));
        QVERIFY(o.okuyucu()->hasFocus());
    }

    // A code after a quantity never filters the grid; two letters do, with the caption.
    void aramaKipi_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("arama");
        QTest::newRow("3* ve barkod") << "3*" + kEkmek << false;
        QTest::newRow("iki harf") << "ek" << true;
        QTest::newRow("boş") << "" << false;
    }
    void aramaKipi() {
        QFETCH(QString, metin);
        QFETCH(bool, arama);
        EkranOrtami o;
        QVERIFY(o.kur());
        o.okuyucu()->setText(metin);
        o.d()->araDegisti(metin);
        QCOMPARE(o.ekran->sekmeler()->isVisible(), !arama);
        if (arama) {
            const int adet = o.ekran->izgara()->model()->rowCount();
            QVERIFY(adet > 0);
            QCOMPARE(o.ekran->aramaBasligi(), QStringLiteral("\"%1\" için %2 ürün").arg(metin).arg(adet));
        } else {
            QCOMPARE(o.ekran->sekmeler()->anahtarlar().mid(0, 2), (QStringList{"fav", "tumu"}));
        }
    }

    // In the shell's narrow and wide room the owner's category chips run past the row's view: a
    // wheel turned down brings the last one whole into view and one turned up the first back; at
    // either end the turn is left to the screen around the row.
    void sekmelerTekerlekle_data() { kabukOdalari(); }
    void sekmelerTekerlekle() {
        QFETCH(QSize, boyut);
        DemoOturumu o;
        QVERIFY(o.kur(1));
        auto *ekran = new KasaSatisEkrani(o.auth->kapsayici, false);
        const std::unique_ptr<QWidget> pencere = odadaGoster(ekran, boyut);
        QVERIFY(QTest::qWaitForWindowExposed(pencere.get()));
        KasaSekmeler *s = ekran->sekmeler();
        QVERIFY(QTest::qWaitFor([&] { return s->isVisible() && s->anahtarlar().size() > 2; }, 8000));
        QTest::qWait(50);
        QWidget *ilk = s->findChild<QWidget *>(s->anahtarlar().first());
        QWidget *son = s->findChild<QWidget *>(s->anahtarlar().last());
        QVERIFY(ilk && son);
        const auto gorunur = [s](const QWidget *c) {
            const int x = c->mapTo(s->viewport(), QPoint()).x();
            return x >= 0 && x + c->width() <= s->viewport()->width();
        };
        QVERIFY(gorunur(ilk));
        QVERIFY2(!gorunur(son), "son çip zaten sığıyor: bu oda sınamıyor");
        const auto cevir = [s](int y) {
            const QPointF yer(10, 10);
            QWheelEvent olay(yer, s->viewport()->mapToGlobal(yer), QPoint(), QPoint(0, y), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(s->viewport(), &olay);
            return olay.isAccepted();
        };
        int tur = 0;
        while (tur < 100 && cevir(-120))
            ++tur;
        QVERIFY2(tur > 0 && tur < 100, qPrintable(QString::number(tur)));
        QVERIFY(gorunur(son));
        QCOMPARE(s->horizontalScrollBar()->value(), s->horizontalScrollBar()->maximum());
        tur = 0;
        while (tur < 100 && cevir(120))
            ++tur;
        QVERIFY(tur > 0 && tur < 100);
        QCOMPARE(s->horizontalScrollBar()->value(), 0);
        QVERIFY(gorunur(ilk));
    }

    // The application's key hook on real widgets: a letter typed while another part of the
    // screen holds the focus goes into the reader; a shortcut, Alt and another text field keep
    // their keys.
    void tusYakala() {
        EkranOrtami o;
        QVERIFY(o.kur());
        QWidget *izgara = o.ekran->izgara();
        izgara->setFocusPolicy(Qt::StrongFocus);
        izgara->setFocus();
        QTRY_VERIFY(izgara->hasFocus());
        QTest::keyClick(izgara, Qt::Key_E);
        QCOMPARE(o.okuyucu()->text(), QStringLiteral("e"));
        QVERIFY(o.okuyucu()->hasFocus());
        QTest::keyClick(o.okuyucu(), Qt::Key_K);
        QCOMPARE(o.okuyucu()->text(), QStringLiteral("ek"));
        QCOMPARE(o.d()->okuyucu(), QStringLiteral("ek"));

        izgara->setFocus();
        QTest::keyClick(izgara, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(izgara, Qt::Key_S, Qt::AltModifier);
        QCOMPARE(o.okuyucu()->text(), QStringLiteral("ek"));

        auto *baska = new QLineEdit(o.ekran);
        baska->show();
        baska->setFocus();
        QTRY_VERIFY(baska->hasFocus());
        QTest::keyClick(baska, Qt::Key_X);
        QCOMPARE(baska->text(), QStringLiteral("x"));
        QCOMPARE(o.okuyucu()->text(), QStringLiteral("ek"));
    }

    // A scan changes the basket's rows and totals only: its first digits never filter the grid,
    // the grid keeps its rows and is not repainted, the product copy keeps its views and the
    // tabs their chips. Typed digits filter once typing pauses.
    void okutmaYalnizSepetiDegistirir() {
        EkranOrtami o;
        QVERIFY(o.kur());
        QTRY_VERIFY(!o.d()->onbellek()->senkronda());
        QTest::qWait(200); // the shown tiles' pictures arrive
        KasaUrunModeli *model = o.ekran->izgara()->model();
        const KasaUrunListesi satirlar = model->urunler();
        const KasaUrunListesi tumu = o.d()->onbellek()->tumu();
        const QList<QAbstractButton *> cipler = o.ekran->sekmeler()->findChildren<QAbstractButton *>();
        QSignalSpy sifirlama(model, &QAbstractItemModel::modelReset);
        QSignalSpy duzen(model, &QAbstractItemModel::layoutChanged);
        QSignalSpy kopya(o.d()->onbellek(), &KasaUrunOnbellegi::degisti);
        QSignalSpy resimler(model, &QAbstractItemModel::dataChanged); // a late picture repaints its tile
        struct Boyama : QObject {
            QWidget *izgara = nullptr;
            int sayi = 0;
            bool eventFilter(QObject *nesne, QEvent *olay) override {
                if (olay->type() == QEvent::Paint && nesne == izgara)
                    ++sayi;
                return false;
            }
        } boyama;
        boyama.izgara = o.ekran->izgara()->viewport();
        boyama.izgara->installEventFilter(&boyama);

        o.okuyucu()->setFocus();
        for (int i = 1; i <= 2; ++i) {
            QTest::keyClicks(o.okuyucu(), kEkmek);
            QTest::keyClick(o.okuyucu(), Qt::Key_Return);
            QTRY_COMPARE(o.d()->sepet().satirlar.size(), 1);
            QTRY_COMPARE(o.d()->sepet().satirlar.first().miktar, double(i));
            QTRY_VERIFY(o.ekran->sepetPaneli()->satir(o.d()->sepet().satirlar.first().anahtar));
        }
        QTest::qWait(100);
        QCOMPARE(sifirlama.count(), 0);
        QCOMPARE(duzen.count(), 0);
        QCOMPARE(kopya.count(), 0);
        QVERIFY2(boyama.sayi == 0 || !resimler.isEmpty(), qPrintable(QString::number(boyama.sayi)));
        QVERIFY(model->urunler().isSharedWith(satirlar));
        QVERIFY(o.d()->onbellek()->tumu().isSharedWith(tumu));
        QCOMPARE(o.ekran->sekmeler()->findChildren<QAbstractButton *>(), cipler);
        QVERIFY(o.ekran->sekmeler()->isVisible());

        QTest::keyClicks(o.okuyucu(), QStringLiteral("869"));
        QTRY_VERIFY(!o.ekran->sekmeler()->isVisible());
        QVERIFY(model->rowCount() > 0);
        QCOMPARE(o.ekran->aramaBasligi(), QStringLiteral("\"869\" için %1 ürün").arg(model->rowCount()));
    }

    // In the basket, a scan repaints the line it changed, the line it took the selection from and
    // the totals: the other lines keep their texts and are not painted again, and nothing outside
    // the basket is.
    void okutmaYalnizSatiriniBoyar() {
        EkranOrtami o;
        QVERIFY(o.kur());
        QTRY_VERIFY(!o.d()->onbellek()->senkronda());
        o.okuyucu()->setFocus();
        for (const QString &kod :
             {kEkmek, QStringLiteral("8690744673381"), QStringLiteral("8690435150757")}) {
            QTest::keyClicks(o.okuyucu(), kod);
            QTest::keyClick(o.okuyucu(), Qt::Key_Return);
            QTest::qWait(400); // past the guard on an Enter after a taken code
        }
        QTRY_COMPARE(o.d()->sepet().satirlar.size(), 3);
        const KasaSepetSatiri ekmek = o.d()->sepet().satirlar.first();
        const KasaSepetSatiri sut = o.d()->sepet().satirlar.at(1);
        QTRY_VERIFY(o.ekran->sepetPaneli()->satir(sut.anahtar));
        QTest::qWait(300); // pictures, the selection's fade and the first frames settle

        struct Boyama : QObject {
            QHash<QObject *, int> sayi;
            bool eventFilter(QObject *nesne, QEvent *olay) override {
                if (olay->type() == QEvent::Paint)
                    ++sayi[nesne];
                return false;
            }
        } boyama;
        const auto altlariyla = [&boyama](QWidget *w) {
            int n = boyama.sayi.value(w);
            for (QWidget *alt : w->findChildren<QWidget *>())
                n += boyama.sayi.value(alt);
            return n;
        };
        qApp->installEventFilter(&boyama);
        QTest::keyClicks(o.okuyucu(), kEkmek);
        QTest::keyClick(o.okuyucu(), Qt::Key_Return);
        QTRY_COMPARE(o.d()->sepet().satirlar.first().miktar, 2.0);
        QTest::qWait(300);
        qApp->removeEventFilter(&boyama);

        QVERIFY(altlariyla(o.ekran->sepetPaneli()->satir(ekmek.anahtar)) > 0);
        QVERIFY(boyama.sayi.value(
                    o.ekran->sepetPaneli()->findChild<QWidget *>(QStringLiteral("kasa-sepet-toplam"))) > 0);
        QCOMPARE(altlariyla(o.ekran->sepetPaneli()->satir(sut.anahtar)), 0);
        QCOMPARE(altlariyla(o.ekran->izgara()), 0);
        QCOMPARE(altlariyla(o.ekran->sekmeler()), 0);
        QCOMPARE(altlariyla(o.ekran->ustCubuk()), 0);
    }

    // Keys: Esc clears the search first; F8 holds; F11 pushes the full-screen copy, which takes
    // the basket over and hands it back when it closes.
    void tuslarVeTamEkran() {
        EkranOrtami o;
        QVERIFY(o.kur());
        o.okuyucu()->setFocus();
        QTest::keyClicks(o.okuyucu(), kEkmek);
        QTest::keyClick(o.okuyucu(), Qt::Key_Return);
        QTRY_COMPARE(o.d()->sepet().kalem(), 1);
        QTRY_VERIFY(o.ekran->sepetPaneli()->satir(o.d()->sepet().satirlar.first().anahtar));
        QTest::keyClicks(o.okuyucu(), QStringLiteral("zz"));
        QTest::keyClick(o.okuyucu(), Qt::Key_Escape);
        QCOMPARE(o.okuyucu()->text(), QString());
        QCOMPARE(o.d()->sepet().kalem(), 1);

        QTest::keyClick(o.okuyucu(), Qt::Key_F11);
        QTRY_VERIFY(o.ekran->kopya());
        KasaSatisEkrani *kopya = o.ekran->kopya();
        QVERIFY(kopya->geriSayfa());
        QTRY_COMPARE(kopya->denetleyici()->sepet().kalem(), 1);
        QVERIFY(kopya->ustCubuk()->durum().tamEkranda);
        QVERIFY(!kopya->ustCubuk()->dugme(QStringLiteral("kasa-ust-cikis")));
        QTRY_VERIFY(kopya->denetleyici()->onbellek()->adet() > 100);
        kopya->denetleyici()->urunEkle(*kopya->denetleyici()->onbellek()->urun(16));
        QTRY_VERIFY(kopya->seritt()->alan()->hasFocus());
        QTest::keyClick(kopya->seritt()->alan(), Qt::Key_F11);
        QTRY_VERIFY(!o.ekran->kopya());
        QTRY_COMPARE(o.d()->sepet().kalem(), 2);

        QTest::keyClick(o.okuyucu(), Qt::Key_F8);
        QTRY_COMPARE(o.d()->bekletilenler().size(), 1);
        QVERIFY(o.d()->sepet().isEmpty());
        QCOMPARE(o.ekran->ustCubuk()->durum().bekleyen, 1);
    }

    // For a reviewer: with TARVIX_KASA_PNG_KLASORU set, the screen as the owner sees it at
    // 1100×700 and 1400×860, with a basket, while searching and in the dark palette.
    void gorunumler() {
        const QString klasor = qEnvironmentVariable("TARVIX_KASA_PNG_KLASORU");
        if (klasor.isEmpty())
            QSKIP("TARVIX_KASA_PNG_KLASORU not set");
        EkranOrtami o;
        QVERIFY(o.kur());
        for (const char *kod : {"8693855907093", "8690744673381", "8692211036194"}) {
            o.d()->araDegisti(QString::fromLatin1(kod));
            o.d()->enterBasildi();
        }
        QTRY_COMPARE(o.d()->sepet().kalem(), 3);
        QTest::qWait(800); // the pictures
        const auto kaydet = [&](const QString &ad) {
            for (const QSize boyut : {QSize(1100, 700), QSize(1400, 860)}) {
                o.pencere.resize(boyut);
                QTest::qWait(100);
                QVERIFY(o.pencere.grab().save(QStringLiteral("%1/%2-%3x%4.png")
                                                  .arg(klasor, ad)
                                                  .arg(boyut.width())
                                                  .arg(boyut.height())));
            }
        };
        kaydet(QStringLiteral("satis"));
        o.okuyucu()->setText(QStringLiteral("süt"));
        o.d()->araDegisti(QStringLiteral("süt"));
        kaydet(QStringLiteral("arama"));
        o.d()->iptal();
        o.d()->temaDegistir();
        QTRY_VERIFY(o.d()->koyuTema());
        kaydet(QStringLiteral("koyu"));
        o.d()->temaDegistir();
    }
};

} // namespace tst_kasa_satis_ekrani

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_kasa_satis_ekrani::TstKasaSatisEkrani)
#include "tst_kasa_satis_ekrani.moc"
