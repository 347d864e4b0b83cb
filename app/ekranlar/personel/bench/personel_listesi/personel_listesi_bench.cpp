// The employee list as the user waits for it, against the stand-in's 5,000 staff
// ("--personel-sayisi 5000"), at 1400 × 860:
//   - a page turn and a filter change (the status chips) once the page is at hand, from the
//     change until the window's frame with the new rows and head-count tiles is painted, the event
//     loop turning without naps; a bare QTableView over the same 50 rows' texts in a window of
//     the same size is turned in the same run, and the list's median must stay within 1.5 times
//     the bare table's, with no pass of the event loop over 16 ms;
//   - the stand-in's answer to the list's request, median of fresh queries, aim at most 20 ms.
// Runs without a display: QT_QPA_PLATFORM=offscreen. A missed aim ends the run with 2.
//   personel_listesi_bench [PNG file to save the list to after its last turn]
#include "app/core/yerel_ayar.h"
#include "app/ekranlar/ekran_coz.h"
#include "app/ekranlar/modul_kaydi.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/ekranlar/personel/personel_bicim.h"
#include "app/ekranlar/personel/personel_istemci.h"
#include "app/ekranlar/personel/personel_saglayicilar.h"
#include "app/ekranlar/personel/personeller_ekrani.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "bench/ortak/kare_olcumu.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_sunucu_sureci.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QApplication>
#include <QTest>

#include <cstdio>

namespace tarvix {
ModulKaydi personelKaydi();
}

using namespace tarvix;
using namespace tarvix::test;
using namespace tarvix::bench;

namespace {

constexpr double kCevapHedefi = 20;
constexpr int kCevirme = 30;

QStringList satirMetinleri(const PersonelSatiri &s) {
    return {s.adSoyad() + QLatin1Char('\n') + prHesapSatiri(s),
            s.sicilNo,
            s.departman + QLatin1Char('\n') + s.pozisyon,
            s.eposta + QLatin1Char('\n') + s.telefon,
            prTarih(s.iseGiris),
            prTarihSaat(s.sonGiris),
            s.durum};
}

int olc(Kapsayici &k, const QString &resim) {
    std::unique_ptr<QWidget> w(ekranUret(k, QStringLiteral("/personel/personeller?durum=tumu")));
    auto *e = qobject_cast<PersonellerEkrani *>(w.get());
    if (!e)
        return 1;
    e->resize(1400, 860);
    e->show();
    PersonelListeDenetleyici &d = e->liste();
    if (!QTest::qWaitFor([&] { return d.sonSayfa() && !d.yukleniyor(); }, 20000))
        return 1;

    // Six pages of everyone and the first page of each status, read once and watched, so that
    // every change finds its page at hand.
    std::vector<PersonelSorgusu> sayfalar, durumlar;
    std::vector<PersonelListesiSaglayici::Izleme> izlemeler;
    for (int s = 1; s <= 6; ++s)
        sayfalar.push_back(d.sorgu().kopya({.sayfa = s}));
    for (const QString &durum : {QStringLiteral("aktif"), QStringLiteral("pasif"), QString()})
        durumlar.push_back(d.sorgu().kopya({.durum = durum}));
    for (const auto &q : sayfalar)
        izlemeler.push_back(personelListesiProvider(k).izle(q));
    for (const auto &q : durumlar)
        izlemeler.push_back(personelListesiProvider(k).izle(q));
    if (!QTest::qWaitFor(
            [&] {
                return std::all_of(izlemeler.begin(), izlemeler.end(),
                                   [](const auto &i) { return i.durum().deger.has_value(); });
            },
            30000))
        return 1;
    const auto metinler = [&](size_t i) {
        std::vector<QStringList> l;
        for (const PersonelSatiri &s : izlemeler[i].durum().deger->items)
            l.push_back(satirMetinleri(s));
        return l;
    };

    KareGozcusu gozcu(e);
    YalinTablo yalin(e->size(), 7);
    std::vector<double> cevirme, cevirmeYalin, suzme, suzmeYalin;
    double cevirmeDuragi = 0, suzmeDuragi = 0;
    for (int i = 0; i < kCevirme; ++i) {
        const size_t s = size_t(1 + i % 5);
        cevirme.push_back(
            duraginiTut(cevirmeDuragi, [&] { return yerlesene(gozcu, [&] { e->_filtrele(sayfalar[s]); }); }));
        cevirmeYalin.push_back(yalin.cevir(metinler(s)));
    }
    for (int i = 0; i < kCevirme; ++i) {
        const size_t s = size_t(i % 3);
        suzme.push_back(
            duraginiTut(suzmeDuragi, [&] { return yerlesene(gozcu, [&] { e->_filtrele(durumlar[s]); }); }));
        suzmeYalin.push_back(yalin.cevir(metinler(sayfalar.size() + s)));
    }
    if (!resim.isEmpty())
        e->grab().save(resim);
    bool tamam = oranSatiriYaz("page turn, 50 rows", cevirme, cevirmeYalin, cevirmeDuragi);
    tamam = oranSatiriYaz("status filter, 50 rows", suzme, suzmeYalin, suzmeDuragi) && tamam;

    // The stand-in's answer: fresh queries (each a search nobody asked before), through the
    // client, without the cache.
    PersonelIstemci &istemci = personelIstemciProvider(k);
    std::vector<double> cevap;
    for (int i = 0; i < 25; ++i) {
        QElapsedTimer saat;
        saat.start();
        const PersonelListesi l =
            bekle(istemci.personeller(
                      PersonelSorgusu{.q = QString(QChar(u'a' + i % 26)), .durum = {}, .sayfa = 1 + i % 4}),
                  20000);
        cevap.push_back(double(saat.nsecsElapsed()) / 1e6);
        Q_UNUSED(l);
    }
    const double c = ortanca(cevap);
    std::printf("%-30s %7.2f ms   [aim <= %.0f] %s\n", "stand-in answer", c, kCevapHedefi,
                c <= kCevapHedefi ? "met" : "NOT MET");
    return tamam && c <= kCevapHedefi ? 0 : 2;
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    GeciciVeriKlasoru gecici;
    std::printf("personel_listesi: the employee list over 5,000 staff, median of %d, %s\n", kCevirme,
                qPrintable(QGuiApplication::platformName()));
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
    return olc(auth.kapsayici, argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
}
