/*
 * Small text and box widgets from which the warehouse screens build their cards and rows. The note
 * and the shortening label fix their height from their font and ignore the width of their text, so
 * new text does not move their neighbours. DepoKutu keeps its colours and its action in one Ayar,
 * which the paint and mouse handlers read afresh, so its setters rebuild nothing.
 */
#include "app/ekranlar/depo/ortak/depo_parcalari.h"

#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_yazi.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>

namespace tarvix {

QLabel *depoEtiket(const QString &metin, qreal boyut, QFont::Weight agirlik, QRgb renk, QWidget *ust) {
    auto *l = dpxDuzEtiket(metin, ust);
    l->setFont(dpxYazi(boyut, agirlik));
    QPalette p = l->palette();
    // All three palette groups are set, or the label would take another colour when its window is
    // inactive or it is disabled.
    for (const auto grup : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(grup, QPalette::WindowText, QColor::fromRgba(renk));
    l->setPalette(p);
    return l;
}

DepoKisaNot::DepoKisaNot(qreal boyut, QRgb renk, QWidget *ust) : QWidget(ust), renk_(renk) {
    setFont(dpxYazi(boyut));
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // The height comes from the font, so the font must be set first: at a line spacing of 15 px
    // the note is 34 px high.
    setFixedHeight(2 * fontMetrics().lineSpacing() + 4);
}

void DepoKisaNot::notAyarla(const QString &isaretli) {
    if (isaretli == metin_)
        return;
    metin_ = isaretli;
    update();
}

QSize DepoKisaNot::sizeHint() const {
    return {0, 2 * fontMetrics().lineSpacing() + 4};
}

void DepoKisaNot::paintEvent(QPaintEvent *) {
    QTextDocument belge;
    belge.setDocumentMargin(0);
    belge.setDefaultFont(font());
    belge.setDefaultStyleSheet(QStringLiteral("body { color: %1; }").arg(QColor::fromRgba(renk_).name()));
    // The text goes in as HTML: a literal < or & has to arrive escaped.
    belge.setHtml(QStringLiteral("<body>") + metin_ + QStringLiteral("</body>"));
    belge.setTextWidth(width());
    QPainter ressam(this);
    // Text beyond the fixed height is cut off, without an ellipsis.
    ressam.setClipRect(rect());
    belge.drawContents(&ressam, QRectF(rect()));
}

DepoKisaEtiket::DepoKisaEtiket(qreal boyut, QFont::Weight agirlik, QRgb renk, QWidget *ust) : QLabel(ust) {
    setFont(dpxYazi(boyut, agirlik));
    QPalette p = palette();
    for (const auto grup : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(grup, QPalette::WindowText, QColor::fromRgba(renk));
    setPalette(p);
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setFixedHeight(fontMetrics().height() + 2);
}

void DepoKisaEtiket::metinAyarla(const QString &metin) {
    if (metin == tam_)
        return;
    tam_ = metin;
    kisalt();
}

void DepoKisaEtiket::resizeEvent(QResizeEvent *olay) {
    QLabel::resizeEvent(olay);
    kisalt();
}

void DepoKisaEtiket::kisalt() {
    // Shortening starts from the whole text each time, so a label that grows wider gets its words
    // back.
    const QString gosterilen = fontMetrics().elidedText(tam_, Qt::ElideRight, std::max(0, width()));
    setToolTip(gosterilen == tam_ ? QString() : tam_);
    if (gosterilen != text())
        setText(gosterilen);
}

DpxYaziStili depoYaziStili(qreal boyut, int agirlik, QRgb renk, int satir) {
    DpxYaziStili s;
    s.boyut = boyut;
    s.agirlik = agirlik;
    // A colour of 0 leaves the style's own colour untouched, so fully transparent black cannot be
    // asked for.
    if (renk)
        s.renk = QColor::fromRgba(renk);
    s.enFazlaSatir = satir;
    return s;
}

void depoDuzeniBosalt(QLayout *duzen) {
    // takeAt hands the item over to this loop. Deleting a widget's item leaves the widget alone,
    // hence its own deleteLater; for a nested layout the item is the layout itself, and a spacer
    // is neither and just goes.
    while (QLayoutItem *o = duzen->takeAt(0)) {
        if (QWidget *w = o->widget())
            w->deleteLater();
        else if (QLayout *l = o->layout())
            depoDuzeniBosalt(l);
        delete o;
    }
}

DpxBos *depoBosGenislet(DpxBos *bos, int genislik) {
    for (QLabel *l : bos->findChildren<QLabel *>())
        if (l->wordWrap() && l->text() == bos->metin()) {
            // At the default limit a 600 px text gets 460 and wraps; a 200 px one gets 208 and
            // stays on one line.
            const int w = std::min(genislik, l->fontMetrics().horizontalAdvance(l->text()) + 8);
            l->setMinimumSize(w, l->heightForWidth(w));
        }
    return bos;
}

DepoKutu::DepoKutu(Ayar ayar, QWidget *ust) : QWidget(ust), ayar_(std::move(ayar)) {
    if (ayar_.tikla)
        setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover, ayar_.uzerindeKenar.has_value() || ayar_.uzerindeZemin.has_value());
}

void DepoKutu::renklerAyarla(QRgb zemin, QRgb kenar) {
    if (zemin == ayar_.zemin && kenar == ayar_.kenar)
        return;
    ayar_.zemin = zemin;
    ayar_.kenar = kenar;
    update();
}

void DepoKutu::tiklaAyarla(std::function<void()> tikla) {
    ayar_.tikla = std::move(tikla);
    setCursor(ayar_.tikla ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void DepoKutu::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    const QRgb kenar = uzerinde_ && ayar_.uzerindeKenar ? *ayar_.uzerindeKenar : ayar_.kenar;
    QRgb zemin = uzerinde_ && ayar_.uzerindeZemin ? *ayar_.uzerindeZemin : ayar_.zemin;
    // A clickable box disabled (held while a write's outcome is open) takes the kit's fill of a
    // disabled field.
    if (ayar_.tikla && !isEnabled())
        zemin = Tema::Palet::gri100;
    ressam.setPen(QPen(QColor::fromRgba(kenar), 1));
    ressam.setBrush(QColor::fromRgba(zemin));
    // Half a pixel inward puts the 1 px border on whole pixels inside the widget.
    ressam.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), ayar_.kose, ayar_.kose);
}

void DepoKutu::enterEvent(QEnterEvent *olay) {
    uzerinde_ = true;
    update();
    QWidget::enterEvent(olay);
}

void DepoKutu::leaveEvent(QEvent *olay) {
    uzerinde_ = false;
    basili_ = false;
    update();
    QWidget::leaveEvent(olay);
}

void DepoKutu::mousePressEvent(QMouseEvent *olay) {
    basili_ = ayar_.tikla && olay->button() == Qt::LeftButton;
    QWidget::mousePressEvent(olay);
}

void DepoKutu::mouseReleaseEvent(QMouseEvent *olay) {
    const bool tiklandi =
        basili_ && olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint());
    // Cleared before the action, as nothing of this box may be touched after it; the early return
    // below is there for the same reason.
    basili_ = false;
    if (tiklandi && ayar_.tikla) {
        // The action may take this box away: it runs from a copy.
        const auto tikla = ayar_.tikla;
        tikla();
        return;
    }
    QWidget::mouseReleaseEvent(olay);
}

} // namespace tarvix
