/*
 * Draws and fills the visual pieces of the connection test window: the icons, one row per test
 * step and the result box. Data flows one way: the window hands a step or the whole test to a
 * guncelle method, which overwrites texts, colours and visibility from it, so calling it again
 * with the same data is harmless. Lists of labels are rebuilt when their texts differ from the
 * copy kept from the last call. A row passes the step's state on to its status mark, whose timer
 * runs while that state is calisiyor.
 */
#include "app/giris/baglanti_testi_parcalari.h"

#include "app/core/tema.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTimer>

namespace tarvix {

namespace {

// Side of the square status mark. paintEvent takes its measures from the widget's rect, but its
// pen widths and insets are fixed pixels that suit this size.
constexpr int kIsaretBoyu = 20;

// The object name lets style sheets and findChild reach the label. A null parent is allowed when a
// layout adopts the label afterwards.
QLabel *yaziEtiketi(const QString &ad, QWidget *ust) {
    auto *etiket = new QLabel(ust);
    etiket->setObjectName(ad);
    // Texts from the server and the network go in as they are, never as markup.
    etiket->setTextFormat(Qt::PlainText);
    etiket->setWordWrap(true);
    etiket->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return etiket;
}

// Empties the layout and builds one label per text. The layout must already hang in a widget's
// layout tree, because the labels are created without a parent and get theirs through addWidget.
void listeyiYenile(QVBoxLayout *yerlesim, const QStringList &metinler, const QString &onEk, const QString &ad,
                   const QString &stil) {
    // takeAt hands over the layout item but not its widget, so both are deleted here. Without
    // deleting the widget, the old label would stay on screen as a child of the row.
    while (QLayoutItem *oge = yerlesim->takeAt(0)) {
        delete oge->widget();
        delete oge;
    }
    for (const QString &metin : metinler) {
        QLabel *etiket = yaziEtiketi(ad, nullptr);
        etiket->setText(onEk + metin);
        etiket->setStyleSheet(stil);
        yerlesim->addWidget(etiket);
    }
}

} // namespace

QIcon baglantiSimgesi(BaglantiSimgesi simge, const QColor &renk, int boyut) {
    const qreal olcek = 2.0; // sharp on high-density screens too
    QPixmap resim(QSize(boyut, boyut) * olcek);
    // Must be set before the painter is created: it makes the drawing below use logical units.
    // With boyut 14 the pixmap has 28x28 pixels while coordinates still run from 0 to 14.
    resim.setDevicePixelRatio(olcek);
    // A new pixmap has undefined content, so it is cleared before anything is drawn.
    resim.fill(Qt::transparent);
    QPainter r(&resim);
    r.setRenderHint(QPainter::Antialiasing);
    const qreal b = boyut;
    // The line width grows with the icon but not below 1.5: size 20 gives 2.0, size 14 would give
    // 1.4 and gets 1.5.
    QPen kalem(renk, qMax(1.5, b / 10.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    switch (simge) {
    case BaglantiSimgesi::ag: {
        // Three nodes on a wired line, as in a network diagram.
        r.setPen(Qt::NoPen);
        r.setBrush(renk);
        // Side of a node. At size 20 it is 5.6, so the top node spans y 1.2 to 6.8 and the lower
        // two start at y 13.2.
        const qreal k = b * 0.28;
        r.drawRoundedRect(QRectF((b - k) / 2, b * 0.06, k, k), 1.5, 1.5);
        r.drawRoundedRect(QRectF(b * 0.06, b * 0.66, k, k), 1.5, 1.5);
        r.drawRoundedRect(QRectF(b * 0.94 - k, b * 0.66, k, k), 1.5, 1.5);
        r.setPen(kalem);
        r.setBrush(Qt::NoBrush);
        // The wires start and end at node edges. At size 20 the trunk runs from y 6.8 to 10, the
        // crossbar from x 4 to 16, and two drops reach down to y 13.2.
        r.drawLine(QPointF(b / 2, b * 0.06 + k), QPointF(b / 2, b * 0.5));
        r.drawLine(QPointF(b * 0.06 + k / 2, b * 0.5), QPointF(b * 0.94 - k / 2, b * 0.5));
        r.drawLine(QPointF(b * 0.06 + k / 2, b * 0.5), QPointF(b * 0.06 + k / 2, b * 0.66));
        r.drawLine(QPointF(b * 0.94 - k / 2, b * 0.5), QPointF(b * 0.94 - k / 2, b * 0.66));
        break;
    }
    case BaglantiSimgesi::kopya:
        r.setPen(kalem);
        r.drawRoundedRect(QRectF(b * 0.34, b * 0.1, b * 0.54, b * 0.6), 2, 2);
        // The rear sheet is an open line that stops short of the front one. The front sheet is not
        // filled, so a full rectangle would show through it.
        r.drawPolyline(QPolygonF{QPointF(b * 0.24, b * 0.3), QPointF(b * 0.12, b * 0.3),
                                 QPointF(b * 0.12, b * 0.9), QPointF(b * 0.6, b * 0.9),
                                 QPointF(b * 0.6, b * 0.78)});
        break;
    case BaglantiSimgesi::onay:
        kalem.setWidthF(qMax(2.0, b / 7.0));
        r.setPen(kalem);
        r.drawPolyline(
            QPolygonF{QPointF(b * 0.15, b * 0.52), QPointF(b * 0.4, b * 0.76), QPointF(b * 0.86, b * 0.26)});
        break;
    }
    return QIcon(resim);
}

AdimIsareti::AdimIsareti(QWidget *ust) : QWidget(ust), donme_(new QTimer(this)) {
    setFixedSize(kIsaretBoyu, kIsaretBoyu);
    // 12 degrees every 30 ms make a full turn in 30 ticks, about 0.9 s. The timer stays idle until
    // durumAyarla starts it.
    donme_->setInterval(30);
    connect(donme_, &QTimer::timeout, this, [this] {
        aci_ = (aci_ + 12) % 360;
        update();
    });
}

QColor AdimIsareti::renk(AdimDurumu durum) {
    switch (durum) {
    case AdimDurumu::bekliyor:
        return QColor(Tema::Palet::gri200);
    case AdimDurumu::calisiyor:
        return QColor(Tema::Palet::mavi600);
    case AdimDurumu::basarili:
        return QColor(Tema::Palet::zumrut500);
    case AdimDurumu::uyari:
        return QColor(Tema::Palet::amber500);
    case AdimDurumu::hata:
        return QColor(Tema::Palet::kirmizi500);
    case AdimDurumu::atlandi:
        return QColor(Tema::Palet::gri400);
    }
    // Reached for a value outside the enum; the result is an invalid QColor.
    return {};
}

// Rows call this on every refresh, so an unchanged state returns early. Otherwise each refresh
// during a running step would restart the timer's interval and could make the ring stutter.
void AdimIsareti::durumAyarla(AdimDurumu durum) {
    if (durum == durum_)
        return;
    durum_ = durum;
    if (durum == AdimDurumu::calisiyor)
        donme_->start();
    else
        donme_->stop();
    update();
}

void AdimIsareti::paintEvent(QPaintEvent *) {
    QPainter r(this);
    r.setRenderHint(QPainter::Antialiasing);
    const QColor c = renk(durum_);
    // The inset leaves room for the pen, half of which falls outside the outline. A 20 px mark
    // gives a 17 px area with its centre m at (10, 10) and the half width y at 8.5.
    const QRectF alan = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    const QPointF m = alan.center();
    const qreal y = alan.width() / 2;
    QPen beyaz(QColor(Tema::Palet::beyaz), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    switch (durum_) {
    case AdimDurumu::bekliyor:
        r.setPen(QPen(c, 2.0));
        r.drawEllipse(alan);
        return;
    case AdimDurumu::calisiyor: {
        const QRectF halka = alan.adjusted(1.5, 1.5, -1.5, -1.5);
        r.setPen(QPen(c, 2.2, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise. The negated start
        // therefore turns the ring clockwise as aci_ grows, and the 270 degree span leaves a
        // quarter open.
        r.drawArc(halka, -aci_ * 16, 270 * 16);
        return;
    }
    case AdimDurumu::uyari: {
        QPainterPath ucgen;
        ucgen.moveTo(m.x(), alan.top());
        ucgen.lineTo(alan.right(), alan.bottom());
        ucgen.lineTo(alan.left(), alan.bottom());
        ucgen.closeSubpath();
        r.setPen(QPen(c, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        r.setBrush(c);
        r.drawPath(ucgen);
        r.setPen(beyaz);
        // The exclamation mark: at 20 px the stroke runs from y 7.45 to about 12.98 and the dot
        // sits at 15.95. The round cap of the pen turns the single point into a dot.
        r.drawLine(QPointF(m.x(), alan.top() + y * 0.7), QPointF(m.x(), alan.bottom() - y * 0.65));
        r.drawPoint(QPointF(m.x(), alan.bottom() - y * 0.3));
        return;
    }
    default:
        break;
    }
    // The states that did not return above share a filled disc and differ in the white sign on it:
    // a tick, a cross, or a dash for atlandi.
    r.setPen(Qt::NoPen);
    r.setBrush(c);
    r.drawEllipse(alan);
    r.setPen(beyaz);
    // Half the extent of the sign, 3.825 at 20 px, which keeps it well within the disc's radius of
    // 8.5.
    const qreal k = y * 0.45;
    if (durum_ == AdimDurumu::basarili) {
        r.drawPolyline(
            QPolygonF{m + QPointF(-k, 0), m + QPointF(-k * 0.25, k * 0.75), m + QPointF(k, -k * 0.7)});
    } else if (durum_ == AdimDurumu::hata) {
        r.drawLine(m + QPointF(-k, -k), m + QPointF(k, k));
        r.drawLine(m + QPointF(-k, k), m + QPointF(k, -k));
    } else {
        r.drawLine(m + QPointF(-k, 0), m + QPointF(k, 0));
    }
}

AdimSatiri::AdimSatiri(QWidget *ust)
    : QWidget(ust), isaret_(new AdimIsareti(this)), baslik_(yaziEtiketi(QStringLiteral("baslik"), this)),
      sure_(yaziEtiketi(QStringLiteral("sure"), this)), detay_(yaziEtiketi(QStringLiteral("detay"), this)),
      notYerlesimi_(new QVBoxLayout) {
    isaret_->setObjectName(QStringLiteral("isaret"));
    baslik_->setStyleSheet(
        QStringLiteral("color:%1;font-weight:600;").arg(Tema::stilRengi(Tema::Palet::gri900)));
    // Undoes the wrapping set by yaziEtiketi, so that the number and its unit stay on one line.
    sure_->setWordWrap(false);
    sure_->setStyleSheet(
        QStringLiteral("color:%1;font-size:11px;").arg(Tema::stilRengi(Tema::Palet::gri400)));
    sure_->setAlignment(Qt::AlignRight | Qt::AlignTop);

    auto *ust_ = new QHBoxLayout;
    ust_->setContentsMargins(0, 0, 0, 0);
    ust_->addWidget(baslik_, 1);
    ust_->addWidget(sure_, 0, Qt::AlignTop);

    notYerlesimi_->setContentsMargins(0, 0, 0, 0);
    notYerlesimi_->setSpacing(1);

    auto *metin = new QVBoxLayout;
    metin->setContentsMargins(0, 0, 0, 0);
    metin->setSpacing(2);
    metin->addLayout(ust_);
    metin->addWidget(detay_);
    // The notes layout was created without a parent and is adopted here; adding metin to satir
    // below ties both to this widget, which listeyiYenile relies on.
    metin->addLayout(notYerlesimi_);

    auto *satir = new QHBoxLayout(this);
    satir->setContentsMargins(12, 10, 12, 10);
    satir->setSpacing(10);
    satir->addWidget(isaret_, 0, Qt::AlignTop);
    satir->addLayout(metin, 1);
}

void AdimSatiri::guncelle(const TestAdimi &adim) {
    // The name follows the step's key, so a row can be found by its step.
    setObjectName(QStringLiteral("adim_") + adim.anahtar);
    isaret_->durumAyarla(adim.durum);
    baslik_->setText(adim.baslik);
    // A duration is shown for a step that ran to a result, not for one waiting, running or
    // skipped. The count is printed as it is, so sure has to be in milliseconds.
    const bool sureGoster = adim.sure && (adim.durum == AdimDurumu::basarili ||
                                          adim.durum == AdimDurumu::uyari || adim.durum == AdimDurumu::hata);
    sure_->setText(sureGoster ? QString::number(adim.sure->count()) + QStringLiteral(" ms") : QString());
    sure_->setVisible(sureGoster);
    detay_->setText(adim.detay);
    // A hidden label takes no room in the layout, so a step without detail has no blank line.
    detay_->setVisible(!adim.detay.isEmpty());
    detay_->setStyleSheet(adim.durum == AdimDurumu::hata
                              ? QStringLiteral("color:%1;").arg(Tema::stilRengi(Tema::Palet::kirmizi700))
                              : QStringLiteral("color:%1;").arg(Tema::stilRengi(Tema::Palet::gri700)));
    // Rebuilding deletes the labels and with them any text the user has selected, so it is done on
    // a real change.
    if (adim.notlar != notlar_) {
        notlar_ = adim.notlar;
        listeyiYenile(notYerlesimi_, notlar_, QString(), QStringLiteral("not"),
                      QStringLiteral("color:%1;font-size:11px;").arg(Tema::stilRengi(Tema::Palet::gri500)));
    }
}

SonucKutusu::SonucKutusu(QWidget *ust)
    : QFrame(ust), ozet_(yaziEtiketi(QStringLiteral("ozet"), this)), oneriYerlesimi_(new QVBoxLayout) {
    setObjectName(QStringLiteral("sonucKutusu"));
    auto *yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(14, 12, 14, 12);
    yerlesim->setSpacing(4);
    yerlesim->addWidget(ozet_);
    oneriYerlesimi_->setContentsMargins(0, 0, 0, 0);
    oneriYerlesimi_->setSpacing(2);
    yerlesim->addLayout(oneriYerlesimi_);
}

void SonucKutusu::guncelle(const BaglantiTesti &test) {
    // Green is the starting point, and errors outrank warnings: one error with three warnings
    // gives a red box.
    QColor zemin(Tema::Palet::zumrut50), kenar(Tema::Palet::zumrut200), yazi(Tema::Palet::zumrut700);
    if (test.hataSayisi() > 0) {
        zemin = QColor(Tema::Palet::kirmizi50);
        kenar = QColor(Tema::Palet::kirmizi200);
        yazi = QColor(Tema::Palet::kirmizi700);
    } else if (test.uyariSayisi() > 0) {
        zemin = QColor(Tema::Palet::amber50);
        kenar = QColor(Tema::Palet::amber200);
        yazi = QColor(Tema::Palet::amber700);
    }
    // The selector names the box because QLabel is itself a QFrame: a plain QFrame rule would draw
    // the border around each label too.
    setStyleSheet(QStringLiteral("QFrame#sonucKutusu{background:%1;border:1px solid %2;border-radius:10px;}"
                                 "QLabel{color:%3;background:transparent;}")
                      .arg(zemin.name(), kenar.name(), yazi.name()));
    ozet_->setText(QStringLiteral("Sonuç: ") + test.sonucOzeti());
    QFont kalin = ozet_->font();
    kalin.setBold(true);
    ozet_->setFont(kalin);
    const QStringList oneriler = test.oneriler();
    if (oneriler != oneriler_) {
        oneriler_ = oneriler;
        // The suggestions get an empty style of their own, so they take the text colour from the
        // box's QLabel rule and follow its changes.
        listeyiYenile(oneriYerlesimi_, oneriler_, QStringLiteral("• "), QStringLiteral("oneri"), QString());
    }
}

} // namespace tarvix
