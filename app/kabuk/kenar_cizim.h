#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

// Drawing pieces shared by the sidebar's painted rows, its pop-up and its cards.
namespace tarvix::kenar {

inline constexpr QRgb kKoyu = 0xFF111827;
inline constexpr QRgb kOrtaGri = 0xFF64748B;
inline constexpr QRgb kAcikGri = 0xFF94A3B8;
inline constexpr QRgb kMetin = 0xFF334155;
inline constexpr QRgb kCizgi = 0xFFE6E9EF;
inline constexpr QRgb kAktifZemin = 0xFFF1F3F6;
inline constexpr QRgb kUzerindeZemin = 0xFFF6F7F9;
inline constexpr QRgb kIndigo = 0xFF6366F1;
inline constexpr QRgb kKirmizi = 0xFFEF4444;

// The font of the widget at a size in pixels and a weight.
QFont yazi(const QFont &taban, qreal piksel, int kalinlik = 400);

// The small pill badge of rows ("Yakında", "Bağlı değil"): amber, or grey when soluk.
QSizeF rozetBoyutu(const QFont &taban, const QString &metin);
void rozetCiz(QPainter &ressam, const QRectF &alan, const QString &metin, bool soluk);

// A red count pill with white text, at least as wide as it is high.
QSizeF sayiRozetiBoyutu(const QFont &taban, const QString &metin);
void sayiRozetiCiz(QPainter &ressam, const QRectF &alan, const QString &metin);

// SVG markup drawn in one colour, kept in a small cache so painting a row does not parse it
// again.
void svgCiz(QPainter &ressam, const QRectF &alan, const QString &svg, int boyut, const QColor &renk);

// The text cut with an ellipsis to fit the width.
QString sigdir(const QFont &yazi, const QString &metin, qreal genislik);

// A value between a and b for t in [0, 1].
QColor karistir(const QColor &a, const QColor &b, qreal t);

} // namespace tarvix::kenar
