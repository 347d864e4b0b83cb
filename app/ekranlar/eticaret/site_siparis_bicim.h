#pragma once

// The formats and small rules the order screens share: money in two forms, counts, the order
// date, the tab list, the status badge of a detail and the ratio text. Pure functions.

#include <QColor>
#include <QList>
#include <QPair>
#include <QString>

namespace tarvix {

// 1234.5 → "1.234,50 ₺", -12 → "-12,00 ₺"; 0 and -0 without a sign, a negative that rounds to 0
// keeps its "-".
QString ssPara(double x);
// 1234.5 → "₺1.234,50", -12 → "-₺12,00".
QString ssTl(double x);
// "-" and ssTl of the amount's absolute value.
QString ssEksiTl(double x);
// 12345 → "12.345".
QString ssSayi(qint64 n);
// "2025-03-05 14:07:00" → "05.03.2025 14:07"; a zone reads and shows as universal time; an
// unreadable text as it is, an empty one "-".
QString ssTarih(const QString &metin);
// 2.5 → "2,50", 18 → "18".
QString ssOran(double x);
// The tab list: key and label, "Tümü" (empty key) last.
const QList<QPair<QString, QString>> &ssSekmeler();
QString ssSekmeEtiketi(const QString &anahtar);

struct SsRozet {
    QString etiket;
    QColor renk;
};
// The status badge of an order's detail, from its tab, the store's status name and the cancel flag.
SsRozet ssDurumRozeti(const QString &sekme, const QString &durumAd, bool iptal);

// The page window of the order list: 1, the last page and two on each side of the current one;
// none stands for a gap.
QList<std::optional<int>> ssSayfaPenceresi(int sayfa, int sayfaSayisi);

} // namespace tarvix
