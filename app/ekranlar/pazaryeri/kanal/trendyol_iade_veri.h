#pragma once

// What the Trendyol returns tab reads and sends, without a window: the claims, their items and
// the rejected package read leniently, the state colours, the filters, the rejected-package
// band's texts and tones (the deadline counted against a given day), the rejection note, an
// item's reason lines, and the mark's body and confirmation.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace tarvix {

// One returned item of a claim.
struct TyIadeKalemi {
    QString grup, durumEtiket, durum, baslik, barkod, sku, gorselUrl;
    std::optional<double> tutar; // only when the key is present and not null
    QString musteriSebep, tySebep, musteriNot, tyNot;
    static TyIadeKalemi fromJson(const Json &j);
};

// The package Trendyol rejected, to go back to the customer.
struct TyRedPaket {
    bool geriGonder = true; // set unless the JSON value false
    bool gonderildi = false;
    QString sonGun, gonderimZaman, gonderen, kargoFirma, takipNo, etiketZaman;
    qint64 kalemSayisi = 0;
    static TyRedPaket fromJson(const Json &j);
    // Sending back is asked and the package is not marked yet.
    bool islemGerekli() const { return geriGonder && !gonderildi; }
};

// One return claim pulled from Trendyol.
struct TyIade {
    QString claimId, siparisNo, musteriAd, claimTarihi, kargoFirma, kargoTakipNo;
    bool bekleyen = false;
    double toplam = 0;
    std::optional<TyRedPaket> redPaket; // only when "red_paket" is an object
    QList<TyIadeKalemi> kalemler;
    static TyIade fromJson(const Json &j);
};

// The state label's colour by the item's group; grey for "kapali" and anything unknown.
quint32 tyGrupRengi(const QString &grup);

// The filter keys with their chip labels, all ("") first.
QList<std::pair<QString, QString>> tyIadeFiltreleri();

// A tone of the band's pieces: red (act now), amber (time left), green (done).
enum class TyTon { kirmizi, amber, yesil };

// The rejected-package band as shown on a given day.
struct TyRedBant {
    TyTon ton = TyTon::kirmizi; // the band's colour
    QString baslik;
    // The deadline label, only while the package needs action and "son_gun" reads as a date.
    QString sonGunMetni;
    TyTon sonGunTonu = TyTon::kirmizi;
    // The marking time and who marked it, when marked.
    QString gonderimMetni;
};
// acikIsaret: a mark (true) or unmark (false) whose outcome is open; the band then says so, in
// amber, and shows neither state as done.
TyRedBant tyRedBant(const TyRedPaket &p, const QDate &bugun, std::optional<bool> acikIsaret = std::nullopt);
// The date a text begins with ("yyyy-MM-dd"), invalid when it reads as none.
QDate tyTarihOku(const QString &metin);
// "n gün gecikti", "bugün" or "n gün kaldı" from the deadline's date minus today's.
QString tyGunSayisi(const QDate &sonGun, const QDate &bugun);

// Trendyol's rejection note of the first rejected item that has one, its line breaks turned into
// blanks; empty when none.
QString tyRedNotu(const QList<TyIadeKalemi> &kalemler);
// An item's reason lines: the customer's, Trendyol's and the customer's note (in quotation
// marks), each only when not empty and the latter two when they differ from the customer's.
QStringList tySebepSatirlari(const TyIadeKalemi &k);
// The item's grey line: barcode, stock code and amount.
QString tyKalemAlti(const TyIadeKalemi &k);

// The mark's path, body ("1" to mark, "0" to unmark), confirmation bullets and the thing it
// changes on the uncertain-write flow.
inline const QString kTyGonderildiYolu = QStringLiteral("/kanal-trendyol/iade/red-gonderildi");
Json tyGonderildiGovdesi(const QString &claimId, bool gonderildi);
QStringList tyGonderildiMaddeleri(const QString &takipNo);

} // namespace tarvix
