#pragma once

// The marketplace expenses of a period as the server figures them: each marketplace's incoming
// invoices, net expense, turnover and categories, its advertising with the effective source, the
// match suggestions and the advertising spends entered or pasted. Read leniently; no widgets.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace tarvix {

struct PgPazaryeri {
    QString ad;
    QList<std::pair<QString, double>> kategoriler; // in the answer's order
    double gelen = 0;                              // incoming invoice base
    double gider = 0;                              // net expense
    std::optional<double> ciro;
    double reklamFatura = 0;
    double reklamHarcama = 0;
    double reklamEtkin = 0;
    bool harcamaEtkin = false; // "etkin_kaynak" "harcama"

    static PgPazaryeri json(const Json &o);
    double kategori(const QString &anahtar) const;
};

struct PgOneri {
    qint64 cariId = 0;
    QString ad;
    QString pazaryeri;
    static PgOneri json(const Json &o);
};

struct PgHarcama {
    qint64 id = 0;
    QString tarih, pazaryeri, kampanya, aciklama, kaynak, aktarimGrup;
    double tutar = 0;
    bool baskaModulden = false; // "modul_aktarim" present and not null: not deleted here

    static PgHarcama json(const Json &o);
    // The import it belongs to when it came from a spreadsheet, else "".
    QString excelGrubu() const;
    // The campaign and the description, the non-empty ones joined by " · ".
    QString metin() const;
    bool operator==(const PgHarcama &) const = default;
};

struct PgGiderVerisi {
    QString bas, bit;
    bool yazabilir = false; // only the boolean true
    QList<std::pair<QString, QString>> kategoriAdlari;
    QStringList giderDisi;
    QList<PgPazaryeri> pazaryerleri;
    QList<PgOneri> oneriler;
    QList<PgHarcama> harcamalar;
    QList<std::pair<QString, QString>> pazaryeriAdlari;

    static PgGiderVerisi json(const Json &veri);
    // The categories that get a column: in "kategori_adlari" order, not in "gider_disi", with a
    // non-zero amount at some marketplace.
    QList<std::pair<QString, QString>> kategoriSutunlari() const;
    double toplamGelen() const;
    double toplamGider() const;
    double toplamCiro() const;
    // A marketplace key's name, or the key itself.
    QString pazaryeriAdi(const QString &anahtar) const;
};

} // namespace tarvix
