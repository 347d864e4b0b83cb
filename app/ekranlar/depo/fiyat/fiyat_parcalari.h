#pragma once

// Display pieces the price dialogs share: a value before and after a change, the web-store note
// of a preview, a product's price summary, and a notice strip.

#include "app/kit/dpx_hucre.h"
#include "app/kit/ikon.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace tarvix {

struct FiyatKartBilgisi;

// A plain-text, wrapping label in the kit's font.
QLabel *fiyatEtiketi(const QString &metin, qreal boyut, QFont::Weight agirlik, QRgb renk,
                     QWidget *ust = nullptr);
// Paints w as a rounded box of a fill and a border (from w's paintEvent).
void fiyatKutuCiz(QWidget *w, QRgb dolgu, QRgb kenar);

// A table cell: the new value (bold when it differs from the old, medium when equal) and, only
// when they differ, the old value small, grey and struck through below it.
DpxHucre fiyatOnceSonra(std::optional<double> once, std::optional<double> sonra,
                        const std::function<QString(std::optional<double>)> &bicim);

// What a change does to the live web store: orange with the count when it sends prices, green
// otherwise.
class SiteSeridi : public QWidget {
    Q_OBJECT
public:
    explicit SiteSeridi(qint64 adet, QWidget *ust = nullptr);
    QString metin() const;
    static QString metinOf(qint64 adet);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    qint64 adet_;
    QLabel *metin_;
};

// A rounded notice: icon, bold title in the given colour, text, optional button at the right.
class FiyatSeridi : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        Ikon simge;
        QRgb renk;
        QRgb dolgu;
        QRgb kenar;
        QString baslik;
        QString metin;
        QWidget *dugme = nullptr; // taken over
    };
    explicit FiyatSeridi(Ayar ayar, QWidget *ust = nullptr);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Ayar ayar_;
};

// The lines of a product's price summary, label → (value, note, value in red). Only the missing
// ERP price line when the product has no list price of its own.
struct FiyatOzetSatiri {
    QString etiket{};
    QString deger{};
    QString not_{};
    bool kirmizi = false;
};
QList<FiyatOzetSatiri> fiyatKartOzetSatirlari(const FiyatKartBilgisi &bilgi);
inline const QString kErpFiyatiYok =
    QStringLiteral("ERP fiyatı yok — site fiyatı E-Ticaret'ten yönetiliyor.");

// The read-only summary of the agreement applied to one product.
class FiyatKartOzeti : public QWidget {
    Q_OBJECT
public:
    explicit FiyatKartOzeti(const FiyatKartBilgisi &bilgi, QWidget *ust = nullptr);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    bool kutu_ = false;
};

} // namespace tarvix
