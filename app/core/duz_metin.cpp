#include "app/core/duz_metin.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

namespace tarvix {

namespace {

constexpr const char *kKuruldu = "tarvixDuzIpucu";

class DuzIpucuSuzgeci : public QObject {
public:
    DuzIpucuSuzgeci(QString kural, QObject *ust) : QObject(ust), kural_(std::move(kural)) {}

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override {
        if (olay->type() != QEvent::ToolTip || !nesne->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(nesne);
        const QString ipucu = w->toolTip();
        if (ipucu.isEmpty())
            return false;
        // What QWidget::event does with its tooltip, with the text kept as text.
        const auto *yardim = static_cast<QHelpEvent *>(olay);
        QToolTip::showText(yardim->globalPos(), duzIpucu(ipucu), w, QRect(), w->toolTipDuration());
        // The tooltip's label takes the style sheets of w and its parents ("color: …" with no
        // selector reaches it, dark on the dark ground); its own sheet comes before theirs.
        for (QWidget *ust : QApplication::topLevelWidgets())
            if (ust->inherits("QTipLabel") && ust->isVisible() && ust->styleSheet() != kural_)
                ust->setStyleSheet(kural_);
        return true;
    }

private:
    QString kural_;
};

} // namespace

QString gorunenAd(const QString &ad) {
    QString s;
    s.reserve(ad.size());
    for (const QChar c : ad) {
        const char16_t u = c.unicode();
        const bool yon = u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) ||
                         (u >= 0x2066 && u <= 0x2069);
        if (yon)
            continue;
        s.append(c.category() == QChar::Other_Control || u == 0x2028 || u == 0x2029 ? QChar(u' ') : c);
    }
    return s;
}

QString duzIpucu(const QString &metin) {
    if (!Qt::mightBeRichText(metin))
        return metin;
    return Qt::convertFromPlainText(metin, Qt::WhiteSpaceNormal);
}

void duzIpuclariniKur(QApplication &uygulama, const QString &kural) {
    if (uygulama.property(kKuruldu).toBool())
        return;
    uygulama.setProperty(kKuruldu, true);
    uygulama.installEventFilter(new DuzIpucuSuzgeci(kural, &uygulama));
}

} // namespace tarvix
