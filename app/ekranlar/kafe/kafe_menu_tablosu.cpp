/*
 * Shows the menu's products as a list of fixed-height rows in which the cells are painted, not
 * built from widgets. KafeMenuTablosu::hucreAlani() is the single source of cell positions: the
 * delegate paints with it and the mouse handlers test clicks and drags against it. The model holds
 * one input snapshot, replaced through ayarla(), and a picture cache filled by replies that
 * trigger repaints. User actions leave through the callbacks in eylemler_, and the table does not
 * edit the products itself. The heading widget repeats the same column widths, so a width must be
 * changed in the column choice, the cell positions and the heading together.
 */
#include "app/ekranlar/kafe/kafe_menu_tablosu.h"

#include "app/core/tokensiz_istemci.h"
#include "app/ekranlar/kafe/kafe_menu_ikonlari.h"
#include "app/ekranlar/kafe/kafe_menu_parcalari.h"
#include "app/ekranlar/kafe/kafe_menu_yonetim.h"
#include "app/ekranlar/kafe/kafe_pos_urun.h"
#include "app/ekranlar/kafe/kit/kf_alanlar.h"
#include "app/ekranlar/kafe/kit/kf_metin.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>

namespace tarvix {

// Columns are tried in order of importance and the search stops at the first that does not fit, so
// a narrower one further down does not jump ahead. Example with 230 pixels to spare beyond the
// name's minimum: the station takes 96 and leaves 134; in the all-products view the category's 150
// fails and the options are not tried although their 132 would fit. In a single category the
// options are tried next and do fit.
KafeMenuSutunlari KafeMenuSutunlari::genislik(bool tumUrunler, int genislik) {
    KafeMenuSutunlari s;
    s.tumUrunler = tumUrunler;
    int kalan = genislik - kSabit;
    // Reserves a column only if the name keeps at least kAdEnAz; an exact fit passes. A refusal
    // changes neither the flag nor the remaining width.
    const auto dene = [&](bool &bayrak, int sutun) {
        if (kalan - sutun < kAdEnAz)
            return false;
        bayrak = true;
        kalan -= sutun;
        return true;
    };
    if (!dene(s.istasyon, 96))
        return s;
    if (tumUrunler && !dene(s.kategori, 150))
        return s;
    if (!dene(s.secenekler, 132))
        return s;
    // The last candidate, so its answer is not needed.
    dene(s.stok, 112);
    return s;
}

// Two variants and three options give "2 varyant · 3 opsiyon". A product with neither gives an
// empty string, which the callers read as nothing to show.
QString kafeSecenekMetni(const KafeUrun &urun) {
    QStringList l;
    if (!urun.varyantlar.isEmpty())
        l << QStringLiteral("%1 varyant").arg(urun.varyantlar.size());
    if (!urun.opsiyonlar.isEmpty())
        l << QStringLiteral("%1 opsiyon").arg(urun.opsiyonlar.size());
    return l.join(QStringLiteral(" · "));
}

// A product marked stoksuz still reads "Reçeteli" when it has at least one recipe component. The
// delegate compares this text to pick the badge, so its wording must change in both places.
QString kafeStokMetni(const KafeUrun &urun) {
    switch (urun.stokTipi) {
    case KafeStokTipi::recete:
        return QStringLiteral("Reçeteli");
    case KafeStokTipi::direkt:
        return QStringLiteral("Stoklu");
    case KafeStokTipi::stoksuz:
        break;
    }
    return urun.receteBilesenSayisi >= 1 ? QStringLiteral("Reçeteli") : QString();
}

// Details whose column does not fit move into this line, so they stay readable on a narrow table.
// With the optional columns shown only the KDV part is left. The category is added just in the
// all-products view.
QString kafeMenuAltSatir(const KafeUrun &urun, const std::optional<KafeKategori> &kategori,
                         const KafeMenuSutunlari &sutunlar) {
    QStringList l;
    if (sutunlar.tumUrunler && !sutunlar.kategori)
        l << (kategori ? kategori->ad : QStringLiteral("Kategorisiz"));
    l << QStringLiteral("KDV %") + ksMiktar(urun.kdv);
    if (!sutunlar.secenekler && !kafeSecenekMetni(urun).isEmpty())
        l << kafeSecenekMetni(urun);
    if (!sutunlar.stok && !kafeStokMetni(urun).isEmpty())
        l << kafeStokMetni(urun);
    if (!sutunlar.istasyon)
        l << kafeIstasyonEtiketi(urun.istasyon);
    return l.join(QStringLiteral(" · "));
}

// ---- KafeMenuModeli ----

KafeMenuModeli::KafeMenuModeli(TokensizIstemci *gorseller, QObject *ust)
    : QAbstractListModel(ust), gorseller_(gorseller) {}

// Chooses between a redraw and a reset by comparing the ids in order. A new price on one of the
// rows 3, 5, 8 redraws them; the order 3, 8, 5 or a missing row resets the model.
void KafeMenuModeli::ayarla(Girdi girdi) {
    if (girdi == g_)
        return;
    QList<qint64> eski, yeni;
    for (const KafeUrun &u : g_.urunler)
        eski << u.id;
    for (const KafeUrun &u : girdi.urunler)
        yeni << u.id;
    if (eski == yeni) {
        // The same rows: redraw in place, the scroll position stays.
        g_ = std::move(girdi);
        // With no rows the last index would be row -1; two empty lists can still get here when
        // another part of the input differs.
        if (!g_.urunler.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(g_.urunler.size()) - 1));
        return;
    }
    // Qt requires the data to be swapped between these two calls, so that views drop their old
    // indexes first.
    beginResetModel();
    g_ = std::move(girdi);
    endResetModel();
}

// satir must be a row of the current input; there is no range check here or in gorsel().
KfTon KafeMenuModeli::ton(int satir) const {
    return kafeKategoriTonu(g_.menu, g_.urunler.at(satir).kategoriId);
}

// Called while painting, so it answers at once: the cached picture, or an empty image while one is
// on its way or cannot be fetched. Cache and requests are keyed by address, so products with the
// same picture share one download.
QImage KafeMenuModeli::gorsel(int satir) const {
    const QString adres = g_.urunler.at(satir).gorsel;
    if (const auto it = resimler_.constFind(adres); it != resimler_.constEnd())
        return *it;
    const std::optional<QUrl> url = kafeUrunGorselAdresi(adres);
    // Addresses are not taken out of istenen_, so one is requested once in the model's life, even
    // if the reply was empty. Without this check every repaint during loading would send another
    // request.
    if (!url || !gorseller_ || istenen_.contains(adres))
        return {};
    // Noted before the request, so a reply or repaint arriving during the call finds the address
    // already taken.
    istenen_.insert(adres);
    // The reply can come after the model is destroyed; the QPointer is then null and the picture
    // is dropped.
    QPointer<const KafeMenuModeli> ben(this);
    gorseller_->gorselGetir(*url, const_cast<KafeMenuModeli *>(this), [ben, adres](const QImage &resim) {
        if (!ben || resim.isNull())
            return;
        auto *m = const_cast<KafeMenuModeli *>(ben.data());
        // Scaled to twice the 44-pixel cell, with the shorter side at 88: a 400 by 200 picture
        // becomes 176 by 88.
        m->resimler_.insert(adres,
                            resim.scaled(88, 88, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
        // Rows are looked up by address, not remembered, because the input may have been replaced
        // while the picture was loading.
        for (int i = 0; i < m->g_.urunler.size(); ++i)
            if (m->g_.urunler.at(i).gorsel == adres)
                Q_EMIT m->dataChanged(m->index(i), m->index(i));
    });
    return {};
}

// A flat list: a valid parent is a row, and rows have no children.
int KafeMenuModeli::rowCount(const QModelIndex &ust) const {
    return ust.isValid() ? 0 : int(g_.urunler.size());
}

// Serves the name and the id; the delegate takes everything else straight from the model's
// product. The row check turns away an index beyond a list that has become shorter.
QVariant KafeMenuModeli::data(const QModelIndex &konum, int rol) const {
    if (!konum.isValid() || konum.row() >= g_.urunler.size())
        return {};
    if (rol == Qt::DisplayRole)
        return g_.urunler.at(konum.row()).ad;
    if (rol == Qt::UserRole)
        return g_.urunler.at(konum.row()).id;
    return {};
}

// ---- Drawing ----

QRect KafeMenuTablosu::hucreAlani(Hucre hucre, int w, const KafeMenuSutunlari &s) {
    // Positions are relative to the row's top left corner. The check box, handle and picture sit
    // at fixed places on the left; the other cells are cut off one by one from the right edge, and
    // the name gets what remains.
    const int h = kSatir;
    switch (hucre) {
    case Hucre::secim:
        return QRect(8, 0, 44, h);
    case Hucre::tutamac:
        return QRect(52, 0, 28, h);
    case Hucre::gorsel:
        return QRect(80, (h - 44) / 2, 44, 44);
    default:
        break;
    }
    // Example with w = 1000 and only the station column: sag starts at 992, the actions begin at
    // 900, aktif at 836, QR at 772, then a gap of 8, the price at 652 and the station at 556. The
    // name is 412 wide, from 136 up to 548.
    int sag = w - 8;
    const auto al = [&](int genis) {
        sag -= genis;
        return QRect(sag, 0, genis, h);
    };
    // QRect::right() is the last pixel inside, so subtracting 43 gives a 44-pixel button that ends
    // flush with the cell; 87 puts the edit button directly to its left.
    const QRect eylemler = al(92);
    if (hucre == Hucre::dahaFazla)
        return QRect(eylemler.right() - 43, 8, 44, 44);
    if (hucre == Hucre::duzenle)
        return QRect(eylemler.right() - 87, 8, 44, 44);
    const QRect aktif = al(64);
    if (hucre == Hucre::aktif)
        return aktif;
    const QRect qr = al(64);
    if (hucre == Hucre::qr)
        return qr;
    // The gap between price and QR; the heading has the same 8 pixels.
    al(8);
    const QRect fiyat = al(112);
    if (hucre == Hucre::fiyat)
        return fiyat;
    // A hidden column takes no width, and asking for its cell ends at the empty rectangle below,
    // which contains no point.
    if (s.istasyon) {
        const QRect r = al(96);
        if (hucre == Hucre::istasyon)
            return r;
    }
    if (s.stok) {
        const QRect r = al(112);
        if (hucre == Hucre::stok)
            return r;
    }
    // Cutting from the right reverses the visible order, which is category, options, stock,
    // station from left to right. The heading adds its columns in that order.
    if (s.secenekler) {
        const QRect r = al(132);
        if (hucre == Hucre::secenekler)
            return r;
    }
    if (s.kategori) {
        const QRect r = al(150);
        if (hucre == Hucre::kategori)
            return r;
    }
    // 136 is the picture's end at 124 plus a gap of 12. The width stops at 0 on a very narrow row.
    if (hucre == Hucre::ad)
        return QRect(136, 0, std::max(0, sag - 136 - 8), h);
    return {};
}

// Paints a complete row from the model's product, the input flags and the table's column and drag
// state. It keeps no state of its own beyond the table pointer.
class KafeMenuSatirCizici : public QStyledItemDelegate {
public:
    explicit KafeMenuSatirCizici(KafeMenuTablosu *tablo) : QStyledItemDelegate(tablo), tablo_(tablo) {}

    // The height must equal the one used in hucreAlani(), or painted cells and click areas would
    // drift apart. It is the same for each row, which the view's uniform item sizes rely on.
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override {
        return QSize(200, KafeMenuTablosu::kSatir);
    }

    void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &konum) const override {
        using H = KafeMenuTablosu::Hucre;
        const KafeMenuModeli *m = tablo_->model();
        const int satir = konum.row();
        const KafeUrun &u = m->urun(satir);
        const KafeMenuModeli::Girdi &g = m->girdi();
        const KafeMenuSutunlari &s = tablo_->sutunlar();
        const bool secili = g.secili.contains(u.id);
        const QRect r = o.rect;
        const int w = r.width();
        // Moves a cell from row coordinates to the place where this row is being painted.
        const auto alan = [&](H h) {
            return KafeMenuTablosu::hucreAlani(h, w, s).translated(r.topLeft());
        };
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        // Selection wins over hover, so a selected row keeps its colour under the pointer.
        QRgb zemin = KfPalet::beyaz;
        if (secili)
            zemin = kfTonMarka.zemin;
        else if (o.state & QStyle::State_MouseOver)
            zemin = KfPalet::yumusak;
        p->fillRect(r, kfRenk(zemin));
        p->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), kfRenk(KfPalet::cizgi));
        // During a drag a 2-pixel line marks the top edge of the row the pointer is over.
        if (tablo_->suruklenen() >= 0 && tablo_->birakma_ == satir)
            p->fillRect(QRect(r.left(), r.top(), r.width(), 2), kfRenk(KfPalet::marka));

        // Check box.
        const QRectF kutu = QRectF(alan(H::secim)).adjusted(12, 20, -12, -20);
        // The drawn box is inset by 12 at each side of its 44-pixel cell and so 20 wide, while a
        // click counts in the whole cell. It is faded while islemde is set, when tikla() ignores
        // it.
        p->setOpacity(g.islemde ? 0.45 : 1);
        p->setPen(QPen(kfRenk(secili ? KfPalet::marka : KfPalet::gucluCizgi), 1.4));
        p->setBrush(kfRenk(secili ? KfPalet::marka : KfPalet::beyaz));
        p->drawRoundedRect(kutu, 5, 5);
        if (secili)
            ikonCiz(*p, kutu, menu::kTamam, 11, kfRenk(KfPalet::beyaz));
        p->setOpacity(1);
        if (g.surukleme)
            ikonCiz(*p, alan(H::tutamac), menu::kTutamac, 13, kfRenk(KfPalet::silik));

        // Asking for the picture may start its download; its arrival repaints this row.
        KafeUrunGorseli::ciz(
            *p, alan(H::gorsel),
            {.gorsel = u.gorsel, .ad = u.ad, .ton = m->ton(satir), .boyut = 44, .soluk = !u.aktif},
            m->gorsel(satir));

        // Name block.
        const QRect ad = alan(H::ad);
        const QFont adYazi = dpxYazi(14, QFont::Bold);
        const QFontMetrics fa(adYazi);
        // The badges are measured first so that the name is shortened to leave room for them. Each
        // takes its text plus 18 padding and a 6 gap: texts of 30 and 55 pixels reserve 54 + 79 =
        // 133.
        int rozetGenisligi = 0;
        QStringList rozetler;
        if (!u.aktif)
            rozetler << QStringLiteral("Pasif");
        if (u.indirimde())
            rozetler << QStringLiteral("İndirimde");
        const QFont rozetYazi = dpxYazi(11, QFont::Bold);
        for (const QString &z : rozetler)
            rozetGenisligi += QFontMetrics(rozetYazi).horizontalAdvance(z) + 18 + 6;
        p->setFont(adYazi);
        p->setPen(kfRenk(u.aktif ? KfPalet::murekkep : KfPalet::silik));
        const QString adMetni =
            fa.elidedText(u.ad, Qt::ElideRight, std::max(20, ad.width() - rozetGenisligi));
        const QRect adSatiri(ad.left(), ad.top() + 10, ad.width(), 22);
        p->drawText(adSatiri, Qt::AlignLeft | Qt::AlignVCenter, adMetni);
        // Badges follow the shortened name directly, not the edge of the cell.
        int x = ad.left() + fa.horizontalAdvance(adMetni) + 8;
        for (const QString &z : rozetler) {
            // The tone is chosen by the badge's text, so this literal must match the one added
            // above.
            const KfTon ton = z == u"Pasif" ? kfTonNotr : kfTonBasari;
            const int genis = QFontMetrics(rozetYazi).horizontalAdvance(z) + 18;
            const QRectF kap(x, adSatiri.center().y() - 10, genis, 20);
            p->setPen(QPen(kfRenk(ton.kenar), 1));
            p->setBrush(kfRenk(ton.zemin));
            p->drawRoundedRect(kap, 10, 10);
            p->setFont(rozetYazi);
            p->setPen(kfRenk(ton.on));
            p->drawText(kap, Qt::AlignCenter, z);
            x += genis + 6;
        }
        // Empty when the product's category is not found; the row then reads "Kategorisiz".
        const std::optional<KafeKategori> kategori = g.menu.kategori(u.kategoriId);
        const QFont altYazi = dpxYazi(12);
        p->setFont(altYazi);
        p->setPen(kfRenk(KfPalet::soluk));
        p->drawText(
            QRect(ad.left(), ad.top() + 32, ad.width(), 18), Qt::AlignLeft | Qt::AlignVCenter,
            QFontMetrics(altYazi).elidedText(kafeMenuAltSatir(u, kategori, s), Qt::ElideRight, ad.width()));

        if (s.kategori) {
            const QRect k = alan(H::kategori);
            const KfTon ton = m->ton(satir);
            p->setPen(Qt::NoPen);
            p->setBrush(kfRenk(ton.on));
            p->drawEllipse(QRectF(k.left(), k.center().y() - 4, 8, 8));
            p->setPen(kfRenk(KfPalet::murekkep));
            p->setFont(altYazi);
            p->drawText(
                k.adjusted(14, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(altYazi).elidedText(kategori ? kategori->ad : QStringLiteral("Kategorisiz"),
                                                 Qt::ElideRight, k.width() - 18));
        }
        // Marks a column that is shown but has no value for this product.
        const auto bosCizgi = [&](const QRect &k) {
            p->setPen(kfRenk(KfPalet::silik));
            p->setFont(altYazi);
            p->drawText(k, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("—"));
        };
        if (s.secenekler) {
            const QRect k = alan(H::secenekler);
            const QString t = kafeSecenekMetni(u);
            if (t.isEmpty())
                bosCizgi(k);
            else {
                p->setPen(kfRenk(KfPalet::soluk));
                p->setFont(altYazi);
                p->drawText(k, Qt::AlignLeft | Qt::AlignVCenter,
                            QFontMetrics(altYazi).elidedText(t, Qt::ElideRight, k.width() - 4));
            }
        }
        const auto rozet = [&](const QRect &k, const QString &t, const KfTon &ton, Ikon simge) {
            // An icon adds 16 to the padding, 34 instead of 18, and moves the text start from 9 to
            // 24, just past the icon, which ends at 22. The badge stops 4 pixels short of the
            // cell's end.
            const int genis = QFontMetrics(rozetYazi).horizontalAdvance(t) + (simge.bos() ? 18 : 34);
            const QRectF kap(k.left(), k.center().y() - 11, std::min(genis, k.width() - 4), 22);
            p->setPen(QPen(kfRenk(ton.kenar), 1));
            p->setBrush(kfRenk(ton.zemin));
            p->drawRoundedRect(kap, 11, 11);
            if (!simge.bos())
                ikonCiz(*p, QRectF(kap.left() + 6, kap.top(), 16, kap.height()), simge, 10, kfRenk(ton.on));
            p->setFont(rozetYazi);
            p->setPen(kfRenk(ton.on));
            p->drawText(kap.adjusted(simge.bos() ? 9 : 24, 0, -8, 0), Qt::AlignLeft | Qt::AlignVCenter, t);
        };
        if (s.stok) {
            const QRect k = alan(H::stok);
            const QString t = kafeStokMetni(u);
            if (t.isEmpty())
                bosCizgi(k);
            else if (t == u"Reçeteli")
                rozet(k, t, kfTonUyari, menu::kFis);
            else
                rozet(k, t, kfTonBilgi, menu::kKutu);
        }
        if (s.istasyon)
            rozet(alan(H::istasyon), kafeIstasyonEtiketi(u.istasyon), kfTonNotr, {});

        // Price.
        const QRect f = alan(H::fiyat);
        const QFont fiyatYazi = dpxYazi(14, QFont::ExtraBold);
        // A discounted product shows two lines, the list price struck through and the selling
        // price below it; otherwise the selling price is centred vertically in the cell.
        if (u.indirimde()) {
            QFont cizili = dpxYazi(11.5);
            cizili.setStrikeOut(true);
            p->setFont(cizili);
            p->setPen(kfRenk(KfPalet::silik));
            p->drawText(QRect(f.left(), f.top() + 8, f.width(), 18), Qt::AlignRight | Qt::AlignVCenter,
                        kfPara(u.fiyat));
            p->setFont(fiyatYazi);
            p->setPen(kfRenk(KfPalet::basari));
            p->drawText(QRect(f.left(), f.top() + 26, f.width(), 24), Qt::AlignRight | Qt::AlignVCenter,
                        kfPara(u.satisFiyati));
        } else {
            p->setFont(fiyatYazi);
            p->setPen(kfRenk(u.aktif ? KfPalet::murekkep : KfPalet::silik));
            p->drawText(f, Qt::AlignRight | Qt::AlignVCenter, kfPara(u.satisFiyati));
        }

        // Switches.
        const auto anahtar = [&](const QRect &k, bool acik) {
            // The track is 36 by 22 and the knob 18 wide. Off, the knob starts 2 pixels from the
            // left; on, it starts at 16 and ends at 34, leaving the same 2 on the right.
            const QRectF yol(k.center().x() - 18, k.center().y() - 11, 36, 22);
            p->setOpacity(g.islemde ? 0.45 : 1);
            p->setPen(Qt::NoPen);
            p->setBrush(kfRenk(acik ? KfPalet::basari : KfPalet::cizgi));
            p->drawRoundedRect(yol, 11, 11);
            p->setBrush(kfRenk(KfPalet::beyaz));
            p->drawEllipse(QRectF(acik ? yol.right() - 20 : yol.left() + 2, yol.top() + 2, 18, 18));
            p->setOpacity(1);
        };
        anahtar(alan(H::qr), u.qrGoster);
        anahtar(alan(H::aktif), u.aktif);
        // Not faded while islemde is set, because tikla() still opens the editor then.
        ikonCiz(*p, alan(H::duzenle), menu::kKalem, 14, kfRenk(KfPalet::soluk));
        p->setOpacity(g.islemde ? 0.6 : 1);
        ikonCiz(*p, alan(H::dahaFazla), menu::kDahaFazla, 16,
                kfRenk(g.islemde ? KfPalet::silik : KfPalet::murekkep));
        p->restore();
    }

private:
    KafeMenuTablosu *tablo_;
};

// ---- KafeMenuTablosu ----

KafeMenuTablosu::KafeMenuTablosu(TokensizIstemci *gorseller, Eylemler eylemler, QWidget *ust)
    : QListView(ust), model_(new KafeMenuModeli(gorseller, this)), eylemler_(std::move(eylemler)) {
    setObjectName(QStringLiteral("kafe-menu-tablo"));
    setModel(model_);
    setItemDelegate(new KafeMenuSatirCizici(this));
    // The view can measure one row and use that size for the rest, which holds because sizeHint()
    // is constant.
    setUniformItemSizes(true);
    // Move events must arrive with no button pressed for the cursor to change over the handle.
    setMouseTracking(true);
    // The selection lives in the model's input as a set of ids; the view's own selection is not
    // used.
    setSelectionMode(QAbstractItemView::NoSelection);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAttribute(Qt::WA_Hover);
    // An invisible spot the size of the more button. The cells are painted, so a row's menu has no
    // real button to attach to and gets this widget.
    menuYeri_ = new QWidget(viewport());
    menuYeri_->setObjectName(QStringLiteral("kafe-menu-satir-menu-yeri"));
    menuYeri_->resize(44, 44);
    menuYeri_->hide();
}

// A repaint is enough, as the columns do not affect the row height.
void KafeMenuTablosu::sutunlarAyarla(const KafeMenuSutunlari &sutunlar) {
    if (sutunlar == sutunlar_)
        return;
    sutunlar_ = sutunlar;
    viewport()->update();
}

// In viewport coordinates, so the result can lie outside the visible part for a row scrolled away;
// empty when the product is not listed.
QRect KafeMenuTablosu::satirAlani(qint64 urunId) const {
    for (int i = 0; i < model_->rowCount(); ++i)
        if (model_->urun(i).id == urunId)
            return visualRect(model_->index(i));
    return {};
}

// Finds the cell under a finished click with the geometry used for painting, then calls the
// matching action. yer is in viewport coordinates.
void KafeMenuTablosu::tikla(const QPoint &yer) {
    const QModelIndex konum = indexAt(yer);
    if (!konum.isValid())
        return;
    // A copy, since an action may lead to new input that replaces the model's list while the
    // product is still in use.
    const KafeUrun u = model_->urun(konum.row());
    const KafeMenuModeli::Girdi &g = model_->girdi();
    const QRect satir = visualRect(konum);
    const QPoint ic = yer - satir.topLeft();
    const auto icinde = [&](Hucre h) {
        return hucreAlani(h, satir.width(), sutunlar_).contains(ic);
    };
    // The cell swallows the click even while islemde is set; otherwise it would fall through and
    // open the editor. The switches and the more button below do the same.
    if (icinde(Hucre::secim)) {
        if (!g.islemde && eylemler_.secim)
            eylemler_.secim(u, !g.secili.contains(u.id));
        return;
    }
    // When ordering is off the handle is not drawn, and its area opens the editor like the rest of
    // the row.
    if (icinde(Hucre::tutamac) && g.surukleme)
        return;
    if (icinde(Hucre::qr)) {
        if (!g.islemde && eylemler_.qr)
            eylemler_.qr(u, !u.qrGoster);
        return;
    }
    if (icinde(Hucre::aktif)) {
        if (!g.islemde && eylemler_.aktif)
            eylemler_.aktif(u, !u.aktif);
        return;
    }
    if (icinde(Hucre::dahaFazla)) {
        if (!g.islemde && eylemler_.dahaFazla) {
            // The placeholder is moved to this row first, because the action receives it as the
            // menu's position.
            menuYeri_->move(hucreAlani(Hucre::dahaFazla, satir.width(), sutunlar_).topLeft() +
                            satir.topLeft());
            eylemler_.dahaFazla(u, menuYeri_);
        }
        return;
    }
    // Whatever is left, including the name, picture, price and pencil, opens the editor. This does
    // not depend on islemde.
    if (eylemler_.duzenle)
        eylemler_.duzenle(u);
}

// Starts a drag and nothing else: clicks are handled on release. The base class is not called, so
// the list view's own press handling does not run.
void KafeMenuTablosu::mousePressEvent(QMouseEvent *olay) {
    if (olay->button() != Qt::LeftButton)
        return;
    const QModelIndex konum = indexAt(olay->position().toPoint());
    if (konum.isValid() && model_->girdi().surukleme) {
        const QRect satir = visualRect(konum);
        if (hucreAlani(Hucre::tutamac, satir.width(), sutunlar_)
                .contains(olay->position().toPoint() - satir.topLeft())) {
            // The target starts as the row itself, so a release without movement moves nothing.
            suruklenen_ = konum.row();
            birakma_ = konum.row();
            viewport()->setCursor(Qt::ClosedHandCursor);
            return;
        }
    }
}

void KafeMenuTablosu::mouseMoveEvent(QMouseEvent *olay) {
    if (suruklenen_ >= 0) {
        const QModelIndex konum = indexAt(olay->position().toPoint());
        // A pointer that is over no row, such as in the space below the list, targets the last
        // row.
        birakma_ = konum.isValid() ? konum.row() : model_->rowCount() - 1;
        viewport()->update();
        return;
    }
    // Without a drag, the open hand appears over the handle only while ordering is allowed.
    const QModelIndex konum = indexAt(olay->position().toPoint());
    bool tutamac = false;
    if (konum.isValid() && model_->girdi().surukleme) {
        const QRect satir = visualRect(konum);
        tutamac = hucreAlani(Hucre::tutamac, satir.width(), sutunlar_)
                      .contains(olay->position().toPoint() - satir.topLeft());
    }
    viewport()->setCursor(tutamac ? Qt::OpenHandCursor : Qt::PointingHandCursor);
    QListView::mouseMoveEvent(olay);
}

// Ends a drag or performs a click, not both: a release after a drag does not reach tikla().
void KafeMenuTablosu::mouseReleaseEvent(QMouseEvent *olay) {
    if (olay->button() != Qt::LeftButton)
        return;
    if (suruklenen_ >= 0) {
        // The drag state is cleared before the action is called, so anything redrawn or reloaded
        // by it no longer sees a drag.
        const int eski = suruklenen_, yeni = birakma_;
        suruklenen_ = -1;
        birakma_ = -1;
        viewport()->setCursor(Qt::PointingHandCursor);
        viewport()->update();
        // A drag that ends after the order was locked does nothing.
        if (eski != yeni && yeni >= 0 && model_->girdi().surukleme && eylemler_.tasindi)
            eylemler_.tasindi(eski, yeni);
        return;
    }
    tikla(olay->position().toPoint());
}

void KafeMenuTablosu::leaveEvent(QEvent *olay) {
    // Repaints so that the row under the pointer loses its hover colour.
    viewport()->update();
    QListView::leaveEvent(olay);
}

// ---- KafeMenuTabloBasligi ----

KafeMenuTabloBasligi::KafeMenuTabloBasligi(std::function<void(bool)> tumunuSec, QWidget *ust)
    : QWidget(ust), tumunuSec_(std::move(tumunuSec)) {
    setFixedHeight(40);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("KafeMenuTabloBasligi{background:%1;border-bottom:1px solid %2;}")
                      .arg(kfRenk(KfPalet::yumusak).name(), kfRenk(KfPalet::cizgi).name()));
    // The side margins of 8 match the 8 pixels that hucreAlani() leaves at both ends of a row.
    dizi_ = dpxYatayDuzen(this, 0, {8, 0, 8, 0});
}

// Rebuilds the heading when something it shows has changed. The inputs are packed into a
// signature: five column flags, then the check state with 2 for partly checked, then etkin and
// surukleme. The five flags on, partly checked, enabled and sortable give "11111|2|1|1". A further
// input must join the signature, or its changes would not show.
void KafeMenuTabloBasligi::ayarla(const KafeMenuSutunlari &s, std::optional<bool> deger, bool etkin,
                                  bool surukleme) {
    const QString imza = QStringLiteral("%1%2%3%4%5|%6|%7|%8")
                             .arg(s.kategori)
                             .arg(s.secenekler)
                             .arg(s.stok)
                             .arg(s.istasyon)
                             .arg(s.tumUrunler)
                             .arg(deger ? (*deger ? 1 : 0) : 2)
                             .arg(etkin)
                             .arg(surukleme);
    if (imza == imza_)
        return;
    imza_ = imza;
    // takeAt() passes ownership of the item to this loop, so it is deleted here; spacers have no
    // widget. The widgets go through deleteLater() because a rebuild can be set off by the old
    // check box while its handler is still running.
    while (QLayoutItem *o = dizi_->takeAt(0)) {
        if (QWidget *w = o->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete o;
    }
    // Stays empty when the box is disabled, so a click calls nothing.
    std::function<void(bool)> sec;
    // Ignores the value the box passes and decides from the state it was built with. That state is
    // part of the signature, so a changed one replaces the box and this function together.
    if (etkin)
        sec = [this, deger](bool) {
            if (tumunuSec_)
                tumunuSec_(deger != true); // checked clears, partly checked or empty selects
        };
    tumu_ = new KfOnayKutusu({.deger = deger, .degisti = std::move(sec), .ucDurumlu = true});
    tumu_->setObjectName(QStringLiteral("kafe-menu-sec-tumu"));
    tumu_->setToolTip(QStringLiteral("Görünenlerin tümünü seç"));
    tumu_->setFixedWidth(44);
    dizi_->addWidget(tumu_);
    // Takes its 28 pixels with or without the lock, so the headings stay above their cells; it
    // stands over the drag handle.
    auto *kilit = new QLabel;
    kilit->setFixedWidth(28);
    kilit->setAlignment(Qt::AlignCenter);
    if (!surukleme) {
        kilit->setObjectName(QStringLiteral("kafe-menu-sira-kilidi"));
        kilit->setFont(ikonYaziTipi(IkonStili::Dolu, 11));
        kilit->setText(ikon(menu::kKilit.kod));
        kilit->setStyleSheet(QStringLiteral("color:%1;").arg(kfRenk(KfPalet::silik).name()));
        kilit->setToolTip(QStringLiteral("Sıralamak için arama ve süzgeçleri temizleyin"));
    }
    dizi_->addWidget(kilit);
    // Covers the 44-pixel picture and its gap of 12. With the margin of 8, the box of 44 and the
    // lock of 28, the name heading starts at 136, as in the rows.
    dizi_->addSpacing(56);
    dizi_->addWidget(new KfTabloBaslik(QStringLiteral("ÜRÜN")), 1);
    // A hidden column adds nothing, and the stretching name heading takes over its width, as the
    // name cell does in the rows.
    const auto sutun = [&](bool goster, const QString &m, int genis, Qt::Alignment hiza = Qt::AlignLeft,
                           const QString &ipucu = {}) {
        if (!goster)
            return;
        auto *b = new KfTabloBaslik(m, hiza, ipucu);
        b->setFixedWidth(genis);
        dizi_->addWidget(b);
    };
    sutun(s.kategori, QStringLiteral("KATEGORİ"), 150);
    sutun(s.secenekler, QStringLiteral("SEÇENEKLER"), 132);
    sutun(s.stok, QStringLiteral("STOK"), 112);
    sutun(s.istasyon, QStringLiteral("İSTASYON"), 96);
    sutun(true, QStringLiteral("FİYAT"), 112, Qt::AlignRight, QStringLiteral("KDV dahil satış fiyatı"));
    dizi_->addSpacing(8);
    sutun(true, QStringLiteral("QR"), 64, Qt::AlignHCenter);
    sutun(true, QStringLiteral("SATIŞTA"), 64, Qt::AlignHCenter);
    // Space for the two row buttons, which have no heading.
    dizi_->addSpacing(92);
}

} // namespace tarvix
