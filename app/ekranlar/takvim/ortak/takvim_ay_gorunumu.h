#pragma once

#include "app/ekranlar/takvim/ortak/tk_dagitim.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace tarvix {

// What the month grid shows and whom it tells; the owner fills it, the view never changes it.
struct TkAyGirdisi {
    int ay = 1;          // days of another month are dimmed
    QList<QDate> gunler; // in order; 42, or 30 without weekends
    int sutun = 7;       // 5 when weekends are hidden
    TkGunEtkinlikleri etkinlikler;
    TkGunTatilleri tatiller;
    TkOzelRenkler ozelRenkler;
    QList<int> mesaiGunleri{1, 2, 3, 4, 5};
    std::optional<QDate> vurgu;
    bool olusturabilir = false;
    QDate bugun;                       // read by the owner when it builds the input
    std::shared_ptr<const void> sahip; // keeps the events the day lists point into alive

    std::function<void(const QDate &)> gunEylemi;
    std::function<void(const QDate &, const QDate &)> aralikEylemi;
    std::function<void(const TkEtkinlik &)> etkinlikEylemi;
    std::function<void(const QDate &)> dahaEylemi;
};

// The month grid: one painted widget for every cell (rows of 130 px under a header of weekday
// names), each cell with its day number, holiday badge, up to three chips and "+N daha". With the
// create right a click on a day or a drag across days starts a new all-day event.
class TakvimAyGorunumu : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSatirYuksekligi = 130;
    static constexpr int kBaslikYuksekligi = 28;
    static constexpr int kEnCokCip = 3;

    explicit TakvimAyGorunumu(QWidget *ust = nullptr);

    // A rebuild keeps a running drag's selection: it is only two indexes.
    void girdiAyarla(TkAyGirdisi girdi);
    const TkAyGirdisi &girdi() const { return girdi_; }

    int satirSayisi() const;
    // The index of the day under a point of the widget, clamped into the grid.
    int indeks(const QPointF &nokta) const;
    // Where a day's pieces stand: its chips in list order and the "+N daha" link (empty when none).
    QRectF hucre(int indeks) const;
    QList<QRectF> cipler(int indeks) const;
    QRectF dahaBaglantisi(int indeks) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override;

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    bool event(QEvent *e) override;

private:
    bool secilebilir() const;
    qreal sutunGenisligi() const;
    const QList<const TkEtkinlik *> &gununEtkinlikleri(int indeks) const;
    const QList<TkTatil> &gununTatilleri(int indeks) const;
    // The chip's event under a point, or none; and whether the point is on a "+N daha".
    const TkEtkinlik *cipAltinda(const QPointF &nokta) const;
    bool dahaAltinda(const QPointF &nokta) const;
    void hucreCiz(QPainter &p, int indeks) const;
    void bitir();
    void iptal();

    TkAyGirdisi girdi_;
    std::optional<int> capa_, simdiki_;
    std::optional<QPointF> basilan_;
    bool surukleniyor_ = false;
    int uzerindeki_ = -1;
    const TkEtkinlik *uzerindekiCip_ = nullptr;
    bool yazilarYuklendi_ = false;
};

} // namespace tarvix
