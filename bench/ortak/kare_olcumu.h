#pragma once

// What the list benches measure with: the median and the worst, a watcher of a window's painted
// frames, the wait until the frames after a change have settled (from the change, or from the
// moment a reply of the server came in), the bare QTableView reference a list is compared with in
// the same run, a table's texts for it, the line a measure is reported on and the memory held.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHeaderView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStandardItemModel>
#include <QStringList>
#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <memory>
#include <vector>

namespace tarvix::bench {

inline constexpr double kKare = 16.7;

inline double ortanca(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

inline double enKotu(const std::vector<double> &v) {
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

// The process's clock of the benches that time from a reply: milliseconds since its first use.
inline double simdi() {
    static const QElapsedTimer saat = [] {
        QElapsedTimer s;
        s.start();
        return s;
    }();
    return double(saat.nsecsElapsed()) / 1e6;
}

// The bytes the heap holds, after handing back what it can.
inline double ayrilanBayt() {
    malloc_trim(0);
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks) + double(m.hblkhd);
}

// Notes when the window it watches has painted a frame.
class KareGozcusu : public QObject {
public:
    explicit KareGozcusu(QWidget *pencere) : pencere_(pencere) { pencere->installEventFilter(this); }
    bool eventFilter(QObject *nesne, QEvent *olay) override {
        if (nesne == pencere_ && olay->type() == QEvent::UpdateRequest && !icinde_) {
            icinde_ = true;
            const bool sonuc = QCoreApplication::instance()->notify(nesne, olay);
            icinde_ = false;
            ++kareler;
            sonKare.start();
            sonKareAni = simdi();
            return sonuc;
        }
        return false;
    }
    int kareler = 0;
    QElapsedTimer sonKare;
    // When the last frame was done, on simdi()'s clock; -1 before the first.
    double sonKareAni = -1;

private:
    QWidget *pencere_;
    bool icinde_ = false;
};

// Runs the event loop without naps until the frames after the change have settled (no frame for
// 30 ms after the last one, or 1 s); the time from the start until the last frame was done.
inline double yerlesene(KareGozcusu &gozcu, const std::function<void()> &degistir) {
    QElapsedTimer saat;
    saat.start();
    const int once = gozcu.kareler;
    degistir();
    qint64 son = -1;
    while (saat.elapsed() < 1000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (gozcu.kareler > once) {
            if (son < 0 || gozcu.sonKare.elapsed() == 0)
                son = saat.nsecsElapsed() - gozcu.sonKare.nsecsElapsed();
            if (gozcu.sonKare.elapsed() > 30)
                break;
        }
    }
    return son < 0 ? -1 : double(son) / 1e6;
}

// The moment the last reply whose path ends in yol finished, before the client reads it, on
// simdi()'s clock.
class CevapSaati : public QObject {
public:
    CevapSaati(QNetworkAccessManager *ag, QString yol) : yol_(std::move(yol)) {
        connect(ag, &QNetworkAccessManager::finished, this, [this](QNetworkReply *r) {
            if (r->url().path().endsWith(yol_))
                an = simdi();
        });
    }
    double an = -1;

private:
    QString yol_;
};

// Runs the event loop after the change until the frames have settled (none for 30 ms, at most
// 2 s) and hazir holds; the time from the reply (when one is awaited, up to 20 s) or the change
// until the last frame; -1 when none was painted.
inline double cevaptanYerlesene(KareGozcusu &gozcu, const std::function<void()> &degistir,
                                CevapSaati *cevap = nullptr, const std::function<bool()> &hazir = {}) {
    if (cevap)
        cevap->an = -1;
    const double bas = simdi();
    degistir();
    if (cevap) {
        QElapsedTimer bekleme;
        bekleme.start();
        while (cevap->an < 0 && bekleme.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        if (cevap->an < 0)
            return -1;
    }
    const double kok = cevap ? cevap->an : bas;
    while (simdi() - kok < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (gozcu.sonKareAni > kok && simdi() - gozcu.sonKareAni > 30 && (!hazir || hazir()))
            break;
    }
    return gozcu.sonKareAni > kok ? gozcu.sonKareAni - kok : -1;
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

// Prints a measure's line against the bare reference's, median and worst, with whether both stay
// within kareler frames of it; that answer.
inline bool kareSatiriYaz(const char *ad, const std::vector<double> &olcum, const std::vector<double> &yalin,
                          int kareler = 1) {
    const double pay = kKare * kareler;
    const bool tamam = ortanca(olcum) - ortanca(yalin) <= pay && enKotu(olcum) - enKotu(yalin) <= pay;
    std::printf("%-28s median %6.2f ms, worst %6.2f ms   bare QTableView median %6.2f ms, worst %6.2f ms"
                "   [aim: within %.1f ms] %s\n",
                ad, ortanca(olcum), enKotu(olcum), ortanca(yalin), enKotu(yalin), pay,
                tamam ? "met" : "NOT MET");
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
        pencere_.show();
        gozcu_ = std::make_unique<KareGozcusu>(&pencere_);
    }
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

} // namespace tarvix::bench
