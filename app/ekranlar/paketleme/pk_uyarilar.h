#pragma once

// The gift and abroad alerts: confetti, or an aeroplane flying across, over the whole window once
// when such an order starts (clicks go through to the screen, each layer removes itself), and the
// pulsing strips the active package card keeps while the order is open. With animations turned off
// on this computer (the local setting "paketleme_animasyon_kapali") the two layers do not show;
// the strips do.

#include <QList>
#include <QPointer>
#include <QRgb>
#include <QWidget>

#include <functional>
#include <optional>

class QPainter;
class QVariantAnimation;

namespace tarvix {

// The cubic Bézier easing of CSS with the control points (x1, y1), (x2, y2), at t in 0 … 1.
qreal kubikBezier(qreal x1, qreal y1, qreal x2, qreal y2, qreal t);

struct KonfetiParcasi {
    qreal x, gecikme, hiz, kayma, genislik, yukseklik, aci, donus;
    QRgb renk;
};

// The 30 particles of one run; a seed gives the same ones every time (tests, galleries).
QList<KonfetiParcasi> konfetiParcalari(std::optional<quint32> tohum = std::nullopt);
// The particles at progress v over a layer of that size; the number drawn.
int konfetiCiz(QPainter &p, QSizeF boyut, const QList<KonfetiParcasi> &parcalar, qreal v);
// The flight scene and its badge at progress v.
void ucusCiz(QPainter &p, QSizeF boyut, qreal v, const QString &ulke);
// The badge's text: "YURT DIŞI · <ülke>", or "YURT DIŞI" without a country.
QString ucusRozetMetni(const QString &ulke);
// The path point at u and the ripple ring i's step at v (none when not drawn).
QPointF ucusYolu(QSizeF boyut, qreal u);
std::optional<qreal> halkaAdimi(int i, qreal v);

bool pkAnimasyonlarKapali();

// A layer over the whole window that plays once and then goes.
class PkAnimasyonKatmani : public QWidget {
    Q_OBJECT
public:
    using Cizici = std::function<void(QPainter &, QSizeF, qreal)>;

    PkAnimasyonKatmani(QWidget *pencere, int sureMs, Cizici cizici, std::function<void()> bitti = {});
    qreal ilerleme() const { return v_; }
    void ilerlemeAyarla(qreal v); // a frame of it (tests, galleries, benchmarks)

protected:
    void paintEvent(QPaintEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    Cizici cizici_;
    std::function<void()> bitti_;
    QVariantAnimation *animasyon_;
    qreal v_ = 0;
    bool bitirildi_ = false;
};

// The show functions: nothing without a window or with animations off; the layer otherwise.
PkAnimasyonKatmani *hediyeKonfetiGoster(QWidget *baglam, bool animasyonlarKapali = pkAnimasyonlarKapali(),
                                        std::optional<quint32> tohum = std::nullopt);
PkAnimasyonKatmani *yurtDisiUcusGoster(QWidget *baglam, const QString &ulke,
                                       bool animasyonlarKapali = pkAnimasyonlarKapali());

// The strip of the active package card, pulsing back and forth while it shows.
class PkUyariSeridi : public QWidget {
    Q_OBJECT
public:
    enum class Tur { hediye, yurtDisi };

    PkUyariSeridi(Tur tur, QString ulke = {}, QWidget *ust = nullptr);
    QString baslik() const;
    QString aciklama() const;
    qreal deger() const { return v_; }
    void degerAyarla(qreal v);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;
    void showEvent(QShowEvent *olay) override;
    void hideEvent(QHideEvent *olay) override;

private:
    Tur tur_;
    QString ulke_;
    QVariantAnimation *animasyon_;
    qreal v_ = 0;
};

QWidget *hediyePaketiSerit(QWidget *ust = nullptr);
QWidget *yurtDisiSerit(const QString &ulke, QWidget *ust = nullptr);

} // namespace tarvix
