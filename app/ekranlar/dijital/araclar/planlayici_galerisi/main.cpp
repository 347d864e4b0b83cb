// The content planner over the stand-in's data, as a user would go: this month's plans, the status
// menu of a row, a plan in its window, a new plan, the bulk window's preview with duplicate and
// past marks, a bulk save whose reply is lost (the uncertain band) and its read-back, and the
// planner of the view-only user. Each step's window is saved as "<adım>_<W>x<H>.png".
//
//   planlayici_galerisi --png-klasoru DIR
#include "app/core/tema.h"
#include "app/ekranlar/dijital/plan/dijital_planlayici_ekrani.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/kutu_dugmesi.h"
#include "demo_sunucu/demo_saat.h"
#include "tests/destek/demo_oturumu.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>

using namespace tarvix;
using namespace tarvix::test;

namespace {

void bekle(int ms) {
    QEventLoop dongu;
    QTimer::singleShot(ms, &dongu, &QEventLoop::quit);
    dongu.exec();
}

bool bas(QWidget *pencere, const QString &etiket) {
    for (KutuDugmesi *d : pencere->findChildren<KutuDugmesi *>())
        if (d->etiket() == etiket && d->isVisible()) {
            d->click();
            return true;
        }
    for (DpxDugme *d : pencere->findChildren<DpxDugme *>())
        if (d->etiket() == etiket && d->isVisible()) {
            d->click();
            return true;
        }
    std::fprintf(stderr, "planlayici_galerisi: düğme yok: %s\n", qPrintable(etiket));
    return false;
}

struct Galeri : DemoOturumu {
    using DemoOturumu::DemoOturumu;
    QString klasor;
    QSize boyut;
    std::unique_ptr<QWidget> pencere;
    DijitalPlanlayiciEkrani *ekran = nullptr;

    void ac() {
        pencere = std::make_unique<QWidget>();
        QPalette palet = pencere->palette();
        palet.setColor(QPalette::Window, QColor::fromRgba(Tema::sayfaArkaPlani));
        pencere->setPalette(palet);
        pencere->setAutoFillBackground(true);
        auto *d = new QVBoxLayout(pencere.get());
        d->setContentsMargins(0, 0, 0, 0);
        ekran = new DijitalPlanlayiciEkrani(*oturum, QString(), 0, pencere.get());
        d->addWidget(ekran);
        pencere->resize(boyut);
        pencere->show();
        bekle(1500);
    }

    void kaydet(const QString &ad, QWidget *ek = nullptr) {
        bekle(400);
        QPixmap resim = pencere->grab();
        if (ek && ek->isVisible()) {
            // A popup stands in a window of its own: drawn where it shows over the planner.
            QPainter p(&resim);
            p.drawPixmap(pencere->mapFromGlobal(ek->pos()), ek->grab());
        }
        const QString yol =
            QDir(klasor).filePath(ad + QStringLiteral("_%1x%2.png").arg(boyut.width()).arg(boyut.height()));
        resim.save(yol);
        std::printf("%s\n", qPrintable(yol));
    }

    void anahtar(const Json &ayar) {
        QString hata;
        sunucu.anahtarlar().guncelle(ayar, &hata);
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
        bekle(300);
        QMenu *menu = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *m = qobject_cast<QMenu *>(w); m && m->isVisible())
                menu = m;
        kaydet(QStringLiteral("02_durum_menusu"), menu);
        if (menu)
            menu->close();

        // A plan in its window.
        if (!ekran->gorunen().isEmpty())
            ekran->ac(ekran->gorunen().at(0));
        bekle(800);
        kaydet(QStringLiteral("03_plan_penceresi"));
        bas(pencere.get(), QStringLiteral("Vazgeç"));
        bekle(400);
        ekran->yeni();
        bekle(800);
        kaydet(QStringLiteral("04_yeni_plan"));
        bas(pencere.get(), QStringLiteral("Vazgeç"));
        bekle(400);

        // A month of plans from three rules for the first client on Instagram.
        ekran->toplu();
        bekle(800);
        kaydet(QStringLiteral("05_toplu_bos"));
        if (auto *m = secici<qint64>("musteri")) {
            m->setCurrentIndex(1);
            Q_EMIT m->activated(1);
        }
        if (auto *p = secici<qint64>("platform")) {
            p->setCurrentIndex(1);
            Q_EMIT p->activated(1);
        }
        bas(pencere.get(), QStringLiteral("Önizle"));
        bekle(1500);
        kaydet(QStringLiteral("06_toplu_onizleme"));

        // The save's reply lost after the stand-in stored it.
        anahtar(Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/dijital/plan/toplu-kaydet"}, {"kalan", 1}});
        for (DpxDugme *d : pencere->findChildren<DpxDugme *>(QStringLiteral("birincil")))
            if (d->isVisible())
                d->click();
        bekle(600);
        kaydet(QStringLiteral("07_toplu_onay"));
        bas(pencere.get(), QStringLiteral("Oluştur"));
        bekle(2500);
        kaydet(QStringLiteral("08_toplu_belirsiz"));
        bas(pencere.get(), QStringLiteral("Durumu sorgula"));
        bekle(1500);
        kaydet(QStringLiteral("08b_toplu_sorgulandi"));
        pencere.reset();
        return 0;
    }
};

} // namespace

int main(int argc, char *argv[]) {
    QApplication uygulama(argc, argv);
    QString klasor;
    for (int i = 1; i < argc; ++i)
        if (QString::fromLocal8Bit(argv[i]) == u"--png-klasoru" && i + 1 < argc)
            klasor = QString::fromLocal8Bit(argv[++i]);
    if (klasor.isEmpty()) {
        std::fprintf(stderr, "kullanım: planlayici_galerisi --png-klasoru DIR\n");
        return 2;
    }
    QDir().mkpath(klasor);
    for (const QSize boyut : {QSize(1100, 700), QSize(1400, 860)})
        for (const bool izleyici : {false, true}) {
            Galeri g(DemoOturumu::ogleAyarlari());
            g.klasor = klasor;
            g.boyut = boyut;
            if (!g.kur(izleyici ? 171 : 1)) {
                std::fprintf(stderr, "planlayici_galerisi: oturum açılamadı\n");
                return 1;
            }
            if (const int r = g.calistir(izleyici))
                return r;
        }
    return 0;
}
