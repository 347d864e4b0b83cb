#pragma once

#include "app/kit/toast_yuvasi.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class QTimer;
class QVariantAnimation;

namespace tarvix {

// One toast card: a white card with an accent bar (red for errors, green otherwise), the message
// and an optional second line. It fades and slides in once, when it first appears.
class ToastKarti : public QWidget {
    Q_OBJECT
public:
    static constexpr int kEnAzGenislik = 220;
    static constexpr int kEnFazlaGenislik = 330;
    static constexpr int kGolge = 8; // room around the card for its shadow
    static constexpr int kGirisMs = 180;

    ToastKarti(const ToastYuvasi::Toast &toast, QWidget *ust);

    const ToastYuvasi::Toast &toast() const { return toast_; }
    // The card itself, without the shadow's room.
    QSize kartBoyu() const { return kart_; }
    QColor vurguRengi() const;
    qreal giris() const { return giris_; }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    ToastYuvasi::Toast toast_;
    QSize kart_;
    qreal metinGenisligi_ = 0;
    qreal mesajYuksekligi_ = 0;
    qreal altYuksekligi_ = 0;
    qreal giris_ = 0;
    QVariantAnimation *animasyon_;
};

// Shows the published toasts in a right-aligned column, newest at the bottom, in the lower right
// corner of a window, or, when the column would cover something the user can click there, in the
// nearest place that covers nothing (toast_yeri.h): the window's buttons, its action bars
// (dpx_eylem_cubugu.h) and its tables' row actions, or with a dialog open the rows of the box's
// buttons; nor the notification window's cards floating over it (kBildirimPenceresiOzelligi). It lets every
// mouse event through to what is beneath. No card comes to lie under the pointer; while the pointer rests on
// a card, the shown cards keep their places (a new one finds a free place of its own) until the window
// changes size. What the window shows can change under a card without telling the layer (a list reloaded
// after a save, a page scrolled): it looks again a few times a second.
class ToastKatmani : public QWidget {
    Q_OBJECT
public:
    static constexpr int kKenar = 18;
    static constexpr int kAra = 8;

    ToastKatmani(QWidget *pencere, ToastYuvasi *yuva);

    QList<ToastKarti *> kartlar() const;

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void yenile();
    void yerlestir(bool boyutDegisti = false);
    QList<QRect> engeller();
    bool imlecKartUstunde() const;
    void yeniden(); // lays the column out again when a card now covers something to click

    ToastYuvasi *yuva_;
    QHash<quint64, ToastKarti *> kartlar_;
    QList<quint64> sira_;
    QHash<quint64, QRect> yerler_; // each card itself (without its shadow) in the window
    QPointer<QWidget> kutu_;       // the box of the dialog in front, watched for its buttons' rows
    QTimer *denetim_;
};

} // namespace tarvix
