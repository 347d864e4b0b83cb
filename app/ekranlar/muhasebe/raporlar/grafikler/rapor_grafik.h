#pragma once

// The report charts, drawn by the program: a chart of slots with bar and line series over one
// value axis (RaporSutunGrafik, RaporCizgiGrafik for lines alone), its painter and the ring
// painter. Layout comes from rp_grafik_hesap.h; these only draw it.

#include "app/ekranlar/muhasebe/raporlar/grafikler/rp_grafik_hesap.h"

#include <QWidget>

#include <functional>
#include <optional>

class QPainter;

namespace tarvix {

// Paints a chart into a box w × h with its origin at the top left.
struct RpGrafikBoyaci {
    QStringList etiketler;
    QList<RpSeri> sutunlar;
    QList<RpSeri> cizgiler;
    std::optional<int> secili;

    void ciz(QPainter &p, const QSizeF &boyut) const;
};

// Paints a ring of slices filling the box.
struct RpHalkaBoyaci {
    QList<RpDilim> dilimler;

    void ciz(QPainter &p, const QSizeF &boyut) const;
};

class RaporSutunGrafik : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        QStringList etiketler;
        QList<RpSeri> sutunlar;
        QList<RpSeri> cizgiler;
        qreal yukseklik = 220;
        std::optional<int> secili;
        std::function<void(int)> secilince;
        QString bosMetin = QStringLiteral("Bu dönem için veri yok.");
    };
    explicit RaporSutunGrafik(Ayar ayar, QWidget *ust = nullptr);

    const Ayar &ayar() const { return ayar_; }
    // The slot under a point of the chart area, or none.
    std::optional<int> slotAt(const QPoint &nokta) const;

protected:
    bool event(QEvent *olay) override;
    void paintEvent(QPaintEvent *olay) override;
    void mouseMoveEvent(QMouseEvent *olay) override;
    void mousePressEvent(QMouseEvent *olay) override;

private:
    QRect alan() const; // the chart area under the legend

    Ayar ayar_;
    QWidget *lejant_ = nullptr;
};

// Lines only, 220 px high.
RaporSutunGrafik *raporCizgiGrafik(QStringList etiketler, QList<RpSeri> seriler, std::optional<int> secili,
                                   std::function<void(int)> secilince, QWidget *ust = nullptr);

} // namespace tarvix
