#pragma once

// The payment window's own controls: its buttons and the chips of the payment modes.

#include <QAbstractButton>
#include <QColor>

namespace tarvix {

// A button of the payment window: filled in a colour (white label) or outlined, with an optional
// key hint at its right ("Enter"). Disabled it is drawn grey. Enter and Space press it when it
// has the focus; it takes the focus only when asked to.
class KasaOdemeDugmesi : public QAbstractButton {
    Q_OBJECT
public:
    struct Ayar {
        QString etiket;
        QColor dolgu;  // invalid: outlined
        QString tus{}; // key hint; empty for none
        qreal yaziBoyu = 14;
        int yukseklik = 42;
        bool odaklanir = false;
    };

    explicit KasaOdemeDugmesi(Ayar ayar, QWidget *ust = nullptr);

    const QString &etiket() const { return ayar_.etiket; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;
    void keyPressEvent(QKeyEvent *olay) override;

private:
    Ayar ayar_;
};

// One payment mode among six: its label, the function key when it has one, highlighted while
// chosen.
class KasaOdemeCipi : public QAbstractButton {
    Q_OBJECT
public:
    KasaOdemeCipi(QString etiket, QString tus, QWidget *ust = nullptr);

    const QString &etiket() const { return etiket_; }
    bool secili() const { return secili_; }
    void seciliAyarla(bool secili);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QString etiket_;
    QString tus_;
    bool secili_ = false;
};

} // namespace tarvix
