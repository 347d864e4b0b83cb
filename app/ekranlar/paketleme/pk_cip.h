#pragma once

// A small rounded chip of an icon and a text in one colour, filled and bordered with that colour
// faintly; clickable with a pointer cursor when it has an action.

#include "app/kit/ikon.h"

#include <QWidget>

#include <functional>

namespace tarvix {

class PkCip : public QWidget {
    Q_OBJECT
public:
    PkCip(Ikon simge, QString metin, QRgb renk, std::function<void()> eylem = {}, QString ipucu = {},
          QWidget *ust = nullptr);

    const QString &metin() const { return metin_; }
    QRgb renk() const { return renk_; }
    bool tiklanir() const { return bool(eylem_); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;

private:
    Ikon simge_;
    QString metin_;
    QRgb renk_;
    std::function<void()> eylem_;
};

// A company setting's chip: its label and "AÇIK" in green or "KAPALI" in grey.
PkCip *pkDurumCipi(Ikon simge, const QString &etiket, bool acik, const QString &aciklama,
                   std::function<void()> eylem, QWidget *ust = nullptr);

} // namespace tarvix
