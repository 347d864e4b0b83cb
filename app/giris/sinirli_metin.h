#pragma once

#include "app/core/tema.h"

#include <QFont>
#include <QList>
#include <QString>
#include <QTextLayout>

#include <memory>
#include <vector>

class QPainter;

namespace tarvix {

// A paragraph laid out once for a width: word-wrapped, lines of a fixed height with the extra
// leading split in the ratio of ascent to descent, at most enFazlaSatir lines with an ellipsis
// on the last when the text goes on. Formats (colour, gradient brushes) apply to ranges of the
// text.
class SinirliMetin {
public:
    SinirliMetin(const QString &metin, const QFont &yazi, double satirBoyu, double genislik, int enFazlaSatir,
                 const QList<QTextLayout::FormatRange> &bicimler = {},
                 const QColor &renk = QColor(Tema::Palet::beyaz));
    ~SinirliMetin();
    SinirliMetin(SinirliMetin &&) noexcept;
    SinirliMetin &operator=(SinirliMetin &&) noexcept;

    double yukseklik() const { return satirSayisi_ * satirBoyu_; }
    double genislik() const { return genislik_; } // the widest line
    int satirSayisi() const { return satirSayisi_; }
    bool kesildi() const { return kesildi_; }

    // Draws with the top-left corner at konum; gradient brushes are in the painter's coordinates.
    void ciz(QPainter &p, const QPointF &konum) const;

private:
    std::unique_ptr<QTextLayout> duzen_;
    std::unique_ptr<QTextLayout> sonSatir_; // the elided last line, when cut
    double satirBoyu_ = 0;
    double genislik_ = 0;
    int satirSayisi_ = 0;
    bool kesildi_ = false;
    QColor renk_;
};

} // namespace tarvix
