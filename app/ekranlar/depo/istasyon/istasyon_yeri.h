#pragma once

#include "app/ekranlar/depo/istasyon/barkod_istasyonu.h"

#include <QObject>
#include <QPointer>

class QBoxLayout;
class QVBoxLayout;

namespace tarvix {

class Kapsayici;

// Where a host page puts its barcode station: from 900 px of width in a column at the right of
// the page's scrolling content, as wide as the station's state (330, 46 or 0 px) with 18 px
// around it; narrower, inline at the top of the content. One station serves both places, so it
// keeps its state when the page is resized across the line.
class IstasyonYeri : public QObject {
    Q_OBJECT
public:
    static constexpr int kGenisEsik = 900;

    // kok: the page's row (content, then the column); icerik and sira: where the station stands
    // inline; sayfa: the content whose right margin follows the column.
    IstasyonYeri(Kapsayici &oturum, QWidget *ekran, QBoxLayout *kok, QVBoxLayout *icerik, int sira,
                 QWidget *sayfa, BarkodIstasyonu::Ayar ayar);
    ~IstasyonYeri() override;

    // Only a user who may write gets the station.
    void ayarla(bool var);
    // The transfer the station's scans go to, kept for a station made later too.
    void transferAyarla(const TransferKipi &transfer);
    BarkodIstasyonu *istasyon() const { return istasyon_; }
    QWidget *sutun() const { return sutun_; }
    bool genis() const { return genis_; }

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void yerlestir();

    Kapsayici &oturum_;
    QWidget *ekran_;
    QVBoxLayout *icerik_;
    int sira_;
    QWidget *sayfa_;
    BarkodIstasyonu::Ayar ayar_;
    QWidget *sutun_;
    QPointer<BarkodIstasyonu> istasyon_;
    bool genis_ = true;
};

} // namespace tarvix
