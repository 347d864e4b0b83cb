/*
 * Shows one picture as a square thumbnail, with a cover badge and a remove button where asked for.
 * The constructor starts the decoding on a background pool; the finished handler, back on the
 * widget's thread, stores the pixmap, marks the result ready and repaints. Painting, hover and
 * clicks all use the same button rectangle, and the button exists only while there is a remove
 * callback.
 */
#include "onizleme.h"

#include "app/core/is_havuzlari.h"
#include "app/core/tema.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QBuffer>
#include <QFutureWatcher>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtConcurrent>

namespace tarvix {

namespace {

constexpr qreal kKose = 10;
constexpr int kDugmeCapi = 18;

// Decoded straight to about the thumbnail's size: a 24-megapixel photo never becomes a full
// bitmap in memory.
QImage kucukResim(const QByteArray &icerik, int kenar) {
    QBuffer kaynak;
    kaynak.setData(icerik);
    kaynak.open(QIODevice::ReadOnly);
    QImageReader okuyucu(&kaynak);
    okuyucu.setAutoTransform(true);
    // Many formats give the size without decoding the pixels. Where it is not known, the picture
    // is read at full size and scaled afterwards.
    const QSize boyut = okuyucu.size();
    if (boyut.isValid() && !boyut.isEmpty()) {
        // Expanding keeps both sides at least kenar long: 6000 by 4000 at a kenar of 100 becomes
        // 150 by 100. That also holds after the automatic rotation swaps the sides.
        const QSize hedef = boyut.scaled(kenar, kenar, Qt::KeepAspectRatioByExpanding);
        if (hedef.width() < boyut.width())
            okuyucu.setScaledSize(hedef);
    }
    QImage resim = okuyucu.read();
    if (resim.isNull())
        return {};
    // Brings the shorter side to kenar even when the reader did not scale, so a small picture is
    // enlarged here. For 150 by 100 the crop then starts at x = 25.
    resim = resim.scaled(kenar, kenar, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    // Cropped to the middle of the picture.
    return resim.copy((resim.width() - kenar) / 2, (resim.height() - kenar) / 2, kenar, kenar);
}

} // namespace

Onizleme::Onizleme(YuklenecekGorsel gorsel, bool kapak, std::function<void()> kaldir, QWidget *ust)
    : QWidget(ust), gorsel_(std::move(gorsel)), kapak_(kapak), kaldir_(std::move(kaldir)) {
    setFixedSize(sizeHint());
    setToolTip(gorsel_.ad);
    // Without tracking, moves arrive only while a button is held, and the hover would not show.
    setMouseTracking(true);
    coz();
}

// The decoded picture is kept. The hover state is dropped because the remove button may be gone
// now; the next mouse move finds it again.
void Onizleme::ayarla(bool kapak, std::function<void()> kaldir) {
    kapak_ = kapak;
    kaldir_ = std::move(kaldir);
    dugmeUzerinde_ = false;
    unsetCursor();
    update();
}

QRect Onizleme::kaldirmaDugmesi() const {
    // Centred on the square's top-right corner, so most of it stands outside.
    const QPoint kose = kare().topRight() + QPoint(1, 0);
    // With a diameter of 18 it starts 11 px left of the corner and 7 px above it.
    return QRect(kose.x() - kDugmeCapi / 2 - 2, kose.y() - kDugmeCapi / 2 + 2, kDugmeCapi, kDugmeCapi);
}

void Onizleme::coz() {
    const int kenar = static_cast<int>(kKare * std::max<qreal>(1.0, devicePixelRatioF()));
    // A child of the thumbnail: if the thumbnail goes first, the watcher goes with it and the
    // result is dropped. The worker gets its own copy of the arguments and does not touch the
    // widget.
    auto *izleyici = new QFutureWatcher<QImage>(this);
    connect(izleyici, &QFutureWatcherBase::finished, this, [this, izleyici] {
        const QImage resim = izleyici->result();
        izleyici->deleteLater();
        resim_ = resim.isNull() ? QPixmap() : QPixmap::fromImage(resim);
        // Taken from the picture's real width, since kenar was cut to a whole number; the pixmap
        // then measures exactly kKare logical pixels.
        if (!resim_.isNull())
            resim_.setDevicePixelRatio(qreal(resim.width()) / kKare);
        // Set after a failed decoding too: the placeholder icon appears only then, not while the
        // work is still going on.
        hazir_ = true;
        update();
    });
    izleyici->setFuture(QtConcurrent::run(arkaPlanHavuzu(), kucukResim, gorsel_.icerik, kenar));
}

void Onizleme::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF k = QRectF(kare());
    QPainterPath sekil;
    sekil.addRoundedRect(k, kKose, kKose);
    ressam.fillPath(sekil, QColor(Tema::Palet::gri50));
    if (!resim_.isNull()) {
        ressam.save();
        ressam.setClipPath(sekil);
        ressam.drawPixmap(k.toRect(), resim_);
        ressam.restore();
    } else if (hazir_) {
        ikonCiz(ressam, k, Ikon{0xF03E, IkonStili::Cizgi}, 24, QColor(Tema::Palet::gri300));
    }
    if (kapak_) {
        ressam.setPen(QPen(QColor(Tema::Palet::mavi600), 2));
        ressam.setBrush(Qt::NoBrush);
        ressam.drawRoundedRect(k.adjusted(1, 1, -1, -1), kKose - 1, kKose - 1);
        const QFont yazi = dpxYazi(9.6, QFont::Bold);
        const QString metin = QStringLiteral("Kapak");
        const qreal g = QFontMetricsF(yazi).horizontalAdvance(metin) + 10;
        // The badge stands 4 px from the left and bottom edges, 16 px high, with 5 px on each side
        // of its text.
        const QRectF rozet(k.left() + 4, k.bottom() - 4 - 16, g, 16);
        ressam.setPen(Qt::NoPen);
        ressam.setBrush(QColor(Tema::Palet::mavi600));
        ressam.drawRoundedRect(rozet, 6, 6);
        ressam.setFont(yazi);
        ressam.setPen(QColor(Tema::Palet::beyaz));
        ressam.drawText(rozet, Qt::AlignCenter, metin);
    } else {
        ressam.setPen(QPen(QColor(Tema::Palet::gri200), 1));
        ressam.setBrush(Qt::NoBrush);
        ressam.drawRoundedRect(k.adjusted(0.5, 0.5, -0.5, -0.5), kKose, kKose);
    }
    // Drawn last, since it overlaps the square's corner and must cover the picture and the border.
    if (kaldir_) {
        const QRectF d = QRectF(kaldirmaDugmesi()).adjusted(0.5, 0.5, -0.5, -0.5);
        ressam.setPen(QPen(QColor(dugmeUzerinde_ ? Tema::Palet::kirmizi300 : Tema::Palet::gri200), 1));
        ressam.setBrush(QColor(Tema::Palet::beyaz));
        ressam.drawEllipse(d);
        ikonCiz(ressam, d, Ikon{0xF00D, IkonStili::Dolu}, 10, QColor(Tema::Palet::kirmizi600));
    }
}

void Onizleme::mouseMoveEvent(QMouseEvent *olay) {
    const bool uzerinde = kaldir_ && kaldirmaDugmesi().contains(olay->position().toPoint());
    if (uzerinde != dugmeUzerinde_) {
        dugmeUzerinde_ = uzerinde;
        if (uzerinde)
            setCursor(Qt::PointingHandCursor);
        else
            unsetCursor();
        update();
    }
    QWidget::mouseMoveEvent(olay);
}

void Onizleme::mousePressEvent(QMouseEvent *olay) {
    // A click needs both press and release on the button, so dragging off it before letting go
    // cancels the removal.
    dugmeBasili_ =
        kaldir_ && olay->button() == Qt::LeftButton && kaldirmaDugmesi().contains(olay->position().toPoint());
    olay->accept();
}

void Onizleme::mouseReleaseEvent(QMouseEvent *olay) {
    const bool tiklandi = dugmeBasili_ && olay->button() == Qt::LeftButton &&
                          kaldirmaDugmesi().contains(olay->position().toPoint());
    dugmeBasili_ = false;
    olay->accept();
    if (tiklandi && kaldir_) {
        // The copy keeps the callback alive while it runs, even if the call replaces kaldir_ or
        // deletes this widget. No member may be used after the call.
        const auto kaldir = kaldir_; // the screen's new list replaces this thumbnail
        kaldir();
    }
}

void Onizleme::leaveEvent(QEvent *olay) {
    // No move event comes once the pointer is outside, so the hover is cleared here.
    if (dugmeUzerinde_) {
        dugmeUzerinde_ = false;
        unsetCursor();
        update();
    }
    QWidget::leaveEvent(olay);
}

} // namespace tarvix
