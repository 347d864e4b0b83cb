#pragma once

// The bare reference the quote editor's and the contracts' benches open their screens against.

#include "bench/olcum.h"

#include <QList>
#include <QStandardItemModel>
#include <QStringList>
#include <QTableView>
#include <QWidget>

#include <functional>

namespace tarvix::bench {

// A bare QTableView in a 1400 × 860 window given every row of satirlar at once, timed from
// before the window is made (satirlar is called in that time: a read it makes counts) until its
// first frame; -1 when none came within sinir ms.
inline double yalinTabloAcilisi(const std::function<QList<QStringList>()> &satirlar, int sinir) {
    const double bas = simdi();
    QWidget pencere;
    pencere.resize(1400, 860);
    KareGozcusu gozcu(&pencere);
    auto *tablo = new QTableView(&pencere);
    tablo->resize(1400, 860);
    auto *model = new QStandardItemModel(tablo);
    const QList<QStringList> s = satirlar();
    model->setRowCount(int(s.size()));
    model->setColumnCount(s.isEmpty() ? 0 : int(s.first().size()));
    for (int i = 0; i < s.size(); ++i)
        for (int c = 0; c < s[i].size(); ++c)
            model->setItem(i, c, new QStandardItem(s[i][c]));
    tablo->setModel(model);
    pencere.show();
    return kosuldanSonraKare(
        gozcu, bas, [] { return true; }, sinir);
}

} // namespace tarvix::bench
