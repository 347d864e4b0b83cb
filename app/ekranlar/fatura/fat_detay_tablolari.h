#pragma once

// The read-only cards of the invoice detail: the lines, the stock cards linked to the invoice and
// the technical data. Each shows the invoice it is given and sends nothing.

#include "app/ekranlar/fatura/fat_detay.h"

#include <QWidget>

namespace tarvix {

class DpxTablo;

// A count with two decimals when it has a fraction, none when whole.
QString fatAdetMetni(double x);
// Two decimals, a space and the currency's sign.
QString fatParaYazisi(double x, const QString &paraBirimi);
// A line's cells as text, in the lines table's order: "#", name, quantity, unit price, discount,
// VAT, line net.
QStringList fatKalemHucreleri(const FatKalem &k, const QString &paraBirimi);
// A linked stock card's cells: card, code, barcode, quantity, amount, VAT.
QStringList fatStokKartiHucreleri(const FatStokKarti &k, const QString &paraBirimi);
// The technical card's rows as (label, value); "Durum açıklaması" only when there is one.
QList<std::pair<QString, QString>> fatTeknikSatirlari(const FatDetay &d);

// Puts the text on the clipboard with the toast "UUID kopyalandı".
void fatKopyala(QWidget *baglam, const QString &metin);

class FatDetaySatirlari : public QWidget {
    Q_OBJECT
public:
    explicit FatDetaySatirlari(const FatDetay &d, QWidget *ust = nullptr);
    DpxTablo *tablo() const { return tablo_; }

private:
    DpxTablo *tablo_;
};

class FatDetayStokKartlari : public QWidget {
    Q_OBJECT
public:
    explicit FatDetayStokKartlari(const FatDetay &d, QWidget *ust = nullptr);
    DpxTablo *tablo() const { return tablo_; }

private:
    DpxTablo *tablo_;
};

class FatTeknikKart : public QWidget {
    Q_OBJECT
public:
    explicit FatTeknikKart(const FatDetay &d, QWidget *ust = nullptr);
    // The copy button next to the UUID; none without a UUID.
    QWidget *kopyalaDugmesi() const { return kopyala_; }

private:
    QWidget *kopyala_ = nullptr;
};

} // namespace tarvix
