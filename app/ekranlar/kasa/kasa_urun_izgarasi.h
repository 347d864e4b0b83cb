#pragma once

#include "app/ekranlar/kasa/kasa_urun_listesi.h"

#include <QAbstractListModel>
#include <QHash>
#include <QImage>
#include <QList>
#include <QListView>
#include <QPointer>
#include <QSet>

#include <optional>

namespace tarvix {

class TokensizIstemci;

// The products of the sale screen's grid, each with its picture once loaded. Pictures are asked
// for only when a tile is drawn, so thousands of products cost nothing until they scroll into
// view.
class KasaUrunModeli : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int kUrunRolu = Qt::UserRole + 1;
    static constexpr int kGorselRolu = Qt::UserRole + 2;

    explicit KasaUrunModeli(TokensizIstemci *gorseller, QObject *ust = nullptr);

    // Other products: rows removed or added at the end and the rest changed, rather than a reset,
    // which would drop the view's scroll bar for a frame and paint the grid twice. True when the
    // products differ.
    bool ayarla(const KasaUrunListesi &urunler);
    const KasaUrunListesi &urunler() const { return urunler_; }
    // The product of a row made whole; none outside the rows.
    std::optional<KasaUrun> urun(int satir) const;

    int rowCount(const QModelIndex &ust = {}) const override;
    QVariant data(const QModelIndex &konum, int rol) const override;

private:
    void gorselIste(const QString &adres) const;

    QPointer<TokensizIstemci> gorseller_;
    KasaUrunListesi urunler_;
    mutable QHash<QString, QImage> resimler_;
    mutable QSet<QString> istenen_;
};

// The grid of product tiles: at most 190 wide and exactly 100 high, 8 apart, as many columns as
// fit. A click on a tile reports its product.
class KasaUrunIzgarasi : public QListView {
    Q_OBJECT
public:
    static constexpr int kEnGenis = 190;
    static constexpr int kYukseklik = 100;
    static constexpr int kAralik = 8;

    explicit KasaUrunIzgarasi(TokensizIstemci *gorseller, QWidget *ust = nullptr);

    KasaUrunModeli *model() const { return model_; }
    // Other products, shown from the top.
    void ayarla(const KasaUrunListesi &urunler);
    // The width of one tile at the view's width now.
    int karoGenisligi() const { return karoGenisligi_; }
    // The tile of a product, for tests and tools: its place in the viewport.
    QRect karoAlani(qint64 urunId) const;

Q_SIGNALS:
    void urunSecildi(const tarvix::KasaUrun &urun);

protected:
    void resizeEvent(QResizeEvent *olay) override;
    // The viewport paints its own background, so what lies behind it is not painted again with
    // every change of the tiles.
    void paintEvent(QPaintEvent *olay) override;

private:
    void izgarayiAyarla();

    KasaUrunModeli *model_;
    int karoGenisligi_ = kEnGenis;
};

} // namespace tarvix
