#include "dpx_secici.h"

#include "app/kit/dpx_girdi_turu.h"
#include "app/core/tema.h"

#include "dpx_yazi.h"
#include "dpx_yuvarlak_kutu.h"
#include "ikon_yazi_tipi.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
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
    dpxGirdiTuruIsaretle(this);
    view()->setFont(dpxYazi(kYaziBoyu));
    view()->setTextElideMode(Qt::ElideRight);
    // The list drawn as the kit's menus are: a white card with the field's border, rows with
    // room around their text and the hover tint, the current one in the accent colour. The
    // field itself is painted below; the sheet reaches only its pop-up.
    // The combo's own delegate draws its rows as a menu and passes the sheet's rows over.
    setItemDelegate(new QStyledItemDelegate(this));
    using namespace Tema::Palet;
    setStyleSheet(
        QStringLiteral("QComboBox QAbstractItemView{background:%1;border:1px solid %2;padding:4px;outline:0;}"
                       "QComboBox QAbstractItemView::item{min-height:32px;padding:0 10px;border:none;"
                       "border-radius:6px;color:%3;}"
                       "QComboBox QAbstractItemView::item:hover{background:%4;}"
                       "QComboBox QAbstractItemView::item:selected{background:%5;color:%6;}")
            .arg(Tema::stilRengi(beyaz), Tema::stilRengi(kKenar), Tema::stilRengi(kYazi),
                 Tema::stilRengi(gri100), Tema::stilRengi(mavi50), Tema::stilRengi(mavi700)));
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
    // Disabled, it reads as the kit's other disabled fields: grey fill, faded text.
    const bool kapali = !isEnabled();
    dpxYuvarlakKutuDuzCiz(ressam, QRectF(rect()), kKose, QColor(hasFocus() ? kOdakKenari : kKenar),
                          QColor(kapali ? Tema::Palet::gri100 : Tema::Palet::beyaz));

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
    ressam.setPen(QColor(secimYok ? kIstemRengi : kapali ? Tema::Palet::gri400 : kYazi));
    ressam.drawText(metinAlani, Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetricsF(font()).elidedText(secimYok ? placeholderText() : currentText(),
                                                     Qt::ElideRight, metinAlani.width()));
}

void DpxSeciciTaban::wheelEvent(QWheelEvent *olay) {
    // Scrolling a form must not change the choices the pointer passes over.
    olay->ignore();
}

} // namespace tarvix
