// The content calendar over the stand-in's data as a user goes through it: the month, a day's
// window, a drag over a past and a future day, the move window, its confirmation and the moved
// chip, the windows of a published, a failed and an AI post (its picture regenerating under the
// sparkle) and a move whose reply was lost. Each step's window is saved as "<adım>_<W>x<H>.png".
//
//   icerik_takvimi_galerisi --png-klasoru DIR
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/ekranlar/dijital/takvim/dijital_takvim_ekrani.h"
#include "app/ekranlar/dijital/takvim/dj_takvim_izgarasi.h"
#include "demo_sunucu/demo_saat.h"
#include "tests/destek/galeri_oturumu.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QVBoxLayout>

#include <memory>

using namespace tarvix;
using namespace tarvix::test;
using tarvix::dijital::tarihAnahtari;

namespace {

struct Galeri : GaleriOturumu {
    using GaleriOturumu::GaleriOturumu;
    DijitalTakvimEkrani *ekran = nullptr;

    void kapat() { ustKatmaniKapat(pencere.get(), 300); }

    // The first item of the month shown that holds.
    std::optional<DjTakvimOgesi> bul(const std::function<bool(const DjTakvimOgesi &)> &kosul) {
        for (const DjTakvimOgesi &o : ekran->ay().tumOgeler())
            if (kosul(o))
                return o;
        return std::nullopt;
    }

    int calistir() {
        QVBoxLayout *d = pencereAc();
        ekran = new DijitalTakvimEkrani(*oturum, {}, 0, {}, std::nullopt, pencere.get());
        d->addWidget(ekran);
        pencere->show();
        olayBekle(2500);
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
            bas(QStringLiteral("Devam"));
            kaydet(QStringLiteral("05_tasima_onayi"));
            bas(QStringLiteral("Taşı"));
            olayBekle(1500);
            kaydet(QStringLiteral("06_tasindi"));
        }

        const std::optional<DjTakvimOgesi> yayinli = bul([](const DjTakvimOgesi &o) {
            return o.isGonderi() && o.durum == u"yayinlandi" && o.platform == u"facebook";
        });
        if (yayinli) {
            ekran->ogeAc(*yayinli);
            olayBekle(1500);
            kaydet(QStringLiteral("07_detay_yayinlandi"));
            kapat();
        }
        const std::optional<DjTakvimOgesi> hatali =
            bul([](const DjTakvimOgesi &o) { return o.isGonderi() && o.durum == u"hata"; });
        if (hatali) {
            ekran->ogeAc(*hatali);
            olayBekle(1500);
            kaydet(QStringLiteral("08_detay_hata"));
            // A move whose reply was lost: the uncertain text, the calendar and the post read again.
            anahtar(Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/dijital/gonderi/tasi"}, {"kalan", 1}});
            bas(QStringLiteral("Taşı"));
            olayBekle(600);
            kaydet(QStringLiteral("09_detay_tasima"));
            bas(QStringLiteral("Devam"));
            olayBekle(300);
            bas(QStringLiteral("Taşı"));
            olayBekle(1500);
            kaydet(QStringLiteral("10_belirsiz_tasima"));
            bas(QStringLiteral("Tamam"));
            olayBekle(300);
            kapat();
        }
        const std::optional<DjTakvimOgesi> ai = bul([&](const DjTakvimOgesi &o) {
            return o.isGonderi() && o.durum == u"ai_onay_bekliyor" &&
                   QDate::fromString(o.gun(), Qt::ISODate) > bugun;
        });
        if (ai) {
            ekran->ogeAc(*ai);
            olayBekle(1500);
            kaydet(QStringLiteral("11_detay_ai"));
            bas(QStringLiteral("Görseli yeniden üret"));
            olayBekle(300);
            bas(QStringLiteral("Yeniden üret"));
            // The stand-in answers in 0.4 s: the sparkle is caught while it runs.
            olayBekle(150);
            kaydet(QStringLiteral("12_gorsel_parilti"), 0);
            olayBekle(1500);
            kaydet(QStringLiteral("13_gorsel_yeni"));
        }
        pencere.reset();
        return 0;
    }
};

} // namespace

int main(int argc, char *argv[]) {
    QApplication uygulama(argc, argv);
    return galeriyiCalistir<Galeri>(
        {1},
        [](Galeri &g, qint64) {
            g.bekleme = 500;
            return g.calistir();
        },
        DemoOturumu::ogleAyarlari());
}
