#pragma once

// One page of the account list, the summary of all accounts, and one page of an account's
// invoices or quotes.

#include "app/core/tr_okuyucular.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QList>
#include <QString>

#include <algorithm>

namespace tarvix {

// One account of the list.
struct CariSatiri {
    Json ham = Json::object();
    qint64 id = 0;
    QString baslik{};
    QString unvan{};
    QString cariTipi = QStringLiteral("musteri");
    QString cariKodu{};
    QString telefon{};
    QString eposta{};
    QString vergiNo{};
    double bakiye = 0;
    bool aktif = true;
    qint64 pasifFatura30g = 0;

    static CariSatiri json(const Json &m);
    // The display name; "—" when it has none.
    QString ad() const;
    // The title as a second line, when it is not the display name already.
    QString altUnvan() const;
};

struct CariListe {
    QList<CariSatiri> satirlar{};
    int sayfa = 1;
    qint64 toplam = 0;
    int sayfaBoyutu = 25;
    int sayfaSayisi = 1;

    // sayfaBoyutu: the page size asked for, used when the answer gives none.
    static CariListe json(const Json &m, int sayfaBoyutu);
};

// The counts and totals of the list's summary cards.
struct CariOzet {
    qint64 toplam = 0;
    qint64 aktif = 0;
    qint64 pasif = 0;
    qint64 musteri = 0;
    qint64 tedarikci = 0;
    qint64 herIkisi = 0;
    double net = 0;
    double alacak = 0;
    double borc = 0;
    bool bakiyeVar = false; // the server sent at least one of the amounts

    static CariOzet json(const Json &m);
    // The active share in whole percent, halves away from zero.
    int aktifYuzde() const;
};

// One page of an account's invoices or quotes; T has `static T json(const Json &)`.
template <typename T> struct CariSayfa {
    QList<T> satirlar{};
    int sayfa = 1;
    qint64 toplam = 0;
    int sayfaBoyutu = 20;

    static CariSayfa json(const Json &m) {
        CariSayfa s;
        for (const Json &e : crL(azAlan(m, "items")))
            s.satirlar << T::json(e);
        s.sayfa = azSayfa(azAlan(m, "sayfa"));
        s.toplam = m.is_object() && m.contains("toplam") ? crI(m["toplam"]) : s.satirlar.size();
        const qint64 boyut = crI(azAlan(m, "sayfa_boyutu"));
        s.sayfaBoyutu = boyut >= 1 ? int(std::min<qint64>(boyut, 1'000'000)) : 20;
        return s;
    }
};

} // namespace tarvix
