/*
 * Builds the visual pieces that staff screens put together: cell parts, filter chips, a tile grid,
 * strips, cards and title rows. The widget builders return a raw pointer placed under the given
 * parent, so Qt's parent tree owns the result, and widgets handed over in a list are moved under
 * the new piece. PrHap sends selection and hover through boya, which holds all its colours.
 * PrKpiIzgarasi uses the one routine yerlestir both to measure its height and to place its tiles,
 * so the two can't drift apart.
 */
#include "app/ekranlar/personel/personel_parcalari.h"

#include "app/core/metin.h"
#include "app/core/tema.h"
#include "app/ekranlar/personel/personel_bicim.h"
#include "app/ekranlar/personel/personel_ortak.h"
#include "app/kit/dpx_ad.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kapat_dugmesi.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_sayfa_hesabi.h"
#include "app/kit/dpx_satirlara_sigdir.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/kit/sarmali_duzen.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// With a null parent the label belongs to nobody until it is put into a widget, which is how
// prAramaKutusu uses it.
QLabel *simgeEtiketi(Ikon simge, int boyut, QRgb renk, QWidget *ust) {
    auto *l = new QLabel(ikon(simge.kod), ust);
    l->setFont(ikonYaziTipi(simge.stil, boyut));
    l->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(Tema::stilRengi(renk)));
    return l;
}

// A button's text cut to the room of its holder, so it never grows past the cell.
class SigdirilmisDugme : public QWidget {
public:
    // The button's text is read once, here, as the full text. It has to be final by now: a text
    // set on the button later is replaced by this one at the next resize.
    SigdirilmisDugme(QAbstractButton *dugme, QWidget *ust)
        : QWidget(ust), dugme_(dugme), tam_(dugme->text()) {
        auto *d = dpxYatayDuzen(this);
        d->addStretch(1);
        d->addWidget(dugme);
        dugme->setToolTip(tam_);
    }
    // A minimum width of zero lets the layout make the cell narrower than the button wants to be;
    // resizeEvent then cuts the text to match. With the button's own minimum the cell could not
    // shrink.
    QSize minimumSizeHint() const override { return {0, dugme_->minimumSizeHint().height()}; }

protected:
    void resizeEvent(QResizeEvent *olay) override {
        QWidget::resizeEvent(olay);
        // The room for the text: the cell less the button's own padding around it.
        dugme_->setText(tam_);
        // Measured with the full text set back, since a text cut earlier would give a wrong
        // difference. For a hint of 120 and a text of 90 the padding is 30, so a cell of 80 leaves
        // 50 for the text.
        const int pay = dugme_->sizeHint().width() - dugme_->fontMetrics().horizontalAdvance(tam_);
        const qreal oda = width() - pay;
        // A cell narrower than the padding would give a negative room, so at least one pixel is
        // asked for.
        const DpxSigan s = dpxSatirlaraSigdir(tam_, dugme_->font(), std::max<qreal>(oda, 1), 1);
        // Should the fitting give back no line at all, the full text stays.
        dugme_->setText(s.satirlar.value(0, tam_));
    }

private:
    QAbstractButton *dugme_;
    QString tam_;
};

} // namespace

DpxParca prAvatarParcasi(const QString &ad, qreal boyut) {
    const QString harfler = prBasHarf(ad);
    const QColor renk = prAvatarRengi(ad);
    // The letters and the colour are captured by value because the painting runs later, when the
    // name passed in may be gone. Sizes follow the box: at 30 pixels the corner radius is 10 and
    // the letters are 11 pixels high (11.4 cut to a whole number). The painter is saved and
    // restored so that the font and pen don't leak into the next part drawn.
    return DpxParca::ozel(QSizeF(boyut, boyut), [harfler, renk](QPainter &p, const QRectF &r) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(renk);
        p.drawRoundedRect(r, r.width() / 3, r.height() / 3);
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(int(r.height() * 0.38));
        p.setFont(f);
        p.setPen(QColor(P::beyaz));
        p.drawText(r, Qt::AlignCenter, harfler);
        p.restore();
    });
}

DpxHucre prIkiSatirHucresi(const QString &ust, const QString &alt, std::function<void()> eylem) {
    QList<DpxHucreSatiri> satirlar;
    const QString ad = ust.trimmed().isEmpty() ? QStringLiteral("—") : ust;
    // The action decides the kind of part: with one the name can be clicked, without one it is
    // plain bold text. The test runs before the move, so the moved-from function is never looked
    // at.
    satirlar << DpxHucreSatiri{eylem ? DpxParca::ad(ad, std::move(eylem), 600)
                                     : DpxParca::metin(ad, {.agirlik = QFont::DemiBold})};
    if (!alt.isEmpty())
        satirlar << DpxHucreSatiri{DpxParca::metin(alt, {.boyut = 11.5, .renk = QColor(P::gri500)})};
    return DpxHucre::satirlar(satirlar);
}

QLabel *prYazi(const QString &metin, int piksel, QFont::Weight agirlik, QRgb renk, QWidget *ust) {
    auto *l = new QLabel(metin, ust);
    // Plain text keeps Qt from reading a name or note that holds angle brackets as rich text.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setPixelSize(piksel);
    f.setWeight(agirlik);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(Tema::stilRengi(renk)));
    return l;
}

PrHap::PrHap(Ayar ayar, QWidget *ust) : QFrame(ust), secili_(ayar.secili), eylem_(std::move(ayar.eylem)) {
    setObjectName(QStringLiteral("prHap"));
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    auto *d = dpxYatayDuzen(this, 6, {10, 4, 10, 4});
    // Every colour of the chip is in its one style sheet (boya): a label's own palette would be
    // put back to the one it had when first styled each time the sheet changes.
    if (ayar.simge) {
        auto *simge = new QLabel(ikon(ayar.simge->kod), this);
        simge->setFont(ikonYaziTipi(ayar.simge->stil, 11));
        simge->setObjectName(QStringLiteral("prHapSimge"));
        d->addWidget(simge);
    }
    etiket_ = dpxPikselEtiketi(ayar.etiket, 12, QFont::DemiBold, P::gri700, this);
    etiket_->setObjectName(QStringLiteral("prHapEtiket"));
    d->addWidget(etiket_);
    // Tests whether a count was given, not its value, so a count of 0 still gets its badge. The
    // Turkish locale groups the digits: 1234 reads "1.234".
    if (ayar.sayi) {
        sayi_ = dpxPikselEtiketi(QLocale(QLocale::Turkish).toString(*ayar.sayi), 11, QFont::Bold, P::gri700,
                                 this);
        sayi_->setObjectName(QStringLiteral("prHapSayi"));
        sayi_->setAlignment(Qt::AlignCenter);
        d->addWidget(sayi_);
    }
    // stil_ is still empty here, so this first call always sets the sheet.
    boya(false);
}

// Changes only the look and doesn't run the action, so a screen can set the selection from its own
// state without starting a loop.
void PrHap::seciliAyarla(bool secili) {
    if (secili == secili_)
        return;
    secili_ = secili;
    // The pointer may be over the chip while the selection changes; asking for it keeps the hover
    // colour right without waiting for the next enter or leave.
    boya(underMouse());
}

QString PrHap::etiket() const {
    return etiket_->text();
}

QString PrHap::sayiMetni() const {
    return sayi_ ? sayi_->text() : QString();
}

void PrHap::boya(bool uzerinde) {
    // Selection wins over hover: a selected chip stays blue under the pointer, and the grey shows
    // only on an unselected one. The count badge takes the opposite colours, blue on white when
    // selected.
    const QRgb zemin = secili_ ? P::mavi600 : uzerinde ? P::gri100 : P::beyaz;
    const QRgb kenar = secili_ ? P::mavi600 : P::gri300;
    const QRgb yazi = secili_ ? P::beyaz : P::gri700;
    QString stil = QStringLiteral("QFrame#prHap{background:%1;border:1px solid %2;border-radius:12px;}"
                                  "QLabel#prHapEtiket,QLabel#prHapSimge{color:%3;background:transparent;}"
                                  "QLabel#prHapSayi{color:%4;background:%5;border-radius:8px;padding:0 6px;}")
                       .arg(Tema::stilRengi(zemin), Tema::stilRengi(kenar), Tema::stilRengi(yazi),
                            Tema::stilRengi(secili_ ? P::mavi600 : P::gri700),
                            Tema::stilRengi(secili_ ? P::beyaz : P::gri100));
    // Setting a style sheet makes Qt restyle the chip and its labels, so an equal sheet is
    // skipped. Hovering over a selected chip, for instance, changes nothing.
    if (stil == stil_)
        return;
    stil_ = std::move(stil);
    setStyleSheet(stil_);
}

void PrHap::mouseReleaseEvent(QMouseEvent *olay) {
    QFrame::mouseReleaseEvent(olay);
    // The click counts on release and inside the chip, so a user can press, drag off and let go
    // without triggering it.
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()) && eylem_) {
        // The action may rebuild the strip this chip stands in: a copy runs.
        const auto eylem = eylem_;
        // Has to stay the last statement: once the action has run, the chip and its members may no
        // longer exist.
        eylem();
    }
}

void PrHap::enterEvent(QEnterEvent *olay) {
    QFrame::enterEvent(olay);
    boya(true);
}

void PrHap::leaveEvent(QEvent *olay) {
    QFrame::leaveEvent(olay);
    boya(false);
}

PrKpiIzgarasi::PrKpiIzgarasi(QList<QWidget *> kutular, int enAzGenislik, QWidget *ust)
    : QWidget(ust), kutular_(std::move(kutular)), enAzGenislik_(enAzGenislik) {
    // The grid becomes the owner of the tiles. The list must hold no null, since each entry is
    // used without a check.
    for (QWidget *k : kutular_)
        k->setParent(this);
    QSizePolicy p(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The number of rows depends on the width, so the policy tells the surrounding layout that the
    // height does too.
    p.setHeightForWidth(true);
    setSizePolicy(p);
}

int PrKpiIzgarasi::sutunSayisi() const {
    return prKpiSutunSayisi(width(), enAzGenislik_, int(kutular_.size()));
}

QSize PrKpiIzgarasi::sizeHint() const {
    // Asks for the width of all tiles in one row; an empty grid counts as one tile so that the
    // width isn't zero.
    const int w = enAzGenislik_ * int(std::max<qsizetype>(1, kutular_.size()));
    return {w, yerlestir(w, false)};
}

QSize PrKpiIzgarasi::minimumSizeHint() const {
    return {enAzGenislik_ / 2, yerlestir(enAzGenislik_, false)};
}

void PrKpiIzgarasi::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    // The one place where tiles are really moved; the size hints call the same routine with false
    // and only read the height.
    yerlestir(width(), true);
}

// Walks the tiles row by row and returns the total height for the width, setting geometry only
// when uygula is true. Two rows of 90 give 90 + 12 + 90, plus 14 below: 206. An empty grid takes
// no height, not even the space below.
int PrKpiIzgarasi::yerlestir(int genislik, bool uygula) const {
    constexpr int kAra = 12, kAlt = 14;
    const int n = int(kutular_.size());
    if (n == 0)
        return 0;
    const int c = prKpiSutunSayisi(genislik, enAzGenislik_, n);
    // The gaps come off before dividing: 1000 wide with 4 columns gives (1000 - 36) / 4 = 241,
    // with tiles at 0, 253, 506 and 759. The column count must be at least 1, as it is both the
    // divisor here and the step of the loop below.
    const int w = std::max(1, (genislik - (c - 1) * kAra) / c);
    int y = 0;
    for (int bas = 0; bas < n; bas += c) {
        int yukseklik = 0;
        // The last row may be short; its tiles keep the common width and are not stretched over
        // the free columns.
        for (int i = bas; i < std::min(n, bas + c); ++i) {
            QWidget *k = kutular_.at(i);
            // A tile of a fixed height tells it by its minimum, not its hint.
            yukseklik = std::max({yukseklik, k->minimumHeight(),
                                  k->hasHeightForWidth() ? k->heightForWidth(w) : k->sizeHint().height()});
        }
        // A second pass, because the row's height is known only after all its tiles were measured;
        // every tile in the row then gets the tallest one's height.
        if (uygula)
            for (int i = bas; i < std::min(n, bas + c); ++i)
                kutular_.at(i)->setGeometry((i - bas) * (w + kAra), y, w, yukseklik);
        y += yukseklik + kAra;
    }
    return y - kAra + kAlt;
}

QWidget *prSuzgecSeridi(QList<QWidget *> icerik, QWidget *ust) {
    auto *seri = new QFrame(ust);
    seri->setObjectName(QStringLiteral("prSuzgecSeridi"));
    seri->setStyleSheet(
        QStringLiteral("QFrame#prSuzgecSeridi{background:%1;border:none;border-bottom:1px solid %2;}")
            .arg(Tema::stilRengi(P::gri50), Tema::stilRengi(P::gri200)));
    auto *d = new SarmaliDuzen(8, 8, false, seri);
    d->setContentsMargins(14, 10, 14, 10);
    d->satirHizasiAyarla(SarmaliDuzen::SatirHizasi::orta);
    // The strip takes over the widgets in list order, which is also their order on screen, and
    // wraps them when the row is full.
    for (QWidget *w : icerik) {
        w->setParent(seri);
        d->addWidget(w);
    }
    return seri;
}

ListeSuzgecSatiri::Arama prAramaKutusu(const QString &ipucu, int genislik) {
    return {.ipucu = ipucu, .genislik = genislik, .onEk = simgeEtiketi(Ikon{0xf002}, 12, P::gri500, nullptr)};
}

DpxGirdi *prAramaGirdisi(const QString &ipucu, int genislik, const QString &metin,
                         std::function<void(const QString &)> degisti) {
    // Goes through prAramaKutusu so that a lone search field gets the same icon as the one in a
    // list's filter row.
    ListeSuzgecSatiri::Arama a = prAramaKutusu(ipucu, genislik);
    auto *girdi =
        new DpxGirdi({.metin = metin, .ipucu = a.ipucu, .onEk = a.onEk, .degisti = std::move(degisti)});
    girdi->setFixedWidth(a.genislik);
    return girdi;
}

QString prSayfaMetni(const DpxSayfaHesabi &hesap) {
    // For 1234 records on page 2 of 50 this reads "Toplam 1.234 kayıt · Sayfa 2 / 50"; only the
    // total has its digits grouped.
    return QStringLiteral("Toplam %1 kayıt · Sayfa %2 / %3")
        .arg(QLocale(QLocale::Turkish).toString(hesap.toplam))
        .arg(hesap.sayfa)
        .arg(hesap.sayfaSayisi);
}

ListeGorunumAyari prListeGorunumu(std::function<QString(std::exception_ptr)> hataMetni, DpxBos::Ayar bos) {
    return {.hataMetni = std::move(hataMetni), .bos = std::move(bos), .sayfaMetni = prSayfaMetni};
}

QWidget *prSerit(const QString &metin, bool uyari, const QString &baglanti, std::function<void()> eylem,
                 QWidget *ust) {
    auto *seri = new QFrame(ust);
    seri->setObjectName(QStringLiteral("prSerit"));
    const QRgb zemin = uyari ? P::amber50 : P::mavi50;
    const QRgb kenar = uyari ? P::amber200 : P::mavi200;
    const QRgb yazi = uyari ? P::amber700 : P::mavi700;
    seri->setStyleSheet(QStringLiteral("QFrame#prSerit{background:%1;border:1px solid %2;border-radius:8px;}")
                            .arg(Tema::stilRengi(zemin), Tema::stilRengi(kenar)));
    auto *d = dpxYatayDuzen(seri, 8, {12, 8, 12, 8});
    // Icon and link are held at the top, so they stay level with the first line when the text
    // wraps.
    d->addWidget(simgeEtiketi(uyari ? Ikon{0xf071} : Ikon{0xf05a}, 12, yazi, seri), 0, Qt::AlignTop);
    auto *m = dpxPikselEtiketi(metin, 12, QFont::Normal, yazi, seri);
    m->setWordWrap(true);
    d->addWidget(m, 1);
    // The link needs both a text and an action; with either one missing the strip is text only.
    if (!baglanti.isEmpty() && eylem)
        d->addWidget(new DpxBaglanti(baglanti, std::move(eylem), seri), 0, Qt::AlignTop);
    return seri;
}

DpxKartBasligi *prKartBasligi(Ikon simge, QRgb renk, const QString &baslik, const QString &altBaslik,
                              QWidget *sondaki, QWidget *ust) {
    // fromRgba keeps the alpha of the colour, which the plain QColor constructor would drop.
    return new DpxKartBasligi(simge, QColor::fromRgba(renk), baslik, altBaslik, sondaki, ust);
}

QLabel *prBolumBasligi(const QString &metin, QWidget *ust) {
    QLabel *l = dpxPikselEtiketi(buyukHarf(metin), 11, QFont::Bold, P::gri500, ust);
    QFont f = l->font();
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    l->setFont(f);
    return l;
}

QWidget *prIkiSatir(const QString &ad, const QString &alt, std::function<void()> eylem, QWidget *ust) {
    auto *w = new QWidget(ust);
    auto *d = dpxDikeyDuzen(w, 1);
    auto *isim =
        new DpxAd(ad.trimmed().isEmpty() ? QStringLiteral("—") : ad, std::move(eylem), QFont::DemiBold, w);
    isim->setObjectName(QStringLiteral("prIkiSatirAd"));
    d->addWidget(isim);
    if (!alt.isEmpty()) {
        // DpxAd cuts its one line with an ellipsis in the room it gets.
        auto *ikinci = new DpxAd(alt, {}, QFont::Normal, w);
        ikinci->setObjectName(QStringLiteral("prIkiSatirAlt"));
        QPalette p = ikinci->palette();
        // Both text roles get the grey, so the second line looks the same whichever of them it is
        // drawn with.
        p.setColor(QPalette::ButtonText, QColor::fromRgba(P::gri500));
        p.setColor(QPalette::WindowText, QColor::fromRgba(P::gri500));
        ikinci->setPalette(p);
        d->addWidget(ikinci);
    }
    return w;
}

QWidget *prSigdir(QAbstractButton *dugme, QWidget *ust) {
    return new SigdirilmisDugme(dugme, ust);
}

// The label is made even without an error, hidden, so a form can keep it and fill it in later.
// Blank text counts as no error. Pass a parent when there is a text: showing a label that has none
// would open it as a window of its own.
QLabel *prAlanHatasi(const std::optional<QString> &metin, QWidget *ust) {
    QLabel *l = dpxPikselEtiketi(metin.value_or(QString()), 11, QFont::Normal, P::kirmizi600, ust);
    l->setObjectName(QStringLiteral("prAlanHatasi"));
    l->setWordWrap(true);
    l->setVisible(metin && !metin->trimmed().isEmpty());
    return l;
}

QWidget *bilgiKarti(BilgiKarti a, QWidget *ust) {
    // Laid out with stretches, not by aligning the layout, so the text wraps in the whole width
    // and no line is cut.
    auto *govde = new QWidget;
    auto *yatay = dpxYatayDuzen(govde, -1, {24, 32, 24, 32});
    auto *sutun = new QWidget(govde);
    sutun->setMaximumWidth(620);
    yatay->addStretch(1);
    // The 1 : 100 : 1 stretch gives the column nearly all the width until it meets its maximum,
    // and the rest goes to the sides. In a body 1000 wide, 952 remain inside the margins: 620 for
    // the column and about 166 on each side.
    yatay->addWidget(sutun, 100);
    yatay->addStretch(1);
    auto *d = dpxDikeyDuzen(sutun, 10);
    auto *simge = new QLabel(ikon(a.simge.kod), sutun);
    simge->setFont(ikonYaziTipi(a.simge.stil, 24));
    simge->setAlignment(Qt::AlignCenter);
    simge->setFixedSize(60, 60);
    // The radius is half of the fixed 60, which makes the background a circle.
    simge->setStyleSheet(QStringLiteral("background:%1;color:%2;border-radius:30px;")
                             .arg(Tema::stilRengi(Tema::saydam(a.ton, 28)), Tema::stilRengi(a.ton)));
    d->addWidget(simge, 0, Qt::AlignHCenter);
    auto *baslik = dpxPikselEtiketi(a.baslik, 17, QFont::Bold, P::gri900, sutun);
    baslik->setObjectName(QStringLiteral("personelBilgiBasligi"));
    baslik->setAlignment(Qt::AlignCenter);
    d->addWidget(baslik);
    auto *metin = dpxPikselEtiketi(a.metin, 13, QFont::Normal, P::gri500, sutun);
    metin->setObjectName(QStringLiteral("personelBilgiMetni"));
    metin->setAlignment(Qt::AlignCenter);
    metin->setWordWrap(true);
    d->addWidget(metin);
    auto *satir = new QWidget(sutun);
    auto *sd = dpxYatayDuzen(satir, -1, {0, 8, 0, 0});
    auto *sarmal = new SarmaliDuzen(8, 8);
    for (QWidget *e : a.eylemler) {
        e->setParent(satir);
        sarmal->addWidget(e);
    }
    // Equal stretches on both sides keep the buttons in the middle, while the wrapping layout
    // between them can still break into more rows.
    sd->addStretch(1);
    sd->addLayout(sarmal);
    sd->addStretch(1);
    d->addWidget(satir);
    auto *kart = new DpxKart(govde);
    kart->setParent(ust);
    kart->setObjectName(QStringLiteral("personelBilgiKarti"));
    return kart;
}

QWidget *pencereBasligi(const QString &baslik, QWidget *ust) {
    auto *w = new QWidget(ust);
    auto *d = dpxYatayDuzen(w);
    auto *b = dpxPikselEtiketi(baslik, 16, QFont::Bold, P::gri900, w);
    b->setObjectName(QStringLiteral("pencereBasligi"));
    d->addWidget(b, 1);
    auto *kapat = new DpxKapatDugmesi(w);
    kapat->setObjectName(QStringLiteral("pencereyiKapat"));
    // The title row is also the connection's context object, so Qt drops the connection when the
    // row is destroyed and the captured pointer can't outlive it.
    QObject::connect(kapat, &QAbstractButton::clicked, w, [w] { dpxDiyalogKapat(w, false); });
    d->addWidget(kapat);
    return w;
}

} // namespace tarvix
