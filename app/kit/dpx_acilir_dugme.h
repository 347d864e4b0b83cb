#pragma once

#include "app/kit/ikon.h"
#include "app/kit/uzerinde_dugmesi.h"

#include <QAbstractButton>
#include <QFrame>
#include <QPointer>

namespace tarvix {

// The frame of a pop-over opened by a button: it closes on a click outside it and on Esc, which
// it claims before any shortcut of the window sees it. A press on the button that opened it
// closes it without reaching the button, so that the press does not open it again; a press on
// another button of the bar it hangs from (gecisAlani) closes it and still reaches that button.
// When it closes, the focus goes back to the widget that had it when it opened, unless something
// else has taken it since.
class DpxAcilirCerceve : public QFrame {
    Q_OBJECT
public:
    // Deletes itself when closed.
    explicit DpxAcilirCerceve(QWidget *dugme);

    // The bar whose buttons a closing press still reaches; none by default.
    void gecisAlaniAyarla(QWidget *alan) { gecisAlani_ = alan; }

protected:
    bool event(QEvent *olay) override;
    void mousePressEvent(QMouseEvent *olay) override;
    void keyPressEvent(QKeyEvent *olay) override;
    void hideEvent(QHideEvent *olay) override;

private:
    // The button of the bar under that point of the screen, when it is one another press may reach.
    QAbstractButton *gecenDugme(const QPoint &genel) const;

    QPointer<QWidget> dugme_;
    QPointer<QWidget> gecisAlani_;
    QPointer<QWidget> oncekiOdak_;
};

// A square button of a bar (36 × 36, in a place 48 high) that opens its panel as a pop-over under
// it, right edges aligned, and closes it on a second press. A press on another button of the bar
// (the button's parent) closes the pop-over and still reaches that button. It is drawn raised while the
// pointer is over it or its pop-over is open. A subclass makes the panel and may draw its own icon.
class DpxAcilirDugme : public UzerindeDugmesi {
    Q_OBJECT
public:
    // acilirAdi: the pop-over's object name.
    DpxAcilirDugme(Ikon simge, QString acilirAdi, QWidget *ust = nullptr);
    ~DpxAcilirDugme() override;

    // The pop-over while it is shown, else null.
    QFrame *acilir() const;
    // Nothing opens while another holds the window locked (dpx_pencere_kilidi.h).
    void ac();
    void kapat();
    void degistir();

    QSize sizeHint() const override { return {36, 48}; }

protected:
    // The panel of a pop-over being opened, made in it; null: nothing opens.
    virtual QWidget *paneliKur(QWidget *acilir) = 0;
    // After the pop-over is shown.
    virtual void acildi() {}
    // The icon in the square, in the colour of the moment.
    virtual void simgeCiz(QPainter &ressam, const QRectF &kare, bool vurgu);
    // Open or under the pointer.
    bool vurgulu() const { return acilir() || uzerinde_; }
    QRect kare() const { return {0, 6, 36, 36}; }
    // The pop-over until it is deleted, shown or not.
    QFrame *acilirNesnesi() const { return acilir_; }

    void paintEvent(QPaintEvent *olay) override;
    bool hitButton(const QPoint &konum) const override;

private:
    Ikon simge_;
    QString acilirAdi_;
    QPointer<QFrame> acilir_;
};

} // namespace tarvix
