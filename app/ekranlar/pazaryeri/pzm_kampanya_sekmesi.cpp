/*
 * Draws one sales channel's ad-campaign analysis as a scrolling page: a tool row that stays for
 * the life of the tab, and below it a content widget that is built anew on each redraw. The
 * controller d_ holds the data, the filter and the loading state; its guncellendi signal leads to
 * ciz(), which first brings the tool row in line and then swaps the content. Clicks go the other
 * way, into the controller, and the drawing code keeps no copy of the data. Between redraws only
 * the count of tile columns and the wanted scroll position are remembered here. The date, delete
 * and import steps are coroutines that can outlive the tab, so they check that it still exists
 * after each wait.
 */
#include "app/ekranlar/pazaryeri/pzm_kampanya_sekmesi.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/pazaryeri/pzm_gorunumler.h"
#include "app/ekranlar/pazaryeri/pzm_kampanya_aktar_penceresi.h"
#include "app/ekranlar/pazaryeri/pzm_kampanya_denetleyici.h"
#include "app/ekranlar/pazaryeri/pzm_kampanya_hesap.h"
#include "app/ekranlar/pazaryeri/pzm_kampanya_tarih.h"
#include "app/ekranlar/pazaryeri/pzm_kartlar.h"
#include "app/ekranlar/pazaryeri/pzm_renkler.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/sarmali_duzen.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// Tooltip for both actions that need the edit right: the import button and the bin in each report
// row.
const QString kYetkiYok = QStringLiteral("Pazaryeri düzenleme yetkiniz yok.");
constexpr QRgb kKenar = Tema::kartKenari;

// The colour is written with QColor::name(), which has no alpha part, so a translucent colour
// would come out opaque.
QLabel *etiket(const QString &metin, QColor renk, int boyut, int agirlik = 400) {
    auto *l = dpxDuzEtiket(metin);
    pzmYaziStili(
        l,
        QStringLiteral("color:%1;font-size:%2px;font-weight:%3;").arg(renk.name()).arg(boyut).arg(agirlik));
    return l;
}

QWidget *kart(Ikon ikon, const QString &baslik, const QString &alt, QWidget *govde) {
    auto *k = new DpxKart(new DpxKartBasligi(ikon, pzmRenk(P::gri500), baslik, alt), govde);
    return k;
}

// One summary tile: the grey title, the value shrunk to fit, the sub-line of up to two lines.
class Kutucuk : public QFrame {
public:
    // The style is bound to the object name, so the border and background stay on the frame and do
    // not spread to the labels inside it. A highlighted tile gets a 2 px border in the channel's
    // colour and a 19 px value; the others get 1 px, the card edge colour and 16 px.
    Kutucuk(const PzmKmpKutucuk &k, const QColor &kenar) {
        setObjectName(QStringLiteral("kmp-kutucuk"));
        setStyleSheet(QStringLiteral("#kmp-kutucuk{background:%1;border:%2px solid %3;border-radius:12px;}")
                          .arg(Tema::stilRengi(P::beyaz))
                          .arg(k.vurgu ? 2 : 1)
                          .arg(k.vurgu ? kenar.name() : pzmRenk(kKenar).name()));
        auto *d = dpxDikeyDuzen(this, 3, {12, 10, 12, 10});
        d->addWidget(etiket(k.baslik, pzmRenk(P::gri500), 11, 600));
        deger_ = etiket(k.deger, k.renk.value_or(pzmRenk(P::gri900)), k.vurgu ? 19 : 16, 800);
        deger_->setMinimumWidth(0);
        // With an ignored width the value never asks for room, so a long amount cannot widen its
        // grid column. The label takes the width it is given, and resizeEvent() fits the font to
        // that.
        deger_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        d->addWidget(deger_);
        if (!k.alt.isEmpty()) {
            QLabel *a = etiket(k.alt, pzmRenk(P::gri500), 11);
            a->setWordWrap(true);
            // Cuts the sub-line after two lines. With a line spacing of 14 px the limit is 2 * 14
            // + 2 = 30 px.
            a->setMaximumHeight(2 * a->fontMetrics().lineSpacing() + 2);
            d->addWidget(a);
        }
        d->addStretch(1);
        if (!k.ipucu.isEmpty())
            setToolTip(k.ipucu);
        // The starting size for the fit in resizeEvent(). It has to match the size given to the
        // value label above.
        boyut_ = k.vurgu ? 19 : 16;
    }

protected:
    void resizeEvent(QResizeEvent *olay) override {
        QFrame::resizeEvent(olay);
        // The value keeps to one line: its font shrinks until it fits.
        QFont f = deger_->font();
        // Each fit starts from the full size and not from the last result, so a tile that grows
        // wider gets its larger font back. A 19 px value that is too wide is measured at 18, 17
        // and so on; the search ends at 10 even if the text is still wider than the label.
        int b = boyut_;
        f.setPixelSize(b);
        while (b > 10 && QFontMetrics(f).horizontalAdvance(deger_->text()) > deger_->width()) {
            f.setPixelSize(--b);
        }
        deger_->setFont(f);
    }

private:
    QLabel *deger_;
    int boyut_;
};

// The spend split: green for products with sales, dark for the rest, in 1000 parts.
class DagilimCubugu : public QWidget {
public:
    // The share is a fraction from 0 to 1, the part of the spend that went to products with sales.
    explicit DagilimCubugu(double pay) : pay_(pay) { setFixedHeight(10); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter r(this);
        r.setRenderHint(QPainter::Antialiasing);
        // Rounds the share to thousandths before it becomes a width: 0.3337 gives 334 parts, and a
        // bar of 500 px is then 167 px green and 333 px dark.
        const int parca = int(std::lround(pay_ * 1000));
        const qreal w = width() * parca / 1000.0;
        QPainterPath yol;
        yol.addRoundedRect(QRectF(rect()), 5, 5);
        // The rounding comes from the clip alone. The two fills are plain rectangles, so the bar
        // has round outer ends and a straight edge where the colours meet, and a share of 0 or 1
        // still looks right.
        r.setClipPath(yol);
        r.fillRect(QRectF(0, 0, w, height()), pzmRenk(P::yesil700));
        r.fillRect(QRectF(w, 0, width() - w, height()), pzmRenk(P::gri700));
    }

private:
    double pay_;
};

// A decision chip in its own colours.
class KararCipi : public QAbstractButton {
public:
    // The chip copies its data, because the list it is made from is a temporary that ends with the
    // loop in urunler(). An empty key is the chip for all decisions and is named "kmp-cip-tumu".
    KararCipi(const PzmKmpCip &k, std::function<void()> eylem) : k_(k) {
        setObjectName(QStringLiteral("kmp-cip-") +
                      (k.anahtar.isEmpty() ? QStringLiteral("tumu") : k.anahtar));
        setCursor(Qt::PointingHandCursor);
        // The button keeps no checked state of its own. Whether a chip looks chosen depends only
        // on the colours it was built with.
        setCheckable(false);
        QFont f = font();
        f.setPixelSize(12);
        f.setWeight(QFont::DemiBold);
        setFont(f);
        connect(this, &QAbstractButton::clicked, this, [this, e = std::move(eylem)] { pzmSonra(this, e); });
    }
    const PzmKmpCip &cip() const { return k_; }
    // Leaves 12 px on each side of the text. The height of 28 is twice the corner radius used in
    // paintEvent(), which makes the ends half circles.
    QSize sizeHint() const override { return {fontMetrics().horizontalAdvance(k_.etiket) + 24, 28}; }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter r(this);
        r.setRenderHint(QPainter::Antialiasing);
        r.setPen(QPen(k_.kenar, 1));
        r.setBrush(k_.zemin);
        // The half-pixel inset puts the 1 px pen on whole pixels; without it the outline would be
        // smeared over two and partly cut off at the widget's edge.
        r.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
        r.setPen(k_.yazi);
        r.drawText(rect(), Qt::AlignCenter, k_.etiket);
    }

private:
    PzmKmpCip k_;
};

// Shorthand for cell texts, in the order colour, weight, size and greatest number of lines. For
// example stil({}, QFont::Bold, 0, 2) is bold text on up to two lines, and it hands on an invalid
// colour and size 0 as "not set here".
DpxYaziStili stil(QColor renk = {}, int agirlik = 0, qreal boyut = 0, int satir = 1) {
    DpxYaziStili s;
    s.renk = renk;
    s.agirlik = agirlik;
    s.boyut = boyut;
    s.enFazlaSatir = satir;
    return s;
}

} // namespace

// The order matters: the controller exists before the widgets, because the web button already asks
// it for the channel, and the whole tool row exists before the closing ciz(), which writes to its
// selector and buttons without null checks.
PzmKampanyaSekmesi::PzmKampanyaSekmesi(Kapsayici &oturum, PzmKanal kanal, PzmIzinler izinler, QWidget *ust)
    : QWidget(ust), oturum_(oturum),
      d_(std::make_unique<PzmKampanyaDenetleyici>(oturum, std::move(kanal), izinler)) {
    setObjectName(QStringLiteral("pzm-reklam"));
    auto *kok = dpxDikeyDuzen(this);
    kaydir_ = dpxKaydirmaAlani(this);
    kok->addWidget(kaydir_);
    auto *sayfa = new QWidget;
    kaydir_->setWidget(sayfa);
    auto *d = dpxDikeyDuzen(sayfa, 10, {16, 14, 16, 16});

    auto *arac = new QWidget;
    auto *sar = new SarmaliDuzen(8, 8, false, arac);
    sar->setContentsMargins(0, 0, 0, 0);
    sar->satirHizasiAyarla(SarmaliDuzen::SatirHizasi::orta);
    // Starts with no options and the id 0, which stands for all imports. The real list arrives
    // with araclariGuncelle().
    auto *secici = new DpxSecici<qint64>(
        qint64(0), {}, [this](const qint64 &id) { pzmSonra(this, [this, id] { d_->aktarimSec(id); }); });
    secici->setObjectName(QStringLiteral("kmp-secici"));
    secici->setFixedWidth(300);
    // Kept under a more general pointer type; araclariGuncelle() casts it back, so the option type
    // qint64 must be the same in both places.
    secici_ = secici;
    sar->addWidget(secici);
    bas_ = new DpxDugme({.etiket = QStringLiteral("Başlangıç"), .simge = Ikon{0xf073}, .eylem = [this] {
                             // The coroutine starts running at once, and dropping its task does
                             // not stop it. Nobody waits for the result here, so gunSec() has to
                             // deal with a closed tab by itself.
                             QCoro::Task<> t = gunSec(true);
                             Q_UNUSED(t)
                         }});
    bas_->setObjectName(QStringLiteral("kmp-bas"));
    sar->addWidget(bas_);
    bit_ = new DpxDugme({.etiket = QStringLiteral("Bitiş"), .simge = Ikon{0xf073}, .eylem = [this] {
                             QCoro::Task<> t = gunSec(false);
                             Q_UNUSED(t)
                         }});
    bit_->setObjectName(QStringLiteral("kmp-bit"));
    sar->addWidget(bit_);
    temizle_ = new DpxDugme({.etiket = QStringLiteral("Temizle"), .simge = Ikon{0xf00d}, .eylem = [this] {
                                 pzmSonra(this, [this] { d_->temizle(); });
                             }});
    temizle_->setObjectName(QStringLiteral("kmp-temizle"));
    sar->addWidget(temizle_);
    donen_ = new DpxDonenSimge(10, P::gri400);
    donen_->setFixedSize(14, 14);
    // The spinner keeps its place while hidden, so nothing after it moves when a load starts.
    QSizePolicy sp = donen_->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    donen_->setSizePolicy(sp);
    sar->addWidget(donen_);
    // Made without an action. araclariGuncelle() adds or removes it according to the edit right.
    aktar_ =
        new DpxDugme({.etiket = QStringLiteral("Rapor içe aktar"), .simge = Ikon{0xf093}, .birincil = true});
    aktar_->setObjectName(QStringLiteral("kmp-aktar"));
    sar->addWidget(aktar_);
    // The address is worked out once, as the tab's channel is fixed at construction. If it cannot
    // be opened, the button receives an empty function in place of an action.
    const QString web = d_->kanal().webYolu(QStringLiteral("reklam"));
    sar->addWidget(pzmDugme(QStringLiteral("Web panelinde aç"), Ikon{0xf35d},
                            pzmWebAcilabilir(web) ? std::function<void()>([web] { pzmWebAc(web); })
                                                  : std::function<void()>()));
    d->addWidget(arac);

    // A layout of its own for the content, so ciz() can swap the one widget in it while the tool
    // row above and the stretch below stay put.
    govde_ = new QVBoxLayout;
    govde_->setSpacing(10);
    d->addLayout(govde_);
    d->addStretch(1);

    // The user's own scrolling (wheel, keys, the bar) ends the wait for the old position.
    connect(kaydir_->verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { hedefKonum_ = -1; });
    // A new content widget often reaches its height in steps. With a wanted position of 900 and a
    // range that first ends at 400, the page goes to 400 and keeps waiting; once the range ends at
    // 1500 it goes to 900 and the wait is over. Setting the value from code does not emit
    // actionTriggered, so this does not cancel its own wait.
    connect(kaydir_->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int enCok) {
        if (hedefKonum_ < 0)
            return;
        kaydir_->verticalScrollBar()->setValue(std::min(hedefKonum_, enCok));
        if (enCok >= hedefKonum_)
            hedefKonum_ = -1;
    });
    connect(d_.get(), &PzmKampanyaDenetleyici::guncellendi, this, &PzmKampanyaSekmesi::ciz);
    // The first draw does not wait for a signal, so the tab shows its status card or data that is
    // already there right away.
    ciz();
}

// Defined here because the unique_ptr to the controller needs the complete type to delete it, and
// this file includes that type.
PzmKampanyaSekmesi::~PzmKampanyaSekmesi() = default;

// The tab's width without the page's side margins of 16 px each, and at least 200: a tab of 1000
// px gives 968, one of 220 gives 200. It is measured on the tab because the content being built
// has no laid-out width yet.
int PzmKampanyaSekmesi::icerikGenisligi() const {
    return std::max(200, width() - 32);
}

void PzmKampanyaSekmesi::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    // The tiles follow the width: a new count of columns draws the content again.
    if (d_->analiz() && pzmKmpSutunSayisi(icerikGenisligi()) != sutun_)
        ciz();
}

// Copies the controller's state into the tool row. ciz() calls it on each redraw, so a change of
// filter, loading state or edit right shows up without signals of its own.
void PzmKampanyaSekmesi::araclariGuncelle() {
    auto *secici = static_cast<DpxSecici<qint64> *>(secici_);
    QList<DpxSecenek<qint64>> ogeler;
    for (const auto &[id, ad] : d_->seciciOgeleri())
        ogeler.append({id, ad});
    secici->setOgeler(ogeler);
    secici->setDeger(d_->secili());
    // An empty day means that this end of the range is open, and the button then shows its plain
    // name.
    bas_->setEtiket(d_->bas().isEmpty() ? QStringLiteral("Başlangıç") : pzmKaTarih(d_->bas()));
    bit_->setEtiket(d_->bit().isEmpty() ? QStringLiteral("Bitiş") : pzmKaTarih(d_->bit()));
    temizle_->setVisible(d_->filtreVar());
    donen_->setVisible(d_->yukleniyor());
    // Both branches set the action as well as the tooltip, so nothing from the other state is left
    // behind when the right changes between two redraws.
    if (d_->duzenleyebilir()) {
        aktar_->setEylem([this] {
            QCoro::Task<> t = aktar();
            Q_UNUSED(t)
        });
        aktar_->setIpucu(QString());
    } else {
        aktar_->setEylem({});
        aktar_->setIpucu(kYetkiYok);
    }
    aktar_->setEnabled(d_->duzenleyebilir());
}

// If a redraw comes while an earlier position is still awaited, the earlier one is kept. A user at
// 900 whose page is briefly replaced by a short status card therefore returns to 900 when the
// answer is drawn, and not to the top where the short page had put him.
void PzmKampanyaSekmesi::ciz() {
    araclariGuncelle();
    // The page stays where the user is: the focus leaves the old content without the scroll
    // area bringing the next focusable widget (the selector at the top) into view, the new
    // content goes in before the old goes, and the position comes back once it is laid out.
    QScrollBar *cubuk = kaydir_->verticalScrollBar();
    // Kept until the new content is long enough or the user scrolls, not for a time: on a busy
    // computer the next answer and its layout may come later than any fixed wait.
    if (hedefKonum_ < 0 && cubuk->value() > 0)
        hedefKonum_ = cubuk->value();
    // The tab itself takes the focus before the old widgets are hidden. With no focused widget at
    // all, isAncestorOf() gets null and returns false, so nothing happens.
    if (icerik_ && icerik_->isAncestorOf(QApplication::focusWidget()))
        setFocus(Qt::OtherFocusReason);
    // Null on the first draw, when there is nothing to take away.
    QPointer<QWidget> eski = icerik_;
    icerik_ = icerikYap();
    govde_->addWidget(icerik_);
    if (eski) {
        // Leaves the layout and the screen at once but is deleted only later from the event loop,
        // since a redraw may have been set off by a widget inside this old content whose handler
        // is still running.
        govde_->removeWidget(eski);
        eski->hide();
        eski->deleteLater();
    }
}

// Chooses what the page shows, from least to most data: no analysis gives only the status card, no
// imports gives only a hint, imports without totals give a notice and the import table, and totals
// add the tiles, the split, the suggestions and the products. An error that arrives beside older
// data does not hide that data; it adds a band above it.
QWidget *PzmKampanyaSekmesi::icerikYap() {
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, 12);
    const std::optional<PzmKampanyaAnalizi> &a = d_->analiz();
    const std::exception_ptr hata = d_->hata();
    if (!a) {
        // Marks that no tile grid is on the page.
        sutun_ = 0;
        // Retry is offered only when there is an error. Without one the card gets no action, as an
        // answer is still awaited.
        d->addWidget(pzmDurumKarti(hata, hata ? std::function<void()>([this] { d_->tekrarDene(); }) : nullptr,
                                   d_->kanal().webYolu(QStringLiteral("reklam"))));
        return w;
    }
    if (hata)
        d->addWidget(pzmEskiVeriBandi(
            hata, [this] { d_->tekrarDene(); }, QStringLiteral("Güncel veriler alınamadı"),
            QStringLiteral("Aşağıda son alınan veriler gösteriliyor.")));
    d->addWidget(new PzmBant(
        QStringLiteral(
            "Trendyol reklam panelinden indirilen \"Ürün Raporu\" (Excel/CSV) içe aktarılır. Her ürün "
            "için reklam harcaması, reklamdan gelen satış ve o satışın GERÇEK net kârı (maliyet, "
            "komisyon, kargo, hizmet, KDV, stopaj düşülmüş) karşılaştırılır. Harcama KDV hariçtir; "
            "faturadaki KDV indirilecek KDV olarak geri alınır."),
        PzmBantTuru::notr));
    if (a->oransalRapor > 0)
        d->addWidget(
            new PzmBant(QString::number(a->oransalRapor) +
                            QStringLiteral(" rapor seçilen tarih aralığını yalnız kısmen kapsıyor: harcama "
                                           "ve satışları gün oranıyla bölündü."),
                        PzmBantTuru::uyari));
    // With no report at all the import table would be empty too, so the page ends here.
    if (a->aktarimlar.isEmpty()) {
        auto *bos = new DpxBos(
            Ikon{0xf080},
            d_->duzenleyebilir()
                ? QStringLiteral("Henüz rapor aktarılmadı. \"Rapor içe aktar\" ile Trendyol reklam "
                                 "Ürün Raporu'nu yükleyin.")
                : QStringLiteral("Henüz rapor aktarılmadı."));
        bos->setObjectName(QStringLiteral("kmp-bos"));
        d->addWidget(new DpxKart(bos));
        return w;
    }
    // Reports exist but none has data in the chosen days. The import table is still added below,
    // so the user can see the periods they cover and delete one.
    if (!a->toplam) {
        auto *bos = new DpxBos(Ikon{0xf080}, QStringLiteral("Seçilen aralıkta rapor verisi yok."));
        bos->setObjectName(QStringLiteral("kmp-bos"));
        d->addWidget(new DpxKart(bos));
    } else {
        d->addWidget(ozet());
        d->addWidget(dagilim());
        if (!a->oneriler.isEmpty())
            d->addWidget(oneriler());
        d->addWidget(urunler());
    }
    d->addWidget(aktarimlar());
    return w;
}

// Reads the analysis and its totals without a check, so it may be called only when both are there;
// icerikYap() makes sure of that.
QWidget *PzmKampanyaSekmesi::ozet() {
    const PzmKampanyaAnalizi &a = *d_->analiz();
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("kmp-ozet"));
    auto *d = dpxDikeyDuzen(w, 8);
    if (const QString satir = pzmKmpOzetSatiri(a); !satir.isEmpty())
        d->addWidget(etiket(satir, pzmRenk(P::gri500), 12));
    const int genislik = icerikGenisligi();
    // Remembered so that resizeEvent() can tell when the width calls for another count. It is also
    // the divisor for the grid places below and so must be at least 1.
    sutun_ = pzmKmpSutunSayisi(genislik);
    auto *izgara = new QGridLayout;
    izgara->setSpacing(10);
    const QList<PzmKmpKutucuk> kutucuklar = pzmKmpKutucuklar(*a.toplam);
    // Fills the grid row by row: with 4 columns, the tile with index 5 lands in row 1, column 1.
    for (int i = 0; i < kutucuklar.size(); ++i)
        izgara->addWidget(new Kutucuk(kutucuklar.at(i), d_->kanal().tema.border), i / sutun_, i % sutun_);
    // Equal stretch makes the columns equally wide whatever the texts are, also when the last row
    // is not full.
    for (int s = 0; s < sutun_; ++s)
        izgara->setColumnStretch(s, 1);
    d->addLayout(izgara);
    return w;
}

QWidget *PzmKampanyaSekmesi::dagilim() {
    const PzmKampanyaAnalizi &a = *d_->analiz();
    auto *g = new QWidget;
    auto *d = dpxDikeyDuzen(g, 10, {14, 4, 14, 14});
    d->addWidget(new DagilimCubugu(pzmKmpDagilimPayi(a)));
    auto *lejant = new QHBoxLayout;
    lejant->setSpacing(24);
    // Builds one legend entry: a dot in the bar's colour, a bold line and a second line. The
    // second line comes in as a finished label because its colour follows a different rule in each
    // entry.
    const auto giris = [](QRgb nokta, const QString &ust, QLabel *alt) {
        auto *k = new QHBoxLayout;
        k->setSpacing(8);
        auto *n = new IkonEtiketi(Ikon{0xf111}, 9, pzmRenk(nokta));
        k->addWidget(n, 0, Qt::AlignTop);
        auto *m = new QVBoxLayout;
        m->setSpacing(2);
        m->addWidget(etiket(ust, pzmRenk(P::gri900), 12, 600));
        m->addWidget(alt);
        k->addLayout(m);
        return k;
    };
    lejant->addLayout(giris(P::yesil700,
                            QStringLiteral("Satış getiren ürünler · ") + crPara(a.satisliHarcama),
                            etiket(QStringLiteral("bu ürünlerin reklam net kârı ") + crPara(a.satisliNet),
                                   pzmKaIsaretRengi(a.satisliNet), 12)));
    // The second line is red only when money was spent on products without sales; at 0 it stays
    // grey.
    lejant->addLayout(giris(P::gri700,
                            QStringLiteral("Satış getirmeyen ürünler · ") + crPara(a.satissizHarcama),
                            etiket(QString::number(a.satissizUrun) + QStringLiteral(" ürün · doğrudan zarar"),
                                   a.satissizHarcama > 0 ? pzmRenk(P::kirmizi600) : pzmRenk(P::gri500), 12)));
    lejant->addStretch(1);
    d->addLayout(lejant);
    return kart(Ikon{0xf200}, QStringLiteral("Reklam harcaması nereye gitti?"), {}, g);
}

// Lists suggestions in the order of the analysis, up to the controller's limit. If that limit were
// 5, 8 suggestions would give 5 rows and the line "+3 öneri daha", while the card's header still
// shows 8.
QWidget *PzmKampanyaSekmesi::oneriler() {
    const PzmKampanyaAnalizi &a = *d_->analiz();
    auto *g = new QWidget;
    auto *d = dpxDikeyDuzen(g, 8, {14, 4, 14, 14});
    const qsizetype n = a.oneriler.size();
    for (qsizetype i = 0; i < std::min<qsizetype>(n, PzmKampanyaDenetleyici::kEnCokOneri); ++i) {
        const PzmKaOneri &o = a.oneriler.at(i);
        auto *s = new QHBoxLayout;
        s->setSpacing(8);
        // A kind other than the three named here gets the last icon, so a new kind still draws a
        // row.
        const Ikon ikon = o.tur == u"zararda"    ? Ikon{0xf06a}
                          : o.tur == u"satissiz" ? Ikon{0xf05e}
                          : o.tur == u"sinirda"  ? Ikon{0xf071}
                                                 : Ikon{0xf254};
        s->addWidget(new IkonEtiketi(ikon, 12, pzmKmpOneriRengi(o.tur)), 0, Qt::AlignTop);
        // The product's name in bold, our own markup over escaped texts.
        auto *m = new QLabel(
            (o.urun.isEmpty() ? QString()
                              : QStringLiteral("<b>") + o.urun.toHtmlEscaped() + QStringLiteral(":</b> ")) +
            o.metin.toHtmlEscaped());
        // Set outright and not left to detection: a suggestion without a product has no tag in it,
        // and could be taken for plain text that shows escapes such as "&amp;" literally.
        m->setTextFormat(Qt::RichText);
        m->setWordWrap(true);
        pzmYaziStili(m, QStringLiteral("color:%1;font-size:12px;").arg(pzmRenk(P::gri900).name()));
        m->setObjectName(QStringLiteral("kmp-oneri"));
        s->addWidget(m, 1);
        d->addLayout(s);
    }
    if (n > PzmKampanyaDenetleyici::kEnCokOneri) {
        QLabel *l = etiket(
            QStringLiteral("+%1 öneri daha (ürün tablosunda)").arg(n - PzmKampanyaDenetleyici::kEnCokOneri),
            pzmRenk(P::gri500), 12);
        l->setObjectName(QStringLiteral("kmp-oneri-daha"));
        d->addWidget(l);
    }
    return kart(Ikon{0xf0eb}, QStringLiteral("Öneriler"), QString::number(n), g);
}

QWidget *PzmKampanyaSekmesi::urunler() {
    const PzmKampanyaAnalizi &a = *d_->analiz();
    auto *g = new QWidget;
    auto *d = dpxDikeyDuzen(g, 10, {14, 4, 14, 14});
    auto *cipler = new QWidget;
    auto *sar = new SarmaliDuzen(6, 6, false, cipler);
    sar->setContentsMargins(0, 0, 0, 0);
    // The key is captured by value, because the chip's action runs long after this loop and its
    // list are gone.
    for (const PzmKmpCip &k : d_->cipler())
        sar->addWidget(new KararCipi(k, [this, anahtar = k.anahtar] { d_->kararSec(anahtar); }));
    d->addWidget(cipler);
    const QList<PzmKaUrun> gorunen = d_->gorunenUrunler();
    // The chips are already in place above, so a decision without products still leaves a way to
    // choose another.
    if (gorunen.isEmpty()) {
        auto *bos = new DpxBos(Ikon{0xf466}, QStringLiteral("Bu kararda ürün yok."));
        bos->setObjectName(QStringLiteral("kmp-urun-yok"));
        d->addWidget(bos);
    } else {
        // Nine columns, and each row below must supply its nine cells in this same order. The
        // untitled last one holds the "Hesap" button.
        auto *tablo = new DpxTablo(
            {DpxSutun::esnek(QStringLiteral("Ürün"), 4), DpxSutun::sabit(QStringLiteral("Karar"), 132),
             DpxSutun::esnek(QStringLiteral("Harcama"), 1, true),
             DpxSutun::esnek(QStringLiteral("Reklam cirosu"), 1, true),
             DpxSutun::sabit(QStringLiteral("Adet"), 64, true),
             DpxSutun::sabit(QStringLiteral("ROAS"), 70, true),
             DpxSutun::sabit(QStringLiteral("Başabaş"), 74, true),
             DpxSutun::esnek(QStringLiteral("Net kâr"), 1, true), DpxSutun::sabit(QString(), 76)},
            1180);
        tablo->setObjectName(QStringLiteral("kmp-urunler"));
        QList<DpxSatir> satirlar;
        for (const PzmKaUrun &u : gorunen) {
            const PzmKaMetrik &m = u.metrik;
            // The first cell is a list of lines: the name, then the barcode with its copy button,
            // then campaigns and marks. The last two are added only when there is something to
            // show, so no blank lines appear.
            QList<DpxHucreSatiri> ad{{DpxParca::metin(u.ad, stil({}, QFont::Bold, 0, 2))}};
            if (!u.barkod.isEmpty()) {
                DpxParca::Dugme kopya{.simge = Ikon{0xf0c5},
                                      .eylem =
                                          [this, b = u.barkod] {
                                              QGuiApplication::clipboard()->setText(b);
                                              dpxBildirim(this, QStringLiteral("Kopyalandı"), {.alt = b});
                                          },
                                      .ipucu = QStringLiteral("Barkodu kopyala"),
                                      .ic = {4, 2, 4, 2}};
                DpxYaziStili mono = stil(pzmRenk(P::gri500), 0, 11);
                mono.mono = true;
                ad.append({DpxParca::metin(u.barkod, mono), DpxParca::dugme(kopya)});
            }
            DpxHucreSatiri alt;
            // One campaign is shown by name. Several are shown as a count, such as "3 kampanya",
            // with the names one per line in the tooltip. With none, nothing is added.
            if (u.kampanyalar.size() == 1)
                alt << DpxParca::metin(u.kampanyalar.first(), stil(pzmRenk(P::gri500), 0, 11));
            else if (u.kampanyalar.size() > 1) {
                DpxParca p = DpxParca::metin(QStringLiteral("%1 kampanya").arg(u.kampanyalar.size()),
                                             stil(pzmRenk(P::gri500), 0, 11));
                std::get<DpxParca::Metin>(p.icerik).ipucu = u.kampanyalar.join(u'\n');
                alt << p;
            }
            if (m.b("erken"))
                alt << DpxParca::pill({QStringLiteral("Erken"), pzmRenk(P::mavi50), pzmRenk(P::mavi600)});
            if (!u.notlar.isEmpty()) {
                // The notes as the mark's tooltip: an icon piece carries none, so a text piece does.
                DpxParca n = DpxParca::metin(QStringLiteral("⚠"), stil(pzmRenk(P::amber600), 0, 11));
                std::get<DpxParca::Metin>(n.icerik).ipucu = u.notlar.join(QStringLiteral("\n\n"));
                alt << n;
            }
            if (!alt.isEmpty())
                ad << alt;
            // The pair arrives as strong colour, then light colour, while the pill in the row
            // below takes the light one first. Mixing them up would swap its background and text.
            const auto [guclu, acik] = pzmKaKararRengi(u.karar);
            const std::optional<double> roas = m.roas();
            // Green when the analysis marks the ROAS as good, red when there is a ROAS without
            // that mark, and an invalid colour, meaning none chosen, when there is no ROAS to
            // judge.
            const QColor roasRengi = u.roasIyi ? pzmRenk(P::yesil700)
                                     : roas    ? pzmRenk(P::kirmizi600)
                                               : QColor();
            DpxParca basabas =
                DpxParca::metin(pzmKaKat(m.basabas(), m.basabasSonsuz()), stil(pzmRenk(P::gri500), 0, 11.5));
            std::get<DpxParca::Metin>(basabas.icerik).ipucu = QStringLiteral("Bu ROAS'ın altı zarar");
            // An unknown profit is drawn as a grey dash, so it cannot be mistaken for a real
            // amount such as 0,00.
            const DpxHucre net =
                m.bilinmiyor() ? DpxHucre::metin(QStringLiteral("—"), stil(pzmRenk(P::gri400)))
                               : DpxHucre::metin(crSayi(m.net(), 2), stil(pzmKaIsaretRengi(m.net()), 800));
            const QString kararAdi = d_->kararAdi(u.karar);
            // The action holds its own copy of the product, so the calculation window gets the
            // figures of the row that was clicked, even if the analysis has changed since.
            DpxParca::Dugme hesap{
                .etiket = QStringLiteral("Hesap"),
                .simge = Ikon{0xf1ec},
                .eylem = [this, u, kararAdi] { pzmKampanyaHesabiGoster(this, u, kararAdi); },
                .ic = {8, 5, 8, 5}};
            satirlar << DpxSatir{DpxHucre::satirlar(ad),
                                 DpxHucre::pill({kararAdi, acik, guclu}),
                                 crSayi(m.harcama(), 2),
                                 crSayi(m.ciro(), 2),
                                 pzmKaAdet(m.adet()),
                                 DpxHucre::metin(pzmKaKat(roas), stil(roasRengi, QFont::Bold)),
                                 DpxHucre::parca(basabas),
                                 net,
                                 DpxHucre::parca(DpxParca::dugme(hesap))};
        }
        tablo->satirlariAyarla(satirlar);
        d->addWidget(tablo);
    }
    // Shown products against all products of the analysis, for example "3 / 40 ürün" with a
    // decision chosen.
    return kart(Ikon{0xf466}, QStringLiteral("Ürünler"),
                QStringLiteral("%1 / %2 ürün").arg(gorunen.size()).arg(a.urunler.size()), g);
}

// Lists the reports behind the analysis. It needs an analysis but no totals, and is therefore also
// used when the chosen days hold no data.
QWidget *PzmKampanyaSekmesi::aktarimlar() {
    const PzmKampanyaAnalizi &a = *d_->analiz();
    auto *tablo = new DpxTablo(
        {DpxSutun::esnek(QStringLiteral("Kampanya"), 3), DpxSutun::sabit(QStringLiteral("Dönem"), 170),
         DpxSutun::sabit(QStringLiteral("Satır"), 60, true),
         DpxSutun::esnek(QStringLiteral("Harcama"), 1, true),
         DpxSutun::esnek(QStringLiteral("Ciro"), 1, true), DpxSutun::sabit(QStringLiteral("ROAS"), 64, true),
         DpxSutun::esnek(QStringLiteral("Net kâr"), 1, true), DpxSutun::esnek(QStringLiteral("Aktaran")),
         DpxSutun::sabit(QString(), 44)},
        1100);
    tablo->setObjectName(QStringLiteral("kmp-aktarimlar"));
    QList<DpxSatir> satirlar;
    for (const PzmKaAktarim &k : a.aktarimlar) {
        // A report with filtreDisi set stays in the list, where it can still be deleted, but its
        // name is greyed.
        QList<DpxHucreSatiri> ad{{DpxParca::metin(
            k.kampanya, stil(k.filtreDisi ? pzmRenk(P::gri400) : pzmRenk(P::gri900), QFont::Bold, 0, 2))}};
        if (const QString alt = pzmKmpAktarimAlti(k); !alt.isEmpty())
            ad.append({DpxParca::metin(alt, stil(pzmRenk(P::gri500), 0, 11))});
        // The profit is optional per report; a missing one becomes a dash and is not counted as 0.
        const DpxHucre net =
            k.net ? DpxHucre::metin(crSayi(*k.net, 2), stil(pzmKaIsaretRengi(*k.net), QFont::Bold))
                  : DpxHucre::metin(QStringLiteral("—"), stil(pzmRenk(P::gri400)));
        DpxParca aktaran = DpxParca::metin(k.aktaran.isEmpty() ? QStringLiteral("—") : k.aktaran);
        std::get<DpxParca::Metin>(aktaran.icerik).ipucu = k.olusturma;
        DpxHucre sil;
        // The running delete is tested first, so its row shows a plain icon with no action and
        // cannot start a second one. After that the edit right decides between a working bin and a
        // grey one whose tooltip gives the reason.
        if (d_->siliniyor(k.id))
            sil = DpxHucre::parca(DpxParca::simge(Ikon{0xf110}, pzmRenk(P::gri400), 12));
        else if (d_->duzenleyebilir())
            sil = DpxHucre::parca(DpxParca::dugme({.simge = Ikon{0xf1f8},
                                                   .eylem =
                                                       [this, id = k.id] {
                                                           // "this->" is needed: the local cell variable has
                                                           // the same name and hides the method.
                                                           QCoro::Task<> t = this->sil(id);
                                                           Q_UNUSED(t)
                                                       },
                                                   .ipucu = QStringLiteral("Aktarımı sil"),
                                                   .renk = pzmRenk(P::kirmizi600),
                                                   .ic = {6, 4, 6, 4}}));
        else
            sil = DpxHucre::parca(DpxParca::dugme(
                {.simge = Ikon{0xf1f8}, .ipucu = kYetkiYok, .renk = pzmRenk(P::gri400), .ic = {6, 4, 6, 4}}));
        satirlar << DpxSatir{DpxHucre::satirlar(ad),
                             pzmKaTarih(k.donemBas) + QStringLiteral(" – ") + pzmKaTarih(k.donemBit),
                             QString::number(k.satirSayisi),
                             crSayi(k.harcama, 2),
                             crSayi(k.ciro, 2),
                             k.roas ? crSayi(*k.roas, 2) : QStringLiteral("—"),
                             net,
                             DpxHucre::parca(aktaran),
                             sil};
    }
    tablo->satirlariAyarla(satirlar);
    auto *g = new QWidget;
    auto *d = new QVBoxLayout(g);
    d->setContentsMargins(14, 4, 14, 14);
    d->addWidget(tablo);
    return kart(Ikon{0xf15c}, QStringLiteral("Aktarılan raporlar"),
                QStringLiteral("%1 rapor").arg(a.aktarimlar.size()), g);
}

// Asks for one end of the range, starting from the day set now, and passes the answer to the
// controller.
QCoro::Task<> PzmKampanyaSekmesi::gunSec(bool baslangic) {
    QPointer<PzmKampanyaSekmesi> ben(this);
    const QString simdiki = baslangic ? d_->bas() : d_->bit();
    const std::optional<QString> gun = co_await pzmKaTarihSec(this, simdiki);
    // The tab may have been closed while the picker was open, so the guard is tested before any
    // member is touched. Closing the picker without a choice gives no value and leaves the filter
    // as it was.
    if (!ben || !gun)
        co_return;
    if (baslangic)
        d_->basSec(*gun);
    else
        d_->bitSec(*gun);
}

// Deletes one report after a confirmation. The reference to the analysis and the iterator into it
// are used only before the wait, as a new answer may replace that data meanwhile; what the
// question needs is copied into texts first.
QCoro::Task<> PzmKampanyaSekmesi::sil(qint64 id) {
    QPointer<PzmKampanyaSekmesi> ben(this);
    const std::optional<PzmKampanyaAnalizi> &a = d_->analiz();
    if (!a || d_->siliniyor(id))
        co_return;
    const auto it = std::find_if(a->aktarimlar.begin(), a->aktarimlar.end(),
                                 [id](const PzmKaAktarim &k) { return k.id == id; });
    // The clicked row may come from an older drawing, so the report is looked up again by its id
    // and the call ends quietly if it is gone.
    if (it == a->aktarimlar.end())
        co_return;
    const QString metin = it->kampanya + QStringLiteral(" (") + pzmKaTarih(it->donemBas) +
                          QStringLiteral(" – ") + pzmKaTarih(it->donemBit) + u')';
    const QString baslik = QStringLiteral("Aktarım silinsin mi?"), dugme = QStringLiteral("Sil");
    QStringList maddeler;
    maddeler << QStringLiteral("Raporun tüm satırları analizden çıkar.")
             << QStringLiteral("Bu rapordan oluşan Pazaryeri Giderleri kaydı da silinir.")
             << QStringLiteral("Geri alınamaz; gerekirse rapor yeniden içe aktarılır.");
    PzmKampanyaDenetleyici *d = d_.get();
    // The question is handed over as a function, so the controller decides when to ask it. The
    // function holds copies of the texts and a guarded pointer to the tab, and does not depend on
    // the locals here.
    std::function<QCoro::Task<bool>()> sor = [ben, baslik, dugme, metin, maddeler] {
        return pzmOnay(ben, baslik, dugme, metin, maddeler, true);
    };
    QCoro::Task<PzmKmpBildirim> silme = d->sil(id, std::move(sor));
    const PzmKmpBildirim b = co_await std::move(silme);
    // An empty title means there is nothing to tell the user, so no notice appears.
    if (!ben || b.baslik.isEmpty())
        co_return;
    dpxBildirim(this, b.baslik, {.alt = b.alt, .hata = b.hata});
}

// Tests the edit right again, so the rule holds however the method is reached and not only through
// the disabled button.
QCoro::Task<> PzmKampanyaSekmesi::aktar() {
    if (!d_->duzenleyebilir())
        co_return;
    QPointer<PzmKampanyaSekmesi> ben(this);
    const std::optional<PzmKampanyaAnalizi> &a = d_->analiz();
    // The file limits come from the loaded analysis. Before the first answer, or when it failed,
    // the built-in defaults are used so that importing does not depend on the analysis. Both are
    // copied before the wait.
    const qint64 maksDosya = a ? a->maksDosya : PzmKampanyaAnalizi::kMaksDosya;
    const qint64 maksBayt = a ? a->maksBayt : PzmKampanyaAnalizi::kMaksBayt;
    const std::optional<int> n = co_await pzmKampanyaAktarAc(this, oturum_, d_->kanal(), maksDosya, maksBayt);
    // Nothing after this line may run without the tab, because the refresh and the notice both use
    // its members.
    if (!ben)
        co_return;
    // Whatever the window did, the analysis reads again.
    pzmTazele(oturum_);
    // Closing the window without a result, or with 0 reports saved, still refreshes the data but
    // shows no notice; a result of 2 gives "2 rapor içe aktarıldı".
    if (n && *n > 0)
        dpxBildirim(this, QStringLiteral("%1 rapor içe aktarıldı").arg(*n));
}

} // namespace tarvix
