#pragma once

// What the two dialogs that book one movement on an account share (a collection, payment or note,
// and an invoice marked paid): the write flow with its pending record, the send and its failure
// texts, the frame with "Kaydet", the date button with its calendar, and the notice place.

#include "app/ekranlar/cari/cari_hata.h"
#include "app/ekranlar/cari/cari_istemci.h"
#include "app/ekranlar/ortak/yazma_akisi.h"

#include <QDate>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <utility>

class QPushButton;
class QVBoxLayout;
class QWidget;

namespace tarvix {

class DpxPencere;
class Kapsayici;

using CariHareketAkisi = YazmaAkisi<HareketSonucu, CariHata>;

// The flow of one movement, owned by ust. Money moves, so a second send goes only when the user
// asks for it. Its pending record sits in the user's file ("cari") under anahtar before the send;
// acik tells whether an open movement of an earlier dialog was found there (then govde() holds it).
CariHareketAkisi *cariHareketAkisiKur(Kapsayici &kapsayici, const QString &anahtar, QObject *ust, bool &acik);

// One send on the flow: govde, or the open movement again under its id when none. reddedildi holds
// why nothing went out (another write is open); sonuc is empty when it did not succeed.
struct CariHareketGonderimi {
    std::optional<HareketSonucu> sonuc{};
    std::optional<QString> reddedildi{};
};
QCoro::Task<CariHareketGonderimi> cariHareketGonder(CariHareketAkisi *akis, Kapsayici *kapsayici,
                                                    std::optional<Json> govde);

// The note of an open outcome: the flow's own text, then how to settle it (yol).
QString cariBelirsizNotu(const CariHareketAkisi &akis, const QString &yol);
// The refusal the flow holds (or "Kaydedilemedi."); the flow is ready for a new movement after.
CariHata cariHareketHatasiAl(CariHareketAkisi &akis);

// The dialog's frame: baslik, the body, the save button (etiket; "Kaydediliyor" while busy) running
// kaydet, its names ad + "-pencere", ad + "-kaydet" and ad + "-vazgec".
DpxPencere *cariKaydetPenceresi(const QString &baslik, QWidget *govde, int genislik, const QString &etiket,
                                std::function<void()> kaydet, const QString &ad);

// The date field ("tarih"): a white box whose text the dialog sets.
QPushButton *cariTarihKutusu();
// The calendar (Monday first, days in aralik) over baglam's window; the chosen QDate, or none.
QCoro::Task<QVariant> cariTarihSec(QWidget *baglam, QDate secili, std::pair<QDate, QDate> aralik,
                                   QString baslik, QString ad);

// Fills yer anew: the note ("hataKutusu"; a warning while the outcome is open, else an error) when
// there is one, and while open the row with its two ways out, which it returns (else null).
QWidget *cariYazmaNotlari(QVBoxLayout *yer, const QString &hata, bool belirsiz,
                          std::function<void()> kaydedilmis, std::function<void()> yeniden, bool etkin);

} // namespace tarvix
