/*
 * Breaks a text into lines once, in the constructor, and draws from the result. If text is left
 * after the last allowed line, a second layout of one line holds that line's shortened form, and
 * ciz draws it in place of the original. Both layouts use the same baseline rule, so the replaced
 * line sits where the original would.
 */
#include "app/giris/sinirli_metin.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

#include <algorithm>

namespace tarvix {

namespace {

// With ascent 30 and descent 10, a line of 41.4 has its baseline at 31.05. A font without height
// would divide by zero, hence the fallback.
double tabanCizgisi(const QFont &yazi, double satirBoyu) {
    const QFontMetricsF o(yazi);
    const double toplam = o.ascent() + o.descent();
    return toplam > 0 ? satirBoyu * o.ascent() / toplam : o.ascent();
}

QString sagdanKirp(QString metin) {
    while (!metin.isEmpty() && metin.back().isSpace())
        metin.chop(1);
    return metin;
}

QTextOption sarma() {
    QTextOption secenek;
    secenek.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return secenek;
}

} // namespace

SinirliMetin::SinirliMetin(const QString &metin, const QFont &yazi, double satirBoyu, double genislik,
                           int enFazlaSatir, const QList<QTextLayout::FormatRange> &bicimler,
                           const QColor &renk)
    : duzen_(std::make_unique<QTextLayout>(metin, yazi)), satirBoyu_(satirBoyu), renk_(renk) {
    const double taban = tabanCizgisi(yazi, satirBoyu);
    duzen_->setTextOption(sarma());
    duzen_->setFormats(QList<QTextLayout::FormatRange>(bicimler));
    duzen_->setCacheEnabled(true);
    duzen_->beginLayout();
    int son = 0;
    while (satirSayisi_ < enFazlaSatir) {
        QTextLine satir = duzen_->createLine();
        if (!satir.isValid())
            break;
        satir.setLineWidth(genislik);
        // A line is positioned by its top, so its own ascent is subtracted: the baselines stay
        // evenly spaced even if a substitute font makes one line taller.
        satir.setPosition(QPointF(0, satirSayisi_ * satirBoyu + taban - satir.ascent()));
        genislik_ = std::max(genislik_, satir.naturalTextWidth());
        son = satir.textStart() + satir.textLength();
        ++satirSayisi_;
    }
    duzen_->endLayout();
    kesildi_ = son < metin.size();
    // With no line allowed there is no last line to ask for below.
    if (!kesildi_ || satirSayisi_ == 0)
        return;

    // The last line again, up to its first hard break, cut to fit with "…".
    const QTextLine sonSatir = duzen_->lineAt(satirSayisi_ - 1);
    const int bas = sonSatir.textStart();
    // Taken to the end of the text, not of the line, so part of a word that wrapped can still fill
    // the space.
    QString kalan = metin.mid(bas);
    if (const qsizetype kirilma = kalan.indexOf(QChar::LineSeparator); kirilma >= 0)
        kalan.truncate(kirilma);
    const QFontMetricsF olcu(yazi);
    const QString uc = QString(QChar(0x2026));
    qsizetype alt = 0, ust = kalan.size();
    while (alt < ust) { // the longest prefix that fits with the ellipsis
        // Rounding up makes the loop end when one candidate is left. If 6 of 10 characters fit, it
        // tries 5, 8, 6 and 7; if none fit, the ellipsis stands alone.
        const qsizetype orta = (alt + ust + 1) / 2;
        if (olcu.horizontalAdvance(sagdanKirp(kalan.left(orta)) + uc) <= genislik)
            alt = orta;
        else
            ust = orta - 1;
    }
    const QString kisa = sagdanKirp(kalan.left(alt)) + uc;
    // Formats move with the text; the ellipsis takes the format of the character before it.
    const int metinSonu = int(kisa.size()) - 1;
    QList<QTextLayout::FormatRange> kaydirilmis;
    for (QTextLayout::FormatRange b : bicimler) {
        // With bas 20 and a cut text of 11 characters plus the ellipsis, a range from 25 of length
        // 30 becomes 5 to 11, then 12 to take in the ellipsis.
        const int basla = std::max(0, b.start - bas);
        int bit = std::min(metinSonu, b.start + b.length - bas);
        if (bit == metinSonu && basla < bit)
            bit = metinSonu + 1;
        if (bit <= basla)
            continue;
        b.start = basla;
        b.length = bit - basla;
        kaydirilmis.append(b);
    }
    sonSatir_ = std::make_unique<QTextLayout>(kisa, yazi);
    sonSatir_->setFormats(kaydirilmis);
    sonSatir_->beginLayout();
    QTextLine satir = sonSatir_->createLine();
    // Wider than measured, so that a rounding difference cannot wrap the ellipsis onto a second
    // line, which ciz would not draw.
    satir.setLineWidth(genislik + olcu.horizontalAdvance(uc));
    satir.setPosition(QPointF(0, (satirSayisi_ - 1) * satirBoyu + taban - satir.ascent()));
    sonSatir_->endLayout();
}

SinirliMetin::~SinirliMetin() = default;
// A moved-from object keeps its line count but not its layouts, so it must not be drawn.
SinirliMetin::SinirliMetin(SinirliMetin &&) noexcept = default;
SinirliMetin &SinirliMetin::operator=(SinirliMetin &&) noexcept = default;

void SinirliMetin::ciz(QPainter &p, const QPointF &konum) const {
    p.save();
    // Colours the text that no format covers.
    p.setPen(renk_);
    for (int i = 0; i < satirSayisi_; ++i) {
        if (sonSatir_ && i == satirSayisi_ - 1)
            sonSatir_->lineAt(0).draw(&p, konum);
        else
            duzen_->lineAt(i).draw(&p, konum);
    }
    p.restore();
}

} // namespace tarvix
