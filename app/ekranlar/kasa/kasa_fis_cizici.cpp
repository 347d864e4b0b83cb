#include "app/ekranlar/kasa/kasa_fis_cizici.h"

#include "app/ekranlar/kasa/ks_fis_satiri.h"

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
// monospace of this system.
QFont fisYaziTipi(double boyut, bool kalin) {
    QFont f;
    f.setFamilies({QStringLiteral("Consolas"), QStringLiteral("Liberation Mono"), QStringLiteral("monospace")});
    f.setStyleHint(QFont::Monospace, QFont::PreferOutline);
    // Hinting would snap each size's advances to whole pixels, and the columns would no longer
    // scale with the size.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setPointSizeF(boyut);
    f.setWeight(kalin ? QFont::Bold : QFont::Normal);
    return f;
}

struct Satir {
    std::unique_ptr<QTextLayout> duzen;
    double ust = 0;
    double yukseklik = 0;
};

} // namespace

KasaFisCizici::Olcu KasaFisCizici::olcu(int dpi, int kagitMm) {
    const double piksel = double(dpi) / 25.4;
    return {int(std::lround(kagitMm * piksel)), int(std::lround((kagitMm - basilabilirMm(kagitMm)) / 2.0 * piksel))};
}

QImage KasaFisCizici::ciz(const KasaFis &fis, int dpi, int sutun, int kagitMm) {
    const Olcu o = olcu(dpi, kagitMm);
    const double basilabilir = o.genislik - 2.0 * o.kenar;
    // Sizes are measured and drawn on the same kind of surface, so the ratio holds.
    QImage olcum(1, 1, QImage::Format_RGB32);
    double w = 1;
    {
        QTextLayout duzen(QString(std::max(sutun, 1), QLatin1Char('M')), fisYaziTipi(10, false), &olcum);
        duzen.beginLayout();
        QTextLine satir = duzen.createLine();
        satir.setNumColumns(std::max(sutun, 1));
        duzen.endLayout();
        w = std::max(1.0, satir.naturalTextWidth());
    }
    const double f = 10.0 * basilabilir / w;

    std::vector<Satir> satirlar;
    double ust = 0.6 * f;
    bool ilk = true;
    for (const KsFisSatiri &mantiksal : ksFisSatirlari(fis)) {
        const bool buyuk = mantiksal.buyukSigar(sutun);
        const QFont yazi = fisYaziTipi(buyuk ? 2 * f : f, mantiksal.kalin);
        for (const QString &parca : mantiksal.metin(sutun)) {
            Satir s;
            s.duzen = std::make_unique<QTextLayout>(parca, yazi, &olcum);
            QTextOption secenek;
            secenek.setWrapMode(QTextOption::NoWrap);
            s.duzen->setTextOption(secenek);
            s.duzen->beginLayout();
            QTextLine satir = s.duzen->createLine();
            satir.setLineWidth(basilabilir + 2 * f);
            s.duzen->endLayout();
            if (!ilk) {
                const Satir &onceki = satirlar.back();
                ust = onceki.ust + onceki.yukseklik + 0.15 * f;
            }
            ilk = false;
            s.ust = ust;
            s.yukseklik = QFontMetricsF(yazi, &olcum).height() * 1.15;
            satirlar.push_back(std::move(s));
        }
    }
    const double son = satirlar.empty() ? 0.6 * f : satirlar.back().ust + satirlar.back().yukseklik;
    const int h = int(std::ceil(son + 2 * f));

    QImage resim(o.genislik, std::max(h, 1), QImage::Format_RGB32);
    resim.setDotsPerMeterX(olcum.dotsPerMeterX());
    resim.setDotsPerMeterY(olcum.dotsPerMeterY());
    resim.fill(Qt::white);
    QPainter ressam(&resim);
    ressam.setPen(Qt::black);
    // Text beyond the row's width is cut off, as a receipt printer would.
    ressam.setClipRect(QRectF(o.kenar, 0, basilabilir + 2 * f, resim.height()));
    for (Satir &s : satirlar) {
        s.duzen->draw(&ressam, QPointF(o.kenar, s.ust));
        s.duzen.reset();
    }
    ressam.end();
    return resim;
}

} // namespace tarvix
