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
#include "app/core/yerel_ayar.h"
#include "app/ekranlar/ekran_coz.h"
#include "app/ekranlar/modul_kaydi.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/ekranlar/personel/kayit_takvimi.h"
#include "app/ekranlar/personel/personel_bicim.h"
#include "app/ekranlar/personel/personel_istemci.h"
#include "app/ekranlar/personel/personel_kayit_ekrani.h"
#include "app/ekranlar/personel/personel_saglayicilar.h"
#include "app/ekranlar/takvim/ortak/takvim_ay_gorunumu.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "bench/ortak/kare_olcumu.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_sunucu_sureci.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QApplication>
#include <QTest>

#include <nlohmann/json.hpp>

#include <cstdio>

namespace tarvix {
ModulKaydi personelKaydi();
}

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
    std::unique_ptr<QWidget> w(ekranUret(k, QStringLiteral("/personel/avans")));
    auto *e = qobject_cast<PersonelKayitEkrani *>(w.get());
    if (!e)
        return 1;
    e->resize(1400, 860);
    e->show();
    KayitListeDenetleyici &d = e->liste();
    if (!QTest::qWaitFor([&] { return d.sonSayfa() && !d.yukleniyor(); }, 30000))
        return 1;
    // Six pages and the first page of each status, read once and watched, so that every change
    // finds its page at hand.
    std::vector<PrKayitSorgusu> sayfalar, durumlar;
    std::vector<KayitListesiSaglayici::Izleme> izlemeler;
    for (int s = 1; s <= 6; ++s)
        sayfalar.push_back(d.sorgu().kopya({.sayfa = s}));
    for (const auto &[kod, etiket] : e->tur().durumlar)
        durumlar.push_back(d.sorgu().kopya({.durum = kod}));
    for (const auto &q : sayfalar)
        izlemeler.push_back(kayitListesiProvider(k).izle(q));
    for (const auto &q : durumlar)
        izlemeler.push_back(kayitListesiProvider(k).izle(q));
    if (!QTest::qWaitFor(
            [&] {
                return std::all_of(izlemeler.begin(), izlemeler.end(),
                                   [](const auto &i) { return i.durum().deger.has_value(); });
            },
            60000))
        return 1;
    const auto metinler = [&](size_t i) {
        std::vector<QStringList> l;
        for (const KayitSatiri &s : izlemeler[i].durum().deger->items)
            l.push_back(satirMetinleri(s, e->tur()));
        return l;
    };
    KareGozcusu gozcu(e);
    YalinTablo yalin(e->size(), 6);
    std::vector<double> cevirme, cevirmeYalin, suzme, suzmeYalin;
    double cevirmeDuragi = 0, suzmeDuragi = 0;
    for (int i = 0; i < kCevirme; ++i) {
        const size_t s = size_t(1 + i % 5);
        cevirme.push_back(
            duraginiTut(cevirmeDuragi, [&] { return yerlesene(gozcu, [&] { e->_filtrele(sayfalar[s]); }); }));
        cevirmeYalin.push_back(yalin.cevir(metinler(s)));
    }
    for (int i = 0; i < kCevirme; ++i) {
        const size_t s = size_t(i) % durumlar.size();
        suzme.push_back(
            duraginiTut(suzmeDuragi, [&] { return yerlesene(gozcu, [&] { e->_filtrele(durumlar[s]); }); }));
        suzmeYalin.push_back(yalin.cevir(metinler(sayfalar.size() + s)));
    }
    if (!resim.isEmpty())
        e->grab().save(resim);
    bool tamam = oranSatiriYaz("page turn, 50 rows", cevirme, cevirmeYalin, cevirmeDuragi);
    tamam = oranSatiriYaz("status chip, 50 rows", suzme, suzmeYalin, suzmeDuragi) && tamam;
    return tamam ? 0 : 2;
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    GeciciVeriKlasoru gecici;
    std::printf("personel_kayitlari: the records screen over 100,000 records, median of %d, %s\n", kCevirme,
                qPrintable(QGuiApplication::platformName()));
    const int ay = takvim();
    DemoSunucuSureci sunucu;
    if (!sunucu.baslat({QStringLiteral("--personel-sayisi"), QStringLiteral("5000")}, 60000)) {
        std::fprintf(stderr, "stand-in did not start: %s\n", qPrintable(sunucu.hata()));
        return 1;
    }
    AuthOrtami auth(sunucu.apiAdresi());
    modulListesiniKoy(auth.kapsayici, {personelKaydi()});
    if (!bekle(auth.notifier().login(QStringLiteral("ik@tarvix.local"), QStringLiteral("Demo1234!")),
               20000)) {
        std::fprintf(stderr, "sign-in failed\n");
        return 1;
    }
    YerelAyar::instance().yukle();
    const int l = liste(auth.kapsayici, argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    return l != 0 ? l : ay;
}
