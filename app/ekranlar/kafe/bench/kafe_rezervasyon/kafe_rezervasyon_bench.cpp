// The reservation book's two heavy paths with 500 reservations of one day on 60 tables in three
// halls, in a 1400x860 window:
// - a search keystroke: the 500 matched against the typed text, the card list of the matches
//   built and the window painted (median and worst of 40 keystrokes; aim within one frame, 16 ms);
// - a repaint of the day chart with every block in sight (median and worst of 100; aim 16 ms).
// Prints a human line per measure and one "olcum" line with every figure.
// Runs without a display: QT_QPA_PLATFORM=offscreen.
#include "app/ekranlar/kafe/kafe_rez_liste.h"
#include "app/ekranlar/kafe/kafe_rezervasyon.h"
#include "app/kit/dpx_duzen.h"
#include "bench/olcum.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tarvix;
using namespace tarvix::bench;

namespace {

double enCok(const std::vector<double> &v) {
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

const char *const kAdlar[] = {"Ayşe Yılmaz",   "Mehmet Kaya",  "Zeynep Demir", "Ahmet Çelik", "Elif Şahin",
                              "Mustafa Aydın", "Fatma Öztürk", "Emre Arslan",  "Selin Doğan", "Burak Koç"};

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    QList<KafeSalon> salonlar;
    for (int s = 0; s < 3; ++s) {
        KafeSalon salon;
        salon.id = s + 1;
        salon.ad = QStringList{"Salon", "Bahçe", "Teras"}.at(s);
        for (int m = 0; m < 20; ++m) {
            KafeMasa masa;
            masa.id = s * 100 + m + 1;
            masa.salonId = salon.id;
            masa.ad = salon.ad + QLatin1Char(' ') + QString::number(m + 1);
            masa.kapasite = 2 + 2 * (m % 4);
            salon.masalar << masa;
        }
        salonlar << salon;
    }
    QList<KafeRezervasyon> liste;
    for (int i = 0; i < 500; ++i) {
        KafeRezervasyon r;
        r.id = i + 1;
        r.ad = QString::fromUtf8(kAdlar[i % 10]) + QLatin1Char(' ') + QString::number(i);
        r.telefon =
            QStringLiteral("0532 %1 %2 %3").arg(100 + i % 900).arg(10 + i % 90).arg(10 + (i * 7) % 90);
        r.saat = QStringLiteral("%1:%2")
                     .arg(10 + (i * 7) % 13, 2, 10, QLatin1Char('0'))
                     .arg((i % 2) * 30, 2, 10, QLatin1Char('0'));
        r.kisi = 2 + i % 5;
        r.tarih = QStringLiteral("2030-05-01");
        r.durum = KafeRezDurum(i % 3);
        r.aktif = r.durum != KafeRezDurum::geldi;
        r.bugun = true;
        r.gecisler = {KafeRezDurum::onaylandi, KafeRezDurum::geldi, KafeRezDurum::iptal};
        const KafeSalon &s = salonlar.at(i % 3);
        r.masa = KafeRezMasa{s.masalar.at(i % 20).id, s.masalar.at(i % 20).ad};
        r.salonAdi = s.ad;
        liste << r;
    }

    // The search: what a keystroke makes the screen do, as its body does it.
    QWidget pencere;
    pencere.resize(1400, 860);
    auto *dizi = new QVBoxLayout(&pencere);
    pencere.show();
    const QStringList sorgular = {"a", "ay", "ayş", "ayşe", "ayşe 1", "0532", "0532 1", "bahçe", "b", ""};
    std::vector<double> aramalar;
    for (int i = 0; i < 40; ++i) {
        const QString q = sorgular.at(i % sorgular.size());
        QElapsedTimer sure;
        sure.start();
        dpxDuzeniBosalt(dizi);
        auto *alan = new QScrollArea;
        auto *ic = new QWidget;
        int y = 0;
        for (const KafeRezervasyon &r : liste)
            if (r.aramaEslesir(q)) {
                auto *k = new kafe::RezKarti(r, std::nullopt, true, false, {}, ic);
                k->setGeometry((y % 3) * 440, (y / 3) * 208, 428, 196);
                ++y;
            }
        ic->resize(1320, (y / 3 + 1) * 208);
        alan->setWidget(ic);
        dizi->addWidget(alan);
        pencere.repaint();
        aramalar.push_back(gecenMs(sure));
    }

    // The day chart.
    QScrollArea alan;
    alan.resize(1400, 860);
    auto *cizelge = new kafe::Cizelge(salonlar, liste, 19 * 60, {});
    cizelge->genislikAyarla(1380);
    alan.setWidget(cizelge);
    alan.show();
    alan.repaint();
    // What the viewport shows, painted as a frame would paint it.
    QImage kare(1400, 860, QImage::Format_ARGB32_Premultiplied);
    // The first paint draws every block in sight once for its size; the later ones copy them.
    QElapsedTimer ilkSure;
    ilkSure.start();
    cizelge->render(&kare, QPoint(), QRegion(0, 0, 1400, 860));
    const double ilk = gecenMs(ilkSure);
    std::vector<double> boyamalar;
    for (int i = 0; i < 100; ++i) {
        QElapsedTimer sure;
        sure.start();
        cizelge->render(&kare, QPoint(), QRegion(0, 0, 1400, 860));
        boyamalar.push_back(gecenMs(sure));
    }
    std::printf("arama tuşu (500 rezervasyon, kartlar ve boyama): ortanca %.2f ms, en çok %.2f ms\n",
                ortanca(aramalar), enCok(aramalar));
    std::printf("çizelge boyama (60 masa, 500 blok): ilk %.2f ms, sonra ortanca %.2f ms, en çok %.2f ms\n",
                ilk, ortanca(boyamalar), enCok(boyamalar));
    std::printf("olcum arama_ortanca=%.3f arama_en_cok=%.3f cizelge_ilk=%.3f cizelge_ortanca=%.3f "
                "cizelge_en_cok=%.3f\n",
                ortanca(aramalar), enCok(aramalar), ilk, ortanca(boyamalar), enCok(boyamalar));
    return 0;
}
