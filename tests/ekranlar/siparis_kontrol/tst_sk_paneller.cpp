// The decision panel offscreen: the items' pictures only through the tokenless client and only
// from http(s) addresses (the placeholder otherwise and when loading fails), and the change from one
// answer to the next fading in over 180 ms under the answer's shadow, a redraw of the same one not.
#include "app/core/tokensiz_istemci.h"
#include "app/ekranlar/siparis_kontrol/sk_gecis.h"
#include "app/ekranlar/siparis_kontrol/sk_paneller.h"
#include "tests/destek/betikli_sunucu.h"

#include <QBuffer>
#include <QGraphicsOpacityEffect>
#include <QImage>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_sk_paneller {

namespace {

QByteArray png() {
    QImage resim(60, 40, QImage::Format_RGB32);
    resim.fill(Qt::red);
    QByteArray b;
    QBuffer tampon(&b);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, "PNG");
    return b;
}

SkGecmisKaydi kayit(const QString &barkod, int saniye, const QString &gorsel = QString()) {
    SkGecmisKaydi k;
    k.barkod = barkod;
    k.zaman = QDateTime(QDate(2026, 3, 1), QTime(10, 0, saniye));
    Json kalem{{"baslik", "Çay"}, {"barkod", "869"}, {"adet", 1}, {"gorsel", gorsel.toStdString()}};
    k.sonuc = SkSonuc::json(barkod, Json{{"sonuc", "bulundu"},
                                         {"siparis_no", "S1"},
                                         {"alici", "Ayşe"},
                                         {"karar", "gecerli"},
                                         {"kalemler", Json::array({kalem})}});
    return k;
}

} // namespace

class TstSkPaneller : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kalemGorseli_data() {
        QTest::addColumn<QString>("adres"); // "{}" stands for the scripted server
        QTest::addColumn<bool>("resim");
        QTest::addColumn<int>("istek");
        QTest::newRow("a picture") << "{}/r.png" << true << 1;
        QTest::newRow("not found") << "{}/yok.png" << false << 1;
        QTest::newRow("not a picture") << "{}/metin" << false << 1;
        QTest::newRow("a path, not an address") << "/r.png" << false << 0;
        QTest::newRow("another scheme") << "ftp://127.0.0.1/r.png" << false << 0;
        QTest::newRow("httpx") << "httpx://127.0.0.1/r.png" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
    }
    void kalemGorseli() {
        QFETCH(QString, adres);
        QFETCH(bool, resim);
        QFETCH(int, istek);
        BetikliSunucu sunucu;
        sunucu.yanitla("GET", QStringLiteral("/r.png"), 200, png(), {{"Content-Type", "image/png"}});
        sunucu.yanitla("GET", QStringLiteral("/metin"), 200, QByteArrayLiteral("merhaba"),
                       {{"Content-Type", "text/plain"}});
        adres.replace(QStringLiteral("{}"), sunucu.adres().toString());
        TokensizIstemci gorseller;
        SkKararPaneli panel({}, &gorseller);
        panel.resize(900, 500);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.goster(kayit(QStringLiteral("TY1"), 1, adres), false, false);
        auto *g = panel.findChild<SkKalemGorseli *>(QStringLiteral("skKalemGorseli"));
        QVERIFY(g);
        QCOMPARE(g->size(), QSize(48, 48));
        if (istek)
            QTRY_COMPARE(sunucu.istekSayisi(), istek);
        QTest::qWait(100);
        QCOMPARE(g->resimVar(), resim);
        QCOMPARE(sunucu.istekSayisi(), istek);
        if (istek)
            QVERIFY(!sunucu.sonIstek().baslikVar("Authorization"));
    }

    void gecis() {
        SkKararPaneli panel({});
        panel.resize(900, 500);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // The one shown: a form that was replaced is hidden until it goes.
        const auto cerceve = [&panel]() -> QWidget * {
            for (QWidget *w : panel.findChildren<QWidget *>(QStringLiteral("skPanelCercevesi")))
                if (!w->isHidden())
                    return w;
            return nullptr;
        };
        const SkGecmisKaydi ilk = kayit(QStringLiteral("TY1"), 1);
        panel.goster(ilk, false, false);
        QWidget *c = cerceve();
        QVERIFY(c && qobject_cast<QGraphicsOpacityEffect *>(c->graphicsEffect()));
        // The fade ends by itself, leaving nothing between the answer and its frames.
        QTRY_VERIFY_WITH_TIMEOUT(!c->graphicsEffect(), SkKararPaneli::kGecisMs + 400);
        // The shadow in the answer's main colour, under the answer; no effect on the answer itself.
        auto *golgeli = static_cast<SkGolgeliCerceve *>(c);
        QVERIFY(golgeli->golgeVar());
        QCOMPARE(golgeli->golgeRengi(), ilk.sonuc->renk.ust);
        QWidget *cevap = c->findChild<QWidget *>(QStringLiteral("skCevap"));
        QVERIFY(cevap && !cevap->graphicsEffect());
        const QImage resim = c->grab().toImage();
        const QColor alti = resim.pixelColor(cevap->geometry().center().x(), cevap->geometry().bottom() + 6);
        const QColor uzak = resim.pixelColor(cevap->geometry().center().x(), resim.height() - 1);
        QVERIFY2(alti != uzak, "no shadow under the answer");

        // The same answer drawn again (a mark under way) does not fade; another one does.
        panel.goster(ilk, true, true);
        QVERIFY(!cerceve()->graphicsEffect());
        panel.goster(kayit(QStringLiteral("TY2"), 2), false, false);
        QVERIFY(cerceve()->graphicsEffect());
    }

    // A long scanned code, while it is looked up and in a "not found" answer, wraps inside the
    // panel instead of widening it (and the page) past the window.
    void uzunKod_data() {
        QTest::addColumn<bool>("yanitli");
        QTest::newRow("sorgulanırken") << false;
        QTest::newRow("bulunamadı") << true;
    }
    void uzunKod() {
        QFETCH(bool, yanitli);
        const QString kod = QString(72, u'7') + QStringLiteral("TYK");
        SkGecmisKaydi k;
        k.barkod = kod;
        k.zaman = QDateTime(QDate(2026, 3, 1), QTime(10, 0));
        if (yanitli)
            k.sonuc = SkSonuc::bulunamadi(kod, QStringLiteral("Sipariş bulunamadı."), false);
        SkKararPaneli panel({});
        panel.goster(k, false, false);
        QVERIFY(panel.minimumSizeHint().width() < 500);
        panel.resize(500, 500);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QCOMPARE(panel.width(), 500);
    }
};

} // namespace tst_sk_paneller

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_sk_paneller::TstSkPaneller)
#include "tst_sk_paneller.moc"
