#include "app/kit/dpx_sarmali_etiket.h"

#include <QEvent>
#include <QFontMetricsF>

#include <cmath>

namespace tarvix {

DpxSarmaliEtiket::DpxSarmaliEtiket(const QString &metin, QWidget *ust) : QLabel(ust) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setText(metin);
    unut();
}

DpxSarmaliEtiket::~DpxSarmaliEtiket() = default;

void DpxSarmaliEtiket::metinAyarla(const QString &metin) {
    if (metin == text())
        return;
    setText(metin);
    unut();
    updateGeometry();
}

void DpxSarmaliEtiket::unut() {
    yukseklikler_.fill({-1, 0});
    sonraki_ = 0;
    ipucu_ = enAzIpucu_ = QSize();
    duzen_.reset();
}

int DpxSarmaliEtiket::olc(int genislik) const {
    // QLabel's own measure: the lines of the text broken at the width inside the margins, the
    // font's leading between them.
    const QMargins k = contentsMargins();
    const int yanlar = k.left() + k.right() + 2 * margin();
    const int dikey = k.top() + k.bottom() + 2 * margin();
    if (!duzen_) {
        // A line break of the text breaks the line, as QLabel draws it.
        QString t = text();
        t.replace(u'\n', QChar::LineSeparator);
        duzen_ = std::make_unique<QTextLayout>(t, font());
        QTextOption secenek;
        secenek.setWrapMode(QTextOption::WordWrap);
        duzen_->setTextOption(secenek);
        duzen_->setCacheEnabled(true);
    }
    const qreal satir = qMax(0, genislik - yanlar);
    const qreal aralik = QFontMetricsF(font()).leading();
    qreal y = -aralik;
    duzen_->beginLayout();
    for (QTextLine l = duzen_->createLine(); l.isValid(); l = duzen_->createLine()) {
        l.setLineWidth(satir);
        y += aralik;
        y += l.height();
    }
    duzen_->endLayout();
    return int(std::ceil(y)) + dikey;
}

int DpxSarmaliEtiket::heightForWidth(int genislik) const {
    for (const auto &[g, y] : yukseklikler_)
        if (g == genislik)
            return y;
    // Plain text only: a label given rich text or no wrapping measures as QLabel does.
    const int y = textFormat() == Qt::PlainText && wordWrap() && genislik >= 0 && !text().isEmpty()
                      ? olc(genislik)
                      : QLabel::heightForWidth(genislik);
    yukseklikler_[sonraki_] = {genislik, y};
    sonraki_ = (sonraki_ + 1) % int(yukseklikler_.size());
    return y;
}

QSize DpxSarmaliEtiket::sizeHint() const {
    if (!ipucu_.isValid())
        ipucu_ = QLabel::sizeHint();
    return ipucu_;
}

QSize DpxSarmaliEtiket::minimumSizeHint() const {
    if (!enAzIpucu_.isValid())
        enAzIpucu_ = QLabel::minimumSizeHint();
    return enAzIpucu_;
}

void DpxSarmaliEtiket::changeEvent(QEvent *olay) {
    switch (olay->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::ContentsRectChange:
        unut();
        break;
    default:
        break;
    }
    QLabel::changeEvent(olay);
}

} // namespace tarvix
