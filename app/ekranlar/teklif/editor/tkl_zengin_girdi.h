#pragma once

// A rich-text field's formatting over a QPlainTextEdit: the field's text with its selection (none
// until the field had the focus, a selection or a caret past the start), and a formatted text
// written back as one undo step with its selection, else the caret at the end.

#include "app/ekranlar/teklif/editor/tkl_zengin_denetci.h"

class QPlainTextEdit;

namespace tarvix {

TklZenginDenetci tklZenginOku(const QPlainTextEdit *girdi);
void tklZenginYaz(QPlainTextEdit *girdi, const TklZenginDenetci &d);

} // namespace tarvix
