#pragma once

// Advertising spend pasted from a spreadsheet: the separator, the header row and the date, amount
// and campaign columns found by name or by content, and the rows to import. No widgets.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

namespace tarvix {

struct PgTablo {
    QStringList basliklar;
    QList<QStringList> satirlar; // header excluded; a row may be shorter than basliklar
    int tarihSutunu = -1;
    int tutarSutunu = -1;
    int kampanyaSutunu = -1;
};

struct PgSatir {
    std::optional<QString> tarih; // YYYY-MM-DD
    std::optional<double> tutar;
    QString kampanya;

    bool aktarilir() const { return tarih && tutar && *tutar > 0; }
};

// "2024-1-5 10:30" and "5.1.2024" (day first) → "2024-01-05"; the calendar is not checked.
std::optional<QString> pgTarih(const QString &metin);
PgTablo pgCozumle(const QString &metin);
QList<PgSatir> pgToplanacak(const PgTablo &tablo, int tarih, int tutar, int kampanya);
// How many rows would import and their sum, without building the rows (the summary line).
std::pair<int, double> pgAktarilacak(const PgTablo &tablo, int tarih, int tutar);

QString _hucre(const QStringList &satir, int sutun);
// Folded for header matching: Turkish lower-casing, then the dotless and accented letters plain.
QString _sade(const QString &metin);
// The column (not atla) with the most cells passing test among the first 30 rows; -1 for none.
int _sutunBul(const QList<QStringList> &satirlar, int sutunSayisi,
              const std::function<bool(const QString &)> &test, int atla);

} // namespace tarvix
