#pragma once

#include "app/core/tema.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

// Drawing pieces shared by the sidebar's painted rows, its pop-up and its cards; the shell's bars
// take their fonts from here too.
namespace tarvix::kenar {

inline constexpr QRgb kKoyu = Tema::Palet::kul900;
inline constexpr QRgb kOrtaGri = Tema::Palet::gri500;
inline constexpr QRgb kAcikGri = Tema::Palet::gri400;
inline constexpr QRgb kMetin = Tema::Palet::gri700;
inline constexpr QRgb kCizgi = Tema::kabukCizgisi;
inline constexpr QRgb kAktifZemin = Tema::kenarAktif;
inline constexpr QRgb kUzerindeZemin = Tema::kenarUzerinde;
inline constexpr QRgb kIndigo = Tema::Palet::civit500;

// The font of the widget at a size in pixels and a weight.
QFont yazi(const QFont &taban, qreal piksel, int kalinlik = 400);
// The program's font at a size in pixels and a weight.
QFont yazi(qreal piksel, int kalinlik = 400);

// The small pill badge of rows ("Yakında", "Bağlı değil"): amber, or grey when soluk.
QSizeF rozetBoyutu(const QFont &taban, const QString &metin);
void rozetCiz(QPainter &ressam, const QRectF &alan, const QString &metin, bool soluk);
// The same pill as a dot in its colour, where its words would cut the row's name.
void rozetNoktasiCiz(QPainter &ressam, const QRectF &alan, bool soluk);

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
