#pragma once

#include "app/kit/ikon.h"

#include <QAbstractButton>
#include <QRgb>

#include <functional>

class QVariantAnimation;

namespace tarvix::bildirim_penceresi {

// The hover state of the window's small controls, eased over a short time.
class UzerindeGecisi {
public:
    explicit UzerindeGecisi(QWidget *sahip, int sureMs = 110);
    void ayarla(bool uzerinde);
    bool uzerinde() const { return uzerinde_; }
    qreal deger() const { return deger_; } // 0 idle … 1 under the pointer

private:
    QVariantAnimation *animasyon_;
    bool uzerinde_ = false;
    qreal deger_ = 0;
};

// A card button: a filled primary one in the accent colour, or a quiet grey one that a border in
// the accent marks as selected (the default snooze choice). Never takes the keyboard focus.
class Dugme : public QAbstractButton {
    Q_OBJECT
public:
    Dugme(const QString &etiket, QRgb renk, bool birincil, bool secili, Ikon ikon,
          std::function<void()> onTap, QWidget *ust = nullptr);

    QString etiket() const { return etiket_; }
    bool birincil() const { return birincil_; }
    bool secili() const { return secili_; }
    QRgb renk() const { return renk_; }
    Ikon ikon() const { return ikon_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;

private:
    QString etiket_;
    QRgb renk_;
    bool birincil_;
    bool secili_;
    Ikon ikon_;
    std::function<void()> onTap_;
    UzerindeGecisi gecis_;
};

// A 24 × 24 icon button of the card header and the snooze row.
class IkonDugmesi : public QAbstractButton {
    Q_OBJECT
public:
    IkonDugmesi(Ikon ikon, std::function<void()> onTap, QWidget *ust = nullptr);

    Ikon ikon() const { return ikon_; }
    QSize sizeHint() const override { return {24, 24}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;

private:
    Ikon ikon_;
    std::function<void()> onTap_;
    UzerindeGecisi gecis_;
};

} // namespace tarvix::bildirim_penceresi
