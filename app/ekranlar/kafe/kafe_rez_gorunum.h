#pragma once

// What the reservation book shows, as pure functions over its records: the header tiles, the
// card's timing text and its action bar fitted to a width, the day chart's range and lanes, and
// the point-of-sale route a seated table opens in.

#include "app/ekranlar/kafe/kafe_masa.h"
#include "app/ekranlar/kafe/kafe_rezervasyon.h"
#include "app/ekranlar/kafe/kafe_sekme.h"
#include "app/ekranlar/kafe/kafe_yetki.h"

#include <QList>
#include <QString>

#include <optional>

namespace tarvix {

// The tiles: Bekleyen, Geciken (only above 0), Gelen, Misafir, Sıradaki (only when one waits).
// simdiDk: the server-adjusted minute of the day.
QList<KafeKpi> kafeRezKpiler(const KafeRezListe &liste, const QString &bugun, int simdiDk);

// The timing text of a card: minutes since the start, present only for an active reservation of
// the server's today.
struct KafeRezZamanlama {
    QString metin{};
    bool gecikti = false;
};
std::optional<KafeRezZamanlama> kafeRezZamanlama(std::optional<int> dakikaFarki);

// The card bar's actions, fitted into a width: the first candidate always (compact as its icon
// below its width + 8), then "Düzenle" and "İptal et" while 44 is left, then the rest that fit.
enum class KafeRezKartEylemi { masaAc, onayla, geldi, geriAl, misafirGeldi };
struct KafeRezKartCubugu {
    QList<KafeRezKartEylemi> eylemler{}; // shown, in order
    bool ilkKompakt = false;
    bool duzenle = false;
    bool iptal = false;
};
QList<KafeRezKartEylemi> kafeRezKartAdaylari(const KafeRezervasyon &r);
qreal kafeRezKartGenisligi(KafeRezKartEylemi e);
KafeRezKartCubugu kafeRezKartCubugu(const KafeRezervasyon &r, qreal genislik);

// The day chart: S and E in minutes of the day (600–1440 without reservations, at most 1560).
struct KafeRezCizelgeAraligi {
    int bas = 600;
    int bit = 1440;
    int saatSayisi() const { return (bit - bas) / 60; }
};
KafeRezCizelgeAraligi kafeRezCizelgeAraligi(const QList<KafeRezervasyon> &rezervasyonlar);
// The lane of each reservation of one row, in the given order: the first lane whose last entry
// starts at least 120 minutes earlier.
QList<int> kafeRezSeritler(const QList<KafeRezervasyon> &rezervasyonlar);

// "/zelpa-kafem/garson" or "/zelpa-kafem": the remembered mode, else the cashier for a cashier,
// the waiter screen for a waiter.
QString kafeRezKasaRotasi(std::optional<bool> hatirlanan, const KafeYetki &yetki);

} // namespace tarvix
