#pragma once

// The quote's long texts (the introduction, the closing notes, a contract's texts) are stored as a
// small HTML subset the server prints into the PDF, and edited as a light plain-text markup:
// "- " or "• " bullet lines, "1. " numbered lines, **bold** and _italic_. Pure text functions,
// no state; server HTML is never rendered, only turned into markup for a plain-text field.

#include <QString>

class QRegularExpression;

namespace tarvix {

// True when the text holds an opening or closing tag of p, br, strong, b, em, i, ul, ol, li, div,
// span or a heading.
bool tklHtmlMi(const QString &metin);
// The HTML of a markup: paragraphs with <br> between their lines, lists, <strong> and <em>; the
// typed text escaped, so a typed tag is stored as text.
QString tklIsaretlemedenHtml(const QString &isaretleme);
// The markup of a stored text: plain text stays plain (its entities decoded); HTML keeps its
// bold, italic, lists, line and paragraph breaks and loses every other tag.
QString tklHtmldenIsaretleme(const QString &metin);
// The one line a stored text reads as where there is room for one (a text line's row in the line
// grid): the words its HTML carries, every tag dropped (a script's or a style's content with it,
// an image without a trace), entities decoded once, line and paragraph breaks and runs of blanks
// as one space. Nothing the markup points to is ever loaded. A text without tags keeps its lines
// and blanks; only its entities are decoded.
QString tklHtmldenTekSatir(const QString &metin);

namespace tklzm {
// A bullet line's marker ("^\s*[•\-\*]\s+") and a numbered line's ("^\s*\d+[.)]\s+").
const QRegularExpression &_madde();
const QRegularExpression &_numara();
// & < > and the double quote as entities; the apostrophe stays.
QString _kacis(const QString &metin);
// One line escaped, with its **bold** and _italic_ as tags.
QString _satirIci(const QString &satir);
// The named entities of the subset and decimal references; anything else stays as it is.
QString _varlikCoz(QString metin);
// The same entities and hexadecimal references too, decoded in one pass: "&amp;lt;" reads "&lt;".
QString _varlikTekGecis(const QString &metin);
} // namespace tklzm

} // namespace tarvix
