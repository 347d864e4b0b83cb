#pragma once

// Opens an editor window (DpxFormPenceresi) as a modal box over baglam's window with the leave
// guard: while the form is dirty, Esc, the × and "Vazgeç" ask the guard's question ("Kaydedilmemiş
// değişiklikler var") and keep the input unless the user agrees; while a save runs nothing
// closes it, nor does a click outside. Ends with the value the window's bitir gave, none when it
// closed without one.
//
//   auto *p = new DpxFormPenceresi({.baslik = …, .govde = govde, .birincilEtiket = …});
//   p->alanKaydet(QStringLiteral("tutar"), tutarAlani);
//   QObject::connect(p, &DpxFormPenceresi::kaydetIstendi, govde, [govde] { govde->kaydet(); });
//   const QVariant sonuc = co_await formPenceresiAc(baglam, p);

#include <QString>
#include <QStringList>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <functional>

class QWidget;

namespace tarvix {

class DpxFormPenceresi;

struct FormPenceresiAyari {
    // The question's first line, else the guard's own ("Bu formda kaydetmediğiniz …").
    QString soruMetni{};
    // Another question in place of the kit's confirmation (tests).
    std::function<QCoro::Task<bool>()> soru{};
    // Esc closes (through the guard); off where Esc belongs to a field (a suggestion list).
    bool escKapatir = true;
};

QCoro::Task<QVariant> formPenceresiAc(QWidget *baglam, DpxFormPenceresi *pencere,
                                      FormPenceresiAyari ayar = {});

class FormBekcisi;

// The values of the input fields under govde, in the order they were made (line and text edits'
// texts, checkable buttons' states): for a body that keeps no copy of what it opened with, its
// dirty test is these against the ones taken when it opened.
QStringList formAlanDegerleri(const QWidget *govde);

// The same close guard for an editor window that keeps a frame of its own (the invoice dialogs,
// with their icon header): while kirli says so, its bekci->kapatmaIzni(kapat) asks the question
// over pencere and runs kapat once the user agreed. The guard goes with pencere.
FormBekcisi *formPenceresiBekcisi(QWidget *pencere, std::function<bool()> kirli,
                                  FormPenceresiAyari ayar = {});

// An editor box that keeps a frame of its own (the till's and the cafe's dialog frames, with their
// icon headings and module kit) opened with the editor window's ways: Ctrl+S anywhere in it asks
// kaydet (unless mesgul), and Esc, a "Vazgeç" that calls formKutusuKapatIste and an outside click
// (off) go through the leave guard while kirli says so; nothing closes it while mesgul says so.
// Ends with the value given to dpxDiyalogKapat, none when it closed without one.
struct FormKutusuAyari {
    std::function<bool()> kirli{};
    std::function<void()> kaydet{};
    std::function<bool()> mesgul{};
    FormPenceresiAyari soru{};
};

QCoro::Task<QVariant> formKutusuAc(QWidget *baglam, QWidget *kutu, FormKutusuAyari ayar);

// The way out of such a box for its "Vazgeç" (w: the button or anything in the box): asks as Esc
// does, and closes with sonuc once it may; a box not opened by formKutusuAc closes at once.
void formKutusuKapatIste(QWidget *w, const QVariant &sonuc = {});

} // namespace tarvix
