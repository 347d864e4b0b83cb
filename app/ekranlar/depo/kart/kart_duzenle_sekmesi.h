#pragma once

// The pieces of the product card's "Düzenle" tab: the settings card "Fiyat & Stok Ayarları"
// (unit cost, currency, warning level, VAT rate) and the action card "İşlemler".

#include "app/ekranlar/depo/kart/urun_karti_denetleyici.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

namespace tarvix {

class DpxDugme;
class DpxGirdi;
template <class T> class DpxSecici;

class AyarKarti : public QWidget {
    Q_OBJECT
public:
    AyarKarti(UrunKartiDenetleyici &denetleyici, const UrunKarti &kart, bool yazabilir,
              QWidget *ust = nullptr);

    // Unit cost, warning level, VAT rate and currency of the card it was made for.
    const QString &anahtar() const { return anahtar_; }
    UrunKartiDenetleyici::AyarGirdisi girdi() const;
    // What was typed differs from the values the card opened with (a card that may not be
    // written never does).
    bool kirli() const { return yazabilir_ && girdi() != ilk_; }
    bool kaydediliyor() const { return kaydediliyor_; }
    QCoro::Task<> kaydet();

    DpxGirdi *maliyet() const { return maliyet_; }
    DpxGirdi *minStok() const { return minStok_; }
    DpxSecici<int> *kdv() const { return kdvSecici_; }
    DpxSecici<QString> *pb() const { return pbSecici_; }
    // "Kaydet" ("Kaydediliyor" while saving); null when the card may not be written.
    DpxDugme *dugme() const { return dugme_; }

private:
    void dugmeyiYenile();

    QPointer<UrunKartiDenetleyici> denetleyici_;
    QString anahtar_;
    bool yazabilir_;
    UrunKartiDenetleyici::AyarGirdisi ilk_;
    int kdv_;
    QString pb_;
    bool kaydediliyor_ = false;
    DpxGirdi *maliyet_;
    DpxGirdi *minStok_;
    DpxSecici<int> *kdvSecici_;
    DpxSecici<QString> *pbSecici_;
    DpxDugme *dugme_ = nullptr;
};

// "İşlemler": "Stok Hareketi", "Ürün Görseli" and "Pasife Al" / "Aktife Al", without an action
// while busy. Their dialogs and toasts open over baglam, which outlives the buttons (the card is
// drawn anew while a status change runs).
QWidget *eylemKarti(UrunKartiDenetleyici &denetleyici, const UrunKarti &kart, bool mesgul, QWidget *baglam);

} // namespace tarvix
