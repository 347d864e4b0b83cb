#pragma once

#include <QString>

class QApplication;

namespace tarvix {

// Server and user text is shown as text. Qt draws a tooltip, like a label left in Qt::AutoText,
// as markup whenever the text looks like markup, so a name holding "<img src=file:///…>" would
// load a local file into the tooltip and "<a href=…>" would draw a link.

// A name from outside (a file's, an attachment's) as it is drawn. The characters that turn the
// direction of the text around them (embeddings, overrides, isolates, the direction marks) are
// dropped, so "\u202Eteser\u202Cgnp.exe.png" shows its characters in their true order and not as
// "resetgnp.exe.png", and control characters (line breaks, tabs) become spaces, so it stays one
// line. What is drawn only: the name sent back or used for a file stays as it came.
QString gorunenAd(const QString &ad);

// The tooltip Qt shows as the characters of the text: one that would pass for markup comes
// escaped (in a paragraph that keeps its line breaks), any other unchanged.
QString duzIpucu(const QString &metin);

// Shows every widget's own tooltip through duzIpucu, in the tooltip's colours (kural, a
// "QToolTip { … }" rule) even where the widget's style sheet sets a text colour, which a tooltip
// would otherwise take: an event filter on the application, put on once however often it is
// called (the theme calls it). Tooltips shown by hand (QToolTip::showText, a model's
// Qt::ToolTipRole) take duzIpucu themselves.
void duzIpuclariniKur(QApplication &uygulama, const QString &kural);

} // namespace tarvix
