#include "app/yazdirma/fis/fis_cizici.h"

#include "app/core/tema.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>
#include <memory>
#include <vector>

namespace tarvix {

namespace {

// Consolas where it is installed (the receipts were designed with it), else the metric-compatible
// monospace of this system. Sizes in pixels.
QFont fisYaziTipi(int piksel, bool kalin) {
    QFont f;
    f.setFamilies(
        {QStringLiteral("Consolas"), QStringLiteral("Liberation Mono"), QStringLiteral("monospace")});
    f.setStyleHint(QFont::Monospace, QFont::PreferOutline);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setPixelSize(std::max(piksel, 1));
    f.setWeight(kalin ? QFont::Bold : QFont::Normal);
    return f;
}

// One row, unwrapped, with the font's design advances (hinted ones are whole pixels).
QTextOption secenek() {
    QTextOption o;
    o.setWrapMode(QTextOption::NoWrap);
    o.setUseDesignMetrics(true);
    return o;
}

// The width of n letters "M" in the receipt font at that pixel size.
double genislik(QImage &yuzey, int n, int piksel) {
    QTextLayout duzen(QString(n, QLatin1Char('M')), fisYaziTipi(piksel, false), &yuzey);
    duzen.setTextOption(secenek());
    duzen.beginLayout();
    QTextLine satir = duzen.createLine();
    satir.setNumColumns(n);
    duzen.endLayout();
    return std::max(1.0, satir.naturalTextWidth());
}

// A size of rows: the font drawn at a whole pixel size, scaled by olcek so that n columns fill
// the printable width exactly (fonts come in whole pixels only).
struct Boyut {
    int piksel = 1;
    double olcek = 1;
};

Boyut boyut(QImage &yuzey, int n, double f, double hedef) {
    Boyut b;
    b.piksel = std::max(1, int(std::lround(f)));
    b.olcek = hedef / genislik(yuzey, n, b.piksel);
    return b;
}

struct Satir {
    std::unique_ptr<QTextLayout> duzen;
    double olcek = 1;
    double ust = 0;
    double yukseklik = 0;
};

} // namespace

FisCizici::Olcu FisCizici::olcu(int dpi, int kagitMm) {
    const double piksel = double(dpi) / 25.4;
    return {int(std::lround(kagitMm * piksel)),
            int(std::lround((kagitMm - basilabilirMm(kagitMm)) / 2.0 * piksel))};
}

QImage FisCizici::ciz(const QList<KsFisSatiri> &mantiksalSatirlar, int dpi, int sutun, int kagitMm) {
    const Olcu o = olcu(dpi, kagitMm);
    const double basilabilir = o.genislik - 2.0 * o.kenar;
    sutun = std::max(sutun, 1);
    // Measured and drawn on the same kind of surface.
    QImage olcum(1, 1, QImage::Format_RGB32);
    // The base size at which sutun columns fill the printable width; a large row has half the
    // columns at twice the size.
    const double f = 10.0 * basilabilir / genislik(olcum, sutun, 10);
    const Boyut normal = boyut(olcum, sutun, f, basilabilir);
    const Boyut buyuk = boyut(olcum, std::max(sutun / 2, 1), 2 * f, basilabilir);

    std::vector<Satir> satirlar;
    double ust = 0.6 * f;
    for (const KsFisSatiri &mantiksal : mantiksalSatirlar) {
        const Boyut &b = mantiksal.buyukSigar(sutun) ? buyuk : normal;
        const QFont yazi = fisYaziTipi(b.piksel, mantiksal.kalin);
        for (const QString &parca : mantiksal.metin(sutun)) {
            Satir s;
            s.duzen = std::make_unique<QTextLayout>(parca, yazi, &olcum);
            s.duzen->setTextOption(secenek());
            s.duzen->beginLayout();
            QTextLine satir = s.duzen->createLine();
            satir.setLineWidth((basilabilir + 2 * f) / b.olcek);
            s.duzen->endLayout();
            if (!satirlar.empty()) {
                const Satir &onceki = satirlar.back();
                ust = onceki.ust + onceki.yukseklik + 0.15 * f;
            }
            s.olcek = b.olcek;
            s.ust = ust;
            s.yukseklik = QFontMetricsF(yazi, &olcum).height() * 1.15 * b.olcek;
            satirlar.push_back(std::move(s));
        }
    }
    const double son = satirlar.empty() ? 0.6 * f : satirlar.back().ust + satirlar.back().yukseklik;
    const int h = int(std::ceil(son + 2 * f));

    QImage resim(o.genislik, std::max(h, 1), QImage::Format_RGB32);
    resim.setDotsPerMeterX(olcum.dotsPerMeterX());
    resim.setDotsPerMeterY(olcum.dotsPerMeterY());
    resim.fill(QColor(Tema::Palet::beyaz));
    QPainter ressam(&resim);
    ressam.setRenderHint(QPainter::TextAntialiasing);
    ressam.setPen(QColor(Tema::Palet::siyah));
    // Text beyond the row's width is cut off, as a receipt printer would.
    ressam.setClipRect(QRectF(o.kenar, 0, basilabilir + 2 * f, resim.height()));
    for (Satir &s : satirlar) {
        ressam.save();
        ressam.translate(o.kenar, s.ust);
        ressam.scale(s.olcek, s.olcek);
        s.duzen->draw(&ressam, QPointF(0, 0));
        ressam.restore();
        s.duzen.reset();
    }
    ressam.end();
    return resim;
}

} // namespace tarvix
