#pragma once

// The records of an account's detail tabs: the strip (months, ageing, invoice counts), the
// statement, and the rows of the invoice and quote pages.

#include "app/ekranlar/cari/cari_veri.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>

#include <optional>

namespace tarvix {

struct CariAylik {
    QString etiket{};
    double borc = 0;
    double alacak = 0;

    static CariAylik json(const Json &m);
    bool operator==(const CariAylik &) const = default;
};

// The open balance by age.
struct CariYaslandirma {
    double gelmemis = 0;
    double g1_30 = 0;
    double g31_60 = 0;
    double g61_90 = 0;
    double g90Ustu = 0;
    double tarihsiz = 0;
    qint64 enEskiGun = 0;
    qint64 vadeGun = 0;
    double vadesiGecen = -1; // -1: the server did not give it

    static CariYaslandirma json(const Json &m);
    bool operator==(const CariYaslandirma &) const = default;
};

struct CariFaturaOzeti {
    qint64 satisAdet = 0;
    qint64 alisAdet = 0;
    qint64 iptalAdet = 0;
    qint64 gecersizAdet = 0;
    double satisToplam = 0;
    double alisToplam = 0;

    static CariFaturaOzeti json(const Json &m);
    bool operator==(const CariFaturaOzeti &) const = default;
};

struct CariSerit {
    QList<CariAylik> aylik{};
    CariYaslandirma yaslandirma{};
    std::optional<CariBakiyeOzet> bakiyeOzet{};
    CariFaturaOzeti faturaOzeti{};
    QString sonHareketTarihi{};

    static CariSerit json(const Json &m);
    bool operator==(const CariSerit &) const = default;
    // The top of the monthly chart: the largest debit or credit, at least 0.
    double grafikEnYuksek() const;
};

struct EkstreSatiri {
    QString tarih{};
    QString tur{};
    QString belgeNo{};
    QString aciklama{};
    QString kaynak{}; // "fatura", "hareket", "acilis" …
    double borc = 0;
    double alacak = 0;
    double bakiye = 0; // running balance after the row
    qint64 refId = 0;

    static EkstreSatiri json(const Json &m);
    // Only a movement entered on the account can be deleted from the statement.
    bool silinebilir() const;
};

struct CariEkstre {
    std::optional<CariBakiyeOzet> bakiyeOzet{};
    QList<EkstreSatiri> satirlar{};
    bool kesildi = false; // the row limit was reached: older rows are missing

    static CariEkstre json(const Json &m);
};

struct CariFatura {
    qint64 id = 0;
    QString yon = QStringLiteral("giden"); // "gelen" or "giden"
    QString faturaNo{};
    QString tarih{};
    QString paraBirimi = QStringLiteral("TRY");
    QString durumKodu{};
    QString durumEtiketi{};
    double tutar = 0;
    bool iptal = false;
    bool hesabaGirmez = false; // does not count in the balance
    bool odendi = false;
    qint64 odemeId = 0;
    QString odemeTarihi{};

    static CariFatura json(const Json &m);
    bool tlMi() const;
    bool odendiIsaretlenebilir() const;
};

struct CariTeklif {
    qint64 id = 0;
    QString teklifNo{};
    QString baslik{};
    QString tarih{};
    QString durum{};
    QString paraBirimi = QStringLiteral("TRY");
    double tutar = 0;
    bool tutarVar = false;

    static CariTeklif json(const Json &m);
};

} // namespace tarvix
