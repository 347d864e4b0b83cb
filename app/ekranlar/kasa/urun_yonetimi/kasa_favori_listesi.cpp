/*
 * Draws one column of products and reports the clicks on it. ayarla puts the records into the
 * model, the view asks the model for name, price and id by role, and the delegate paints each row
 * from the name and price. A click travels back as the id under IdRolu through the secildi signal.
 * While the model has no rows, paintEvent leaves the delegate out and draws the hint itself.
 */
#include "app/core/duz_metin.h"
#include "app/ekranlar/kasa/urun_yonetimi/kasa_favori_listesi.h"

#include "app/core/tema.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

constexpr QRgb kAmber = Tema::Palet::amber600;
constexpr QRgb kGriYildiz = Tema::Palet::gri400;
constexpr Ikon kYildiz{0xF005, IkonStili::Dolu};
constexpr Ikon kYildizCizgi{0xF005, IkonStili::Cizgi};

class Cizici : public QStyledItemDelegate {
public:
    Cizici(bool favoriler, QObject *ust) : QStyledItemDelegate(ust), favoriler_(favoriler) {}

    QSize sizeHint(const QStyleOptionViewItem &secenek, const QModelIndex &) const override {
        return {secenek.rect.width(), KasaFavoriListesi::kSatirYuksekligi};
    }

    void paint(QPainter *r, const QStyleOptionViewItem &secenek, const QModelIndex &indeks) const override {
        // The painter is shared with the rows drawn after this one, so the pen and font changes
        // are undone by restore at the end.
        r->save();
        const QRect alan = secenek.rect;
        if (secenek.state & QStyle::State_MouseOver)
            r->fillRect(alan, QColor::fromRgba(P::gri50));
        r->setPen(QColor::fromRgba(P::gri100));
        r->drawLine(alan.bottomLeft(), alan.bottomRight());
        ikonCiz(*r, QRectF(alan.left() + 12, alan.top(), 18, alan.height()),
                favoriler_ ? kYildiz : kYildizCizgi, 14, QColor::fromRgba(favoriler_ ? kAmber : kGriYildiz));
        const QFont fiyatYazisi = dpxYazi(11.2);
        const QString fiyat = indeks.data(KasaFavoriModeli::FiyatRolu).toString();
        // The price is measured before the name is placed, because the name gets whatever width is
        // left.
        const int fiyatGenisligi = QFontMetrics(fiyatYazisi).horizontalAdvance(fiyat);
        const QRect fiyatAlani(alan.right() - 12 - fiyatGenisligi, alan.top(), fiyatGenisligi, alan.height());
        r->setFont(fiyatYazisi);
        r->setPen(QColor::fromRgba(P::gri500));
        r->drawText(fiyatAlani, Qt::AlignVCenter | Qt::AlignRight, fiyat);
        const QFont adYazisi = dpxYazi(13, QFont::Medium);
        // In a row 300 px wide starting at 0, right() is 299. A price 50 px wide then starts at
        // 299 - 12 - 50 = 237, and the name runs from 40 for 237 - 12 - 40 = 185 px; a longer name
        // is cut with an ellipsis.
        const QRect adAlani(alan.left() + 40, alan.top(), fiyatAlani.left() - 12 - (alan.left() + 40),
                            alan.height());
        r->setFont(adYazisi);
        r->setPen(QColor::fromRgba(P::gri900));
        const QString ad =
            QFontMetrics(adYazisi).elidedText(indeks.data().toString(), Qt::ElideRight, adAlani.width());
        r->drawText(adAlani, Qt::AlignVCenter | Qt::AlignLeft, ad);
        r->restore();
    }

private:
    bool favoriler_;
};

} // namespace

// The list must be replaced between the two reset calls: they tell attached views to drop their
// old indexes and read the rows anew.
void KasaFavoriModeli::ayarla(QList<KasaYonetimUrun> urunler) {
    beginResetModel();
    urunler_ = std::move(urunler);
    endResetModel();
}

int KasaFavoriModeli::rowCount(const QModelIndex &ust) const {
    // A flat list has rows under the invalid root index only, so a valid parent gets 0.
    return ust.isValid() ? 0 : int(urunler_.size());
}

QVariant KasaFavoriModeli::data(const QModelIndex &indeks, int rol) const {
    if (!indeks.isValid() || indeks.row() >= urunler_.size())
        return {};
    const KasaYonetimUrun &u = urunler_.at(indeks.row());
    switch (rol) {
    case Qt::DisplayRole:
        return u.ad;
    case Qt::ToolTipRole:
        return duzIpucu(u.ad);
    case IdRolu:
        return u.stokKartId;
    case FiyatRolu:
        // A product without a till price is shown with a price of zero.
        return ksPara(u.kasaFiyati.value_or(0));
    default:
        return {};
    }
}

KasaFavoriListesi::KasaFavoriListesi(bool favoriler, QString bosMetni, QWidget *ust)
    : QListView(ust), model_(new KasaFavoriModeli(this)), favoriler_(favoriler),
      bosMetni_(std::move(bosMetni)) {
    setModel(model_);
    setItemDelegate(new Cizici(favoriler, this));
    // Lets the view use one row's size for the others, which holds because sizeHint gives each the
    // same constant height.
    setUniformItemSizes(true);
    setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::PointingHandCursor);
    connect(this, &QListView::clicked, this,
            [this](const QModelIndex &i) { Q_EMIT secildi(i.data(KasaFavoriModeli::IdRolu).toLongLong()); });
}

void KasaFavoriListesi::paintEvent(QPaintEvent *olay) {
    if (model_->rowCount() > 0) {
        QListView::paintEvent(olay);
        return;
    }
    // A scroll area's content is drawn on its viewport, not on the widget itself. The star's box
    // ends 80 px below the top and the text starts at 88, wrapped within 16 px margins.
    QPainter r(viewport());
    const QRect alan = viewport()->rect();
    ikonCiz(r, QRectF(alan.center().x() - 20, alan.top() + 40, 40, 40), kYildizCizgi, 28,
            QColor::fromRgba(P::gri300));
    r.setFont(dpxYazi(12.8));
    r.setPen(QColor::fromRgba(P::gri500));
    r.drawText(QRect(alan.left() + 16, alan.top() + 88, alan.width() - 32, 60),
               Qt::AlignHCenter | Qt::TextWordWrap, bosMetni_);
}

} // namespace tarvix
