/*
 * Builds the home page's cards: the sales channels, the user's shortcuts and the stock warnings.
 * Each card is an AnaKart, which gives the frame, the heading row and a vertical layout that the
 * rest is added to. The channel tiles sit in AnaIzgara, which measures and places them with one
 * routine, so the height it reports matches what it draws. The stock card feeds one model from the
 * chosen tab and paints its rows with its own delegate. Click handlers keep a reference to the
 * session, so the session must outlive the cards.
 */
#include "app/ekranlar/ana_sayfa/ana_sayfa_kartlari.h"

#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/ekranlar/ana_sayfa/ana_sayfa_bicim.h"
#include "app/ekranlar/ana_sayfa/ana_sayfa_ikonlari.h"
#include "app/ekranlar/baglanti_ac.h"
#include "app/ekranlar/ortak/urun_kaynagi.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_sekme_seridi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/kit/pazaryeri_logosu.h"
#include "app/kit/sarmali_duzen.h"
#include "app/tarvix_shared/core/utils/format.h"
#include "app/kit/dpx_yazi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QLoggingCategory>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

#include <algorithm>

namespace tarvix {

Q_LOGGING_CATEGORY(lcAnaSayfa, "tarvix.ana_sayfa")

namespace {

using namespace Tema::Palet;

// Used both by the row painter's size hint and by the stock list's fixed height. The two must
// agree, because the list has no scroll bars and would cut off rows that turned out taller.
constexpr int kSatirYuksekligi = 52;

QLabel *etiket(const QString &metin, QRgb renk, int punto, bool kalin, QWidget *ust) {
    return dpxPikselEtiketi(metin, punto, kalin ? QFont::Bold : QFont::Normal, renk, ust);
}

// The colours go in as background, text and border, in that order.
QString hapStili(QRgb zemin, QRgb yazi, QRgb kenar) {
    return QStringLiteral("QLabel { background: %1; color: %2; border: 1px solid %3; border-radius: 9px;"
                          " padding: 1px 8px; }")
        .arg(Tema::stilRengi(zemin), Tema::stilRengi(yazi), Tema::stilRengi(kenar));
}

// A channel card's part that reacts to a click.
class TiklanirKart : public QFrame {
public:
    TiklanirKart(std::function<void()> eylem, QWidget *ust) : QFrame(ust), eylem_(std::move(eylem)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // The action runs only if the left button is let go over the card, so a press can be called
    // off by dragging away first. It is the last statement, so nothing here touches the card once
    // the action has run.
    void mouseReleaseEvent(QMouseEvent *olay) override {
        QFrame::mouseReleaseEvent(olay);
        if (eylem_ && olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()))
            eylem_();
    }

private:
    std::function<void()> eylem_;
};

QWidget *kanalKarti(Kapsayici &oturum, const AnaKanalTanimi &t, const AnaKanal &k, QWidget *ust) {
    // The route is copied into the handler, since the definition belongs to the caller's list and
    // may be gone by the time of the click.
    auto *kart = new TiklanirKart([&oturum, yol = t.merkez] { ekranaGit(oturum, yol); }, ust);
    kart->setObjectName(QStringLiteral("kanal_") + t.kod);
    const AnaKanalHali hal = anaKanalHali(k);
    const QRgb ton = hal == AnaKanalHali::kritik     ? kirmizi600
                     : hal == AnaKanalHali::bekliyor ? amber600
                                                     : yesil600;
    const QRgb kenar = hal == AnaKanalHali::kritik     ? kirmizi200
                       : hal == AnaKanalHali::bekliyor ? amber200
                                                       : gri200;
    // The rule is tied to the object name, so the border does not spread to the labels inside. The
    // name must therefore be set before this line and be valid in a style selector.
    kart->setStyleSheet(
        QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 10px; }")
            .arg(kart->objectName(), Tema::stilRengi(beyaz), Tema::stilRengi(kenar)));
    auto *d = new QVBoxLayout(kart);
    d->setContentsMargins(12, 10, 12, 10);
    d->setSpacing(6);
    // The name and the status side by side while both fit whole, else the status under the name
    // ("Web Sitesi" beside "İşlem bekliyor" in a quarter of the home's width).
    auto *ilkSatir = new QWidget(kart);
    auto *sarma = new SarmaliDuzen(8, 4, true, ilkSatir);
    sarma->satirHizasiAyarla(SarmaliDuzen::SatirHizasi::orta);
    auto *ad = new QWidget(ilkSatir);
    auto *ilk = new QHBoxLayout(ad);
    ilk->setContentsMargins(0, 0, 0, 0);
    ilk->setSpacing(6);
    // A marketplace's own picture, 22 high, stands for its name (kept as the tooltip); the
    // program's square marks stand beside it.
    const QPixmap resim = pazaryeriLogosu(t.kod, 22, kart->devicePixelRatioF());
    // A picture wider than it is high, say 88 by 22, replaces the name; a 22 by 22 one does not.
    // Without a picture this is false and the name is written, so a card always has one of the
    // two.
    const bool adYerine = !resim.isNull() && resim.width() > resim.height();
    if (!resim.isNull()) {
        auto *logo = new QLabel(kart);
        logo->setObjectName(QStringLiteral("logo"));
        // The size is in logical pixels: a bitmap 44 pixels high with a ratio of 2 takes 22 on
        // screen.
        logo->setFixedSize(resim.deviceIndependentSize().toSize());
        logo->setPixmap(resim);
        logo->setToolTip(t.etiket);
        ilk->addWidget(logo, 0, Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (!adYerine)
        ilk->addWidget(etiket(t.etiket, gri900, 14, true, kart));
    const QString halMetni = hal == AnaKanalHali::kritik     ? QStringLiteral("Kritik")
                             : hal == AnaKanalHali::bekliyor ? QStringLiteral("İşlem bekliyor")
                                                             : QStringLiteral("Normal");
    sarma->addWidget(ad);
    // A normal channel's status stays grey, so colour appears only where something needs doing.
    sarma->addWidget(
        etiket(QStringLiteral("● ") + halMetni, hal == AnaKanalHali::normal ? gri500 : ton, 12, false, kart));
    d->addWidget(ilkSatir);
    auto *sayilar = new QHBoxLayout;
    // Adds one caption with its number below it. The equal stretch gives both counters half of the
    // card's width.
    const auto sayac = [&](const QString &ad, qint64 n, QRgb renk) {
        auto *s = new QVBoxLayout;
        s->setSpacing(0);
        s->addWidget(etiket(ad, gri500, 11, false, kart));
        QLabel *deger = etiket(formatInt(n), renk, 18, true, kart);
        deger->setObjectName(QStringLiteral("sayi"));
        s->addWidget(deger);
        sayilar->addLayout(s, 1);
    };
    sayac(QStringLiteral("Bugün"), k.bugun, gri900);
    sayac(QStringLiteral("Kargo bekleyen"), k.bekleyen, hal == AnaKanalHali::normal ? gri900 : ton);
    d->addLayout(sayilar);
    // No value means there is no sync time to show, and the line then says that the sync is
    // awaited.
    const std::optional<QString> sync = anaSonSync(k.sonSync);
    QLabel *son = etiket(sync ? QStringLiteral("Son senkron ") + *sync : QStringLiteral("Senkron bekleniyor"),
                         gri500, 11, false, kart);
    son->setObjectName(QStringLiteral("senkron"));
    d->addWidget(son);
    return kart;
}

} // namespace

// The policy announces that the height depends on the width; without that flag a parent layout
// would not ask heightForWidth() and could cut the lower rows.
AnaIzgara::AnaIzgara(int enAz, int aralik, bool siga, QWidget *ust)
    : QWidget(ust), enAz_(enAz), aralik_(aralik), siga_(siga) {
    QSizePolicy p(QSizePolicy::Preferred, QSizePolicy::Preferred);
    p.setHeightForWidth(true);
    setSizePolicy(p);
}

// Takes the tile as a child and has the parent layout measure again. The tile is not placed here;
// that happens in resizeEvent().
void AnaIzgara::ekle(QWidget *oge) {
    oge->setParent(this);
    ogeler_.append(oge);
    updateGeometry();
}

int AnaIzgara::sutunSayisi(int genislik) const {
    // A row of n tiles has n - 1 gaps, so one gap is added to the width before dividing. With
    // tiles of at least 190 and gaps of 12, a width of 600 gives 612 / 202 = 3 columns. The lower
    // bound of 1 keeps a very narrow grid at one column and the divisions by the count valid.
    int c = std::clamp((genislik + aralik_) / (enAz_ + aralik_), 1, 99);
    if (siga_) {
        // Counted as at least 1, so that an empty grid does not bring the column count down to 0.
        const int adet = std::max(1, int(ogeler_.size()));
        c = std::min(c, adet);
        // Rows as even as the columns allow: four tiles where three fit are two rows of two, not
        // three and one left alone at a third of the width, its caption cut.
        const int satir = (adet + c - 1) / c;
        // Both steps round up. Four tiles with room for three: (4 + 2) / 3 = 2 rows, then (4 + 1)
        // / 2 = 2 columns. Five tiles with room for four: 2 rows, then 3 columns.
        c = (adet + satir - 1) / satir;
    }
    return c;
}

// Walks the rows at the given width and returns the total height; the tiles are moved only when
// uygula is set. Measuring and placing share this code so that they cannot drift apart.
int AnaIzgara::yerlestir(int genislik, bool uygula) const {
    const int c = sutunSayisi(genislik);
    // What is left after the gaps, split evenly: at 600 with 3 columns it is (600 - 24) / 3 = 192.
    // The pixels lost in the division stay empty at the right edge.
    const int hucre = std::max(0, (genislik - (c - 1) * aralik_) / c);
    int y = 0;
    for (qsizetype i = 0; i < ogeler_.size(); i += c) {
        // A tile whose lines wrap (a channel's name and status) is as tall as it is at the width.
        int yukseklik = 0;
        for (qsizetype j = i; j < std::min(i + c, ogeler_.size()); ++j) {
            QWidget *oge = ogeler_[j];
            // The minimum hint is a floor, in case the height reported for this width is smaller
            // than the tile can bear.
            yukseklik = std::max(yukseklik,
                                 oge->hasHeightForWidth()
                                     ? std::max(oge->heightForWidth(hucre), oge->minimumSizeHint().height())
                                     : oge->sizeHint().height());
        }
        // A second pass, because the row's height is known only after all its tiles were measured;
        // each tile then gets that same height.
        if (uygula)
            for (qsizetype j = i; j < std::min(i + c, ogeler_.size()); ++j)
                ogeler_[j]->setGeometry(int(j - i) * (hucre + aralik_), y, hucre, yukseklik);
        y += yukseklik + aralik_;
    }
    // Every row added a gap below itself, so the last one is taken off again. An empty grid has no
    // such gap and is 0 high.
    return ogeler_.isEmpty() ? 0 : y - aralik_;
}

int AnaIzgara::heightForWidth(int genislik) const {
    return yerlestir(genislik, false);
}

QSize AnaIzgara::sizeHint() const {
    // Before the grid has a real width, the hint is worked out for at least one column of the
    // smallest size.
    const int g = std::max(width(), enAz_);
    return {g, heightForWidth(g)};
}

void AnaIzgara::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    // Only the width counts here: the rows keep their measured heights even if the widget was
    // given more or less height.
    yerlestir(width(), true);
}

// The layout is made on the card itself and so belongs to it. The style selects by the object
// name, so a card that is renamed loses its background and border.
AnaKart::AnaKart(QWidget *ust) : QFrame(ust), icerik_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("anaKart"));
    setStyleSheet(
        QStringLiteral("QFrame#anaKart { background: %1; border: 1px solid %2; border-radius: 12px; }")
            .arg(Tema::stilRengi(beyaz), Tema::stilRengi(gri200)));
    icerik_->setContentsMargins(16, 14, 16, 14);
    icerik_->setSpacing(12);
}

// Appends the heading to the content layout, so it has to be called before anything else is added
// to stand on top. The action widgets are taken into the card's layout and belong to the card from
// then on.
void AnaKart::basEkle(const QString &baslik, const QString &altBaslik, const QList<QWidget *> &eylemler,
                      bool cizgi) {
    auto *bas = new QHBoxLayout;
    auto *metinler = new QVBoxLayout;
    metinler->setSpacing(2);
    metinler->addWidget(etiket(baslik, gri900, 15, true, this));
    if (!altBaslik.isEmpty()) {
        QLabel *alt = etiket(altBaslik, gri500, 12, false, this);
        alt->setWordWrap(true);
        metinler->addWidget(alt);
    }
    // The stretch gives the texts all the spare width and pushes the actions to the right edge.
    bas->addLayout(metinler, 1);
    bas->setSpacing(8);
    for (QWidget *e : eylemler)
        bas->addWidget(e, 0, Qt::AlignTop);
    icerik_->addLayout(bas);
    if (cizgi) {
        // The line is a plain frame one pixel high whose background is its colour.
        auto *c = new QFrame(this);
        c->setFixedHeight(1);
        c->setStyleSheet(QStringLiteral("background: %1;").arg(Tema::stilRengi(gri200)));
        icerik_->addWidget(c);
    }
}

// Reads the data only while building; later changes need a new card. A channel counts as connected
// when the data has an entry for its code, even if all its numbers are 0.
AnaKart *anaEticaretKarti(Kapsayici &oturum, const AnaSayfaVerisi &v, QWidget *ust) {
    auto *kart = new AnaKart(ust);
    kart->setObjectName(QStringLiteral("anaKart"));
    const QList<AnaKanalTanimi> sira = anaKanalSirasi(v);
    QList<AnaKanalTanimi> bagli, bagliDegil;
    // Both lists keep the order of anaKanalSirasi(), as the loop only deals its items out to one
    // or the other.
    for (const AnaKanalTanimi &t : sira)
        (v.kanallar.contains(t.kod) ? bagli : bagliDegil).append(t);

    auto *panel = new DpxDugme({.etiket = QStringLiteral("Mağaza Paneli"),
                                .simge = Ikon{0xf54e},
                                .eylem = [] { siteyiAc(QStringLiteral("/magaza")); },
                                .ic = {10, 5, 10, 5}},
                               kart);
    auto *siparisler = new DpxDugme(
        {.etiket = QStringLiteral("Siparişler ▾"), .simge = Ikon{0xf07a}, .ic = {10, 5, 10, 5}}, kart);
    siparisler->setObjectName(QStringLiteral("siparisMenusu"));
    auto *menu = new QMenu(siparisler);
    // With nothing connected the menu offers the whole catalogue instead of opening empty. The
    // number is added only when orders wait: 3 of them give the name followed by "(3)".
    for (const AnaKanalTanimi &t : bagli.isEmpty() ? anaKanalKatalogu() : bagli) {
        const qint64 bekleyen = v.kanallar.value(t.kod).bekleyen;
        const QString ad = bekleyen > 0 ? QStringLiteral("%1  (%2)").arg(t.etiket).arg(bekleyen) : t.etiket;
        menu->addAction(ad, siparisler, [&oturum, yol = t.siparisler] { ekranaGit(oturum, yol); });
    }
    // popup() returns at once, so the click handler does not block while the menu is open. The
    // menu is a child of the button and goes away with it; it opens 6 pixels below the button's
    // lower edge.
    QObject::connect(siparisler, &QAbstractButton::clicked, siparisler, [siparisler, menu] {
        menu->popup(siparisler->mapToGlobal(QPoint(0, siparisler->height() + 6)));
    });
    kart->basEkle(QStringLiteral("E-Ticaret Operasyonları"),
                  QStringLiteral("Pazaryerlerine göre bugün gelen sipariş ve bekleyen kargo."),
                  {panel, siparisler}, true);

    if (bagli.isEmpty()) {
        kart->icerik()->addWidget(
            etiket(QStringLiteral("Henüz bağlı pazaryeri yok."), gri500, 13, false, kart));
    } else {
        // Evening out the rows is off here, so a single channel at a width of 600 keeps a 192
        // pixel cell instead of growing over the whole card.
        auto *izgara = new AnaIzgara(190, 12, false, kart);
        izgara->setObjectName(QStringLiteral("kanallar"));
        for (const AnaKanalTanimi &t : bagli)
            izgara->ekle(kanalKarti(oturum, t, v.kanallar.value(t.kod), izgara));
        kart->icerik()->addWidget(izgara);
    }
    if (!bagliDegil.isEmpty()) {
        auto *satir = new QWidget(kart);
        satir->setObjectName(QStringLiteral("bagliDegil"));
        auto *d = new SarmaliDuzen(6, 6, false, satir);
        d->setContentsMargins(0, 0, 0, 0);
        d->addWidget(etiket(QStringLiteral("Bağlı değil:"), gri500, 12, false, satir));
        for (const AnaKanalTanimi &t : bagliDegil) {
            QLabel *hap = etiket(t.etiket, gri600, 12, false, satir);
            hap->setStyleSheet(hapStili(beyaz, gri600, gri300));
            d->addWidget(hap);
        }
        kart->icerik()->addWidget(satir);
    }
    return kart;
}

// In-app shortcuts go by their target and the others by their address; the field that does not
// apply is not looked at. A blank in-app target does nothing, without a log line.
void anaKisayolAc(Kapsayici &oturum, const AnaKisayol &k) {
    if (k.ic) {
        if (!k.hedef.trimmed().isEmpty())
            tklBaglantiAc(oturum, k.hedef.trimmed());
        return;
    }
    const QString url = k.url.trimmed();
    // An empty address would be the panel's start page; a shortcut without one opens nothing.
    if (url.isEmpty() || !siteAdresi(url)) {
        // Cut to 200 characters, so that a very long address does not flood the log.
        qCWarning(lcAnaSayfa) << "kısayol adresi açılmadı:" << url.left(200);
        return;
    }
    siteyiAc(url);
}

// Creates one button per shortcut but gives them no width; resizeEvent() does that once the card's
// own width is known.
AnaKisayolKarti::AnaKisayolKarti(Kapsayici &oturum, const QList<AnaKisayol> &kisayollar, QWidget *ust)
    : AnaKart(ust) {
    auto *duzenle = new DpxDugme({.etiket = QStringLiteral("Düzenle"),
                                  .simge = Ikon{0xf304},
                                  .eylem = [] { siteyiAc(QStringLiteral("/dashboard")); },
                                  .ic = {8, 4, 8, 4}},
                                 this);
    basEkle(QStringLiteral("KISAYOLLAR"), QString(), {duzenle}, false);
    if (kisayollar.isEmpty()) {
        QLabel *bos =
            etiket(QStringLiteral("Henüz kısayol eklemediniz. Düzenle’ye tıklayıp kendi hızlı erişim "
                                  "düğmelerinizi oluşturun."),
                   gri500, 12, false, this);
        bos->setWordWrap(true);
        icerik()->addWidget(bos);
        // Leaves both lists empty, so the loop in resizeEvent() has nothing to do.
        return;
    }
    auto *alan = new QWidget(this);
    // The buttons' widths follow the card, so the card's width must not follow them.
    QSizePolicy yer(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The buttons wrap, so the area must be asked for its height at the width it gets, or the
    // wrapped rows would have no room.
    yer.setHeightForWidth(true);
    alan->setSizePolicy(yer);
    auto *d = new SarmaliDuzen(8, 8, false, alan);
    d->setContentsMargins(0, 0, 0, 0);
    for (const AnaKisayol &k : kisayollar) {
        auto *b = new QPushButton(alan);
        b->setObjectName(QStringLiteral("kisayol"));
        const Ikon simge = anaSayfaIkonu(k.ikon);
        b->setText(k.baslik);
        b->setToolTip(k.baslik);
        QFont f = b->font();
        f.setPixelSize(13);
        f.setBold(true);
        f.setCapitalization(QFont::MixedCase);
        b->setFont(f);
        // A colour that cannot be read falls back on its own: blue for the ground, white for the
        // text.
        const QColor zemin = anaRenkOku(k.renk).value_or(QColor(mavi600));
        const QColor yazi = anaRenkOku(k.metinRenk).value_or(QColor(beyaz));
        // The glyph as a picture: the icon font also has letters, which must not take the title.
        const qreal oran = b->devicePixelRatioF();
        // Made in device pixels: at a ratio of 1.5 the bitmap is 24 by 24, yet it is drawn on and
        // shown as 16 by 16, which keeps the glyph sharp.
        QPixmap resim(QSize(16, 16) * oran);
        resim.setDevicePixelRatio(oran);
        resim.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixmap is copied into the icon; a pixmap
            // should not be copied while it is still being painted on.
            QPainter p(&resim);
            ikonCiz(p, QRectF(0, 0, 16, 16), simge, 13, yazi);
        }
        b->setIcon(QIcon(resim));
        // The hover colour moves each channel 7 percent of the way to white: 0.5 becomes 0.535,
        // and 1 stays 1, so it cannot leave the valid range.
        const QColor acik = QColor::fromRgbF(zemin.redF() + (1 - zemin.redF()) * 0.07,
                                             zemin.greenF() + (1 - zemin.greenF()) * 0.07,
                                             zemin.blueF() + (1 - zemin.blueF()) * 0.07);
        b->setStyleSheet(
            QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 8px;"
                           " padding: 8px 10px; } QPushButton:hover { background: %3; }")
                .arg(zemin.name(), yazi.name(), acik.name()));
        b->setCursor(Qt::PointingHandCursor);
        // The shortcut is captured by value, as the caller's list need not outlive the card.
        QObject::connect(b, &QPushButton::clicked, b, [&oturum, k] { anaKisayolAc(oturum, k); });
        d->addWidget(b);
        // The two lists run in parallel: a button and its width class share an index, so they must
        // be appended together.
        dugmeler_.append(b);
        siniflar_.append(k.genislik);
    }
    icerik()->addWidget(alan);
}

void AnaKisayolKarti::resizeEvent(QResizeEvent *olay) {
    AnaKart::resizeEvent(olay);
    const QMargins m = icerik()->contentsMargins();
    // The room inside the card: at a width of 400 it is 400 - 16 - 16 - 2 = 366. It is held at 0
    // or above, since a card narrower than its margins would give a negative width.
    const int ic = std::max(0, width() - m.left() - m.right() - 2); // the border
    for (qsizetype i = 0; i < dugmeler_.size(); ++i)
        dugmeler_[i]->setFixedWidth(anaKisayolGenisligi(siniflar_[i], ic));
}

// The products and the colour flag change inside one reset, so the view does not paint new rows in
// the old colour. The reset also invalidates indexes held from before.
void AnaStokModeli::ayarla(QList<AnaStokUrun> urunler, bool kirmizi) {
    beginResetModel();
    urunler_ = std::move(urunler);
    kirmizi_ = kirmizi;
    endResetModel();
}

int AnaStokModeli::rowCount(const QModelIndex &ust) const {
    // A flat list: only the invisible root has rows, and a product has no children.
    return ust.isValid() ? 0 : int(urunler_.size());
}

QVariant AnaStokModeli::data(const QModelIndex &i, int rol) const {
    // Guards against an index that is left over from a longer list.
    if (!i.isValid() || i.row() >= urunler_.size())
        return {};
    const AnaStokUrun &u = urunler_[i.row()];
    switch (rol) {
    case Qt::DisplayRole:
        return u.ad;
    case Qt::ToolTipRole:
        return u.ad;
    case kodRolu:
        // The separator appears only when there is a unit, so a product without one shows its bare
        // code.
        return u.birim.isEmpty() ? u.kod : u.kod + QStringLiteral(" · ") + u.birim;
    case miktarRolu:
        return anaMiktar(u.mevcutMiktar);
    case idRolu:
        return u.id;
    default:
        return {};
    }
}

namespace {

// One product row: a box in place of the picture, the name over the code, the quantity's pill.
class StokSatiriCizici : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override {
        return {200, kSatirYuksekligi};
    }
    void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i) const override {
        // The cast is unchecked: this delegate may be used only on a view whose model is an
        // AnaStokModeli itself, not a proxy around one.
        const auto *model = static_cast<const AnaStokModeli *>(i.model());
        const bool uzerinde = o.state & QStyle::State_MouseOver;
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        // Taking 2 pixels off above and below leaves a gap of 4 between the highlights of
        // neighbouring rows.
        const QRectF r = QRectF(o.rect).adjusted(0, 2, 0, -2);
        if (uzerinde) {
            p->setPen(Qt::NoPen);
            p->setBrush(QColor(gri50));
            p->drawRoundedRect(r, 8, 8);
        }
        const QRectF kutu(r.left() + 6, r.center().y() - 18, 36, 36);
        // Set again, because the hover branch above may not have run.
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(gri100));
        p->drawRoundedRect(kutu, 6, 6);
        ikonCiz(*p, kutu, Ikon{0xf466}, 14, QColor(gri400));
        const QString miktar = i.data(AnaStokModeli::miktarRolu).toString();
        QFont f = o.font;
        f.setPixelSize(12);
        f.setBold(true);
        const QFontMetricsF fm(f);
        // The pill is as wide as its text plus 8 on each side. It is laid out before the name,
        // which gets what the pill leaves over.
        const qreal hapG = fm.horizontalAdvance(miktar) + 16;
        const QRectF hap(r.right() - hapG - 6, r.center().y() - 11, hapG, 22);
        const bool kirmizi = model->kirmizi();
        p->setBrush(QColor(kirmizi ? kirmizi100 : amber100));
        p->drawRoundedRect(hap, 11, 11);
        p->setFont(f);
        p->setPen(QColor(kirmizi ? kirmizi700 : amber700));
        p->drawText(hap, Qt::AlignCenter, miktar);
        const qreal x = kutu.right() + 10;
        // In a row 368 wide the text starts at 6 + 36 + 10 = 52. A pill of 40 starts at 368 - 40 -
        // 6 = 322, which leaves 322 - 10 - 52 = 260 for the name. In a very narrow row it stays at
        // 0 and does not turn negative.
        const qreal g = std::max<qreal>(0, hap.left() - 10 - x);
        QFont ad = o.font;
        ad.setPixelSize(13);
        ad.setBold(true);
        p->setFont(ad);
        p->setPen(QColor(uzerinde ? mavi600 : gri900));
        // Shortened with the same font it is drawn in; measured with another one, the text could
        // still run under the pill.
        const QString adMetni = QFontMetricsF(ad).elidedText(i.data().toString(), Qt::ElideRight, g);
        p->drawText(QRectF(x, r.top() + 8, g, 18), Qt::AlignLeft | Qt::AlignVCenter, adMetni);
        QFont kod = o.font;
        kod.setPixelSize(11);
        p->setFont(kod);
        p->setPen(QColor(gri500));
        p->drawText(
            QRectF(x, r.top() + 26, g, 16), Qt::AlignLeft | Qt::AlignVCenter,
            QFontMetricsF(kod).elidedText(i.data(AnaStokModeli::kodRolu).toString(), Qt::ElideRight, g));
        p->restore();
    }
};

// The group shows as the tab's icon (a cart for the products sold online, the warehouse for the
// others), so four tabs fit the 400 px column.
QString sekmeEtiketi(const QString &anahtar) {
    // A tab key has two parts: "et" or "dp" in front for the group, "yok" or "az" at the end for
    // the state. This reads the end and sekmeIkonu() the front.
    return anahtar.endsWith(u"yok") ? QStringLiteral("Tükenen") : QStringLiteral("Azalan");
}

Ikon sekmeIkonu(const QString &anahtar) {
    return anahtar.startsWith(u"et") ? Ikon{0xf07a} : Ikon{0xf494};
}

QString bosMetni(const QString &anahtar) {
    if (anahtar == u"et_yok")
        return QStringLiteral("Tükenen satış ürünü yok.");
    if (anahtar == u"et_az")
        return QStringLiteral("Kritik seviyede satış ürünü yok.");
    if (anahtar == u"dp_yok")
        return QStringLiteral("Tükenen depo ürünü yok.");
    // Reached by "dp_az" and by any key not named above.
    return QStringLiteral("Kritik seviyede depo ürünü yok.");
}

// Every parameter is taken by value, because the coroutine goes on after the click handler that
// started it has returned. The card may be destroyed during the wait: the QPointer is then null
// and the refresh is dropped. Having its own copy of yenile also matters if the refresh itself
// removes the card.
QCoro::Task<> kartiAc(QPointer<QWidget> baglam, UrunKaynagi kaynak, qint64 id, std::function<void()> yenile) {
    const bool degisti = co_await kaynak.kartiAc(baglam, id);
    if (degisti && baglam && yenile)
        yenile();
}

} // namespace

// Creates the tabs, the list and the message label first and fills them through sec() at the end,
// which needs all of them. The secildi callback must not be empty, as it is called without a
// check.
AnaStokKarti::AnaStokKarti(Kapsayici &oturum, const AnaSayfaVerisi &v, QString secili,
                           std::function<void(QString)> secildi, std::function<void()> yenile, QWidget *ust)
    : AnaKart(ust), oturum_(oturum), veri_(v), yenile_(std::move(yenile)) {
    basEkle(QStringLiteral("Stok uyarıları"),
            QStringLiteral("Azalan: mevcut 1–4 adet · Tükenen: sıfır veya altı."), {}, false);
    QList<DpxSekme> sekmeler;
    for (const QString &a : anaStokSekmeleri()) {
        const qsizetype n = anaStokListesi(v, a).size();
        const QRgb ton = a.endsWith(u"yok") ? kirmizi600 : amber600;
        sekmeler.append({.etiket = sekmeEtiketi(a),
                         .simge = sekmeIkonu(a),
                         .rozet = n < 10 ? QString::number(n) : QStringLiteral("10+"),
                         .rozetRengi = n ? std::optional<QColor>(QColor(ton)) : std::nullopt,
                         .anahtar = a});
    }
    sekmeler_ = new DpxSekmeSeridi({.sekmeler = sekmeler,
                                    .secili = int(anaStokSekmeleri().indexOf(secili)),
                                    .secildi =
                                        [secildi](int i) {
                                            // Only reports the chosen key. The list in this card
                                            // changes when sec() is called with it.
                                            secildi(anaStokSekmeleri().value(i));
                                        }},
                                   this);
    icerik()->addWidget(sekmeler_);
    model_ = new AnaStokModeli(this);
    liste_ = new QListView(this);
    liste_->setObjectName(QStringLiteral("stokListesi"));
    liste_->setModel(model_);
    // A view does not take ownership of its delegate, so the list is made its parent.
    liste_->setItemDelegate(new StokSatiriCizici(liste_));
    // True because the delegate gives one size for every row; the view can then skip measuring
    // each of them.
    liste_->setUniformItemSizes(true);
    liste_->setMouseTracking(true);
    liste_->setFrameShape(QFrame::NoFrame);
    // The list is made exactly as tall as its rows in sec(), so there is nothing to scroll.
    liste_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste_->setSelectionMode(QAbstractItemView::NoSelection);
    liste_->viewport()->setCursor(Qt::PointingHandCursor);
    QObject::connect(liste_, &QListView::clicked, this, [this](const QModelIndex &i) {
        const UrunKaynagi &kaynak = urunKaynagi(oturum_);
        // Without a product source the click shows a notice in the label that otherwise says the
        // list is empty. It stays until the next sec(), which sets that label's text and
        // visibility anew.
        if (!kaynak.var()) {
            bos_->setText(UrunKaynagi::kYok);
            bos_->show();
            return;
        }
        // The task is not awaited: it runs on after this handler returns, which is why it gets a
        // guarded pointer and copies.
        kartiAc(QPointer<QWidget>(this), kaynak, i.data(AnaStokModeli::idRolu).toLongLong(), yenile_);
    });
    icerik()->addWidget(liste_);
    bos_ = etiket(QString(), yesil600, 13, false, this);
    bos_->setAlignment(Qt::AlignCenter);
    icerik()->addWidget(bos_);
    auto *tumu = new DpxDugme({.etiket = QStringLiteral("Tümünü gör →"),
                               .eylem =
                                   [this] {
                                       // The chosen tab is read at the click and not when the
                                       // button is made, so the link follows later changes of tab.
                                       ekranaGit(oturum_, secili_.endsWith(u"yok")
                                                              ? QStringLiteral("/depo/urunler?durum=yok")
                                                              : QStringLiteral("/depo/urunler?durum=kritik"));
                                   }},
                              this);
    icerik()->addWidget(tumu, 0, Qt::AlignHCenter);
    // Has to stay last: it uses the tab strip, the model, the list and the label.
    sec(secili);
}

// Switches the card to a tab: the strip, the rows, their colour and the empty message change
// together. A key that is not among the tabs selects the first one, so secili_ always names a real
// tab and can be used without a check.
void AnaStokKarti::sec(const QString &anahtar) {
    secili_ = anaStokSekmeleri().contains(anahtar) ? anahtar : anaStokSekmeleri().front();
    sekmeler_->seciliAyarla(int(anaStokSekmeleri().indexOf(secili_)));
    const QList<AnaStokUrun> &urunler = anaStokListesi(veri_, secili_);
    model_->ayarla(urunler, secili_.endsWith(u"yok"));
    // Three products make 3 * 52 = 156 pixels. With none the height is 0, the list is hidden and
    // the message takes its place.
    liste_->setFixedHeight(int(urunler.size()) * kSatirYuksekligi);
    liste_->setVisible(!urunler.isEmpty());
    bos_->setText(QStringLiteral("✓ ") + bosMetni(secili_));
    bos_->setVisible(urunler.isEmpty());
}

} // namespace tarvix
