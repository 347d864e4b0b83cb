// The shipping module's record: its name, and no route of its own yet (the label screens keep
// their stand-ins until they are written).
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
        QVERIFY(!k.rotalar);
    }
};

} // namespace tst_kargo_kaydi

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_kargo_kaydi::TstKargoKaydi)
#include "tst_kargo_kaydi.moc"
