/*
 * Builds the cafe kit's section header, cards, state views and dialog frame. Each constructor lays
 * out its children from the values it is given, and widgets passed in get their parent by being
 * added to a layout. The empty, error and status views fill a column first and then hand it to
 * ortaliKaydirma, which caps its width, centres it and makes it scroll. The card ground is painted
 * by KfKart::zeminCiz inside a rectangle already reduced by the shadow's room, so layout margins
 * and paint rectangles have to change together.
 */
#include "app/ekranlar/kafe/kit/kf_kartlar.h"

#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kit/kf_yazi.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/kit/sarmali_duzen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// A tone's round (or rounded square) with its icon: the heads of the state views and dialogs.
class TonSimgesi : public QWidget {
public:
    TonSimgesi(Ikon simge, KfTon ton, int cap, qreal ikonBoyu, bool yuvarlak, QWidget *ust = nullptr)
        : QWidget(ust), simge_(simge), ton_(ton), ikonBoyu_(ikonBoyu), yuvarlak_(yuvarlak) {
        setFixedSize(cap, cap);
        // Clicks and hover pass through to the widget underneath, so the icon never takes them
        // from its parent.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        ressam.setPen(Qt::NoPen);
        // Only the tone's zemin and on are used here; its kenar is not drawn.
        ressam.setBrush(kfRenk(ton_.zemin));
        if (yuvarlak_)
            ressam.drawEllipse(QRectF(rect()));
        else
            ressam.drawRoundedRect(QRectF(rect()), 12, 12);
        ikonCiz(ressam, QRectF(rect()), simge_, ikonBoyu_, kfRenk(ton_.on));
    }

private:
    Ikon simge_;
    KfTon ton_;
    qreal ikonBoyu_;
    bool yuvarlak_;
};

// A column of at most enGenis, centred in the view and scrolling when taller than it.
QScrollArea *ortaliKaydirma(QWidget *sahip, QWidget *sutun, int enGenis) {
    auto *alan = dpxDikeyKaydirma(sahip);
    alan->viewport()->setAutoFillBackground(false);
    alan->setAutoFillBackground(false);
    auto *ic = new QWidget;
    auto *dikey = dpxDikeyDuzen(ic, -1, {16, 16, 16, 16});
    dikey->addStretch(1);
    auto *yatay = new QHBoxLayout;
    // The column's stretch of 100 against 1 on each side gives it nearly the whole width until it
    // meets its maximum; the side stretches then share the rest. With 1000 px inside the margins
    // and enGenis 420, each side gets 290.
    yatay->addStretch(1);
    sutun->setMaximumWidth(enGenis);
    sutun->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    yatay->addWidget(sutun, 100);
    yatay->addStretch(1);
    // The row had no parent widget until now; adding it to the installed layout makes ic the
    // parent of the column.
    dikey->addLayout(yatay);
    dikey->addStretch(1);
    alan->setWidget(ic);
    ic->setAutoFillBackground(false); // setWidget turns it on
    // This becomes the owner's own layout, and a widget can have only one, so a caller must not
    // have set another before.
    auto *d = dpxDikeyDuzen(sahip);
    d->addWidget(alan);
    return alan;
}

} // namespace

// ---- KfBolumBasligi ----

KfBolumBasligi::KfBolumBasligi(Ayar ayar, QWidget *ust) : QWidget(ust) {
    setMinimumHeight(32);
    auto *d = dpxYatayDuzen(this, 10);
    if (!ayar.simge.bos()) {
        auto *simge =
            new TonSimgesi(ayar.simge, {KfPalet::saydam, KfPalet::marka, KfPalet::saydam}, 20, 15, false);
        d->addWidget(simge);
    }
    baslik_ = new KfYazi(ayar.baslik, dpxYazi(14.5, QFont::Bold), kfRenk(KfPalet::murekkep), this);
    baslik_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    d->addWidget(baslik_, 2);
    // Without a subtitle altBaslik_ stays null, and altBaslik() returns that.
    if (!ayar.altBaslik.isEmpty()) {
        altBaslik_ = new KfYazi(ayar.altBaslik, dpxYazi(12.5), kfRenk(KfPalet::soluk), this);
        altBaslik_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        d->addWidget(altBaslik_, 3);
    } else {
        // Takes the subtitle's share, so the title is held to two parts of five even when alone:
        // with 500 px left over, it gets 200 and is cut beyond that.
        d->addStretch(3);
    }
    for (QWidget *w : ayar.sondakiler)
        d->addWidget(w);
}

// ---- KfKart ----

KfKart::KfKart(Ayar ayar, QWidget *ust) : QWidget(ust), govde_(ayar.govde) {
    // These margins match the rectangle in paintEvent. The shadow is moved down 1.5 and grown by
    // 0.5, so it reaches 2 px below the card, hence the extra pixel at the bottom. In a 100 by 100
    // widget the card spans 2 to 98 across and 2 to 97 down, and its shadow ends at 99.
    auto *d = dpxDikeyDuzen(this, 0, {kGolge, kGolge, kGolge, kGolge + 1});
    if (ayar.baslik) {
        auto *serit = new QWidget(this);
        serit->setObjectName(QStringLiteral("kf-kart-baslik"));
        auto *sd = dpxDikeyDuzen(serit, -1, {16, 10, 16, 10});
        sd->addWidget(ayar.baslik);
        d->addWidget(serit);
        auto *cizgi = new QWidget(this);
        cizgi->setFixedHeight(1);
        // A plain child widget paints no background by itself; with this flag it fills its single
        // pixel row with the Window colour set below.
        cizgi->setAutoFillBackground(true);
        QPalette p = cizgi->palette();
        p.setColor(QPalette::Window, kfRenk(KfPalet::cizgi));
        cizgi->setPalette(p);
        d->addWidget(cizgi);
    }
    auto *kutu = dpxDikeyDuzen(nullptr, -1, ayar.dolguBosluk);
    // With no body the padded box is still added, so the card keeps its padding.
    if (govde_)
        kutu->addWidget(govde_, ayar.dolgu ? 1 : 0);
    d->addLayout(kutu, ayar.dolgu ? 1 : 0);
    if (!ayar.dolgu)
        d->addStretch(0);
    // Maximum makes the size hint the upper limit, so a parent layout with height to spare does
    // not stretch a card that should fit its content; Expanding asks for that height instead.
    setSizePolicy(QSizePolicy::Preferred, ayar.dolgu ? QSizePolicy::Expanding : QSizePolicy::Maximum);
}

void KfKart::zeminCiz(QPainter &ressam, const QRectF &alan) {
    // The caller's pen, brush and render hints come back at restore, so this can be called in the
    // middle of other painting.
    ressam.save();
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setPen(Qt::NoPen);
    ressam.setBrush(kfRenk(KfPalet::golge));
    // The shadow goes first: the white card then covers all of it but a thin rim, widest at the
    // bottom.
    ressam.drawRoundedRect(alan.translated(0, 1.5).adjusted(-0.5, -0.5, 0.5, 0.5), kKose, kKose);
    ressam.setPen(QPen(kfRenk(KfPalet::cizgi), 1));
    ressam.setBrush(kfRenk(KfPalet::beyaz));
    // Half a pixel inwards puts the 1 px border on whole pixels: for an edge at 2 the stroke is
    // centred on 2.5 and fills 2 to 3.
    ressam.drawRoundedRect(alan.adjusted(0.5, 0.5, -0.5, -0.5), kKose, kKose);
    ressam.restore();
}

void KfKart::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    const QRectF alan = QRectF(rect()).adjusted(kGolge, kGolge, -kGolge, -kGolge - 1);
    zeminCiz(ressam, alan);
}

// ---- KfBos ----

KfBos::KfBos(Ayar ayar, QWidget *ust) : QWidget(ust) {
    // Created without a parent; ortaliKaydirma at the end places it in the scroll area's content,
    // which then owns it.
    auto *sutun = new QWidget;
    auto *d = dpxDikeyDuzen(sutun, 10);
    auto *simge =
        new TonSimgesi(ayar.simge, {KfPalet::markaYumusak, KfPalet::marka, KfPalet::saydam}, 64, 26, true);
    d->addWidget(simge, 0, Qt::AlignHCenter);
    d->addSpacing(4);
    auto *baslik = kfEtiket(ayar.baslik, dpxYazi(16, QFont::Bold), KfPalet::murekkep, Qt::AlignHCenter);
    baslik->setObjectName(QStringLiteral("kf-bos-baslik"));
    d->addWidget(baslik);
    if (!ayar.aciklama.isEmpty()) {
        auto *aciklama = kfEtiket(ayar.aciklama, dpxYazi(13.5), KfPalet::soluk, Qt::AlignHCenter);
        aciklama->setObjectName(QStringLiteral("kf-bos-aciklama"));
        d->addWidget(aciklama);
    }
    if (ayar.eylem) {
        d->addSpacing(6);
        d->addWidget(ayar.eylem, 0, Qt::AlignHCenter);
    }
    ortaliKaydirma(this, sutun, 420);
}

// ---- KfYukleniyor ----

KfYukleniyor::KfYukleniyor(QString metin, QWidget *ust) : QWidget(ust) {
    auto *d = new QVBoxLayout(this);
    d->setSpacing(10);
    // Equal stretches above and below keep the spinner and text in the middle. Unlike the other
    // states, this one does not scroll.
    d->addStretch(1);
    d->addWidget(new DpxDonenSimge(22, KfPalet::marka, this), 0, Qt::AlignHCenter);
    if (!metin.isEmpty()) {
        auto *yazi = kfEtiket(metin, dpxYazi(13.5), KfPalet::soluk, Qt::AlignHCenter, this);
        yazi->setObjectName(QStringLiteral("kf-yukleniyor-metin"));
        d->addWidget(yazi);
    }
    d->addStretch(1);
}

// ---- KfHataDurumu ----

KfHataDurumu::KfHataDurumu(QString baslik, QString mesaj, std::function<void()> tekrar, QWidget *ust)
    : QWidget(ust) {
    auto *sutun = new QWidget;
    auto *d = dpxDikeyDuzen(sutun, 10);
    d->addWidget(
        new TonSimgesi(Ikon{0xF071}, {KfPalet::hataYumusak, KfPalet::tehlike, KfPalet::saydam}, 64, 26, true),
        0, Qt::AlignHCenter);
    d->addSpacing(4);
    d->addWidget(kfEtiket(baslik, dpxYazi(16, QFont::Bold), KfPalet::murekkep, Qt::AlignHCenter));
    d->addWidget(kfEtiket(mesaj, dpxYazi(13.5), KfPalet::soluk, Qt::AlignHCenter));
    // An empty function tests false: there is no button then, and tekrarDugmesi() returns null.
    // The test has to come before the function is moved into the button.
    if (tekrar) {
        d->addSpacing(6);
        tekrar_ = new KfDugme({.etiket = QStringLiteral("Tekrar dene"),
                               .simge = Ikon{0xF2F1},
                               .eylem = std::move(tekrar),
                               .tur = KfDugmeTuru::ikincil,
                               .yukseklik = 44});
        tekrar_->setObjectName(QStringLiteral("kf-tekrar-dene"));
        d->addWidget(tekrar_, 0, Qt::AlignHCenter);
    }
    ortaliKaydirma(this, sutun, 420);
}

// ---- KfDurumKarti ----

void KfKartZemini::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    KfKart::zeminCiz(ressam, QRectF(rect()).adjusted(KfKart::kGolge, KfKart::kGolge, -KfKart::kGolge,
                                                     -KfKart::kGolge - 1));
}

KfDurumKarti::KfDurumKarti(Ayar ayar, QWidget *ust)
    : QWidget(ust), baslik_(std::move(ayar.baslik)), metin_(std::move(ayar.metin)), ton_(ayar.ton),
      simge_(ayar.simge), eylemler_(ayar.eylemler) {
    auto *kart = new KfKartZemini;
    kart->setObjectName(QStringLiteral("kf-durum-karti"));
    // The ground widget has no margins of its own, so the shadow's room is added to the padding:
    // 28 + 2 = 30, of which 28 lie inside the white at the top and sides.
    auto *d = dpxDikeyDuzen(
        kart, 10, {28 + KfKart::kGolge, 28 + KfKart::kGolge, 28 + KfKart::kGolge, 28 + KfKart::kGolge});
    d->addWidget(new TonSimgesi(simge_, ton_, 60, 24, true), 0, Qt::AlignHCenter);
    d->addSpacing(4);
    // The texts were moved out of ayar in the initialiser list, so from here on the members are
    // read.
    auto *baslik = kfEtiket(baslik_, dpxYazi(18, QFont::Bold), KfPalet::murekkep, Qt::AlignHCenter);
    baslik->setObjectName(QStringLiteral("kf-durum-baslik"));
    d->addWidget(baslik);
    auto *metin = kfEtiket(metin_, dpxYazi(13.5), KfPalet::soluk, Qt::AlignHCenter);
    metin->setObjectName(QStringLiteral("kf-durum-metin"));
    d->addWidget(metin);
    if (!eylemler_.isEmpty()) {
        d->addSpacing(8);
        auto *satir = new SarmaliDuzen(8, 8);
        satir->yatayHizaAyarla(Qt::AlignHCenter);
        for (QWidget *w : eylemler_)
            satir->addWidget(w);
        d->addLayout(satir);
    }
    // The cap counts the shadow's room, so the white part is at most 476 wide.
    ortaliKaydirma(this, kart, 480);
}

// ---- KfPencere ----

KfPencere::KfPencere(Ayar ayar, QWidget *ust)
    : QWidget(ust), baslik_(std::move(ayar.baslik)), ton_(ayar.ton), simge_(ayar.simge), icerik_(ayar.icerik),
      enGenis_(ayar.enGenis) {
    setMaximumWidth(enGenis_);
    auto *d = dpxDikeyDuzen(this, 18, {24, 22, 24, 22});
    auto *bas = new QHBoxLayout;
    bas->setSpacing(14);
    bas->addWidget(new TonSimgesi(simge_, ton_, 44, 19, false), 0, Qt::AlignTop);
    auto *yazilar = new QVBoxLayout;
    yazilar->setSpacing(3);
    auto *baslik = kfEtiket(baslik_, dpxYazi(17, QFont::Bold), KfPalet::murekkep);
    baslik->setObjectName(QStringLiteral("kf-pencere-baslik"));
    yazilar->addWidget(baslik);
    if (!ayar.altBaslik.isEmpty()) {
        auto *alt = kfEtiket(ayar.altBaslik, dpxYazi(13), KfPalet::soluk);
        alt->setObjectName(QStringLiteral("kf-pencere-alt-baslik"));
        yazilar->addWidget(alt);
    }
    bas->addLayout(yazilar, 1);
    for (QWidget *w : ayar.basEylemleri)
        bas->addWidget(w, 0, Qt::AlignTop);
    d->addLayout(bas);
    // The content has the only stretch in this column, so extra height goes to it and not to the
    // heading or the buttons.
    if (icerik_)
        d->addWidget(icerik_, 1);
    if (!ayar.eylemler.isEmpty()) {
        auto *satir = new SarmaliDuzen(8, 8);
        satir->yatayHizaAyarla(Qt::AlignRight);
        for (QWidget *w : ayar.eylemler)
            satir->addWidget(w);
        d->addLayout(satir);
    }
}

// Asks for the full enGenis_ and for the height the layout needs at that width, because the
// wrapped labels and buttons take more lines when narrower. A plain layout hint would not be tied
// to that width. It relies on the layout the constructor installs.
QSize KfPencere::sizeHint() const {
    const int h =
        layout()->hasHeightForWidth() ? layout()->heightForWidth(enGenis_) : layout()->sizeHint().height();
    return QSize(enGenis_, h);
}

// Fills the whole widget, with no border, shadow or room for one, unlike a KfKart; the corners
// outside the curve stay unpainted.
void KfPencere::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setPen(Qt::NoPen);
    ressam.setBrush(kfRenk(KfPalet::beyaz));
    ressam.drawRoundedRect(QRectF(rect()), KfKart::kKose, KfKart::kKose);
}

} // namespace tarvix
