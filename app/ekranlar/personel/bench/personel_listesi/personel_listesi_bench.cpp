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
#include "app/ekranlar/personel/personel_bicim.h"
#include "app/ekranlar/personel/personel_istemci.h"
#include "app/ekranlar/personel/personel_saglayicilar.h"
#include "app/ekranlar/personel/personeller_ekrani.h"
#include "app/ekranlar/personel/bench/pr_olcum.h"
#include "tests/destek/bekle.h"

#include <QTest>

#include <cstdio>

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
    std::unique_ptr<QWidget> w;
    auto *e = prListeEkrani<PersonellerEkrani>(k, QStringLiteral("/personel/personeller?durum=tumu"), w);
    if (!e)
        return 1;
    const int liste = prListeCevir(e, personelListesiProvider(k),
                                   {QStringLiteral("aktif"), QStringLiteral("pasif"), QString()}, 7,
                                   satirMetinleri, "status filter, 50 rows", kCevirme, resim);
    if (liste == 1)
        return 1;
    const bool tamam = liste == 0;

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
    PrOlcumUygulamasi uygulama(argc, argv, "personel_listesi: the employee list over 5,000 staff", kCevirme);
    const QString resim = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    return prOlcumuCalistir([&](Kapsayici &k) { return olc(k, resim); });
}
