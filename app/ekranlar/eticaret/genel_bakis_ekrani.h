#pragma once

// The web store's entry screen ("/eticaret"): this month's orders and turnover of the site and of
// every marketplace channel in one look: the bands, the headline tiles, the site's tiles, the
// turnover split, one tile per channel (a hub channel opens its screen, another its web page) and
// the quick links. It writes nothing; what it shows follows the overview's read.

#include "app/ekranlar/eticaret/genel_bakis_veri.h"

#include <QWidget>

class QVBoxLayout;

namespace tarvix {

class DpxBos;
class DpxDonenSimge;
class DpxDugme;
class Kapsayici;

// Tiles in columns: floor((W + 12) / (min + 12)) of them, between 1 and the tiles' count, 12 px
// apart both ways.
class EtIzgara : public QWidget {
    Q_OBJECT
public:
    EtIzgara(QList<QWidget *> ogeler, int enAzGenislik, QWidget *ust = nullptr);
    static int sutunSayisi(int genislik, int enAz, int adet);
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    QList<QWidget *> ogeler_;
    int enAz_;
};

class EticaretGenelBakisEkrani : public QWidget {
    Q_OBJECT
public:
    explicit EticaretGenelBakisEkrani(Kapsayici &oturum, QWidget *ust = nullptr);
    ~EticaretGenelBakisEkrani() override;

    void yenile();
    // The body's failure line: the last load's failure when no load runs, else empty.
    QString hataMetni() const;

private:
    void ciz();
    QWidget *_Govde(const EtGenelBakis &g, const QString &hata);

    Kapsayici &oturum_;
    EtGenelBakisSaglayici::Izleme izleme_;
    DpxDugme *yenile_;
    DpxDonenSimge *bekleme_;
    DpxBos *hataKarti_;
    QVBoxLayout *govdeYeri_;
    QWidget *govde_ = nullptr;
};

} // namespace tarvix
