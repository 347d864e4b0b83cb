// The definitions page as an editor scrolls it, at 1400 × 860, the event loop turning without
// naps: 500 entries in each of the two classifications (every row with its rename and delete
// buttons), side by side. A wheel notch and a page down on the page's scroll box, from the
// scroll until its frame, against a bare scroll box of the same 1,000 rows (a label and two
// buttons each) in a window of the same size: within one frame (16.7 ms) of it, median and
// worst.
// Runs without a display: QT_QPA_PLATFORM=offscreen.
//   ayarlar_tanimlar_bench
#include "app/ekranlar/ayarlar/ekran/tanimlar_ekrani.h"
#include "app/ekranlar/ortak/cari_siniflandirma_kaynagi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "bench/ortak/kare_olcumu.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <cstdio>

using namespace tarvix;
using namespace tarvix::bench;

namespace {

constexpr int kGirdi = 500;
constexpr int kTekrar = 25;

QList<CariSiniflandirma> liste(int tip) {
    QList<CariSiniflandirma> l;
    for (int i = 0; i < kGirdi; ++i)
        l.append(
            {.id = tip * 10000 + i, .tip = tip, .baslik = QStringLiteral("Sınıf %1-%2").arg(tip).arg(i)});
    return l;
}

CariSiniflandirmaKaynagi::Islevler islevler(const QList<CariSiniflandirma> &l1,
                                            const QList<CariSiniflandirma> &l2) {
    using Durum = CariSiniflandirmaKaynagi::Durum;
    CariSiniflandirmaKaynagi::Islevler i;
    i.izle = [l1, l2](std::function<void(const Durum &)> d) -> std::shared_ptr<void> {
        d(Durum{.yukleniyor = false, .tip1 = l1, .tip2 = l2});
        return std::make_shared<int>(0);
    };
    i.yetki = [] {
        return CariSiniflandirmaKaynagi::Yetki{.goruntule = true, .duzenle = true};
    };
    return i;
}

// The same rows in a plain scroll box: a label and two buttons each.
QScrollArea *yalinKaydirma(QWidget *ust, const QList<CariSiniflandirma> &l1,
                           const QList<CariSiniflandirma> &l2) {
    auto *kaydirma = new QScrollArea(ust);
    kaydirma->setWidgetResizable(true);
    auto *sayfa = new QWidget;
    auto *yan = new QHBoxLayout(sayfa);
    for (const QList<CariSiniflandirma> *l : {&l1, &l2}) {
        auto *sutun = new QVBoxLayout;
        for (const CariSiniflandirma &s : *l) {
            auto *satir = new QHBoxLayout;
            satir->addWidget(new QLabel(s.baslik));
            satir->addStretch(1);
            satir->addWidget(new QPushButton(QStringLiteral("Adlandır")));
            satir->addWidget(new QPushButton(QStringLiteral("Sil")));
            sutun->addLayout(satir);
        }
        yan->addLayout(sutun);
    }
    kaydirma->setWidget(sayfa);
    kaydirma->resize(ust->size());
    kaydirma->show();
    return kaydirma;
}

void bekleYerlesene(KareGozcusu &gozcu) {
    yerlesene(gozcu, [] {});
}

struct Olcum {
    std::vector<double> teker, sayfa;
};

// Scrolls from the top: a notch at a time (as the wheel goes, three lines), then a page at a time;
// back to the top between turns.
Olcum kaydir(KareGozcusu &gozcu, QScrollArea *kaydirma) {
    Olcum o;
    QScrollBar *cubuk = kaydirma->verticalScrollBar();
    const int centik = cubuk->singleStep() * QApplication::wheelScrollLines();
    for (int i = 0; i < kTekrar; ++i) {
        cubuk->setValue(0);
        bekleYerlesene(gozcu);
        o.teker.push_back(yerlesene(gozcu, [&] { cubuk->setValue(cubuk->value() + centik); }));
        o.sayfa.push_back(
            yerlesene(gozcu, [&] { cubuk->triggerAction(QAbstractSlider::SliderPageStepAdd); }));
    }
    return o;
}

// A measure's line beside the bare scroll box's, median and worst; whether both stay within a frame.
bool satirYaz(const char *ad, const std::vector<double> &olcum, const std::vector<double> &yalin) {
    return kareSatiriYaz(ad, olcum, yalin, 1, "bare scroll box", 14);
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    std::printf("ayarlar_tanimlar: the definitions page, %d entries per list, median and worst of %d, %s\n",
                kGirdi, kTekrar, qPrintable(QGuiApplication::platformName()));
    const QList<CariSiniflandirma> l1 = liste(1), l2 = liste(2);
    Kapsayici kapsayici;
    Kapsayici oturum{kapsayici, nullptr};
    oturum.koy(std::make_unique<CariSiniflandirmaKaynagi>(islevler(l1, l2)));

    QWidget kap;
    kap.resize(1400, 860);
    kap.show();
    KareGozcusu gozcu(&kap);
    auto *ekran = new TanimlarEkrani(oturum, &kap);
    ekran->resize(kap.size());
    ekran->show();
    bekleYerlesene(gozcu);
    auto *kaydirma = ekran->findChild<QScrollArea *>(QStringLiteral("ayarlar-sayfa"));
    if (!kaydirma || kaydirma->verticalScrollBar()->maximum() <= 0 || !ekran->kart(1) || !ekran->kart(2)) {
        std::fprintf(stderr, "the page did not show its lists\n");
        return 1;
    }
    const Olcum sayfaOlcumu = kaydir(gozcu, kaydirma);
    delete ekran;

    QScrollArea *yalin = yalinKaydirma(&kap, l1, l2);
    bekleYerlesene(gozcu);
    const Olcum yalinOlcum = kaydir(gozcu, yalin);
    delete yalin;

    const bool teker = satirYaz("a wheel notch", sayfaOlcumu.teker, yalinOlcum.teker);
    const bool sayfa = satirYaz("a page down", sayfaOlcumu.sayfa, yalinOlcum.sayfa);
    return teker && sayfa ? 0 : 1;
}
