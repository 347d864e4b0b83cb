#pragma once

// The choices and facts the account form, the dialogs and the delete window need: form options,
// classifications, the movement dictionary, what blocks a delete, and the taxpayer lookup (its
// record, MukellefBilgisi, is the account lookups' that other modules use too).

#include "app/ekranlar/cari/cari_veri.h"
#include "app/ekranlar/ortak/cari_kaynagi.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace tarvix {

struct CariSecenek {
    QString kod{}; // stored and sent
    QString ad{};  // shown

    bool operator==(const CariSecenek &) const = default;
};

// A cash, bank or POS account of the company.
struct FinansHesabi {
    qint64 id = 0;
    QString ad{};
    QString tur{};
    bool varsayilan = false;

    static FinansHesabi json(const Json &m);
    // "Ana Kasa · Kasa"; the name alone without a kind.
    QString etiket() const;
};

struct SiniflandirmaSatiri {
    qint64 id = 0;
    int tip = 1; // the slot, 1 or 2
    QString baslik{};
    bool genel = false; // system-wide: no company may change it
    bool duzenlenebilir = true;

    // yuva: the slot of the list the row came in, used when the row has no "tip".
    static SiniflandirmaSatiri json(const Json &m, int yuva);
};

struct SiniflandirmaListesi {
    QList<SiniflandirmaSatiri> tip1{};
    QList<SiniflandirmaSatiri> tip2{};

    static SiniflandirmaListesi json(const Json &m);
};

struct CariFormSecenekleri {
    QList<CariSecenek> tipler{};
    QList<CariSecenek> paraBirimleri{};
    SiniflandirmaListesi siniflandirma{};
    QList<CariRef> kullanicilar{};
    QList<FinansHesabi> finansHesaplari{}; // empty unless hesapYetkisi
    bool hesapYetkisi = false;
    bool efaturaSorguAktif = false;

    static CariFormSecenekleri json(const Json &m);
};

struct HareketTuru {
    QString kod{};
    QString etiket{};
    QString yon{}; // "alacak" or "borc", as the server writes it
    bool hesabaIslenir = false;

    static HareketTuru json(const Json &m);
    bool operator==(const HareketTuru &) const = default;
};

struct HareketSozlugu {
    QList<HareketTuru> turler{};
    QStringList odemeYontemleri{};

    static HareketSozlugu json(const Json &m);
    // Exact match of the code; none when absent.
    std::optional<HareketTuru> tur(const QString &kod) const;
};

// What stands in the way of deleting an account for good.
struct SilmeEngelleri {
    bool pasif = false;
    bool silinebilir = false;
    qint64 fatura = 0;
    qint64 hareket = 0;
    qint64 teklif = 0;
    QList<std::pair<QString, qint64>> diger{}; // table key → count, counts of 1 or more
    QStringList nedenler{};

    static SilmeEngelleri oku(const Json &m);
    bool engelVar() const;
    // One line per blocker, for the confirmation.
    QStringList maddeler() const;
};

} // namespace tarvix
