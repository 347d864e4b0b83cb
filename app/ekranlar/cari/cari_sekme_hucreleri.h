#pragma once

// The table rows of the detail screen's statement, invoices and quotes tabs, as kit table cells,
// and the small decisions behind them (tones, the payment chip, shortened titles, the pager).
// Pure: the tabs hand in the actions a cell runs.

#include "app/ekranlar/cari/cari_ortak.h"
#include "app/ekranlar/cari/cari_sekme_veri.h"
#include "app/kit/dpx_tablo_modeli.h"

#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>

class QPainter;
class QRectF;

namespace tarvix {

// The tab chip's look (cari_sekme::Etiket) as a table pill.
DpxPill::Veri cariEtiketVerisi(const QString &ton, const QString &metin);

// Statement.
// The kind chip's tone of a row: invoices blue with a debit, else violet; the opening balance
// neutral; movements orange with a debit, else green.
QString ekstreTonu(const EkstreSatiri &satir);
QList<DpxSutun> ekstreSutunlari();
// The document number's column: a number is read back to the customer, so it keeps the width its
// longest number is drawn in (ekstreBelgeGenisligi, at most kEkstreBelgeEnGenis) and the
// description, one line shortened with the whole as its tooltip, takes what is left.
inline constexpr int kEkstreBelgeSutunu = 2;
inline constexpr qreal kEkstreBelgeEnGenis = 200;
inline constexpr qreal kEkstreAciklamaEnAz = 40;
qreal ekstreBelgeGenisligi(const QList<EkstreSatiri> &satirlar);
// The date, the kind and the debit, credit and balance columns (from kEkstreBorcSutunu on) hold
// their rows' widest cell whole (the caption's word the table keeps itself): the tab sets these,
// column and width, as their least widths, and what they don't need goes to the description.
inline constexpr int kEkstreBorcSutunu = 4;
QList<QPair<int, qreal>> ekstreSutunEnAzlari(const QList<EkstreSatiri> &satirlar);
// Below this the statement and the invoices scroll sideways: their columns fit the detail page
// of a 1100 px window, where a sideways scroll would leave the amounts under the row actions'
// column.
inline constexpr qreal kCariSekmeEnAzGenislik = kDpxDarPencereTabloGenisligi;
struct EkstreHucreEylemleri {
    std::function<void(const EkstreSatiri &)> faturaAc; // the invoice link
    std::function<void(const EkstreSatiri &)> sil;      // the delete button
};
// duzenle: the edit right, which alone decides the delete button.
DpxSatir ekstreSatiri(const EkstreSatiri &satir, bool duzenle, const EkstreHucreEylemleri &eylemler);
// "12,50 ₺", the statement's amounts being lira.
QString ekstreTutari(double tutar);

// Invoices.
// The payment chip of an invoice's date cell: the paid look with its date, or the unpaid look
// offering to mark it paid. Clickable only with the edit right.
struct OdemeCipi {
    bool odendi = false;
    QString metin;
    QString ipucu;
    std::function<void()> dokunma; // empty: not clickable

    // The chip an invoice gets, if any: a paid invoice always; an open one only with the edit
    // right and when it may be marked paid (counted, in lira, above zero).
    static std::optional<OdemeCipi> icin(const CariFatura &fatura, bool duzenle,
                                         std::function<void()> isaretle, std::function<void()> geriAl);
    bool tiklanir() const { return static_cast<bool>(dokunma); }
    // As a piece of a table cell: its hover look while clickable, the tooltip always.
    DpxParca parca() const;
    static QSizeF boyut(const QString &metin);
    static void ciz(QPainter &ressam, const QRectF &alan, const QString &metin, bool odendi, bool uzerinde);
};
QList<DpxSutun> faturaSutunlari();
struct FaturaHucreEylemleri {
    std::function<void(const CariFatura &)> ac;       // "Gör ›"
    std::function<void(const CariFatura &)> isaretle; // mark paid
    std::function<void(const CariFatura &)> geriAl;   // undo the payment
};
DpxSatir faturaSatiri(const CariFatura &fatura, bool duzenle, const FaturaHucreEylemleri &eylemler);
DpxHucre faturaDurumHucresi(const CariFatura &fatura);
DpxHucre faturaTutarHucresi(const CariFatura &fatura);
// Invoices left out of the balance are dimmed.
double faturaOpakligi(const CariFatura &fatura);
inline const QString kFaturaIptalIpucu =
    QStringLiteral("İptal edilen ve reddedilen faturalar bakiyeye ve toplamlara dahil edilmez.");

// Quotes.
// The title cut to 48 characters and "…"; "—" when empty.
QString teklifBasligiKisa(const QString &baslik);
// "Tutar" only when a quote of the page carries an amount.
bool teklifTutarVar(const QList<CariTeklif> &teklifler);
QList<DpxSutun> teklifSutunlari(bool tutarVar);
DpxSatir teklifSatiri(const CariTeklif &teklif, bool tutarVar,
                      const std::function<void(const CariTeklif &)> &ac);

} // namespace tarvix
