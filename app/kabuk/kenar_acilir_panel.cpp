/*
 * Sizes and places the pop-up once, in its constructor, either as a bare label or as a heading
 * above a scrolling list. The inner list derives its rows from the module and the current route,
 * and uses the same row rectangles for painting, hit tests and lookups. Pointer moves set goals
 * for the hover fades, and painting reads them and asks for further frames until they settle.
 * Painting also records which texts were cut, and later tooltip events read that record. Entering,
 * leaving and choosing a row go out as signals, on which the sidebar keeps, closes or navigates.
 */
#include "app/kabuk/kenar_acilir_panel.h"

#include "app/core/duz_metin.h"
#include "app/core/metin.h"
#include "app/core/tema.h"
#include "app/kabuk/kabuk_durumu.h"
#include "app/kabuk/kenar_cizim.h"
#include "app/kabuk/menu_cipi.h"

#include <QFontMetricsF>
#include <QGraphicsDropShadowEffect>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>

namespace tarvix {

using namespace kenar;

namespace {

// Shows the whole text of the cut label under the pointer, or hides a tooltip left from another
// place; true when the event was taken.
bool kesikIpucuGoster(QWidget *w, QEvent *olay, const QList<std::pair<QRectF, QString>> &kesikler) {
    // Other event types return false, so the caller hands them to its base class.
    if (olay->type() != QEvent::ToolTip)
        return false;
    auto *yardim = static_cast<QHelpEvent *>(olay);
    for (const auto &[alan, metin] : kesikler)
        if (alan.contains(yardim->pos())) {
            QToolTip::showText(yardim->globalPos(), duzIpucu(metin), w);
            return true;
        }
    QToolTip::hideText();
    // Ignored although true is returned: Qt then offers the tooltip event to the parent widget, so
    // a place without a cut label does not swallow it.
    olay->ignore();
    return true;
}

// The constructor and paintEvent both work from the heading height, so the scroll area and the
// painted heading move together when it changes.
constexpr qreal kBaslikYuksekligi = 44;
constexpr qreal kMaddeYuksekligi = 31;
constexpr qreal kAyracYuksekligi = 26;
constexpr QRgb kSeciliZemin = Tema::Palet::marka50;

} // namespace

// The items of the panel, painted in one widget; follows the route so the active item moves
// with navigation.
class KenarAcilirPanel::Liste : public QWidget {
public:
    // Keeps its own copy of the module, so the rows do not depend on the caller's object living
    // on. The connection has this widget as its context and ends with it.
    Liste(const SunucuMenuModul &modul, SeciliRota &rota, KenarAcilirPanel *panel)
        : QWidget(), modul_(modul), panel_(panel) {
        setMouseTracking(true);
        connect(&rota, &SeciliRota::degisti, this, [this](const QString &r) { rotaAyarla(r); });
        // The signal reports changes only, so the first rows are built here.
        rotaAyarla(rota.deger());
    }

    // Rebuilds rows and rectangles together: kutular_[i] belongs to ogeler_[i], and every other
    // method relies on that. A separator followed by one item gives rows from 4 to 30 and from 30
    // to 61, and a height of 61 + 6 = 67.
    void rotaAyarla(const QString &rota) {
        ogeler_ = acilirOgeler(modul_, rota);
        kutular_.clear();
        qreal y = 4;
        for (const AcilirOge &oge : ogeler_) {
            const qreal h = oge.ayrac ? kAyracYuksekligi : kMaddeYuksekligi;
            kutular_.append(QRectF(6, y, kAcilirGenislik - 12, h));
            y += h;
        }
        setFixedHeight(int(std::ceil(y + 6)));
        update();
    }

    // altIndeksi is a position in the module's sub items, not a row number. The result is in this
    // list's coordinates, rounded outwards to whole pixels, and null when no row has that index.
    QRect kutu(int altIndeksi) const {
        for (int i = 0; i < ogeler_.size(); ++i)
            if (ogeler_[i].altIndeksi == altIndeksi)
                return kutular_[i].toAlignedRect();
        return {};
    }

protected:
    // Separators are skipped, so they can be neither highlighted nor chosen; -1 stands for no row.
    int bul(const QPointF &p) const {
        for (int i = 0; i < kutular_.size(); ++i)
            if (!ogeler_[i].ayrac && kutular_[i].contains(p))
                return i;
        return -1;
    }
    void mouseMoveEvent(QMouseEvent *olay) override {
        const int i = bul(olay->position());
        // Moves within one row end here, so the fades get new goals only when the row changes.
        if (i == uzerinde_)
            return;
        if (uzerinde_ >= 0)
            vurgu_.hedefle(QString::number(uzerinde_), 0);
        uzerinde_ = i;
        if (i >= 0)
            vurgu_.hedefle(QString::number(i), 1);
        // The test of i comes first because -1 must not index the list. A row without a target
        // keeps the arrow.
        setCursor(i >= 0 && ogeler_[i].hedef ? Qt::PointingHandCursor : Qt::ArrowCursor);
        canlandir();
    }
    void leaveEvent(QEvent *) override {
        if (uzerinde_ >= 0)
            vurgu_.hedefle(QString::number(uzerinde_), 0);
        uzerinde_ = -1;
        canlandir();
    }
    // Any button but the left one gives -1 and chooses nothing. The signal is the last step
    // because the sidebar answers it by closing this panel.
    void mouseReleaseEvent(QMouseEvent *olay) override {
        const int i = olay->button() == Qt::LeftButton ? bul(olay->position()) : -1;
        if (i >= 0 && ogeler_[i].hedef)
            Q_EMIT panel_->secildi(*ogeler_[i].hedef);
    }
    bool event(QEvent *olay) override {
        return kesikIpucuGoster(this, olay, kesikler_) || QWidget::event(olay);
    }
    void paintEvent(QPaintEvent *) override {
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        // ciz appends to this list while it paints, so it starts empty each time; otherwise old
        // entries would pile up and tooltips would show for labels that now fit.
        kesikler_.clear();
        for (int i = 0; i < ogeler_.size(); ++i) {
            // ciz changes opacity, pen, brush and font freely; the save and restore around it keep
            // a dimmed row from dimming the next.
            ressam.save();
            ciz(ressam, ogeler_[i], kutular_[i], vurgu_.deger(QString::number(i)));
            ressam.restore();
        }
        // One more frame is asked for after 16 ms while a fade runs, and the chain stops by itself
        // when none does. With this as its context, the timer does nothing once the list is gone.
        if (vurgu_.suruyor())
            QTimer::singleShot(16, this, [this] { update(); });
    }

private:
    void canlandir() { update(); }

    void ciz(QPainter &ressam, const AcilirOge &oge, const QRectF &kutu, qreal vurgu) const {
        // Read before the separator test, so a separator needs a valid sub item index too.
        const SunucuMenuAlt &alt = modul_.altlar[oge.altIndeksi];
        if (oge.ayrac) {
            ressam.setFont(yazi(font(), 10, 700));
            ressam.setPen(QColor::fromRgba(kAcikGri));
            // The text is inset by 8 pixels on both sides, hence the 16 taken off the width for
            // the cut.
            ressam.drawText(kutu.adjusted(8, 6, -8, 0), Qt::AlignLeft | Qt::AlignVCenter,
                            etiketSigdir(ressam.font(), oge.etiket, kutu.width() - 16, kutu));
            return;
        }
        // Half opacity is for items that are neither open nor waiting for setup. It covers
        // everything drawn below, the badge included, until the caller restores the painter.
        if (!alt.acik && !alt.kurulumGerekli)
            ressam.setOpacity(0.5);
        const QRectF zeminAlani = kutu.adjusted(0, 1, 0, -1);
        if (oge.aktif) {
            ressam.setPen(Qt::NoPen);
            ressam.setBrush(QColor::fromRgba(kSeciliZemin));
            // The active row's background wins over the hover one. A row without a target gets no
            // hover background, though its dot and text still follow the fade.
            ressam.drawRoundedRect(zeminAlani, 8, 8);
        } else if (oge.hedef && vurgu > 0) {
            QColor zemin = QColor::fromRgba(kUzerindeZemin);
            zemin.setAlphaF(float(vurgu));
            ressam.setPen(Qt::NoPen);
            ressam.setBrush(zemin);
            ressam.drawRoundedRect(zeminAlani, 8, 8);
        }
        qreal x = kutu.x() + 10;
        if (MenuCipi::gosterilir(alt.pazaryeri, alt.ikon)) {
            // The chip is a widget made for this one paint and never shown. Its place comes from
            // the translation, and DrawChildren alone leaves out its window background.
            MenuCipi parca(alt.pazaryeri, alt.ikon);
            parca.resize(MenuCipi::kBoyut);
            ressam.save();
            ressam.translate(x, kutu.center().y() - MenuCipi::kBoyut.height() / 2.0);
            parca.render(&ressam, QPoint(), QRegion(), QWidget::DrawChildren);
            ressam.restore();
            x += MenuCipi::kBoyut.width() + 8;
        } else {
            QColor nokta =
                oge.aktif ? QColor::fromRgba(Tema::Palet::marka600)
                          : karistir(QColor::fromRgba(Tema::Palet::gri300), QColor::fromRgba(kKoyu), vurgu);
            ressam.setPen(Qt::NoPen);
            ressam.setBrush(nokta);
            ressam.drawEllipse(QPointF(x + 2.5, kutu.center().y()), 2.5, 2.5);
            // Five pixels for the dot just drawn and ten for the gap before the label.
            x += 5 + 10;
        }
        qreal sag = kutu.right() - 8;
        if (!alt.acik) {
            const QString metin =
                alt.kurulumGerekli ? QStringLiteral("Kurulum Gerekli") : QStringLiteral("Yakında");
            // The badge is laid from the right and the label gets what is left. With sag at 200
            // and a badge 70 wide, the badge starts at 130 and the label must end by 124.
            const QSizeF boyut = rozetBoyutu(font(), metin);
            const QRectF alan(sag - boyut.width(), kutu.center().y() - boyut.height() / 2, boyut.width(),
                              boyut.height());
            rozetCiz(ressam, alan, metin, false);
            sag = alan.left() - 6;
        }
        const QFont f = yazi(font(), 12.4, oge.aktif ? 600 : 400);
        ressam.setFont(f);
        ressam.setPen(oge.aktif ? QColor::fromRgba(Tema::Palet::marka600)
                                : karistir(QColor::fromRgba(kMetin), QColor::fromRgba(kKoyu), vurgu));
        ressam.drawText(QRectF(x, kutu.y(), sag - x, kutu.height()), Qt::AlignLeft | Qt::AlignVCenter,
                        etiketSigdir(f, alt.etiket, sag - x, kutu));
    }

    // The label as it fits in genislik; a cut one is noted with its row for the tooltip.
    QString etiketSigdir(const QFont &yazi, const QString &etiket, qreal genislik,
                         const QRectF &satir) const {
        const QString sigan = sigdir(yazi, etiket, genislik);
        // The whole row is noted, not just the text, so the tooltip answers anywhere along it.
        if (sigan != etiket)
            kesikler_.append({satir, etiket});
        return sigan;
    }

    SunucuMenuModul modul_;
    KenarAcilirPanel *panel_;
    QList<AcilirOge> ogeler_;
    QList<QRectF> kutular_;
    int uzerinde_ = -1;
    // Keyed by the row number as text. The mouse handlers set the goals, 0 or 1, and paintEvent
    // reads the value between.
    Gecisler vurgu_{180, QEasingCurve::OutCubic};
    // The labels the last paint cut, with their rows: their tooltips give them whole.
    mutable QList<std::pair<QRectF, QString>> kesikler_;
};

// Without a window the height counts as 600. In the label-only form the constructor returns early,
// so liste_ and kaydirma_ stay null and etiket_ stays empty; methods that use the list must check
// for that.
KenarAcilirPanel::KenarAcilirPanel(const SunucuMenuModul &modul, const QRectF &satir, SeciliRota &rota,
                                   QWidget *ust)
    : QWidget(ust), modul_(modul), yerlesim_(acilirYerlesim(modul, satir, ust ? ust->height() : 600)) {
    setObjectName(QStringLiteral("kenar-acilir"));
    if (yerlesim_.yalnizEtiket) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // The same font as in paintEvent, so the measured width fits the drawn name. An advance of
        // 50.3 gives 51 + 24 = 75 pixels.
        const QFont f = yazi(font(), 12.5, 600);
        const QFontMetricsF olcu(f);
        resize(int(std::ceil(olcu.horizontalAdvance(modul_.etiket))) + 24, 34);
        move(yerlesim_.solUst.toPoint());
        return;
    }
    etiket_ = buyukHarf(modul_.etiket);
    liste_ = new Liste(modul_, rota, this);
    kaydirma_ = new QScrollArea(this);
    kaydirma_->setFrameShape(QFrame::NoFrame);
    kaydirma_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kaydirma_->setStyleSheet(
        QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"
                       "QScrollBar:vertical { width: 4px; background: transparent; margin: 2px 0; }"
                       "QScrollBar::handle:vertical { background: %1; border-radius: 2px; }"
                       "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }")
            .arg(Tema::stilRengi(Tema::kaydirmaTutamagi)));
    // The list was created without a parent; the scroll area takes ownership here. It is not
    // resizable, so the list keeps the height it worked out from its rows and the rest scrolls.
    kaydirma_->setWidget(liste_);
    kaydirma_->setWidgetResizable(false);
    liste_->setFixedWidth(int(kAcilirGenislik) - 2);

    // The top comes from an estimate of the height; the panel itself ends 8 pixels above the
    // window's bottom at the latest and scrolls what does not fit.
    const int pencereYuksekligi = ust ? ust->height() : 600;
    // In a window 600 high with the panel's top at 400, at most 600 - 8 - 400 = 192 pixels are
    // left. A list of 200 would need 44 + 200 + 2 = 246, so the panel takes 192, if
    // enFazlaYukseklik allows it, and scrolls.
    const int sigan =
        std::min(int(yerlesim_.enFazlaYukseklik), pencereYuksekligi - 8 - int(yerlesim_.solUst.y()));
    const int yukseklik = std::min<int>(int(kBaslikYuksekligi) + liste_->height() + 2, sigan);
    setGeometry(QRect(yerlesim_.solUst.toPoint(), QSize(int(kAcilirGenislik), std::max(yukseklik, 60))));
    // Inset by one pixel at the sides and the bottom so the list does not cover the painted
    // border.
    kaydirma_->setGeometry(1, int(kBaslikYuksekligi), width() - 2, height() - int(kBaslikYuksekligi) - 1);

    auto *golge = new QGraphicsDropShadowEffect(this);
    golge->setBlurRadius(24);
    golge->setOffset(0, 6);
    golge->setColor(QColor::fromRgba(Tema::saydam(Tema::Palet::gri900, 40)));
    setGraphicsEffect(golge);
}

// Mapped through the scroll area, so the result follows the scroll position and can lie outside
// the visible part. The label-only form has no list and gives a null rectangle.
QRect KenarAcilirPanel::maddeKutusu(int altIndeksi) const {
    if (!liste_)
        return {};
    const QRect kutu = liste_->kutu(altIndeksi);
    if (kutu.isNull())
        return {};
    return QRect(liste_->mapTo(this, kutu.topLeft()), kutu.size());
}

// The sidebar stops its closing timer on this signal and starts it again on cikti, which keeps the
// panel open while the pointer is in it.
void KenarAcilirPanel::enterEvent(QEnterEvent *olay) {
    Q_EMIT girdi();
    QWidget::enterEvent(olay);
}

void KenarAcilirPanel::leaveEvent(QEvent *olay) {
    Q_EMIT cikti();
    QWidget::leaveEvent(olay);
}

bool KenarAcilirPanel::event(QEvent *olay) {
    if (olay->type() != QEvent::ToolTip)
        return QWidget::event(olay);
    // Only the heading is looked up here, as the last paint left it; the list answers for its own
    // rows.
    QList<std::pair<QRectF, QString>> kesik;
    if (!kesikBaslik_.isNull())
        kesik.append({kesikBaslik_, etiket_});
    return kesikIpucuGoster(this, olay, kesik);
}

void KenarAcilirPanel::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inwards, so the one-pixel outline fills whole pixels and is not clipped at the
    // edge.
    const QRectF kutu = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (yerlesim_.yalnizEtiket) {
        ressam.setPen(Qt::NoPen);
        ressam.setBrush(QColor::fromRgba(Tema::Palet::kul800));
        ressam.drawRoundedRect(kutu, 8, 8);
        ressam.setFont(yazi(font(), 12.5, 600));
        ressam.setPen(QColor(Tema::Palet::beyaz));
        ressam.drawText(rect(), Qt::AlignCenter, modul_.etiket);
        return;
    }
    ressam.setPen(QPen(QColor::fromRgba(kCizgi), 1));
    ressam.setBrush(QColor(Tema::Palet::beyaz));
    ressam.drawRoundedRect(kutu, 12, 12);
    const QFont f = yazi(font(), 10.5, 700);
    ressam.setFont(f);
    ressam.setPen(QColor::fromRgba(kOrtaGri));
    const QRectF baslik(16, 0, width() - 32, kBaslikYuksekligi - 6);
    const QString sigan = sigdir(f, etiket_, baslik.width());
    // Set anew by each paint, so a heading that fits clears the rectangle and with it the tooltip.
    kesikBaslik_ = sigan != etiket_ ? baslik : QRectF();
    ressam.drawText(baslik, Qt::AlignLeft | Qt::AlignVCenter, sigan);
    ressam.fillRect(QRectF(12, kBaslikYuksekligi - 4, width() - 24, 1), QColor::fromRgba(kCizgi));
}

} // namespace tarvix
