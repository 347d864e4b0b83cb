#pragma once

// What the list benches measure with: the median, a watcher of a window's painted frames, the
// wait until the frames after a change have settled, and the bare QTableView reference a list is
// compared with in the same run.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QStringList>
#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace tarvix::bench {

inline double ortanca(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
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
            return sonuc;
        }
        return false;
    }
    int kareler = 0;
    QElapsedTimer sonKare;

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

private:
    QWidget pencere_;
    QTableView gorunum_;
    QStandardItemModel model_;
    std::unique_ptr<KareGozcusu> gozcu_;
};

} // namespace tarvix::bench
