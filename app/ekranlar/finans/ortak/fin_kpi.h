#pragma once

#include "app/kit/dpx_kpi.h"

#include <QLayout>
#include <QList>
#include <QWidget>

#include <functional>

namespace tarvix {

// A key-figure tile of the finance and invoice screens: the kit's tile with a note of at most two
// lines under the value, the selected look (a border in the tone's colour) and an optional tap
// action with the hand cursor.
class FinKpi : public DpxKpi {
    Q_OBJECT
public:
    struct Ayar {
        Ikon simge{};
        DpxRenk ton{};
        QString baslik{};
        QString deger{};
        QString not_{};
        bool secili = false;
        std::function<void()> dokun{};
    };

    explicit FinKpi(Ayar ayar, QWidget *ust = nullptr);
};

// Tiles in equal columns, 12 px apart both ways: as many columns as fit at the minimum width (at
// least one, at most the number of tiles), further tiles wrapping into new rows. A row is as high
// as its tallest tile.
class FinKpiSirasi : public QWidget {
    Q_OBJECT
public:
    static constexpr int kAra = 12;

    FinKpiSirasi(QList<QWidget *> kutular, int enAzGenislik, QWidget *ust = nullptr);

    // The columns at a width, for the given number of tiles.
    static int sutunSayisi(int genislik, int enAzGenislik, int adet);
    int sutunSayisi() const;
    const QList<QWidget *> &kutular() const { return kutular_; }

private:
    class Duzen;
    QList<QWidget *> kutular_;
    int enAzGenislik_;
};

} // namespace tarvix
