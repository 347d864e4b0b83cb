// The shipping module's record: its name, the label screens' routes and the top bar's badge.
#include "app/ekranlar/ekran_tablosu.h"
#include "app/ekranlar/moduller.h"

#include <QtTest>

using namespace tarvix;

namespace tst_kargo_kaydi {

class TstKargoKaydi : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void kayit() {
        const ModulKaydi k = kargoKaydi();
        QCOMPARE(k.ad, QStringLiteral("kargo"));
        QVERIFY(k.rotalar);
        QVERIFY(k.ustCubukDugmeleri);
    }
};

} // namespace tst_kargo_kaydi

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_kargo_kaydi::TstKargoKaydi)
#include "tst_kargo_kaydi.moc"
