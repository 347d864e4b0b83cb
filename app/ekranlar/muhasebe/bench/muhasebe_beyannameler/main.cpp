// The declaration list's benchmark: the stand-in in the process with 5,000 declarations, a user
// with every accounting right, the screen at 1400×860. 100 search keystrokes (a letter added, or
// the text cleared after five) each filter the loaded answer and repaint the table; the same
// keystrokes are set against a bare QTableView over the same 5,000 rows behind a filtering proxy.
// Then 20 switches between the list and the trash over the cached answers. Prints the median and
// the worst of each; exits non-zero when a keystroke's median is more than one frame (16.7 ms)
// behind the bare view's, or a switch's median over two frames.
//
//   build/bench/muhasebe_beyannameler_bench     (the shipped -O2 build: build-olcum/bench/…)
#include "bench/olcum.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/ekran_tablosu.h"
#include "app/ekranlar/modul_kaydi.h"
#include "app/ekranlar/muhasebe/bench/mh_arama_tuslari.h"
#include "app/ekranlar/muhasebe/beyanname/beyannameler_ekrani.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_okuyucular.h"
#include "app/ekranlar/muhasebe/raporlar/rp_veri.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_tablo.h"
#include "demo_sunucu/demo_saat.h"
#include "tests/destek/demo_oturumu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace tarvix {
ModulKaydi muhasebeKaydi();
}

using namespace tarvix;
using namespace tarvix::test;

namespace {

constexpr qint64 kMali = 110;

using bench::enKotu;
using bench::ortanca;

bool yuklendi(BeyannamelerEkrani *e) {
    return e->yanit() && e->cerceve()->hal() == RpVeriHali::deger && !e->gosterilenler().isEmpty();
}

bool bekle(BeyannamelerEkrani *e) {
    QElapsedTimer sinir;
    sinir.start();
    while (!yuklendi(e) && sinir.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    return yuklendi(e);
}

QStringList tuslar() {
    return mhAramaTuslari(QStringLiteral("kdvmuh"), 100);
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    demo::DemoSunucuAyarlari ayar = DemoOturumu::ogleAyarlari();
    ayar.beyannameSayisi = 5000;
    DemoOturumu o(ayar);
    if (!o.kur(kMali))
        return 1;
    rpSaatAyarla([] { return demo::demoSimdi(); });
    EkranTablosu tablo;
    muhasebeKaydi().rotalar(tablo);
    QWidget pencere;
    pencere.resize(1400, 860);
    auto *dizi = dpxDikeyDuzen(&pencere);
    pencere.show();
    const EkranKurucu k = tablo.coz(RotaParcalari::ayristir(QStringLiteral("/muhasebe/beyannameler")));
    std::unique_ptr<QWidget> w(k.kur(*o.oturum, &pencere));
    auto *e = qobject_cast<BeyannamelerEkrani *>(w.get());
    dizi->addWidget(w.get());
    if (!e || !bekle(e))
        return 2;
    const QList<MhBeyanname> hepsi = e->yanit()->beyannameler;
    QCoreApplication::processEvents();

    std::vector<double> arama;
    for (const QString &q : tuslar()) {
        QElapsedTimer t;
        t.start();
        e->suzgecAyarla(e->suzgec().kopya(q));
        if (DpxTablo *tb = e->tablo())
            tb->repaint();
        QCoreApplication::processEvents();
        arama.push_back(t.nsecsElapsed() / 1e6);
    }

    // The bare view: the same rows' texts in a standard model behind a filtering proxy.
    QStandardItemModel model(int(hepsi.size()), 6);
    for (int i = 0; i < hepsi.size(); ++i) {
        const MhBeyanname &b = hepsi.at(i);
        model.setItem(i, 0, new QStandardItem(b.baslik + u' ' + b.aciklama));
        model.setItem(i, 1, new QStandardItem(b.tur));
        model.setItem(i, 2, new QStandardItem(b.donemEtiketi()));
        model.setItem(i, 3, new QStandardItem(b.tutar ? crPara(*b.tutar) : QStringLiteral("—")));
        model.setItem(i, 4, new QStandardItem(crTarih(b.sonOdemeTarihi)));
        model.setItem(i, 5, new QStandardItem(b.suzgecDurumu()));
    }
    QSortFilterProxyModel suzgec;
    suzgec.setSourceModel(&model);
    suzgec.setFilterKeyColumn(0);
    suzgec.setFilterCaseSensitivity(Qt::CaseInsensitive);
    auto *yalin = new QTableView(&pencere);
    yalin->setModel(&suzgec);
    w->hide();
    dizi->addWidget(yalin);
    yalin->show();
    QCoreApplication::processEvents();
    std::vector<double> yalinArama;
    for (const QString &q : tuslar()) {
        QElapsedTimer t;
        t.start();
        suzgec.setFilterFixedString(q);
        yalin->repaint();
        QCoreApplication::processEvents();
        yalinArama.push_back(t.nsecsElapsed() / 1e6);
    }
    yalin->hide();
    w->show();

    // The trash and the list again, each answer read once before the timing.
    e->suzgecAyarla(MhSuzgec{});
    e->copAyarla(true);
    if (!bekle(e))
        return 4;
    e->copAyarla(false);
    if (!bekle(e))
        return 4;
    std::vector<double> gecis;
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer t;
        t.start();
        e->copAyarla(i % 2 == 0);
        bekle(e);
        if (DpxTablo *tb = e->tablo())
            tb->repaint();
        QCoreApplication::processEvents();
        gecis.push_back(t.nsecsElapsed() / 1e6);
    }

    std::printf("arama tuşu: ortanca %.2f ms, en kötü %.2f ms (100 tuş, %lld beyanname)\n", ortanca(arama),
                enKotu(arama), qlonglong(hepsi.size()));
    std::printf("yalın tablo: ortanca %.2f ms, en kötü %.2f ms\n", ortanca(yalinArama), enKotu(yalinArama));
    std::printf("çöp geçişi: ortanca %.2f ms, en kötü %.2f ms (20 geçiş)\n", ortanca(gecis), enKotu(gecis));
    constexpr double kKare = 1000.0 / 60;
    const bool tamam = ortanca(arama) <= ortanca(yalinArama) + kKare && ortanca(gecis) <= 2 * kKare;
    rpSaatAyarla({});
    return tamam ? 0 : 3;
}
