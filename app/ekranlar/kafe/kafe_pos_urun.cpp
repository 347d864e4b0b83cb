/*
 * Shows the menu as a grid of product tiles under a search field, category pills and a band of
 * guidance. goster() passes a new view to three builders for the pills, the band and the body,
 * each of which compares a signature with its last one to avoid rebuilding unchanged widgets. The
 * body gives the products to the model; a model reset makes the grid recompute its tile width, and
 * the delegate then paints from the model and the grid. Taps travel the other way, from the grid's
 * callbacks to the panel's Eylemler. Painting and hit testing share the same tile geometry, so the
 * two must change together.
 */
#include "app/core/duz_metin.h"
#include "app/ekranlar/kafe/kafe_pos_urun.h"

#include "app/core/tema.h"
#include "app/core/tokensiz_istemci.h"
#include "app/ekranlar/kafe/kafe_pencere_parcalari.h"
#include "app/ekranlar/kafe/kit/kf_alanlar.h"
#include "app/ekranlar/kafe/kit/kf_bagli.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kit/kf_kartlar.h"
#include "app/ekranlar/kafe/kit/kf_metin.h"
#include "app/ekranlar/kafe/kit/kf_yan_kaydirici.h"
#include "app/ekranlar/kafe/kit/kf_yazi.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/ortak/karo_listesi.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace {

// Picked by a category's position modulo 6. The 6 is written out both in kafeKategoriTonu and in
// KafeUrunModeli::ayarla, so a tone added or removed here needs both changed.
constexpr KfTon kKategoriTonlari[] = {kfTonMarka, kfTonBilgi, kfTonBasari, kfTonMor, kfTonUyari, kfTonGri};

} // namespace

// The position counts inactive categories too. The eighth category has index 7, and 7 % 6 = 1
// gives kfTonBilgi; an id the menu doesn't hold gets the neutral tone.
KfTon kafeKategoriTonu(const KafeMenu &menu, qint64 kategoriId) {
    for (qsizetype i = 0; i < menu.kategoriler.size(); ++i)
        if (menu.kategoriler.at(i).id == kategoriId)
            return kKategoriTonlari[i % 6];
    return kfTonNotr;
}

// Takes the first character of up to two words, skipping words that begin with neither a letter
// nor a digit from 0 to 9. "Çay (büyük) boy" gives "Çb" before the uppercasing, as "(büyük)" is
// passed over; a name without a usable word gives an empty string.
QString kafeBasHarfler(const QString &ad) {
    static const QRegularExpression bosluk(QStringLiteral("\\s+"));
    QString harfler;
    for (const QString &kelime : ad.trimmed().split(bosluk, Qt::SkipEmptyParts)) {
        const QChar ilk = kelime.at(0);
        if (!ilk.isLetter() && !(ilk >= u'0' && ilk <= u'9'))
            continue;
        harfler += ilk;
        if (harfler.size() == 2)
            break;
    }
    return kfBuyukHarf(harfler);
}

// Negative category ids stand for the lists kept outside the menu. They apply while the search is
// empty; with a search typed, durum.urunler() decides what is shown.
QList<KafeUrun> kafeGosterilenUrunler(const KafePosDurumu &durum, const QList<qint64> &favoriler,
                                      const QList<qint64> &sikEklenenler) {
    if (!durum.menu)
        return {};
    // A blank typed is a search too: only an empty field shows the lists of this computer.
    if (durum.arama.isEmpty() && durum.kategoriId < 0) {
        // Looking the ids up among the products on sale drops those that are no longer sold. The
        // result keeps the order of the id list, not that of the menu.
        QHash<qint64, KafeUrun> satista;
        for (const KafeUrun &u : durum.menu->satistakiler())
            satista.insert(u.id, u);
        QList<KafeUrun> l;
        for (const qint64 id : durum.kategoriId == kKafeFavoriler ? favoriler : sikEklenenler)
            if (const auto it = satista.constFind(id); it != satista.cend())
                l << *it;
        return l;
    }
    return durum.urunler();
}

// Gives the greatest tile width, the tile height and the picture height for the whole list. All
// cells are one size, so a single product with a picture makes every tile taller. Five products
// with one picture give 230, 196 and 112; twenty without any give 184, 136 and 52. The height less
// the picture is 84 in each case, which is the room the name and price are laid out for.
KafeUrunKaroOlcusu kafeUrunKaroOlcusu(const QList<KafeUrun> &urunler) {
    const bool az = urunler.size() <= 8;
    const bool gorselli =
        std::any_of(urunler.begin(), urunler.end(), [](const KafeUrun &u) { return !u.gorsel.isEmpty(); });
    return {az ? 230 : 184, (gorselli ? 172 : 136) + (az ? 24 : 0), (gorselli ? 88 : 52) + (az ? 24 : 0)};
}

// Accepts absolute http and https addresses that have a host and carry no user name or password. A
// relative path has no scheme and gives nullopt, and the tile then shows initials.
std::optional<QUrl> kafeUrunGorselAdresi(const QString &adres) {
    if (adres.isEmpty())
        return std::nullopt;
    const QUrl url(adres);
    const QString sema = url.scheme().toLower();
    if (!url.isValid() || (sema != u"http" && sema != u"https") || url.host().isEmpty() ||
        !url.userInfo().isEmpty())
        return std::nullopt;
    return url;
}

// ---- KafeUrunModeli ----

KafeUrunModeli::KafeUrunModeli(TokensizIstemci *gorseller, QObject *ust)
    : QAbstractListModel(ust), gorseller_(gorseller) {}

// An equal input does nothing. A change of just the favourites or the enabled state repaints the
// tiles in place, while other products or another menu reset the model.
void KafeUrunModeli::ayarla(const Girdi &girdi) {
    if (girdi == g_)
        return;
    const bool ayniUrunler = girdi.urunler == g_.urunler && girdi.menu == g_.menu;
    g_ = girdi;
    if (ayniUrunler) {
        // An empty list has no last row to name, so the signal is skipped for it.
        if (!g_.urunler.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(g_.urunler.size()) - 1));
        return;
    }
    // A reset is needed because the tile size may change with the products; the grid recomputes
    // its layout on modelReset, so olcu_ and tonlar_ must be filled before it ends.
    beginResetModel();
    olcu_ = kafeUrunKaroOlcusu(g_.urunler);
    // Holds one tone per product, in the same order as g_.urunler, so a row indexes both lists.
    tonlar_.clear();
    tonlar_.reserve(g_.urunler.size());
    // One pass over the categories, whatever the number of products.
    QHash<qint64, KfTon> kategori;
    if (g_.menu)
        for (qsizetype i = 0; i < g_.menu->kategoriler.size(); ++i)
            kategori.insert(g_.menu->kategoriler.at(i).id, kKategoriTonlari[i % 6]);
    for (const KafeUrun &u : g_.urunler)
        tonlar_ << kategori.value(u.kategoriId, kfTonNotr);
    endResetModel();
}

// Out-of-range rows give nullopt, among them the -1 the grid uses for "no tile", so callers can
// pass a remembered row without checking it first.
std::optional<KafeUrun> KafeUrunModeli::urun(int satir) const {
    if (satir < 0 || satir >= g_.urunler.size())
        return std::nullopt;
    return g_.urunler.at(satir);
}

KfTon KafeUrunModeli::ton(int satir) const {
    return satir >= 0 && satir < tonlar_.size() ? tonlar_.at(satir) : kfTonNotr;
}

bool KafeUrunModeli::favori(int satir) const {
    return satir >= 0 && satir < g_.urunler.size() && g_.favoriler.contains(g_.urunler.at(satir).id);
}

// Called while a tile is painted, so it doesn't wait for the network: it returns the cached
// picture, or a null image after starting a fetch. The arrival of the picture repaints the tile,
// and that paint finds it in the cache.
QImage KafeUrunModeli::gorsel(int satir) const {
    if (satir < 0 || satir >= g_.urunler.size())
        return {};
    const QString adres = g_.urunler.at(satir).gorsel;
    const std::optional<QUrl> url = kafeUrunGorselAdresi(adres);
    if (!url)
        return {};
    if (const auto it = resimler_.constFind(adres); it != resimler_.cend())
        return *it;
    if (!gorseller_ || istenen_.contains(adres))
        return {};
    // Noted before the request starts, so repaints in the meantime don't ask again. The address
    // stays here after a failed fetch too, which keeps a broken picture from being requested on
    // every paint.
    istenen_.insert(adres);
    // Painting reaches the model through const methods, while the fetched picture has to be stored
    // in it later.
    auto *ben = const_cast<KafeUrunModeli *>(this);
    gorseller_->gorselGetir(*url, ben, [ben, adres](const QImage &resim) {
        if (resim.isNull())
            return;
        // Kept 360 wide: a menu of large photographs costs no more than one of small ones.
        ben->resimler_.insert(adres, resim.width() > kGorselKenari
                                         ? resim.scaledToWidth(kGorselKenari, Qt::SmoothTransformation)
                                         : resim);
        // Rows are found by address rather than remembered, as the list may have changed during
        // the fetch and several products may share one picture.
        for (int i = 0; i < ben->g_.urunler.size(); ++i)
            if (ben->g_.urunler.at(i).gorsel == adres) {
                const QModelIndex k = ben->index(i);
                Q_EMIT ben->dataChanged(k, k);
            }
    });
    return {};
}

// A list has no children, so a valid parent must report none.
int KafeUrunModeli::rowCount(const QModelIndex &ust) const {
    return ust.isValid() ? 0 : int(g_.urunler.size());
}

// The delegate doesn't draw from these roles; they serve accessibility and the tooltip that
// ipucu() reads.
QVariant KafeUrunModeli::data(const QModelIndex &konum, int rol) const {
    const std::optional<KafeUrun> u = urun(konum.row());
    if (!u)
        return {};
    if (rol == Qt::DisplayRole || rol == Qt::AccessibleTextRole)
        return u->ad;
    if (rol == Qt::ToolTipRole)
        return duzIpucu(
            u->secenekli()
                ? u->ad + QStringLiteral("\nSeçenekli ürün (varyant / ekstra) — seçim penceresi açılır")
                : u->ad);
    return {};
}

// ---- KafeUrunIzgarasi ----

namespace {

// Keeps no state of its own about tiles: the product, tone and picture come from the model, the
// tile width and hovered row from the grid.
class UrunCizici final : public QStyledItemDelegate {
public:
    explicit UrunCizici(KafeUrunIzgarasi *izgara) : QStyledItemDelegate(izgara), izgara_(izgara) {}

    void paint(QPainter *p, const QStyleOptionViewItem &secenek, const QModelIndex &konum) const override {
        const KafeUrunModeli *m = izgara_->model();
        const std::optional<KafeUrun> u = m->urun(konum.row());
        if (!u)
            return;
        const KafeUrunKaroOlcusu &o = m->olcu();
        // The tile sits half a gap inside its cell on the left and top. KafeUrunIzgarasi::karo()
        // computes the same rectangle for the pointer; if one changes alone, taps and the star
        // miss what is drawn.
        const QRectF karo(secenek.rect.x() + KafeUrunIzgarasi::kAralik / 2.0,
                          secenek.rect.y() + KafeUrunIzgarasi::kAralik / 2.0, izgara_->karoGenisligi(),
                          o.yukseklik);
        const bool etkin = m->girdi().etkin;
        // A disabled grid shows no hover, even though the hovered row is still tracked.
        const bool uzerinde = etkin && izgara_->uzerindeki() == konum.row();
        const KfTon ton = m->ton(konum.row());
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        // Fades everything painted until the last restore(), the star included, though the star
        // keeps working.
        if (!etkin)
            p->setOpacity(0.5);
        constexpr qreal kKose = 14;
        p->setPen(Qt::NoPen);
        p->setBrush(kfRenk(KfPalet::golge));
        p->drawRoundedRect(karo.translated(0, uzerinde ? 3 : 1.5), kKose, kKose);
        p->setPen(QPen(kfRenk(uzerinde ? ton.on : KfPalet::cizgi), uzerinde ? 1.5 : 1));
        p->setBrush(kfRenk(uzerinde ? KfPalet::uzerinde : KfPalet::beyaz));
        p->drawRoundedRect(karo.adjusted(0.75, 0.75, -0.75, -0.75), kKose, kKose);

        // The picture, or the initials on the category's tone.
        const QRectF gorsel(karo.x() + 1, karo.y() + 1, karo.width() - 2, o.gorsel);
        QPainterPath yol;
        // The rounded shape is made 14 px taller than the picture and then cut back to it by the
        // next clip, so the top corners are round and the lower edge is straight.
        yol.addRoundedRect(gorsel.adjusted(0, 0, 0, kKose), kKose - 1, kKose - 1);
        p->save();
        p->setClipPath(yol);
        p->setClipRect(gorsel, Qt::IntersectClip);
        const QImage resim = m->gorsel(konum.row());
        if (!resim.isNull()) {
            // Fills the area and crops the overhang evenly. A 360 × 360 picture in an area of 180
            // × 90 scales to 180 × 180, leaving 90 too many in height; mapped back to the source,
            // the strip from y = 90, 360 wide and 180 high, is drawn.
            const QSizeF hedef = QSizeF(resim.size()).scaled(gorsel.size(), Qt::KeepAspectRatioByExpanding);
            const QRectF kaynakAlani((hedef.width() - gorsel.width()) / 2 * resim.width() / hedef.width(),
                                     (hedef.height() - gorsel.height()) / 2 * resim.height() / hedef.height(),
                                     gorsel.width() * resim.width() / hedef.width(),
                                     gorsel.height() * resim.height() / hedef.height());
            p->drawImage(gorsel, resim, kaynakAlani);
        } else {
            p->fillRect(gorsel, kfRenk(ton.zemin));
            QColor harf = kfRenk(ton.on);
            harf.setAlphaF(0.7);
            p->setPen(harf);
            // The size follows the picture's height up to 30: a height of 52 gives 28.6, and 88
            // would give 48.4 but is held at 30.
            p->setFont(dpxYazi(std::min<qreal>(30, o.gorsel * 0.55), QFont::Black));
            p->drawText(gorsel.adjusted(12, 0, -12, -4), Qt::AlignLeft | Qt::AlignBottom,
                        kafeBasHarfler(u->ad));
        }
        p->restore();

        // The star.
        const QRectF yildiz = KafeUrunIzgarasi::yildizAlani(karo);
        // The disk drawn is 28 px wide, centred in the larger 44 px square that takes the tap.
        const QRectF disk(yildiz.center() - QPointF(14, 14), QSizeF(28, 28));
        p->setPen(Qt::NoPen);
        p->setBrush(kfRenk(KfPalet::beyaz));
        p->drawEllipse(disk);
        const bool favori = m->favori(konum.row());
        ikonCiz(*p, disk, favori ? pos::kYildiz : pos::kYildizCizgi, 13,
                kfRenk(favori ? KfPalet::kupa : KfPalet::silik));

        // The name and the price.
        const QRectF ic(karo.x() + 12, gorsel.bottom() + 8, karo.width() - 24,
                        karo.bottom() - gorsel.bottom() - 16);
        const QFont ad = dpxYazi(13, QFont::Bold);
        const QFontMetricsF fm(ad);
        p->setFont(ad);
        p->setPen(kfRenk(KfPalet::murekkep));
        // Cuts the name to roughly two lines. The 8 px taken off allow for room lost where the
        // first line breaks between words.
        const QString adMetni = fm.elidedText(u->ad, Qt::ElideRight, ic.width() * 2 - 8);
        p->drawText(QRectF(ic.x(), ic.y(), ic.width(), fm.lineSpacing() * 2), Qt::TextWordWrap | Qt::AlignTop,
                    adMetni);
        QFont fiyat = dpxYazi(15, QFont::Bold);
        const QString fiyatMetni = kfPara(u->satisFiyati);
        const QString listeMetni = u->indirimde() ? kfPara(u->fiyat) : QString();
        const QFont liste = dpxYazi(11, QFont::Medium);
        const qreal secenek2 = u->secenekli() ? 18 : 0;
        // The width the whole price row wants: the price, a struck-through list price after a 6 px
        // gap, and 18 px for the options icon.
        const qreal ister =
            QFontMetricsF(fiyat).horizontalAdvance(fiyatMetni) +
            (listeMetni.isEmpty() ? 0 : 6 + QFontMetricsF(liste).horizontalAdvance(listeMetni)) + secenek2;
        // The row shrinks as one piece rather than being cut, so a price stays readable in full.
        // If it wants 150 px and has 120, everything is drawn at 0.8.
        qreal olcek = ister > ic.width() ? ic.width() / ister : 1;
        p->save();
        // Moving the origin to the lower left corner before scaling keeps a shrunken row on the
        // left and bottom edges; the y values that follow are negative for that reason.
        p->translate(ic.x(), ic.bottom());
        p->scale(olcek, olcek);
        p->setFont(fiyat);
        p->setPen(kfRenk(u->indirimde() ? KfPalet::basari : KfPalet::markaKoyu));
        const qreal fw = QFontMetricsF(fiyat).horizontalAdvance(fiyatMetni);
        p->drawText(QRectF(0, -22, fw + 2, 22), Qt::AlignLeft | Qt::AlignBottom, fiyatMetni);
        // x runs along the row: it starts after the price and moves on past the list price if
        // there is one, so the options icon closes up when there isn't.
        qreal x = fw + 6;
        if (!listeMetni.isEmpty()) {
            QFont cizili = liste;
            cizili.setStrikeOut(true);
            p->setFont(cizili);
            p->setPen(kfRenk(KfPalet::silik));
            const qreal lw = QFontMetricsF(liste).horizontalAdvance(listeMetni);
            p->drawText(QRectF(x, -20, lw + 2, 18), Qt::AlignLeft | Qt::AlignBottom, listeMetni);
            x += lw + 6;
        }
        if (u->secenekli())
            ikonCiz(*p, QRectF(x, -20, 14, 18), pos::kAyarlar, 11, kfRenk(KfPalet::soluk));
        p->restore();
        p->restore();
    }

    // Equals the grid size set in izgarayiAyarla(), the tile plus one gap each way.
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override {
        return {izgara_->karoGenisligi() + KafeUrunIzgarasi::kAralik,
                izgara_->model()->olcu().yukseklik + KafeUrunIzgarasi::kAralik};
    }

private:
    KafeUrunIzgarasi *izgara_;
};

} // namespace

KafeUrunIzgarasi::KafeUrunIzgarasi(TokensizIstemci *gorseller, QWidget *ust)
    : QListView(ust), model_(new KafeUrunModeli(gorseller, this)), uzunBasma_(new QTimer(this)) {
    setObjectName(QStringLiteral("kafe-urun-izgarasi"));
    setModel(model_);
    setItemDelegate(new UrunCizici(this));
    karoListesiKur(this);
    setSelectionMode(QAbstractItemView::NoSelection);
    // A tap on a tile doesn't take the keyboard focus, so typing in the search field can go on.
    setFocusPolicy(Qt::NoFocus);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    uzunBasma_->setSingleShot(true);
    uzunBasma_->setInterval(kUzunBasmaMs);
    // Holding a tile chooses the product with its options. The row is looked up again when the
    // time is up, as the list may have become shorter since the press.
    connect(uzunBasma_, &QTimer::timeout, this, [this] {
        const std::optional<KafeUrun> u = model_->urun(basilan_);
        if (!u || !model_->girdi().etkin || !secildi)
            return;
        // Set before the callback runs, so the release that ends the long press isn't taken as a
        // second choice.
        uzunBasildi_ = true;
        const auto sec = secildi;
        sec(*u, true);
    });
    // Connected after setModel(), so the view's own handling of the reset comes first and the
    // layout then works on the new rows.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { izgarayiAyarla(); });
}

// A 44 px square 2 px in from the tile's top right corner. The painting, the taps and the tooltip
// all take the star's place from here.
QRectF KafeUrunIzgarasi::yildizAlani(const QRectF &karo) {
    return QRectF(karo.right() - 44 - 2, karo.top() + 2, 44, 44);
}

// Finds the tile under a point of the viewport. indexAt() answers for the whole cell, so the
// second test rejects points in the gap around the tile.
std::optional<std::pair<int, QRectF>> KafeUrunIzgarasi::karo(const QPoint &yer) const {
    const QModelIndex k = indexAt(yer);
    if (!k.isValid())
        return std::nullopt;
    const QRect hucre = visualRect(k);
    const QRectF r(hucre.x() + kAralik / 2.0, hucre.y() + kAralik / 2.0, karoGenisligi_,
                   model_->olcu().yukseklik);
    if (!r.contains(yer))
        return std::nullopt;
    return std::make_pair(k.row(), r);
}

// Gives the tile's rectangle in viewport coordinates, or an empty one when the product isn't in
// the list shown.
QRect KafeUrunIzgarasi::karoAlani(qint64 urunId) const {
    for (int i = 0; i < model_->rowCount(); ++i)
        if (model_->urun(i)->id == urunId) {
            const QRect hucre = visualRect(model_->index(i));
            return QRect(hucre.x() + kAralik / 2, hucre.y() + kAralik / 2, karoGenisligi_,
                         model_->olcu().yukseklik);
        }
    return {};
}

// Takes the fewest columns that keep a tile within enGenis, but no more than the least tile width
// allows. For a width of 800, enGenis 184 and a gap of 10, w is 790 and 790 / 194 rounds up to 5
// columns, so a tile is 790 / 5 − 10 = 148 wide, provided the least width admits five.
KafeUrunSutunlari kafeUrunSutunlari(int genislik, int enGenis, int aralik) {
    // The lower bound of 1 keeps the divisions valid for a viewport that has no width yet.
    const int w = std::max(1, genislik - aralik);
    const int enCok = std::max(1, w / (kKafeUrunKaroEnDar + aralik));
    const int sutun = std::clamp(int(std::ceil(double(w) / (enGenis + aralik))), 1, enCok);
    // A single tile in a column narrower than the least takes what there is.
    return {sutun, std::max(1, w / sutun - aralik)};
}

// The width is stored first because the delegate and the hit test read it, and the grid size is
// derived from it. Called after a resize and after a model reset, the two events that can change
// the result.
void KafeUrunIzgarasi::izgarayiAyarla() {
    karoGenisligi_ = kafeUrunSutunlari(viewport()->width(), model_->olcu().enGenis, kAralik).karo;
    setGridSize(QSize(karoGenisligi_ + kAralik, model_->olcu().yukseklik + kAralik));
    doItemsLayout();
}

// The base class goes first, so the viewport already has its new width when the columns are
// counted.
void KafeUrunIzgarasi::resizeEvent(QResizeEvent *olay) {
    QListView::resizeEvent(olay);
    izgarayiAyarla();
}

// Remembers the pressed row for any button and doesn't call the base class, so the view's own
// press handling stays out. Both fields are cleared first, which keeps an earlier press from
// affecting this one.
void KafeUrunIzgarasi::mousePressEvent(QMouseEvent *olay) {
    uzunBasildi_ = false;
    basilan_ = -1;
    const auto k = karo(olay->position().toPoint());
    if (!k)
        return;
    basilan_ = k->first;
    // The long press is for the left button away from the star; holding the star has no second
    // meaning.
    if (olay->button() == Qt::LeftButton && !yildizAlani(k->second).contains(olay->position()))
        uzunBasma_->start();
    olay->accept();
}

// A tap counts when the press and the release fall on the same tile and no long press came
// between. The timer is stopped before anything else, so it can't fire after a short tap.
void KafeUrunIzgarasi::mouseReleaseEvent(QMouseEvent *olay) {
    uzunBasma_->stop();
    const auto k = karo(olay->position().toPoint());
    // Cleared before the callbacks run, so nothing they set off sees a press still under way.
    const int basilan = basilan_;
    basilan_ = -1;
    if (!k || k->first != basilan || uzunBasildi_)
        return;
    const std::optional<KafeUrun> u = model_->urun(k->first);
    if (!u)
        return;
    // The star works on every card, a disabled one too.
    if (olay->button() == Qt::LeftButton && yildizAlani(k->second).contains(olay->position())) {
        if (favori) {
            const auto f = favori;
            f(u->id);
        }
        return;
    }
    // A disabled grid ignores the tap from here on. Otherwise the left button chooses the product
    // plainly and the right one asks for its options, like a long press.
    if (!model_->girdi().etkin || !secildi)
        return;
    const auto sec = secildi;
    if (olay->button() == Qt::LeftButton)
        sec(*u, false);
    else if (olay->button() == Qt::RightButton)
        sec(*u, true);
}

// Sliding off the pressed tile ends the long press for good: coming back doesn't restart the
// timer, though a release there still counts as a tap.
void KafeUrunIzgarasi::mouseMoveEvent(QMouseEvent *olay) {
    const auto k = karo(olay->position().toPoint());
    const int yeni = k ? k->first : -1;
    if (yeni != basilan_)
        uzunBasma_->stop();
    // Repaints when the pointer changes tiles, not on every move; -1 stands for the gaps and the
    // empty area.
    if (yeni != uzerinde_) {
        uzerinde_ = yeni;
        viewport()->setCursor(yeni >= 0 && model_->girdi().etkin ? Qt::PointingHandCursor : Qt::ArrowCursor);
        viewport()->update();
    }
}

// The star has its own text, which depends on whether the product is a favourite; the rest of the
// tile shows the model's tooltip.
QString KafeUrunIzgarasi::ipucu(const QPoint &yer) const {
    const auto k = karo(yer);
    if (!k)
        return {};
    if (yildizAlani(k->second).contains(QPointF(yer)))
        return model_->favori(k->first) ? QStringLiteral("Favorilerden çıkar")
                                        : QStringLiteral("Favorilere ekle");
    return model_->data(model_->index(k->first), Qt::ToolTipRole).toString();
}

// Tooltips are handled here because the view's default asks for one text per item, and a tile
// needs two. Other events go on to the base class.
bool KafeUrunIzgarasi::viewportEvent(QEvent *olay) {
    if (olay->type() != QEvent::ToolTip)
        return QListView::viewportEvent(olay);
    const auto *yardim = static_cast<QHelpEvent *>(olay);
    const QString metin = ipucu(yardim->pos());
    if (metin.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(yardim->globalPos(), metin, viewport());
    return true;
}

void KafeUrunIzgarasi::leaveEvent(QEvent *olay) {
    // Without this the last tile would keep its hover look after the pointer has left the grid.
    uzerinde_ = -1;
    viewport()->update();
    QListView::leaveEvent(olay);
}

// ---- KafeUrunPaneli ----

namespace {

// A coloured band of guidance: the icon, the text and a second line.
class YonlendirmeBandi : public QWidget {
public:
    YonlendirmeBandi(KfTon ton, Ikon simge, const QString &metin, const QString &alt) : ton_(ton) {
        setObjectName(QStringLiteral("kafe-urun-yonlendirme"));
        auto *d = dpxYatayDuzen(this, 10, {14, 10, 14, 10});
        auto *s = new QLabel(ikon(simge.kod));
        s->setFont(ikonYaziTipi(simge.stil, 16));
        s->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(ton.on)));
        d->addWidget(s, 0, Qt::AlignTop);
        auto *sutun = new QVBoxLayout;
        sutun->setSpacing(2);
        sutun->addWidget(kfEtiket(metin, dpxYazi(13, QFont::Bold), ton.on));
        // An empty second line adds no label, so the band stays one text high.
        if (!alt.isEmpty())
            sutun->addWidget(kfEtiket(alt, dpxYazi(12, QFont::Medium), ton.on));
        d->addLayout(sutun, 1);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kfRenk(ton_.kenar), 1));
        p.setBrush(kfRenk(ton_.zemin));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    }

private:
    KfTon ton_;
};

} // namespace

// The callbacks handed to child widgets hold a guarded pointer to the panel and test it, as well
// as the action itself, before calling.
KafeUrunPaneli::KafeUrunPaneli(Eylemler eylemler, TokensizIstemci *gorseller, QWidget *ust)
    : QWidget(ust), eylemler_(std::move(eylemler)) {
    setObjectName(QStringLiteral("kafe-urun-paneli"));
    auto *dizi = dpxDikeyDuzen(this, 8, {12, 12, 12, 0});
    QPointer<KafeUrunPaneli> ben(this);
    arama_ = new KfGirdi({.ipucu = QStringLiteral("Ürün ara"), .degisti = [ben](const QString &metin) {
                              if (!ben)
                                  return;
                              // The end of the field is switched before the caller hears of the
                              // new text, so it already matches when the caller answers with a new
                              // view.
                              ben->aramaSonunuKur(!metin.isEmpty());
                              if (ben->eylemler_.aramaDegisti)
                                  ben->eylemler_.aramaDegisti(metin);
                          }});
    arama_->setObjectName(QStringLiteral("kafe-urun-ara"));
    // Adds to the search field's own layout: a magnifier before the input and a slot after it,
    // which aramaSonunuKur() fills.
    if (auto *d = qobject_cast<QHBoxLayout *>(arama_->layout())) {
        auto *buyutec = new QLabel(ikon(pos::kAra.kod));
        buyutec->setFont(ikonYaziTipi(IkonStili::Dolu, 14));
        buyutec->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(KfPalet::silik)));
        d->insertWidget(0, buyutec);
        aramaSonu_ = new QWidget;
        aramaSonuDizisi_ = dpxYatayDuzen(aramaSonu_);
        d->addWidget(aramaSonu_);
        d->setContentsMargins(KfGirdiSusu::kIcBosluk, 0, 4, 0);
    }
    aramaSonunuKur(false);
    dizi->addWidget(arama_);

    hapAlani_ = new KfYanKaydirici(nullptr, true);
    hapAlani_->setFixedHeight(52);
    // Stays hidden until a view with a menu arrives.
    hapAlani_->hide();
    dizi->addWidget(hapAlani_);

    bantYeri_ = new QWidget;
    bantDizisi_ = dpxDikeyDuzen(bantYeri_);
    dizi->addWidget(bantYeri_);

    izgara_ = new KafeUrunIzgarasi(gorseller);
    izgara_->secildi = [ben](const KafeUrun &u, bool secenekle) {
        if (ben && ben->eylemler_.urun)
            ben->eylemler_.urun(u, secenekle);
    };
    izgara_->favori = [ben](qint64 id) {
        if (ben && ben->eylemler_.favori)
            ben->eylemler_.favori(id);
    };
    dizi->addWidget(izgara_, 1);
    durumYeri_ = new QWidget;
    durumDizisi_ = dpxDikeyDuzen(durumYeri_);
    // The grid and this area have the same stretch and take turns in the same place; govdeKur()
    // shows one and hides the other.
    dizi->addWidget(durumYeri_, 1);
    durumYeri_->hide();
}

// Swaps the end of the search field between the Ctrl+F hint and the clear button. Typing further
// letters doesn't change the state, so the button isn't rebuilt on each key.
void KafeUrunPaneli::aramaSonunuKur(bool dolu) {
    if (aramaDolu_ == dolu)
        return;
    aramaDolu_ = dolu;
    kafe::bosalt(aramaSonuDizisi_);
    QPointer<KafeUrunPaneli> ben(this);
    if (dolu) {
        auto *temizle = new KfIkonDugme({.simge = pos::kKapat,
                                         .ipucu = QStringLiteral("Aramayı temizle (Esc)"),
                                         .eylem = kfBagli(ben, &KafeUrunPaneli::aramayiTemizle)});
        temizle->setObjectName(QStringLiteral("kafe-urun-ara-temizle"));
        aramaSonuDizisi_->addWidget(temizle);
    } else {
        aramaSonuDizisi_->addWidget(new KfTus(QStringLiteral("Ctrl+F")));
        aramaSonuDizisi_->addSpacing(8);
    }
}

// Updates the field's end and reports the empty text itself, so the result doesn't depend on
// clear() raising the field's own change callback. If it did, the call that swaps the end finds
// nothing left to do.
void KafeUrunPaneli::aramayiTemizle() {
    if (QLineEdit *satir = arama_->satirAlani())
        satir->clear();
    aramaSonunuKur(false);
    if (eylemler_.aramaDegisti)
        eylemler_.aramaDegisti(QString());
}

void KafeUrunPaneli::goster(const KafePosGorunumu &g, const QList<qint64> &favoriler,
                            const QList<qint64> &sikEklenenler) {
    haplariKur(g, int(favoriler.size()), !sikEklenenler.isEmpty());
    bantKur(g);
    govdeKur(g, favoriler, sikEklenenler);
}

void KafeUrunPaneli::haplariKur(const KafePosGorunumu &g, int favoriSayisi, bool sikVar) {
    const std::optional<KafeMenu> &menu = g.durum.menu;
    hapAlani_->setVisible(bool(menu));
    if (!menu) {
        // Forgetting the signature makes the pills be built afresh when a menu comes back.
        hapImzasi_.clear();
        return;
    }
    // One pass for the counts of every category.
    const QList<KafeUrun> satista = menu->satistakiler();
    QHash<qint64, int> sayilar;
    for (const KafeUrun &u : satista)
        ++sayilar[u.kategoriId];
    // Everything the pills show has to be part of this text, or a change to it would leave old
    // pills standing. With category 3 selected, 2 favourites, an often-added list and 40 products
    // on sale it begins "3|2|1|40", followed by an entry such as "3:Çay:12" for each active
    // category.
    QStringList imza{QString::number(g.durum.kategoriId), QString::number(favoriSayisi),
                     QString::number(sikVar), QString::number(satista.size())};
    for (const KafeKategori &k : menu->kategoriler)
        if (k.aktif)
            imza << QStringLiteral("%1:%2:%3").arg(k.id).arg(k.ad).arg(sayilar.value(k.id));
    const QString yeni = imza.join(QLatin1Char('|'));
    if (yeni == hapImzasi_)
        return;
    hapImzasi_ = yeni;
    auto *satir = new QWidget;
    auto *d = dpxYatayDuzen(satir, 8, {0, 4, 0, 4});
    QPointer<KafeUrunPaneli> ben(this);
    // Makes the tap handler for one category id; the favourites, the often-added list and "Tümü"
    // go through the same action with their special ids.
    const auto sec = [ben](qint64 id) {
        return [ben, id] {
            if (ben && ben->eylemler_.kategoriSec)
                ben->eylemler_.kategoriSec(id);
        };
    };
    const qint64 secili = g.durum.kategoriId;
    auto *favori = new KfHap({.etiket = QStringLiteral("Favoriler"),
                              .secili = secili == kKafeFavoriler,
                              .eylem = sec(kKafeFavoriler),
                              .simge = pos::kYildiz,
                              .sayi = favoriSayisi});
    favori->setObjectName(QStringLiteral("kafe-kategori-favori"));
    d->addWidget(favori);
    if (sikVar) {
        auto *sik = new KfHap({.etiket = QStringLiteral("Sık eklenenler"),
                               .secili = secili == kKafeSikEklenenler,
                               .eylem = sec(kKafeSikEklenenler),
                               .simge = pos::kAlev});
        sik->setObjectName(QStringLiteral("kafe-kategori-sik"));
        d->addWidget(sik);
    }
    // Id 0 means no category, so its count is that of all products on sale.
    auto *tumu = new KfHap({.etiket = QStringLiteral("Tümü"),
                            .secili = secili == 0,
                            .eylem = sec(0),
                            .sayi = int(satista.size())});
    tumu->setObjectName(QStringLiteral("kafe-kategori-0"));
    d->addWidget(tumu);
    // Inactive categories get no pill but still count for the tones, so hiding one doesn't
    // recolour those after it.
    for (const KafeKategori &k : menu->kategoriler) {
        if (!k.aktif)
            continue;
        auto *hap = new KfHap({.etiket = k.ad,
                               .secili = secili == k.id,
                               .eylem = sec(k.id),
                               .sayi = sayilar.value(k.id),
                               .ton = kafeKategoriTonu(*menu, k.id)});
        hap->setObjectName(QStringLiteral("kafe-kategori-%1").arg(k.id));
        d->addWidget(hap);
    }
    d->addStretch(1);
    // A tap on a pill may be what led to this rebuild, so the old row is hidden at once and
    // deleted later, when the pill's handler has returned.
    if (QWidget *eski = hapAlani_->takeWidget()) {
        eski->hide();
        eski->deleteLater();
    }
    hapAlani_->setWidget(satir);
    satir->setAutoFillBackground(false); // setWidget turns it on
}

void KafeUrunPaneli::bantKur(const KafePosGorunumu &g) {
    const bool masa = bool(g.durum.plan.seciliMasa());
    // The missing right takes precedence over the missing table: choosing a table wouldn't help
    // someone who may not add products. An empty signature means no band.
    const QString imza = !g.yetki.garson ? QStringLiteral("yetki")
                         : !masa         ? QStringLiteral("masa")
                                         : QString();
    if (imza == bantImzasi_)
        return;
    bantImzasi_ = imza;
    kafe::bosalt(bantDizisi_);
    bantYeri_->setVisible(!imza.isEmpty());
    if (imza == u"yetki")
        bantDizisi_->addWidget(new YonlendirmeBandi(
            kfTonNotr, pos::kKilit, QStringLiteral("Ürün eklemek için garson yetkisi gerekir."), {}));
    else if (imza == u"masa")
        bantDizisi_->addWidget(new YonlendirmeBandi(
            kfTonMarka, pos::kEl, QStringLiteral("Ürün eklemek için önce bir masa seçin."),
            QStringLiteral("Soldaki masalardan birine dokunun; boş masada ilk ürün adisyonu açar.")));
}

// Decides between the loading, error, empty and grid states, in that order of checks. An error
// counts only while there is no menu; with one loaded, the products stay on show.
void KafeUrunPaneli::govdeKur(const KafePosGorunumu &g, const QList<qint64> &favoriler,
                              const QList<qint64> &sikEklenenler) {
    const KafePosDurumu &d = g.durum;
    QString tur, imza;
    QList<KafeUrun> urunler;
    if (!d.menu) {
        tur = d.menuHata ? QStringLiteral("hata") : QStringLiteral("yukleniyor");
        // The message is part of the signature, so a second failure with another text replaces the
        // first.
        imza = tur + (d.menuHata ? d.menuHata->mesaj() : QString());
    } else {
        urunler = kafeGosterilenUrunler(d, favoriler, sikEklenenler);
        tur = urunler.isEmpty() ? QStringLiteral("bos") : QStringLiteral("izgara");
        imza = tur + QString::number(d.kategoriId) + QLatin1Char('|') + d.arama;
    }
    const bool izgara = tur == u"izgara";
    if (izgara) {
        QSet<qint64> favori(favoriler.begin(), favoriler.end());
        // Tiles can be chosen when the user has the waiter right, a table is selected and no
        // operation is running. The model is left as it was in the other states, where the grid is
        // hidden.
        izgara_->model()->ayarla({.urunler = urunler,
                                  .menu = d.menu,
                                  .favoriler = favori,
                                  .etkin = g.yetki.garson && d.plan.seciliMasa() && !d.islemde});
    }
    izgara_->setVisible(izgara);
    durumYeri_->setVisible(!izgara);
    // Recorded before the early return, so it's right even when no widget is rebuilt.
    govdeTuru_ = tur;
    // Showing the grid clears the signature, so the next state without a grid builds its widget
    // again; an unchanged message is left standing.
    if (izgara || imza == durumImzasi_) {
        if (izgara)
            durumImzasi_.clear();
        return;
    }
    durumImzasi_ = imza;
    kafe::bosalt(durumDizisi_);
    QWidget *w = nullptr;
    if (tur == u"yukleniyor") {
        w = new KfYukleniyor(QStringLiteral("Menü yükleniyor…"));
    } else if (tur == u"hata") {
        QPointer<KafeUrunPaneli> ben(this);
        w = new KfHataDurumu(QStringLiteral("Menü yüklenemedi"), d.menuHata->mesaj(), [ben] {
            if (ben && ben->eylemler_.menuYenile)
                ben->eylemler_.menuYenile();
        });
    } else if (d.arama.isEmpty() && d.kategoriId == kKafeFavoriler) {
        w = new KfBos({.simge = pos::kYildizCizgi,
                       .baslik = QStringLiteral("Henüz favori ürün yok"),
                       .aciklama = QStringLiteral(
                           "Ürün kartının köşesindeki yıldıza dokunun; en çok sattığınız ürünler "
                           "burada tek dokunuşla hazır olur. Favoriler bu bilgisayara kaydedilir.")});
    } else if (d.arama.isEmpty()) {
        w = new KfBos({.simge = pos::kCatal, .baslik = QStringLiteral("Bu kategoride satışta ürün yok")});
    } else {
        w = new KfBos({.simge = pos::kAra,
                       .baslik = QStringLiteral("\"") + d.arama + QStringLiteral("\" için ürün yok"),
                       .aciklama = QStringLiteral("Aramayı Esc ile temizleyin.")});
    }
    // The state's name ends the object name, as in "kafe-urun-bos" or "kafe-urun-hata", so
    // renaming a state renames its element too.
    w->setObjectName(QStringLiteral("kafe-urun-") + tur);
    durumDizisi_->addWidget(w);
}

} // namespace tarvix
