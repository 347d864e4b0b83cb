#pragma once

// The statement's pure text work: the filter of the tab, the print page and the CSV file.

#include "app/ekranlar/cari/cari_sekme_veri.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace tarvix {

// The rows that pass the search text (folded by crKucuk on both sides, over kind, document number
// and description) and the kind ("" all, "fatura", "hareket"; compared with the row's source
// exactly), in the server's order.
QList<EkstreSatiri> ekstreSuz(const QList<EkstreSatiri> &satirlar, const QString &arama, const QString &tur);

// The standard HTML text escape, "/" and both quotes included.
QString ekstreHtmlKacis(const QString &metin);

// The whole print page, on one line: it opens the browser's print dialog as it loads.
QString ekstreYazdirmaHtml(const QString &ad, const QString &kod, const QList<EkstreSatiri> &satirlar,
                           const QDateTime &an);

// "ekstre-<code>-YYYYMMDD.csv"; without a code "cari-<id>" stands in. Every run of characters
// outside A–Z, a–z and 0–9 becomes one "-".
QString ekstreCsvAdi(const QString &kod, qint64 id, const QDate &gun);
QStringList ekstreCsvSatiri(const EkstreSatiri &satir);
// Byte-order mark, ";" between cells, CR LF; debit, credit and balance as bare numbers.
QString ekstreCsvMetni(const QList<EkstreSatiri> &satirlar);

// The print page's file name: one per account, replaced by its next print.
QString ekstreYazdirmaDosyaAdi(qint64 id);

} // namespace tarvix
