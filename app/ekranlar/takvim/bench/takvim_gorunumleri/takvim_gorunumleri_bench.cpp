// What the calendar's views cost over a busy period, in milliseconds (median and worst of 50
// runs): spreading 3,000 events of a month over its 42 days and painting the month grid, against
// a bare painter over the same 42 cells drawing the same chip texts; placing and painting 600
// events of a week in the time grid, against the bare painter over the same blocks; and a step to
// the next month, from the answer to the painted grid. Each figure is printed beside its aim
// (one 60 Hz frame over the bare painter, two frames for the step) and the program fails when
// one misses. Runs without a display.
#include "app/ekranlar/takvim/ortak/takvim_ay_gorunumu.h"
#include "app/ekranlar/takvim/ortak/tk_zaman_yerlesimi.h"
#include "app/ekranlar/takvim/takvim_zaman_gorunumu.h"
#include "bench/ortak/tekrar_olcumu.h"

#include <nlohmann/json.hpp>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace tarvix;
using bench::tekrarla;
using bench::TekrarOlcumu;
using bench::tekrarSatiriYaz;
using bench::tekrarYaz;

namespace {

constexpr int kTekrar = 50;
constexpr double kKare = 1000.0 / 60.0;

const char *const kTurler[] = {"meeting", "task", "payment", "reminder", "milestone", "birthday", "other"};

QList<TkEtkinlik> olaylar(const QDate &ilk, int gun, int adet) {
    QList<TkEtkinlik> liste;
    liste.reserve(adet);
    for (int i = 0; i < adet; ++i) {
        const QDate g = ilk.addDays(i % gun);
        const int saat = 7 + (i * 7) % 13;
        Json j{{"id", i + 1},
               {"title", QStringLiteral("Etkinlik %1 toplantı notu").arg(i).toStdString()},
               {"event_type", kTurler[i % 7]},
               {"start_date", g.toString(Qt::ISODate).toStdString()},
               {"location", i % 3 ? "Ofis" : ""}};
        if (i % 9 == 0) {
            j["all_day"] = true;
            j["end_date"] = g.addDays(i % 4).toString(Qt::ISODate).toStdString();
        } else {
            j["start_time"] = QStringLiteral("%1:%2")
                                  .arg(saat, 2, 10, QLatin1Char('0'))
                                  .arg((i % 4) * 15, 2, 10, QLatin1Char('0'))
                                  .toStdString();
            j["end_time"] = QStringLiteral("%1:30")
                                .arg(std::min(23, saat + 1 + i % 2), 2, 10, QLatin1Char('0'))
                                .toStdString();
            j["end_date"] = g.toString(Qt::ISODate).toStdString();
        }
        liste << TkEtkinlik(std::move(j));
    }
    return liste;
}

QList<TkTatil> tatiller(const QDate &ilk, int gun) {
    QList<TkTatil> t;
    for (int i = 3; i < gun; i += 9)
        t << TkTatil(
            Json{{"date", ilk.addDays(i).toString(Qt::ISODate).toStdString()}, {"title", "Resmî tatil"}});
    return t;
}

QList<QDate> gunler(const QDate &ilk, int adet) {
    QList<QDate> g;
    for (int i = 0; i < adet; ++i)
        g << ilk.addDays(i);
    return g;
}

// The bare yardstick: the same cells with a line each and the same texts, no distribution.
void cipliIzgara(QImage &resim, const TkGunEtkinlikleri &dagilim, const QList<QDate> &g) {
    QPainter p(&resim);
    p.fillRect(resim.rect(), Qt::white);
    const qreal w = resim.width() / 7.0;
    for (int i = 0; i < g.size(); ++i) {
        const QRectF h((i % 7) * w, 28 + (i / 7) * 130, w, 130);
        p.drawRect(h);
        p.drawText(h.adjusted(4, 4, 0, 0), QString::number(g.at(i).day()));
        const auto &liste = dagilim.value(tkGunMetni(g.at(i)));
        for (int k = 0; k < std::min<int>(3, int(liste.size())); ++k)
            p.drawText(QRectF(h.left() + 4, h.top() + 26 + k * 22, w - 8, 20), Qt::AlignVCenter,
                       liste.at(k)->baslik());
    }
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    bool hepsi = true;

    // The month: 3,000 events over the grid's 42 days.
    const QDate ayBasi(2025, 2, 24);
    const QList<QDate> ayGunleri = gunler(ayBasi, 42);
    const auto ayOlaylari = std::make_shared<QList<TkEtkinlik>>(olaylar(ayBasi, 42, 3000));
    const TkGunTatilleri ayTatilleri = takvimTatilleriDagit(tatiller(ayBasi, 42));
    TakvimAyGorunumu ay;
    ay.resize(980, ay.heightForWidth(980));
    QImage ayResmi(ay.size(), QImage::Format_ARGB32_Premultiplied);
    const auto ayCiz = [&](const QList<TkEtkinlik> &liste, const QList<QDate> &g, int ayNo) {
        TkAyGirdisi girdi{.ay = ayNo,
                          .gunler = g,
                          .etkinlikler = takvimGunlereDagit(liste, g),
                          .tatiller = ayTatilleri,
                          .bugun = QDate(2025, 3, 14),
                          .sahip = ayOlaylari};
        ay.girdiAyarla(std::move(girdi));
        ay.render(&ayResmi);
    };
    const TkGunEtkinlikleri hazir = takvimGunlereDagit(*ayOlaylari, ayGunleri);
    const TekrarOlcumu yalin = tekrarla(kTekrar, [&] { cipliIzgara(ayResmi, hazir, ayGunleri); });
    tekrarYaz("yalın ızgara, 42 hücre", yalin);
    tekrarYaz("(ay: yalnız dağıtım)",
              tekrarla(kTekrar, [&] { (void)takvimGunlereDagit(*ayOlaylari, ayGunleri); }));
    const TekrarOlcumu ayOlcum = tekrarla(kTekrar, [&] { ayCiz(*ayOlaylari, ayGunleri, 3); });
    hepsi &= tekrarSatiriYaz("ay: dağıtım + çizim, 3.000 etkinlik", ayOlcum, yalin.ortanca + kKare);

    // The week: 600 events over seven days, laid out and painted.
    const QDate haftaBasi(2025, 3, 10);
    const QList<QDate> haftaGunleri = gunler(haftaBasi, 7);
    const auto haftaOlaylari = std::make_shared<QList<TkEtkinlik>>(olaylar(haftaBasi, 7, 600));
    const TkGunEtkinlikleri haftaDagilimi = takvimGunlereDagit(*haftaOlaylari, haftaGunleri);
    TakvimZamanGorunumu hafta;
    hafta.resize(1000, 800);
    hafta.girdiAyarla({.gunler = haftaGunleri, .etkinlikler = haftaDagilimi, .sahip = haftaOlaylari});
    QWidget *izgara = hafta.izgara();
    izgara->resize(980, izgara->height());
    QImage haftaResmi(izgara->size(), QImage::Format_ARGB32_Premultiplied);
    const TekrarOlcumu yalinHafta = tekrarla(kTekrar, [&] {
        QPainter p(&haftaResmi);
        p.fillRect(haftaResmi.rect(), Qt::white);
        const TkZamanOlcegi o = tkZamanOlcegi(30);
        const qreal w = (haftaResmi.width() - 58) / 7.0;
        for (int j = 0; j < 7; ++j)
            for (const TkEtkinlik *e : haftaDagilimi.value(tkGunMetni(haftaGunleri.at(j)))) {
                const auto parca = takvimGunParcasi(*e, haftaGunleri.at(j));
                if (!parca)
                    continue;
                const QRectF r(58 + j * w, parca->first * o.pxDk, w / 4,
                               (parca->second - parca->first) * o.pxDk);
                p.drawRect(r);
                p.drawText(r, e->baslik());
            }
    });
    tekrarYaz("yalın zaman ızgarası, 600 blok", yalinHafta);
    tekrarYaz("(hafta: yalnız yerleşim)", tekrarla(kTekrar, [&] {
                  hafta.girdiAyarla(
                      {.gunler = haftaGunleri, .etkinlikler = haftaDagilimi, .sahip = haftaOlaylari});
              }));
    tekrarYaz("(hafta: yalnız çizim)", tekrarla(kTekrar, [&] { izgara->render(&haftaResmi); }));
    const TekrarOlcumu haftaOlcum = tekrarla(kTekrar, [&] {
        hafta.girdiAyarla({.gunler = haftaGunleri, .etkinlikler = haftaDagilimi, .sahip = haftaOlaylari});
        izgara->render(&haftaResmi);
    });
    hepsi &= tekrarSatiriYaz("hafta: yerleşim + çizim, 600 etkinlik", haftaOlcum, yalinHafta.ortanca + kKare);

    // A step: the next month's answer arrives, is spread over its days and painted.
    const QDate sonrakiBasi(2025, 3, 31);
    const QList<QDate> sonrakiGunleri = gunler(sonrakiBasi, 42);
    const QList<TkEtkinlik> sonraki = olaylar(sonrakiBasi, 42, 3000);
    const TekrarOlcumu adim = tekrarla(kTekrar, [&] { ayCiz(sonraki, sonrakiGunleri, 4); });
    hepsi &= tekrarSatiriYaz("sonraki döneme adım", adim, 2 * kKare);
    return hepsi ? 0 : 1;
}
