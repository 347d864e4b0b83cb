#pragma once

// What the calendar's report tabs share without a widget: the short date with its year, the
// pager's window of page numbers and its range text, a snooze's length, the Turkish-folded search
// of one page, and the CSV file names.

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace tarvix {

// "5 Oca 2025".
QString tkKisaTarihYil(const QDate &gun);

// The page numbers the pager offers around page p of n: "…" (a gap) when p − 2 is above 1, the
// pages from max(p − 2, 1) to min(n, p + 2), then a gap and n when that ends before n.
QList<std::optional<int>> tkSayfaPenceresi(int sayfa, int sayfaSayisi);
// "26–50 / 73 kayıt"; "0 kayıt" for no records. A page past the last shows the last row alone.
QString tkSayfaAraligi(qint64 sayfa, qint64 sayfaBasina, qint64 toplam);

// "1 gün", "2 saat", "90 dakika"; "0 dakika" below 1.
QString tkSure(qint64 dakika);

// Lower-cased the Turkish way ("I" → "ı", "İ" → "i").
QString tkKucukHarf(const QString &metin);

// The file name offered for an export: the server's (trimmed) unless it is none or the client's
// stand-in "takvim_<type>.csv", else "<base>_<yyyyMMdd>.csv" of today.
QString tkCsvOnerilenAd(const QString &sunucuAdi, const QString &tur, const QString &taban,
                        const QDate &bugun);
// The chosen path with ".csv" added unless it already ends so, in any case.
QString tkCsvYolu(const QString &secilen);

} // namespace tarvix
