#pragma once

// The product card's history: the movements card (latest movements and sales invoices merged by
// date, on the summary tab and on "Stok & Hareketler") and the stock card of that tab.

#include "app/ekranlar/depo/kart/kart_kurallari.h"
#include "app/kit/dpx_tablo_modeli.h"

#include <QWidget>

#include <functional>

namespace tarvix {

class DpxTablo;

// The cells of one event's row ("Tarih", "Tip", "Miktar", "Depo / Kanal", "Neden / Müşteri"); an
// invoice number with an id is a link that runs faturaAc.
DpxSatir olaySatiri(const KartOlayi &olay, const std::function<void(qint64)> &faturaAc);

class HareketlerKarti : public QWidget {
    Q_OBJECT
public:
    HareketlerKarti(const UrunKartiDetayi &detay, bool ozet, std::function<void()> tumu,
                    std::function<void(qint64)> faturaAc, QWidget *ust = nullptr);

    // "Tümü →"; null when not shown.
    QWidget *tumuBaglantisi() const { return tumu_; }
    // Null when there are no events.
    DpxTablo *tablo() const { return tablo_; }
    // The line about the events left out; null when none were.
    QWidget *kalanSatiri() const { return kalan_; }
    QString altBaslik() const { return altBaslik_; }

private:
    QWidget *tumu_ = nullptr;
    DpxTablo *tablo_ = nullptr;
    QWidget *kalan_ = nullptr;
    QString altBaslik_;
};

// "Stok": total, warning level and stock value, the warning strip, the stock per warehouse.
QWidget *stokKarti(const UrunKartiDetayi &detay);

} // namespace tarvix
