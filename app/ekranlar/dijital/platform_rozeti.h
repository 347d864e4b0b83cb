#pragma once

#include <QString>
#include <QWidget>

class QPainter;
class QRectF;

namespace tarvix {

// A social platform's square badge: its icon at half the size in the platform colour, on that
// colour at 12 % opacity, corners rounded at 0.3 of the size. The agency screens that list
// accounts or posts show it; painted cells draw it with ciz.
class PlatformRozeti : public QWidget {
    Q_OBJECT
public:
    explicit PlatformRozeti(const QString &platform, int boyut = 28, QWidget *ust = nullptr);

    const QString &platform() const { return platform_; }
    static void ciz(QPainter &ressam, const QRectF &alan, const QString &platform);

    QSize sizeHint() const override { return {boyut_, boyut_}; }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QString platform_;
    int boyut_;
};

} // namespace tarvix
