#pragma once

// The asset screen's rules without a window: the holder's initials and colour, the status pill
// of a line, the record view's paging, the short date and the hand-out request.

#include "app/ekranlar/depo/zimmet/zimmet_kayitlari.h"
#include "app/kit/dpx_pill.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QDate>
#include <QRgb>
#include <QString>

#include <optional>

class QPainter;
class QRectF;

namespace tarvix {

// The avatar's letters: the first character of the first word and, with two words or more, of
// the last, upper-cased by the interface language; "?" for a name of blanks. A character is what
// the reader sees as one (a letter with its combining marks, an emoji), never half of one.
QString zimmetBasHarfler(const QString &ad);
// One of eight colours by the sum of the name's code points (untrimmed); the staff module's avatar
// takes the same, so a person has one colour everywhere.
QRgb zimmetAvatarRengi(const QString &ad);
// The avatar drawn into alan: a square with corners of a third of its size in the name's colour,
// the letters in white bold at 0.38 of the size.
void zimmetAvatarCiz(QPainter &ressam, const QRectF &alan, const QString &ad);

// "İade Edildi", "Kayıp", "Gecikmiş", "İade Bekliyor" or "Aktif", in that order of precedence.
DpxPill::Veri zimmetDurumPili(const ZimmetSatiri &satir);

// The record view's page size (adet, 25 when not above 0) and its number of pages.
qint64 zimmetSayfaBoyutu(const ZimmetSayfasi &sayfa);
qint64 zimmetSayfaSayisi(const ZimmetSayfasi &sayfa);
// The paging bar shows only with records and more than one page.
bool zimmetSayfalamaVar(const ZimmetSayfasi &sayfa);

// "14.03" of "2025-03-14"; any other shape unchanged.
QString zimmetKisaTarih(const QString &metin);

// What the new-assignment form sends.
struct ZimmetFormu {
    qint64 kartId = 0;
    double miktar = 0;
    std::optional<qint64> depoId;
    std::optional<qint64> userId;
    QString kisiAdi;
    QString teslimEden;
    std::optional<QDate> beklenenIade;
    QString notlar;
};
// The body of POST "/depo/zimmet": texts trimmed, the quantity in the edit form, "depo_id" and
// "user_id" only when chosen, an empty "beklenen_iade" for an open-ended assignment.
Json zimmetVerGovdesi(const ZimmetFormu &form);

} // namespace tarvix
