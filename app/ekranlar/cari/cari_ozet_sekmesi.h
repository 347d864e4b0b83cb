#pragma once

// The "Özet" tab of the account detail: the last twelve months, the age of the open balance, the
// last movements and how the balance is made up. It draws what the screen already loads.

#include "app/ekranlar/cari/cari_sekme_veri.h"

#include <QColor>
#include <QList>
#include <QWidget>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace tarvix {

// One bucket of the ageing bar.
struct CariVadeDilimi {
    QString etiket;
    double tutar = 0;
    QColor renk;
    int agirlik = 0; // share of the bar's width
};

// The monthly debit and credit bars, painted.
class CariAylikGrafik : public QWidget {
    Q_OBJECT
public:
    static constexpr int kAlan = 180;

    CariAylikGrafik(QList<CariAylik> aylar, double enYuksek, QWidget *ust = nullptr);
    void ayarla(QList<CariAylik> aylar, double enYuksek);

    // A bar's height in an area of alan px: 0 for 0 or less, else its share, at least 4 %.
    static double cubukYuksekligi(double tutar, double enYuksek, double alan = kAlan);
    // "Mar 24 — Borç: … · Alacak: …"
    static QString ipucu(const CariAylik &ay);
    // The column under x, or -1.
    int sutun(int x) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;
    bool event(QEvent *olay) override;

private:
    QList<CariAylik> aylar_;
    double enYuksek_;
};

// The stacked ageing bar with its rows.
class CariVadeDagilimi : public QWidget {
    Q_OBJECT
public:
    explicit CariVadeDagilimi(const CariYaslandirma &yas, QWidget *ust = nullptr);
    // The buckets above 0.004, in display order; the weights count every bucket in the total.
    static QList<CariVadeDilimi> dilimler(const CariYaslandirma &yas);
    static double toplam(const CariYaslandirma &yas);
    const QList<CariVadeDilimi> &gosterilen() const { return dilimler_; }

private:
    QList<CariVadeDilimi> dilimler_;
};

class CariOzetSekmesi : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        CariDetay detay;
        std::optional<CariSerit> serit;
        std::exception_ptr seritHata;
        std::optional<CariEkstre> ekstre;
        std::exception_ptr ekstreHata;
        std::optional<CariBakiyeOzet> bakiyeOzet;
        std::function<void()> ekstreAc;
    };
    explicit CariOzetSekmesi(Ayar ayar, QWidget *ust = nullptr);
    ~CariOzetSekmesi() override;

    // New values in the same cards: the chart, the ageing card's title and the balance
    // components take their new values in the same widgets; a card whose content has another
    // shape (rows come or go, a load failed) gets its new content in the same card.
    void ayarla(Ayar ayar);

    // The balance components as (label, amount text), in display order.
    static QList<std::pair<QString, QString>> bilesenler(const CariBakiyeOzet &o);
    // "Vade N gün" of the ageing card's header.
    static QString vadeBasligi(const std::optional<CariSerit> &serit, const CariDetay &detay);

private:
    struct Parcalar;
    std::unique_ptr<Parcalar> p_;
};

} // namespace tarvix
