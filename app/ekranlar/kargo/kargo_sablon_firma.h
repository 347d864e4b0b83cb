#pragma once

#include "app/yazdirma/oto/baski_kayitlari.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvix {

class BaskiIstemci;
struct OtomatikBaskiDurumu;

// The unsaved edits of the automatic screen's firm card: the channel set once a chip was tapped,
// the look-back days once a day was chosen. They live with the screen; a save or "Vazgeç" clears
// them, a failed save keeps them.
class FirmaAyarDuzeni {
public:
    QList<QString> kanallar(const BaskiAyarlari &a) const;
    int gun(const BaskiAyarlari &a) const;
    bool kirli(const BaskiAyarlari &a) const;
    // Adds the code at the end or takes it out.
    void kanalDegistir(const QString &kod, const BaskiAyarlari &a);
    void gunSec(int gun) { gun_ = gun; }
    void temizle();

    // {1, 3, 7, 14, 30, the saved days, the current days}, each once, ascending.
    QList<int> gunSecenekleri(const BaskiAyarlari &a) const;
    // The channels to send: the offered ones in the server's order, then the codes it no longer
    // offers, so a saved code without a chip is kept.
    QList<QString> gonderilecekKanallar(const BaskiAyarlari &a) const;
    // Only what changed against the saved settings: none when nothing did.
    std::optional<QList<QString>> degisenKanallar(const BaskiAyarlari &a) const;
    std::optional<int> degisenGun(const BaskiAyarlari &a) const;

    // Saves what changed (nothing is sent for a clean card); the caller clears the edits after.
    QCoro::Task<> kaydet(BaskiIstemci &istemci, BaskiAyarlari a) const;

private:
    std::optional<QList<QString>> kanallar_;
    std::optional<int> gun_;
};

// The confirmation of the firm-wide switch: title, button, text, bullets, danger look.
struct FirmaAnahtarSorusu {
    QString baslik, dugme, metin;
    QList<QString> maddeler;
    bool tehlike = false;
};
FirmaAnahtarSorusu firmaAnahtarSorusu(bool acilacak, const BaskiAyarlari &a);

// The template the automatic screen shows: the service's last one, else the firm's default from
// the settings, else an empty map (the built-in default).
Json sablonSec(const OtomatikBaskiDurumu &durum, const std::optional<BaskiAyarlari> &ayarlar);
// The sample label: the service's last printed label, else one made from the first waiting order.
Json ornekEtiket(const OtomatikBaskiDurumu &durum, const std::optional<BekleyenSiparis> &siparis);
// "Standart · 100 × 150 mm"; "Varsayılan şablon · …" for an empty map.
QString sablonBasligi(const Json &sablon);

} // namespace tarvix
