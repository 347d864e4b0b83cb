/*
 * Lays out, draws and fades one slide. Heights, the title check, the picture box and the painting
 * all come from duzenle, so what is measured is what is drawn. The drawing is kept in resim_; a
 * change of content, scale, size or picture clears it, and the next paint makes it again.
 * Visibility runs apart from this: gosterilenAyarla sets a target, gecis_ moves gorunurluk_
 * towards it, and paintEvent turns it into opacity and shift. A picture loads in a coroutine,
 * whose result counts only while yukleme_ is unchanged.
 */
#include "app/giris/senaryo_slayti.h"

#include "app/core/metin.h"
#include "app/core/tema.h"
#include "app/core/tokensiz_istemci.h"
#include "app/giris/animasyon_saati.h"
#include "app/giris/giris_adresleri.h"
#include "app/giris/giris_boyayicilari.h"
#include "app/giris/giris_renkleri.h"
#include "app/giris/sinirli_metin.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <algorithm>
#include <optional>
#include <vector>

namespace tarvix {

namespace {

// The far end of an icon tile's gradient.
constexpr QRgb kSonMavi = GirisRenk::karoSonu;

// Not multiplied by the scale: a shrunken slide keeps the same paragraph width, so its smaller
// text gets more on a line.
constexpr double kAltGenislik = 340;
constexpr int kMedyaBoyu = 174;
constexpr int kGecisMs = 550;

// The sizes of a slide at a scale (1: the full size). The title, the figures, the gaps and the
// picture box shrink with it; the small texts only half as much, so that they stay readable.
struct Olcu {
    double o;
    // Halfway between the scale and 1. At o = 0.6 it gives 0.8: the paragraph goes from 15 to 12,
    // while the title goes from 36 to 21.6.
    double kucuk() const { return (1 + o) / 2; }
    double baslikSatiri() const { return 36 * o * 1.15; }
    double altSatir() const { return 15 * kucuk() * 1.7; }
    double degerSatiri() const { return 26 * o * 1.2; }
    // In whole pixels, as the top of the box is in duzenle, so medyaKutusu loses nothing in
    // toRect: 174 * 0.6 = 104.4 gives 104.
    double medyaBoyu() const { return std::round(kMedyaBoyu * o); }
    QFont baslikYazisi() const { return girisYazisi(36 * o, QFont::ExtraBold, -0.5 * o); }
    QFont altYazi() const { return girisYazisi(15 * kucuk(), QFont::Normal); }
    QFont degerYazisi() const { return girisYazisi(26 * o, QFont::ExtraBold); }
    QFont etiketYazisi() const { return girisYazisi(12 * kucuk(), QFont::Normal, 0.5); }
};

QColor beyaz(double opaklik) {
    QColor c(Tema::Palet::beyaz);
    c.setAlphaF(float(opaklik));
    return c;
}

double yaziBoyu(const QFont &yazi) {
    const QFontMetricsF o(yazi);
    return o.ascent() + o.descent();
}

} // namespace

// The result of one layout pass, in the slide's coordinates at rest, without the fade's shift.
// duzenle always fills baslik, which is why its users dereference it unchecked; alt stays empty
// without a paragraph, and altY then means nothing.
struct SenaryoSlayti::Duzen {
    struct Metrik {
        QString deger;
        QString etiket;
        QPointF konum;
    };
    std::optional<SinirliMetin> baslik;
    std::optional<SinirliMetin> alt;
    double altY = 0;
    std::vector<Metrik> metrikler;
    QRectF medya;
    double yukseklik = 0;
    double olcek = 1;
};

SenaryoSlayti::SenaryoSlayti(Girdi girdi, QPointer<TokensizIstemci> istemci,
                             std::function<void(bool)> duraklat, QWidget *ust)
    : QWidget(ust), girdi_(std::move(girdi)), istemci_(std::move(istemci)), duraklat_(std::move(duraklat)),
      gecis_(new QVariantAnimation(this)) {
    // Without tracking, moves arrive only with a button held, and hovering would not pause the
    // scroller.
    setMouseTracking(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    gecis_->setStartValue(0.0);
    gecis_->setEndValue(1.0);
    gecis_->setDuration(kGecisMs);
    // gecis_ runs from 0 to 1 in both directions; the real ends are baslangic_ and hedef_. A slide
    // turned back at 0.4 fades from 0.4 to 0, without a jump.
    connect(gecis_, &QVariantAnimation::valueChanged, this, [this](const QVariant &deger) {
        gorunurluk_ = baslangic_ + (hedef_ - baslangic_) * egriYumusak(deger.toDouble());
        update();
    });
    // stop() does not emit finished, so a fade that is cut short never hides the slide. Setting
    // the exact target matters because gosterilenAyarla compares with ==.
    connect(gecis_, &QVariantAnimation::finished, this, [this] {
        gorunurluk_ = hedef_;
        if (hedef_ == 0) {
            hide();
            resim_ = QPixmap(); // made again, in a few milliseconds, when the slide comes back
        }
    });
    gorseliBaslat();
}

SenaryoSlayti::~SenaryoSlayti() = default;

void SenaryoSlayti::hideEvent(QHideEvent *) {
    resim_ = QPixmap(); // made again, in a few milliseconds, on the next paint
}

void SenaryoSlayti::girdiAyarla(Girdi girdi) {
    const bool gorselAyni = girdi.senaryo.gorsel == girdi_.senaryo.gorsel && girdi.sayfa == girdi_.sayfa;
    girdi_ = std::move(girdi);
    resim_ = QPixmap();
    // No width equals -1, so medyaKutusu lays out again: new text can move the box even at the
    // same width.
    medyaGenisligi_ = -1;
    // With the same picture a running load stays valid and a finished one stays on screen.
    if (!gorselAyni)
        gorseliBaslat();
    update();
}

void SenaryoSlayti::gorseliBaslat() {
    // Makes a load still under way stale, also when no new one follows below.
    ++yukleme_;
    gorsel_ = QImage();
    const std::optional<QUrl> adres = girdi_.senaryo.gorsel.isEmpty()
                                          ? std::nullopt
                                          : slaytGorselAdresi(girdi_.senaryo.gorsel, girdi_.sayfa);
    if (!adres || !istemci_) {
        medya_ = Medya::ikon;
        return;
    }
    // A picture loaded before (another language's slide, a panel shown again) is there at once.
    if (const QImage hazir = istemci_->onbellekte(*adres); !hazir.isNull()) {
        gorsel_ = hazir;
        medya_ = Medya::resim;
        return;
    }
    // Set before the call, because the task starts running inside it and may already set the final
    // state.
    medya_ = Medya::yukleniyor;
    gorselYukle(istemci_, *adres);
}

// The parameters are taken by value because the coroutine can outlive the caller's variables. The
// slide itself may be deleted during the wait, so after co_await members are reached only through
// bu. If load 3 is waiting when new content raises yukleme_ to 4, the result of 3 is dropped.
QCoro::Task<> SenaryoSlayti::gorselYukle(QPointer<TokensizIstemci> istemci, QUrl adres) {
    QPointer<SenaryoSlayti> bu(this);
    const int no = yukleme_;
    QImage resim;
    if (istemci)
        resim = co_await istemci->gorselYukle(adres);
    if (!bu || no != bu->yukleme_)
        co_return;
    // A null image means that the load failed, and the icon tile takes the picture's place.
    bu->gorsel_ = resim;
    bu->medya_ = resim.isNull() ? Medya::ikon : Medya::resim;
    bu->resim_ = QPixmap();
    bu->update();
    Q_EMIT bu->medyaDegisti();
}

SenaryoSlayti::Duzen SenaryoSlayti::duzenle(int genislik) const {
    return duzenle(genislik, olcek_);
}

// Stacks title, paragraph, figures and picture box downwards, with y as the next free position. An
// absent part takes its gap with it. No member changes, so callers can try widths and scales that
// are not applied.
SenaryoSlayti::Duzen SenaryoSlayti::duzenle(int genislik, SlaytOlcegi slaytOlcegi) const {
    const double olcek = slaytOlcegi.oran;
    const Olcu u{olcek};
    Duzen d;
    d.olcek = olcek;
    const GirisSenaryosu &s = girdi_.senaryo;
    QString baslik = s.baslik;
    QList<QTextLayout::FormatRange> bicimler;
    if (!s.vurgu.isEmpty()) {
        // A line separator breaks the line inside one layout, so title and accent share the line
        // limit. The range starts after it: a title of 5 characters gives start 6.
        baslik += QChar::LineSeparator;
        // Fixed at 540 px, not at the text's width: an accent 270 px wide ends halfway between the
        // two colours.
        QLinearGradient egim(0, 0, 540, 0);
        egim.setColorAt(0, s.renk);
        egim.setColorAt(1, QColor(GirisRenk::erpMavi));
        QTextLayout::FormatRange vurgu;
        vurgu.start = int(baslik.size());
        vurgu.length = int(s.vurgu.size());
        vurgu.format.setForeground(QBrush(egim));
        bicimler.append(vurgu);
        baslik += s.vurgu;
    }
    d.baslik.emplace(baslik, u.baslikYazisi(), u.baslikSatiri(), genislik, slaytOlcegi.baslikSatiri, bicimler,
                     QColor(Tema::Palet::beyaz));
    double y = d.baslik->yukseklik() + 20 * olcek;

    if (!s.altMetin.isEmpty()) {
        d.altY = y;
        d.alt.emplace(s.altMetin, u.altYazi(), u.altSatir(), std::min<double>(genislik, kAltGenislik), 5,
                      QList<QTextLayout::FormatRange>(), beyaz(0.6));
        y += d.alt->yukseklik() + 48 * olcek;
    }

    if (!s.metrikler.isEmpty()) {
        const QFontMetricsF degerOlcu(u.degerYazisi()), etiketOlcu(u.etiketYazisi());
        const double boy = u.degerSatiri() + 2 + yaziBoyu(u.etiketYazisi());
        double x = 0, satirY = y;
        for (const auto &[deger, etiket] : s.metrikler) {
            const QString baslikli = buyukHarf(etiket.isEmpty() ? girdi_.metrikMetni : etiket, girdi_.dil);
            // A column is as wide as the wider of figure and caption, the caption measured in the
            // capitals it is drawn in.
            const double w =
                std::max(degerOlcu.horizontalAdvance(deger), etiketOlcu.horizontalAdvance(baslikli));
            // x > 0 keeps a figure wider than the slide from leaving an empty row above it. At
            // width 300 and scale 1, figures of 120, 110 and 90 start at 0, 144 and 278; the last
            // would end at 368, so it opens a new row.
            if (x > 0 && x + w > genislik) {
                x = 0;
                satirY += boy + 10 * olcek;
            }
            d.metrikler.push_back({deger, baslikli, QPointF(x, satirY)});
            x += w + 24 * olcek;
        }
        y = satirY + boy;
    }
    // A title of two lines (82.8 + 20) and a paragraph of two (51 + 48) without figures give 201.8
    // at scale 1; with 26 more this rounds to 228, and the slide is 228 + 174 = 402 high.
    y = std::round(y + 26 * olcek);
    d.medya = QRectF(0, y, genislik, u.medyaBoyu());
    d.yukseklik = y + u.medyaBoyu();
    return d;
}

int SenaryoSlayti::yukseklikIcin(int genislik) const {
    return int(std::ceil(duzenle(genislik).yukseklik));
}

int SenaryoSlayti::yukseklikIcin(int genislik, SlaytOlcegi olcek) const {
    return int(std::ceil(duzenle(genislik, olcek).yukseklik));
}

bool SenaryoSlayti::baslikKesilir(int genislik, SlaytOlcegi olcek) const {
    return duzenle(genislik, olcek).baslik->kesildi();
}

bool SenaryoSlayti::baslikKesildi() const {
    return baslikKesilir(width(), olcek_);
}

void SenaryoSlayti::olcekAyarla(SlaytOlcegi olcek) {
    if (olcek == olcek_)
        return;
    olcek_ = olcek;
    // Both caches are dropped here because a new scale need not come with a resize.
    resim_ = QPixmap();
    medyaGenisligi_ = -1;
    update();
}

// Called on each mouse move, hence the cache. Its key is the width alone, so whatever else moves
// the box must reset medyaGenisligi_.
QRect SenaryoSlayti::medyaKutusu() const {
    if (medyaGenisligi_ != width()) {
        medyaKutusu_ = duzenle(width()).medya.toRect();
        medyaGenisligi_ = width();
    }
    return medyaKutusu_;
}

void SenaryoSlayti::resizeEvent(QResizeEvent *) {
    resim_ = QPixmap();
}

void SenaryoSlayti::resmiHazirla() {
    const qreal dpr = devicePixelRatioF();
    const Duzen d = duzenle(width());
    // Sized in device pixels, 400 x 402 at a ratio of 1.5 giving 600 x 603; with the ratio set
    // before the painter opens, drawing stays in logical units.
    resim_ = QPixmap(QSize(width(), int(std::ceil(d.yukseklik))) * dpr);
    resim_.setDevicePixelRatio(dpr);
    resim_.fill(Qt::transparent);
    QPainter p(&resim_);
    slaytCiz(p, d);
}

// Draws at rest and in full opacity. Besides d it reads medya_ and gorsel_, so a change to those
// must clear resim_ too.
void SenaryoSlayti::slaytCiz(QPainter &p, const Duzen &d) const {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    d.baslik->ciz(p, QPointF());
    if (d.alt)
        d.alt->ciz(p, QPointF(0, d.altY));

    const Olcu u{d.olcek};
    const QFont dy = u.degerYazisi(), ey = u.etiketYazisi();
    const QFontMetricsF degerOlcu(dy), etiketOlcu(ey);
    // Shares the spare line height in the ratio of ascent to descent: with 24 and 8 in a line of
    // 31.2, the baseline lies at 23.4.
    const double degerTabani =
        u.degerSatiri() * degerOlcu.ascent() / (degerOlcu.ascent() + degerOlcu.descent());
    for (const Duzen::Metrik &m : d.metrikler) {
        p.setFont(dy);
        p.setPen(QColor(Tema::Palet::beyaz));
        p.drawText(m.konum + QPointF(0, degerTabani), m.deger);
        p.setFont(ey);
        p.setPen(beyaz(0.5));
        p.drawText(m.konum + QPointF(0, u.degerSatiri() + 2 + etiketOlcu.ascent()), m.etiket);
    }

    // The picture box. Behind it lie only soft glows, which a blur would leave as they are; the
    // panel leaves its grid out of the box, which is what the blur would do to it.
    const QRectF kutu = d.medya;
    QPainterPath yol;
    yol.addRoundedRect(kutu, 16, 16);
    p.fillPath(yol, beyaz(0.06));
    p.save();
    p.setClipPath(yol);
    if (medya_ == Medya::resim && !gorsel_.isNull()) {
        // The larger ratio fills the box and the clip cuts the rest: 800 x 400 in a box of 400 x
        // 174 is drawn at 400 x 200, losing 13 px above and below. While loading, neither branch
        // runs and the box stays empty.
        const double olcek = std::max(kutu.width() / gorsel_.width(), kutu.height() / gorsel_.height());
        const QSizeF boyut(gorsel_.width() * olcek, gorsel_.height() * olcek);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(kutu.center() - QPointF(boyut.width() / 2, boyut.height() / 2), boyut), gorsel_);
    } else if (medya_ == Medya::ikon) {
        const QRectF karo(kutu.center() - QPointF(34, 34), QSizeF(68, 68));
        golgeCiz(p, karo, 18, QColor::fromRgba(Tema::saydam(GirisRenk::perde, 0x59)), 0, 16, 34, 0);
        QLinearGradient egim(karo.topLeft(), karo.bottomRight());
        QColor a(GirisRenk::vurgu), b(kSonMavi);
        a.setAlphaF(0.75f);
        b.setAlphaF(0.65f);
        egim.setColorAt(0, a);
        egim.setColorAt(1, b);
        QPainterPath karoYolu;
        karoYolu.addRoundedRect(karo, 18, 18);
        p.fillPath(karoYolu, egim);
        ikonCiz(p, karo, girdi_.senaryo.ikon(), 26, QColor(Tema::Palet::beyaz));
    }
    // Ends the clip before the frame is drawn; the half-pixel inset then puts the 1 px line on
    // whole pixels.
    p.restore();
    p.setPen(QPen(beyaz(0.16), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(kutu.adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
}

void SenaryoSlayti::paintEvent(QPaintEvent *) {
    if (gorunurluk_ <= 0)
        return;
    if (!isVisible()) {
        // Hidden, the slide is painted only into a picture (the sign-in transition takes one of
        // the panel): it is drawn straight there, and no picture of its own is kept.
        QPainter p(this);
        p.setOpacity(gorunurluk_);
        p.translate(24 * (1 - gorunurluk_), 0);
        slaytCiz(p, duzenle(width()));
        return;
    }
    // The pixmap's width is in device pixels, so the widget's is converted with the pixmap's own
    // ratio.
    if (resim_.isNull() || resim_.width() != qRound(width() * resim_.devicePixelRatio()))
        resmiHazirla();
    QPainter p(this);
    p.setOpacity(gorunurluk_);
    p.drawPixmap(QPointF(24 * (1 - gorunurluk_), 0), resim_);
}

void SenaryoSlayti::gosterilenAyarla(bool gosterilen, bool animasyonlu) {
    const double hedef = gosterilen ? 1 : 0;
    setAttribute(Qt::WA_TransparentForMouseEvents, !gosterilen);
    // Once the slide ignores the mouse, no move would report the pointer gone, and the scroller
    // would stay paused.
    if (!gosterilen && uzerinde_)
        uzerindeAyarla(false);
    if (gosterilen)
        show();
    // A repeated request neither restarts a running fade nor replays a finished one.
    if (hedef == hedef_ && (gecis_->state() == QAbstractAnimation::Running || gorunurluk_ == hedef))
        return;
    hedef_ = hedef;
    baslangic_ = gorunurluk_;
    gecis_->stop();
    // finished will not come on this path, so its work is done here; hideEvent drops the kept
    // picture.
    if (!animasyonlu) {
        gorunurluk_ = hedef_;
        if (!gosterilen)
            hide();
        update();
        return;
    }
    gecis_->start();
}

// Reports changes only, so duraklat_ gets true and false in turn, not one call per mouse move.
void SenaryoSlayti::uzerindeAyarla(bool uzerinde) {
    if (uzerinde == uzerinde_)
        return;
    uzerinde_ = uzerinde;
    if (duraklat_)
        duraklat_(uzerinde);
}

void SenaryoSlayti::mouseMoveEvent(QMouseEvent *olay) {
    // medyaKutusu is the box at rest; during a fade the test has to follow the box as drawn.
    const QPointF kayma(24 * (1 - gorunurluk_), 0);
    uzerindeAyarla(QRectF(medyaKutusu()).translated(kayma).contains(olay->position()));
    QWidget::mouseMoveEvent(olay);
}

void SenaryoSlayti::leaveEvent(QEvent *olay) {
    uzerindeAyarla(false);
    QWidget::leaveEvent(olay);
}

} // namespace tarvix
