#pragma once

// The staff lists' queries: what each sends and how equal queries share one cached load.

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringList>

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

    // The GET query: the server counts pages from 0, so page 1 sends none.
    PrSorgu sorgu() const;
    bool operator==(const PersonelSorgusu &) const = default;
};
size_t qHash(const PersonelSorgusu &s, size_t tohum = 0);

// One record type's query.
struct KayitSorgusu {
    QString tur;
    QString durum;
    QString bas;
    QString bit;
    QString q;
    qint64 personelId = 0;
    int sayfa = 1;

    PrSorgu sorgu() const;
    bool operator==(const KayitSorgusu &) const = default;
};
size_t qHash(const KayitSorgusu &s, size_t tohum = 0);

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
