/*
 * Shows the catalogue picker and ties its search field, source choice and result list to one
 * TklKatalogDurumu, which holds the answer and the state of the adds. Input goes from the widgets
 * into that object; its degisti signal comes back, refreshes the row model and then runs yenile(),
 * which chooses the visible page. The model keeps no copy of the items, so model, delegate and
 * window read the same answer. A click on a row's button goes through the delegate to the state
 * object. tklKatalogPenceresi() runs the window as a dialog and closes the state when the dialog
 * is over.
 */
#include "app/ekranlar/teklif/izgara/tkl_katalog_penceresi.h"

#include "app/core/tema.h"
#include "app/ekranlar/teklif/izgara/tkl_sutun.h"
#include "app/ekranlar/teklif/teklif_hata_metni.h"
#include "app/ekranlar/teklif/tkl_okuyucular.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_mesgul_cizgisi.h"
#include "app/kit/dpx_mini_secim.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QAbstractListModel>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

constexpr int kDugmeGenisligi = 84;

// fromRgba keeps the alpha of a palette value; the QColor(QRgb) constructor would ignore it and
// make the colour opaque.
QColor renk(QRgb r) {
    return QColor::fromRgba(r);
}

// The grey second line: code, label and, for a stock card, its stock figure.
QString ikinciSatir(const TeklifKatalogOgesi &o) {
    QStringList t;
    if (!o.kod.isEmpty())
        t << o.kod;
    if (!o.etiket.isEmpty())
        t << o.etiket;
    // The figure is tested for being present, not for being above zero, so a known stock of 0 is
    // still written. Its unit is the stock unit, or the item's own unit when that is empty.
    if (o.stokMu() && o.stok)
        t << QStringLiteral("Stok ") + tklSayiKisa(*o.stok) + u' ' +
                 (o.stokBirim.isEmpty() ? o.birim : o.stokBirim);
    return t.join(QStringLiteral(" · "));
}

QString fiyatMetni(const TeklifKatalogOgesi &o) {
    // A stock card shows its cost here, never a selling price, and a cost of zero or less reads as
    // "Maliyet yok" rather than as an amount of 0. Catalogue items show their price even when it
    // is 0.
    if (o.stokMu())
        return o.alis > 0 ? QStringLiteral("Maliyet ") + tklPara(o.alis, o.para)
                          : QStringLiteral("Maliyet yok");
    return tklPara(o.fiyat, o.para);
}

} // namespace

// The items of the shown answer; the rows are painted by TklKatalogSatiri as they come into view.
class TklKatalogModeli : public QAbstractListModel {
public:
    explicit TklKatalogModeli(TklKatalogDurumu *durum, QObject *ust)
        : QAbstractListModel(ust), durum_(durum) {}

    int rowCount(const QModelIndex &ust) const override {
        // A valid parent would ask for a child level, which a flat list does not have. Until there
        // is an answer the count is 0, so the view asks for no row and oge() is not reached with a
        // null result.
        return ust.isValid() || !durum_->sonuc() ? 0 : int(durum_->sonuc()->ogeler.size());
    }
    QVariant data(const QModelIndex &i, int rol) const override {
        if (!i.isValid() || rol != Qt::DisplayRole || i.row() >= rowCount({}))
            return {};
        return durum_->sonuc()->ogeler[i.row()].ad;
    }
    // Neither the row nor the result is tested, so callers must pass a row below rowCount(). The
    // reference points into the current answer: use it at once and do not keep it beyond the next
    // search.
    const TeklifKatalogOgesi &oge(int satir) const { return durum_->sonuc()->ogeler[satir]; }
    void sifirla() {
        // The pair encloses nothing because the rows live in durum_ and have already changed. It
        // makes the view drop its old indexes and ask for the row count again.
        beginResetModel();
        endResetModel();
    }
    void tazele() {
        // Repaints all rows without a reset, so the scroll position stays where the user left it.
        // With no rows there is no valid index to name, hence the test.
        if (rowCount({}) > 0)
            Q_EMIT dataChanged(index(0), index(rowCount({}) - 1));
    }

private:
    TklKatalogDurumu *durum_;
};

namespace {

// The one place that fixes where the add button lies; painting, the click test and dugmeAlani()
// all use it, so they cannot drift apart. In a row 672 wide and 58 high that starts at 0,0,
// right() is 671, so the button starts at x = 671 - 12 - 84 = 575 and y = (58 - 30) / 2 = 14.
QRect dugmeKutusu(const QRect &satir) {
    return QRect(satir.right() - 12 - kDugmeGenisligi, satir.top() + (satir.height() - 30) / 2,
                 kDugmeGenisligi, 30);
}

// One result row: the source tag, the name and its grey line, the price and the add button (a
// spinner's place while the item's add runs).
class TklKatalogSatiri : public QStyledItemDelegate {
public:
    TklKatalogSatiri(TklKatalogModeli *model, TklKatalogDurumu *durum, QObject *ust)
        : QStyledItemDelegate(ust), model_(model), durum_(durum) {}

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override {
        // No width of its own: a row is as wide as the list, which never scrolls sideways.
        return {1, TklKatalogPenceresi::kSatirYuksekligi};
    }

    void paint(QPainter *p, const QStyleOptionViewItem &s, const QModelIndex &i) const override {
        const TeklifKatalogOgesi &o = model_->oge(i.row());
        const QRect a = s.rect;
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        if (s.state & QStyle::State_MouseOver)
            p->fillRect(a, renk(P::gri50));
        p->setPen(renk(P::gri100));
        p->drawLine(a.bottomLeft(), a.bottomRight());
        // The tag.
        QFont f = dpxYazi(11, QFont::DemiBold);
        p->setFont(f);
        const QString etiket = o.stokMu() ? QStringLiteral("Stok") : QStringLiteral("Katalog");
        // The tag is as wide as its word plus 7 pixels on either side, measured with the font set
        // just above. Setting another font before this line would change the width.
        const int eg = p->fontMetrics().horizontalAdvance(etiket) + 14;
        const QRectF tag(a.left() + 12, a.center().y() - 11, eg, 22);
        p->setPen(Qt::NoPen);
        p->setBrush(renk(o.stokMu() ? P::camgobegi50 : P::mavi50));
        p->drawRoundedRect(tag, 6, 6);
        p->setPen(renk(o.stokMu() ? P::camgobegi700 : P::mavi700));
        p->drawText(tag, Qt::AlignCenter, etiket);
        // The price, then the name with what room is left.
        const QRect dugme = dugmeKutusu(a);
        p->setFont(dpxYazi(12.5, QFont::DemiBold));
        const QString fiyat = fiyatMetni(o);
        const int fg = p->fontMetrics().horizontalAdvance(fiyat);
        // The price is laid out from the button leftwards at its full measured width, so it is
        // never shortened. The name takes the space that remains and is the part that gets elided.
        const QRect fiyatA(dugme.left() - 12 - fg, a.top(), fg, a.height());
        p->setPen(renk(o.stokMu() ? P::gri500 : P::gri900));
        p->drawText(fiyatA, Qt::AlignRight | Qt::AlignVCenter, fiyat);
        const int sol = int(tag.right()) + 12;
        // The floor of 40 keeps the width positive when a long price leaves little or no room;
        // elidedText and the rectangles below rely on that.
        const QRect ad(sol, a.top(), std::max(40, fiyatA.left() - 12 - sol), a.height());
        const QString alt = ikinciSatir(o);
        p->setFont(dpxYazi(13, QFont::Bold));
        p->setPen(renk(P::gri900));
        const QRect ust = alt.isEmpty() ? ad : QRect(ad.left(), a.top() + 9, ad.width(), 20);
        p->drawText(ust, Qt::AlignLeft | Qt::AlignVCenter,
                    p->fontMetrics().elidedText(o.ad, Qt::ElideRight, ust.width()));
        if (!alt.isEmpty()) {
            p->setFont(dpxYazi(11.5));
            p->setPen(renk(P::gri500));
            const QRect alta(ad.left(), a.top() + 29, ad.width(), 18);
            p->drawText(alta, Qt::AlignLeft | Qt::AlignVCenter,
                        p->fontMetrics().elidedText(alt, Qt::ElideRight, alta.width()));
        }
        // The add button, or its spinner's place.
        if (durum_->ekleniyor(o)) {
            p->setPen(renk(P::gri400));
            p->setFont(dpxYazi(12, QFont::DemiBold));
            p->drawText(dugme, Qt::AlignCenter, QStringLiteral("Ekleniyor…"));
        } else {
            // An item that has already been added stays clickable. It only changes to a white,
            // outlined "Tekrar" button, so the same item can be added as a further line.
            const bool tekrar = durum_->eklendi(o);
            p->setPen(tekrar ? QPen(renk(P::gri300)) : Qt::NoPen);
            p->setBrush(renk(tekrar ? P::beyaz : P::mavi600));
            p->drawRoundedRect(QRectF(dugme).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
            const QColor yazi = renk(tekrar ? P::gri700 : P::beyaz);
            p->setFont(dpxYazi(12.5, QFont::DemiBold));
            const QString metin = tekrar ? QStringLiteral("Tekrar") : QStringLiteral("Ekle");
            const int mg = p->fontMetrics().horizontalAdvance(metin);
            // Icon and word are centred as one block: 14 for the icon, 4 for the gap and mg for
            // the word make mg + 18, and half of that lies left of the centre. The 2 extra pixels
            // in the text box below are slack against clipping.
            const QRectF simge(dugme.center().x() - (mg + 18) / 2.0, dugme.top(), 14, dugme.height());
            ikonCiz(*p, simge, tekrar ? Ikon{0xf00c} : Ikon{0x2b}, 11, yazi);
            p->setPen(yazi);
            p->drawText(QRectF(simge.right() + 4, dugme.top(), mg + 2, dugme.height()), Qt::AlignVCenter,
                        metin);
        }
        p->restore();
    }

    bool editorEvent(QEvent *olay, QAbstractItemModel *, const QStyleOptionViewItem &s,
                     const QModelIndex &i) override {
        if (olay->type() != QEvent::MouseButtonRelease)
            return false;
        auto *m = static_cast<QMouseEvent *>(olay);
        // The mouse position and s.rect are both in viewport coordinates, so they can be compared
        // directly. A release elsewhere in the row returns false and adds nothing.
        if (m->button() != Qt::LeftButton || !dugmeKutusu(s.rect).contains(m->position().toPoint()))
            return false;
        // A QCoro task starts running when it is called, and dropping the task object does not
        // cancel it. Nothing waits for the result here; the row reads it through ekleniyor() and
        // eklendi() at a later repaint.
        QCoro::Task<> is = durum_->_ekle(model_->oge(i.row()));
        Q_UNUSED(is);
        return true;
    }

private:
    TklKatalogModeli *model_;
    TklKatalogDurumu *durum_;
};

} // namespace

// The state object is made in the initialiser list because the model, the delegate and the
// connections below all take its pointer. As a child of the window it is deleted with it.
TklKatalogPenceresi::TklKatalogPenceresi(TklKatalogDurumu::Arama arama, TklKatalogDurumu::Secim secim,
                                         QWidget *ust)
    : QFrame(ust), durum_(new TklKatalogDurumu(std::move(arama), std::move(secim), this)) {
    setObjectName(QStringLiteral("tkl-katalog-penceresi"));
    setAttribute(Qt::WA_StyledBackground);
    // The id selector keeps the background and the radius on this frame; a rule without a selector
    // would also apply to the child widgets.
    setStyleSheet(QStringLiteral("#tkl-katalog-penceresi { background: %1; border-radius: 16px; }")
                      .arg(Tema::stilRengi(P::beyaz)));
    setFixedWidth(kGenislik);
    auto *dizi = dpxDikeyDuzen(this, 12, {24, 20, 24, 16});

    // The header.
    auto *bas = new QHBoxLayout;
    bas->setSpacing(10);
    bas->addWidget(new IkonEtiketi(Ikon{0xf468}, 18, renk(P::mavi600), this));
    QLabel *baslik = dpxDuzEtiket(QStringLiteral("Katalogdan / stoktan ekle"), this);
    baslik->setFont(dpxYazi(16, QFont::Bold));
    bas->addWidget(baslik, 1);
    auto *kapat = new QToolButton(this);
    kapat->setObjectName(QStringLiteral("tk-katalog-kapat"));
    kapat->setText(QStringLiteral("✕"));
    kapat->setToolTip(QStringLiteral("Kapat"));
    kapat->setAutoRaise(true);
    kapat->setCursor(Qt::PointingHandCursor);
    // The callbacks below capture this guarded pointer, which turns null once the window is
    // destroyed, and test it before use. That matters most for the source choice, whose callback
    // is a plain callable and not a Qt connection with a context object.
    QPointer<TklKatalogPenceresi> ben(this);
    connect(kapat, &QToolButton::clicked, this, [ben] {
        if (ben)
            Q_EMIT ben->kapatildi();
    });
    bas->addWidget(kapat);
    dizi->addLayout(bas);

    // The search row.
    auto *satir = new QHBoxLayout;
    satir->setSpacing(10);
    arama_ = new QLineEdit(this);
    arama_->setObjectName(QStringLiteral("tk-katalog-arama"));
    arama_->setPlaceholderText(QStringLiteral("Ürün adı, kod ya da barkod…"));
    arama_->setClearButtonEnabled(true);
    arama_->setMinimumHeight(36);
    connect(arama_, &QLineEdit::textEdited, this, [ben](const QString &t) {
        if (ben)
            ben->durum_->_yazildi(t);
    });
    connect(arama_, &QLineEdit::returnPressed, this, [ben] {
        if (ben) {
            // textEdited is not emitted for text set by code, so Return first hands over what the
            // field holds now and only then starts the search. In the reverse order the search
            // could run with an older text.
            ben->durum_->_yazildi(ben->arama_->text());
            ben->durum_->hemenAra();
        }
    });
    satir->addWidget(arama_, 1);
    kaynak_ = new DpxMiniSecim<QString>(
        QStringLiteral("hepsi"),
        {{QStringLiteral("hepsi"), QStringLiteral("Hepsi")},
         {QStringLiteral("katalog"), QStringLiteral("Katalog")},
         {QStringLiteral("stok"), QStringLiteral("Stok")}},
        [ben](const QString &k) {
            if (ben)
                ben->durum_->kaynakSec(k);
        },
        this);
    kaynak_->setObjectName(QStringLiteral("tk-katalog-kaynak"));
    satir->addWidget(kaynak_);
    dizi->addLayout(satir);

    // Busy: a thin bar in the divider's place, so nothing moves.
    mesgul_ = dpxMesgulCizgisi(2, this);
    ayrac_ = new QFrame(this);
    ayrac_->setFixedHeight(2);
    ayrac_->setStyleSheet(QStringLiteral("background: %1;").arg(Tema::stilRengi(P::gri100)));
    dizi->addWidget(mesgul_);
    dizi->addWidget(ayrac_);

    // The order of the addWidget calls is a contract with yenile(), which selects pages by number:
    // 0 the error text, 1 a blank page, 2 "Sonuç yok." and 3 the list. A new page belongs at the
    // end, or the numbers there must change too.
    govde_ = new QStackedWidget(this);
    hata_ = dpxDuzEtiket({}, govde_);
    hata_->setObjectName(QStringLiteral("tk-katalog-hata"));
    hata_->setAlignment(Qt::AlignCenter);
    hata_->setWordWrap(true);
    hata_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(P::kirmizi600)));
    govde_->addWidget(hata_);
    govde_->addWidget(new QWidget(govde_));
    auto *bos = new QWidget(govde_);
    auto *bl = new QVBoxLayout(bos);
    bl->addStretch(1);
    bl->addWidget(new IkonEtiketi(Ikon{0xf002}, 26, renk(P::gri300), bos), 0, Qt::AlignHCenter);
    QLabel *yok = dpxDuzEtiket(QStringLiteral("Sonuç yok."), bos);
    yok->setObjectName(QStringLiteral("tk-katalog-sonuc-yok"));
    yok->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(P::gri500)));
    bl->addWidget(yok, 0, Qt::AlignHCenter);
    bl->addStretch(1);
    govde_->addWidget(bos);
    model_ = new TklKatalogModeli(durum_, this);
    liste_ = new QListView(govde_);
    liste_->setObjectName(QStringLiteral("tk-katalog-liste"));
    liste_->setModel(model_);
    liste_->setItemDelegate(new TklKatalogSatiri(model_, durum_, liste_));
    // Lets the view measure one row and use that size for the rest. It holds because the
    // delegate's sizeHint is the same for every row.
    liste_->setUniformItemSizes(true);
    liste_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste_->setMouseTracking(true);
    liste_->setSelectionMode(QAbstractItemView::NoSelection);
    liste_->setFrameShape(QFrame::NoFrame);
    // Clicking an add button must not take the keyboard focus, so the user can go on typing in the
    // search field.
    liste_->setFocusPolicy(Qt::NoFocus);
    govde_->addWidget(liste_);
    dizi->addWidget(govde_, 1);

    not_ = dpxDuzEtiket({}, this);
    not_->setObjectName(QStringLiteral("tk-katalog-not"));
    not_->setFont(dpxYazi(11));
    not_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(P::gri500)));
    dizi->addWidget(not_);
    QLabel *maliyet =
        dpxDuzEtiket(QStringLiteral("Stok kartından eklenen kalemde maliyet \"Maliyet\" sütununa "
                                    "yazılır; satış fiyatını siz girersiniz."),
                     this);
    maliyet->setWordWrap(true);
    maliyet->setFont(dpxYazi(11));
    maliyet->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(P::gri500)));
    dizi->addWidget(maliyet);

    // A new answer resets the rows; an add's progress only repaints them.
    auto sonSayac = std::make_shared<int>(-1);
    connect(durum_, &TklKatalogDurumu::degisti, this, [ben, sonSayac] {
        if (!ben)
            return;
        if (ben->durum_->sonuc() && *sonSayac != ben->durum_->istekSayaci()) {
            *sonSayac = ben->durum_->istekSayaci();
            ben->model_->sifirla();
        } else {
            ben->model_->tazele();
        }
        // The model is brought up to date first, so the list already has its new rows when
        // yenile() turns to its page.
        ben->yenile();
    });
    yenile();
    // The first search after the first frame, with the empty query.
    QTimer::singleShot(0, this, [ben] {
        if (!ben || ben->durum_->kapandi())
            return;
        ben->arama_->setFocus(Qt::PopupFocusReason);
        ben->durum_->hemenAra();
    });
}

TklKatalogPenceresi::~TklKatalogPenceresi() {
    // Runs before the base class deletes the children, so durum_ is still alive here. It covers a
    // window that is destroyed without passing through the end of tklKatalogPenceresi().
    durum_->kapat();
}

// Derives the visible state from durum_ alone, so it can be called at any time and any number of
// times. The page numbers follow the order in which the constructor filled govde_.
void TklKatalogPenceresi::yenile() {
    const TklKatalogDurumu &d = *durum_;
    // A search on its way (the picker has no action to lock).
    mesgul_->setVisible(d.yukleniyor());
    // Exactly one of the bar and the divider is visible at a time; both are 2 pixels high, so the
    // layout keeps its height.
    ayrac_->setVisible(!d.yukleniyor());
    if (!d.sonuc()) {
        // The newest search's failure, the earlier list still shown or not.
        hata_->setText(d.yuklemeHatasi() ? tklHataMetni(d.yuklemeHatasi()) : QString());
        govde_->setCurrentIndex(d.yuklemeHatasi() ? 0 : 1);
    } else {
        govde_->setCurrentIndex(d.sonuc()->ogeler.isEmpty() ? 2 : 3);
    }
    const QString n = d.notMetni();
    not_->setText(n);
    not_->setVisible(!n.isEmpty());
}

QRect TklKatalogPenceresi::dugmeAlani(int satir) const {
    return dugmeKutusu(liste_->visualRect(model_->index(satir)));
}

QSize TklKatalogPenceresi::sizeHint() const {
    const QWidget *pencere = parentWidget() ? parentWidget()->window() : nullptr;
    // Leaves 48 pixels of the host window free within fixed bounds: a window 600 high gives 552,
    // one 320 high gives 272 and is raised to 300, and no parent gives 640.
    const int yukseklik = pencere ? pencere->height() - 48 : 640;
    return {kGenislik, std::clamp(yukseklik, 300, 640)};
}

QCoro::Task<> tklKatalogPenceresi(QWidget *baglam, TklKatalogDurumu::Arama arama,
                                  TklKatalogDurumu::Secim secim) {
    auto *p = new TklKatalogPenceresi(std::move(arama), std::move(secim));
    // The box has no parent yet, so its height is worked out from baglam by the same rule as
    // sizeHint(). It is fixed at opening and does not follow a later resize.
    const int yukseklik = baglam && baglam->window() ? baglam->window()->height() - 48 : 640;
    p->setFixedHeight(std::clamp(yukseklik, 300, 640));
    QPointer<TklKatalogPenceresi> pp = p;
    QObject::connect(p, &TklKatalogPenceresi::kapatildi, p, [pp] {
        if (pp)
            dpxDiyalogKapat(pp);
    });
    co_await dpxDiyalogAc(baglam, p);
    // The box may already be gone when the wait ends, so it is reached only through the guarded
    // pointer. If it is still alive, its state is closed now and not only when the widget is
    // deleted.
    if (pp)
        pp->durum().kapat();
}

} // namespace tarvix
