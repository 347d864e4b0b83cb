#pragma once

#include <QtGlobal>

#include <chrono>
#include <functional>
#include <optional>

class QObject;

namespace tarvix {

class Kapsayici;
struct MobileUser;

// The user's cafe rights. They decide only what the client offers; the server checks every write
// itself.
struct KafeYetki {
    bool modul = false;      // the company has the cafe module
    bool gor = false;        // may open the cafe module
    bool garson = false;     // waiter
    bool mutfak = false;     // kitchen
    bool kasiyer = false;    // cashier
    bool yonetici = false;   // manage
    bool qrYonetici = false; // manage QR ordering
    bool raporlar = false;   // reports

    // Owners and super administrators hold everything; a user without granular rights nothing;
    // otherwise the module ("zelpa_kafem" or "kafe") and its permission words.
    static KafeYetki kullanicidan(const MobileUser *kullanici);

    bool operator==(const KafeYetki &) const = default;
};

// The cafe's fixed intervals.
struct KafeYoklamaAyari {
    std::chrono::milliseconds posAraligi{5000};
    std::chrono::milliseconds kdsAraligi{3000};
    std::chrono::milliseconds gizliAraligi{30000};
    std::chrono::milliseconds saatAraligi{1000};
    std::chrono::milliseconds yaziciAraligi{5000};
    int otomatikTekrar = 1;
    std::chrono::milliseconds tekrarGecikmesi{2000};
    std::chrono::milliseconds bekletmeSuresi{3000};
    std::chrono::milliseconds dakikaAraligi{30000};
};

// Who is signed in, as the cafe keys its per-user state: (0, 0) when nobody is.
struct KafeOturum {
    qint64 firmaId = 0;
    qint64 kullaniciId = 0;

    bool operator==(const KafeOturum &) const = default;
};

KafeOturum kafeOturumProvider(Kapsayici &kapsayici);
// Records who is signed in now in son, then calls yeniden (for as long as sahip lives) each time
// another user or company signs in on the container: the same one again changes nothing.
void kafeOturumuIzle(Kapsayici &kapsayici, QObject *sahip, std::optional<KafeOturum> &son,
                     std::function<void()> yeniden);
const KafeYoklamaAyari &kafeYoklamaProvider(Kapsayici &kapsayici);
// The rights of the user signed in now; all false when nobody is.
KafeYetki kafeYetkiProvider(Kapsayici &kapsayici);

} // namespace tarvix
