// The agency reports against the stand-in started with its big run (5,000 payments), at
// 1400 × 860, the stand-in in the process. It reports:
// - the payments' report over all time (5,000 rows): from its answer coming in until the window's
//   frame with the card, its table and totals is painted, against a bare QTableView in a window of
//   the same size given the same rows' texts (aim: within one frame, 16.7 ms, of the bare table);
// - the CSV of that report: the file's text made and written, against writing the same cells
//   (each column's value in the report as it came) joined by ";" with QTextStream alone, without
//   the labels, date and number forms, quotes and formula guards (aim: at most twice as long).
// Runs without a display: QT_QPA_PLATFORM=offscreen.
//   dijital_raporlar_bench
#include "app/core/yerel_ayar.h"
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_ajans_kayitlari.h"
#include "app/ekranlar/dijital/rapor/dijital_raporlar_ekrani.h"
#include "app/ekranlar/dijital/rapor/dj_rapor_kolonlari.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_tablo.h"
#include "app/core/tr_okuyucular.h"
#include <nlohmann/json.hpp>
#include "app/kit/dpx_tablo_modeli.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "bench/olcum.h"
#include "bench/ortak/kare_olcumu.h"
#include "bench/ortak/olcum_oturumu.h"
#include "tests/destek/demo_oturumu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace tarvix;
using namespace tarvix::dijital;
using namespace tarvix::bench;
using namespace tarvix::test;

int main(int argc, char *argv[]) {
    QApplication uygulama(argc, argv);
    const auto o = olcumOturumu([](demo::DemoSunucuAyarlari &a) { a.dijitalBuyuk = true; });
    if (!o)
        return 1;
    // The reports read over all time, whatever month the screen shows: the big run's 5,000
    // payments in one report.
    const DijitalIstemci istemci = dijitalIstemciProvider(*o->oturum);
    double cevap = -1;
    o->oturum->koy(std::make_unique<DijitalRaporSaglayici>(
        [istemci, &cevap](std::pair<QString, QString> sorgu) -> QCoro::Task<DjRapor> {
            return [](DijitalIstemci c, QString tur, double *an) -> QCoro::Task<DjRapor> {
                QString ay;
                DjRapor r = co_await c.raporlar(std::move(ay), std::move(tur));
                *an = simdi();
                co_return r;
            }(istemci, sorgu.second, &cevap);
        }));

    std::vector<double> ekran, yalin, csv, akis;
    int satir = 0, sutun = 0;
    QTemporaryDir klasor;
    for (int tur = 0; tur < 5; ++tur) {
        QTest::qWait(50);
        cevap = -1;
        QWidget pencere;
        pencere.resize(1400, 860);
        auto *duzen = dpxDikeyDuzen(&pencere);
        auto *e = new DijitalRaporlarEkrani(*o->oturum);
        duzen->addWidget(e);
        KareGozcusu gozcu(&pencere);
        e->turSec(QStringLiteral("tahsilat"));
        const double t = hazirOlana(
            gozcu, [&] { pencere.show(); },
            [&] { return e->tablo() && e->tablo()->tabloModeli()->veriSatiriSayisi() > 1000; },
            [&] { return cevap; });
        if (t < 0) {
            std::fprintf(stderr, "the report was not painted\n");
            return 1;
        }
        ekran.push_back(t);
        const DpxTabloModeli *m = e->tablo()->tabloModeli();
        satir = m->veriSatiriSayisi();
        sutun = m->columnCount();
        yalin.push_back(yalinTabloSuresi(tabloMetinleri(e->tablo()), sutun, pencere.size()));
        // The file from the report at hand, against the same cells through QTextStream.
        const DjRapor rapor = dijitalRaporProvider(*o->oturum).izle(e->sorgu()).durum().deger.value();
        const QList<DjRaporKolonu> kolonlar = djRaporKolonlari(rapor.tur, rapor.satirlar);
        double bas = simdi();
        bas = simdi();
        {
            QSaveFile f(klasor.filePath(QStringLiteral("rapor.csv")));
            f.open(QIODevice::WriteOnly);
            f.write(djRaporCsvMetni(rapor, kolonlar).toUtf8());
            f.commit();
        }
        csv.push_back(simdi() - bas);
        bas = simdi();
        {
            // The same cells taken from the report as they are (the first key's text) and
            // written with QTextStream alone: no labels, dates, number forms, quotes or guards.
            std::vector<std::string> anahtarlar;
            for (const DjRaporKolonu &k : kolonlar)
                anahtarlar.push_back(k.anahtar().toStdString());
            QFile f(klasor.filePath(QStringLiteral("yalin.csv")));
            f.open(QIODevice::WriteOnly);
            QTextStream s(&f);
            for (const Json &satir : rapor.satirlar) {
                for (size_t j = 0; j < anahtarlar.size(); ++j) {
                    if (j > 0)
                        s << ';';
                    const auto it = satir.find(anahtarlar[j]);
                    if (it != satir.end())
                        s << crMetin(*it);
                }
                s << "\r\n";
            }
        }
        akis.push_back(simdi() - bas);
    }
    std::printf("stand-in: %d report rows, %d columns\n", satir, sutun);
    const bool ekranTamam = ortanca(ekran) - ortanca(yalin) <= kKare;
    std::printf("report painted from its answer  median %7.2f ms   bare QTableView median %7.2f ms"
                "   [aim: within %.1f ms] %s\n",
                ortanca(ekran), ortanca(yalin), kKare, ekranTamam ? "met" : "NOT MET");
    const bool csvTamam = ortanca(csv) <= 2 * ortanca(akis);
    std::printf("CSV made and written            median %7.2f ms   QTextStream alone median %7.2f ms"
                "   [aim: at most 2x] %s\n",
                ortanca(csv), ortanca(akis), csvTamam ? "met" : "NOT MET");
    return ekranTamam && csvTamam ? 0 : 2;
}
