#pragma once

// The send history's records and read: every time a quote document was sent or prepared for a
// customer, page by page (GET "/teklif/gonderimler", 50 a page, "devami_var" when more follow),
// and the labels and colours its table shows.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QRgb>
#include <QString>

#include <qcoro/qcorotask.h>

namespace tarvix {

class TeklifIstemci;

struct TklGonderimKaydi {
    qint64 id = 0;
    qint64 belgeId = 0;
    QString teklifNo;
    QString belgeTuru;
    QString unvan;
    QString kanal;
    QString aliciAdres;
    QString durum;
    QString hataMesaji;
    QString olusturma;

    // Read leniently: a missing or wrongly typed value is its empty default.
    static TklGonderimKaydi json(const Json &m);
};

struct TklGonderimSayfasi {
    int sayfa = 1;
    QList<TklGonderimKaydi> kayitlar;
    // Only the value true counts.
    bool devamiVar = false;
};

inline constexpr int kTklGonderimSayfaBoyu = 50;

// Page n (from 1) of the history.
QCoro::Task<TklGonderimSayfasi> tklGonderimGecmisi(TeklifIstemci &istemci, int sayfa);

// The channel as the table shows it; an unknown code as it is.
QString tklGonderimKanali(const QString &kod);
// The status pill's label and colour; an unknown code as it is, on slate.
struct TklGonderimDurumu {
    QString etiket;
    QRgb renk;
};
TklGonderimDurumu tklGonderimDurumu(const QString &kod);
// The first n Unicode code points of a text (a character outside the basic plane counts once).
QString tklIlkKarakterler(const QString &metin, int n);

} // namespace tarvix
