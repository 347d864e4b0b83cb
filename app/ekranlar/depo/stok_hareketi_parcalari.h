#pragma once

#include "app/kit/ikon.h"

#include <QWidget>

#include <functional>

class QVariantAnimation;
class QTimer;

namespace tarvix {

// One movement-type toggle of the stock movement dialog: a rounded box with the icon in the
// type's colour and the label; the selected one is tinted blue. The change animates.
class TipDugmesi : public QWidget {
    Q_OBJECT
public:
    TipDugmesi(const QString &etiket, Ikon simge, QRgb renk, bool secili, std::function<void()> eylem,
               QWidget *ust = nullptr);
    void seciliAyarla(bool secili);
    bool secili() const { return secili_; }
    QString etiket() const { return etiket_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;

private:
    QString etiket_;
    Ikon simge_;
    QRgb renk_;
    bool secili_;
    std::function<void()> eylem_;
    qreal gecis_ = 0; // 0 unselected … 1 selected
    QVariantAnimation *animasyon_;
};

// The field-high placeholder the dialog shows while the warehouse list loads for the first time.
class Yukleniyor : public QWidget {
    Q_OBJECT
public:
    explicit Yukleniyor(QWidget *ust = nullptr);
    QSize sizeHint() const override { return {160, 38}; }

protected:
    void paintEvent(QPaintEvent *) override;
    void showEvent(QShowEvent *) override;
    void hideEvent(QHideEvent *) override;

private:
    QTimer *zaman_;
    int aci_ = 0;
};

} // namespace tarvix
