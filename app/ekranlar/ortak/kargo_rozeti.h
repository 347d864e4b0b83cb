#pragma once

#include <QSizeF>
#include <QString>
#include <QWidget>

class QPainter;

namespace tarvix {

// The badge of a carrier, by its canonical name (kargoAdi): the carrier's short text in its own
// colours, or a grey truck for a carrier without a badge. Drawn also inside the filter chips,
// hence the static measuring and drawing.
class KargoRozeti : public QWidget {
    Q_OBJECT
public:
    explicit KargoRozeti(const QString &ad, QWidget *ust = nullptr);

    const QString &ad() const { return ad_; }

    // The badge's short text, empty for a carrier without a badge.
    static QString kisaMetin(const QString &ad);
    static QSizeF boyut(const QString &ad);
    static void ciz(QPainter &ressam, const QPointF &konum, const QString &ad);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QString ad_;
};

} // namespace tarvix
