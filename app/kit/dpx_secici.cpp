#include "dpx_secici.h"

#include "app/core/tema.h"

#include "dpx_yazi.h"
#include "ikon_yazi_tipi.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QPainter>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <QtMath>

namespace tarvix {

namespace {

constexpr int kYukseklik = 38;
constexpr qreal kKose = 10;
constexpr int kYatayBosluk = 12;
constexpr int kChevronAra = 8;
constexpr qreal kChevronBoyu = 10;
constexpr char32_t kChevron = 0xF078;
constexpr qreal kYaziBoyu = 12.8;
constexpr QRgb kYazi = Tema::Palet::gri900;
constexpr QRgb kChevronRengi = Tema::Palet::gri400;
constexpr QRgb kIstemRengi = Tema::alanIpucu;
constexpr QRgb kKenar = Tema::alanKenari;
constexpr QRgb kOdakKenari = Tema::Palet::mavi300;

qreal chevronGenisligi() {
    return QFontMetricsF(ikonYaziTipi(IkonStili::Dolu, kChevronBoyu)).horizontalAdvance(ikon(kChevron));
}

} // namespace

DpxSeciciTaban::DpxSeciciTaban(QWidget *parent) : QComboBox(parent) {
    setFont(dpxYazi(kYaziBoyu));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
    view()->setFont(dpxYazi(kYaziBoyu));
    view()->setTextElideMode(Qt::ElideRight);
    connect(this, &QComboBox::activated, this, [this](int sira) { secildi(sira); });
}

void DpxSeciciTaban::etiketleriKur(const QStringList &etiketler, int gosterilen) {
    const QSignalBlocker sessiz(this);
    clear();
    addItems(etiketler);
    setCurrentIndex(gosterilen);
    updateGeometry();
    update();
}

QSize DpxSeciciTaban::sizeHint() const {
    const QFontMetricsF olcu(font());
    qreal enGenis = 0;
    for (int i = 0; i < count(); ++i)
        enGenis = std::max(enGenis, olcu.horizontalAdvance(itemText(i)));
    return QSize(qCeil(kYatayBosluk + enGenis + kChevronAra + chevronGenisligi() + kYatayBosluk), kYukseklik);
}

QSize DpxSeciciTaban::minimumSizeHint() const {
    const QFontMetricsF olcu(font());
    return QSize(qCeil(kYatayBosluk + olcu.horizontalAdvance(QStringLiteral("…")) + kChevronAra +
                       chevronGenisligi() + kYatayBosluk),
                 kYukseklik);
}

void DpxSeciciTaban::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setPen(QPen(QColor(hasFocus() ? kOdakKenari : kKenar), 1));
    ressam.setBrush(QColor(Tema::Palet::beyaz));
    ressam.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kKose, kKose);

    const qreal chevron = chevronGenisligi();
    const QRectF chevronAlani(width() - kYatayBosluk - chevron, 0, chevron, height());
    ikonCiz(ressam, chevronAlani, Ikon{kChevron}, kChevronBoyu, QColor(kChevronRengi));

    // Nothing chosen: the prompt, when there is one, in the muted colour.
    const bool secimYok = currentIndex() < 0;
    if (secimYok && placeholderText().isEmpty())
        return;
    const QRectF metinAlani(kYatayBosluk, 0,
                            std::max<qreal>(0, chevronAlani.left() - kChevronAra - kYatayBosluk), height());
    ressam.setFont(font());
    ressam.setPen(QColor(secimYok ? kIstemRengi : kYazi));
    ressam.drawText(metinAlani, Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetricsF(font()).elidedText(secimYok ? placeholderText() : currentText(),
                                                     Qt::ElideRight, metinAlani.width()));
}

void DpxSeciciTaban::wheelEvent(QWheelEvent *olay) {
    // Scrolling a form must not change the choices the pointer passes over.
    olay->ignore();
}

} // namespace tarvix
