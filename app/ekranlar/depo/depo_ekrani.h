#pragma once

#include "app/ekranlar/depo/ortak/liste_parcalari.h"

#include <QWidget>

class QBoxLayout;
class QProgressBar;
class QVBoxLayout;

namespace tarvix {

class Kapsayici;

// The frame a warehouse screen stands on: the scrolling page (depoSayfasiKur) in the screen's
// root layout, a row where a side panel (the barcode station) may stand beside the page, else a
// column; the header's place and the line of a newer read; the keyboard focus, taken whenever
// the screen is shown so that the window's keys reach it.
class DepoEkrani : public QWidget {
    Q_OBJECT
public:
    QProgressBar *ilerleme() const { return ilerleme_; }

protected:
    DepoEkrani(Kapsayici &oturum, const QString &ad, Qt::Orientation kokYonu, QWidget *ust = nullptr);
    ~DepoEkrani() override;

    void showEvent(QShowEvent *olay) override;

    QBoxLayout *kokDuzeni() const { return kok_; }
    const DepoSayfasi &iskelet() const { return iskelet_; }
    // A holder for the body that is made again, under the page's content and over its stretch.
    QVBoxLayout *govdeTutucusu(int esneme = 0);

    Kapsayici &oturum_;
    QWidget *baslikYeri_;
    QProgressBar *ilerleme_;

private:
    QBoxLayout *kok_;
    DepoSayfasi iskelet_;
};

} // namespace tarvix
