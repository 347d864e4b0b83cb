#pragma once

// The invoice lists as CSV for spreadsheets: the invoice number and the visible columns in the
// table's order, Turkish numbers and dates, ";" between cells and a byte-order mark; the selected
// rows, or every invoice of the filter up to 10,000, read page by page in the job dialog.

#include "app/ekranlar/fatura/fat_istemci.h"
#include "app/ekranlar/fatura/fat_liste_sorgusu.h"
#include "app/ekranlar/fatura/fat_veri.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvix {

class Kapsayici;

inline constexpr qint64 kFatCsvEnFazla = 10000;
inline constexpr int kFatCsvSayfasi = 200;

// "no" first, then the keys (any "no" among them left out), and "para" last when a money column is
// there without it; the headers are the catalogue's titles.
QStringList fatCsvSutunlari(const QStringList &kodlar);
QString fatCsvOlustur(const QList<FatSatir> &satirlar, const QStringList &kodlar);
// "gelen-faturalar-20240305.csv".
QString fatCsvAdi(const QString &yon, const QDate &bugun = QDate::currentDate());

// The export. tumu: every invoice of the query (toplam of them, at most 10,000), read 200 a page;
// otherwise the rows given. Nothing is written when a page fails or the job is stopped.
QCoro::Task<> fatCsvDisaAktar(QWidget *baglam, Kapsayici &oturum, FatListeSorgusu sorgu, bool tumu,
                              qint64 toplam, QList<FatSatir> secili, QStringList kodlar,
                              FatBekleme bekle = fatTekrarBekle);

} // namespace tarvix
