// The picture of the screen the user left for support, in the real shell behind the session gate
// over the stand-in: stepping from the accounts list into "/destek" keeps a picture of the list
// (not of the support centre), named by the menu's caption, no wider than 1920 px; a step between
// support pages takes none.
#include "app/ekranlar/destek/destek_ekran_goruntusu.h"
#include "app/ekranlar/moduller.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kabuk/ana_kabuk.h"
#include "app/tarvix_shared/features/menu/rota_bul.h"
#include "tests/destek/girisli_kapi.h"
#include "tests/kabuk/kabuk_ust_ortami.h"

#include <QImage>
#include <QSignalSpy>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_destek_onceki_ekran {

namespace {

struct Ortam : GirisliKapi<KabukOrtami> {
    bool kur() { return GirisliKapi::kur(1, {cariKaydi(), destekKaydi()}); }
    SeciliRota &rota() { return surec->kapsayici.al<SeciliRota>(); }
};

// The share of pixels two pictures of one size differ in.
double fark(const QImage &a, const QImage &b) {
    if (a.size() != b.size())
        return 1;
    qint64 farkli = 0;
    for (int y = 0; y < a.height(); y += 2)
        for (int x = 0; x < a.width(); x += 2)
            farkli += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return double(farkli) / (double(a.width() / 2) * double(a.height() / 2));
}

} // namespace

class TstDestekOncekiEkran : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void oncekiEkran() {
        Ortam o;
        QVERIFY(o.kur());
        const QString liste = QStringLiteral("/musteriler");
        o.rota().git(liste);
        QTRY_COMPARE(o.kabuk()->icerikRotasi(), liste);
        QTest::qWait(300);
        const QImage once = o.pencere.grab().toImage().convertToFormat(QImage::Format_RGB32);
        DestekOncekiEkran &onceki = o.oturum->al<DestekOncekiEkran>();
        QVERIFY(!onceki.deger());

        o.rota().git(QStringLiteral("/destek"));
        QTRY_COMPARE(o.kabuk()->icerikRotasi(), QStringLiteral("/destek"));
        QTRY_VERIFY(onceki.deger().has_value());
        const std::optional<QString> etiket = rotaEtiketi(o.oturum->al<MenuDurumu>().agac(), liste);
        QVERIFY(etiket && !etiket->isEmpty());
        QCOMPARE(onceki.deger()->etiket, *etiket);
        QFuture<QByteArray> png = onceki.deger()->png;
        QTRY_VERIFY(png.isFinished());
        const QImage resim = QImage::fromData(png.result(), "PNG").convertToFormat(QImage::Format_RGB32);
        QVERIFY(!resim.isNull());
        QVERIFY(resim.width() <= 1920);
        QTest::qWait(300);
        const QImage sonra = o.pencere.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The accounts list, not the support centre that stands there now.
        QVERIFY2(fark(resim, once) < 0.02, qPrintable(QString::number(fark(resim, once))));
        QVERIFY(fark(resim, sonra) > 0.05);

        QSignalSpy yeni(&onceki, &DestekOncekiEkran::degisti);
        o.rota().git(QStringLiteral("/destek/detay?id=3"));
        QTRY_COMPARE(o.kabuk()->icerikRotasi(), QStringLiteral("/destek/detay?id=3"));
        QTest::qWait(100);
        QCOMPARE(yeni.size(), 0);
    }
};

} // namespace tst_destek_onceki_ekran

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_destek_onceki_ekran::TstDestekOncekiEkran)
#include "tst_destek_onceki_ekran.moc"
