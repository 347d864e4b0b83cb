#pragma once

#include <QWidget>

class QLabel;

namespace tarvix {

class DpxEtiket;

// A captioned field: the caption, the input across the full width and, when given, a grey hint
// line under it.
class DpxAlan : public QWidget {
    Q_OBJECT
public:
    DpxAlan(const QString &etiket, bool zorunlu, QWidget *girdi, const QString &ipucu = {},
            QWidget *parent = nullptr);

    DpxEtiket *etiket() const { return etiket_; }
    QWidget *girdi() const { return girdi_; }
    void setIpucu(const QString &ipucu);

private:
    DpxEtiket *etiket_;
    QWidget *girdi_;
    QLabel *ipucu_;
};

} // namespace tarvix
