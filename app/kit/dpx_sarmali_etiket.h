#pragma once

#include <QLabel>
#include <QTextLayout>

#include <array>
#include <memory>
#include <utility>

namespace tarvix {

// A plain-text label that wraps its words and answers its height for a width without shaping its
// text again. A box layout asks a wrapping label's height for a width many times while it settles
// (each level of nested layouts asks again, for the minimum and the preferred size, at several
// widths), and QLabel shapes its whole text afresh each time: a page of a hundred long texts spent
// most of its first frame shaping the same words. This one shapes once, breaks the lines per width
// as QLabel does, and remembers the last few answers. The shaping and the answers go when the
// text, the font or the margins change.
class DpxSarmaliEtiket : public QLabel {
public:
    explicit DpxSarmaliEtiket(const QString &metin = QString(), QWidget *ust = nullptr);
    ~DpxSarmaliEtiket() override;

    void metinAyarla(const QString &metin);
    int heightForWidth(int genislik) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent *olay) override;

private:
    void unut();
    int olc(int genislik) const;

    // (width, height) pairs, the oldest overwritten first; a width of -1 is empty.
    mutable std::array<std::pair<int, int>, 4> yukseklikler_{};
    mutable int sonraki_ = 0;
    mutable QSize ipucu_, enAzIpucu_;
    mutable std::unique_ptr<QTextLayout> duzen_; // the text shaped once
};

} // namespace tarvix
