#pragma once

// The money cells of the web-style order list: five finance cells per order line (commission,
// service, cargo, unit cost, other costs) and the price-and-profit cell at the right end of a row.
// Every figure is the server's; the cells only format it, mark lines that are out of profit,
// flag estimated or missing figures and explain the server's formulas in tooltips. Each cell is
// a drawn table cell (DpxHucre), so a list of thousands of rows builds no widget per cell.

#include "app/kit/dpx_hucre.h"

#include <QColor>
#include <QString>

#include <optional>

namespace tarvix {

struct PzmKalemFinans;
struct PzmSiparisKalemi;
struct PzmSiparisSatiri;

// A finance cell: its lines, and whether the card is highlighted (amber: a missing cost).
struct PzmFinansKarti {
    DpxHucre hucre{};
    bool vurgulu = false;
};

// A cost x: "−" (U+2212) and the amount above 0.004, else the amount of |x| without sign.
QString pzmEksi(double x, const QString &birim);
// The colour of a cost shown large: red above 0.004, dark otherwise.
QColor pzmEksiRengi(double x);

// Out of profit: a cancelled order, or a returned one whose line has nothing left in profit.
bool pzmKalemIptal(const PzmSiparisSatiri &s);
bool pzmKalemTamIade(const PzmSiparisSatiri &s, const PzmKalemFinans &f);
bool pzmKalemKarDisi(const PzmSiparisSatiri &s, const PzmKalemFinans &f);

PzmFinansKarti pzmKomisyonHucresi(const PzmSiparisSatiri &s, const PzmSiparisKalemi &k,
                                  const PzmKalemFinans &f);
PzmFinansKarti pzmHizmetHucresi(const PzmSiparisSatiri &s, const PzmKalemFinans &f);
PzmFinansKarti pzmKargoHucresi(const PzmSiparisSatiri &s, const PzmKalemFinans &f);
PzmFinansKarti pzmMaliyetHucresi(const PzmSiparisSatiri &s, const PzmKalemFinans &f);
PzmFinansKarti pzmDigerHucresi(const PzmSiparisSatiri &s, const PzmKalemFinans &f);

// The net-profit box: its text and colours and tooltip.
struct PzmNetKarKutusu {
    QString metin{};
    QColor dolgu{}, kenar{}, yazi{};
    QString ipucu{};
};
PzmNetKarKutusu pzmNetKarKutusu(double deger, const QString &birim, bool karDisi);
// "KDV %20" and its tooltip: one line without a breakdown, the formula in three lines with one.
QString pzmKdvMetni(const PzmKalemFinans &f);
QString pzmKdvIpucu(const PzmKalemFinans &f, const QString &birim);

// The price-and-profit cell of a row: the order's own row (kalem none: an order without lines,
// or a group's header) or one line's row. karGor: the user holds marketplace.finance.
PzmFinansKarti pzmSagHucre(const PzmSiparisSatiri &s, const PzmSiparisKalemi *k, bool karGor);
// The carrier lines (truck and name, tracking number in bold); empty when both are empty.
QList<DpxHucreSatiri> pzmKargoSatirlari(const PzmSiparisSatiri &s);

} // namespace tarvix
