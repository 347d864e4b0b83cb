#pragma once

#include "app/kit/dpx_pill.h"
#include "app/kit/ikon.h"

#include <QColor>
#include <QList>
#include <QMargins>
#include <QMetaType>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <variant>

class QPainter;
class QRectF;

namespace tarvix {

// Text look inside a table cell. Unset fields take the table's: slate 12.8 px, normal weight in
// the body and bold in the footer row.
struct DpxYaziStili {
    qreal boyut = 0;         // px; 0: the table's size
    int agirlik = 0;         // QFont::Weight; 0: the row's weight
    QColor renk{};           // invalid: the table's colour
    bool mono = false;       // "Consolas" with a little letter spacing, for codes and barcodes
    int enFazlaSatir = 1;    // wraps up to this many lines; the last one ends with an ellipsis
    bool ustuCizili = false; // struck through: an amount that does not count
};

// One piece of a cell line. A table draws its cells instead of hosting a widget per cell, so a
// cell is described by these pieces: text, icon, pill, bar, button, link or a drawing of the
// screen's own.
struct DpxParca {
    struct Metin {
        QString metin;
        DpxYaziStili stil;
        // The text's width as rows are measured (body, footer), kept so that a resized table
        // counts its wrapped lines again without measuring every text anew; -1 until known.
        mutable float olculen[2] = {-1, -1};
        QString ipucu{}; // shown under the mouse, e.g. the whole of a shortened text
    };
    struct Simge {
        Ikon ikon;
        QColor renk; // invalid: the text colour of the row
        qreal boyut = 11;
    };
    struct Pill {
        DpxPill::Veri veri;
        QString ipucu{};
    };
    // Takes the rest of its line, at least the bar's minimum width.
    struct Bar {
        double yuzde = 0;
        QString ton;
    };
    // Drawn as the kit's button (primary or secondary); without an action it does nothing.
    struct Dugme {
        QString etiket{};
        Ikon simge{};
        bool birincil = false;
        std::function<void()> eylem{};
        QString ipucu{};
        QColor renk{}; // label and icon of a secondary button; invalid: the button's own
        QMargins ic{14, 7, 14, 7};
    };
    // Clickable text that turns blue under the mouse (the kit's name and link looks).
    struct Baglanti {
        QString metin;
        std::function<void()> eylem;
        DpxYaziStili stil;
        QString ipucu;
        mutable float olculen[2] = {-1, -1}; // as Metin's
    };
    // With an action it is clickable (hand cursor) and drawn by uzerindeCiz, when given, while
    // the mouse is over it.
    struct Ozel {
        QSizeF boyut;
        std::function<void(QPainter &, const QRectF &)> ciz;
        std::function<void()> eylem{};
        QString ipucu{};
        std::function<void(QPainter &, const QRectF &)> uzerindeCiz{};
    };

    std::variant<Metin, Simge, Pill, Bar, Dugme, Baglanti, Ozel> icerik;

    static DpxParca metin(QString metin, DpxYaziStili stil = {});
    static DpxParca simge(Ikon ikon, QColor renk = {}, qreal boyut = 11);
    static DpxParca pill(DpxPill::Veri veri);
    static DpxParca bar(double yuzde, QString ton = {});
    static DpxParca dugme(Dugme dugme);
    // The clickable name: dark text of the given weight, blue under the mouse.
    static DpxParca ad(QString metin, std::function<void()> eylem, int agirlik = 400);
    // The small text link: grey 11.2 px medium, blue under the mouse.
    static DpxParca baglanti(QString metin, std::function<void()> eylem);
    static DpxParca ozel(QSizeF boyut, std::function<void(QPainter &, const QRectF &)> ciz);

    bool etkilesimli() const;
    // The action of an interactive piece, or an empty function.
    std::function<void()> eylem() const;
    // Its tooltip; a piece without an action may have one too.
    QString ipucu() const;
};

// One line of a cell: pieces side by side, 4 px apart.
using DpxHucreSatiri = QList<DpxParca>;

// The content of one table cell: lines stacked from the top, 2 px apart. Cheap to copy; the
// plain-text form carries no allocation beyond its string, which keeps a table of many
// thousand rows small.
class DpxHucre {
public:
    DpxHucre() = default; // empty
    DpxHucre(const QString &metin) : metin_(metin) {}
    DpxHucre(const char *metin) : metin_(QString::fromUtf8(metin)) {}

    static DpxHucre metin(QString metin, DpxYaziStili stil = {});
    static DpxHucre parca(DpxParca parca);
    static DpxHucre pill(DpxPill::Veri veri);
    static DpxHucre satirlar(QList<DpxHucreSatiri> satirlar);

    bool bos() const;
    // The cell is a single run of text in the table's own look.
    bool duz() const { return !ic_; }
    const QString &duzMetin() const { return metin_; }
    // The lines; a plain cell gives one line with one text piece.
    QList<DpxHucreSatiri> satirlar() const;
    const QList<DpxHucreSatiri> *zenginSatirlar() const { return ic_ ? &ic_->satirlar : nullptr; }
    // All texts of the cell joined by spaces, for accessibility and search.
    QString metinHali() const;
    bool cokSatirliVar() const { return ic_ && ic_->cokSatirli; }
    bool etkilesimliVar() const { return ic_ && ic_->etkilesimli; }
    // A piece of the cell has a tooltip, whether or not it can be clicked.
    bool ipucuVar() const { return ic_ && ic_->ipuculu; }

private:
    struct Ic {
        QList<DpxHucreSatiri> satirlar;
        bool cokSatirli = false;
        bool etkilesimli = false;
        bool ipuculu = false;
    };
    QString metin_;
    std::shared_ptr<const Ic> ic_;
};

} // namespace tarvix

Q_DECLARE_METATYPE(tarvix::DpxHucre)
