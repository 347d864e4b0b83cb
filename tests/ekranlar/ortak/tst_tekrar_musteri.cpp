// The shared returning-buyer badge and history window: the badge's text, tooltip and tap; the
// window lists what its loader returns and offers a retry after a failure.
#include "app/ekranlar/ortak/tekrar_musteri.h"
#include "app/kit/dpx_dugme.h"
#include "tests/destek/test_kaydi.h"
#include "tests/destek/tiklama.h"

#include <QLabel>
#include <QtTest>

#include <stdexcept>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_tekrar_musteri {

namespace {

// Joins the text of every QLabel below w, at any depth and hidden ones included, with a bar
// between them, so one contains() call can search the whole window.
QString metinler(QWidget *w) {
    QStringList l;
    for (QLabel *e : w->findChildren<QLabel *>())
        l << e->text();
    return l.join(u'|');
}

// Matches the whole label exactly and returns the first hit, or null when no button carries that
// text.
DpxDugme *dugme(QWidget *w, const QString &metin) {
    for (DpxDugme *b : w->findChildren<DpxDugme *>())
        if (b->etiket() == metin)
            return b;
    return nullptr;
}

} // namespace

class TstTekrarMusteri : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rozet() {
        int tik = 0;
        TekrarMusteriRozeti r(3, [&] { ++tik; });
        QCOMPARE(r.metin(), QStringLiteral("Tekrar müşteri · 3"));
        QCOMPARE(r.toolTip(), TekrarMusteriRozeti::kIpucu);
        // mouseClick without a position hits the widget's centre, so the badge gets its real size
        // first.
        r.resize(r.sizeHint());
        r.show();
        QTest::mouseClick(&r, Qt::LeftButton);
        QCOMPARE(tik, 1);
        TekrarMusteriRozeti eylemsiz(1);
        eylemsiz.show();
        QTest::mouseClick(&eylemsiz, Qt::LeftButton); // nothing to run, nothing breaks
    }

    // A failed read shows its reason and a retry; the retry lists the earlier orders.
    void pencere() {
        int deneme = 0;
        // The co_return makes this lambda a coroutine, so the throw is kept in the returned task
        // and reaches whoever awaits it, not the caller directly. Call 1 fails and call 2 returns
        // one order.
        MusteriGecmisiYukleyici yukleyici = [&deneme]() -> QCoro::Task<MusteriGecmisi> {
            const int n = ++deneme;
            if (n == 1)
                throw std::runtime_error("Bağlantı koptu");
            co_return MusteriGecmisi::json(Json::parse(
                R"({"acik":true,"alici":"Ayşe Yılmaz","ilce_il":"Kadıköy / İstanbul","toplam":1,
                    "siparisler":[{"pazaryeri":"n11","kanal_adi":"n11","siparis_no":"N-7","tarih":"2025-01-02",
                    "durum_etiket":"Teslim","kalemler":[{"baslik":"Kalem","adet":2}]}]})"));
        };
        // Declared after deneme and yukleyici, so the window is destroyed before the counter its
        // loader refers to.
        std::unique_ptr<QWidget> kutu(musteriGecmisiKutusu(yukleyici));
        kutu->show();
        QVERIFY(QTest::qWaitFor(
            [&] { return metinler(kutu.get()).contains(QStringLiteral("Bağlantı koptu")); }, 2000));
        // The failure text has to be on screen first, as the retry button is looked up only once.
        QVERIFY(tiklandi(dugme(kutu.get(), QStringLiteral("Tekrar dene"))));
        QVERIFY(QTest::qWaitFor([&] { return metinler(kutu.get()).contains(QStringLiteral("N-7")); }, 2000));
        const QString m = metinler(kutu.get());
        QVERIFY2(m.contains(QStringLiteral("Ayşe Yılmaz · Kadıköy / İstanbul")), qPrintable(m));
        // The item's baslik "Kalem" and adet 2 become "Kalem x2".
        QVERIFY2(m.contains(QStringLiteral("Kalem x2")), qPrintable(m));
        // One load on opening plus one from the retry; a further automatic load would make this 3.
        QCOMPARE(deneme, 2);
    }
};

} // namespace tst_tekrar_musteri

QTEST_MAIN(tst_tekrar_musteri::TstTekrarMusteri)
#include "tst_tekrar_musteri.moc"
