#pragma once

#include "app/ekranlar/kasa/kasa_urun.h"

#include <QImage>
#include <QWidget>

#include <functional>

class QGraphicsDropShadowEffect;
class QVariantAnimation;

namespace tarvix {

struct KsPalet;
class KsUrunGorseli;
class TokensizIstemci;

// A product's tile in the sale screen's grid: picture, name, favourite star, price for the sale
// unit (or "Fiyatsız"), stock and unit. A tap runs the action. The pointer lights up only tiles
// that can be sold at a price.
class KasaUrunKarti : public QWidget {
    Q_OBJECT
public:
    static constexpr int kYukseklik = 100;
    static constexpr int kGorselKenari = 34;

    KasaUrunKarti(KasaUrun urun, std::function<void()> eylem, TokensizIstemci *gorseller,
                  QWidget *ust = nullptr);
    ~KasaUrunKarti() override;

    const KasaUrun &urun() const { return urun_; }
    bool uzerinde() const { return uzerinde_; }
    // The image child, or null when the product has no picture.
    KsUrunGorseli *gorsel() const { return gorsel_; }

    // A price that is defined and above zero.
    static bool fiyatliMi(const KasaUrun &urun);
    static bool stokYokMu(const KasaUrun &urun) { return urun.stok <= 0; }
    // "Fiyatsız" or the price per sale unit as money.
    static QString fiyatMetni(const KasaUrun &urun);
    // The name's lines as a tile whose name has that width draws them (at most two, the second
    // cut with an ellipsis), as they read: an amount and its unit stay on one line.
    static QStringList adSatirlari(const QString &ad, qreal genislik);
    // "Stok yok" or "Stok " and the quantity, then " · " and the sale unit.
    static QString altSatirMetni(const KasaUrun &urun);
    // Where the picture goes in a tile drawn in alan.
    static QRectF gorselAlani(const QRectF &alan);
    // Draws a tile in alan (a list's delegate draws with it too): uzerinde 0 … 1 is the hover
    // state; gorsel, when given, is drawn in the picture's place (a product with an address and
    // no picture yet gets the placeholder); without it the picture's place is left to a child.
    static void ciz(QPainter &ressam, const QRectF &alan, const KasaUrun &urun, const KsPalet &palet,
                    qreal uzerinde, const QImage *gorsel);

    QSize sizeHint() const override { return QSize(170, kYukseklik); }
    QSize minimumSizeHint() const override { return QSize(100, kYukseklik); }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;
    void mousePressEvent(QMouseEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;

private:
    void gecisAyarla(qreal gecis);

    KasaUrun urun_;
    std::function<void()> eylem_;
    KsUrunGorseli *gorsel_ = nullptr;
    bool uzerinde_ = false;
    bool basili_ = false;
    qreal gecis_ = 0;
    QVariantAnimation *animasyon_;
    QGraphicsDropShadowEffect *golge_ = nullptr;
};

} // namespace tarvix
