/*
 * Builds and paints the parts of the cafe payment window: the dialog frame, banners, keypad,
 * method and line cards, the strip of sums, and the ticket panel. The widgets take their values
 * and std::function callbacks in the constructor and report input through those callbacks; the
 * form's rules stay in kafe_odeme_kurallari. For the buttons painted here an empty callback means
 * disabled and drawn faded. Painting shares yuvarlakKutu for grounds and borders and sigdirarakYaz
 * for text that must fit, and both change the painter they are given.
 */
#include "app/ekranlar/kafe/kafe_odeme_parcalari.h"

#include "app/ekranlar/kafe/kafe_odeme_kurallari.h"
#include "app/ekranlar/kafe/kafe_pencere_parcalari.h"
#include "app/ekranlar/kafe/kit/kf_alanlar.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kit/kf_kartlar.h"
#include "app/ekranlar/kafe/kit/kf_metin.h"
#include "app/ekranlar/kafe/kit/kf_yazi.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tarvix {

using namespace kafe::odeme;

namespace {

// Inter's figures are of one width already; Qt 6.4 has no switch for the tabular feature.
QFont rakamYazisi(qreal piksel, QFont::Weight agirlik) {
    return dpxYazi(piksel, agirlik);
}

// Draws the text shrunk until it fits the width.
void sigdirarakYaz(QPainter &p, QRectF alan, const QString &metin, QFont yazi, Qt::Alignment hiza) {
    // Shrinks one pixel at a time down to 9 and then ends the text with an ellipsis. The font must
    // have a pixel size, because pixelSize() is -1 for a font set in points and nothing would
    // shrink. The pen is left alone, so the caller sets the text colour first.
    QFontMetricsF m(yazi);
    while (m.horizontalAdvance(metin) > alan.width() && yazi.pixelSize() > 9) {
        yazi.setPixelSize(yazi.pixelSize() - 1);
        m = QFontMetricsF(yazi);
    }
    p.setFont(yazi);
    p.drawText(alan, int(hiza) | Qt::TextSingleLine, m.elidedText(metin, Qt::ElideRight, alan.width()));
}

// Leaves its own pen and brush on the painter, so callers set the text pen after this call.
void yuvarlakKutu(QPainter &p, const QRectF &r, qreal yaricap, QRgb zemin, std::optional<QRgb> kenar,
                  qreal kalinlik = 1) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(kfRenk(zemin));
    if (kenar)
        p.setPen(QPen(kfRenk(*kenar), kalinlik));
    else
        p.setPen(Qt::NoPen);
    // Half of a pen stroke falls outside its path. Moving the box in by half the width, 1 pixel
    // for a border of 2, keeps the border from being cut off at the widget's edge.
    const qreal y = kenar ? kalinlik / 2 : 0;
    p.drawRoundedRect(r.adjusted(y, y, -y, -y), yaricap, yaricap);
}

// Returned without a parent; the layout that receives the line makes it a child of its widget and
// so takes ownership.
QWidget *cizgi() {
    auto *w = new QWidget;
    w->setFixedHeight(1);
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, kfRenk(KfPalet::cizgi));
    w->setPalette(pal);
    return w;
}

} // namespace

// The switch names each method and has no default, so a compiler can warn when a new method lacks
// an icon. Cash leaves through break and shares the final return, which also serves as the
// fallback.
Ikon kafeOdemeYontemiSimgesi(KafeOdemeYontemi yontem) {
    switch (yontem) {
    case KafeOdemeYontemi::kart:
        return kKart;
    case KafeOdemeYontemi::yemekKarti:
        return kCatal;
    case KafeOdemeYontemi::havale:
        return kBanka;
    case KafeOdemeYontemi::cari:
        return kDefter;
    case KafeOdemeYontemi::diger:
        return kCuzdan;
    case KafeOdemeYontemi::nakit:
        break;
    }
    return kBanknot;
}

// ---- KafeIslemPenceresi ----

namespace {

class SimgeKutusu : public QWidget {
public:
    SimgeKutusu(Ikon simge, KfTon ton) : simge_(simge), ton_(ton) { setFixedSize(40, 40); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        yuvarlakKutu(p, QRectF(rect()), 10, ton_.zemin, std::nullopt);
        ikonCiz(p, QRectF(rect()), simge_, 18, kfRenk(ton_.on));
    }

private:
    Ikon simge_;
    KfTon ton_;
};

// Draws its own separator along the top edge, which is why the dialog adds no cizgi() above the
// footer.
class Altlik : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.fillRect(rect(), kfRenk(KfPalet::yumusak));
        p.setPen(kfRenk(KfPalet::cizgi));
        p.drawLine(0, 0, width(), 0);
    }
};

} // namespace

// Stacks the header, a line, the body and the footer; the body alone has a stretch and takes spare
// height. The widgets in ayar (ekBaslik, govde, altlik) go into layouts here, so they become
// children of this window and are deleted with it. govde and altlik may be null and are then left
// out.
KafeIslemPenceresi::KafeIslemPenceresi(Ayar ayar, QWidget *ust)
    : QWidget(ust), baslik_(ayar.baslik), govde_(ayar.govde), altlik_(nullptr), genislik_(ayar.genislik),
      yukseklik_(ayar.yukseklik) {
    setMaximumWidth(genislik_);
    auto *d = dpxDikeyDuzen(this, 0);
    auto *bas = new QWidget;
    auto *b = dpxYatayDuzen(bas, 12, {20, 16, 12, 14});
    b->addWidget(new SimgeKutusu(ayar.simge, ayar.ton));
    auto *metinler = new QVBoxLayout;
    metinler->setSpacing(2);
    auto *baslik = new KfYazi(ayar.baslik, dpxYazi(17, QFont::Bold), kfRenk(KfPalet::murekkep));
    baslik->setObjectName(QStringLiteral("kafe-islem-baslik"));
    metinler->addWidget(baslik);
    if (!ayar.altBaslik.isEmpty())
        metinler->addWidget(new KfYazi(ayar.altBaslik, dpxYazi(13), kfRenk(KfPalet::soluk)));
    b->addLayout(metinler, 1);
    for (QWidget *w : ayar.ekBaslik)
        b->addWidget(w);
    // A label alone is enough for a close button to appear. It then gets an action that does
    // nothing instead of an empty one.
    if (ayar.kapat || !ayar.kapatEtiketi.isEmpty()) {
        std::function<void()> kapat = ayar.kapat ? ayar.kapat : [] {
        };
        auto *k = new KfIkonDugme({.simge = kKapat, .ipucu = ayar.kapatEtiketi, .eylem = kapat});
        k->setObjectName(QStringLiteral("kafe-islem-kapat"));
        b->addWidget(k);
    }
    d->addWidget(bas);
    d->addWidget(cizgi());
    if (govde_)
        d->addWidget(govde_, 1);
    if (ayar.altlik) {
        altlik_ = new Altlik;
        auto *a = dpxDikeyDuzen(altlik_, -1, {20, 12, 20, 14});
        a->addWidget(ayar.altlik);
        d->addWidget(altlik_);
    }
}

// The preferred width is always the configured one. The height follows the content unless one was
// set. Together with the maximum width, the window can become narrower than genislik_ but not
// wider.
QSize KafeIslemPenceresi::sizeHint() const {
    QSize s = QWidget::sizeHint();
    s.setWidth(genislik_);
    if (yukseklik_)
        s.setHeight(*yukseklik_);
    return s;
}

void KafeIslemPenceresi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath yol;
    yol.addRoundedRect(QRectF(rect()), 16, 16);
    p.fillPath(yol, kfRenk(KfPalet::beyaz));
    // The footer's ground keeps the rounded corners of the frame.
    if (altlik_) {
        // The clip limits the fill below to the rounded outline. It stays in force until the
        // painter ends, so anything painted after it is clipped as well.
        p.setClipPath(yol);
        p.fillRect(altlik_->geometry(), kfRenk(KfPalet::yumusak));
    }
}

// ---- KafeBant ----

KafeBant::KafeBant(QString metin, KfTon ton, std::optional<Ikon> simge, QWidget *dugme, QWidget *ek,
                   QWidget *ust)
    : QWidget(ust), metin_(std::move(metin)), ton_(ton) {
    // The icon is a label in the icon font, aligned to the top so that it stays beside the first
    // line when the text takes several. The button sits at the right of the text, and ek goes
    // below the whole row.
    auto *d = dpxDikeyDuzen(this, 8, {12, 10, 12, 10});
    auto *satir = new QHBoxLayout;
    satir->setSpacing(8);
    if (simge) {
        auto *s = new QLabel(ikon(simge->kod));
        s->setFont(ikonYaziTipi(simge->stil, 13));
        QPalette pal = s->palette();
        pal.setColor(QPalette::WindowText, kfRenk(ton_.on));
        s->setPalette(pal);
        s->setAlignment(Qt::AlignTop);
        satir->addWidget(s, 0, Qt::AlignTop);
    }
    QLabel *yazi = kfEtiket(metin_, dpxYazi(13), ton_.on);
    yazi->setObjectName(QStringLiteral("kafe-bant-metin"));
    satir->addWidget(yazi, 1);
    if (dugme)
        satir->addWidget(dugme, 0, Qt::AlignVCenter);
    d->addLayout(satir);
    if (ek)
        d->addWidget(ek);
}

void KafeBant::paintEvent(QPaintEvent *) {
    QPainter p(this);
    yuvarlakKutu(p, QRectF(rect()), 10, ton_.zemin, ton_.kenar);
}

// ---- KafeZSatir ----

KafeZSatir::KafeZSatir(QString etiket, QString deger, bool kalin, std::optional<QRgb> degerRengi, bool soluk,
                       QWidget *ust)
    : QWidget(ust), etiket_(std::move(etiket)), deger_(std::move(deger)), kalin_(kalin) {
    // Bold wins over faded, so a total row keeps the dark colour even when soluk is set.
    // degerRengi recolours the value only; the label keeps the base colour.
    const QRgb temel = soluk && !kalin ? KfPalet::soluk : KfPalet::murekkep;
    etiketRengi_ = temel;
    renk_ = degerRengi.value_or(temel);
}

QSize KafeZSatir::sizeHint() const {
    // The 6 extra pixels are the 3 above and 3 below that paintEvent cuts off again; change both
    // together.
    return QSize(200, (kalin_ ? 20 : 18) + 6);
}

void KafeZSatir::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const QRectF alan = QRectF(rect()).adjusted(0, 3, 0, -3);
    const QFont e = kalin_ ? dpxYazi(14, QFont::Bold) : dpxYazi(13);
    const QFont v = rakamYazisi(kalin_ ? 14 : 13, QFont::Bold);
    // The value is measured first and may take up to 70 percent of the row, and the label gets the
    // rest less a gap of 8. In a row of 200 a value 60 wide takes 62 and leaves 130 for the label.
    // The 2 extra pixels keep rounding from eliding a value that fits.
    const qreal degerGenisligi = std::min(QFontMetricsF(v).horizontalAdvance(deger_) + 2, alan.width() * 0.7);
    p.setPen(kfRenk(renk_));
    p.setFont(v);
    const QRectF sag(alan.right() - degerGenisligi, alan.top(), degerGenisligi, alan.height());
    p.drawText(sag, Qt::AlignRight | Qt::AlignVCenter,
               QFontMetricsF(v).elidedText(deger_, Qt::ElideRight, sag.width()));
    p.setPen(kfRenk(etiketRengi_));
    p.setFont(e);
    const QRectF sol(alan.left(), alan.top(), alan.width() - degerGenisligi - 8, alan.height());
    p.drawText(sol, Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetricsF(e).elidedText(etiket_, Qt::ElideRight, sol.width()));
}

// ---- KafeOnayDugmesi ----

KafeOnayDugmesi::KafeOnayDugmesi(QString etiket, Ikon simge, std::function<void()> eylem, QRgb renk,
                                 QString tus, QWidget *ust)
    : QAbstractButton(ust), simge_(simge), eylem_(std::move(eylem)), renk_(renk), tus_(std::move(tus)) {
    // From here on the code must read eylem_, because the initializer list has moved the callback
    // out of the parameter. Whether the button is enabled is settled here, once.
    setText(etiket);
    setFixedHeight(56);
    setEnabled(bool(eylem_));
    setCursor(eylem_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (eylem_)
            eylem_();
    });
}

void KafeOnayDugmesi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setOpacity(eylem_ ? 1.0 : 0.4);
    yuvarlakKutu(p, QRectF(rect()), 12, renk_, std::nullopt);
    const QFont yazi = dpxYazi(16, QFont::Bold);
    const QFontMetricsF m(yazi);
    const QSize tus = tus_.isEmpty() ? QSize() : KfTus::olcu(tus_);
    // Adds up icon 16, gap 8, the text and, with a shortcut, another 8 and the key's width, so the
    // group can be centred as one. On a button 300 wide a text of 100 gives 124, and the group
    // starts at 88.
    const qreal genislik = 16 + 8 + m.horizontalAdvance(text()) + (tus_.isEmpty() ? 0 : 8 + tus.width());
    const qreal sigan = std::min(genislik, qreal(width() - 24));
    qreal x = (width() - sigan) / 2;
    ikonCiz(p, QRectF(x, 0, 16, height()), simge_, 16, kfRenk(KfPalet::beyaz));
    x += 24;
    // When space is short only the text gives way: the icon and the shortcut key keep their size,
    // and sigdirarakYaz shrinks the text into what is left.
    const qreal metinGenisligi = sigan - 24 - (tus_.isEmpty() ? 0 : 8 + tus.width());
    p.setPen(kfRenk(KfPalet::beyaz));
    sigdirarakYaz(p, QRectF(x, 0, metinGenisligi, height()), text(), yazi, Qt::AlignLeft | Qt::AlignVCenter);
    if (!tus_.isEmpty())
        KfTus::ciz(p,
                   QRectF(x + metinGenisligi + 8, (height() - tus.height()) / 2.0, tus.width(), tus.height()),
                   tus_, true);
}

// ---- KafeTus ----

KafeTus::KafeTus(QString kod, int yukseklik, bool ikincil, std::function<void()> eylem, QWidget *ust)
    : QAbstractButton(ust), kod_(std::move(kod)), yukseklik_(yukseklik), ikincil_(ikincil),
      eylem_(std::move(eylem)) {
    setFixedHeight(yukseklik_);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setEnabled(bool(eylem_));
    setCursor(eylem_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // The name holds the key code, as in kafe-tus-7; only the comma is spelled out, as
    // kafe-tus-virgul.
    setObjectName(QStringLiteral("kafe-tus-") + (kod_ == u"," ? QStringLiteral("virgul") : kod_));
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (eylem_)
            eylem_();
    });
}

void KafeTus::mousePressEvent(QMouseEvent *olay) {
    // Only changes the look. The base class handler must still run, here and on release, because
    // it is what produces clicked and so runs the action.
    basili_ = eylem_ != nullptr;
    update();
    QAbstractButton::mousePressEvent(olay);
}

void KafeTus::mouseReleaseEvent(QMouseEvent *olay) {
    basili_ = false;
    update();
    QAbstractButton::mouseReleaseEvent(olay);
}

void KafeTus::paintEvent(QPaintEvent *) {
    QPainter p(this);
    // A key at rest leaves 2 pixels at the bottom, which the shadow, the same box moved down by 2,
    // fills. A pressed key has no shadow and covers the full height, so it seems to sink.
    const QRectF r = QRectF(rect()).adjusted(0, 0, 0, basili_ ? 0 : -2);
    if (!basili_) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(kfRenk(KfPalet::golge));
        p.drawRoundedRect(r.translated(0, 2), 10, 10);
    }
    const QRgb zemin = basili_ ? KfPalet::uzerinde : ikincil_ ? KfPalet::yumusak : KfPalet::beyaz;
    yuvarlakKutu(p, r, 10, zemin, KfPalet::cizgi);
    // Set after the ground is drawn, so a disabled key keeps a solid box and only its symbol
    // fades.
    p.setOpacity(eylem_ ? 1.0 : 0.4);
    if (kod_ == u"sil") {
        ikonCiz(p, r, kSil, 20, kfRenk(KfPalet::murekkep));
        return;
    }
    const QString yazi = kod_ == u"temizle" ? QStringLiteral("C") : kod_;
    p.setPen(kfRenk(kod_ == u"temizle" ? KfPalet::tehlike : KfPalet::murekkep));
    p.setFont(rakamYazisi(22, QFont::Black));
    p.drawText(r, Qt::AlignCenter, yazi);
}

// ---- KafeTusTakimi ----

KafeTusTakimi::KafeTusTakimi(std::function<void(const QString &)> tus, int yukseklik, QWidget *ust)
    : QWidget(ust) {
    auto *g = new QGridLayout(this);
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(8);
    struct Yer {
        const char *kod;
        int satir, sutun, genislik;
        bool ikincil;
    };
    // Each entry gives the key code, row, column, columns spanned and whether it is a secondary
    // key. The "0" spans three columns and "00" takes the fourth. The codes must be ones that
    // kafeTusUygula knows, since it ignores others and the key would do nothing.
    const Yer yerler[] = {{"7", 0, 0, 1, false},  {"8", 0, 1, 1, false},      {"9", 0, 2, 1, false},
                          {"sil", 0, 3, 1, true}, {"4", 1, 0, 1, false},      {"5", 1, 1, 1, false},
                          {"6", 1, 2, 1, false},  {"temizle", 1, 3, 1, true}, {"1", 2, 0, 1, false},
                          {"2", 2, 1, 1, false},  {"3", 2, 2, 1, false},      {",", 2, 3, 1, true},
                          {"0", 3, 0, 3, false},  {"00", 3, 3, 1, true}};
    for (const Yer &y : yerler) {
        const QString kod = QString::fromLatin1(y.kod);
        std::function<void()> eylem;
        // Without a handler the action stays empty, and each KafeTus then disables itself.
        if (tus)
            eylem = [tus, kod] {
                tus(kod);
            };
        g->addWidget(new KafeTus(kod, yukseklik, y.ikincil, std::move(eylem)), y.satir, y.sutun, 1,
                     y.genislik);
    }
    // Equal stretch keeps the four columns the same width, so the wide "0" stays in line with the
    // keys above it.
    for (int i = 0; i < 4; ++i)
        g->setColumnStretch(i, 1);
}

// ---- KafeBanknotDugmesi ----

KafeBanknotDugmesi::KafeBanknotDugmesi(QString etiket, std::function<void()> eylem, bool tam, bool secili,
                                       QWidget *ust)
    : KfUzerindeDugme(ust), eylem_(std::move(eylem)), tam_(tam), secili_(secili) {
    setText(etiket);
    setFixedHeight(44);
    setEnabled(bool(eylem_));
    setCursor(eylem_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (eylem_)
            eylem_();
    });
}

void KafeBanknotDugmesi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setOpacity(eylem_ ? 1.0 : 0.4);
    QRgb zemin = KfPalet::beyaz, kenar = KfPalet::cizgi, yazi = KfPalet::murekkep;
    qreal kalinlik = 1;
    // Selected comes before the exact-amount look, and that before hovering: a selected "Tam"
    // button shows the brand colours, and an unselected one stays green under the pointer.
    if (secili_) {
        zemin = kfTonMarka.zemin;
        kenar = KfPalet::marka;
        yazi = KfPalet::markaKoyu;
        kalinlik = 2;
    } else if (tam_) {
        zemin = kfTonBasari.zemin;
        kenar = kfTonBasari.kenar;
        yazi = kfTonBasari.on;
    } else if (uzerinde() && eylem_) {
        zemin = KfPalet::uzerinde;
    }
    yuvarlakKutu(p, QRectF(rect()), 10, zemin, kenar, kalinlik);
    p.setPen(kfRenk(yazi));
    sigdirarakYaz(p, QRectF(rect()).adjusted(6, 0, -6, 0), text(), rakamYazisi(15, QFont::Bold),
                  Qt::AlignCenter);
}

// ---- KafeOdemeKutusu and KafeOdemeSeridi ----

KafeOdemeKutusu::KafeOdemeKutusu(QString etiket, QString deger, QRgb zemin, QRgb etiketRengi, QRgb degerRengi,
                                 std::optional<QRgb> kenar, QWidget *ust)
    : QWidget(ust), etiket_(std::move(etiket)), deger_(std::move(deger)), zemin_(zemin),
      etiketRengi_(etiketRengi), degerRengi_(degerRengi), kenar_(kenar) {
    // The height fits the fixed rows in paintEvent: the label from 12 to 28 and the value from 32
    // to 72, which leaves 12 free below. Long amounts shrink in width instead of making the box
    // grow.
    setFixedHeight(84);
}

void KafeOdemeKutusu::paintEvent(QPaintEvent *) {
    QPainter p(this);
    yuvarlakKutu(p, QRectF(rect()), 12, zemin_, kenar_);
    p.setPen(kfRenk(etiketRengi_));
    sigdirarakYaz(p, QRectF(14, 12, width() - 28, 16), etiket_, dpxYazi(11, QFont::Bold),
                  Qt::AlignLeft | Qt::AlignVCenter);
    p.setPen(kfRenk(degerRengi_));
    sigdirarakYaz(p, QRectF(14, 32, width() - 28, 40), deger_, rakamYazisi(28, QFont::Black),
                  Qt::AlignLeft | Qt::AlignVCenter);
}

KafeOdemeSeridi::KafeOdemeSeridi(double odenecek, double kalan, double paraUstu, bool ikram, QWidget *ust)
    : QWidget(ust) {
    auto *d = dpxYatayDuzen(this, 12);
    auto *a = new KafeOdemeKutusu(ikram ? QStringLiteral("ÖDENECEK (İKRAM)") : QStringLiteral("ÖDENECEK"),
                                  kfPara(odenecek), KfPalet::murekkep, KfPalet::koyuSoluk, KfPalet::beyaz,
                                  std::nullopt);
    a->setObjectName(QStringLiteral("kafe-odenecek"));
    const double mutlak = std::abs(kalan);
    // Less than a kuruş counts as settled. A remainder of 25 shows the warning tone, 0 the success
    // tone, and -5 the danger tone with "FAZLA GİRİLDİ" and a positive 5, because the box prints
    // the absolute value.
    const bool tamam = mutlak < 0.01;
    const bool fazla = kalan < -0.009;
    const KfTon ton = tamam ? kfTonBasari : fazla ? kfTonTehlike : kfTonUyari;
    // At -0.0095 both tamam and fazla are true. The tone tests tamam first, and !tamam here keeps
    // the label in step with it.
    auto *b = new KafeOdemeKutusu(fazla && !tamam ? QStringLiteral("FAZLA GİRİLDİ") : QStringLiteral("KALAN"),
                                  kfPara(mutlak), ton.zemin, ton.on, ton.on, ton.kenar);
    b->setObjectName(QStringLiteral("kafe-odeme-kalan"));
    KafeOdemeKutusu *c =
        paraUstu > 0 ? new KafeOdemeKutusu(QStringLiteral("PARA ÜSTÜ"), kfPara(paraUstu), KfPalet::basari,
                                           kfTonBasari.zemin, KfPalet::beyaz, std::nullopt)
                     : new KafeOdemeKutusu(QStringLiteral("PARA ÜSTÜ"), QStringLiteral("—"), KfPalet::yumusak,
                                           KfPalet::silik, KfPalet::silik, KfPalet::cizgi);
    c->setObjectName(QStringLiteral("kafe-odeme-para-ustu-tahmini"));
    // Kept in display order: due, remaining, change.
    kutular_ = {a, b, c};
    d->addWidget(a, 5);
    d->addWidget(b, 4);
    d->addWidget(c, 4);
}

// ---- KafeOdemeSatirKarti ----

KafeOdemeSatirKarti::KafeOdemeSatirKarti(Ayar ayar, QWidget *ust) : QWidget(ust), ayar_(std::move(ayar)) {
    // The line's index is part of this name and of the customer and remove buttons' names, which
    // tells several lines with the same method apart.
    setObjectName(QStringLiteral("kafe-odeme-yontem-") + QString::number(ayar_.sira));
    setMinimumHeight(60);
    setCursor(Qt::PointingHandCursor);
    // With a remove button the right margin is 6 instead of 8.
    auto *d = dpxYatayDuzen(this, 10, {12, 8, ayar_.sil ? 6 : 8, 8});
    auto *simge = new QLabel(ikon(kafeOdemeYontemiSimgesi(ayar_.yontem).kod));
    simge->setFont(ikonYaziTipi(kafeOdemeYontemiSimgesi(ayar_.yontem).stil, 18));
    QPalette pal = simge->palette();
    pal.setColor(QPalette::WindowText, kfRenk(ayar_.aktif ? KfPalet::marka : KfPalet::soluk));
    simge->setPalette(pal);
    simge->setFixedWidth(26);
    simge->setAlignment(Qt::AlignCenter);
    d->addWidget(simge);
    auto *orta = new QVBoxLayout;
    orta->setSpacing(2);
    orta->addWidget(new KfYazi(kafeOdemeYontemiEtiketi(ayar_.yontem), dpxYazi(14, QFont::DemiBold),
                               kfRenk(KfPalet::murekkep)));
    if (!ayar_.altMetin.isEmpty()) {
        auto *alt = new KfYazi(ayar_.altMetin, dpxYazi(12), kfRenk(KfPalet::silik));
        alt->setObjectName(QStringLiteral("kafe-odeme-alt-metin"));
        orta->addWidget(alt);
    }
    // Only a cari line gets the customer button. Until a customer is chosen it shows "Cari seç" in
    // place of the name, matching the check in dogrula() that refuses such a line without a
    // customer.
    if (ayar_.yontem == KafeOdemeYontemi::cari) {
        const QString ad = ayar_.cariAdi.isEmpty() ? QStringLiteral("Cari seç") : ayar_.cariAdi;
        auto *cari = new KfDugme(
            {.etiket = ad, .simge = kKisi, .eylem = ayar_.cariSec, .tur = KfDugmeTuru::ikincil, .ipucu = ad});
        cari->setObjectName(QStringLiteral("kafe-odeme-cari-") + QString::number(ayar_.sira));
        orta->addWidget(cari, 0, Qt::AlignLeft);
    }
    d->addLayout(orta, 1);
    d->addWidget(new KfPara(ayar_.tutar, rakamYazisi(14, QFont::Bold)));
    // No callback means no button at all, unlike the buttons that stay visible but faded.
    // KafeOdemeFormu::satirSil refuses to remove the only line, so a card that stands alone has no
    // use for one.
    if (ayar_.sil) {
        auto *sil =
            new KfIkonDugme({.simge = kKapat, .ipucu = QStringLiteral("Satırı kaldır"), .eylem = ayar_.sil});
        sil->setObjectName(QStringLiteral("kafe-odeme-satir-sil-") + QString::number(ayar_.sira));
        d->addWidget(sil);
    }
}

void KafeOdemeSatirKarti::paintEvent(QPaintEvent *) {
    QPainter p(this);
    if (ayar_.aktif)
        yuvarlakKutu(p, QRectF(rect()), 12, kfTonMarka.zemin, KfPalet::marka, 1.5);
    else
        yuvarlakKutu(p, QRectF(rect()), 12, KfPalet::beyaz, KfPalet::cizgi);
}

void KafeOdemeSatirKarti::mouseReleaseEvent(QMouseEvent *olay) {
    // Acts on release and only inside the card, so a press can be cancelled by dragging off it.
    // The base handler still runs on this object afterwards, so sec must not delete the card
    // directly; deleteLater is fine.
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()) && ayar_.sec)
        ayar_.sec();
    QWidget::mouseReleaseEvent(olay);
}

// ---- KafeYontemKarti ----

KafeYontemKarti::KafeYontemKarti(KafeOdemeYontemi yontem, bool secili, QString tus,
                                 std::function<void()> eylem, QWidget *ust)
    : KfUzerindeDugme(ust), yontem_(yontem), secili_(secili), tus_(std::move(tus)), eylem_(std::move(eylem)) {
    // Starts in the tall form; kisaAyarla switches between 72 and 52 pixels and picks the matching
    // layout in paintEvent.
    setFixedHeight(72);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setEnabled(bool(eylem_));
    setCursor(eylem_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setObjectName(QStringLiteral("kafe-odeme-yontem-kart-") + kafeOdemeYontemiKelimesi(yontem));
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (eylem_)
            eylem_();
    });
}

void KafeYontemKarti::kisaAyarla(bool kisa) {
    kisa_ = kisa;
    setFixedHeight(kisa ? 52 : 72);
    update();
}

void KafeYontemKarti::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setOpacity(eylem_ ? 1.0 : 0.45);
    // Selection hides the hover ground, and a card without an action does not react to the
    // pointer.
    QRgb zemin = KfPalet::beyaz;
    if (secili_)
        zemin = kfTonMarka.zemin;
    else if (uzerinde() && eylem_)
        zemin = KfPalet::uzerinde;
    yuvarlakKutu(p, QRectF(rect()), 12, zemin, secili_ ? KfPalet::marka : KfPalet::cizgi, secili_ ? 2 : 1);
    const QRgb on = secili_ ? KfPalet::marka : KfPalet::soluk;
    p.setFont(dpxYazi(12.5, QFont::DemiBold));
    const QString etiket = kafeOdemeYontemiEtiketi(yontem_);
    if (kisa_) {
        // Icon and label side by side, centred together, under the corner marks.
        const qreal yazi = std::min<qreal>(QFontMetricsF(p.font()).horizontalAdvance(etiket), width() - 44);
        // The 28 is the icon's 22 plus a gap of 6, and the 44 above adds a margin of 8 on each
        // side. On a card 160 wide a label of 60 starts the icon at 36 and the text at 64, ending
        // at 124, so 36 is free on both sides.
        const qreal x = std::max<qreal>(8, (width() - 28 - yazi) / 2);
        // Sits 4 pixels below the middle to leave room for the tick and the shortcut key along the
        // top edge.
        const qreal y = height() / 2.0 + 4;
        ikonCiz(p, QRectF(x, y - 12, 22, 24), kafeOdemeYontemiSimgesi(yontem_), 17, kfRenk(on));
        p.setPen(kfRenk(secili_ ? KfPalet::markaKoyu : KfPalet::murekkep));
        p.drawText(QRectF(x + 28, y - 12, yazi + 1, 24), Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetricsF(p.font()).elidedText(etiket, Qt::ElideRight, yazi + 1));
    } else {
        // The tall form puts the icon above the label, and the label may wrap within its 32 pixels
        // instead of being elided.
        ikonCiz(p, QRectF(0, 10, width(), 24), kafeOdemeYontemiSimgesi(yontem_), 20, kfRenk(on));
        p.setPen(kfRenk(secili_ ? KfPalet::markaKoyu : KfPalet::murekkep));
        p.drawText(QRectF(4, 36, width() - 8, 32), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                   etiket);
    }
    // The tick goes to the left corner and the shortcut key to the right one, so a selected card
    // can show both.
    if (secili_)
        ikonCiz(p, QRectF(8, 6, 14, 14), kDaireTamam, 13, kfRenk(KfPalet::marka));
    if (!tus_.isEmpty()) {
        const QSize t = KfTus::olcu(tus_);
        KfTus::ciz(p, QRectF(width() - t.width() - 6, 6, t.width(), t.height()), tus_, false);
    }
}

// ---- KafeOdemeAdisyonPaneli ----

bool kafeKalemVurgulu(const KafeKalem &kalem, bool degisti, const QMap<qint64, double> &oncekiAdetler) {
    if (!degisti)
        return false;
    // Marks items that are new or have grown since the earlier state: a quantity going from 2 to 3
    // is marked, from 3 to 2 or unchanged is not. Removed items cannot be marked, because the list
    // holds only current ones.
    const auto it = oncekiAdetler.constFind(kalem.id);
    return it == oncekiAdetler.constEnd() || *it < kalem.adet;
}

QString kafeKisiBasiNotu(int kisi, double tutar) {
    const auto [pay, son] = kafeKisiBasi(kisi, tutar);
    // Names the last share only when it differs: 100,00 for three notes 33,34 for the last person,
    // while 100,00 for four gives equal shares and the plain text.
    if (std::abs(son - pay) >= 0.005)
        return QStringLiteral("Son kişi ") + kfPara(son) + QStringLiteral(" · yalnız bilgi");
    return QStringLiteral("Yalnız bilgi; hesap bölünmez");
}

namespace {

class KalemSatiri : public QWidget {
public:
    KalemSatiri(const KafeKalem &k, bool vurgulu) {
        auto *d = dpxYatayDuzen(this, 8, {0, 8, 0, 8});
        auto *sol = new QVBoxLayout;
        sol->setSpacing(2);
        const QString metin =
            (vurgulu ? QStringLiteral("+ ") : QString()) + ksSayi(k.adet, 0) + QStringLiteral(" × ") + k.ad;
        QLabel *ad = kfEtiket(metin, dpxYazi(13, vurgulu ? QFont::DemiBold : QFont::Normal),
                              vurgulu ? kfTonUyari.on : KfPalet::murekkep);
        ad->setObjectName(QStringLiteral("kafe-odeme-kalem"));
        // Caps the name at two text lines, so one long product name cannot push the other items
        // out of view.
        ad->setMaximumHeight(QFontMetrics(ad->font()).lineSpacing() * 2 + 2);
        sol->addWidget(ad);
        QStringList alt;
        if (!k.varyant.isEmpty())
            alt << k.varyant;
        // The variant and the complimentary mark share one line of small text, and for a
        // complimentary item the green applies to the variant as well.
        if (k.ikram)
            alt << QStringLiteral("İkram");
        if (!alt.isEmpty())
            sol->addWidget(new KfYazi(alt.join(QStringLiteral(" · ")), dpxYazi(12),
                                      kfRenk(k.ikram ? KfPalet::basari : KfPalet::silik)));
        d->addLayout(sol, 1);
        d->addWidget(new KfPara(k.tutar, rakamYazisi(13, QFont::Bold),
                                k.ikram ? std::optional<QRgb>(KfPalet::silik) : std::nullopt),
                     0, Qt::AlignTop);
    }
};

// The border is painted inside this widget's own area, so its layout needs a margin of at least 1
// to keep children from covering it.
class CerceveKutu : public QWidget {
public:
    CerceveKutu(QRgb zemin, QRgb kenar) : zemin_(zemin), kenar_(kenar) {}

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        yuvarlakKutu(p, QRectF(rect()), 12, zemin_, kenar_);
    }

private:
    QRgb zemin_;
    QRgb kenar_;
};

} // namespace

// Lays out the ticket from top to bottom: a summary, the scrolling items, the sums and the
// per-person box. The sums are the ticket's own figures, while the per-person box divides tutar,
// which is passed separately. An empty kisiDegisti leaves both step actions empty.
KafeOdemeAdisyonPaneli::KafeOdemeAdisyonPaneli(const KafeAdisyon &a, double tutar, bool degisti,
                                               const QMap<qint64, double> &oncekiAdetler, int kisi,
                                               std::function<void(int)> kisiDegisti, QWidget *ust)
    : QWidget(ust) {
    auto *d = dpxDikeyDuzen(this, 6);
    auto *baslik = new KfYazi(QStringLiteral("ADİSYON"), dpxYazi(11, QFont::Bold), kfRenk(KfPalet::silik));
    baslik->harfAraligiAyarla(0.8);
    d->addWidget(baslik);
    // Both the count in the summary and the list below use this one list, so they always agree.
    const QList<KafeKalem> kalemler = a.gorunenKalemler();
    QStringList ozet;
    if (!a.garson.isEmpty())
        ozet << a.garson;
    if (a.misafir > 0)
        ozet << QString::number(a.misafir) + QStringLiteral(" kişi");
    ozet << QString::number(kalemler.size()) + QStringLiteral(" kalem");
    d->addWidget(new KfYazi(ozet.join(QStringLiteral(" · ")), dpxYazi(13), kfRenk(KfPalet::soluk)));

    auto *liste = new QWidget;
    // The inner margin exists only for a changed ticket, where the list sits inside a coloured
    // frame; otherwise the items line up with the headings.
    auto *l = dpxDikeyDuzen(liste, 0, {degisti ? 10 : 0, degisti ? 8 : 0, degisti ? 10 : 0, degisti ? 8 : 0});
    if (degisti) {
        QLabel *not_ =
            kfEtiket(QStringLiteral("Adisyon değişti — güncel kalemler (yeniler vurgulu). Tutarı kontrol "
                                    "edip yeniden onaylayın."),
                     dpxYazi(12.5, QFont::Bold), kfTonUyari.on);
        l->addWidget(not_);
    }
    for (int i = 0; i < kalemler.size(); ++i) {
        // Lines go between the items, so there is none above the first.
        if (i > 0)
            l->addWidget(cizgi());
        l->addWidget(
            new KalemSatiri(kalemler.at(i), kafeKalemVurgulu(kalemler.at(i), degisti, oncekiAdetler)));
    }
    // Takes the spare height, so a short list stays at the top instead of spreading out.
    l->addStretch(1);
    QScrollArea *kaydirma = kafe::kaydirilan(liste);
    kaydirma->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    // Either way the list is the one part with a stretch, so it takes the free height while the
    // sums and the per-person box stay in view.
    if (degisti) {
        auto *cerceve = new CerceveKutu(kfTonUyari.zemin, kfTonUyari.kenar);
        cerceve->setObjectName(QStringLiteral("kafe-odeme-degisti"));
        auto *c = dpxDikeyDuzen(cerceve, -1, {1, 1, 1, 1});
        c->addWidget(kaydirma);
        d->addWidget(cerceve, 1);
    } else {
        d->addWidget(kaydirma, 1);
    }

    d->addWidget(cizgi());
    // U+2212 is the true minus sign, put in front of the discount, complimentary and already-paid
    // sums, which the ticket holds as positive numbers.
    const QString eksi = QString(QChar(0x2212));
    d->addWidget(new KafeZSatir(QStringLiteral("Ara toplam"), kfPara(a.brut), false, std::nullopt, true));
    // Optional rows appear only above 0.004, so a sum that would print as zero gets no row. The
    // subtotal and the total are always shown.
    if (a.indirim > 0.004)
        d->addWidget(
            new KafeZSatir(QStringLiteral("İndirim"), eksi + kfPara(a.indirim), false, KfPalet::basari));
    if (a.ikram > 0.004)
        d->addWidget(new KafeZSatir(QStringLiteral("İkram"), eksi + kfPara(a.ikram), false, KfPalet::basari));
    // Tax is already inside the prices, so this row has no sign and is for information only.
    if (a.kdv > 0.004)
        d->addWidget(new KafeZSatir(QStringLiteral("KDV (dahil)"), kfPara(a.kdv), false, std::nullopt, true));
    if (a.odenen > 0.004)
        d->addWidget(new KafeZSatir(QStringLiteral("Önceden ödenen"), eksi + kfPara(a.odenen), false,
                                    std::nullopt, true));
    d->addWidget(new KafeZSatir(QStringLiteral("TOPLAM"), kfPara(a.toplam), true));

    auto *kutu = new CerceveKutu(KfPalet::yumusak, KfPalet::cizgi);
    kutu->setObjectName(QStringLiteral("kafe-odeme-kisi-basi"));
    auto *k = dpxDikeyDuzen(kutu, 6, {12, 12, 12, 12});
    auto *ust1 = new QHBoxLayout;
    auto *kb = new KfYazi(QStringLiteral("KİŞİ BAŞI"), dpxYazi(11, QFont::Bold), kfRenk(KfPalet::silik));
    ust1->addWidget(kb, 1);
    std::function<void()> azalt, artir;
    // Each action reports an absolute count worked out from the kisi this panel was built with.
    // Two clicks on the same panel at 3 both report 4, so the caller has to build a new panel
    // after each change. At one person there is no action to go lower.
    if (kisiDegisti && kisi > 1)
        azalt = [kisiDegisti, kisi] {
            kisiDegisti(std::clamp(kisi - 1, 1, 99));
        };
    if (kisiDegisti)
        artir = [kisiDegisti, kisi] {
            // The upper bound holds the count at 99: a further click there reports 99 again.
            kisiDegisti(std::clamp(kisi + 1, 1, 99));
        };
    auto *adim = new KfAdetSecici({.deger = double(kisi),
                                   .eksi = azalt,
                                   .arti = artir,
                                   .enAz = 1,
                                   .eksiAnahtari = QStringLiteral("kafe-odeme-kisi-azalt"),
                                   .artiAnahtari = QStringLiteral("kafe-odeme-kisi-artir")});
    ust1->addWidget(adim);
    k->addLayout(ust1);
    auto *pay = new QHBoxLayout;
    // Shows the common share; the last person's different share, if there is one, appears in the
    // note below.
    auto *payTutari = new KfPara(kafeKisiBasi(kisi, tutar).first, rakamYazisi(28, QFont::Black));
    payTutari->setObjectName(QStringLiteral("kafe-odeme-kisi-pay"));
    pay->addWidget(payTutari);
    pay->addWidget(new KfYazi(QStringLiteral("/ kişi"), dpxYazi(13), kfRenk(KfPalet::soluk)), 0,
                   Qt::AlignBottom);
    pay->addStretch(1);
    k->addLayout(pay);
    auto *notu = new KfYazi(kafeKisiBasiNotu(kisi, tutar), dpxYazi(12), kfRenk(KfPalet::silik));
    notu->setObjectName(QStringLiteral("kafe-odeme-kisi-notu"));
    k->addWidget(notu);
    d->addSpacing(6);
    d->addWidget(kutu);
}

// ---- KafeOdemeBekliyor ----

KafeOdemeBekliyor::KafeOdemeBekliyor(int deneme, QWidget *ust) : QWidget(ust) {
    // Has no button or callback of its own, so nothing on this view can start a second payment
    // while one is being sent.
    setObjectName(QStringLiteral("kafe-odeme-bekliyor"));
    auto *d = dpxDikeyDuzen(this, 16, {24, 48, 24, 48});
    d->addWidget(new KfYukleniyor, 0, Qt::AlignHCenter);
    QLabel *baslik = kfEtiket(QStringLiteral("Ödeme kaydediliyor…"), dpxYazi(16, QFont::Bold),
                              KfPalet::murekkep, Qt::AlignHCenter);
    d->addWidget(baslik);
    // Attempts count from 1, so the first try shows no note. The text tells the cashier that a
    // repeat goes out under the same request id and is not a second payment.
    if (deneme > 1) {
        QLabel *tekrar = kfEtiket(QStringLiteral("Bağlantı yeniden deneniyor (aynı işlem numarası)."),
                                  dpxYazi(13), KfPalet::soluk, Qt::AlignHCenter);
        tekrar->setObjectName(QStringLiteral("kafe-odeme-yeniden"));
        d->addWidget(tekrar);
    }
}

} // namespace tarvix
