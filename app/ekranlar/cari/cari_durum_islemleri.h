#pragma once

// The small account operations the list, the detail screen and the statement share: each asks
// when it must, sends one write on the module's uncertain-write flow (an open outcome is read
// back, and else kept in the pending file so that the same press sends it again under its id),
// reports the outcome over the caller and, after a success or an open outcome while the caller
// is still there, reloads every account view.

#include "app/ekranlar/cari/cari_sekme_veri.h"

#include <qcoro/qcorotask.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace tarvix {

class DpxPencere;
class Kapsayici;
struct HareketSonucu;

QCoro::Task<bool> cariPasifeAl(QWidget *baglam, Kapsayici &kapsayici, QString ad, qint64 id);
QCoro::Task<bool> cariAktifEt(QWidget *baglam, Kapsayici &kapsayici, QString ad, qint64 id);
// Always sends: the caller decides whether the type differs.
QCoro::Task<bool> cariTipDegistir(QWidget *baglam, Kapsayici &kapsayici, qint64 id, QString tip);
// cariId: the account whose statement shows the movement (an open outcome is read back there).
QCoro::Task<bool> cariHareketSil(QWidget *baglam, Kapsayici &kapsayici, qint64 cariId, EkstreSatiri satir);

// The words of a movement's deletion where it is offered (the statement's row, an invoice's
// settlement taken back); the question is always a dangerous one.
struct CariHareketSilmeMetni {
    QString soruBasligi{};
    QString soruDugmesi{};
    QString soruMetni{};
    QStringList maddeler{};
    QString hataBasligi{};
    QString belirsizBasligi{};
    // The box's title when the server stored it with a warning.
    QString uyariBasligi{};
    // The toast's title when the answer names none.
    QString tamam{};
    // The toast says tamam whatever the answer names.
    bool hepTamam = false;
    // A refusal because the movement changed meanwhile (409) reads every account view again.
    bool cakismadaTazele = false;
};
// The deletion itself, one write whoever offers it (pending key "cari-hareket:<movement>:sil"):
// asked, sent, an open outcome read back in the account's statement, reported in metin's words.
// True when it was deleted. faturaId: the invoice whose paid mark the movement is, when it is
// taken back from there (its page shows the outcome as well). A record left open is settled by
// the account's later statement and invoice reads (cari_silme_kayitlari.h).
QCoro::Task<bool> cariHareketiSil(QWidget *baglam, Kapsayici &kapsayici, qint64 cariId, qint64 hareketId,
                                  CariHareketSilmeMetni metin, qint64 faturaId = 0);

// A write the server stored with something the user must read: finishes when it is closed.
QCoro::Task<> cariUyariPenceresi(QWidget *baglam, QString baslik, QString metin);

// A money write that went through, told over acan: the server's warning in a box titled
// uyariBasligi, else a toast of its message (tamam when it gives none) with the new balance.
QCoro::Task<> cariSonucuBildir(QWidget *acan, HareketSonucu sonuc, QString uyariBasligi, QString tamam);

// The first line of a movement's deletion question: date, amount and document number.
QString cariHareketSilMaddesi(const EkstreSatiri &satir);

} // namespace tarvix
