/*
 * Shows the tickets as a list view whose rows are painted by a delegate instead of being built
 * from widgets. A fill hands the tickets, the company flag and the current time to the model; the
 * delegate reads them straight from there, lays each row out and caches its height. The selected
 * ticket is kept in the model by id, apart from Qt's own selection, and only affects painting. A
 * click does not change it: it emits the ticket's id, and the highlight moves when seciliAyarla is
 * called.
 */
#include "app/ekranlar/destek/ekran/destek_talep_listesi.h"

#include "app/core/tema.h"
#include "app/ekranlar/destek/veri/destek_kurallari.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QAbstractListModel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

constexpr int kKenar = 12;
constexpr int kDikey = 10;
constexpr int kAra = 10;
constexpr int kIkon = 16;
// The widest a badge may be, so that a long label cannot take the room of the subject beside it.
constexpr int kSagEnFazla = 118;

// A badge as plain values, measured by rozetBoyu and drawn by rozetCiz, so that a row needs no
// child widget.
struct Rozet {
    QString metin;
    QRgb zemin;
    QRgb yazi;
    bool nokta;
};

QFont yaziTipi(const QFont &taban, int piksel, QFont::Weight kalinlik) {
    QFont f = taban;
    f.setPixelSize(piksel);
    f.setWeight(kalinlik);
    return f;
}

Rozet durumRozeti(const DestekTalep &t) {
    const auto [zemin, yazi] = destekDurumRenkleri(t.durum);
    return {t.durumEtiket.isEmpty() ? t.durum : t.durumEtiket, zemin, yazi, true};
}

// The second badge: the unread count, else a priority other than normal.
std::optional<Rozet> ikinciRozet(const DestekTalep &t) {
    // Unread messages win over the priority: a critical ticket with 2 unread shows "2 yeni" and
    // not its priority.
    if (t.kullaniciOkunmamis > 0)
        return Rozet{QString::number(t.kullaniciOkunmamis) + QStringLiteral(" yeni"), P::kirmizi600, P::beyaz,
                     false};
    if (t.oncelik == u"normal")
        return std::nullopt;
    QRgb zemin = P::gri100, yazi = P::gri500;
    if (t.oncelik == u"kritik")
        zemin = P::kirmizi50, yazi = P::kirmizi700;
    else if (t.oncelik == u"yuksek")
        zemin = P::turuncu50, yazi = P::turuncu700;
    return Rozet{t.oncelikEtiket.isEmpty() ? t.oncelik : t.oncelikEtiket, zemin, yazi, true};
}

QSize rozetBoyu(const QFontMetrics &fm, const Rozet &r) {
    // The same sums as DestekRozet::sizeHint, so that a badge in the list matches the widget
    // elsewhere; change both together, and the offsets in rozetCiz with them.
    return {fm.horizontalAdvance(r.metin) + 18 + (r.nokta ? 10 : 0), fm.height() + 4};
}

void rozetCiz(QPainter &p, const QRect &alan, const QFont &f, const Rozet &r) {
    const QRectF d = QRectF(alan).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(r.zemin));
    p.drawRoundedRect(d, d.height() / 2, d.height() / 2);
    qreal x = d.left() + 8;
    if (r.nokta) {
        p.setBrush(QColor::fromRgb(r.yazi));
        p.drawEllipse(QPointF(x + 3, d.center().y()), 3, 3);
        x += 10;
    }
    p.setPen(QColor::fromRgb(r.yazi));
    p.setFont(f);
    // QRect's right() is the last pixel inside, hence the + 1. For an area starting at 100 and 60
    // wide, right() is 159; with a dot the text starts at 118.5 and gets 41.5 px.
    p.drawText(QRectF(x, alan.top(), alan.right() + 1 - x, alan.height()), Qt::AlignVCenter | Qt::AlignLeft,
               r.metin);
}

} // namespace

class DestekTalepListesi::Model : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // A flat list: a valid parent is a row, and rows have no children.
    int rowCount(const QModelIndex &ust) const override { return ust.isValid() ? 0 : int(talepler.size()); }
    QVariant data(const QModelIndex &i, int rol) const override {
        if (!i.isValid() || i.row() >= talepler.size())
            return {};
        const DestekTalep &t = talepler.at(i.row());
        // The delegate does not draw from these roles; they serve the tooltip, which gives the
        // subject in full where the row cuts it short, and screen readers.
        if (rol == Qt::DisplayRole || rol == Qt::ToolTipRole)
            return t.konu;
        if (rol == Qt::AccessibleTextRole)
            return t.konu + QStringLiteral(", ") + t.talepNo;
        return {};
    }
    void ayarla(const QList<DestekTalep> &yeni, bool firma_, const QDateTime &simdi_) {
        beginResetModel();
        talepler = yeni;
        firma = firma_;
        simdi = simdi_;
        // Has to go with the old rows: sizeHint notices only a changed width or count, so a new
        // list of the same length would otherwise keep the heights of the old one.
        boylar.clear();
        endResetModel();
    }
    // The second line of a row.
    QString bilgi(const DestekTalep &t) const {
        // Used for measuring and for painting, with the time stored at the last fill. Reading the
        // clock here instead could change the date's wording between the two and leave a row with
        // the wrong height. The opener appears only in the company-wide list, and a ticket without
        // a last message shows its creation date.
        QStringList parcalar{t.talepNo};
        if (!t.kategoriEtiket.isEmpty())
            parcalar << t.kategoriEtiket;
        if (firma && !t.acan.isEmpty())
            parcalar << t.acan;
        parcalar << QString::number(t.mesajSayisi) + QStringLiteral(" mesaj");
        parcalar << destekKisaTarih(t.sonMesajAt.isEmpty() ? t.createdAt : t.sonMesajAt, simdi);
        return parcalar.join(QStringLiteral(" · "));
    }

    QList<DestekTalep> talepler;
    bool firma = false;
    QDateTime simdi;
    // An id and not a row number, so the highlight stays on its ticket when a refill changes the
    // order.
    std::optional<qint64> secili;
    // The rows' heights at one width: the view asks for each of them on every layout.
    mutable QList<int> boylar;
    mutable int boyGenisligi = -1;
};

// Lays a row out for its height and its drawing alike: the two can never disagree.
class DestekTalepListesi::Cizici : public QStyledItemDelegate {
public:
    Cizici(Model *model, QObject *ust) : QStyledItemDelegate(ust), model_(model) {}

    // Rectangles relative to the row's own top left corner; the badges stand in the order status,
    // then the second one if there is any.
    struct Yerlesim {
        QRect ikon, konu, bilgi;
        QList<QRect> rozetler;
        int yukseklik = 0;
    };

    Yerlesim yerlestir(const DestekTalep &t, const QFont &taban, int genislik) const {
        Yerlesim y;
        const Olculer &o = olculer(taban);
        const QFontMetrics &rf = o.rozet;
        QList<QSize> boylar{rozetBoyu(rf, durumRozeti(t))};
        if (const auto r = ikinciRozet(t))
            boylar << rozetBoyu(rf, *r);
        int sag = 0, sagYukseklik = 0;
        for (const QSize &b : std::as_const(boylar)) {
            sag = std::max(sag, std::min(b.width(), kSagEnFazla));
            // The gap of 4 comes only between badges: two of 18 px take 18 + 4 + 18 = 40.
            sagYukseklik += b.height() + (sagYukseklik ? 4 : 0);
        }
        const int solX = kKenar + kIkon + kAra;
        // The text gets what the icon and the badge column leave. At a width of 400 with a 70 px
        // badge, solX is 12 + 16 + 10 = 38 and the text has 400 - 38 - 10 - 70 - 12 = 270. The
        // floor of 40 keeps the width positive in a very narrow panel.
        const int ortaGenislik = std::max(40, genislik - solX - kAra - sag - kKenar);
        const QFontMetrics &kf = t.kullaniciOkunmamis > 0 ? o.kalinKonu : o.konu;
        const QFontMetrics &bf = o.bilgi;
        // Wrapped only when it does not fit on one line (laying words out is the dear part).
        const QString satir = model_->bilgi(t);
        const QRect bilgi = bf.horizontalAdvance(satir) <= ortaGenislik
                                ? QRect(0, 0, ortaGenislik, bf.height())
                                : bf.boundingRect(QRect(0, 0, ortaGenislik, 10000), Qt::TextWordWrap, satir);
        y.konu = QRect(solX, kDikey, ortaGenislik, kf.height());
        // bottom() is the last pixel of the subject, so + 1 steps past it and + 2 is the gap. A
        // subject 17 px high at 10 ends at 26, and this line starts at 29. The same gap of 2 is
        // counted in orta below.
        y.bilgi = QRect(solX, y.konu.bottom() + 1 + 2, ortaGenislik, bilgi.height());
        const int orta = y.konu.height() + 2 + bilgi.height();
        y.ikon = QRect(kKenar, kDikey, kIkon, kIkon);
        int ry = kDikey;
        for (const QSize &b : std::as_const(boylar)) {
            const int w = std::min(b.width(), kSagEnFazla);
            // Aligned to the right edge, each badge at its own width.
            y.rozetler << QRect(genislik - kKenar - w, ry, w, b.height());
            ry += b.height() + 4;
        }
        // The tallest of the three columns decides: icon 16, texts 17 + 2 + 14 = 33 and badges 40
        // give 10 + 40 + 10 = 60.
        y.yukseklik = kDikey + std::max({kIkon, orta, sagYukseklik}) + kDikey;
        return y;
    }

    QSize sizeHint(const QStyleOptionViewItem &o, const QModelIndex &i) const override {
        const auto *gorunum = qobject_cast<const QAbstractItemView *>(o.widget);
        // The height depends on where the text wraps, so it is measured at the width the view
        // really shows; the option's rectangle is only the fallback without a view.
        const int genislik = gorunum ? gorunum->viewport()->width() : o.rect.width();
        // A new width makes all heights stale, and a refill leaves the cache empty; in both cases
        // it starts again with unmeasured entries, and each row is laid out once when first asked
        // for.
        if (genislik != model_->boyGenisligi || model_->boylar.size() != model_->talepler.size()) {
            model_->boyGenisligi = genislik;
            model_->boylar = QList<int>(model_->talepler.size(), -1);
        }
        int &boy = model_->boylar[i.row()];
        if (boy < 0)
            boy = yerlestir(model_->talepler.at(i.row()), o.font, genislik).yukseklik;
        return {genislik, boy};
    }

    void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i) const override {
        const DestekTalep &t = model_->talepler.at(i.row());
        const bool okunmamis = t.kullaniciOkunmamis > 0;
        // With nothing selected the empty optional equals no id, so no row is highlighted.
        const bool secili = model_->secili == t.id;
        const bool uzerinde = o.state & QStyle::State_MouseOver;
        p->save();
        // Moves the origin to the row's corner, since yerlestir works from 0,0. The painter is
        // shared by the rows, so save and restore keep this shift and the pens and fonts from
        // leaking into the next one.
        p->translate(o.rect.topLeft());
        const QRect r(0, 0, o.rect.width(), o.rect.height());
        const Yerlesim y = yerlestir(t, o.font, r.width());
        // Selection goes before hover and unread. A selected unread ticket is therefore blue,
        // background and stripe alike, and its unread state still shows in the bold subject and
        // the badge.
        const QRgb zemin = secili ? P::mavi50 : (uzerinde || okunmamis) ? P::gri50 : P::beyaz;
        p->fillRect(r, QColor::fromRgb(zemin));
        if (secili || okunmamis)
            p->fillRect(QRect(0, 0, 3, r.height()), QColor::fromRgb(secili ? P::mavi600 : P::kirmizi600));
        p->fillRect(QRect(0, r.height() - 1, r.width(), 1), QColor::fromRgb(P::gri100));
        p->setRenderHint(QPainter::TextAntialiasing);
        ikonCiz(*p, QRectF(y.ikon), destekKategoriFaIkonu(t.kategori), kIkon, QColor::fromRgb(P::gri500));
        const QFont kf = konuYazisi(o.font, t);
        p->setFont(kf);
        p->setPen(QColor::fromRgb(P::gri900));
        // The subject stays on one line and is cut with an ellipsis, as yerlestir gives it the
        // height of a single line; only the line below it wraps.
        p->drawText(y.konu, Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetrics(kf).elidedText(t.konu, Qt::ElideRight, y.konu.width()));
        p->setFont(bilgiYazisi(o.font));
        p->setPen(QColor::fromRgb(P::gri500));
        p->drawText(y.bilgi, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, model_->bilgi(t));
        p->setRenderHint(QPainter::Antialiasing);
        const QFont rf = rozetYazisi(o.font);
        rozetCiz(*p, y.rozetler.value(0), rf, durumRozeti(t));
        // The same condition that made yerlestir add a second rectangle, so the badge and its
        // place exist together.
        if (const auto ikinci = ikinciRozet(t))
            rozetCiz(*p, y.rozetler.value(1), rf, *ikinci);
        p->restore();
    }

private:
    // The three fonts' metrics, made once per font of the view: 300 rows are measured on every
    // answer.
    struct Olculer {
        QFont taban;
        QFontMetrics konu, kalinKonu, bilgi, rozet;
    };
    const Olculer &olculer(const QFont &taban) const {
        // Rebuilt only when the view's font differs from the one measured. The returned reference
        // is good until a call with another font replaces the metrics.
        if (!olculer_ || olculer_->taban != taban) {
            // A made-up ticket with one unread message, so that the bold metrics come from the
            // same konuYazisi that paint uses.
            DestekTalep okunmamis;
            okunmamis.kullaniciOkunmamis = 1;
            olculer_.emplace(Olculer{taban, QFontMetrics(konuYazisi(taban, DestekTalep{})),
                                     QFontMetrics(konuYazisi(taban, okunmamis)),
                                     QFontMetrics(bilgiYazisi(taban)), QFontMetrics(rozetYazisi(taban))});
        }
        return *olculer_;
    }
    mutable std::optional<Olculer> olculer_;

    static QFont konuYazisi(const QFont &taban, const DestekTalep &t) {
        return yaziTipi(taban, 13, t.kullaniciOkunmamis > 0 ? QFont::Bold : QFont::Medium);
    }
    static QFont bilgiYazisi(const QFont &taban) { return yaziTipi(taban, 11, QFont::Normal); }
    static QFont rozetYazisi(const QFont &taban) { return yaziTipi(taban, 11, QFont::DemiBold); }

    Model *model_;
};

DestekTalepListesi::DestekTalepListesi(QWidget *ust) : QListView(ust), model_(new Model(this)) {
    setObjectName(QStringLiteral("destek-satirlar"));
    setModel(model_);
    setItemDelegate(new Cizici(model_, this));
    setFrameShape(QFrame::NoFrame);
    // Qt's selection is off because the highlight comes from seciliAyarla; the two would otherwise
    // show different rows.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A narrower or wider panel wraps the rows' second lines anew.
    setResizeMode(QListView::Adjust);
    // Together with the hover attributes, this makes the row under the pointer repaint without a
    // button pressed; the delegate reads it as State_MouseOver.
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    viewport()->setAttribute(Qt::WA_Hover);
    viewport()->setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex &i) {
        if (i.isValid() && i.row() < model_->talepler.size())
            Q_EMIT secildi(model_->talepler.at(i.row()).id);
    });
}

void DestekTalepListesi::ayarla(const QList<DestekTalep> &talepler, bool firma, const QDateTime &simdi) {
    ++ayarlama_;
    // Read before the model is reset, since the position may be lost with the old rows.
    const int konum = verticalScrollBar()->value();
    model_->ayarla(talepler, firma, simdi);
    // The place in the list stays where the user left it (laid out at once only then).
    if (konum > 0) {
        // The scroll bar's range follows from the layout, which a reset leaves for later, and a
        // value beyond the range is clamped. Without laying out first the old position could be
        // cut down; if the new list is shorter, it ends at the last reachable place.
        doItemsLayout();
        verticalScrollBar()->setValue(konum);
    }
}

void DestekTalepListesi::seciliAyarla(std::optional<qint64> id) {
    if (model_->secili == id)
        return;
    model_->secili = id;
    // The whole view is repainted, as the old row and the new one both change. No new layout is
    // needed: the selection does not enter into a row's height.
    viewport()->update();
}

const QList<DestekTalep> &DestekTalepListesi::talepler() const {
    return model_->talepler;
}

int DestekTalepListesi::sira(qint64 id) const {
    for (int i = 0; i < model_->talepler.size(); ++i)
        if (model_->talepler.at(i).id == id)
            return i;
    return -1;
}

QRect DestekTalepListesi::satirAlani(qint64 id) const {
    const int i = sira(id);
    // In viewport coordinates; an empty rectangle for a ticket that is not in the list.
    return i < 0 ? QRect() : visualRect(model_->index(i));
}

} // namespace tarvix
