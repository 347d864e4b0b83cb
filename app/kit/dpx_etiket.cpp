#include "dpx_etiket.h"

#include "app/core/metin.h"
#include "app/core/tema.h"
#include "app/core/yerel_ayar.h"
#include "dpx_yazi.h"

namespace tarvix {

namespace {
constexpr QRgb kRenk = Tema::Palet::gri500;
constexpr QRgb kZorunluRengi = Tema::Palet::kirmizi600;
} // namespace

DpxEtiket::DpxEtiket(const QString &metin, bool zorunlu, QWidget *parent)
    : QLabel(parent), metin_(metin), zorunlu_(zorunlu) {
    QFont yazi = dpxYazi(11.2, QFont::Bold);
    yazi.setLetterSpacing(QFont::AbsoluteSpacing, 0.34);
    setFont(yazi);
    QPalette palet = palette();
    palet.setColor(QPalette::WindowText, QColor(kRenk));
    setPalette(palet);
    setContentsMargins(0, 0, 0, 3);
    connect(&YerelAyar::instance(), &YerelAyar::degisti, this, [this](const QString &anahtar) {
        if (anahtar == u"dil")
            yenile();
    });
    yenile();
}

void DpxEtiket::setMetin(const QString &metin) {
    metin_ = metin;
    yenile();
}

void DpxEtiket::setZorunlu(bool zorunlu) {
    zorunlu_ = zorunlu;
    yenile();
}

QString DpxEtiket::gosterilen() const {
    return buyukHarf(metin_);
}

void DpxEtiket::yenile() {
    const QString metin = gosterilen();
    // Only the red mark needs markup. A plain caption is laid out as plain text: the same pixels
    // and size, without a text document per caption (a large form has dozens). A text whose
    // blanks markup would fold stays markup, so it looks as it always did.
    if (!zorunlu_ && metin == metin.simplified()) {
        setTextFormat(Qt::PlainText);
        setText(metin);
        return;
    }
    QString html = metin.toHtmlEscaped();
    if (zorunlu_)
        html += QStringLiteral("<span style=\"color:%1\"> *</span>").arg(QColor(kZorunluRengi).name());
    setTextFormat(Qt::RichText);
    setText(html);
}

} // namespace tarvix
