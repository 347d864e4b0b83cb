// A paste of 2,000 rows × 8 columns (a header row, names, codes, quantities, units, prices in
// Turkish notation, VAT, currencies). Reported, median and worst of 30, each against a bare
// QTableView over the same cells in a window of the same size in the same run (the aim: within
// two frames of it, 33.4 ms more):
// - the window opened: the parse and its preview painted;
// - each correction (the header row off and on, one column's field, the notation): the re-parse
//   and the repaint.
// Runs without a display: QT_QPA_PLATFORM=offscreen.
#include "app/ekranlar/teklif/yapistir/tkl_pano_metni.h"
#include "app/ekranlar/teklif/yapistir/tkl_yapistirma_penceresi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace tarvix;

namespace {

constexpr double kIkiKare = 33.4;
constexpr int kTur = 30;

QElapsedTimer saat;

double simdi() {
    return double(saat.nsecsElapsed()) / 1e6;
}

double ortanca(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double enKotu(const std::vector<double> &v) {
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

// The work, then the widget painted at once (repaint draws synchronously).
double olc(QWidget *w, const std::function<void()> &is) {
    const double bas = simdi();
    is();
    w->repaint();
    return simdi() - bas;
}

QString metin() {
    QStringList satirlar{QStringLiteral("Ürün\tKod\tMiktar\tBirim\tBirim Fiyat\tKDV\tPara\tAçıklama")};
    for (int i = 0; i < 2000; ++i)
        satirlar << QStringLiteral("Ürün %1\tK-%1\t%2\tAdet\t%3,%4\t20\tTRY\tAçıklama %1")
                        .arg(i)
                        .arg(1 + i % 9)
                        .arg(100 + i)
                        .arg(i % 100, 2, 10, QLatin1Char('0'));
    return satirlar.join(u'\n');
}

bool satirYaz(const char *ad, const std::vector<double> &v, const std::vector<double> &yalin) {
    const bool tamam = enKotu(v) <= enKotu(yalin) + kIkiKare;
    std::printf("%-24s %7.2f / %7.2f ms  (yalın tablo %6.2f / %6.2f)   %s\n", ad, ortanca(v), enKotu(v),
                ortanca(yalin), enKotu(yalin), tamam ? "karşılandı" : "KARŞILANMADI");
    return tamam;
}

} // namespace

int main(int argc, char **argv) {
    QApplication uygulama(argc, argv);
    saat.start();
    const QString m = metin();
    std::vector<double> acilis, yalinAcilis, baslik, esleme, ondalik, yalinDegisim;
    for (int i = 0; i < kTur; ++i) {
        QWidget kap;
        kap.resize(1400, 860);
        kap.show();
        std::unique_ptr<TklYapistirmaPenceresi> p; // goes before its parent

        acilis.push_back(olc(&kap, [&] {
            p = std::make_unique<TklYapistirmaPenceresi>(m, QStringLiteral("TRY"), &kap);
            p->setFixedHeight(680);
            p->show();
        }));
        QStandardItemModel model;
        QTableView tablo;
        tablo.resize(760, 680);
        yalinAcilis.push_back(olc(&tablo, [&] {
            const QList<QStringList> hucreler = tklTsvAyristir(m);
            model.setRowCount(int(hucreler.size()));
            model.setColumnCount(8);
            for (int r = 0; r < hucreler.size(); ++r)
                for (int c = 0; c < hucreler[r].size(); ++c)
                    model.setItem(r, c, new QStandardItem(hucreler[r][c]));
            tablo.setModel(&model);
            tablo.show();
        }));
        baslik.push_back(olc(&kap, [&] {
            p->durum()._baslikSec(i % 2 == 0 ? false : true);
            p->yenile();
        }));
        esleme.push_back(olc(&kap, [&] {
            p->durum()._esle(7, i % 2 == 0 ? TklYapistirmaAlani::ad : TklYapistirmaAlani::aciklama);
            p->yenile();
        }));
        ondalik.push_back(olc(&kap, [&] {
            p->durum()._ondalikSec(i % 2 == 0 ? TklOndalik::en : TklOndalik::tr);
            p->yenile();
        }));
        yalinDegisim.push_back(olc(&tablo, [&] { model.setData(model.index(0, 0), QString::number(i)); }));
    }
    bool tamam = true;
    tamam &= satirYaz("pencere açılışı", acilis, yalinAcilis);
    tamam &= satirYaz("başlık satırı", baslik, yalinDegisim);
    tamam &= satirYaz("sütun alanı", esleme, yalinDegisim);
    tamam &= satirYaz("ondalık biçimi", ondalik, yalinDegisim);
    return tamam ? 0 : 2;
}
