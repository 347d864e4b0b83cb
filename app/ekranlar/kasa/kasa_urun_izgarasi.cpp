#include "app/core/duz_metin.h"
#include "app/ekranlar/kasa/kasa_urun_izgarasi.h"

#include "app/core/tokensiz_istemci.h"
#include "app/ekranlar/kasa/kasa_urun_karti.h"
#include "app/ekranlar/kasa/ks_palet.h"
#include "app/ekranlar/ortak/karo_listesi.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace {

class KaroCizici final : public QStyledItemDelegate {
public:
    explicit KaroCizici(KasaUrunIzgarasi *izgara) : QStyledItemDelegate(izgara), izgara_(izgara) {}

    void paint(QPainter *ressam, const QStyleOptionViewItem &secenek,
               const QModelIndex &konum) const override {
        const std::optional<KasaUrun> urun =
            static_cast<const KasaUrunModeli *>(konum.model())->urun(konum.row());
        if (!urun)
            return;
        const QImage resim = konum.data(KasaUrunModeli::kGorselRolu).value<QImage>();
        const QRectF alan(secenek.rect.x() + (secenek.rect.width() - izgara_->karoGenisligi()) / 2.0,
                          secenek.rect.y() + (secenek.rect.height() - KasaUrunIzgarasi::kYukseklik) / 2.0,
                          izgara_->karoGenisligi(), KasaUrunIzgarasi::kYukseklik);
        const bool uzerinde = (secenek.state & QStyle::State_MouseOver) && KasaUrunKarti::fiyatliMi(*urun);
        ressam->save();
        ressam->setRenderHint(QPainter::Antialiasing);
        KasaUrunKarti::ciz(*ressam, alan, *urun, KsPalet::of(izgara_), uzerinde ? 1.0 : 0.0,
                           resim.isNull() ? nullptr : &resim);
        ressam->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override {
        return {izgara_->karoGenisligi(), KasaUrunIzgarasi::kYukseklik};
    }

private:
    KasaUrunIzgarasi *izgara_;
};

} // namespace

KasaUrunModeli::KasaUrunModeli(TokensizIstemci *gorseller, QObject *ust)
    : QAbstractListModel(ust), gorseller_(gorseller) {}

bool KasaUrunModeli::ayarla(const KasaUrunListesi &urunler) {
    if (urunler.isSharedWith(urunler_) || urunler == urunler_)
        return false;
    const int eski = int(urunler_.size());
    const int yeni = int(urunler.size());
    if (yeni < eski) {
        beginRemoveRows({}, yeni, eski - 1);
        urunler_ = urunler;
        endRemoveRows();
    } else if (yeni > eski) {
        beginInsertRows({}, eski, yeni - 1);
        urunler_ = urunler;
        endInsertRows();
    } else {
        urunler_ = urunler;
    }
    if (const int ortak = std::min(eski, yeni); ortak > 0)
        Q_EMIT dataChanged(index(0), index(ortak - 1));
    return true;
}

std::optional<KasaUrun> KasaUrunModeli::urun(int satir) const {
    if (satir < 0 || satir >= urunler_.size())
        return std::nullopt;
    return urunler_.at(satir);
}

int KasaUrunModeli::rowCount(const QModelIndex &ust) const {
    return ust.isValid() ? 0 : int(urunler_.size());
}

QVariant KasaUrunModeli::data(const QModelIndex &konum, int rol) const {
    const std::optional<KasaUrun> u = urun(konum.row());
    if (!u)
        return {};
    switch (rol) {
    case Qt::DisplayRole:
        return u->ad;
    case Qt::ToolTipRole:
        return duzIpucu(u->ad);
    case kUrunRolu:
        return QVariant::fromValue(u->id);
    case kGorselRolu: {
        const QString adres = u->gorselUrl();
        if (adres.isEmpty())
            return {};
        const auto bulunan = resimler_.constFind(adres);
        if (bulunan != resimler_.cend())
            return *bulunan;
        gorselIste(adres);
        return {};
    }
    default:
        return {};
    }
}

void KasaUrunModeli::gorselIste(const QString &adres) const {
    if (!gorseller_ || istenen_.contains(adres))
        return;
    istenen_.insert(adres);
    auto *ben = const_cast<KasaUrunModeli *>(this);
    gorseller_->gorselGetir(QUrl(adres), ben, [ben, adres](const QImage &resim) {
        if (resim.isNull())
            return;
        ben->resimler_.insert(adres, resim);
        for (int i = 0; i < ben->urunler_.size(); ++i)
            if (ben->urunler_.gorselVar(i) && ben->urunler_.at(i).gorselUrl() == adres) {
                const QModelIndex k = ben->index(i);
                Q_EMIT ben->dataChanged(k, k, {kGorselRolu});
            }
    });
}

KasaUrunIzgarasi::KasaUrunIzgarasi(TokensizIstemci *gorseller, QWidget *ust)
    : QListView(ust), model_(new KasaUrunModeli(gorseller, this)) {
    setModel(model_);
    setItemDelegate(new KaroCizici(this));
    // Not the icon mode: that one places every item and keeps its rectangle, which at a hundred
    // thousand products costs tens of milliseconds each time the grid is filled again. The list
    // puts a tile at the start of its cell where the icon mode centred it: the viewport begins
    // half a gap in, so every tile stays where it was.
    karoListesiKur(this);
    setViewportMargins(kAralik / 2, 0, 0, 0);
    viewport()->setAttribute(Qt::WA_Hover);
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setObjectName(QStringLiteral("kasa-urun-izgarasi"));
    connect(this, &QListView::clicked, this, [this](const QModelIndex &konum) {
        if (const std::optional<KasaUrun> u = model_->urun(konum.row()))
            Q_EMIT urunSecildi(*u);
    });
    izgarayiAyarla();
}

void KasaUrunIzgarasi::ayarla(const KasaUrunListesi &urunler) {
    if (!model_->ayarla(urunler))
        return;
    // As a reset would: nothing stays selected or current, and the new products show from the top.
    // Laid out at once, and the scroll bar shown or hidden at once (the view would do it after the
    // next paint, which the narrower or wider viewport would then repeat), then laid out again at
    // the viewport's new width: one paint.
    selectionModel()->clear();
    doItemsLayout();
    const QSize once = viewport()->size();
    setVerticalScrollBarPolicy(verticalScrollBarPolicy());
    if (viewport()->size() != once)
        doItemsLayout();
    scrollToTop();
}

void KasaUrunIzgarasi::paintEvent(QPaintEvent *olay) {
    // In strips of 64 rows, as the tiles' frames: a fill of 96 rows or more goes to Qt's thread
    // pool and the UI thread waits for it, a hand-over that costs more than the fill.
    QPainter ressam(viewport());
    const QColor zemin = QColor::fromRgba(KsPalet::of(this).zemin);
    const QRect alan = olay->rect();
    const int serit = std::max(1, int(64 / devicePixelRatioF()));
    for (int y = alan.top(); y <= alan.bottom(); y += serit)
        ressam.fillRect(QRect(alan.left(), y, alan.width(), std::min(serit, alan.bottom() + 1 - y)), zemin);
    ressam.end();
    QListView::paintEvent(olay);
}

QRect KasaUrunIzgarasi::karoAlani(qint64 urunId) const {
    for (int i = 0; i < model_->rowCount(); ++i)
        if (model_->urunler().id(i) == urunId)
            return visualRect(model_->index(i));
    return {};
}

void KasaUrunIzgarasi::resizeEvent(QResizeEvent *olay) {
    izgarayiAyarla();
    QListView::resizeEvent(olay);
}

void KasaUrunIzgarasi::izgarayiAyarla() {
    // The view lays cells out as though its scroll bar were there: leave its room.
    const int genislik = std::max(1, viewport()->width() + kAralik / 2 -
                                         style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) - 2);
    // As many columns as tiles of at most 190 need; each cell holds a tile and its share of the
    // 8 between tiles.
    const int sutun = std::max(1, int(std::ceil(double(genislik) / double(kEnGenis + kAralik))));
    const int hucre = genislik / sutun;
    const int eski = karoGenisligi_;
    karoGenisligi_ = std::clamp(hucre - kAralik, 40, int(kEnGenis));
    setGridSize(QSize(karoGenisligi_ + kAralik, kYukseklik + kAralik));
    if (eski != karoGenisligi_)
        doItemsLayout();
}

} // namespace tarvix
