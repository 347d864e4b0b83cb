// The ageing tab's benchmark: the stand-in in the process with 20,000 generated accounts in the
// ageing answer, the tab at 1400×860. 60 search keystrokes (a letter added, or the text cleared
// after five) and 20 clicks of "Yalnız vadesi geçen", each filtering the loaded rows and
// repainting the account table; the same filters against a bare QTableView over the same rows
// behind a filtering proxy. Prints the median and the worst of each; exits non-zero when a median
// or a worst case is more than one frame (16.7 ms) behind the bare view's.
//
//   build/bench/rapor_vade_bench     (the shipped -O2 build: build-olcum/bench/…)
#include "bench/olcum.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/muhasebe/bench/mh_arama_tuslari.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_istemci.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_okuyucular.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_vade.h"
#include "app/ekranlar/muhasebe/raporlar/rp_sekmeler.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_tablo.h"
#include "demo_sunucu/demo_saat.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <memory>

using namespace tarvix;
using namespace tarvix::test;

namespace {

constexpr qint64 kRaporcu = 100;
// Slack added to the bare view's own figure, so the limit moves with the speed of the machine: a
// bare median of 5.0 ms lets the tab take 21.7 ms.
constexpr double kKare = 16.7;

using bench::enKotu;
using bench::ortanca;

// Gives the first child of that type and name that would be visible once w is shown, so it also
// works before the window is on screen; null when there is none, which the loading loop below
// relies on.
template <class T> T *bul(QWidget *w, const char *ad) {
    for (T *x : w->findChildren<T *>(QString::fromLatin1(ad)))
        if (x->isVisibleTo(w))
            return x;
    return nullptr;
}

// Sixty entries make ten rounds of a, ae, aei, aeik, aeikt and the empty text.
QStringList tuslar() {
    return mhAramaTuslari(QStringLiteral("aeiktl"), 60);
}

} // namespace

int main(int argc, char **argv) {
    // Has to come before QApplication, which picks its platform plugin while it is constructed; a
    // value already set from outside is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    // Each finished line goes out at once, also into a pipe, so the account count can be read
    // while the timed runs are still going.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    DemoOturumu o(DemoOturumu::ogleAyarlari());
    if (!o.kur(kRaporcu))
        return 1;
    rpSaatAyarla([] { return demo::demoSimdi(); });
    {
        QNetworkAccessManager ag;
        QNetworkRequest istek(o.sunucu.adres().resolved(QUrl(QStringLiteral("/_demo/vade"))));
        istek.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        std::unique_ptr<QNetworkReply> cevap(ag.post(istek, QByteArrayLiteral(R"({"cari":20000})")));
        while (!cevap->isFinished())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    // Read directly from the client as well, because the bare view further down needs the rows
    // themselves; the count printed next shows how many the comparison really has.
    const RpVade vade = bekle(raporIstemciProvider(*o.oturum).vadeAnalizi(crGun(rpBugun())), 60000);
    std::printf("cari: %lld\n", static_cast<long long>(vade.satirlar.size()));

    QWidget pencere;
    pencere.resize(1400, 860);
    auto *dizi = dpxDikeyDuzen(&pencere);
    // Declared after pencere, so it is destroyed first and leaves its parent by itself; in the
    // other order the window would delete the tab and the unique_ptr would delete it again.
    std::unique_ptr<QWidget> w(rpVadeSekmesi(*o.oturum));
    dizi->addWidget(w.get());
    pencere.show();
    QElapsedTimer sinir;
    sinir.start();
    // The search box counts as the sign that the tab has loaded. After 60 seconds the wait ends,
    // and a missing box or check box gives exit code 2.
    while (!bul<QLineEdit>(w.get(), "vdArama") && sinir.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    auto *arama = bul<QLineEdit>(w.get(), "vdArama");
    auto *kutu = bul<DpxOnayKutusu>(w.get(), "vdYalnizGeciken");
    if (!arama || !kutu)
        return 2;
    bench::donguyuCevir(200);

    std::vector<double> aramaSure, kutuSure;
    // Looked up anew for each repaint, so no table pointer is held across a filter change; null
    // just leaves the repaint out.
    const auto tablo = [&w] {
        return bul<DpxTablo>(w.get(), "vdCariTablosu");
    };
    for (const QString &q : tuslar()) {
        QElapsedTimer t;
        t.start();
        // setText emits its change signal before returning, repaint() draws at once instead of
        // queueing, and processEvents() runs what was posted meanwhile, so the span holds the
        // complete reaction to a key.
        arama->setText(q);
        if (DpxTablo *tb = tablo())
            tb->repaint();
        QCoreApplication::processEvents();
        aramaSure.push_back(t.nsecsElapsed() / 1e6);
    }
    // The clicks start from an unfiltered list. The last key, index 59, was already the empty one
    // (59 % 6 is 5); this line keeps that true for another number of keys.
    arama->setText(QString());
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer t;
        t.start();
        QTest::mouseClick(kutu, Qt::LeftButton, {}, QPoint(10, kutu->height() / 2));
        if (DpxTablo *tb = tablo())
            tb->repaint();
        QCoreApplication::processEvents();
        kutuSure.push_back(t.nsecsElapsed() / 1e6);
    }

    // The bare view: the same rows' texts in a standard model behind a filtering proxy.
    QStandardItemModel model(int(vade.satirlar.size()), 5);
    for (int i = 0; i < vade.satirlar.size(); ++i) {
        const RpVadeSatiri &s = vade.satirlar.at(i);
        model.setItem(i, 0, new QStandardItem(s.ad));
        model.setItem(i, 1, new QStandardItem(cariTipAdi(s.tip)));
        model.setItem(i, 2, new QStandardItem(crPara(s.bakiye)));
        model.setItem(i, 3, new QStandardItem(crPara(s.vadesiGecen)));
        // A hidden helper for the filter: the overdue test as text, "1" or "0", since the proxy
        // matches strings. The model owns the items.
        model.setItem(i, 4, new QStandardItem(s.vadesiGecen > 0 ? QStringLiteral("1") : QStringLiteral("0")));
    }
    QSortFilterProxyModel suzgec;
    suzgec.setSourceModel(&model);
    suzgec.setFilterCaseSensitivity(Qt::CaseInsensitive);
    auto *yalin = new QTableView(&pencere);
    yalin->setModel(&suzgec);
    // The hidden tab gives up its room in the layout, so the bare view is painted at the full size
    // of the window.
    w->hide();
    dizi->addWidget(yalin);
    yalin->show();
    bench::donguyuCevir(200);
    std::vector<double> yalinArama, yalinKutu;
    for (const QString &q : tuslar()) {
        QElapsedTimer t;
        t.start();
        suzgec.setFilterKeyColumn(0);
        suzgec.setFilterFixedString(q);
        yalin->repaint();
        QCoreApplication::processEvents();
        yalinArama.push_back(t.nsecsElapsed() / 1e6);
    }
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer t;
        t.start();
        suzgec.setFilterKeyColumn(4);
        // "1" keeps the rows whose overdue amount is above zero, the empty string matches each row
        // again: the same back and forth as clicking the box.
        suzgec.setFilterFixedString(i % 2 == 0 ? QStringLiteral("1") : QString());
        yalin->repaint();
        QCoreApplication::processEvents();
        yalinKutu.push_back(t.nsecsElapsed() / 1e6);
    }

    std::printf("arama: ortanca %.2f ms, en kötü %.2f ms (yalın %.2f / %.2f)\n", ortanca(aramaSure),
                enKotu(aramaSure), ortanca(yalinArama), enKotu(yalinArama));
    std::printf("vadesi geçen: ortanca %.2f ms, en kötü %.2f ms (yalın %.2f / %.2f)\n", ortanca(kutuSure),
                enKotu(kutuSure), ortanca(yalinKutu), enKotu(yalinKutu));
    // Four limits, and one missed is enough for exit code 3. A bare worst case of 12.0 ms allows
    // 28.7 ms, so 28.0 passes and 29.0 does not.
    const bool tamam = ortanca(aramaSure) <= ortanca(yalinArama) + kKare &&
                       enKotu(aramaSure) <= enKotu(yalinArama) + kKare &&
                       ortanca(kutuSure) <= ortanca(yalinKutu) + kKare &&
                       enKotu(kutuSure) <= enKotu(yalinKutu) + kKare;
    std::printf("%s\n", tamam ? "tamam" : "SINIR AŞILDI");
    return tamam ? 0 : 3;
}
