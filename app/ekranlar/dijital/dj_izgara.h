#pragma once

#include <QList>
#include <QWidget>

class QLayoutItem;

namespace tarvix {

// The agency's tile grid: as many equal columns as fit the width (each at least enAzGenislik,
// bosluk between columns and rows), never more columns than tiles, so a few tiles share a wide
// row. Tiles keep their own heights; a row is as tall as its tallest tile and a short last row
// starts at the left without stretching. The grid reports the height a width needs, so it sits
// in a scrolling page.
class DjIzgara : public QWidget {
    Q_OBJECT
public:
    DjIzgara(int enAzGenislik, int bosluk, QWidget *ust = nullptr);
    ~DjIzgara() override;

    // The tile, taken over, after the others.
    void ekle(QWidget *karo);
    QList<QWidget *> karolar() const;

    // The columns for width w: floor((w + g) / (m + g)) within 1 … max(n, 1).
    static int sutunSayisi(int genislik, int enAzGenislik, int bosluk, int karoSayisi);
    int sutunSayisi() const;
    // A tile's width at the grid's width.
    int karoGenisligi() const;

private:
    class Duzen;
    Duzen *duzen_;
};

} // namespace tarvix
