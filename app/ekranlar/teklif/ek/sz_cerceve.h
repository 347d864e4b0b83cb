#pragma once

// The frame of the contract screens, top to bottom: the header, a thin progress bar while a
// refresh runs over shown data, the refresh-error strip while a reload failed over shown data,
// and the place of the content (a spinner before the first data, the error with "Tekrar dene"
// when the first load failed, the content once data is there). The whole scrolls vertically.

#include <QPointer>
#include <QWidget>

#include <functional>

class QProgressBar;
class QScrollArea;
class QVBoxLayout;

namespace tarvix {

class DpxDurumAlani;
class SzAkis;

// Takes a widget out of its screen at once (so nothing finds it any more) and deletes it after
// this turn: it may be the one whose click is being handled.
void szKaldir(QWidget *w);

class SzCerceve;

// The column of the frame's content widget, without margins of its own: the frame gives them.
QVBoxLayout *szIcerikDizisi(QWidget *icerik);

// Puts the frame into its screen, filling it, and starts the screen: drawn now and again at every
// change of the flow, then the first read.
void szEkraniBaslat(QWidget *ekran, SzCerceve *cerceve, SzAkis *akis, std::function<void()> ciz);

class SzCerceve : public QWidget {
    Q_OBJECT
public:
    // icerik makes the content once, when the first data arrives; the screen keeps it up to date.
    SzCerceve(SzAkis *akis, std::function<QWidget *()> icerik, QWidget *ust = nullptr);

    void basligiAyarla(QWidget *baslik);
    QWidget *baslik() const { return baslik_; }
    // Follows the flow's state; the screens call it on every change.
    void guncelle();

    QProgressBar *cubuk() const { return cubuk_; }
    QWidget *serit() const { return serit_; }
    DpxDurumAlani *durum() const { return durum_; }
    QScrollArea *kaydirma() const { return kaydirma_; }
    // The width the content is laid out in.
    int icerikGenisligi() const;

private:
    SzAkis *akis_;
    QScrollArea *kaydirma_;
    QVBoxLayout *dizi_;
    QPointer<QWidget> baslik_;
    QProgressBar *cubuk_;
    QPointer<QWidget> serit_;
    QString seritHatasi_;
    DpxDurumAlani *durum_;
    int gorunum_ = -1;
};

} // namespace tarvix
