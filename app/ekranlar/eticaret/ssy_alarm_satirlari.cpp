#include "app/ekranlar/eticaret/ssy_alarm_satirlari.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace tarvix {

namespace {

// As a label shows plain text: a line break of the text starts a new line.
QString duzMetin(QString m) {
    m.replace(u'\n', QChar::LineSeparator);
    return m;
}

// Lays metin out at genislik, words kept whole where they fit, a longer one broken anywhere; the
// height of its lines.
int yerlestir(QTextLayout &l, int genislik) {
    QTextOption secenek;
    secenek.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    l.setTextOption(secenek);
    l.setCacheEnabled(true);
    l.beginLayout();
    qreal y = 0;
    for (QTextLine satir = l.createLine(); satir.isValid(); satir = l.createLine()) {
        satir.setLeadingIncluded(true);
        satir.setLineWidth(std::max(1, genislik));
        satir.setPosition(QPointF(0, y));
        y += satir.height();
    }
    l.endLayout();
    return int(std::ceil(y));
}

} // namespace

// A width wider than any line: the text laid out unbroken, for its natural width.
constexpr int kSinirsiz = 1 << 20;

struct SsyAlarmSatirlari::Olcu {
    int genislik = -1;
    std::vector<std::unique_ptr<QTextLayout>> yerlesimler;
    // Per line: its width unbroken, its height then, and the width it is laid out at now (-1: unbroken).
    std::vector<qreal> dogalGenislik;
    std::vector<int> tekSatirYuksekligi;
    std::vector<int> kurulanGenislik;
    std::vector<int> yukseklikler;
    QList<int> ustler; // each line's top
    int yukseklik = 0;
};

SsyAlarmSatirlari::SsyAlarmSatirlari(QList<Satir> satirlar, int aralik, QWidget *ust)
    : QWidget(ust), satirlar_(std::move(satirlar)), aralik_(aralik), olcu_(std::make_unique<Olcu>()) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setAccessibleName(metin());
}

SsyAlarmSatirlari::~SsyAlarmSatirlari() = default;

QString SsyAlarmSatirlari::metin() const {
    QStringList l;
    l.reserve(satirlar_.size());
    for (const Satir &s : satirlar_)
        l << s.metin;
    return l.join(u'\n');
}

QFont SsyAlarmSatirlari::yazi(int piksel, QFont::Weight agirlik) const {
    QFont f = font();
    f.setPixelSize(piksel);
    f.setWeight(agirlik);
    return f;
}

void SsyAlarmSatirlari::sekillendir() const {
    Olcu &o = *olcu_;
    if (!o.yerlesimler.empty() || satirlar_.isEmpty())
        return;
    // The lines' texts are shaped once (the layouts keep their glyphs) and laid out unbroken,
    // which gives each one's natural width: at any width it fits in, a line needs no breaking,
    // and the layout asks for several widths before the final one.
    for (const Satir &s : satirlar_) {
        auto l = std::make_unique<QTextLayout>(duzMetin(s.metin), yazi(s.piksel, s.agirlik));
        o.tekSatirYuksekligi.push_back(yerlestir(*l, kSinirsiz));
        qreal dogal = 0;
        for (int i = 0; i < l->lineCount(); ++i)
            dogal = std::max(dogal, l->lineAt(i).naturalTextWidth());
        // A text with line breaks of its own is broken at every width.
        o.dogalGenislik.push_back(l->lineCount() == 1 ? dogal : qreal(kSinirsiz));
        o.kurulanGenislik.push_back(-1);
        o.yukseklikler.push_back(o.tekSatirYuksekligi.back());
        o.yerlesimler.push_back(std::move(l));
    }
}

// The width a line is laid out at for genislik: unbroken (-1) when it fits.
static int satirGenisligi(qreal dogal, int genislik) {
    return dogal <= genislik ? -1 : std::max(1, genislik);
}

const SsyAlarmSatirlari::Olcu &SsyAlarmSatirlari::olc(int genislik) const {
    if (olcu_->genislik == genislik)
        return *olcu_;
    sekillendir();
    Olcu &o = *olcu_;
    o.genislik = genislik;
    o.ustler.clear();
    int y = 0;
    for (qsizetype i = 0; i < satirlar_.size(); ++i) {
        const size_t k = size_t(i);
        const int istenen = satirGenisligi(o.dogalGenislik[k], genislik - satirlar_[i].girinti);
        if (istenen != o.kurulanGenislik[k]) {
            o.yukseklikler[k] = yerlestir(*o.yerlesimler[k], istenen < 0 ? kSinirsiz : istenen);
            o.kurulanGenislik[k] = istenen;
        }
        if (i > 0)
            y += aralik_;
        o.ustler.append(y);
        y += o.yukseklikler[k];
    }
    o.yukseklik = y;
    return o;
}

int SsyAlarmSatirlari::heightForWidth(int genislik) const {
    // The layout asks again and again for the same few widths: the heights are kept by width,
    // and the lines laid out anew only for a width not seen since the font changed.
    if (const auto it = yukseklikler_.constFind(genislik); it != yukseklikler_.constEnd())
        return *it;
    if (yukseklikler_.size() >= 16)
        yukseklikler_.clear();
    // Where every line fits unbroken the height is their heights' sum, and the lines laid out
    // for the painted width stay as they are.
    sekillendir();
    const Olcu &o = *olcu_;
    int h = 0;
    bool hepsiSigar = true;
    for (qsizetype i = 0; i < satirlar_.size() && hepsiSigar; ++i) {
        hepsiSigar = satirGenisligi(o.dogalGenislik[size_t(i)], genislik - satirlar_[i].girinti) < 0;
        h += o.tekSatirYuksekligi[size_t(i)] + (i > 0 ? aralik_ : 0);
    }
    if (!hepsiSigar)
        h = olc(genislik).yukseklik;
    yukseklikler_.insert(genislik, h);
    return h;
}

QSize SsyAlarmSatirlari::sizeHint() const {
    // As a word-wrapped label would take it: about eighty characters wide.
    const int w = QFontMetrics(yazi(12, QFont::Normal)).averageCharWidth() * 80;
    return {w, heightForWidth(w)};
}

QSize SsyAlarmSatirlari::minimumSizeHint() const {
    // As word-wrapped labels: each line one line high at the least, and narrow.
    int h = 0;
    for (qsizetype i = 0; i < satirlar_.size(); ++i)
        h += QFontMetrics(yazi(satirlar_[i].piksel, satirlar_[i].agirlik)).lineSpacing() +
             (i > 0 ? aralik_ : 0);
    return {QFontMetrics(yazi(12, QFont::Normal)).averageCharWidth() * 10, h};
}

void SsyAlarmSatirlari::paintEvent(QPaintEvent *olay) {
    const Olcu &o = olc(width());
    QPainter p(this);
    const QRect acik = olay->rect();
    for (qsizetype i = 0; i < satirlar_.size(); ++i) {
        const QTextLayout &l = *o.yerlesimler[size_t(i)];
        const QRectF kutu = l.boundingRect().translated(satirlar_[i].girinti, o.ustler[i]);
        if (kutu.top() > acik.bottom())
            break;
        if (kutu.bottom() < acik.top())
            continue;
        p.setPen(satirlar_[i].renk ? QColor::fromRgba(satirlar_[i].renk)
                                   : palette().color(QPalette::WindowText));
        l.draw(&p, QPointF(satirlar_[i].girinti, o.ustler[i]));
    }
}

void SsyAlarmSatirlari::changeEvent(QEvent *olay) {
    if (olay->type() == QEvent::FontChange) {
        *olcu_ = Olcu();
        yukseklikler_.clear();
        updateGeometry();
        update();
    }
    QWidget::changeEvent(olay);
}

} // namespace tarvix
