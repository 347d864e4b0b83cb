#pragma once

// The five clickable tiles under the account detail's header: sales and purchase invoices,
// collections, payments and what is overdue.

#include "app/ekranlar/cari/cari_sekme_veri.h"
#include "app/kit/dpx_oge_duzeni.h"
#include "app/kit/ikon.h"

#include <QAbstractButton>
#include <QColor>
#include <QWidget>

#include <exception>
#include <functional>
#include <optional>

class QVariantAnimation;

namespace tarvix {

class CariKpi : public QAbstractButton {
    Q_OBJECT
public:
    struct Veri {
        Ikon ikon;
        QString baslik;
        QString deger;
        QString not_;
        QString ipucu{};
        std::optional<QColor> renk{};
        bool uyari = false;
    };
    CariKpi(Veri veri, std::function<void()> eylem, QWidget *ust = nullptr);
    const Veri &veri() const { return veri_; }
    // New values in the same tile, which keeps its size.
    void veriAyarla(Veri veri);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;

private:
    Veri veri_;
    QVariantAnimation *animasyon_;
    qreal gecis_ = 0;
};

// Lays the tiles out: n = ⌊(w + 12) / 192⌋ per line (1 … 5), 12 px apart both ways.
class CariKpiDuzeni : public DpxOgeDuzeni {
public:
    explicit CariKpiDuzeni(QWidget *ust = nullptr);
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override { return yerlestir(QRect(0, 0, genislik, 0), false); }
    void setGeometry(const QRect &alan) override;
    QSize sizeHint() const override { return {192, 88}; }
    QSize minimumSize() const override { return {120, 88}; }

private:
    int yerlestir(const QRect &alan, bool uygula) const;
};

class CariKpiSeridi : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        std::optional<CariSerit> serit{};
        std::exception_ptr hata{}; // only when the strip failed and has no value
        std::function<void(const QString &)> faturaAc{};
        std::function<void(int)> sekmeSec{};
    };
    explicit CariKpiSeridi(Ayar ayar, QWidget *ust = nullptr);
    // New values in the same tiles; the error line comes, goes or takes its new words.
    void ayarla(Ayar ayar);

    QList<CariKpi *> kutular() const { return kutular_; }
    // The error line's text; empty when there is none.
    QString hataMetni() const { return hataMetni_; }
    // "İptal edilen ve reddedilen faturalar toplama dahil değildir[ — n fatura]."
    static QString faturaNotu(qint64 gecersizAdet);

private:
    QList<CariKpi *> kutular_;
    QString hataMetni_;
    QWidget *hata_ = nullptr;
    std::function<void(const QString &)> faturaAc_;
    std::function<void(int)> sekmeSec_;
};

} // namespace tarvix
