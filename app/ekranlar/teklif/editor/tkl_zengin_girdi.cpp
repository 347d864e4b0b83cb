#include "app/ekranlar/teklif/editor/tkl_zengin_girdi.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace tarvix {

TklZenginDenetci tklZenginOku(const QPlainTextEdit *girdi) {
    TklZenginDenetci d(girdi->toPlainText());
    const QTextCursor c = girdi->textCursor();
    if (girdi->hasFocus() || c.hasSelection() || c.position() > 0)
        d.secimAyarla(c.selectionStart(), c.selectionEnd());
    return d;
}

void tklZenginYaz(QPlainTextEdit *girdi, const TklZenginDenetci &d) {
    QTextCursor c(girdi->document());
    c.beginEditBlock();
    c.select(QTextCursor::Document);
    c.insertText(d.metin());
    c.endEditBlock();
    QTextCursor secim(girdi->document());
    if (d.secimGecerli()) {
        secim.setPosition(d.secimBasi());
        secim.setPosition(d.secimSonu(), QTextCursor::KeepAnchor);
    } else {
        secim.movePosition(QTextCursor::End);
    }
    girdi->setTextCursor(secim);
}

} // namespace tarvix
