#pragma once

#include "app/core/tema.h"

#include <QPointF>
#include <QWidget>

class QPainter;

namespace tarvix {

// The green dot that marks a connected marketplace channel, with the tooltip "Bağlı". It sits 6
// pixels after the element before it.
class BaglantiNoktasi : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCap = 8;
    static constexpr int kSolBosluk = 6;
    static constexpr QRgb kRenk = Tema::Palet::yesil500;
    static inline const QString kIpucu = QStringLiteral("Bağlı");

    explicit BaglantiNoktasi(QWidget *ust = nullptr);

    QSize sizeHint() const override { return {kSolBosluk + kCap, kCap}; }

    // The dot itself with its top-left corner at sol, for lists that paint their rows.
    static void ciz(QPainter &ressam, const QPointF &sol);

protected:
    void paintEvent(QPaintEvent *olay) override;
};

} // namespace tarvix
