#pragma once

// What the two dialogs that book one movement on an account share (a collection, payment or note,
// and an invoice marked paid): the write flow with its pending record, the send and its failure
// texts, the frame with "Kaydet", the date button with its calendar, and the notice place.

#include "app/ekranlar/cari/cari_istemci.h"

#include <QDate>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QPushButton;
class QVBoxLayout;

namespace tarvix {

class BelirsizBant;
class CariHata;
class DpxFormDurumu;
class DpxFormPenceresi;
class Kapsayici;
// The flow and the error record are only named here (yazma_akisi.h, cari_hata.h), so the account
// screens that open these dialogs do not rebuild with the error record.
template <class T, class E> class YazmaAkisi;

using CariHareketAkisi = YazmaAkisi<HareketSonucu, CariHata>;

// The flow of one movement, owned by ust. Money moves, so a second send goes only when the user
// asks for it. Its pending record sits in the user's file ("cari") under anahtar before the send;
// acik tells whether an open movement of an earlier dialog was found there (then govde() holds it).
CariHareketAkisi *cariHareketAkisiKur(Kapsayici &kapsayici, const QString &anahtar, QObject *ust, bool &acik);

// The note of an open outcome: the flow's own text, then how to settle it (yol).
QString cariBelirsizNotu(const CariHareketAkisi &akis, const QString &yol);
// The refusal the flow holds (or "Kaydedilemedi."); the flow is ready for a new movement after.
CariHata cariHareketHatasiAl(CariHareketAkisi &akis);

// The date field ("tarih"): a white box whose text the dialog sets.
QPushButton *cariTarihKutusu();
// The calendar (Monday first, days in aralik) over baglam's window; the chosen QDate, or none.
QCoro::Task<QVariant> cariTarihSec(QWidget *baglam, QDate secili, std::pair<QDate, QDate> aralik,
                                   QString baslik, QString ad);

// Fills yer anew with the error note ("hataKutusu") when there is one.
void cariHataNotu(QVBoxLayout *yer, const QString &hata);

// The body of a dialog that books one movement, inside its editor window (DpxFormPenceresi): busy,
// the note, the flow and what happens once a send has an answer. A subclass builds its fields,
// calls akisKur, draws the notes with notlariCiz in its yenile, sends with gonder, and says with
// kirli when typed input would be lost by a close.
class CariHareketGovdesi : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        QString ad;               // the frame's names: ad + "-pencere", "-kaydet", "-vazgec"
        QString etiket;           // the save button's
        int genislik = 560;       // the frame's widest
        QString yol;              // how to settle an open outcome, under its note
        QString kaydedilmisMesaj; // the toast once the user says it was stored
    };

    ~CariHareketGovdesi() override;

    // The frame the body goes into, made once: baslik, the body, the save button (etiket;
    // "Kaydediliyor" while busy; Ctrl+S and Ctrl+Enter too), its names ad + "-pencere", ad +
    // "-kaydet" and ad + "-vazgec".
    DpxFormPenceresi *pencereKur();
    virtual QString baslik() const = 0;
    // What was typed differs from what the dialog opened with: a close asks first.
    virtual bool kirli() const { return false; }

    // A send runs (the editor state's busy flag).
    bool mesgul() const;
    const QString &hataMetni() const { return hata_; }
    const std::optional<HareketSonucu> &sonuc() const { return sonuc_; }
    void sonucKutusuAyarla(std::shared_ptr<std::optional<HareketSonucu>> kutu) {
        sonucKutusu_ = std::move(kutu);
    }
    // The movement's outcome is open.
    bool belirsiz() const;
    // Validates and saves; ignored while a save runs.
    virtual void kaydet() = 0;
    // The open movement: stored (the user found it), or the same request again under its id.
    QCoro::Task<> kaydedildi();
    QCoro::Task<> ayniylaGonder();

    // Opens govde's frame over baglam (formPenceresiAc: not closed by a click outside nor while it
    // writes, and a dirty form asks first); whether the movement went through. Once it did and the
    // opener still shows, its outcome is told as cariSonucuBildir does.
    static QCoro::Task<bool> ac(QWidget *baglam, CariHareketGovdesi *govde, QString uyariBasligi,
                                QString tamam);

protected:
    CariHareketGovdesi(Kapsayici &kapsayici, Ayar ayar, QWidget *ust);

    // The flow under the pending key anahtar; true when an open movement was found.
    bool akisKur(const QString &anahtar);
    CariHareketAkisi &akis() const { return *akis_; }
    // govde, or the open movement again when none, as the editor's one save: busy (the note
    // cleared and drawn) until it is answered.
    QCoro::Task<> gonder(std::optional<Json> govde);
    // The notes into yer: while the outcome is open the shared band with its two ways on
    // ("Kaydedildi say", the same request again), which holds the window's fields so that the
    // resend sends what they show, and is returned; else the error note, if any (null returned).
    QWidget *notlariCiz(QVBoxLayout *yer);
    virtual void yenile() = 0;
    // After a send: left open, or refused (the flow is ready again).
    virtual void acikKaldi() {}
    virtual void reddedildi(const CariHata &) {}

    Kapsayici &kapsayici_;
    QString hata_;
    QPointer<DpxFormPenceresi> pencere_;

private:
    void basarili(std::optional<HareketSonucu> sonuc);

    Ayar ayar_;
    DpxFormDurumu *durum_;
    CariHareketAkisi *akis_ = nullptr;
    BelirsizBant *bant_ = nullptr;
    std::optional<HareketSonucu> sonuc_;
    std::shared_ptr<std::optional<HareketSonucu>> sonucKutusu_;
};

} // namespace tarvix
