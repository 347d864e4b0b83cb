// The desi price table's benchmark: 1000 desi rows × 8 carriers answered by the scripted server,
// the grid in a 1400×860 window. Prints, one line each: the time from the table's reply to the
// grid's first complete frame (100 ms at most), and a keystroke in a cell to the grid's repaint
// with the pending count already on "Kaydet" (one frame, 16 ms at most; the median of 20).
// Exits non-zero when a limit is missed.
//
//   build/bench/kargo_yonetim_tablosu_bench     (the shipped -O2 build: build-olcum/bench/…)
#include "app/ekranlar/kargo/kargo_yonetim_denetleyici.h"
#include "app/ekranlar/kargo/kargo_yonetim_tablosu.h"
#include "app/ekranlar/ortak/az_istemci.h"
#include "tests/destek/boyama_sayaci.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <cstdio>

using namespace tarvix;
using namespace tarvix::test;

namespace {

// The count is read on entry, so only a paint after the call ends the wait. The caller starts the
// timer beforehand, and there is no deadline, so a repaint must be due whenever this is called.
double boyanana(BoyamaSayaci &s, QElapsedTimer &t) {
    const int once = s.boyamalar;
    while (s.boyamalar == once)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return t.nsecsElapsed() / 1e6;
}

Json tablo() {
    Json sutunlar = Json::array(), hucreler = Json::object(), desiler = Json::array();
    for (int s = 0; s < 8; ++s) {
        const std::string kod = "k" + std::to_string(s);
        sutunlar.push_back(Json{{"sutun_kodu", kod},
                                {"ad", "Kargo " + std::to_string(s + 1)},
                                {"aktif", 1},
                                {"sitede", s % 2},
                                {"kaynak", s < 6 ? "geliver" : "elle"}});
        for (int d = 1; d <= 1000; ++d)
            hucreler[kod][std::to_string(d)] = Json{{"t", 50.0 + d * 1.25 + s}, {"kl", d % 7 == 0 ? 1 : 0}};
    }
    for (int d = 1; d <= 1000; ++d)
        desiler.push_back(d);
    return Json{{"yazabilir", true},
                {"geliver", {{"kurulu", true}}},
                {"sutunlar", sutunlar},
                {"desiler", desiler},
                {"hucreler", hucreler}};
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    const QString api = QStringLiteral("/api/mobile");
    AuthOrtami auth{sunucu.url(api)};
    AzIstemci istemci{*auth.client};
    // Both replies are scripted before yukle() sends anything.
    sunucu.zarfYanitla("GET", api + "/kargo-yonetim", 200, true, {}, tablo());
    sunucu.zarfYanitla("GET", api + "/kargo-yonetim/site", 200, true, {}, Json{{"bagli", false}});
    KargoYonetimDenetleyici d(istemci, {});

    QWidget pencere;
    pencere.resize(1400, 860);
    auto *grid = new KyFiyatTablosu(d, {}, &pencere);
    grid->setGeometry(0, 0, 1400, 860);
    pencere.show();
    BoyamaSayaci sayac;
    // An item view paints its cells on the viewport, so the counter has to watch that widget and
    // not the grid itself.
    grid->viewport()->installEventFilter(&sayac);
    QElapsedTimer ilk;
    bool geldi = false;
    // The clock starts at the first change that carries a table, before the model is refreshed, so
    // the refresh counts towards the first frame. geldi keeps later changes from restarting it.
    QObject::connect(&d, &KargoYonetimDenetleyici::degisti, &d, [&] {
        if (!geldi && d.tablo()) {
            geldi = true;
            ilk.start();
            grid->modeli()->yenile();
        }
    });
    d.yukle();
    QElapsedTimer sinir;
    sinir.start();
    while (!geldi && sinir.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // A grid with fewer rows would be quicker to draw and make the timing meaningless, so it ends
    // the run.
    if (!geldi || grid->modeli()->rowCount() != 1000)
        return 2;
    const double ilkKare = boyanana(sayac, ilk);

    const QModelIndex hucre = grid->modeli()->index(3, 2);
    grid->setCurrentIndex(hucre);
    grid->edit(hucre);
    // The editor is looked up by object name once the pending events have run.
    QCoreApplication::processEvents();
    auto *alan = grid->findChild<QLineEdit *>(QStringLiteral("ky-hucre-alani"));
    if (!alan)
        return 4;
    // With the old price selected, the first digit replaces it and the following ones go into the
    // same editor.
    alan->selectAll();
    QList<double> tuslar;
    bool sayiDogru = true;
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer t;
        t.start();
        // The keys run from 1 to 9 and start over: i = 8 types 9, i = 9 types 1 again.
        QTest::keyClick(alan, Qt::Key(Qt::Key_1 + i % 9));
        tuslar << boyanana(sayac, t);
        // All keystrokes edit one cell, so the pending count has to stay at 1 after each of them.
        sayiDogru = sayiDogru && d.kaydetMetni() == QStringLiteral("Kaydet (1)");
    }
    std::sort(tuslar.begin(), tuslar.end());
    // Of 20 sorted times this takes index 10, the upper of the two middle ones.
    const double medyan = tuslar[tuslar.size() / 2];
    std::printf("ilk tam kare, yanıttan sonra: %.1f ms (sınır 100 ms)\n", ilkKare);
    std::printf("hücrede tuş: medyan %.1f ms, en yavaş %.1f ms (sınır 16 ms); sayı %s\n", medyan,
                tuslar.last(), sayiDogru ? "canlı" : "YANLIŞ");
    return ilkKare <= 100 && medyan <= 16 && sayiDogru ? 0 : 3;
}
