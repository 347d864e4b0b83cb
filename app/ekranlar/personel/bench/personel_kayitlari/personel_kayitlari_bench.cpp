// The records screen as the user waits for it, against the stand-in's 100,000 records
// ("--personel-sayisi 5000", twenty records a person), at 1400 × 860:
//   - a page turn and a status chip of the advance list once the page is at hand, from the change
//     until the window's frame with the new rows is painted; a bare QTableView over the same 50
//     rows' texts in a window of the same size is turned in the same run, and the screen's median
//     must stay within 1.5 times the bare table's, with no pass of the event loop over 16 ms;
//   - the leave calendar of a month: its records turned into events, spread over the 42 days and
//     painted, against the calendar's month grid given the same events already spread (the same
//     aim).
// Runs without a display: QT_QPA_PLATFORM=offscreen. A missed aim ends the run with 2.
//   personel_kayitlari_bench [PNG file to save the list to after its last turn]
#include "app/ekranlar/personel/bench/pr_olcum.h"
#include "app/ekranlar/personel/kayit_takvimi.h"
#include "app/ekranlar/personel/personel_bicim.h"
#include "app/ekranlar/personel/personel_istemci.h"
#include "app/ekranlar/personel/personel_kayit_ekrani.h"
#include "app/ekranlar/personel/personel_saglayicilar.h"
#include "app/ekranlar/takvim/ortak/takvim_ay_gorunumu.h"
#include "tests/destek/bekle.h"

#include <QTest>

#include <nlohmann/json.hpp>

#include <cstdio>

using namespace tarvix;
using namespace tarvix::test;
using namespace tarvix::bench;

namespace {

constexpr int kCevirme = 30;

QStringList satirMetinleri(const KayitSatiri &s, const KayitTuru &t) {
    return {s.personelAd + QLatin1Char('\n') + s.sicilNo,
            s.baslik + QLatin1Char('\n') + s.notlar,
            kayitTarihMetni(s, t),
            s.tutarMetni(),
            s.durumEtiket,
            QString()};
}

int liste(Kapsayici &k, const QString &resim) {
    std::unique_ptr<QWidget> w;
    auto *e = prListeEkrani<PersonelKayitEkrani>(k, QStringLiteral("/personel/avans"), w);
    if (!e)
        return 1;
    QStringList durumlar;
    for (const auto &[kod, etiket] : e->tur().durumlar)
        durumlar << kod;
    return prListeCevir(
        e, kayitListesiProvider(k), durumlar, 6,
        [&](const KayitSatiri &s) { return satirMetinleri(s, e->tur()); }, "status chip, 50 rows", kCevirme,
        resim);
}

// 1,500 leave records in one month, as the calendar read answers them.
QList<TakvimOlayi> aylikIzinler(const QDate &ay) {
    QList<TakvimOlayi> l;
    const char *durumlar[] = {"pending", "approved", "rejected", "cancelled", "completed"};
    for (int i = 0; i < 1500; ++i) {
        const QDate bas = ay.addDays(i % 28);
        l << TakvimOlayi{.id = i + 1,
                         .tur = QStringLiteral("leave"),
                         .personelId = i % 400,
                         .personelAd = QStringLiteral("Kişi %1").arg(i % 400),
                         .baslik = QStringLiteral("İzin"),
                         .baslangic = prGun(bas) + QStringLiteral(" 00:00:00"),
                         .bitis = prGun(bas.addDays(i % 4)) + QStringLiteral(" 23:59:59"),
                         .durum = QString::fromUtf8(durumlar[i % 5]),
                         .renk = QString()};
    }
    return l;
}

int takvim() {
    const QDate ay(2024, 3, 1);
    const QList<TakvimOlayi> olaylar = aylikIzinler(ay);
    const QList<QDate> gunler = kayitTakvimGunleri(ay);
    TakvimAyGorunumu gorunum, yalin;
    KareGozcusu gozcu(&gorunum), yalinGozcu(&yalin);
    for (TakvimAyGorunumu *g : {&gorunum, &yalin}) {
        g->resize(1400, 860);
        g->show();
    }
    // Each grid's first frame is its own, not a month's.
    ilkKareyiBekle(gorunum, gozcu);
    ilkKareyiBekle(yalin, yalinGozcu);
    // The bare grid: the same events, spread once before the clock starts.
    auto hazir = std::make_shared<QList<TkEtkinlik>>();
    for (const TakvimOlayi &o : olaylar)
        hazir->append(TkEtkinlik(o.takvimSatiri()));
    const TkGunEtkinlikleri dagilim = takvimGunlereDagit(*hazir, gunler);
    std::vector<double> sure, yalinSure;
    double durak = 0;
    for (int i = 0; i < kCevirme; ++i) {
        sure.push_back(duraginiTut(durak, [&] {
            return yerlesene(gozcu, [&] {
                auto e = std::make_shared<QList<TkEtkinlik>>();
                e->reserve(olaylar.size());
                for (const TakvimOlayi &o : olaylar)
                    e->append(TkEtkinlik(o.takvimSatiri()));
                TkAyGirdisi g;
                g.ay = ay.month();
                g.gunler = gunler;
                g.etkinlikler = takvimGunlereDagit(*e, gunler);
                g.sahip = e;
                gorunum.girdiAyarla(std::move(g));
            });
        }));
        yalinSure.push_back(yerlesene(yalinGozcu, [&] {
            TkAyGirdisi g;
            g.ay = ay.month();
            g.gunler = gunler;
            g.etkinlikler = dagilim;
            g.sahip = hazir;
            yalin.girdiAyarla(std::move(g));
        }));
    }
    const bool tamam =
        oranSatiriYaz("leave month, 1,500 records", sure, yalinSure, durak, kYalinOrani, "bare month grid");
    // Where the time goes: the records made events, and the company calendar's spread over days.
    std::vector<double> donusum, yayilim;
    for (int i = 0; i < kCevirme; ++i) {
        QElapsedTimer saat;
        saat.start();
        QList<TkEtkinlik> e;
        for (const TakvimOlayi &o : olaylar)
            e.append(TkEtkinlik(o.takvimSatiri()));
        donusum.push_back(double(saat.nsecsElapsed()) / 1e6);
        saat.restart();
        const TkGunEtkinlikleri g = takvimGunlereDagit(e, gunler);
        yayilim.push_back(double(saat.nsecsElapsed()) / 1e6);
    }
    std::printf("%-30s %7.2f ms   of which spread over days %6.2f ms\n", "  records to events",
                ortanca(donusum), ortanca(yayilim));
    return tamam ? 0 : 2;
}

} // namespace

int main(int argc, char **argv) {
    PrOlcumUygulamasi uygulama(argc, argv, "personel_kayitlari: the records screen over 100,000 records",
                               kCevirme);
    const int ay = takvim();
    const QString resim = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const int l = prOlcumuCalistir([&](Kapsayici &k) { return liste(k, resim); });
    return l != 0 ? l : ay;
}
