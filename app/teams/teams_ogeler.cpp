/*
 * Draws and assembles the small widgets the team views are built from. The painted ones take their
 * text, colour and size in the constructor, and paintEvent only reads them, so showing a different
 * value means building a new widget. The error pane and the two header rows instead lay out child
 * widgets, with KesikEtiket carrying the header texts that must shrink. The form helpers at the
 * end create labels and buttons as children of the given form, which therefore owns them.
 */
#include "app/teams/teams_ogeler.h"

#include "app/core/tema.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/teams/teams_ortak.h"
#include "app/teams/teams_palet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace tarvix::teams {

namespace {

constexpr Ikon kGrup{0xf0c0};
constexpr Ikon kUyari{0xf071};
constexpr Ikon kKamera{0xf03d};
constexpr Ikon kGeri{0xf060};

// Scales red, green and blue by 1 - oran and keeps alpha: with 0.18 a channel of 200 becomes 164.
// oran belongs between 0 and 1, since a larger one would make the channels negative.
QColor karart(QRgb renk, qreal oran) {
    const QColor c = QColor::fromRgba(renk);
    return QColor::fromRgbF(c.redF() * (1 - oran), c.greenF() * (1 - oran), c.blueF() * (1 - oran),
                            c.alphaF());
}

} // namespace

KesikEtiket::KesikEtiket(QString metin, QFont yazi, QRgb renk, QWidget *ust)
    : QWidget(ust), metin_(std::move(metin)), renk_(renk) {
    // The font has to sit on the widget itself, because both size hints and the elision measure
    // with fontMetrics().
    setFont(yazi);
    setToolTip(metin_);
    // Ignored makes a layout disregard the text's natural width, so a long title cannot push its
    // neighbours out of the row; the height stays that of one line.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setObjectName(QStringLiteral("kesikEtiket"));
    setAccessibleName(metin_);
}

QSize KesikEtiket::sizeHint() const {
    return {fontMetrics().horizontalAdvance(metin_), fontMetrics().height()};
}

// A minimum width of 0 lets the label shrink as far as the row demands.
QSize KesikEtiket::minimumSizeHint() const {
    return {0, fontMetrics().height()};
}

void KesikEtiket::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setPen(QColor::fromRgba(renk_));
    // The cut is worked out at each paint from the current width, so a resize needs no extra state
    // and metin_ stays whole.
    p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter,
               fontMetrics().elidedText(metin_, Qt::ElideRight, width()));
}

TeamsAvatar::TeamsAvatar(QString ad, qint64 id, bool grup, int boyut, std::optional<QString> durum,
                         QWidget *ust)
    : QWidget(ust), ad_(std::move(ad)), id_(id), grup_(grup), boyut_(boyut), durum_(std::move(durum)) {
    setFixedSize(boyut_, boyut_);
    setToolTip(ad_);
}

void TeamsAvatar::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Everything drawn scales with boyut_: at 40 the group corner radius is 12, the initial 16 and
    // the group icon 14.4.
    const QRectF alan(0, 0, boyut_, boyut_);
    const QRgb renk = teamsRenk(id_);
    QLinearGradient gecis(alan.topLeft(), alan.bottomRight());
    gecis.setColorAt(0, QColor::fromRgba(renk));
    gecis.setColorAt(1, karart(renk, 0.18));
    p.setPen(Qt::NoPen);
    p.setBrush(gecis);
    if (grup_)
        p.drawRoundedRect(alan, 0.3 * boyut_, 0.3 * boyut_);
    else
        p.drawEllipse(alan);
    const QColor beyaz = QColor::fromRgba(Tema::Palet::beyaz);
    if (grup_) {
        ikonCiz(p, alan, kGrup, 0.36 * boyut_, beyaz);
    } else {
        // The shape was drawn with no pen, so the text needs one set again or it would not appear.
        p.setPen(beyaz);
        p.setFont(dpxYazi(0.4 * boyut_, QFont::Bold));
        p.drawText(alan, Qt::AlignCenter, basHarf(ad_));
    }
    if (durum_) {
        // At boyut_ 40 the dot is 12.8 wide and starts at 27.2, with a ring of about 2.3. At 24
        // the computed ring would be 1.38, so the lower bound of 1.5 applies.
        const qreal cap = 0.32 * boyut_;
        const QRectF nokta(boyut_ - cap, boyut_ - cap, cap, cap);
        p.setPen(QPen(beyaz, qMax(1.5, cap * 0.18)));
        p.setBrush(QColor::fromRgba(durumRengi(*durum_)));
        // A stroke is centred on the outline, so half its width falls outside; 0.75 is half of the
        // thinnest ring.
        p.drawEllipse(nokta.adjusted(0.75, 0.75, -0.75, -0.75));
    }
}

TeamsRozet::TeamsRozet(qint64 sayi, QWidget *ust)
    : QWidget(ust), metin_(sayi < 100 ? QString::number(sayi) : QStringLiteral("99+")) {
    setFont(dpxYazi(11, QFont::Bold));
    // Needs metin_ and the font set first, as sizeHint() measures the text with them.
    setFixedSize(sizeHint());
    setAccessibleName(metin_);
}

QSize TeamsRozet::sizeHint() const {
    // The lower bound of 18 equals the height, so a narrow digit gives a circle: a 7 px text asks
    // for 17 and gets 18. The corner radius of 9 used in painting is half that height.
    return {qMax(18, fontMetrics().horizontalAdvance(metin_) + 10), 18};
}

void TeamsRozet::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(palet::kRozet));
    p.drawRoundedRect(QRectF(rect()), 9, 9);
    p.setPen(QColor::fromRgba(Tema::Palet::beyaz));
    p.drawText(rect(), Qt::AlignCenter, metin_);
}

TeamsDurumCipi::TeamsDurumCipi(const QString &durum, QWidget *ust) : QWidget(ust) {
    if (durum == u"accepted") {
        metin_ = QStringLiteral("Katılıyorum");
        renk_ = palet::kKatiliyor;
    } else if (durum == u"declined") {
        metin_ = QStringLiteral("Katılmıyorum");
        renk_ = palet::kKatilmiyor;
    } else {
        // Any other status lands here, including an empty one and "invited", the default of
        // TeamsMeeting::myStatus.
        metin_ = QStringLiteral("Yanıt bekliyor");
        renk_ = palet::kBekliyor;
    }
    setFont(dpxYazi(11.5, QFont::DemiBold));
    setFixedSize(sizeHint());
    setAccessibleName(metin_);
}

QSize TeamsDurumCipi::sizeHint() const {
    // Leaves 8 px at each side of the text and 3 px above and below.
    return {fontMetrics().horizontalAdvance(metin_) + 16, fontMetrics().height() + 6};
}

void TeamsDurumCipi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Fill and text both derive from renk_, so a status has to choose just one colour.
    p.setBrush(QColor::fromRgba(Tema::saydam(renk_, 0x1A)));
    p.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    p.setPen(QColor::fromRgba(renk_));
    p.drawText(rect(), Qt::AlignCenter, metin_);
}

TeamsToplantiIkonu::TeamsToplantiIkonu(int boyut, bool gecmis, QWidget *ust)
    : QWidget(ust), boyut_(boyut), gecmis_(gecmis) {
    setFixedSize(boyut_, boyut_);
}

void TeamsToplantiIkonu::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(gecmis_ ? palet::kGecmisToplantiZemin : palet::kToplantiZemin));
    p.drawRoundedRect(QRectF(rect()), 0.28 * boyut_, 0.28 * boyut_);
    ikonCiz(p, QRectF(rect()), kKamera, 0.45 * boyut_,
            QColor::fromRgba(gecmis_ ? palet::kGecmisToplantiIkon : palet::kToplantiIkon));
}

TeamsHataGorunumu::TeamsHataGorunumu(const QString &mesaj, std::function<void()> tekrarDene, QWidget *ust)
    : QWidget(ust), mesaj_(mesaj) {
    auto *d = dpxDikeyDuzen(this, 10, {16, 24, 16, 24});
    // This stretch and the equal one at the end share the spare height, which keeps the block
    // vertically centred.
    d->addStretch(1);
    d->addWidget(new IkonEtiketi(kUyari, 30, QColor::fromRgba(Tema::Palet::amber500), this), 0,
                 Qt::AlignHCenter);
    QLabel *yazi = dpxPikselEtiketi(mesaj, 13, QFont::Normal, Tema::Palet::gri600, this);
    yazi->setObjectName(QStringLiteral("hataMetni"));
    yazi->setAlignment(Qt::AlignCenter);
    yazi->setWordWrap(true);
    d->addWidget(yazi);
    auto *tekrar =
        new DpxDugme({.etiket = QStringLiteral("Tekrar dene"), .eylem = std::move(tekrarDene)}, this);
    tekrar->setObjectName(QStringLiteral("tekrarDene"));
    d->addWidget(tekrar, 0, Qt::AlignHCenter);
    d->addStretch(1);
}

TeamsGorunumBasligi::TeamsGorunumBasligi(Ayar ayar, QWidget *ust) : QWidget(ust) {
    auto *s = dpxYatayDuzen(this, 10, {8, 8, 12, 9});
    if (ayar.geri) {
        auto *geri = new DpxDugme(
            {.simge = kGeri, .eylem = ayar.geri, .ipucu = QStringLiteral("Geri"), .ic = {8, 6, 8, 6}}, this);
        geri->setObjectName(QStringLiteral("geri"));
        s->addWidget(geri);
    } else {
        s->addSpacing(4);
    }
    if (ayar.onde)
        s->addWidget(ayar.onde);
    // Created without a parent because this widget already has its row layout; addLayout below
    // adopts the column.
    auto *sutun = dpxDikeyDuzen(nullptr, 1);
    auto *baslik = new KesikEtiket(ayar.baslik, dpxYazi(14, QFont::Bold), Tema::Palet::gri900, this);
    baslik->setObjectName(QStringLiteral("baslik"));
    sutun->addWidget(baslik);
    // Without a subtitle no label is created, so the title does not share the column with an empty
    // line.
    if (!ayar.altBaslik.isEmpty()) {
        auto *alt = new KesikEtiket(ayar.altBaslik, dpxYazi(12), Tema::Palet::gri500, this);
        alt->setObjectName(QStringLiteral("altBaslik"));
        sutun->addWidget(alt);
    }
    // The stretch factor hands the spare width to the texts, which keeps the actions at the right
    // end.
    s->addLayout(sutun, 1);
    for (QWidget *eylem : std::as_const(ayar.eylemler))
        s->addWidget(eylem);
}

void TeamsGorunumBasligi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(QRect(0, height() - 1, width(), 1), QColor::fromRgba(Tema::Palet::gri200));
}

TeamsBolumBasligi::TeamsBolumBasligi(const QString &etiket, QWidget *eylem, QWidget *ust) : QWidget(ust) {
    auto *s = dpxYatayDuzen(this, 6, {12, 10, 8, 4});
    QFont yazi = dpxYazi(11, QFont::Bold);
    yazi.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    // Turkish casing turns "i" into "İ" and "ı" into "I", which plain upper-casing would not. The
    // label stores the capitals, so its tooltip and metin() give them too.
    auto *ad = new KesikEtiket(QLocale(QLocale::Turkish).toUpper(etiket), yazi, Tema::Palet::gri500, this);
    ad->setObjectName(QStringLiteral("bolumAdi"));
    s->addWidget(ad, 1);
    if (eylem)
        s->addWidget(eylem);
}

QLabel *formHataEtiketi(QWidget *form) {
    QLabel *hata = dpxPikselEtiketi(QString(), 12, QFont::Normal, Tema::Palet::kirmizi600, form);
    hata->setObjectName(QStringLiteral("hata"));
    // Keeps markup characters in an error text literal; the default format would guess whether to
    // render them as rich text.
    hata->setTextFormat(Qt::PlainText);
    hata->setWordWrap(true);
    return hata;
}

DpxDugme *vazgecDugmesi(QWidget *form, std::function<bool()> mesgul) {
    auto *vazgec = new DpxDugme({.etiket = QStringLiteral("Vazgeç"),
                                 .eylem =
                                     [form, mesgul = std::move(mesgul)] {
                                         // Asked at each click, not when the button is built. The
                                         // empty check must come first, since calling an empty
                                         // std::function throws.
                                         if (!mesgul || !mesgul())
                                             dpxDiyalogKapat(form);
                                     }},
                                form);
    vazgec->setObjectName(QStringLiteral("vazgec"));
    return vazgec;
}

// Only the cancel button receives mesgul. The returned pointers give the caller access to both
// buttons, while form keeps ownership.
FormAyagi formAyagiEkle(QBoxLayout *duzen, QWidget *form, const QString &etiket, const QString &ad,
                        std::function<bool()> mesgul, std::function<void()> eylem) {
    duzen->addSpacing(12);
    auto *satir = new QHBoxLayout;
    satir->addStretch(1);
    // Built before the primary button, which also puts it earlier in the default tab order.
    DpxDugme *vazgec = vazgecDugmesi(form, std::move(mesgul));
    auto *birincil = new DpxDugme({.etiket = etiket, .birincil = true, .eylem = std::move(eylem)}, form);
    birincil->setObjectName(ad);
    satir->addWidget(vazgec);
    satir->addWidget(birincil);
    duzen->addLayout(satir);
    return {vazgec, birincil};
}

} // namespace tarvix::teams
