// The content planner over the stand-in's data, as a user would go: this month's plans, the status
// menu of a row, a plan in its window, a new plan, the bulk window's preview with duplicate and
// past marks, a bulk save whose reply is lost (the uncertain band) and its read-back, and the
// planner of the view-only user. Each step's window is saved as "<adım>_<W>x<H>.png".
//
//   planlayici_galerisi --png-klasoru DIR
#include "app/ekranlar/dijital/plan/dijital_planlayici_ekrani.h"
#include "app/kit/dpx_secici.h"
#include "demo_sunucu/demo_saat.h"
#include "tests/destek/galeri_oturumu.h"

#include <QApplication>
#include <QMenu>
#include <QVBoxLayout>

#include <memory>

using namespace tarvix;
using namespace tarvix::test;

namespace {

struct Galeri : GaleriOturumu {
    using GaleriOturumu::GaleriOturumu;
    DijitalPlanlayiciEkrani *ekran = nullptr;

    void ac() {
        QVBoxLayout *d = pencereAc();
        ekran = new DijitalPlanlayiciEkrani(*oturum, QString(), 0, pencere.get());
        d->addWidget(ekran);
        pencere->show();
        olayBekle(1500);
    }

    template <class T> DpxSecici<T> *secici(const char *ad) {
        for (auto *s : pencere->findChildren<DpxSecici<T> *>(QLatin1String(ad)))
            if (s->isVisible())
                return s;
        return nullptr;
    }

    int calistir(bool izleyici) {
        ac();
        kaydet(izleyici ? QStringLiteral("09_izleyici") : QStringLiteral("01_planlayici"));
        if (izleyici) {
            pencere.reset();
            return 0;
        }
        // The status menu of the second row.
        QCursor::setPos(pencere->mapToGlobal(QPoint(boyut.width() - 120, 300)));
        if (ekran->gorunen().size() > 1)
            ekran->durumMenusunuAc(ekran->gorunen().at(1));
        olayBekle(300);
        QMenu *menu = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *m = qobject_cast<QMenu *>(w); m && m->isVisible())
                menu = m;
        kaydet(QStringLiteral("02_durum_menusu"), -1, menu);
        if (menu)
            menu->close();

        // A plan in its window.
        if (!ekran->gorunen().isEmpty())
            ekran->ac(ekran->gorunen().at(0));
        olayBekle(800);
        kaydet(QStringLiteral("03_plan_penceresi"));
        bas(QStringLiteral("Vazgeç"));
        olayBekle(400);
        ekran->yeni();
        olayBekle(800);
        kaydet(QStringLiteral("04_yeni_plan"));
        bas(QStringLiteral("Vazgeç"));
        olayBekle(400);

        // A month of plans from three rules for the first client on Instagram.
        ekran->toplu();
        olayBekle(800);
        kaydet(QStringLiteral("05_toplu_bos"));
        if (auto *m = secici<qint64>("musteri")) {
            m->setCurrentIndex(1);
            Q_EMIT m->activated(1);
        }
        if (auto *p = secici<qint64>("platform")) {
            p->setCurrentIndex(1);
            Q_EMIT p->activated(1);
        }
        bas(QStringLiteral("Önizle"));
        olayBekle(1500);
        kaydet(QStringLiteral("06_toplu_onizleme"));

        // The save's reply lost after the stand-in stored it.
        anahtar(Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/dijital/plan/toplu-kaydet"}, {"kalan", 1}});
        for (DpxDugme *d : pencere->findChildren<DpxDugme *>(QStringLiteral("birincil")))
            if (d->isVisible())
                d->click();
        olayBekle(600);
        kaydet(QStringLiteral("07_toplu_onay"));
        bas(QStringLiteral("Oluştur"));
        olayBekle(2500);
        kaydet(QStringLiteral("08_toplu_belirsiz"));
        bas(QStringLiteral("Durumu sorgula"));
        olayBekle(1500);
        kaydet(QStringLiteral("08b_toplu_sorgulandi"));
        pencere.reset();
        return 0;
    }
};

} // namespace

int main(int argc, char *argv[]) {
    QApplication uygulama(argc, argv);
    return galeriyiCalistir<Galeri>(
        {1, 171}, [](Galeri &g, qint64 kullanici) { return g.calistir(kullanici != 1); },
        DemoOturumu::ogleAyarlari());
}
