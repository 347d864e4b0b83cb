#pragma once

#include "app/core/tema.h"

#include <qcoro/qcorotask.h>

#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <coroutine>
#include <functional>
#include <memory>

namespace tarvix {

struct DpxDiyalogAyari {
    bool disariTiklaKapatir = true; // a click on the dimmed window around the box
    bool escKapatir = true;
    // Asked before Escape or an outside click closes the box; false keeps it open (a form that
    // is saving, for instance).
    std::function<bool()> kapatmaIzni;
    int kenarBoslugu = 24; // the box stays at least this far inside the window
    // A side drawer: the box stands at the window's right edge, full height, as wide as it asks
    // but at most the window's width less 40, and slides in from the right in 200 ms.
    bool sagCekmece = false;
};

// Shows kutu as a modal box in the middle of baglam's window, over a dimmed backdrop, and
// finishes when the box closes: with the value given to dpxDiyalogKapat, or with no value for
// Escape and an outside click. The box belongs to the dialog and is deleted with it. Without a
// context, or from outside the holders of a locked window (dpx_pencere_kilidi.h), the box is
// deleted and the call finishes at once with no value.
//
// The box lives inside the window rather than in a window of its own, so toasts stay above it
// and it goes away with the window (the call then finishes with no value).
QCoro::Task<QVariant> dpxDiyalogAc(QWidget *baglam, QWidget *kutu, DpxDiyalogAyari ayar = {});

// Closes the dialog that holds w (the box itself or anything in it) with sonuc. Nothing happens
// when w is not in a dialog.
void dpxDiyalogKapat(QWidget *w, const QVariant &sonuc = {});

// The dimmed, modal layer over a window that holds one box. Public for the kit's own boxes and
// for tests; screens use the two functions above.
class DpxDiyalogKatmani : public QWidget {
    Q_OBJECT
public:
    struct Durum {
        bool bitti = false;
        QVariant sonuc;
        std::coroutine_handle<> bekleyen;
    };

    DpxDiyalogKatmani(QWidget *pencere, QWidget *kutu, DpxDiyalogAyari ayar);
    ~DpxDiyalogKatmani() override;

    QWidget *kutu() const { return kutu_; }
    void kapat(const QVariant &sonuc);
    bool kapandi() const { return durum_->bitti; }
    std::shared_ptr<Durum> durum() const { return durum_; }

    // The dialog holding w, or null.
    static DpxDiyalogKatmani *bul(QWidget *w);
    // The dialog on top in pencere, or null.
    static DpxDiyalogKatmani *enUstteki(QWidget *pencere);

    static constexpr QRgb kPerde = Tema::saydam(Tema::Palet::siyah, 0x8A);

protected:
    void paintEvent(QPaintEvent *olay) override;
    void mousePressEvent(QMouseEvent *olay) override;
    void keyPressEvent(QKeyEvent *olay) override;
    bool focusNextPrevChild(bool ileri) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void yerlestir();
    bool izinVar() const;

    QWidget *kutu_;
    DpxDiyalogAyari ayar_;
    // The widget that had the focus when the box opened, then its parents nearest first: the
    // focus goes back to the first of them still shown and taking it (a list row rebuilt while
    // the box was open leaves its table), so the window's keys work without a click.
    QList<QPointer<QWidget>> oncekiOdak_;
    std::shared_ptr<Durum> durum_;
    double cekmeceIlerleme_ = 0; // how far a side drawer has slid in, 0 to 1
};

} // namespace tarvix
