#pragma once

#include "app/kit/dpx_hucre.h"

#include "app/core/tema.h"

#include <QAbstractItemDelegate>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QRectF>
#include <QVarLengthArray>

#include <memory>
#include <vector>

namespace tarvix {

class DpxMetinOnbellegi;

// Lays out, measures, draws and hit-tests the cells of a kit table. Measuring and drawing share
// one layout, so the height a row is given is the height its cells are drawn in.
class DpxHucreCizici : public QAbstractItemDelegate {
    Q_OBJECT
public:
    static constexpr qreal kYatayDolgu = 8;
    static constexpr qreal kDikeyDolgu = 9;
    static constexpr qreal kParcaArasi = 4;
    static constexpr qreal kSatirArasi = 2;
    static constexpr qreal kYaziBoyu = 12.8;
    static constexpr qreal kSatirYuksekligi = 1.35;
    static constexpr QRgb kYaziRengi = Tema::Palet::gri700;

    // How a cell is to be drawn: its column's alignment, whether it sits in the footer row (bold
    // text) and which interactive piece is under the mouse (its index counted over the whole cell,
    // -1 for none).
    struct Durum {
        bool sagaYasli = false;
        bool alt = false;
        int uzerindekiParca = -1;
    };

    struct ParcaYeri {
        const DpxParca *parca; // null for the text of a plain cell
        QRectF alan;
        int satirSayisi = 1; // lines a wrapping text is given
        qreal metinGenisligi = 0;
    };
    using Yerlesim = QVarLengthArray<ParcaYeri, 4>;

    explicit DpxHucreCizici(QObject *ust = nullptr);
    ~DpxHucreCizici() override;

    // The cell's full height, inner space included, when its column is genislik wide.
    qreal yukseklik(const DpxHucre &hucre, qreal genislik, bool alt) const;
    // The width the cell needs for every piece of its widest line whole (a text on one line, a
    // bar at its least), inner space included.
    qreal dogalGenislik(const DpxHucre &hucre, bool alt = false) const;
    Yerlesim yerlestir(const DpxHucre &hucre, const QRectF &hucreAlani, bool sagaYasli, bool alt) const;
    void ciz(QPainter &ressam, const QRectF &hucreAlani, const DpxHucre &hucre, const Durum &durum) const;
    // Index of the interactive piece at nokta (counted over the whole cell), or -1.
    int parcaBul(const DpxHucre &hucre, const QRectF &hucreAlani, bool sagaYasli, const QPointF &nokta) const;
    // The tooltip of the piece at nokta, clickable or not; a text drawn shortened gives its whole
    // text first. Empty when none.
    QString ipucuBul(const DpxHucre &hucre, const QRectF &hucreAlani, bool sagaYasli, const QPointF &nokta,
                     bool alt = false) const;
    // The piece with that index, or null.
    static const DpxParca *parcaAl(const DpxHucre &hucre, int sira);

    // The table's rows were replaced wholesale: every text cache ends its round, so the texts of
    // the rows shown three hand-overs ago, unused since, go (DpxMetinOnbellegi::kusakBitir).
    void metinKusaginiBitir();

    void paint(QPainter *ressam, const QStyleOptionViewItem &secenek,
               const QModelIndex &indeks) const override;
    QSize sizeHint(const QStyleOptionViewItem &secenek, const QModelIndex &indeks) const override;

private:
    struct Yazi {
        QFont font;
        QFontMetricsF olcu;
        qreal satir;                            // line height
        mutable std::vector<float> karakterler; // advances of the first code points, -1 unknown
        // The texts of this font measured, shortened and shaped: what a cell shows is laid out once,
        // not on every paint.
        std::shared_ptr<DpxMetinOnbellegi> metinler;
    };
    // The width of a text as the sum of its characters' advances: no shaping, so a little off
    // where letters kern, but many times faster. Used to count the lines of wrapping text when
    // the heights of thousands of rows are taken.
    static qreal hizliGenislik(const Yazi &y, const QString &metin);
    static qreal olcuOnbellekli(float &onbellek, const Yazi &y, const QString &metin);
    const Yazi &yazi(const DpxYaziStili &stil, bool alt) const;
    const Yazi &varsayilanYazi(bool alt) const;

    QSizeF dugmeBoyu(const DpxParca::Dugme &d) const;
    qreal parcaYuksekligi(const DpxParca &p, bool alt) const;
    void satirYerlestir(const DpxHucreSatiri &satir, qreal x0, qreal genislik, bool sagaYasli, bool alt,
                        Yerlesim &yerler, qreal &yukseklik, bool hizli = false) const;
    void metinCiz(QPainter &ressam, const ParcaYeri &yer, const QString &metin, const Yazi &y,
                  const QColor &renk) const;
    // Whether the text is drawn shortened in its place.
    static bool kisaldi(const ParcaYeri &yer, const QString &metin, const Yazi &y);

    DpxMetinOnbellegi &ikonMetinleri(IkonStili stil, qreal boyut) const;
    DpxMetinOnbellegi &dugmeMetinleri() const;
    DpxMetinOnbellegi &pillMetinleri() const;

    mutable QHash<quint64, std::shared_ptr<Yazi>> yazilar_;
    mutable QHash<quint64, std::shared_ptr<DpxMetinOnbellegi>> ikonMetinleri_;
    mutable std::unique_ptr<DpxMetinOnbellegi> dugmeMetinleri_;
    mutable std::unique_ptr<DpxMetinOnbellegi> pillMetinleri_;
};

} // namespace tarvix
