#pragma once

#include <QWidget>

class QVariantAnimation;

namespace tarvix {

// A small turning ring for a view that is loading.
class KsDonenHalka : public QWidget {
    Q_OBJECT
public:
    explicit KsDonenHalka(QWidget *ust = nullptr);

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QVariantAnimation *donme_;
    qreal aci_ = 0;
};

} // namespace tarvix
