/*
 * Capturing is split in two: the widgets are painted on the calling thread, and the scaling and
 * PNG encoding run on the background pool. DestekEkranYakalayici picks the window and passes it to
 * destekPencereGoruntusu, unless a replacement function is set. Every path returns a future,
 * already finished with empty bytes when there is nothing to paint.
 */
#include "app/ekranlar/destek/destek_ekran_goruntusu.h"

#include "app/core/is_havuzlari.h"

#include <QApplication>
#include <QBuffer>
#include <QDebug>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace tarvix {

namespace {

QFuture<QByteArray> bos() {
    return QtFuture::makeReadyFuture(QByteArray());
}

QByteArray kodla(QImage resim, int enGenis) {
    if (resim.isNull())
        return {};
    // Only shrinks; a picture already narrow enough keeps its pixels.
    if (resim.width() > enGenis)
        resim = resim.scaledToWidth(enGenis, Qt::SmoothTransformation);
    QByteArray bayt;
    QBuffer tampon(&bayt);
    tampon.open(QIODevice::WriteOnly);
    if (!resim.save(&tampon, "PNG")) {
        qDebug().noquote() << "[destek] ekran görüntüsü kodlanamadı: PNG yazılamadı";
        return {};
    }
    return bayt;
}

} // namespace

QFuture<QByteArray> destekPencereGoruntusu(QWidget *pencere, int enGenis) {
    if (!pencere || !pencere->isVisible() || pencere->width() < 1 || pencere->height() < 1) {
        qDebug().noquote() << "[destek] ekran görüntüsü alınamadı: pencere yok";
        return bos();
    }
    // grab paints the widgets as they stand now; the scaling to the width and the PNG go to the
    // background so the route change is not held up.
    const qreal oran = std::min(pencere->devicePixelRatioF(), qreal(enGenis) / std::max(1, pencere->width()));
    // Counted in device pixels: a window 1600 wide at ratio 2 with a limit of 1920 gives min(2,
    // 1.2) = 1.2, so 1920; at ratio 1 it stays 1600.
    const int genislik = std::max(1, qRound(pencere->width() * oran));
    QImage resim = pencere->grab().toImage();
    if (resim.isNull()) {
        qDebug().noquote() << "[destek] ekran görüntüsü alınamadı: boş çizim";
        return bos();
    }
    return QtConcurrent::run(arkaPlanHavuzu(), kodla, std::move(resim), genislik);
}

void DestekOncekiEkran::ayarla(DestekEkranGoruntusu kayit) {
    deger_ = std::move(kayit);
    Q_EMIT degisti();
}

QFuture<QByteArray> DestekEkranYakalayici::yakala() const {
    if (islev_)
        return islev_();
    // The QPointer turns null when the set window is destroyed, and the active window takes over.
    QWidget *pencere = pencere_ ? pencere_->window() : QApplication::activeWindow();
    return destekPencereGoruntusu(pencere);
}

} // namespace tarvix
