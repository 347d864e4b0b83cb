#pragma once

#include "app/core/tema.h"
#include "app/yazdirma/etiket/code128.h"
#include "app/yazdirma/etiket/etiket_paragrafi.h"
#include "app/yazdirma/etiket/etiket_sablon_ayari.h"
#include "app/yazdirma/etiket/etiket_verisi.h"

#include <QImage>
#include <QString>

#include <vector>

class QPainter;

namespace tarvix {

// One shipping label drawn from the template when the parcel has no official carrier image: a
// top strip (logo, firm name, marketplace badge), the horizontal barcode with the number under
// it, the gift-wrapping bar, the framed address and recipient blocks with the order, branch,
// tracking and carrier lines, and the vertical barcode on the right. Internal to the renderer.
class SablonCizim {
public:
    SablonCizim(QPainter &tuval, EtiketVerisi veri, const EtiketSablonAyari &ayar, EtiketOlcegi olcek,
                int genislik, int yukseklik, QString takipNo, QImage logo);

    void ciz();

    // What was drawn where, for the tests.
    struct Yerlesim {
        double ustSeritSonu = 0; // y1
        double barkodSol = 0;    // left edge of the horizontal bars
        int barkodModulu = 0;    // module width of the horizontal bars
        double solSutunGenisligi = 0;
        double solSutunPunto = 0; // font size the left column was drawn at
        bool dikeyBarkod = false;
    };
    const Yerlesim &yerlesim() const { return yerlesim_; }

private:
    struct SolOge {
        std::optional<QRectF> cerceve;
        std::optional<Paragraf> paragraf;
        QPointF konum;
    };
    struct SolDuzen {
        std::vector<SolOge> ogeler;
        double yukseklik = 0;
    };

    Paragraf p(const QString &metin, double boyut, double genislik, std::optional<int> enFazlaSatir = {},
               double harf = 0.2, Qt::Alignment hiza = Qt::AlignLeft,
               QColor renk = QColor(Tema::Palet::siyah), std::optional<double> satirYuk = 1.24) const;

    double ustSerit(double x, double y, double u);
    void yatayBarkod(double x, double y, double u);
    double hediyeBandi(double x, double y, double u);
    void dikeyBarkod(double x, double y, double v, double a);
    void solSutun(double x, double y, double genislik, double a);
    SolDuzen solDuzen(double genislik, double punto) const;

    QPainter &tuval_;
    EtiketVerisi veri_;
    const EtiketSablonAyari &ayar_;
    EtiketOlcegi olcek_;
    int genislik_;
    int yukseklik_;
    QString takipNo_;
    QImage logo_;
    int agirlik_;
    QColor siyah_ = QColor(Tema::Palet::siyah);
    Yerlesim yerlesim_;
};

} // namespace tarvix
