#pragma once

#include "app/ekranlar/depo/kart/kart_saglayicilar.h"

#include <QWidget>

#include <functional>

class QGridLayout;
class QVBoxLayout;

namespace tarvix {

class Kapsayici;

// The product card's "Pazaryeri" tab: a summary of cost, price range, most profitable and losing
// channels, then one card per sales channel (listed, on sale, price, stock and, with the
// marketplace-finance right, the estimated net profit with its breakdown). The status is read
// when the tab is shown and again after "Tekrar dene".
class UrunKanalSekmesi : public QWidget {
    Q_OBJECT
public:
    UrunKanalSekmesi(Kapsayici &oturum, qint64 kartId, std::function<void()> paneldeDuzenle,
                     QWidget *ust = nullptr);

    const SaglayiciDurumu<UkDurum> &durum() const { return izleme_.durum(); }

private:
    void yenile();

    Kapsayici &oturum_;
    qint64 kartId_;
    std::function<void()> paneldeDuzenle_;
    UkDurumSaglayici::Izleme izleme_;
    QVBoxLayout *dizi_;
    QWidget *icerik_ = nullptr;
};

// The channel cards, in as many columns as the width allows (3, 2 or 1), 12 px apart.
class UkKanalIzgarasi : public QWidget {
    Q_OBJECT
public:
    UkKanalIzgarasi(QList<QWidget *> kartlar, QWidget *ust = nullptr);
    int sutunSayisi() const { return sutun_; }

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    void yerlestir(int sutun);

    QList<QWidget *> kartlar_;
    QGridLayout *izgara_;
    int sutun_ = 0;
};

// One channel's card; the breakdown opens and closes under it.
class UkKanalKarti : public QWidget {
    Q_OBJECT
public:
    UkKanalKarti(UkKanal kanal, bool karGoster, QWidget *ust = nullptr);

    const UkKanal &kanal() const { return kanal_; }
    bool dokumAcik() const { return dokumAcik_; }
    void dokumuCevir();
    // "Pazaryerinde aç"; null when the channel has no link that may be opened.
    QWidget *acDugmesi() const { return ac_; }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    UkKanal kanal_;
    bool dokumAcik_ = false;
    QWidget *dokum_ = nullptr;
    QWidget *dokumBaglantisi_ = nullptr;
    QWidget *ac_ = nullptr;
};

} // namespace tarvix
