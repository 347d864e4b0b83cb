#include "app/kit/pazaryeri_logosu.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace tarvix {

namespace {

// Code → its file in the kit's resources.
const QHash<QString, QString> &dosyalar() {
    static const QHash<QString, QString> k = [] {
        QHash<QString, QString> h;
        for (const char *kod : {"trendyol", "hepsiburada", "n11", "pttavm", "trendruum", "pazarama"})
            h.insert(QLatin1String(kod), QStringLiteral(":/kit/pazaryeri/%1.jpg").arg(QLatin1String(kod)));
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

QPixmap pazaryeriLogosu(const QString &kod, int boyut, qreal oran) {
    const auto it = dosyalar().constFind(kod);
    if (it == dosyalar().constEnd() || boyut <= 0)
        return {};
    const int piksel = qRound(boyut * oran);
    QImage kaynak;
    if (it->endsWith(QLatin1String(".svg"))) {
        QSvgRenderer svg(*it);
        if (!svg.isValid())
            return {};
        kaynak = QImage(piksel, piksel, QImage::Format_ARGB32_Premultiplied);
        kaynak.fill(Qt::transparent);
        QPainter p(&kaynak);
        svg.render(&p, QRectF(0, 0, piksel, piksel));
    } else if (!kaynak.load(*it)) {
        return {};
    } else {
        kaynak = kaynak.scaled(piksel, piksel, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QImage resim(piksel, piksel, QImage::Format_ARGB32_Premultiplied);
    resim.fill(Qt::transparent);
    {
        QPainter p(&resim);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath kose;
        kose.addRoundedRect(QRectF(0, 0, piksel, piksel), piksel * 0.2, piksel * 0.2);
        p.setClipPath(kose);
        p.drawImage(QPointF((piksel - kaynak.width()) / 2.0, (piksel - kaynak.height()) / 2.0), kaynak);
    }
    QPixmap sonuc = QPixmap::fromImage(resim);
    sonuc.setDevicePixelRatio(oran);
    return sonuc;
}

} // namespace tarvix
