// The content calendar over the stand-in's data as a user goes through it: the month, a day's
// window, a drag over a past and a future day, the move window, its confirmation and the moved
// chip, the windows of a published, a failed and an AI post (its picture regenerating under the
// sparkle) and a move whose reply was lost. Each step's window is saved as "<adım>_<W>x<H>.png".
//
//   icerik_takvimi_galerisi --png-klasoru DIR
#include "app/core/tema.h"
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/ekranlar/dijital/takvim/dijital_takvim_ekrani.h"
#include "app/ekranlar/dijital/takvim/dj_takvim_izgarasi.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/kutu_dugmesi.h"
#include "demo_sunucu/demo_saat.h"
#include "tests/destek/demo_oturumu.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QEventLoop>
#include <QMimeData>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>

using namespace tarvix;
using namespace tarvix::test;
using tarvix::dijital::tarihAnahtari;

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
    std::fprintf(stderr, "icerik_takvimi_galerisi: düğme yok: %s\n", qPrintable(etiket));
    return false;
}

struct Galeri : DemoOturumu {
    using DemoOturumu::DemoOturumu;
    QString klasor;
    QSize boyut;
    std::unique_ptr<QWidget> pencere;
    DijitalTakvimEkrani *ekran = nullptr;

    void kaydet(const QString &ad, int once = 500) {
        bekle(once);
        const QString yol =
            QDir(klasor).filePath(ad + QStringLiteral("_%1x%2.png").arg(boyut.width()).arg(boyut.height()));
        pencere->grab().save(yol);
        std::printf("%s\n", qPrintable(yol));
    }

    void anahtar(const Json &ayar) {
        QString hata;
        sunucu.anahtarlar().guncelle(ayar, &hata);
    }

    void kapat() {
        if (DpxDiyalogKatmani *k = DpxDiyalogKatmani::enUstteki(pencere.get()))
            k->kapat({});
        bekle(300);
    }

    // The first item of the month shown that holds.
    std::optional<DjTakvimOgesi> bul(const std::function<bool(const DjTakvimOgesi &)> &kosul) {
        for (const DjTakvimOgesi &o : ekran->ay().tumOgeler())
            if (kosul(o))
                return o;
        return std::nullopt;
    }

    int calistir() {
        pencere = std::make_unique<QWidget>();
        QPalette palet = pencere->palette();
        palet.setColor(QPalette::Window, QColor::fromRgba(Tema::sayfaArkaPlani));
        pencere->setPalette(palet);
        pencere->setAutoFillBackground(true);
        auto *d = new QVBoxLayout(pencere.get());
        d->setContentsMargins(0, 0, 0, 0);
        ekran = new DijitalTakvimEkrani(*oturum, {}, 0, {}, std::nullopt, pencere.get());
        d->addWidget(ekran);
        pencere->resize(boyut);
        pencere->show();
        bekle(2500);
        kaydet(QStringLiteral("01_ay"));

        const QDate bugun = demo::demoBugun();
        const QDate ayinSonu = QDate(bugun.year(), bugun.month(), 1).addMonths(1).addDays(-1);
        const std::optional<DjTakvimOgesi> planli = bul([&](const DjTakvimOgesi &o) {
            return o.isGonderi() && o.durum == u"beklemede" && o.tasinabilir() &&
                   QDate::fromString(o.gun(), Qt::ISODate) >= bugun;
        });
        // The day window of the busiest day.
        QDate enDolu;
        qsizetype en = 0;
        for (auto it = ekran->ay().gunler.cbegin(); it != ekran->ay().gunler.cend(); ++it)
            if (it->size() > en) {
                en = it->size();
                enDolu = QDate::fromString(it.key(), Qt::ISODate);
            }
        ekran->gunPenceresiAc(enDolu);
        kaydet(QStringLiteral("02_gun_penceresi"));
        kapat();

        if (planli) {
            // A drag over the grid: a past day refuses, a later one takes it.
            AyIzgarasi *izgara = ekran->izgara();
            izgara->suruklenenAyarla(*planli);
            GunHucresi *gecmis = bugun.day() > 1 ? izgara->gunHucresi(bugun.day() - 1) : nullptr;
            const QDate hedefGun = planli->gun() == tarihAnahtari(ayinSonu) ? bugun : ayinSonu;
            GunHucresi *hedef =
                hedefGun.month() == bugun.month() ? izgara->gunHucresi(hedefGun.day()) : nullptr;
            for (GunHucresi *h : {gecmis, hedef}) {
                if (!h)
                    continue;
                QMimeData veri;
                veri.setData(AyIzgarasi::kMime, QByteArray::number(planli->id));
                QDragEnterEvent giris(QPoint(20, 40), Qt::MoveAction, &veri, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(h, &giris);
            }
            kaydet(QStringLiteral("03_surukleme"));
            for (GunHucresi *h : {gecmis, hedef})
                if (h) {
                    QDragLeaveEvent cikis;
                    QApplication::sendEvent(h, &cikis);
                }
            izgara->suruklenenAyarla(std::nullopt);
            // The drop: the move window on that day with the post's hour, then its question.
            ekran->tasi(*planli, hedefGun);
            kaydet(QStringLiteral("04_tasima_penceresi"));
            bas(pencere.get(), QStringLiteral("Devam"));
            kaydet(QStringLiteral("05_tasima_onayi"));
            bas(pencere.get(), QStringLiteral("Taşı"));
            bekle(1500);
            kaydet(QStringLiteral("06_tasindi"));
        }

        const std::optional<DjTakvimOgesi> yayinli = bul([](const DjTakvimOgesi &o) {
            return o.isGonderi() && o.durum == u"yayinlandi" && o.platform == u"facebook";
        });
        if (yayinli) {
            ekran->ogeAc(*yayinli);
            bekle(1500);
            kaydet(QStringLiteral("07_detay_yayinlandi"));
            kapat();
        }
        const std::optional<DjTakvimOgesi> hatali =
            bul([](const DjTakvimOgesi &o) { return o.isGonderi() && o.durum == u"hata"; });
        if (hatali) {
            ekran->ogeAc(*hatali);
            bekle(1500);
            kaydet(QStringLiteral("08_detay_hata"));
            // A move whose reply was lost: the uncertain text, the calendar and the post read again.
            anahtar(Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/dijital/gonderi/tasi"}, {"kalan", 1}});
            bas(pencere.get(), QStringLiteral("Taşı"));
            bekle(600);
            kaydet(QStringLiteral("09_detay_tasima"));
            bas(pencere.get(), QStringLiteral("Devam"));
            bekle(300);
            bas(pencere.get(), QStringLiteral("Taşı"));
            bekle(1500);
            kaydet(QStringLiteral("10_belirsiz_tasima"));
            bas(pencere.get(), QStringLiteral("Tamam"));
            bekle(300);
            kapat();
        }
        const std::optional<DjTakvimOgesi> ai = bul([&](const DjTakvimOgesi &o) {
            return o.isGonderi() && o.durum == u"ai_onay_bekliyor" &&
                   QDate::fromString(o.gun(), Qt::ISODate) > bugun;
        });
        if (ai) {
            ekran->ogeAc(*ai);
            bekle(1500);
            kaydet(QStringLiteral("11_detay_ai"));
            bas(pencere.get(), QStringLiteral("Görseli yeniden üret"));
            bekle(300);
            bas(pencere.get(), QStringLiteral("Yeniden üret"));
            // The stand-in answers in 0.4 s: the sparkle is caught while it runs.
            bekle(150);
            kaydet(QStringLiteral("12_gorsel_parilti"), 0);
            bekle(1500);
            kaydet(QStringLiteral("13_gorsel_yeni"));
        }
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
        std::fprintf(stderr, "kullanım: icerik_takvimi_galerisi --png-klasoru DIR\n");
        return 2;
    }
    QDir().mkpath(klasor);
    for (const QSize boyut : {QSize(1100, 700), QSize(1400, 860)}) {
        Galeri g(DemoOturumu::ogleAyarlari());
        g.klasor = klasor;
        g.boyut = boyut;
        if (!g.kur(1)) {
            std::fprintf(stderr, "icerik_takvimi_galerisi: oturum açılamadı\n");
            return 1;
        }
        if (const int r = g.calistir())
            return r;
    }
    return 0;
}
