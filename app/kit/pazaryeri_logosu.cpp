#include "app/kit/pazaryeri_logosu.h"

#include "app/core/gomulu_png.h"
#include "app/core/svg_cizimi.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace tarvix {

namespace {

// Code → its file in the kit's resources. The marketplaces' pictures are PNG, as the rest of the
// program's pictures are: the home screen shows them at the shell's first moments, and a JPEG
// would load a decoder of its own (Qt's plug-in and the JPEG library, half a megabyte resident)
// for six pictures of a few kilobytes. They are read with Qt's built-in reader (gomuluPng), as an
// ordinary load asks every image plug-in first.
const QHash<QString, QString> &dosyalar() {
    static const QHash<QString, QString> k = [] {
        QHash<QString, QString> h;
        for (const char *kod : {"trendyol", "hepsiburada", "n11", "pttavm", "trendruum", "pazarama"})
            h.insert(QLatin1String(kod), QStringLiteral(":/kit/pazaryeri/%1.png").arg(QLatin1String(kod)));
        for (const char *kod : {"web", "idefix", "shopier"})
            h.insert(QLatin1String(kod), QStringLiteral(":/kit/pazaryeri/%1.svg").arg(QLatin1String(kod)));
        return h;
    }();
    return k;
}

} // namespace

bool pazaryeriLogosuVar(const QString &kod) {
    return dosyalar().contains(kod);
}

QString pazaryeriLogoYolu(const QString &kod) {
    return dosyalar().value(kod);
}

QPixmap pazaryeriLogosu(const QString &kod, int yukseklik, qreal oran) {
    const auto it = dosyalar().constFind(kod);
    if (it == dosyalar().constEnd() || yukseklik <= 0)
        return {};
    const int h = qRound(yukseklik * oran);
    QImage kaynak;
    if (it->endsWith(QLatin1String(".svg"))) {
        QFile dosya(*it);
        if (!dosya.open(QIODevice::ReadOnly))
            return {};
        const QByteArray belge = dosya.readAll();
        kaynak = QImage(h, h, QImage::Format_ARGB32_Premultiplied);
        kaynak.fill(Qt::transparent);
        QPainter p(&kaynak);
        if (!svg::ciz(belge, p, QRectF(0, 0, h, h)))
            return {};
    } else if (kaynak = gomuluPng(*it); kaynak.isNull() || kaynak.height() <= 0) {
        return {};
    } else {
        const int genislik = qRound(yukseklik * qreal(kaynak.width()) / kaynak.height());
        kaynak = kaynak.scaled(qRound(genislik * oran), h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QImage resim(kaynak.size(), QImage::Format_ARGB32_Premultiplied);
    resim.fill(Qt::transparent);
    {
        QPainter p(&resim);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath kose;
        kose.addRoundedRect(QRectF(resim.rect()), h * 0.2, h * 0.2);
        p.setClipPath(kose);
        p.drawImage(QPointF(0, 0), kaynak);
    }
    QPixmap sonuc = QPixmap::fromImage(resim);
    sonuc.setDevicePixelRatio(oran);
    return sonuc;
}

} // namespace tarvix
