#pragma once

// What the list benches measure with, over bench/olcum.h and bench/ortak/cevap_saati.h: the wait
// until the frames after a reply have settled, the bare QTableView references a list is compared
// with in the same run, a table's texts for them and the line a measure is reported on.

#include "bench/olcum.h"
#include "bench/ortak/cevap_saati.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QStringList>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace tarvix::bench {

// As yerlesene times a change from a reply (cevap_saati.h), but waiting up to 2 s for the frames
// to settle: a list's rows arrive in a longer train of frames.
inline double cevaptanYerlesene(KareGozcusu &gozcu, const std::function<void()> &degistir,
                                CevapSaati *cevap = nullptr, const std::function<bool()> &hazir = {}) {
    return yerlesene(gozcu, degistir, cevap, hazir, 2000);
}

// The texts of a kit table's rows (DpxTablo), cell by cell, for the bare reference.
template <class Tablo> std::vector<QStringList> tabloMetinleri(const Tablo *tablo) {
    const auto *m = tablo->tabloModeli();
    std::vector<QStringList> satirlar;
    for (int r = 0; r < m->veriSatiriSayisi(); ++r) {
        QStringList hucreler;
        for (int c = 0; c < m->columnCount(); ++c)
            hucreler << m->hucre(r, c).metinHali();
        satirlar.push_back(hucreler);
    }
    return satirlar;
}

// Prints a measure's line against the bare reference's (named yalinAdi), median and worst, with
// whether both stay within kareler frames of it; that answer.
inline bool kareSatiriYaz(const char *ad, const std::vector<double> &olcum, const std::vector<double> &yalin,
                          int kareler = 1, const char *yalinAdi = "bare QTableView", int adGenisligi = 28) {
    const double pay = kKare * kareler;
    const bool tamam = ortanca(olcum) - ortanca(yalin) <= pay && enKotu(olcum) - enKotu(yalin) <= pay;
    std::printf("%-*s median %6.2f ms, worst %6.2f ms   %s median %6.2f ms, worst %6.2f ms"
                "   [aim: within %.1f ms] %s\n",
                adGenisligi, ad, ortanca(olcum), enKotu(olcum), yalinAdi, ortanca(yalin), enKotu(yalin), pay,
                tamam ? "met" : "NOT MET");
    std::fflush(stdout);
    return tamam;
}

// The aim of a list against its bare reference measured side by side in the same run: its median
// at most this many times the bare table's.
inline constexpr double kYalinOrani = 1.5;
// The longest the UI thread may go without the event loop while a list changes (enUzunDurak).
inline constexpr double kEnUzunDurak = 16;

// Prints a measure's line against the bare reference's: both medians and worsts, the ratio of the
// medians and the longest stall of the measured path (durak, enUzunDurak over its series), with
// whether the ratio stays within oran and no stall passes kEnUzunDurak; that answer. A series
// with a turn that painted nothing (-1) fails too.
inline bool oranSatiriYaz(const char *ad, const std::vector<double> &olcum, const std::vector<double> &yalin,
                          double durak, double oran = kYalinOrani, const char *yalinAdi = "bare QTableView",
                          int adGenisligi = 28) {
    const auto boyandi = [](const std::vector<double> &v) {
        return !v.empty() && std::none_of(v.begin(), v.end(), [](double t) { return t < 0; });
    };
    const double o = ortanca(yalin) > 0 ? ortanca(olcum) / ortanca(yalin) : 0;
    const bool tamam = boyandi(olcum) && boyandi(yalin) && o <= oran && durak <= kEnUzunDurak;
    std::printf("%-*s median %6.2f ms, worst %6.2f ms   %s median %6.2f ms, worst %6.2f ms   %.2fx, "
                "longest stall %5.1f ms   [aim: <= %.1fx, stall <= %.0f ms] %s\n",
                adGenisligi, ad, ortanca(olcum), enKotu(olcum), yalinAdi, ortanca(yalin), enKotu(yalin), o,
                durak, oran, kEnUzunDurak, tamam ? "met" : "NOT MET");
    std::fflush(stdout);
    return tamam;
}

// The bare reference: a QTableView in a window of the given size; a turn sets every cell's text.
class YalinTablo {
public:
    YalinTablo(QSize boyut, int sutunlar) : model_(0, sutunlar) {
        auto *duzen = new QVBoxLayout(&pencere_);
        duzen->setContentsMargins(0, 0, 0, 0);
        gorunum_.setModel(&model_);
        gorunum_.verticalHeader()->hide();
        gorunum_.horizontalHeader()->setStretchLastSection(true);
        duzen->addWidget(&gorunum_);
        pencere_.resize(boyut);
        gozcu_ = std::make_unique<KareGozcusu>(&pencere_);
        pencere_.show();
        // Its first frame is its own, not a turn's: one timed before the window was exposed
        // measured a frame that painted nothing.
        ilkKareyiBekle(pencere_, *gozcu_);
    }
    // The paints its widgets received so far.
    int boyamalar() const { return gozcu_->boyamalar; }
    double cevir(const std::vector<QStringList> &satirlar) {
        return yerlesene(*gozcu_, [&] {
            model_.setRowCount(int(satirlar.size()));
            for (int r = 0; r < int(satirlar.size()); ++r)
                for (int c = 0; c < satirlar[size_t(r)].size() && c < model_.columnCount(); ++c)
                    model_.setData(model_.index(r, c), satirlar[size_t(r)][c]);
        });
    }
    // The rows from ilk on are set (appended when the table had fewer), timed as
    // cevaptanYerlesene times a change.
    double doldur(const std::vector<QStringList> &satirlar, int ilk = 0) {
        return cevaptanYerlesene(*gozcu_, [&] {
            model_.setRowCount(int(satirlar.size()));
            for (int r = ilk; r < int(satirlar.size()); ++r)
                for (int c = 0; c < satirlar[size_t(r)].size() && c < model_.columnCount(); ++c)
                    model_.setData(model_.index(r, c), satirlar[size_t(r)][c]);
        });
    }

private:
    QWidget pencere_;
    QTableView gorunum_;
    QStandardItemModel model_;
    std::unique_ptr<KareGozcusu> gozcu_;
};

// The bare reference of a screen timed with hazirOlana: a QTableView in a margin-less window of
// boyut, shown and settled, given every row's texts at once; from the change until its frames
// have settled.
inline double yalinTabloSuresi(const std::vector<QStringList> &satirlar, int sutun, QSize boyut) {
    QWidget pencere;
    auto *duzen = new QVBoxLayout(&pencere);
    duzen->setContentsMargins(0, 0, 0, 0);
    QStandardItemModel model(0, sutun);
    QTableView gorunum;
    gorunum.setModel(&model);
    gorunum.verticalHeader()->hide();
    duzen->addWidget(&gorunum);
    pencere.resize(boyut);
    KareGozcusu gozcu(&pencere);
    pencere.show();
    ilkKareyiBekle(pencere, gozcu);
    QTest::qWait(50);
    return hazirOlana(gozcu,
                      [&] {
                          model.setRowCount(int(satirlar.size()));
                          for (int r = 0; r < int(satirlar.size()); ++r)
                              for (int c = 0; c < sutun; ++c)
                                  model.setData(model.index(r, c), satirlar[size_t(r)].value(c));
                      },
                      {});
}

} // namespace tarvix::bench
