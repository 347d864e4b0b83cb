#pragma once

// The "finans" tab of the idefix channel screen: the month's filter row, summary cards, the daily
// chart with its modes and taps, the selected day's panel, the table of days and the window of a
// day's orders, whose order number opens the order through the screen's callback.

#include "app/ekranlar/pazaryeri/kanal/kanal_sekme_yerleri.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <optional>

class QBoxLayout;
class QLabel;

namespace tarvix {

class DpxBos;
class DpxDugme;
class DpxGirdi;
class DpxTablo;
class IdefixFinansDenetleyici;
class Kapsayici;
class SarmaliDuzen;

class IdefixFinansSekmesi : public QWidget {
    Q_OBJECT
public:
    // bugun: the month it opens on and its selected day; the computer's date when none (tests give
    // the stand-in's day, so they never depend on the clock).
    IdefixFinansSekmesi(Kapsayici &oturum, std::function<void(const QString &)> siparisAc,
                        QWidget *ust = nullptr, std::optional<QDate> bugun = std::nullopt);
    ~IdefixFinansSekmesi() override;

    IdefixFinansDenetleyici &denetleyici() { return *d_; }
    // The window of the day's orders.
    void gunPenceresiAc(const QString &gun);

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    void ciz();

    IdefixFinansDenetleyici *d_;
    std::function<void(const QString &)> siparisAc_;
    KanalSekmeIskeleti iskelet_;
    QWidget *kartlar_, *cipler_, *panel_;
    QLabel *eski_, *ay_, *grafikBaslik_, *aciklama_, *panelBaslik_, *tabloBaslik_, *ortalama_;
    DpxGirdi *no_;
    DpxDugme *filtrele_, *sifirla_;
    SarmaliDuzen *kartDuzeni_, *cipDuzeni_;
    QWidget *grafik_;
    QBoxLayout *orta_;
    QWidget *panelIcerik_;
    DpxTablo *tablo_;
};

} // namespace tarvix
