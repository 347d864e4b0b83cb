// A staff write run for a screen: the toast and a reload after a success; the error box after a
// failure, with the second line and a reload only when the outcome is uncertain; nothing at all
// when the screen closed while the write ran.
#include "app/ekranlar/personel/personel_hata.h"
#include "app/ekranlar/personel/personel_islem.h"
#include "app/ekranlar/personel/personel_istemci.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/toast_katmani.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QLabel>
#include <QtTest>

#include <nlohmann/json.hpp>
#include <qcoro/qcorotimer.h>

using namespace tarvix;
using namespace std::chrono_literals;

namespace tst_personel_islem {

namespace {

// Stands in for the server call. The parameters are taken by value because the coroutine goes on
// after its caller has returned, and the wait makes sure prIslem is really suspended when the
// outcome arrives.
QCoro::Task<QString> yazma(QString sonuc, QPointer<QWidget> kapatilacak) {
    co_await QCoro::sleepFor(20ms);
    // Destroys the screen in the middle of the write, then falls through to the 503 below, so the
    // closed screen case also carries a failure that must stay silent.
    if (sonuc == u"kapandi")
        delete kapatilacak.data();
    if (sonuc == u"basari")
        co_return QStringLiteral("Pozisyon eklendi.");
    // A 422 envelope is a certain refusal, so no reload is expected.
    if (sonuc == u"hata")
        throw PersonelHata::yanittan(422, Json{{"success", false}, {"message", "Pozisyon adı zorunludur."}},
                                     true);
    // A 503 on a write is uncertain whatever the body holds.
    throw PersonelHata::yanittan(503, Json::object(), true);
}

// Searches the whole widget tree below w, so it finds toasts wherever they are placed inside the
// window.
QStringList toastlar(const QWidget &w) {
    QStringList l;
    for (const ToastKarti *k : w.findChildren<ToastKarti *>())
        l << k->toast().mesaj;
    return l;
}

} // namespace

// Drives prIslem through a real window and event loop, one row per outcome.
class TstPersonelIslem : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rapor_data() {
        QTest::addColumn<QString>("sonuc");
        QTest::addColumn<bool>("beklenen");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("kutu"); // the error box's title, empty when none shows
        QTest::addColumn<QString>("ikinciSatir");
        QTest::addColumn<int>("tazeleme");
        QTest::newRow("başarı") << "basari" << true << "Pozisyon eklendi." << QString() << QString() << 1;
        QTest::newRow("ret") << "hata" << false << QString() << "Pozisyon adı zorunludur." << QString() << 0;
        QTest::newRow("belirsiz") << "belirsiz" << false << QString() << PersonelHata::kBelirsizMetin
                                  << PersonelHata::kListeyiYenile << 1;
        QTest::newRow("ekran kapandı") << "kapandi" << false << QString() << QString() << QString() << 0;
    }
    void rapor() {
        QFETCH(QString, sonuc);
        QFETCH(bool, beklenen);
        QFETCH(QString, toast);
        QFETCH(QString, kutu);
        QFETCH(QString, ikinciSatir);
        QFETCH(int, tazeleme);
        // A fresh container for each row, so the reload counter starts at 0.
        Kapsayici kapsayici;
        QWidget pencere;
        pencere.resize(900, 600);
        pencere.show();
        // Allocated on the heap because the closed screen row deletes it; in the other rows the
        // window does so as its parent.
        auto *ekran = new QWidget(&pencere);
        ekran->show();
        // Stays empty until prIslem returns, which tells "still running" apart from a false
        // result.
        std::optional<bool> sonucu;
        const std::function<QCoro::Task<QString>()> is = [sonuc, ekran] {
            return yazma(sonuc, ekran);
        };
        // Kept in a named variable because the coroutine reaches its captures through this lambda
        // object, which must outlive the run.
        auto gorev = [&]() -> QCoro::Task<> {
            sonucu = co_await prIslem(ekran, kapsayici, is);
        };
        QCoro::Task<> calisan = gorev();
        if (!kutu.isEmpty()) {
            // The box appears after the simulated wait, so the check has to keep the event loop
            // turning.
            QTRY_VERIFY(DpxDiyalogKatmani::enUstteki(&pencere));
            DpxDiyalogKatmani *katman = DpxDiyalogKatmani::enUstteki(&pencere);
            QStringList metinler;
            for (const QLabel *l : katman->kutu()->findChildren<QLabel *>())
                metinler << l->text();
            QVERIFY2(metinler.contains(kutu), qPrintable(metinler.join(u'|')));
            QCOMPARE(metinler.contains(PersonelHata::kListeyiYenile), !ikinciSatir.isEmpty());
            // The refresh waits for the box to close.
            QCOMPARE(personelTazelemeProvider(kapsayici).deger(), 0);
            // Closing the box lets prIslem continue; until then it does not return.
            katman->kapat({});
        }
        QTRY_VERIFY(sonucu.has_value());
        QCOMPARE(*sonucu, beklenen);
        QCOMPARE(personelTazelemeProvider(kapsayici).deger(), tazeleme);
        // Compares the full list, so a repeated toast fails too.
        QCOMPARE(toastlar(pencere), toast.isEmpty() ? QStringList() : QStringList{toast});
        if (kutu.isEmpty())
            QVERIFY(!DpxDiyalogKatmani::enUstteki(&pencere));
    }
};

} // namespace tst_personel_islem

#include "tests/destek/test_kaydi.h"
// Real widgets are shown, so a GUI application is required.
QTEST_MAIN(tst_personel_islem::TstPersonelIslem)
#include "tst_personel_islem.moc"
