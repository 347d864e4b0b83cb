/*
 * Provides a key-figure tile and a row that arranges tiles in equal, wrapping columns. The row's
 * private layout uses one routine, yerlestir(), both to measure the height for a width and to
 * place the tiles, so the two cannot disagree. The static sutunSayisi() decides the number of
 * columns for the layout and for callers alike.
 */
#include "app/ekranlar/finans/ortak/fin_kpi.h"

#include "app/kit/dpx_oge_duzeni.h"

#include <algorithm>
#include <cmath>

namespace tarvix {

FinKpi::FinKpi(Ayar a, QWidget *ust)
    : DpxKpi({.simge = a.simge,
              .ton = a.ton,
              .baslik = a.baslik,
              .deger = a.deger,
              .birim = {},
              .degerRengi = {},
              .dokun = std::move(a.dokun),
              .not_ = a.not_,
              .secili = a.secili},
             ust) {
    // Tiles of one row share its width: the tile's own width never widens the row.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

// Lays the row's tiles out at each width; its height follows the width.
class FinKpiSirasi::Duzen : public DpxOgeDuzeni {
public:
    explicit Duzen(FinKpiSirasi *sira) : DpxOgeDuzeni(sira), sira_(sira) {}
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override { return yerlestir(QRect(0, 0, genislik, 0), false); }
    QSize sizeHint() const override {
        const int n = int(ogeler_.size());
        // The preferred width holds all tiles in one row: four tiles of at least 200 ask for 4 *
        // 200 + 3 * 12 = 836.
        const int w = n * sira_->enAzGenislik_ + std::max(0, n - 1) * kAra;
        return {w, heightForWidth(w)};
    }
    // A minimum width of 1 lets the row shrink with its parent. The height is that of a single
    // column with the tiles stacked, since just one fits at the minimum tile width.
    QSize minimumSize() const override { return {1, heightForWidth(sira_->enAzGenislik_)}; }
    void setGeometry(const QRect &alan) override {
        QLayout::setGeometry(alan);
        yerlestir(alan, true);
    }

private:
    // Returns the height used; with uygula false it only measures and moves nothing. Five tiles of
    // at least 200 in a width of 636 give three columns of (636 - 24) / 3 = 204, so rows of three
    // and two. Row heights of 90 and 80 return 90 + 12 + 80 = 182.
    int yerlestir(const QRect &alan, bool uygula) const {
        const int adet = int(ogeler_.size());
        if (adet == 0)
            return 0;
        const int n = sutunSayisi(alan.width(), sira_->enAzGenislik_, adet);
        const double w = std::max(0.0, (alan.width() - (n - 1) * kAra) / double(n));
        int y = alan.y();
        for (int bas = 0; bas < adet; bas += n) {
            int yukseklik = 0;
            for (int i = bas; i < std::min(adet, bas + n); ++i)
                yukseklik = std::max(yukseklik, ogeler_[i]->sizeHint().height());
            for (int i = bas; uygula && i < std::min(adet, bas + n); ++i) {
                const int sutun = i - bas;
                // Both edges are rounded from the exact position, not the width, so errors do not
                // add up. Three columns in 400 are 125.33 wide and span 0-125, 137-263 and
                // 275-400, ending exactly at the right edge.
                const int x0 = alan.x() + int(std::lround(sutun * (w + kAra)));
                const int x1 = alan.x() + int(std::lround(sutun * (w + kAra) + w));
                ogeler_[i]->setGeometry(QRect(x0, y, x1 - x0, yukseklik));
            }
            y += yukseklik + kAra;
        }
        // Every row added a gap after itself, so the last one is taken off; the empty case has
        // already returned.
        return y - kAra - alan.y();
    }

    FinKpiSirasi *sira_;
};

FinKpiSirasi::FinKpiSirasi(QList<QWidget *> kutular, int enAzGenislik, QWidget *ust)
    : QWidget(ust), kutular_(std::move(kutular)), enAzGenislik_(std::max(1, enAzGenislik)) {
    auto *duzen = new Duzen(this);
    for (QWidget *k : kutular_)
        duzen->addWidget(k);
    QSizePolicy p(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Tells the parent's layout that the height depends on the width, as a narrower row wraps into
    // more lines.
    p.setHeightForWidth(true);
    setSizePolicy(p);
}

int FinKpiSirasi::sutunSayisi(int genislik, int enAzGenislik, int adet) {
    // n columns need n minimum widths but only n - 1 gaps, so one gap is added to the width before
    // dividing. With a minimum of 200, a width of 412 gives 424 / 212 = 2 columns and 411 gives 1.
    // The clamp keeps the result at 1 or more even without tiles, and yerlestir() relies on that
    // to divide and step by it.
    const int sigan = (genislik + kAra) / (std::max(1, enAzGenislik) + kAra);
    return std::clamp(sigan, 1, std::max(1, adet));
}

int FinKpiSirasi::sutunSayisi() const {
    return sutunSayisi(width(), enAzGenislik_, int(kutular_.size()));
}

} // namespace tarvix
