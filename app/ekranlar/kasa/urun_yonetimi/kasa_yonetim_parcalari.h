#pragma once

// Small pieces the product management and favourites views share: the status chip, the thin
// loading line, and the check box and switch drawn inside table cells.

#include <QAbstractButton>
#include <QWidget>

class QPainter;
class QRectF;
class QTimer;

namespace tarvix {

class DpxDugme;

// Enables or disables a kit button and shows it faded while it cannot be used: the kit's button
// keeps its look when disabled.
void ksDugmeKullanilabilir(DpxDugme *dugme, bool acik);

// A choice chip: a rounded label, blue when chosen.
class KasaSecimCipi : public QAbstractButton {
    Q_OBJECT
public:
    explicit KasaSecimCipi(const QString &etiket, QWidget *ust = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *olay) override;
};

// 2 px: a moving stripe while something loads, a divider otherwise.
class KasaYuklemeCizgisi : public QWidget {
    Q_OBJECT
public:
    explicit KasaYuklemeCizgisi(QWidget *ust = nullptr);
    void yukleniyorAyarla(bool yukleniyor);
    bool yukleniyor() const { return yukleniyor_; }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QTimer *zamanlayici_;
    bool yukleniyor_ = false;
    int adim_ = 0;
};

// Drawn into the cells of a table, which hosts no widgets: a check box and a switch, greyed when
// they cannot be used.
void ksOnayKutusuCiz(QPainter &ressam, const QRectF &alan, bool isaretli, bool etkin = true);
void ksAnahtarCiz(QPainter &ressam, const QRectF &alan, bool acik, bool etkin = true);

} // namespace tarvix
