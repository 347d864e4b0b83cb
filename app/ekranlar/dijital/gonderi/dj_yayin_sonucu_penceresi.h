#pragma once

#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvix {

struct DjYayinSonucu;

// The result of a publish or an edit, per account: the title by the answer, each account's line
// with its permalink ("Aç →", opened only as a whole http(s) address without a user part), the
// retry note, the approval link with "Kopyala", and "Takvime dön" after an edit. True when the
// user asked for the calendar.
QCoro::Task<bool> djYayinSonucuGoster(QWidget *baglam, DjYayinSonucu sonuc, bool duzenleme);

// Whether a permalink or approval link may be opened: an http or https address of a host,
// without a user part.
bool djAcilabilirBaglanti(const QString &adres);

} // namespace tarvix
