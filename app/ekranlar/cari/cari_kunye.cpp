/*
 * Builds and paints the dark header of an account: name, badges, contact chips and action buttons
 * on one side, the balance box on the other. CariKunye::ayarla() compares new values with those
 * held; the balance box is refreshed in place, while the identity part is made anew by kimlik()
 * only when something it shows has changed. Presses leave through two callbacks, one for going
 * back and one that gets the action's key. The chips and buttons share a hover fade in KoyuTemel,
 * which their paint code reads as a number from 0 to 1.
 */
#include "app/ekranlar/cari/cari_kunye.h"
#include "app/core/renk_karisimi.h"

#include "app/core/metin.h"
#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/baglanti_ac.h"
#include "app/ekranlar/cari/cari_detay_kurallari.h"
#include "app/ekranlar/cari/cari_liste_tablosu.h"
#include "app/ekranlar/cari/cari_sekme_parcalari.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_iki_sutun.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/kit/sarmali_duzen.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace {

// The busy placeholder in kimlik() is sized from these two values as well as the real buttons, so
// both take the same room.
constexpr int kDugmeYuksekligi = 34;
constexpr int kDugmeArasi = 8;

QString s(const char *m) {
    return QString::fromUtf8(m);
}

// The share runs from 0 (invisible) to 1 (solid) and replaces whatever alpha the palette value
// carries.
QColor saydam(QRgb renk, qreal oran) {
    QColor c = QColor::fromRgb(renk);
    c.setAlphaF(float(oran));
    return c;
}

namespace kunye_ikon {
constexpr Ikon kGeri{0xf060};
constexpr Ikon kTelefon{0xf095};
constexpr Ikon kWhatsapp{0xf232, IkonStili::Marka};
constexpr Ikon kZarf{0xf0e0};
constexpr Ikon kHarita{0xf279};
constexpr Ikon kDunya{0xf0ac};
constexpr Ikon kPara{0xf3d1};
constexpr Ikon kOdeme{0xf555};
constexpr Ikon kBelge{0xf15c};
constexpr Ikon kKalem{0xf303};
constexpr Ikon kDurdur{0xf28b};
constexpr Ikon kOynat{0xf144};
constexpr Ikon kCop{0xf2ed};
constexpr Ikon kSaat{0xf017, IkonStili::Cizgi};
constexpr Ikon kKopya{0xf0c5, IkonStili::Cizgi};
} // namespace kunye_ikon

QLabel *yazi(const QString &metin, qreal boyut, int agirlik, const QColor &renk, QWidget *ust) {
    return cari_sekme::yazi(metin, boyut, agirlik, renk, ust);
}

// One line of text that shrinks its font until it fits the width.
class SiganYazi : public QWidget {
public:
    SiganYazi(QString metin, qreal boyut, QColor renk, QWidget *ust)
        : QWidget(ust), metin_(std::move(metin)), boyut_(boyut), renk_(std::move(renk)) {
        // Room for the full font size even when the text is drawn smaller: 28 gives 36.4, rounded
        // up to 37. The line's height thus stays the same for short and long amounts.
        setMinimumHeight(int(std::ceil(boyut * 1.3)));
        // The width hint is ignored, so a long amount shrinks its font instead of widening the box
        // around it.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override {
        const QFont f = dpxYazi(boyut_, QFont::Bold);
        return {QFontMetrics(f).horizontalAdvance(metin_), int(std::ceil(boyut_ * 1.3))};
    }
    void ayarla(QString metin, QColor renk) {
        if (metin == metin_ && renk == renk_)
            return;
        metin_ = std::move(metin);
        renk_ = std::move(renk);
        updateGeometry();
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        qreal boyut = boyut_;
        QFont f = dpxYazi(boyut, QFont::Bold);
        // Goes down in steps of 1 and stops at 10, even if the text is still too wide then. The
        // size is worked out at each painting, so it follows a resize without further calls.
        while (boyut > 10 && QFontMetrics(f).horizontalAdvance(metin_) > width()) {
            boyut -= 1;
            f = dpxYazi(boyut, QFont::Bold);
        }
        p.setFont(f);
        p.setPen(renk_);
        p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, metin_);
    }

private:
    QString metin_;
    qreal boyut_;
    QColor renk_;
};

// The risk bar: a faint track and a filled share.
class RiskCubugu : public QWidget {
public:
    RiskCubugu(int yuzde, bool asildi, QWidget *ust) : QWidget(ust), yuzde_(yuzde), asildi_(asildi) {
        setFixedHeight(5);
    }
    // The percentage is turned into pixels only when painting: 65 on a bar 260 px wide fills 169
    // px.
    void ayarla(int yuzde, bool asildi) {
        yuzde_ = yuzde;
        asildi_ = asildi;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // The track is painted first over the full width; the filled share goes on top of it.
        p.setBrush(saydam(Tema::Palet::beyaz, 0.12));
        p.drawRoundedRect(QRectF(rect()), 2.5, 2.5);
        p.setBrush(asildi_ ? QColor(Tema::Palet::kirmizi400) : QColor(Tema::Palet::yesil400));
        p.drawRoundedRect(QRectF(0, 0, width() * yuzde_ / 100.0, height()), 2.5, 2.5);
    }

private:
    int yuzde_;
    bool asildi_;
};

class Avatar : public QWidget {
public:
    Avatar(QString harf, QWidget *ust) : QWidget(ust), harf_(std::move(harf)) { setFixedSize(46, 46); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, width(), height());
        g.setColorAt(0, QColor(Tema::Palet::mavi500));
        g.setColorAt(1, QColor(Tema::Palet::civit500));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(QRectF(rect()), 12, 12);
        p.setFont(dpxYazi(19, QFont::Bold));
        p.setPen(QColor(Tema::Palet::beyaz));
        p.drawText(rect(), Qt::AlignCenter, harf_);
    }

private:
    QString harf_;
};

// The loop only finds out whether the initials hold a letter at all; the result is their first
// character. "AB" gives "A", while "42" or an empty name gives "#".
QString avatarHarfi(const QString &ad) {
    const QString bas = cari::basHarfler(ad);
    for (const QChar c : bas)
        if (c.isLetter())
            return bas.left(bas.at(0).isHighSurrogate() ? 2 : 1);
    return QStringLiteral("#");
}

} // namespace

namespace cari_kunye {

KoyuPill::KoyuPill(QString metin, QColor arka, QColor yazi, QWidget *ust)
    : QWidget(ust), metin_(std::move(metin)), arka_(std::move(arka)), yazi_(std::move(yazi)) {
    // The font comes before the size, because sizeHint() measures the text with it.
    setFont(dpxYazi(11.5, QFont::DemiBold));
    setFixedSize(sizeHint());
}

QSize KoyuPill::sizeHint() const {
    // 8 px on each side of the text; the height of 20 is twice the corner radius, which rounds the
    // ends fully.
    return {QFontMetrics(font()).horizontalAdvance(metin_) + 16, 20};
}

void KoyuPill::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(arka_);
    p.drawRoundedRect(QRectF(rect()), 10, 10);
    p.setPen(yazi_);
    p.drawText(rect(), Qt::AlignCenter, metin_);
}

// Common base of the chips and dark buttons: it runs the hover fade and calls the action, while
// the derived classes do the painting. The duration is in milliseconds, and an empty action is
// allowed.
KoyuTemel::KoyuTemel(int sure, std::function<void()> eylem, QWidget *ust)
    : QAbstractButton(ust), eylem_(std::move(eylem)), animasyon_(new QVariantAnimation(this)) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    animasyon_->setDuration(sure);
    connect(animasyon_, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        gecis_ = v.toReal();
        update();
    });
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (eylem_)
            eylem_();
    });
}

// Fades to the target from the value reached so far, so a quick in and out of the mouse turns back
// smoothly.
void KoyuTemel::git(qreal hedef) {
    animasyon_->stop();
    animasyon_->setStartValue(gecis_);
    animasyon_->setEndValue(hedef);
    animasyon_->start();
}

void KoyuTemel::enterEvent(QEnterEvent *) {
    git(1);
}

void KoyuTemel::leaveEvent(QEvent *) {
    git(0);
}

Cip::Cip(Ikon ikon, QString metin, const QString &ipucu, std::function<void()> eylem, QWidget *ust)
    : KoyuTemel(140, std::move(eylem), ust), ikon_(ikon), metin_(std::move(metin)) {
    setFont(dpxYazi(12.5, QFont::Medium));
    if (!ipucu.isEmpty())
        setToolTip(ipucu);
    // The text never changes after construction, so its size can be fixed once.
    setFixedSize(sizeHint());
}

QSize Cip::sizeHint() const {
    // The text gets at most 260 px, which caps a chip at 302 px; a longer address is shortened
    // when painted. A text 80 px wide gives 10 + 14 + 6 + 81 + 12 = 123.
    const int yaziW = std::min(260, QFontMetrics(font()).horizontalAdvance(metin_) + 1);
    return {10 + 14 + 6 + yaziW + 12, 28};
}

void Cip::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal t = gecis();
    p.setPen(saydam(Tema::Palet::beyaz, 0.12 + 0.08 * t));
    p.setBrush(saydam(Tema::Palet::beyaz, 0.06 + 0.10 * t));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
    const QColor renk = renkKarisimi(QColor(Tema::Palet::gri300), QColor(Tema::Palet::beyaz), t);
    ikonCiz(p, QRectF(10, 0, 14, height()), ikon_, 11.5, renk);
    p.setPen(renk);
    // 30 is the left margin, icon and gap of sizeHint() added up (10 + 14 + 6), and 12 is its
    // right margin. Change them together, or the text is cut too early or runs too far.
    const QRect alan(30, 0, width() - 30 - 12, height());
    p.drawText(alan, Qt::AlignVCenter | Qt::AlignLeft,
               QFontMetrics(font()).elidedText(metin_, Qt::ElideRight, alan.width()));
}

namespace {

// The fill and the text each have a colour at rest and one under the mouse; the border has a
// single colour for both.
struct DugmeRenkleri {
    QColor arka, arkaUzerinde, kenar, yazi, yaziUzerinde;
};

DugmeRenkleri renkler(DugmeTuru tur) {
    switch (tur) {
    case DugmeTuru::tahsilat:
        return {saydam(Tema::Palet::yesil500, 0.16), saydam(Tema::Palet::yesil500, 0.26),
                saydam(Tema::Palet::yesil500, 0.34), QColor(Tema::Palet::yesil300),
                QColor(Tema::Palet::yesil200)};
    case DugmeTuru::odeme:
        return {saydam(Tema::Palet::turuncu500, 0.15), saydam(Tema::Palet::turuncu500, 0.25),
                saydam(Tema::Palet::turuncu500, 0.32), QColor(Tema::Palet::turuncu300),
                QColor(Tema::Palet::turuncu200)};
    case DugmeTuru::hayalet:
        // At rest the fill is the same red with no opacity, so both ends of the hover blend share
        // one hue.
        return {saydam(Tema::Palet::kirmizi400, 0), saydam(Tema::Palet::kirmizi400, 0.16),
                saydam(Tema::Palet::kirmizi400, 0.30), QColor(Tema::Palet::kirmizi300),
                QColor(Tema::Palet::kirmizi200)};
    case DugmeTuru::normal:
        // Leaves the switch for the shared return below, which thus gives the neutral colours.
        // Without a default label, compilers can warn when a new kind is not handled.
        break;
    }
    return {saydam(Tema::Palet::beyaz, 0.08), saydam(Tema::Palet::beyaz, 0.16),
            saydam(Tema::Palet::beyaz, 0.14), QColor(Tema::Palet::gri200), QColor(Tema::Palet::beyaz)};
}

} // namespace

KoyuDugme::KoyuDugme(QString etiket, Ikon ikon, DugmeTuru tur, std::function<void()> eylem, QWidget *ust)
    : KoyuTemel(140, std::move(eylem), ust), etiket_(std::move(etiket)), ikon_(ikon), tur_(tur) {
    setFont(dpxYazi(13, QFont::DemiBold));
    setFixedSize(sizeHint());
}

QSize KoyuDugme::sizeHint() const {
    // A button without a label, such as the back button, is a square with a centred icon.
    if (etiket_.isEmpty())
        return {kDugmeYuksekligi, kDugmeYuksekligi};
    // Margin, icon, gap, text, margin: a label 60 px wide gives 109. The painting starts its text
    // at 35, the sum of the first three.
    return {14 + 14 + 7 + QFontMetrics(font()).horizontalAdvance(etiket_) + 14, kDugmeYuksekligi};
}

void KoyuDugme::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const DugmeRenkleri r = renkler(tur_);
    const qreal t = gecis();
    p.setPen(r.kenar);
    p.setBrush(renkKarisimi(r.arka, r.arkaUzerinde, t));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 9, 9);
    const QColor yazi = renkKarisimi(r.yazi, r.yaziUzerinde, t);
    if (etiket_.isEmpty()) {
        ikonCiz(p, QRectF(rect()), ikon_, 13, yazi);
        return;
    }
    ikonCiz(p, QRectF(14, 0, 14, height()), ikon_, 12, yazi);
    p.setPen(yazi);
    p.drawText(QRect(35, 0, width() - 35, height()), Qt::AlignVCenter | Qt::AlignLeft, etiket_);
}

// Sets up the rows with empty texts and leaves the filling to ayarla() at the end, so first and
// later values go the same way.
BakiyeKutusu::BakiyeKutusu(std::optional<double> bakiye, double riskLimiti, const QString &sonHareket,
                           QWidget *ust)
    : QWidget(ust) {
    setObjectName(s("cari-bakiye-kutusu"));
    auto *d = dpxDikeyDuzen(this, 6, {20, 18, 20, 18});
    d->addWidget(yazi(buyukHarf(s("Güncel Bakiye")), 11.5, QFont::Bold, QColor(Tema::Palet::gri400), this));
    tutarYazi_ = new SiganYazi(QString(), 28, QColor(Tema::Palet::beyaz), this);
    tutarYazi_->setObjectName(s("cari-bakiye-tutari"));
    d->addWidget(tutarYazi_);
    aciklamaYazi_ = yazi(QString(), 12.5, QFont::Medium, QColor(Tema::Palet::gri300), this);
    aciklamaYazi_->setObjectName(s("cari-bakiye-aciklama"));
    d->addWidget(aciklamaYazi_);

    // The two risk texts sit in a widget of their own, so that the row can be hidden together with
    // its top margin.
    riskSatiri_ = new QWidget(this);
    auto *h = dpxYatayDuzen(riskSatiri_, -1, {0, 8, 0, 0});
    riskLimiti_ = yazi(QString(), 12, QFont::Normal, QColor(Tema::Palet::gri300), riskSatiri_);
    h->addWidget(riskLimiti_);
    h->addStretch(1);
    riskYazi_ = yazi(QString(), 12, QFont::Bold, QColor(Tema::Palet::gri400), riskSatiri_);
    h->addWidget(riskYazi_);
    d->addWidget(riskSatiri_);
    riskCubugu_ = new RiskCubugu(0, false, this);
    d->addWidget(riskCubugu_);
    // Takes up spare height, so the last movement stays at the bottom when the box is taller than
    // its content.
    d->addStretch(1);
    auto *son = new QWidget(this);
    auto *sh = dpxYatayDuzen(son, 6, {0, 6, 0, 0});
    const QColor gri(Tema::Palet::gri400);
    auto *saat = yazi(ikon(kunye_ikon::kSaat.kod), 11, QFont::Normal, gri, son);
    // The sign is a code point of the icon font; in the ordinary text font it would not appear as
    // the clock.
    saat->setFont(ikonYaziTipi(kunye_ikon::kSaat.stil, 11));
    sh->addWidget(saat);
    sonYazi_ = new cari_sekme::KisaYazi(QString(), 12, QFont::Normal, gri, son);
    sh->addWidget(sonYazi_, 1);
    d->addWidget(son);
    ayarla(bakiye, riskLimiti, sonHareket);
}

void BakiyeKutusu::ayarla(std::optional<double> bakiye, double riskLimiti, const QString &sonHareket) {
    const QString durum = cariBakiyeDurumu(bakiye);
    // The amount is shown without its sign, and the colour and the sentence below tell who owes
    // whom. -1500 is thus written as 1500; a missing balance is a dash.
    tutar_ = bakiye ? crPara(std::abs(*bakiye)) : s("—");
    const QColor renk = durum == u"alacak" ? QColor(Tema::Palet::yesil400)
                        : durum == u"borc" ? QColor(Tema::Palet::kirmizi400)
                                           : QColor(Tema::Palet::beyaz);
    // The cast holds because the constructor puts a SiganYazi here; another widget type in that
    // place would need this line changed too. The same goes for the risk bar and the last movement
    // below.
    static_cast<SiganYazi *>(tutarYazi_)->ayarla(tutar_, renk);
    aciklama_ = durum == u"alacak" ? s("Cari size borçlu (alacağınız)")
                : durum == u"borc" ? s("Bu cariye borçlusunuz")
                                   : s("Bakiye kapalı");
    aciklamaYazi_->setText(aciklama_);

    // An unknown balance counts as 0 for the risk.
    const CariRisk risk = CariRisk::hesapla(bakiye.value_or(0), riskLimiti);
    // Emptied first, so that no earlier percentage is kept when the risk row is not shown this
    // time.
    risk_.clear();
    if (risk.gosterilir) {
        riskLimiti_->setText(s("Risk limiti ") + crSayi(risk.limit, 0) + s(" ₺"));
        // The percent sign goes in front, as Turkish writes it: 65 gives "%65", and 100 with the
        // limit exceeded gives "%100 · AŞILDI".
        risk_ =
            QStringLiteral("%") + QString::number(risk.yuzde) + (risk.asildi ? s(" · AŞILDI") : QString());
        riskYazi_->setText(risk_);
        QPalette p = riskYazi_->palette();
        p.setColor(QPalette::WindowText,
                   risk.asildi ? QColor(Tema::Palet::kirmizi200) : QColor(Tema::Palet::gri400));
        riskYazi_->setPalette(p);
        static_cast<RiskCubugu *>(riskCubugu_)->ayarla(risk.yuzde, risk.asildi);
    }
    // Set on every call in both directions, since new values can bring a limit as well as take it
    // away.
    riskSatiri_->setVisible(risk.gosterilir);
    riskCubugu_->setVisible(risk.gosterilir);
    // A date of nothing but spaces counts as no movement.
    sonHareket_ = sonHareket.trimmed().isEmpty() ? s("Hareket yok") : s("Son hareket ") + crTarih(sonHareket);
    static_cast<cari_sekme::KisaYazi *>(sonYazi_)->metinAyarla(sonHareket_);
}

} // namespace cari_kunye

// Gives the badge's words and colours for an account type. Whatever is neither supplier nor both
// after normalising is shown as a customer, so there is always a badge.
CariKoyuTip CariKoyuTip::icin(const QString &tip) {
    const QString t = cariTipNormal(tip);
    if (t == u"tedarikci")
        return {cariTipEtiketi(t), saydam(Tema::Palet::mor500, 0.20), QColor(Tema::Palet::mor300)};
    if (t == u"her_ikisi")
        return {s("Müşteri & Tedarikçi"), saydam(Tema::Palet::turkuaz500, 0.20),
                QColor(Tema::Palet::turkuaz300)};
    return {cariTipEtiketi(QStringLiteral("musteri")), saydam(Tema::Palet::mavi500, 0.20),
            QColor(Tema::Palet::mavi300)};
}

namespace {

// What the identity, chips and buttons show: the balance and the last movement aside.
bool kimlikAyni(const CariKunye::Degerler &a, const CariKunye::Degerler &b) {
    // Each field that kimlik() draws must be compared here; one left out would keep its old text
    // on screen after a change.
    const CariDetay &x = a.detay;
    const CariDetay &y = b.detay;
    return a.yetki == b.yetki && a.mesgul == b.mesgul && x.id == y.id && x.gorunenAd() == y.gorunenAd() &&
           x.tip == y.tip && x.aktif == y.aktif && x.cariKodu == y.cariKodu && x.vergiNo == y.vergiNo &&
           x.vergiDairesi == y.vergiDairesi && x.anaTelefon() == y.anaTelefon() && x.eposta == y.eposta &&
           x.adres == y.adres && x.website == y.website;
}

} // namespace

// The account is compared through its raw data, so a change in a field the header does not show
// counts as well. kimlikAyni() then keeps such a change from rebuilding the identity part.
bool CariKunye::Degerler::operator==(const Degerler &o) const {
    return detay.ham == o.detay.ham && bakiye == o.bakiye && sonHareket == o.sonHareket && yetki == o.yetki &&
           mesgul == o.mesgul;
}

CariKunye::CariKunye(Ayar a, QWidget *ust)
    : QWidget(ust), degerler_(std::move(a.degerler)), eylem_(std::move(a.eylem)), geri_(std::move(a.geri)) {
    using cari_kunye::BakiyeKutusu;
    setObjectName(s("cari-kunye"));
    // As tall as its wrapped chips and buttons need at the given width: a Maximum policy would
    // cap it at the unwrapped height and clip the second line.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto *dis = dpxDikeyDuzen(this, 0);
    // The identity's place: what is in it is made again when the account's identity changes.
    sol_ = new QWidget(this);
    dpxDikeyDuzen(sol_, 0);
    // Needs sol_ to exist, as kimlik() makes its widget a child of it. It reads degerler_ because
    // the argument's values have been moved out by now.
    kimlikIc_ = kimlik(degerler_);
    sol_->layout()->addWidget(kimlikIc_);
    kutu_ = new BakiyeKutusu(degerler_.bakiye, degerler_.detay.riskLimiti, degerler_.sonHareket, this);
    // The balance box beside the identity, under it when narrow.
    iki_ = new DpxIkiSutun({.ana = sol_,
                            .yan = kutu_,
                            .esik = kYanYana,
                            .yanGenislik = 300,
                            .dar = DpxIkiSutun::Dar::alta,
                            .ayracRengi = Tema::saydam(Tema::Palet::beyaz, 25)},
                           this);
    dis->addWidget(iki_);
}

// Takes the newest callbacks and values in three steps: nothing more when the values are equal,
// the balance box alone when the identity is the same, and the identity part made anew otherwise.
void CariKunye::ayarla(Ayar a) {
    // Stored before the early return: functions cannot be compared, so new callbacks must be taken
    // even when the values are equal.
    eylem_ = std::move(a.eylem);
    geri_ = std::move(a.geri);
    if (a.degerler == degerler_)
        return;
    // Must come before the next line, which overwrites the old values it compares with.
    const bool ayni = kimlikAyni(a.degerler, degerler_);
    degerler_ = std::move(a.degerler);
    kutu_->ayarla(degerler_.bakiye, degerler_.detay.riskLimiti, degerler_.sonHareket);
    if (ayni)
        return;
    // The old part hidden at once and deleted at the next turn: a button of it may be the one
    // whose press led here.
    cipler_.clear();
    dugmeler_.clear();
    QWidget *eski = kimlikIc_;
    // Adds the new chips and buttons to the two lists while building, so they have to be emptied
    // before this call. Otherwise they would still hold pointers to widgets that are about to be
    // deleted.
    kimlikIc_ = kimlik(degerler_);
    sol_->layout()->replaceWidget(eski, kimlikIc_);
    // Out of the layout, the old part is still a child of sol_ and would stay visible along with
    // the new one.
    eski->hide();
    eski->deleteLater();
    // A child made after its parent was shown starts out hidden.
    kimlikIc_->show();
}

bool CariKunye::yanYana() const {
    return iki_->yanYana();
}

void CariKunye::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, width(), height());
    g.setColorAt(0, QColor(Tema::Palet::gri900));
    g.setColorAt(1, QColor(Tema::Palet::gri800));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(rect()), 14, 14);
}

// Builds the whole identity part from top to bottom and records its chips and action buttons on
// the way. The caller puts the returned widget into the layout. The button actions copy the texts
// they need, because the account passed in is a reference to degerler_, which a later ayarla()
// overwrites.
QWidget *CariKunye::kimlik(const Degerler &a) {
    using namespace cari_kunye;
    const CariDetay &d = a.detay;
    auto *w = new QWidget(sol_);
    auto *dikey = dpxDikeyDuzen(w, 12, {20, 18, 20, 18});

    // Back, avatar, name.
    auto *ust = new QWidget(w);
    auto *u = dpxYatayDuzen(ust, 12);
    auto *geri = new KoyuDugme(
        QString(), kunye_ikon::kGeri, DugmeTuru::normal,
        [this] {
            // The callback is looked up at the press and not copied, so an existing button follows
            // a callback replaced by ayarla().
            if (geri_)
                geri_();
        },
        ust);
    geri->setToolTip(s("Cari listesi"));
    geri->setObjectName(s("cari-detay-geri"));
    u->addWidget(geri, 0, Qt::AlignTop);
    u->addWidget(new Avatar(avatarHarfi(d.gorunenAd()), ust), 0, Qt::AlignTop);
    auto *sag = new QWidget(ust);
    auto *sd = dpxDikeyDuzen(sag, 6);
    QLabel *ad = cari_sekme::secilebilirYazi(d.gorunenAd(), 21, QColor(Tema::Palet::beyaz), sag);
    ad->setFont(dpxYazi(21, QFont::Bold));
    ad->setObjectName(s("cari-detay-adi"));
    sd->addWidget(ad);

    auto *rozetler = new QWidget(sag);
    auto *r = new SarmaliDuzen(8, 6, false, rozetler);
    r->setContentsMargins(0, 0, 0, 0);
    r->satirHizasiAyarla(SarmaliDuzen::SatirHizasi::orta);
    const CariKoyuTip tip = CariKoyuTip::icin(d.tip);
    r->addWidget(new KoyuPill(tip.metin, tip.arka, tip.yazi, rozetler));
    r->addWidget(d.aktif ? new KoyuPill(s("Aktif"), saydam(Tema::Palet::yesil500, 0.18),
                                        QColor(Tema::Palet::yesil300), rozetler)
                         : new KoyuPill(s("Pasif"), saydam(Tema::Palet::gri400, 0.20),
                                        QColor(Tema::Palet::gri300), rozetler));
    const QColor gri(Tema::Palet::gri400);
    r->addWidget(yazi(QStringLiteral("#") + QString::number(d.id), 12.5, QFont::Medium, gri, rozetler));
    // The code, tax number and tax office are left out when empty, so the badges close up without
    // a gap.
    if (!d.cariKodu.isEmpty())
        r->addWidget(yazi(d.cariKodu, 12.5, QFont::Medium, gri, rozetler));
    if (!d.vergiNo.isEmpty()) {
        // Number and copy button share one widget, so a line break in the wrapping layout cannot
        // part them.
        auto *vkn = new QWidget(rozetler);
        auto *v = dpxYatayDuzen(vkn, 2);
        v->addWidget(yazi(s("VKN ") + d.vergiNo, 12.5, QFont::Medium, gri, vkn));
        const QString no = d.vergiNo;
        QAbstractButton *k = cari_sekme::kopyaDugmesi(
            s("VKN kopyala"), [vkn, no] { tklKopyala(vkn, no, s("VKN kopyalandı")); }, vkn);
        k->setObjectName(s("cari-vkn-kopyala"));
        v->addWidget(k);
        r->addWidget(vkn);
    }
    if (!d.vergiDairesi.isEmpty())
        r->addWidget(yazi(d.vergiDairesi, 12.5, QFont::Medium, gri, rozetler));
    sd->addWidget(rozetler);
    u->addWidget(sag, 1);
    dikey->addWidget(ust);

    // Contact chips.
    auto *cipAlani = new QWidget(w);
    auto *c = new SarmaliDuzen(8, 8, false, cipAlani);
    c->setContentsMargins(0, 0, 0, 0);
    // Makes a chip, records it and adds it to the wrapping layout; the chips appear in the order
    // of the calls below.
    auto cip = [&](Ikon ikon, const QString &metin, const QString &ipucu, std::function<void()> eylem) {
        auto *x = new Cip(ikon, metin, ipucu, std::move(eylem), cipAlani);
        cipler_ << x;
        c->addWidget(x);
    };
    const QString telefon = d.anaTelefon();
    // The action may hold the plain pointer to the chip area: the chip is a child of that area and
    // cannot outlive it.
    if (!telefon.isEmpty())
        cip(kunye_ikon::kTelefon, telefon, s("Telefonu kopyala"),
            [cipAlani, telefon] { tklKopyala(cipAlani, telefon, s("Telefon kopyalandı")); });
    // An empty result means that no WhatsApp number could be made from the phone number; the chip
    // for copying the phone stays in that case.
    const QString wa = cariWhatsappNumarasi(telefon);
    if (!wa.isEmpty())
        cip(kunye_ikon::kWhatsapp, s("WhatsApp"), {},
            [wa] { QDesktopServices::openUrl(cariWhatsappAdresi(wa)); });
    if (!d.eposta.isEmpty()) {
        const QString e = d.eposta;
        cip(kunye_ikon::kZarf, e, {}, [e] { QDesktopServices::openUrl(cariEpostaAdresi(e)); });
    }
    if (!d.adres.isEmpty()) {
        const QString adres = d.adres;
        cip(kunye_ikon::kHarita, s("Haritada aç"), {},
            [adres] { QDesktopServices::openUrl(cariHaritaAdresi(adres)); });
    }
    if (!d.website.isEmpty()) {
        const QString site = d.website;
        cip(kunye_ikon::kDunya, s("Web sitesi"), site, [site] { siteyiAc(cariWebAdresi(site)); });
    }
    // Without chips the area is kept out of the layout, which would otherwise put a second 12 px
    // gap between the name and the buttons. As a child of w it is still deleted with it.
    if (!cipler_.isEmpty())
        dikey->addWidget(cipAlani);
    else
        cipAlani->hide();

    // Actions, by rights and status.
    auto *eylemAlani = new QWidget(w);
    auto *e = new SarmaliDuzen(kDugmeArasi, 8, false, eylemAlani);
    e->setContentsMargins(0, 0, 0, 0);
    e->satirHizasiAyarla(SarmaliDuzen::SatirHizasi::orta);
    // The key serves three purposes: it is passed to the callback, completes the object name and
    // finds the button in eylemDugmesi(). "odeme" gives the name "cari-detay-odeme".
    auto dugme = [&](const char *anahtar, const char *etiket, Ikon ikon, DugmeTuru tur) {
        const QString k = QString::fromLatin1(anahtar);
        auto *x = new KoyuDugme(
            s(etiket), ikon, tur,
            [this, k] {
                if (eylem_)
                    eylem_(k);
            },
            eylemAlani);
        x->setObjectName(QStringLiteral("cari-detay-") + k);
        dugmeler_.append({k, x});
        e->addWidget(x);
    };
    // With the edit right the row reads collection, payment, quote, edit; without it the quote
    // button alone is left of these four. The status buttons follow.
    if (a.yetki.duzenle) {
        dugme("tahsilat", "Tahsilat Al", kunye_ikon::kPara, DugmeTuru::tahsilat);
        dugme("odeme", "Ödeme Yap", kunye_ikon::kOdeme, DugmeTuru::odeme);
    }
    dugme("teklif", "Teklif Hazırla", kunye_ikon::kBelge, DugmeTuru::normal);
    if (a.yetki.duzenle)
        dugme("duzenle", "Düzenle", kunye_ikon::kKalem, DugmeTuru::normal);
    // The status buttons by rights and status; while a status question is open the busy mark
    // stands in their place at their size, so the header keeps its height and nothing moves under
    // the pointer.
    struct DurumDugmesi {
        const char *anahtar;
        const char *etiket;
        Ikon ikon;
        DugmeTuru tur;
    };
    // The list is collected first because it is used in two ways: to make the buttons, or only to
    // measure them while busy.
    QList<DurumDugmesi> durumDugmeleri;
    // Deactivating asks for the delete right and reactivating for the edit right. Permanent
    // deletion is offered only for an inactive account, so an active one has to be deactivated
    // first.
    if (d.aktif) {
        if (a.yetki.sil)
            durumDugmeleri.append({"pasif", "Pasife al", kunye_ikon::kDurdur, DugmeTuru::hayalet});
    } else {
        if (a.yetki.duzenle)
            durumDugmeleri.append({"aktif", "Aktif et", kunye_ikon::kOynat, DugmeTuru::normal});
        if (a.yetki.sil)
            durumDugmeleri.append({"kalici", "Kalıcı sil", kunye_ikon::kCop, DugmeTuru::hayalet});
    }
    if (a.mesgul) {
        int genislik = 0;
        // Each button is made for a moment without a parent just to read its width, and the gaps
        // between them are added. Widths of 100 and 120 give 100 + 8 + 120 = 228.
        for (const DurumDugmesi &x : durumDugmeleri)
            genislik += (genislik > 0 ? kDugmeArasi : 0) +
                        KoyuDugme(s(x.etiket), x.ikon, x.tur, {}).sizeHint().width();
        auto *tutucu = new QWidget(eylemAlani);
        tutucu->setObjectName(s("cari-detay-mesgul-yeri"));
        // With no status button to stand in for, the sum is 0 and the width of the bar, 40, is
        // used.
        tutucu->setFixedSize(std::max(genislik, 40), kDugmeYuksekligi);
        auto *ortala = new QHBoxLayout(tutucu);
        ortala->setContentsMargins(0, 0, 0, 0);
        auto *bar = new QProgressBar(tutucu);
        bar->setObjectName(s("cari-detay-mesgul"));
        // An equal minimum and maximum of 0 makes Qt show a moving busy bar instead of a
        // percentage.
        bar->setRange(0, 0);
        bar->setTextVisible(false);
        bar->setFixedSize(40, 4);
        bar->setStyleSheet(s("QProgressBar{border:0;background:%1;}QProgressBar::chunk{background:%2;}")
                               .arg(Tema::stilRengi(Tema::saydam(Tema::Palet::beyaz, 38)),
                                    Tema::stilRengi(Tema::Palet::beyaz)));
        ortala->addWidget(bar, 0, Qt::AlignCenter);
        e->addWidget(tutucu);
    } else {
        for (const DurumDugmesi &x : durumDugmeleri)
            dugme(x.anahtar, x.etiket, x.ikon, x.tur);
    }
    dikey->addWidget(eylemAlani);
    // Keeps the content at the top when the balance box beside it is taller.
    dikey->addStretch(1);
    return w;
}

// The keys in the order the buttons stand. While busy the status buttons are not made, so their
// keys are missing here.
QStringList CariKunye::eylemAnahtarlari() const {
    QStringList sonuc;
    for (const auto &[k, d] : dugmeler_)
        sonuc << k;
    return sonuc;
}

// Null when the button is not offered, be it for lack of a right, the account's status or the busy
// mark. A returned pointer is good only until ayarla() rebuilds the identity part, so it should
// not be kept.
QAbstractButton *CariKunye::eylemDugmesi(const QString &anahtar) const {
    for (const auto &[k, d] : dugmeler_)
        if (k == anahtar)
            return d;
    return nullptr;
}

} // namespace tarvix
