#pragma once

// One form for every staff record type: the inputs its type's flags ask for, filled from a record
// or for a new one, checked before anything goes, saved on the staff write flow (the same input
// after an open outcome goes under the same request id). Hosted inline on the records screen, in
// the editor card beside the list (DpxFormKarti: it stays after a save, emptied of its texts for
// the next entry; Esc asks before typed input goes and fills it anew), and in its window
// (kayitFormuPenceresi, which closes after a save and asks before typed input is dropped). The
// fields, the busy save and the outcome line are the host's editor state.

#include "app/ekranlar/personel/kayit_formu_verisi.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QPlainTextEdit;
class QSlider;

namespace tarvix {

class DpxAlan;
class DpxDugme;
class DpxFormDurumu;
class DpxFormKarti;
class DpxGirdi;
class Kapsayici;
class PrTarihAlani;
template <class T> class DpxSecici;

class KayitFormu : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        std::function<void(const KayitSatiri &)> kaydedildi{};
        // Given: a "Vazgeç" in the card, called once the input was left.
        std::function<void()> vazgecildi{};
        // The window's editor state: the form then stands in its window, with no card of its own.
        DpxFormDurumu *durum = nullptr;
    };

    KayitFormu(Kapsayici &oturum, KayitTuru tur, PersonelSecenekleri secenekler,
               std::optional<KayitSatiri> mevcut, std::optional<QDate> bas, std::optional<QDate> bit,
               Ayar ayar, QWidget *ust = nullptr);
    ~KayitFormu() override;

    // New inputs: another record (or a record given or taken away) or another type fills the form
    // again and clears its errors; anything else keeps what was typed.
    void girdiler(KayitTuru tur, PersonelSecenekleri secenekler, std::optional<KayitSatiri> mevcut);

    const KayitFormuVerisi &verisi() const { return v_; }
    KayitFormuVerisi &verisi() { return v_; }
    // The inputs differ from what the form was filled with.
    bool kirli() const;
    bool kaydediyor() const;
    // Validates, sends and reports; the saved record, none otherwise.
    QCoro::Task<std::optional<KayitSatiri>> kaydet();
    // The field's block, null when the type has none.
    DpxAlan *alan(const QString &anahtar) const;
    std::optional<QString> genelHata() const;
    // The card's save button; none in the window, whose footer holds it.
    DpxDugme *kaydetDugmesi() const;
    // The editor card the form stands in inline; none in the window.
    DpxFormKarti *kart() const { return kart_; }
    // The time picker (tests hand their own).
    void saatSoruAyarla(std::function<QCoro::Task<std::optional<QTime>>(QTime)> soru) {
        saatSoru_ = std::move(soru);
    }
    void _saatSec(bool baslangic);
    QString _saatMetni(bool baslangic) const;

private:
    void kur();
    void vazgec();
    void girdilerdenOku();
    void ipucuGuncelle();
    void tarihleriGoster();
    QCoro::Task<> saatSor(bool baslangic);
    QCoro::Task<> kaydetDugmesinden();

    Kapsayici &oturum_;
    PersonelSecenekleri secenekler_;
    Ayar ayar_;
    KayitFormuVerisi v_;
    KayitFormuVerisi ilk_;
    DpxFormKarti *kart_ = nullptr;
    DpxFormDurumu *formDurumu_ = nullptr;
    // What holds the inputs: the card's body, or the form itself in the window.
    QWidget *alanYeri_ = nullptr;
    DpxSecici<qint64> *personel_ = nullptr;
    DpxGirdi *baslik_ = nullptr;
    DpxSecici<QString> *izinTuru_ = nullptr;
    PrTarihAlani *bas_ = nullptr;
    PrTarihAlani *bit_ = nullptr;
    DpxDugme *basSaat_ = nullptr;
    DpxDugme *bitSaat_ = nullptr;
    DpxGirdi *tutar_ = nullptr;
    QSlider *puanKaydirici_ = nullptr;
    DpxGirdi *puan_ = nullptr;
    DpxSecici<QString> *durum_ = nullptr;
    QPlainTextEdit *not_ = nullptr;
    QWidget *icerik_ = nullptr;
    std::function<QCoro::Task<std::optional<QTime>>(QTime)> saatSoru_;
};

// The record window: true when the record was saved.
QCoro::Task<bool> kayitFormuPenceresi(QWidget *baglam, Kapsayici &oturum, PersonelSecenekleri secenekler,
                                      KayitTuru tur, std::optional<QDate> baslangic = std::nullopt,
                                      std::optional<QDate> bitis = std::nullopt,
                                      std::optional<KayitSatiri> mevcut = std::nullopt);

// Asks first, then deletes the record through prIslem: true when it went.
QCoro::Task<bool> kayitSilOnayi(QWidget *baglam, Kapsayici &oturum, KayitSatiri kayit, KayitTuru tur);

} // namespace tarvix
