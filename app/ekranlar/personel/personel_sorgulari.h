#pragma once

// The staff lists' queries: what each sends and how equal queries share one cached load.

#include "app/tarvix_shared/core/utils/rota_parcalari.h"

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace tarvix {

using PrSorgu = QList<std::pair<QString, QString>>;

// The employee list's query. An empty durum is every person ("tumu").
struct PersonelSorgusu {
    QString q;
    QString durum = QStringLiteral("aktif");
    qint64 departmanId = 0;
    qint64 pozisyonId = 0;
    int sayfa = 1;

    // The fields to replace; an empty text or 0 given clears a filter. Every copy starts again on
    // page 1 unless a page is given.
    struct Degisim {
        std::optional<QString> q{}, durum{};
        std::optional<qint64> departmanId{}, pozisyonId{};
        std::optional<int> sayfa{};
    };
    PersonelSorgusu kopya(const Degisim &d) const;
    // Of the staff list's route: "durum" missing is the active staff, "tumu" or empty everyone.
    static PersonelSorgusu rotadan(const RotaParametreleri &sorgu);

    // The GET query: the server counts pages from 0, so page 1 sends none.
    PrSorgu sorgu() const;
    bool operator==(const PersonelSorgusu &) const = default;
};
size_t qHash(const PersonelSorgusu &s, size_t tohum = 0);

// One record type's query.
struct PrKayitSorgusu {
    QString tur;
    QString durum;
    QString bas;
    QString bit;
    QString q;
    qint64 personelId = 0;
    int sayfa = 1;

    // As for the staff list; the type never changes.
    struct Degisim {
        std::optional<QString> durum{}, bas{}, bit{}, q{};
        std::optional<qint64> personelId{};
        std::optional<int> sayfa{};
    };
    PrKayitSorgusu kopya(const Degisim &d) const;
    // The type's screen's route: "durum", "bas", "bit", "q" and "personel_id", on page 1.
    static PrKayitSorgusu rotadan(const QString &tur, const RotaParametreleri &sorgu);

    PrSorgu sorgu() const;
    bool operator==(const PrKayitSorgusu &) const = default;
};
size_t qHash(const PrKayitSorgusu &s, size_t tohum = 0);

// The records calendar's query: its days and type keys, in their order.
struct TakvimSorgusu {
    QString bas;
    QString bit;
    QStringList turler;

    PrSorgu sorgu() const;
    bool operator==(const TakvimSorgusu &o) const {
        return bas == o.bas && bit == o.bit && turler.join(u',') == o.turler.join(u',');
    }
};
size_t qHash(const TakvimSorgusu &s, size_t tohum = 0);

} // namespace tarvix
