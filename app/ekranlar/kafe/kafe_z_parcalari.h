#pragma once

// The pieces of the day's close: the notice band of the close and register windows, and the
// titled sections, text tables and figure tiles of the X report and the Z tab.

#include "app/ekranlar/kafe/kit/kf_palet.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;

namespace tarvix::kafe {

// A notice band: the text wrapped on the tone's background inside its border, 10 px corners.
class ZBant : public QWidget {
    Q_OBJECT
public:
    ZBant(QString metin, KfTon ton, QWidget *ust = nullptr);

    QString metin() const;
    const KfTon &ton() const { return ton_; }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    KfTon ton_;
    QLabel *yazi_;
};

} // namespace tarvix::kafe
