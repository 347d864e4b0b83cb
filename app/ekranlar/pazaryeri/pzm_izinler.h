#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <optional>

namespace tarvix {

class Kapsayici;
struct MobileUser;

// What the signed-in user may see and do in the marketplace hub. First from the user's rights; an
// "izinler" block of a hub answer overrides it key by key for the records read from that answer.
// All false: nobody is signed in.
struct PzmIzinler {
    bool goruntule = false;        // "marketplace.view"
    bool siparisGoruntule = false; // "orders.view"
    bool siparisDuzenle = false;   // "orders.edit": pull orders, İşleme Al, labels
    bool pazaryeriDuzenle = false; // "marketplace.edit": product edits, question answers, imports
    bool karGor = false;           // "marketplace.finance": profit and cost
    bool faturaKes = false;        // "invoices.create"
    bool sahip = false;            // owner or super administrator
    bool sunucudan = false;        // read from a server block

    // The record of a signed-in user (none: all false). The profit right comes with the owner's
    // or super administrator's flag, else only from a granular list; the other five follow can().
    static PzmIzinler oturumdan(const MobileUser *kullanici);
    // A server block over a base: every key present is read as a flag, an absent one keeps the
    // base's value; an empty block gives the base unchanged.
    static PzmIzinler json(const Json &blok, const PzmIzinler &temel);

    bool operator==(const PzmIzinler &) const = default;
};

// The answer's "izinler" object over the base, or none when it has none.
std::optional<PzmIzinler> pzmIzinOku(const Json &yanit, const PzmIzinler &temel);

// The session's hub rights, following its signed-in user; a right the server refused in this
// sign-in (the session's YetkiReddi) counts as not held. Told only when a flag really changes.
class PzmOturumIzinleri : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;
    explicit PzmOturumIzinleri(Kapsayici &kapsayici);

    const PzmIzinler &izinler() const { return izinler_; }
    void ayarla(const PzmIzinler &izinler);

    // The record without the rights of the keys refused.
    static PzmIzinler reddedilmeden(PzmIzinler izinler, const QSet<QString> &reddedilen);

Q_SIGNALS:
    void degisti();

private:
    void hesapla();

    Kapsayici *kapsayici_;
    PzmIzinler izinler_;
};

PzmOturumIzinleri &pzmOturumIzinleriProvider(Kapsayici &kapsayici);

} // namespace tarvix
