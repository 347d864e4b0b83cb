#pragma once

// The event chip and the holiday badge as widgets of their own, for the places that lay them out
// (the day list); the grids paint the same pieces through tk_cizim.h.

#include "app/ekranlar/takvim/ortak/tk_dagitim.h"

#include <QWidget>

#include <functional>

namespace tarvix {

// One event on one line; a click calls the tap action with the event.
class TakvimEtkinlikCipi : public QWidget {
    Q_OBJECT
public:
    TakvimEtkinlikCipi(TkEtkinlik etkinlik, TkOzelRenkler ozel, bool saatGoster,
                       std::function<void(const TkEtkinlik &)> dokun, QWidget *ust = nullptr);
    const TkEtkinlik &etkinlik() const { return etkinlik_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    bool event(QEvent *e) override;

private:
    TkEtkinlik etkinlik_;
    TkOzelRenkler ozel_;
    bool saatGoster_;
    std::function<void(const TkEtkinlik &)> dokun_;
    bool uzerinde_ = false;
};

// The first holiday's name (with "+N" for the others) on its colour; the tooltip lists them all.
// Takes no room without holidays.
class TakvimTatilRozeti : public QWidget {
    Q_OBJECT
public:
    TakvimTatilRozeti(QList<TkTatil> tatiller, TkOzelRenkler ozel, QWidget *ust = nullptr);
    QString metin() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;
    bool event(QEvent *e) override;

private:
    QList<TkTatil> tatiller_;
    TkOzelRenkler ozel_;
};

} // namespace tarvix
