/*
 * Lays out text, paints frames and creates canvases, all in device pixels. Text is measured
 * against a private image of fixed density, and the canvases carry the same density, so the screen
 * has no say in the result. The paragraph function does the whole layout at once and stores
 * height, widest line and first baseline; the returned object then only reports these and draws,
 * as often as needed.
 */
#include "app/yazdirma/etiket/etiket_paragrafi.h"

#include "app/core/tema.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace {

// Text is laid out and drawn for a device of 96 logical dpi, so that a size given in pixels is
// size × 72 / 96 points whatever the screen says.
constexpr int kNoktaBasinaMetre = 3780; // 96 dpi

// Built on the first call and kept for the life of the process, since the layouts measure against
// it.
const QImage &olcumCihazi() {
    static const QImage cihaz = [] {
        QImage resim(1, 1, QImage::Format_ARGB32_Premultiplied);
        resim.setDotsPerMeterX(kNoktaBasinaMetre);
        resim.setDotsPerMeterY(kNoktaBasinaMetre);
        return resim;
    }();
    return cihaz;
}

} // namespace

QFont etiketYaziTipi(int agirlik, double boyut, double harfAraligi) {
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Helvetica"), QStringLiteral("Segoe UI"),
                      QStringLiteral("Tahoma")});
    // Qt refuses a point size of zero or less, hence the lower bound. A size of 20 px becomes 15
    // pt.
    font.setPointSizeF(std::max(0.1, boyut * 72.0 / 96.0));
    font.setWeight(QFont::Weight(std::clamp(agirlik, 1, 1000)));
    if (harfAraligi != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, harfAraligi);
    font.setKerning(true);
    return font;
}

int mmPiksel(double dpi, double mm) {
    // 100 mm at 203 dpi is 799.2, so 799 px.
    return int(std::lround(mm / 25.4 * dpi));
}

int EtiketOlcegi::kenar(double nokta) const {
    // The width is first cut to whole pixels at 96 dpi, at least one, and only then scaled: 2 pt
    // is 2.67, cut to 2, and at 203 dpi 4.23, so 4 px.
    const double ince = std::max(1.0, std::floor(nokta * 96.0 / 72.0));
    return std::max(1, int(std::lround(ince * dpi / 96.0)));
}

// These are defined here because the header only declares QTextLayout, and unique_ptr needs the
// complete type to delete it.
Paragraf::Paragraf() = default;
Paragraf::Paragraf(Paragraf &&) noexcept = default;
Paragraf &Paragraf::operator=(Paragraf &&) noexcept = default;
Paragraf::~Paragraf() = default;

int Paragraf::satirSayisi() const {
    // A moved-from paragraph has no layout; it counts no lines and draws nothing.
    return duzen_ ? duzen_->lineCount() : 0;
}

void Paragraf::ciz(QPainter &ressam, QPointF solUst) const {
    if (duzen_)
        duzen_->draw(&ressam, solUst);
}

Paragraf paragraf(const QString &metin, int agirlik, Qt::Alignment hiza, double boyut, double genislik,
                  std::optional<int> enFazlaSatir, double harfAraligi, QColor renk,
                  std::optional<double> satirYuk) {
    Paragraf p;
    const double w = std::max(genislik, 1.0);
    p.duzen_ = std::make_unique<QTextLayout>(metin, etiketYaziTipi(agirlik, boyut, harfAraligi),
                                             const_cast<QImage *>(&olcumCihazi()));
    QTextOption secenek(hiza);
    // A word longer than the line, such as a long number, is broken inside rather than running
    // past the width.
    secenek.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    secenek.setTextDirection(Qt::LeftToRight);
    p.duzen_->setTextOption(secenek);
    p.duzen_->setCacheEnabled(true);
    QTextLayout::FormatRange renkAraligi;
    renkAraligi.start = 0;
    renkAraligi.length = int(metin.size());
    renkAraligi.format.setForeground(renk);
    p.duzen_->setFormats({renkAraligi});

    double y = 0;
    int satir = 0;
    p.duzen_->beginLayout();
    while (!enFazlaSatir || satir < *enFazlaSatir) {
        QTextLine line = p.duzen_->createLine();
        if (!line.isValid())
            break;
        // The width decides where the line breaks, so it must be set before ascent, descent or
        // text width is read.
        line.setLineWidth(w);
        if (satirYuk) {
            const double satirBoyu = *satirYuk * boyut;
            // The extra may be negative. At size 20 and factor 1.08 the line gets 21.6 px; if
            // ascent plus descent is 23, the text moves up by 0.7.
            const double ek = satirBoyu - (line.ascent() + line.descent());
            line.setPosition(QPointF(0, y + ek / 2));
            y += satirBoyu;
        } else {
            line.setPosition(QPointF(0, y));
            y += line.ascent() + line.descent();
        }
        // Read after positioning, so the baseline includes the leading above the first line.
        if (satir == 0)
            p.taban_ = line.position().y() + line.ascent();
        p.enUzunSatir_ = std::max(p.enUzunSatir_, line.naturalTextWidth());
        ++satir;
    }
    p.duzen_->endLayout();
    p.yukseklik_ = y;
    return p;
}

void cerceve(QPainter &ressam, const QRectF &dikdortgen, const QColor &renk, int t) {
    // The edges are rounded, not the size, so neighbouring rectangles with a common edge meet
    // without a gap: 0.4 to 10.6 becomes 0 to 11.
    const int sol = int(std::lround(dikdortgen.left()));
    const int ust = int(std::lround(dikdortgen.top()));
    const int sag = int(std::lround(dikdortgen.right()));
    const int alt = int(std::lround(dikdortgen.bottom()));
    const int w = sag - sol;
    const int h = alt - ust;
    if (w <= 0 || h <= 0 || t <= 0)
        return;
    // Each bar is capped at the rectangle's own size, so a thick frame on a small box fills it
    // without spilling out.
    ressam.fillRect(QRect(sol, ust, w, std::min(t, h)), renk);
    ressam.fillRect(QRect(sol, alt - std::min(t, h), w, std::min(t, h)), renk);
    ressam.fillRect(QRect(sol, ust, std::min(t, w), h), renk);
    ressam.fillRect(QRect(sag - std::min(t, w), ust, std::min(t, w), h), renk);
}

QImage etiketTuvali(int w, int h) {
    QImage tuval(std::max(1, w), std::max(1, h), QImage::Format_ARGB32_Premultiplied);
    // The image is null when its memory cannot be allocated; it is handed back as it is.
    if (tuval.isNull())
        return tuval;
    tuval.setDotsPerMeterX(kNoktaBasinaMetre);
    tuval.setDotsPerMeterY(kNoktaBasinaMetre);
    tuval.fill(Tema::Palet::beyaz);
    return tuval;
}

} // namespace tarvix
