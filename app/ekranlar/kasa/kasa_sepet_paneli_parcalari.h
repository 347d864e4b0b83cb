#pragma once

// The basket panel's own pieces: the small icon button, the action button, the pay button, the
// line row and the empty basket.

#include "app/ekranlar/kasa/kasa_sepet.h"
#include "app/kit/ikon.h"

#include <QAbstractButton>
#include <QPointer>
#include <QRgb>

#include <functional>
#include <optional>

class QVariantAnimation;

namespace tarvix {

struct KsPalet;
class KsTus;
class KsYazi;
class KsUrunGorseli;
class TokensizIstemci;

namespace kasa_sepet_paneli {

// A drawn button of the panel that acts only while it has an action: without one it is disabled.
// It takes no focus and shows the hover; the action is copied before it runs, as running it may
// build the panel again.
class KsEylemDugmesi : public QAbstractButton {
public:
    explicit KsEylemDugmesi(QWidget *ust);
    // Enables the button with an action, disables it without one; repaints.
    void eylemAyarla(std::function<void()> eylem);

private:
    std::function<void()> eylem_;
};

// A 26 × 28 icon button; without an action it is disabled and its icon faint.
class MiniDugme : public KsEylemDugmesi {
    Q_OBJECT
public:
    // renk: the palette's colour of the icon while enabled; null: the secondary text colour.
    MiniDugme(Ikon simge, const QString &ipucu, QRgb KsPalet::*renk, QWidget *ust);

    QSize sizeHint() const override { return QSize(26, 28); }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    Ikon simge_;
    QRgb KsPalet::*renk_;
};

// An outlined button of the footer: icon, label and, when given, the shortcut's key cap.
class Eylem : public KsEylemDugmesi {
    Q_OBJECT
public:
    Eylem(const QString &etiket, const QString &kisayol, Ikon simge, QWidget *ust);
    const QString &etiket() const { return etiket_; }
    // The whole label fits at the current width.
    bool etiketTam() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;

private:
    struct Yerlesim {
        qreal x = 0;      // the icon's left edge; the label starts 20 px further
        qreal etiket = 0; // the label's width
        bool tam = true;  // the label is not cut
        bool tus = false; // the key cap shows
    };
    Yerlesim yerlesim() const;

    QString etiket_;
    Ikon simge_;
    KsTus *tus_ = nullptr;
};

// "ÖDEME AL" in green, or "SONUCU BELİRSİZ SATIŞ" in amber while the last sale is unclear.
class OdemeDugmesi : public KsEylemDugmesi {
    Q_OBJECT
public:
    explicit OdemeDugmesi(QWidget *ust);
    void ayarla(bool belirsiz, std::function<void()> eylem);
    bool belirsiz() const { return belirsiz_; }
    QString etiket() const;
    QRgb dolgu() const;

    QSize sizeHint() const override { return QSize(200, 54); }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;

private:
    bool belirsiz_ = false;
    KsTus *tus_;
};

// One basket line: picture, name, quantity × unit price, the label's amount when it differs,
// the stepper (not for weighed lines), the estimate and "Sil". A tap anywhere else selects it.
class SepetSatiri : public QWidget {
    Q_OBJECT
public:
    struct Eylemler {
        std::function<void()> sec;
        std::function<void(double)> miktar;
        std::function<void()> sil;
    };

    SepetSatiri(const KasaSepetSatiri &satir, TokensizIstemci *gorseller, QWidget *ust);
    void ayarla(const KasaSepetSatiri &satir, bool secili, bool kilitli, Eylemler eylemler);

    const KasaSepetSatiri &satir() const { return satir_; }
    bool secili() const { return secili_; }
    // A weighed product or a scale label: no stepper.
    static bool tartili(const KasaSepetSatiri &satir);
    // "2 Adet × 12,50 ₺".
    static QString ayrintiMetni(const KasaSepetSatiri &satir);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;
    void mousePressEvent(QMouseEvent *olay) override;

private:
    KasaSepetSatiri satir_;
    bool secili_ = false;
    bool kilitli_ = false;
    bool kuruldu_ = false;
    qreal gecis_ = 0; // 0 plain … 1 selected
    QVariantAnimation *animasyon_;
    Eylemler eylemler_;
    KsUrunGorseli *gorsel_;
    KsYazi *ad_;
    KsYazi *ayrinti_;
    KsYazi *etiket_;
    QWidget *adimlayici_;
    MiniDugme *azalt_;
    KsYazi *miktar_;
    MiniDugme *artir_;
    KsYazi *tutar_;
    MiniDugme *sil_;
};

// Nothing in the basket yet: what to do and the shortcuts.
class BosSepet : public QWidget {
    Q_OBJECT
public:
    explicit BosSepet(QWidget *ust);

protected:
    void paintEvent(QPaintEvent *olay) override;
};

} // namespace kasa_sepet_paneli
} // namespace tarvix
