#pragma once

// Pieces the till's dialogs share: a row's text, a list of rows, the error line under a field and
// the footer buttons.

#include "app/kit/kutu_dugmesi.h"

#include <QFont>
#include <QLabel>
#include <QList>
#include <QRgb>
#include <QString>

#include <functional>

class QScrollArea;

namespace tarvix {

// A line of text in a dialog's row: plain, in the kit's font at boyut and agirlik, in renk on no
// background; clicks go through to the row.
QLabel *ksSatirYazisi(const QString &metin, qreal boyut, QFont::Weight agirlik, QRgb renk, QWidget *ust);

// A dialog's rows on white, aralik apart, in a frameless area that scrolls only down and has room
// for about six rows (adet of them, 62 each) before it scrolls; the rows are taken over.
QScrollArea *ksSatirListesi(QWidget *ust, const QList<QWidget *> &satirlar, int aralik, int adet);

// The red line under a field; hidden while it has no text.
QLabel *ksHataSatiri(QWidget *ust);
void ksHataGoster(QLabel *satir, const QString &metin);

// A footer button: filled in dolgu, or outlined with an invalid colour.
KutuDugmesi *ksKutuDugmesi(const QString &etiket, QColor dolgu, QWidget *ust, std::function<void()> tik);

} // namespace tarvix
