/*
 * Builds the cards of the warehouse dashboard from one DepoPanelVerisi record.
 * DepoPanelIcerik::ayarla is the way in: it drops the cards of the previous record, has one
 * builder after another make the new ones, and keeps the distribution card when its slices and
 * total are unchanged. The builders lean on small text, colour and grid functions that depend on
 * nothing but their arguments, and they leave pointers to their tables and grids in members.
 * Clicks lead out again through the session object, to another route, to the barcode station's
 * provider or to the product card window, whose changes make the dashboard provider reload. Layout
 * follows width: PanelIzgara wraps its tiles into columns, and ciftiYerlestir puts the critical
 * stock and distribution cards beside or under each other.
 */
#include "app/ekranlar/depo/panel/depo_paneli_panelleri.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/istasyon/istasyon_durumu.h"
#include "app/ekranlar/depo/ortak/depo_parcalari.h"
#include "app/ekranlar/depo/panel/panel_saglayicilar.h"
#include "app/ekranlar/depo/urun_karti_penceresi.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_kpi.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/kit/sarmali_duzen.h"

#include <QBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include <cmath>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// The gap between tiles in both directions. The column count, the tile width and the grid height
// are all worked out with it, so they have to share this one value.
constexpr int kAra = 10;
// Wide enough for the stock value as money ("49.971.324,43 ₺") at a readable size.
constexpr int kKpiEnAz = 196;
// Serves both as the narrowest column of the quick-action grid and as the preferred width of a
// HizliDugme.
constexpr int kHizliEnAz = 158;
// The gap between the cards stacked on the page and between the two in the shared row.
constexpr int kKartAra = 16;
// The outer diameter of the distribution ring. With 150 the hole computed below is 150 - 78 - 6 =
// 66 px wide, which is the room the total has.
constexpr int kHalka = 150;
// The hole of the ring: its diameter less the two strokes, each 0.52 of the radius, and a margin.
constexpr qreal kHalkaBosluk = kHalka - 2 * 0.52 * (kHalka / 2.0) - 6;

DpxYaziStili gri(qreal boyut = 11.5) {
    return depoYaziStili(boyut, 0, P::gri500);
}

QString depoRotasi(qint64 id) {
    return QStringLiteral("/depo/detay?id=") + QString::number(id);
}

// The object name is read as Latin-1, so ad has to stay plain ASCII.
QWidget *kart(QWidget *baslik, QWidget *govde, const char *ad) {
    auto *k = new DpxKart(baslik, govde);
    k->setObjectName(QString::fromLatin1(ad));
    return k;
}

// A card's body with the kit's table in it, or the empty line.
QWidget *tabloGovdesi(DpxTablo *tablo) {
    auto *g = new QWidget;
    auto *d = dpxDikeyDuzen(g, -1, {0, 0, 0, 4});
    d->addWidget(tablo);
    return g;
}

// Used by the cards whose list is empty: the header and its link stay, and this line takes the
// table's or the ring's place.
QWidget *bosGovde(const QString &metin) {
    auto *g = new QWidget;
    auto *d = dpxDikeyDuzen(g, -1, {16, 14, 16, 16});
    d->addWidget(new DpxBos(DpxBos::Ayar{.metin = metin}));
    return g;
}

// "05.03 14:07" of a server time, its first blank read as "T"; "—" when unreadable.
QString hareketSaati(const QString &createdAt) {
    return istasyonSaati(createdAt);
}

// The light-blue square with a building that opens a warehouse row.
DpxParca depoKaresi() {
    return DpxParca::ozel(QSizeF(20, 20), [](QPainter &p, const QRectF &r) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(P::mavi50));
        p.drawRoundedRect(r, 5, 5);
        ikonCiz(p, r, Ikon{0xf1ad}, 10, QColor::fromRgba(P::mavi600));
    });
}

// The percentage of the capacity bar, right-aligned in its 34 px box.
DpxParca yuzdeKutusu(double yuzde) {
    // Made once and copied into the painter, which can run after this function has returned.
    const QString metin = dolulukYuzdesi(yuzde);
    return DpxParca::ozel(QSizeF(34, 15), [metin](QPainter &p, const QRectF &r) {
        p.setFont(dpxYazi(11));
        p.setPen(QColor::fromRgba(P::gri500));
        p.drawText(r, Qt::AlignRight | Qt::AlignVCenter, metin);
    });
}

// The click handler drops the returned task; a QCoro task starts at once and runs on without its
// handle. The arguments are taken by value so that they live in the coroutine's frame while the
// window is open. The session is a bare pointer and has to outlive that wait.
QCoro::Task<> kartiAc(QPointer<QWidget> baglam, Kapsayici *oturum, qint64 id) {
    if (!baglam)
        co_return;
    // baglam is the content widget, and it may be destroyed while the window is open. The QPointer
    // turns null then, which is why it is tested again after the wait and no reload is asked for.
    const bool degisti = co_await urunKartiPenceresi(baglam, *oturum, id);
    // The card may have changed the figures: the dashboard reloads itself.
    if (baglam && degisti)
        depoPanelProvider(*oturum).yenile();
}

} // namespace

// n columns need n widths and n - 1 gaps, so one gap is added to the width before dividing by
// width plus gap. 1000 px with tiles of at least 196 gives 1010 / 206 = 4 columns. The result is
// at most n, so that few tiles spread over the whole width, and at least 1, even for a width below
// one tile or for n = 0.
int panelIzgaraSutunu(int genislik, int n, int enAzGenislik) {
    const int c = (genislik + kAra) / (enAzGenislik + kAra);
    return std::max(1, std::min(c, n));
}

// What remains after the gaps, split evenly and rounded down: 1000 px in 4 columns is (1000 - 30)
// / 4 = 242, with the 2 px left over staying free at the right. The max keeps a column count of 0
// from dividing by zero.
int panelIzgaraKutusu(int genislik, int sutun) {
    return (genislik - (sutun - 1) * kAra) / std::max(1, sutun);
}

// Colours repeat after seven, so slice 7 looks like slice 0. sira must not be negative, and the 7
// below has to follow the length of the palette. The ring and its legend both ask with the slice's
// index, which is what makes their colours match.
QColor panelDilimRengi(int sira) {
    static constexpr QRgb kPalet[] = {P::mavi600,      P::yesil700,   P::amber600, P::mor700,
                                      P::camgobegi700, P::kirmizi600, P::gri500};
    return QColor::fromRgba(kPalet[sira % 7]);
}

// Turns percentage shares into arcs, each a start angle, a sweep and a colour, by carrying the
// running sum along as the next start. An empty list gives no arcs, and a single slice gets the
// full 360 degrees.
QList<HalkaDilimi> panelHalkaDilimleri(const QList<DagilimDilimi> &dilimler) {
    QList<HalkaDilimi> yaylar;
    double bas = 0;
    for (int i = 0; i < dilimler.size(); ++i) {
        // The last slice runs to 100 whatever its own share says, so rounded shares leave no gap.
        // Three shares of 33.3 give two sweeps of 119.88 degrees and a last one from 66.6 to 100,
        // which is 120.24 degrees.
        const double son = i == dilimler.size() - 1 ? 100.0 : bas + dilimler.at(i).pay;
        yaylar.append({bas / 100.0 * 360.0, (son - bas) / 100.0 * 360.0, panelDilimRengi(i)});
        bas = son;
    }
    return yaylar;
}

// The sign of the difference is dropped: the heading tells how far apart the two totals are, not
// which one is larger.
QString sapmaBasligi(const BakiyeSapmasi &s) {
    return QStringLiteral("Depo defteri ile ürün kartları ") + sayiTr(std::abs(s.fark), 2) +
           QStringLiteral(" ₺ ayrışıyor");
}

// Returns HTML, so the label showing it has to be in rich text mode. The heading is escaped before
// it goes between the tags; the other inserted values are a colour and formatted numbers.
QString sapmaMetni(const BakiyeSapmasi &s) {
    return QStringLiteral("<b style=\"color:%1\">").arg(Tema::stilRengi(P::turuncu800)) +
           sapmaBasligi(s).toHtmlEscaped() + QStringLiteral("</b><br>") + QString::number(s.adet) +
           QStringLiteral(
               " üründe depo bakiyeleri toplamı kartın stoğuyla tutmuyor. Sebebi, depo bilgisi boş "
               "yazılmış eski hareketler — yeni hareketler doğru yazılıyor, fark <i>büyümüyor</i>. "
               "Aşağıdaki depo bazlı değerler bu farkı içerir; kart bazlı toplam ") +
           sayiTr(s.kart, 2) + QStringLiteral(" ₺.");
}

// Rounds halves away from zero and does not clamp: 49.5 reads "50%" and 120.3 reads "120%".
QString dolulukYuzdesi(double yuzde) {
    return QString::number(std::lround(yuzde)) + u'%';
}

// Three outcomes. With a percentage the cell shows the bar and its figure, and the note beneath if
// there is one. Without a percentage the note is not shown but still decides the text: a dash when
// a note was passed, "Kapasite girilmemiş" when none was. The total row relies on this to get its
// dash.
DpxHucre dolulukHucresi(std::optional<double> yuzde, const QString &sinif,
                        const std::optional<QString> &not_) {
    if (!yuzde)
        return DpxHucre::metin(not_ ? QStringLiteral("—") : QStringLiteral("Kapasite girilmemiş"), gri());
    QList<DpxHucreSatiri> satirlar{{DpxParca::bar(*yuzde, sinif), yuzdeKutusu(*yuzde)}};
    if (not_)
        satirlar.append({DpxParca::metin(*not_, gri(11))});
    return DpxHucre::satirlar(std::move(satirlar));
}

// An empty unit adds no part at all, so the number stands alone in its line.
DpxHucreSatiri sayiBirim(const QString &sayi, const QString &birim) {
    DpxHucreSatiri satir{DpxParca::metin(sayi)};
    if (!birim.isEmpty())
        satir.append(DpxParca::metin(birim, gri(11)));
    return satir;
}

// District first, then city, each trimmed; a blank one is left out together with its comma.
// "Kadıköy" and "İstanbul" give "Kadıköy, İstanbul", while a district of spaces with "Ankara"
// gives just "Ankara".
QString depoKonumMetni(const QString &ilce, const QString &sehir) {
    QStringList parcalar;
    for (const QString &p : {ilce, sehir})
        if (!p.trimmed().isEmpty())
            parcalar << p.trimmed();
    return parcalar.isEmpty() ? QStringLiteral("Konum girilmemiş") : parcalar.join(QStringLiteral(", "));
}

// ---- quick-action tile

HizliDugme::HizliDugme(Ikon simge, QRgb renk, const QString &baslik, const QString &altBaslik,
                       std::function<void()> eylem, QWidget *ust)
    : DepoGecisliDugme(std::move(eylem), 150, ust), simge_(simge), renk_(renk), baslik_(baslik),
      altBaslik_(altBaslik) {
    setObjectName(QStringLiteral("hizliDugme"));
    // Makes Qt repaint the tile when the mouse enters or leaves it.
    setAttribute(Qt::WA_Hover);
}

// PanelIzgara takes its row height from the first tile's hint, so the 60 here sets the height of
// the whole quick-action grid.
QSize HizliDugme::sizeHint() const {
    return {kHizliEnAz, 60};
}

// At 80 px the icon and paddings still leave 22 px for the two texts, which are elided to fit.
QSize HizliDugme::minimumSizeHint() const {
    return {80, 60};
}

// Painted from back to front: shadow, white body, border, colour strip, icon, texts. The body has
// to come after the shadow because it covers the shadow's inner part.
void HizliDugme::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The margins hold the shadow. Its widest layer reaches 1.8 px past the sides and 3 px below
    // the body, within the 2 and 4 px left free here.
    const QRectF kutu = QRectF(rect()).adjusted(2, 1, -2, -4);
    // The soft shadow grows in as the mouse comes.
    const qreal golge = gecis();
    // Three translucent layers from the widest inwards; where they overlap they add up, so the
    // shadow is darkest near the body. At a transition value of 0 the loop does not run, and the
    // tile at rest has no shadow.
    for (int i = 3; i >= 1 && golge > 0; --i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(Tema::saydam(P::gri900, int(8 * golge))));
        p.drawRoundedRect(kutu.adjusted(-i * 0.6, 0, i * 0.6, i * 1.0), 10 + i, 10 + i);
    }
    QPainterPath yol;
    yol.addRoundedRect(kutu, 10, 10);
    p.fillPath(yol, QColor::fromRgba(P::beyaz));
    p.setPen(QPen(QColor::fromRgba(P::gri200), 1));
    p.drawPath(yol);
    // The clip keeps the strip's square corners inside the rounded left edge. Saving and restoring
    // around it ends the clip before the icon and the texts are drawn.
    p.save();
    p.setClipPath(yol);
    p.fillRect(QRectF(kutu.left(), kutu.top(), 3, kutu.height()), QColor::fromRgba(renk_));
    p.restore();
    const QRectF simgeAlani(kutu.left() + 14, kutu.center().y() - 10, 20, 20);
    ikonCiz(p, simgeAlani, simge_, 17, QColor::fromRgba(renk_));
    const qreal x = simgeAlani.right() + 10;
    // In a tile under 58 px wide the padding would use up more than there is, and the width would
    // turn negative without the max.
    const qreal w = std::max<qreal>(0, kutu.right() - 10 - x);
    QFont baslik = dpxYazi(13, QFont::Bold);
    p.setFont(baslik);
    p.setPen(QColor::fromRgba(P::gri900));
    const QFontMetricsF mb(baslik);
    // The title sits on the tile's middle line and the subtitle starts 1 px below it, so the pair
    // stays together whatever height the fonts turn out to have.
    p.drawText(QRectF(x, kutu.center().y() - mb.height(), w, mb.height()), Qt::AlignLeft | Qt::AlignBottom,
               mb.elidedText(baslik_, Qt::ElideRight, w));
    QFont alt = dpxYazi(11.5);
    p.setFont(alt);
    p.setPen(QColor::fromRgba(P::gri500));
    const QFontMetricsF ma(alt);
    p.drawText(QRectF(x, kutu.center().y() + 1, w, ma.height()), Qt::AlignLeft | Qt::AlignTop,
               ma.elidedText(altBaslik_, Qt::ElideRight, w));
}

// ---- tile grid

PanelIzgara::PanelIzgara(int enAzGenislik, QList<QWidget *> kutular, QWidget *ust)
    : QWidget(ust), enAz_(enAzGenislik), kutular_(std::move(kutular)) {
    // The grid becomes the parent of its tiles, so they are destroyed with it. The list must hold
    // no null, since the tiles are used unchecked here and in the layout.
    for (QWidget *k : std::as_const(kutular_))
        k->setParent(this);
    // Tells a surrounding layout to ask heightForWidth. Without the flag it would go by sizeHint,
    // whose height is that of a single row, and wrapped rows would find no room.
    QSizePolicy politika(QSizePolicy::Preferred, QSizePolicy::Preferred);
    politika.setHeightForWidth(true);
    setSizePolicy(politika);
}

// Uses the column count stored by the last yerlestir, so it fits the current width once the grid
// has been laid out.
int PanelIzgara::kutuGenisligi() const {
    return panelIzgaraKutusu(width(), sutun_);
}

// Works from the width it is given and not from sutun_, because a layout asks about widths it has
// not applied yet. Seven tiles in 4 columns need (7 + 3) / 4 = 2 rows, so the height is two tiles
// and one gap. Every tile is taken to be as high as the first.
int PanelIzgara::heightForWidth(int genislik) const {
    if (kutular_.isEmpty())
        return 0;
    const int sutun = panelIzgaraSutunu(genislik, int(kutular_.size()), enAz_);
    const int satir = int((kutular_.size() + sutun - 1) / sutun);
    const int h = kutular_.first()->sizeHint().height();
    return satir * h + (satir - 1) * kAra;
}

// Prefers one row of tiles at their smallest width: seven of 196 ask for 7 * 206 - 10 = 1432 px.
QSize PanelIzgara::sizeHint() const {
    const int w = int(kutular_.size()) * (enAz_ + kAra) - kAra;
    return {w, heightForWidth(w)};
}

// One tile's width, with the height of all the tiles stacked in a single column.
QSize PanelIzgara::minimumSizeHint() const {
    return {enAz_, heightForWidth(enAz_)};
}

void PanelIzgara::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    yerlestir();
}

// Places the tiles row by row, since the grid has no layout object of its own. With 4 columns of
// 242 px, tile 5 goes to column 1 of row 1, at x = 252 and y = one tile height plus 10. A new
// layout pass is asked for just when the height does not fit the rows, so a settled grid does not
// keep triggering itself.
void PanelIzgara::yerlestir() {
    if (kutular_.isEmpty())
        return;
    sutun_ = panelIzgaraSutunu(width(), int(kutular_.size()), enAz_);
    const int w = panelIzgaraKutusu(width(), sutun_);
    const int h = kutular_.first()->sizeHint().height();
    for (int i = 0; i < kutular_.size(); ++i)
        kutular_[i]->setGeometry((i % sutun_) * (w + kAra), (i / sutun_) * (h + kAra), w, h);
    // The rows it needs follow the columns.
    if (height() != heightForWidth(width()))
        updateGeometry();
}

// ---- error block

PanelHatasi::PanelHatasi(const QString &metin, std::function<void()> tekrar, QWidget *ust)
    : QWidget(ust), metin_(metin) {
    setObjectName(QStringLiteral("panelHatasi"));
    auto *d = dpxDikeyDuzen(this, -1, {0, 60, 0, 0});
    // The caller's retry function moves into the button, which runs it on a click; the block does
    // not retry by itself.
    auto *dugme = new DpxDugme(
        {.etiket = QStringLiteral("Tekrar Dene"), .simge = Ikon{0xf021}, .eylem = std::move(tekrar)});
    dugme->setObjectName(QStringLiteral("tekrarDene"));
    tekrar_ = dugme;
    d->addWidget(new DpxBos({.simge = Ikon{0xf071},
                             .baslik = QStringLiteral("Depo verisi yüklenemedi"),
                             .metin = metin,
                             .eylemler = {dugme}}));
    // Takes up the spare height, so the message stays under its 60 px top margin instead of being
    // spread over the page.
    d->addStretch();
}

// ---- content

DepoPanelIcerik::DepoPanelIcerik(Kapsayici &oturum, std::function<void(const DepoSatiri &)> duzenle,
                                 QWidget *ust)
    : QWidget(ust), oturum_(oturum), duzenle_(std::move(duzenle)) {
    // The horizontal row is put into the column before any card exists. It stays there for the
    // widget's lifetime, and ayarla places the other cards above and below it.
    setObjectName(QStringLiteral("depoPanelIcerik"));
    dizi_ = dpxDikeyDuzen(this, kKartAra);
    cift_ = new QBoxLayout(QBoxLayout::LeftToRight);
    cift_->setSpacing(kKartAra);
    dizi_->addLayout(cift_);
}

DepoPanelIcerik::~DepoPanelIcerik() = default;

// Shows a new record, replacing the one before it. Old cards leave first, then the new ones go in
// from top to bottom, and the shared row is adjusted last. The record is read during the call, so
// what the click handlers need later is copied into them.
void DepoPanelIcerik::ayarla(const DepoPanelVerisi &v) {
    const auto birak = [](QBoxLayout *duzen, QWidget *w) {
        duzen->removeWidget(w);
        // Deletion waits for the event loop. Until then a card taken out of its layout would keep
        // its old place on top of the new ones, so it is hidden at once.
        w->hide();
        w->deleteLater(); // a row of it may be running the click that got here
    };
    // removeWidget looks through the items of its own layout and not into nested ones, so each
    // card has to be taken from the layout that holds it. The comparison needs kritik_ to point to
    // the old card still, which is why it is reassigned further down. The distribution card is not
    // in kartlar_ and so survives this loop.
    for (QWidget *k : std::as_const(kartlar_))
        birak(k == kritik_ ? cift_ : dizi_, k);
    kartlar_.clear();
    // These two are set again just under a condition, the write right for one and a balance
    // deviation for the other. Cleared here, they cannot keep pointing to a card that is about to
    // be deleted.
    hizli_ = nullptr;
    sapma_ = nullptr;
    // The cards stand around the row of critical stock and distribution, which stays in place.
    int sira = 0;
    // Counts positions from 0, so each card lands after the previous one and before the shared
    // row. With the write right the figures are at 0, the warehouse table at 1, the quick actions
    // at 2, and the row follows at 3.
    const auto ekle = [this, &sira](QWidget *w) {
        kartlar_.append(w);
        dizi_->insertWidget(sira++, w);
    };
    ekle(kpiKur(v.kpi));
    ekle(depoOzetiKur(v));
    if (v.yazabilir)
        ekle(hizliKur());
    // Goes in at index 0 so that it stands before a distribution card kept from the last record.
    kritik_ = kritikKur(v.kritik);
    kartlar_.append(kritik_);
    cift_->insertWidget(0, kritik_, 7, Qt::AlignTop);
    // The distribution and its ring stay while the slices are the same.
    std::pair<QList<DagilimDilimi>, double> dagilim{v.dilimler, v.dagilimToplam};
    // The total is compared along with the slices because it is printed in the ring's hole. The
    // null test makes the first record build the card whatever its slices are, an empty list
    // included.
    if (!dagilim_ || sonDagilim_ != dagilim) {
        if (dagilim_)
            birak(cift_, dagilim_);
        dagilim_ = dagilimKur(v.dilimler, v.dagilimToplam);
        sonDagilim_ = std::move(dagilim);
        cift_->addWidget(dagilim_, 5, Qt::AlignTop);
    }
    // Appended at the end of the column, which puts it below the shared row.
    auto *hareketler = hareketlerKur(v.sonHareketler);
    kartlar_.append(hareketler);
    dizi_->addWidget(hareketler);
    // The cards were just added with the stretch and alignment of the side-by-side form. On a
    // narrow page that has to be corrected now, since no resize need follow.
    ciftiYerlestir();
}

void DepoPanelIcerik::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    ciftiYerlestir();
}

// Stretch factors act along the row's direction. Side by side, 7 and 5 share the width: of 1216
// px, 1200 remain after the gap and split into 700 and 500 if the cards' minimum widths allow it.
// Stacked, the same factors would share out the height, so they go to 0.
void DepoPanelIcerik::ciftiYerlestir() {
    yanYana_ = width() >= kYanYanaEsik;
    cift_->setDirection(yanYana_ ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // A resize can arrive before the first record, when neither card exists; then just the
    // direction is set.
    if (kritik_ && dagilim_) {
        cift_->setStretchFactor(kritik_, yanYana_ ? 7 : 0);
        cift_->setStretchFactor(dagilim_, yanYana_ ? 5 : 0);
        // Stacked, both take the whole width; beside, both stand at the top.
        cift_->setAlignment(kritik_, yanYana_ ? Qt::AlignTop : Qt::Alignment());
        cift_->setAlignment(dagilim_, yanYana_ ? Qt::AlignTop : Qt::Alignment());
    }
}

QWidget *DepoPanelIcerik::kpiKur(const DepoKpi &k) {
    // One figure tile. A renk of 0 keeps the tile's usual value colour, and a null rota leaves the
    // tile without a click action.
    struct Tanim {
        Ikon simge;
        DpxRenk ton;
        const char *baslik;
        QString deger;
        const char *birim;
        QRgb renk;
        const char *rota;
    };
    // The titles and units hold Turkish letters and are therefore read as UTF-8 below, while the
    // routes are plain ASCII and go through Latin-1.
    const Tanim tanimlar[] = {
        {Ikon{0xf466}, DpxRenk::mavi, "Toplam Ürün", sayiTr(double(k.toplamKart)), "çeşit", 0,
         "/depo/urunler"},
        {Ikon{0xf071}, DpxRenk::amber, "Kritik Stok", sayiTr(double(k.kritik)), "ürün", P::amber600,
         "/depo/urunler?durum=kritik"},
        {Ikon{0xf057}, DpxRenk::kirmizi, "Stokta Yok", sayiTr(double(k.stoktaYok)), "ürün", P::kirmizi600,
         "/depo/urunler?durum=yok"},
        // Money as everywhere: with its kuruş and the ₺ in the value's own size.
        {Ikon{0xe2bb}, DpxRenk::yesil, "Stok Değeri", crPara(k.toplamDeger), "", 0, nullptr},
        {Ikon{0xf362}, DpxRenk::mor, "Bugünkü Hareket", sayiTr(double(k.bugunHareket)), "işlem", 0,
         "/depo/hareketler"},
        {Ikon{0xf0d1}, DpxRenk::camgobegi, "Açık Transfer", sayiTr(double(k.acikTransfer)), "transfer", 0,
         "/depo/transfer"},
        {Ikon{0xf2c1}, DpxRenk::gri, "Aktif Zimmet", sayiTr(double(k.aktifZimmet)), "ürün", 0,
         "/depo/zimmet"},
    };
    QList<QWidget *> kutular;
    // Handlers capture this pointer and not the widget, so they do not depend on the card that
    // made them. The session has to outlive the tiles.
    Kapsayici *oturum = &oturum_;
    for (const Tanim &t : tanimlar) {
        // Stays empty for a tile without a route, as with the stock value.
        std::function<void()> dokun;
        if (t.rota)
            dokun = [oturum, rota = QString::fromLatin1(t.rota)] {
                ekranaGit(*oturum, rota);
            };
        kutular.append(
            new DpxKpi({.simge = t.simge,
                        .ton = t.ton,
                        .baslik = QString::fromUtf8(t.baslik),
                        .deger = t.deger,
                        .birim = QString::fromUtf8(t.birim),
                        .degerRengi = t.renk ? std::optional<QColor>(QColor::fromRgba(t.renk)) : std::nullopt,
                        .dokun = std::move(dokun)}));
    }
    kpiler_ = new PanelIzgara(kKpiEnAz, std::move(kutular));
    kpiler_->setObjectName(QStringLiteral("panelKpiler"));
    return kpiler_;
}

// The deviation strip comes before the test for an empty list, so it is shown even when there are
// no warehouses to put in a table.
QWidget *DepoPanelIcerik::depoOzetiKur(const DepoPanelVerisi &v) {
    auto *baslik =
        new DpxKartBasligi(Ikon{0xf494}, QColor::fromRgba(P::mavi600), QStringLiteral("Depo Genel Özeti"),
                           QString::number(v.depolar.size()) + QStringLiteral(" depo"));
    auto *govde = new QWidget;
    auto *d = dpxDikeyDuzen(govde, 0, {0, 0, 0, 4});
    // Cleared before the early return below, so that an empty warehouse list leaves null here and
    // not the previous record's table.
    depoTablosu_ = nullptr;
    if (v.bakiyeSapmasi) {
        auto *serit = new DepoKutu({.zemin = P::turuncu50, .kenar = P::turuncu200, .kose = 10});
        serit->setObjectName(QStringLiteral("sapmaSeridi"));
        auto *sd = dpxYatayDuzen(serit, 10, {12, 10, 12, 10});
        sd->addWidget(new IkonEtiketi(Ikon{0xf071}, 14, QColor::fromRgba(P::turuncu600)), 0, Qt::AlignTop);
        auto *yazi = depoEtiket(QString(), 12, QFont::Normal, P::sari700);
        // sapmaMetni brings HTML tags along, which have to be rendered and not printed.
        yazi->setTextFormat(Qt::RichText);
        yazi->setText(sapmaMetni(*v.bakiyeSapmasi));
        yazi->setWordWrap(true);
        sd->addWidget(yazi, 1);
        // The card's body has no side margins, so that the table can run from edge to edge. This
        // wrapper gives the strip its own.
        auto *kenar = new QWidget;
        auto *kd = dpxDikeyDuzen(kenar, -1, {16, 12, 16, 8});
        kd->addWidget(serit);
        d->addWidget(kenar);
        sapma_ = serit;
    }
    if (v.depolar.isEmpty()) {
        d->addWidget(bosGovde(QStringLiteral("Henüz depo tanımlanmamış.")));
        return kart(baslik, govde, "depoOzeti");
    }
    // "Toplam Adet" takes a little of the name's share: the total's bold figure and its unit fit
    // in it at the table's usual width beside the barcode station.
    auto *tablo =
        new DpxTablo({DpxSutun::esnek(QStringLiteral("Depo"), 23),
                      DpxSutun::esnek(QStringLiteral("Ürün Çeşidi"), 11, true),
                      DpxSutun::esnek(QStringLiteral("Toplam Adet"), 15, true),
                      DpxSutun::esnek(QStringLiteral("Stok Değeri"), 17, true),
                      DpxSutun::esnek(QStringLiteral("Kapasite Kullanımı"), 16),
                      DpxSutun::sabit(QStringLiteral("Durum"), 70), DpxSutun::sabit(QString(), 86, true)},
                     720);
    tablo->setObjectName(QStringLiteral("depoTablosu"));
    QList<DpxSatir> satirlar;
    // Runs parallel to the rows: each pass of the loop appends one row and one opacity, 1.0 for an
    // active warehouse and 0.6 for a passive one. Skipping a row without its opacity would shift
    // the fading onto the wrong lines.
    QList<double> opakliklar;
    Kapsayici *oturum = &oturum_;
    const auto duzenle = duzenle_;
    for (const DepoSatiri &r : v.depolar) {
        const QString rota = depoRotasi(r.id);
        // Shared by the warehouse's name and the open button at the end of the row, so both lead
        // to the same page.
        const auto ac = [oturum, rota] {
            ekranaGit(*oturum, rota);
        };
        DpxHucreSatiri alt{DpxParca::simge(Ikon{0xf3c5}, QColor::fromRgba(P::gri400), 10),
                           DpxParca::metin(depoKonumMetni(r.ilce, r.sehir), gri(11.5))};
        // The dot, the person icon and the name come as one group; without a responsible person
        // the line ends after the location.
        if (!r.sorumluKisi.isEmpty()) {
            alt.append(DpxParca::metin(QStringLiteral("·"), gri(11.5)));
            alt.append(DpxParca::simge(Ikon{0xf007}, QColor::fromRgba(P::gri400), 10));
            alt.append(DpxParca::metin(r.sorumluKisi, gri(11.5)));
        }
        const DpxHucre depo = DpxHucre::satirlar({{depoKaresi(), DpxParca::ad(r.ad, ac, QFont::Bold)}, alt});
        QList<DpxHucreSatiri> adet{sayiBirim(sayiTr(r.toplamMiktar), QStringLiteral("adet"))};
        // A second, red line under the quantity, added just when the count is above zero: a count
        // of 3 reads "3 negatif".
        if (r.negatifSayisi > 0)
            adet.append({DpxParca::metin(QString::number(r.negatifSayisi) + QStringLiteral(" negatif"),
                                         depoYaziStili(11, QFont::Bold, P::kirmizi600))});
        // The missing value carries meaning in dolulukHucresi: a warehouse without a capacity says
        // so in words, while one with a capacity but no percentage gets a dash.
        const std::optional<QString> not_ =
            r.kapasiteAdet
                ? std::optional<QString>(sayiTr(double(*r.kapasiteAdet)) + QStringLiteral(" adet kapasite"))
                : std::nullopt;
        // The pill has no colours of its own for warehouses: an active one borrows those of the
        // "giris" key, a passive one the "muted" ones.
        const auto [arka, yazi] =
            DpxPill::pillRenkleri(r.aktif ? QStringLiteral("giris") : QStringLiteral("muted"));
        DpxHucreSatiri eylemler;
        // The edit button needs both the write right and a function to call; the open button after
        // it has no such condition.
        if (v.yazabilir && duzenle) {
            // r refers into the record, which may be gone by the time of the click, so the button
            // keeps its own copy of the row.
            const DepoSatiri satir = r;
            eylemler.append(DpxParca::dugme({.etiket = {},
                                             .simge = Ikon{0xf304},
                                             .eylem = [duzenle, satir] { duzenle(satir); },
                                             .ipucu = QStringLiteral("Depoyu düzenle"),
                                             .renk = QColor::fromRgba(P::gri600),
                                             .ic = {8, 6, 8, 6}}));
        }
        eylemler.append(DpxParca::dugme({.etiket = {},
                                         .simge = Ikon{0xf08e},
                                         .eylem = ac,
                                         .ipucu = QStringLiteral("Depoyu aç"),
                                         .renk = QColor::fromRgba(P::gri600),
                                         .ic = {8, 6, 8, 6}}));
        satirlar.append(
            {depo, DpxHucre::satirlar({sayiBirim(sayiTr(double(r.kartSayisi)), QStringLiteral("çeşit"))}),
             DpxHucre::satirlar(adet),
             DpxHucre::metin(sayiTr(r.stokDegeri, 2) + QStringLiteral(" ₺"),
                             depoYaziStili(0, QFont::Bold, 0)),
             dolulukHucresi(r.doluluk, r.dolulukSinif, not_),
             DpxHucre::pill({.metin = r.aktif ? QStringLiteral("Aktif") : QStringLiteral("Pasif"),
                             .arka = arka,
                             .yazi = yazi,
                             .ikon = {}}),
             DpxHucre::satirlar({eylemler})});
        opakliklar.append(r.aktif ? 1.0 : 0.6);
    }
    const DepoToplam &t = v.depoToplam;
    // The totals come ready in the record and are not summed here. The cells follow the table's
    // seven columns, the last two blank because status and buttons have no total. When there is no
    // overall percentage, the dash passed as the note makes the capacity cell show a dash instead
    // of "Kapasite girilmemiş".
    const DpxSatir toplam{
        QStringLiteral("TOPLAM"),
        DpxHucre::satirlar({sayiBirim(sayiTr(double(t.kartSayisi)), QStringLiteral("çeşit"))}),
        DpxHucre::satirlar({sayiBirim(sayiTr(t.toplamMiktar), QStringLiteral("adet"))}),
        sayiTr(t.stokDegeri, 2) + QStringLiteral(" ₺"),
        dolulukHucresi(t.doluluk, t.dolulukSinif,
                       t.doluluk
                           ? std::optional<QString>(QStringLiteral("yalnız kapasitesi girilmiş depolar"))
                           : std::optional<QString>(QStringLiteral("—"))),
        DpxHucre(),
        DpxHucre()};
    tablo->satirlariAyarla(std::move(satirlar), toplam, std::move(opakliklar));
    depoTablosu_ = tablo;
    d->addWidget(tablo);
    return kart(baslik, govde, "depoOzeti");
}

// Called for records with the write right. Three tiles send a request to the barcode station and
// two open a page.
QWidget *DepoPanelIcerik::hizliKur() {
    Kapsayici *oturum = &oturum_;
    // Returns the click handler for a station tile, with the type copied into it. "giris" and
    // "cikis" are passed on as the type; the general barcode tile passes none.
    const auto istasyon = [oturum](std::optional<QString> tip) {
        return [oturum, tip] {
            istasyonIstegiProvider(*oturum).ac(tip);
        };
    };
    const auto git = [oturum](const char *rota) {
        return [oturum, r = QString::fromLatin1(rota)] {
            ekranaGit(*oturum, r);
        };
    };
    QList<QWidget *> kutular{
        new HizliDugme(Ikon{0xf090}, P::yesil700, QStringLiteral("Hızlı Ürün Girişi"),
                       QStringLiteral("Barkod okutarak mal kabul"), istasyon(QStringLiteral("giris"))),
        new HizliDugme(Ikon{0xf08b}, P::kirmizi600, QStringLiteral("Hızlı Ürün Çıkışı"),
                       QStringLiteral("Barkod okutarak veriliş"), istasyon(QStringLiteral("cikis"))),
        new HizliDugme(Ikon{0xf02a}, P::mor700, QStringLiteral("Barkod ile İşlem"),
                       QStringLiteral("İstasyonu aç ve odaklan"), istasyon(std::nullopt)),
        new HizliDugme(Ikon{0xf362}, P::mavi600, QStringLiteral("Transfer Oluştur"),
                       QStringLiteral("Depolar arası aktarım"), git("/depo/transfer")),
        new HizliDugme(Ikon{0xf46c}, P::amber600, QStringLiteral("Sayım Başlat"),
                       QStringLiteral("Depo sayımı"), git("/depo/sayim")),
    };
    hizli_ = new PanelIzgara(kHizliEnAz, std::move(kutular));
    hizli_->setObjectName(QStringLiteral("hizliIslemler"));
    return hizli_;
}

QWidget *DepoPanelIcerik::kritikKur(const QList<KritikUrun> &kritik) {
    Kapsayici *oturum = &oturum_;
    auto *tumu = new DpxBaglanti(QStringLiteral("Tümünü gör →"), [oturum] {
        ekranaGit(*oturum, QStringLiteral("/depo/urunler?durum=kritik"));
    });
    auto *baslik =
        new DpxKartBasligi(Ikon{0xf071}, QColor::fromRgba(P::kehribar), QStringLiteral("Kritik Stok"),
                           QStringLiteral("(min. stok altı)"), tumu);
    // Cleared first so that an empty list, which returns without a table, leaves null. The
    // distribution and movement cards do the same with their ring and table.
    kritikTablosu_ = nullptr;
    if (kritik.isEmpty())
        return kart(baslik, bosGovde(QStringLiteral("Kritik seviyede ürün yok.")), "kritikStok");
    auto *tablo = new DpxTablo({DpxSutun::esnek(QStringLiteral("Ürün"), 40),
                                DpxSutun::esnek(QStringLiteral("Depo"), 20),
                                DpxSutun::esnek(QStringLiteral("Mevcut"), 13, true),
                                DpxSutun::esnek(QStringLiteral("Min."), 10, true),
                                DpxSutun::esnek(QStringLiteral("Eksik"), 10, true)},
                               460);
    tablo->setObjectName(QStringLiteral("kritikTablosu"));
    // Opening a product card waits on a window, and this widget may be gone before it closes. The
    // guarded pointer lets kartiAc notice that.
    QPointer<QWidget> baglam(this);
    QList<DpxSatir> satirlar;
    for (const KritikUrun &u : kritik) {
        const qint64 id = u.id;
        QList<DpxHucreSatiri> urun{{DpxParca::ad(
            u.ad, [baglam, oturum, id] { kartiAc(baglam, oturum, id); }, QFont::DemiBold)}};
        // Products without a code get a single line instead of an empty second one.
        if (!u.kod.isEmpty())
            urun.append({DpxParca::metin(u.kod, gri(11))});
        // A product with no warehouse name is shown as "Dağıtılmamış". The shortage is printed as
        // the record gives it, not worked out from the two figures before it.
        satirlar.append(
            {DpxHucre::satirlar(std::move(urun)),
             DpxHucre::metin(u.depoAd.isEmpty() ? QStringLiteral("Dağıtılmamış") : u.depoAd, gri(12)),
             DpxHucre::satirlar({sayiBirim(sayiTr(u.mevcutMiktar), u.birim)}),
             DpxHucre::metin(sayiTr(u.minStok), gri(12)),
             DpxHucre::metin(sayiTr(u.eksik), depoYaziStili(0, QFont::Bold, P::kirmizi600))});
    }
    tablo->satirlariAyarla(std::move(satirlar));
    kritikTablosu_ = tablo;
    return kart(baslik, tabloGovdesi(tablo), "kritikStok");
}

// Builds the ring with the total in its hole, and a legend next to it. It runs again when the
// slices or the total change; otherwise ayarla keeps the card made here.
QWidget *DepoPanelIcerik::dagilimKur(const QList<DagilimDilimi> &dilimler, double toplam) {
    auto *baslik = new DpxKartBasligi(Ikon{0xf200}, QColor::fromRgba(P::mor600),
                                      QStringLiteral("Stok Dağılımı"), QStringLiteral("(depo bazlı)"));
    halka_ = nullptr;
    if (dilimler.isEmpty())
        return kart(baslik, bosGovde(QStringLiteral("Depolara dağıtılmış stok değeri yok.")), "stokDagilimi");
    auto *govde = new QWidget;
    auto *duzen = new SarmaliDuzen(18, 14, false, govde);
    duzen->setContentsMargins(16, 14, 16, 16);
    duzen->satirHizasiAyarla(SarmaliDuzen::SatirHizasi::orta);
    auto *halka = new HalkaGrafigi(govde);
    halka->setObjectName(QStringLiteral("dagilimHalkasi"));
    // Fixed, because the room for the total is computed from this same diameter.
    halka->setFixedSize(kHalka, kHalka);
    halka->dilimleriAyarla(panelHalkaDilimleri(dilimler));
    // The labels lie in a layout on the ring itself, and equal stretches above and below hold them
    // in the middle of the hole.
    auto *orta = dpxDikeyDuzen(halka, 0);
    orta->addStretch();
    // The total stands in the ring's hole: a long amount gets a smaller type rather than run
    // over the arcs.
    const QString toplamMetni = sayiTr(toplam) + QStringLiteral(" ₺");
    // Starts at 16 and goes down by 0.5 until the text fits the 66 px hole. It stops at 9 even if
    // the text is still wider, which bounds the loop at 14 steps.
    qreal boyut = 16;
    while (boyut > 9 &&
           QFontMetricsF(dpxYazi(boyut, QFont::Bold)).horizontalAdvance(toplamMetni) > kHalkaBosluk)
        boyut -= 0.5;
    auto *tutar = depoEtiket(toplamMetni, boyut, QFont::Bold, P::gri900, halka);
    tutar->setObjectName(QStringLiteral("dagilimToplami"));
    tutar->setAlignment(Qt::AlignCenter);
    auto *yazi = depoEtiket(QStringLiteral("TOPLAM"), 10, QFont::Bold, P::gri500, halka);
    QFont aralikli = yazi->font();
    aralikli.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    yazi->setFont(aralikli);
    yazi->setAlignment(Qt::AlignCenter);
    orta->addWidget(tutar);
    orta->addWidget(yazi);
    orta->addStretch();
    duzen->addWidget(halka);
    halka_ = halka;

    auto *lejant = new QWidget(govde);
    lejant->setObjectName(QStringLiteral("dagilimLejanti"));
    lejant->setMinimumWidth(160);
    lejant->setMaximumWidth(260);
    auto *ld = dpxDikeyDuzen(lejant, 8);
    // Goes through the slices in the order the ring drew them, since the index picks the colour in
    // both places.
    for (int i = 0; i < dilimler.size(); ++i) {
        const DagilimDilimi &s = dilimler.at(i);
        auto *satir = dpxYatayDuzen(nullptr, 7);
        auto *kare = new QWidget;
        kare->setFixedSize(9, 9);
        kare->setStyleSheet(QStringLiteral("background: %1; border-radius: 2px;")
                                .arg(panelDilimRengi(i).name(QColor::HexArgb)));
        satir->addWidget(kare);
        auto *ad = new DepoKisaEtiket(12.5, QFont::Bold, P::gri900);
        ad->metinAyarla(s.ad);
        satir->addWidget(ad, 1);
        // This is the share as received. The last arc is stretched to close the ring, so it can
        // differ slightly from its figure: after two shares of 33.3 a third one reads 33.3 here
        // but covers 33.4.
        satir->addWidget(depoEtiket(sayiTr(s.pay, 1) + u'%', 11.5, QFont::Normal, P::gri500));
        ld->addLayout(satir);
        auto *deger = depoEtiket(sayiTr(s.deger) + QStringLiteral(" ₺"), 11.5, QFont::Normal, P::gri500);
        // The 9 px square and the 7 px gap make 16, so the amount starts right under the name.
        deger->setContentsMargins(16, 0, 0, 0);
        ld->addWidget(deger);
    }
    // Has to follow the loop, because the hint depends on the rows. A hint of 120 becomes 160 and
    // one of 300 becomes 260; the fixed width then replaces the minimum and maximum set above.
    lejant->setFixedWidth(std::clamp(lejant->sizeHint().width(), 160, 260));
    duzen->addWidget(lejant);
    return kart(baslik, govde, "stokDagilimi");
}

// Lists the movements in the order the record has them, without sorting or cutting the list.
QWidget *DepoPanelIcerik::hareketlerKur(const QList<DepoHareketi> &hareketler) {
    Kapsayici *oturum = &oturum_;
    auto *tumu = new DpxBaglanti(QStringLiteral("Tümü →"),
                                 [oturum] { ekranaGit(*oturum, QStringLiteral("/depo/hareketler")); });
    auto *baslik = new DpxKartBasligi(Ikon{0xf1da}, QColor::fromRgba(P::mavi600),
                                      QStringLiteral("Son Hareketler"), QString(), tumu);
    hareketTablosu_ = nullptr;
    if (hareketler.isEmpty())
        return kart(baslik, bosGovde(QStringLiteral("Henüz hareket yok.")), "sonHareketler");
    auto *tablo = new DpxTablo(
        {DpxSutun::esnek(QStringLiteral("Ürün"), 44), DpxSutun::esnek(QStringLiteral("Tip"), 14),
         DpxSutun::esnek(QStringLiteral("Miktar"), 12, true),
         DpxSutun::esnek(QStringLiteral("Kullanıcı"), 16), DpxSutun::esnek(QStringLiteral("Tarih"), 12)},
        640);
    tablo->setObjectName(QStringLiteral("hareketTablosu"));
    QList<DpxSatir> satirlar;
    for (const DepoHareketi &h : hareketler) {
        QList<DpxHucreSatiri> urun{{DpxParca::metin(h.kartAd.isEmpty() ? QStringLiteral("—") : h.kartAd,
                                                    depoYaziStili(0, QFont::DemiBold, P::gri900))}};
        // The reason for an issue takes precedence over the source label. If both are empty, the
        // product cell keeps one line.
        const QString ikinci = h.verilisNedeni.isEmpty() ? h.kaynakEtiketi : h.verilisNedeni;
        if (!ikinci.isEmpty())
            urun.append({DpxParca::metin(ikinci, gri(11))});
        // Trimming removes the blank that an empty unit would leave after the quantity. A missing
        // product or user name shows as a dash, so the cells do not look unfilled.
        satirlar.append({DpxHucre::satirlar(std::move(urun)),
                         DpxHucre::pill(DpxPill::hareketTipi(h.hareketTipi)),
                         (sayiTr(h.miktar) + u' ' + h.birim).trimmed(),
                         DpxHucre::metin(h.kullanici.isEmpty() ? QStringLiteral("—") : h.kullanici, gri(12)),
                         DpxHucre::metin(hareketSaati(h.createdAt), gri(12))});
    }
    tablo->satirlariAyarla(std::move(satirlar));
    hareketTablosu_ = tablo;
    return kart(baslik, tabloGovdesi(tablo), "sonHareketler");
}

} // namespace tarvix
