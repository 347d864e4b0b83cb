#include "app/kit/dpx_yuvarlak_kutu.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>

#include <cmath>
#include <map>
#include <tuple>

namespace tarvix {

namespace {

// The corner picture of one look: a box of 2c + 1 pixels a side drawn the slow way, c being the
// corners' reach; its middle row and column are the straight edges' profile.
struct KoseResmi {
    QImage resim;
    int c = 0;
};

using Anahtar = std::tuple<qreal, QRgb, QRgb>;

const KoseResmi &koseResmi(qreal kose, const QColor &kenar, const QColor &dolgu) {
    // Per thread: a picture may be painted away from the interface's thread. A handful of looks
    // are in use at a time (borders, focus, read-only); the table is emptied if it ever fills.
    thread_local std::map<Anahtar, KoseResmi> resimler;
    const Anahtar anahtar{kose, kenar.rgba(), dolgu.rgba()};
    if (auto it = resimler.find(anahtar); it != resimler.end())
        return it->second;
    if (resimler.size() >= 64)
        resimler.clear();
    KoseResmi r;
    r.c = int(std::ceil(kose + 1));
    const int kenarUzunlugu = 2 * r.c + 1;
    r.resim = QImage(kenarUzunlugu, kenarUzunlugu, QImage::Format_ARGB32_Premultiplied);
    r.resim.fill(Qt::transparent);
    QPainter ressam(&r.resim);
    dpxYuvarlakKutuDuzCiz(ressam, QRectF(0, 0, kenarUzunlugu, kenarUzunlugu), kose, kenar, dolgu);
    ressam.end();
    return resimler.emplace(anahtar, std::move(r)).first->second;
}

bool tamSayi(qreal v) {
    return v == std::floor(v);
}

} // namespace

void dpxYuvarlakKutuDuzCiz(QPainter &ressam, const QRectF &kutu, qreal kose, const QColor &kenar,
                           const QColor &dolgu) {
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setPen(QPen(kenar, 1));
    ressam.setBrush(dolgu);
    ressam.drawRoundedRect(kutu.adjusted(0.5, 0.5, -0.5, -0.5), kose, kose);
}

void dpxYuvarlakKutuCiz(QPainter &ressam, const QRect &kutu, qreal kose, const QColor &kenar,
                        const QColor &dolgu) {
    ressam.save();
    const QTransform &donusum = ressam.transform();
    const QPaintDevice *aygit = ressam.device();
    const int c = int(std::ceil(kose + 1));
    const bool parcali = donusum.type() <= QTransform::TxTranslate && tamSayi(donusum.dx()) &&
                         tamSayi(donusum.dy()) && aygit && aygit->devicePixelRatio() == 1.0 &&
                         ressam.opacity() == 1.0 &&
                         ressam.compositionMode() == QPainter::CompositionMode_SourceOver &&
                         kutu.width() >= 2 * c + 1 && kutu.height() >= 2 * c + 1;
    if (!parcali) {
        dpxYuvarlakKutuDuzCiz(ressam, QRectF(kutu), kose, kenar, dolgu);
        ressam.restore();
        return;
    }
    const KoseResmi &r = koseResmi(kose, kenar, dolgu);
    const QImage &resim = r.resim;
    // Stretched, not smoothed: every row of an edge is one pixel of the profile.
    ressam.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const int x = kutu.x(), y = kutu.y(), w = kutu.width(), h = kutu.height();
    ressam.drawImage(QPoint(x, y), resim, QRect(0, 0, c, c));
    ressam.drawImage(QPoint(x + w - c, y), resim, QRect(c + 1, 0, c, c));
    ressam.drawImage(QPoint(x, y + h - c), resim, QRect(0, c + 1, c, c));
    ressam.drawImage(QPoint(x + w - c, y + h - c), resim, QRect(c + 1, c + 1, c, c));
    ressam.drawImage(QRect(x + c, y, w - 2 * c, c), resim, QRect(c, 0, 1, c));
    ressam.drawImage(QRect(x + c, y + h - c, w - 2 * c, c), resim, QRect(c, c + 1, 1, c));
    ressam.drawImage(QRect(x, y + c, c, h - 2 * c), resim, QRect(0, c, c, 1));
    ressam.drawImage(QRect(x + w - c, y + c, c, h - 2 * c), resim, QRect(c + 1, c, c, 1));
    ressam.fillRect(QRect(x + c, y + c, w - 2 * c, h - 2 * c),
                    QColor::fromRgba(qUnpremultiply(resim.pixel(c, c))));
    ressam.restore();
}

} // namespace tarvix
