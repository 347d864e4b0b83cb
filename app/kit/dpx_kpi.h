#pragma once

#include "app/kit/dpx_renk.h"
#include "app/kit/ikon.h"

#include <QColor>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

namespace tarvix {

// The figure tile: a tinted icon square, an upper-cased caption and a large value with its unit,
// and an optional note of at most two grey lines under it. A value too wide for the tile is scaled
// down to fit rather than wrapped or cut; a tile too narrow for its caption beside the square
// leaves the square out rather than cut the caption. A selected tile has its border in the tone's
// colour.
class DpxKpi : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        Ikon simge{};
        DpxRenk ton{};
        QString baslik{};
        QString deger{};
        QString birim{};
        std::optional<QColor> degerRengi{}; // dark when absent
        std::function<void()> dokun{};      // optional: the whole tile is clickable
        QString not_{};                     // optional, cut after two lines
        bool secili = false;
    };

    explicit DpxKpi(Ayar ayar, QWidget *ust = nullptr);

    const Ayar &ayar() const { return ayar_; }
    void degerAyarla(const QString &deger, const QString &birim);
    // Selected (a filter it stands for is on): its border in the tone's colour.
    void seciliAyarla(bool secili);
    // The caption as shown (upper-cased by the UI language).
    QString gorunenBaslik() const { return gorunenBaslik_; }
    // The factor the value line is drawn at for the current width: 1, or less when it must shrink.
    qreal degerOlcegi() const;
    // The note's lines as drawn at the current width (at most two, the second cut with "…").
    QStringList notSatirlari() const;
    // The icon square is drawn: the caption fits beside it at the current width.
    bool simgeGorunur() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;
    void mousePressEvent(QMouseEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;

private:
    QRectF sutun() const;
    qreal degerSatiriGenisligi() const;

    Ayar ayar_;
    QString gorunenBaslik_;
    bool basili_ = false;
};

} // namespace tarvix
