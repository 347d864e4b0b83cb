#pragma once

#include "app/kit/ikon.h"

#include <QColor>
#include <QWidget>

class QLabel;

namespace tarvix {

// The usual content of a card's header band: icon, title, optional grey subtitle, and at the
// right end an optional element, usually action buttons. The title takes the band's text look.
class DpxKartBasligi : public QWidget {
    Q_OBJECT
public:
    DpxKartBasligi(Ikon simge, const QColor &simgeRengi, const QString &baslik, const QString &altBaslik = {},
                   QWidget *sondaki = nullptr, QWidget *ust = nullptr);

    QString baslik() const;
    QString altBaslik() const;
    QWidget *sondaki() const { return sondaki_; }

private:
    QLabel *baslik_;
    QLabel *altBaslik_ = nullptr;
    QWidget *sondaki_;
};

} // namespace tarvix
