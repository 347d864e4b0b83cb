#pragma once

// One form for every staff record type: the inputs its type's flags ask for, filled from a record
// or for a new one, checked before anything goes, saved on the staff write flow (the same input
// after an open outcome goes under the same request id). Hosted inline on the records screen
// (it stays after a save, emptied of its texts for the next entry) and in its window
// (kayitFormuPenceresi, which closes after a save and asks before typed input is dropped).

#include "app/ekranlar/personel/kayit_formu_verisi.h"

#include <QHash>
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
class DpxGirdi;
class Kapsayici;
class PrTarihAlani;
template <class T> class DpxSecici;

class KayitFormu : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        // Given by the window: the form then shows no buttons of its own and reports here.
        std::function<void(const KayitSatiri &)> kaydedildi{};
        std::function<void()> vazgecildi{};
        bool dugmeler = true;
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
    bool kaydediyor() const { return kaydediyor_; }
    // Validates, sends and reports; the saved record, none otherwise.
    QCoro::Task<std::optional<KayitSatiri>> kaydet();
    // The field's block, null when the type has none.
    DpxAlan *alan(const QString &anahtar) const { return alanlar_.value(anahtar); }
    std::optional<QString> genelHata() const { return genelHata_; }
    DpxDugme *kaydetDugmesi() const { return kaydet_; }
    // The time picker (tests hand their own).
    void saatSoruAyarla(std::function<QCoro::Task<std::optional<QTime>>(QTime)> soru) {
        saatSoru_ = std::move(soru);
    }
    void _saatSec(bool baslangic);
    QString _saatMetni(bool baslangic) const;

Q_SIGNALS:
    void mesgulDegisti(bool mesgul);

private:
    void kur();
    void hatalariGoster(const PrAlanHatalari &hatalar);
    void genelHataAyarla(std::optional<QString> metin);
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
    bool kaydediyor_ = false;
    std::optional<QString> genelHata_;
    QHash<QString, DpxAlan *> alanlar_;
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
    QWidget *hataYeri_ = nullptr;
    DpxDugme *kaydet_ = nullptr;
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
