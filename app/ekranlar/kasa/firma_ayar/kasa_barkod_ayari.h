#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace tarvix {

// The company's barcode-label settings (kind "barkod"): every value a text. The form holds the
// texts of its fields by key; the logo path is only shown, never sent.
struct KasaBarkodAyari {
    static const QStringList kStiller;  // "standart", "fiyatli", "logolu", "logoweb"
    static const QStringList kOlculer;  // "genislik", "yukseklik", "barkod_h", "font_boyut"
    static const QStringList kKonumlar; // "left", "center", "right"

    // "kasa_barkod_" + stil + "_" + olcu, "kasa_barkod_web_sitesi", "kasa_barkod_web_font_boyut",
    // "kasa_barkod_logo_genislik": the field texts.
    QMap<QString, QString> alanlar;
    QMap<QString, bool> aktif; // by style
    QString konum = QStringLiteral("center");
    QString logoYolu;

    static QString olcuAnahtari(const QString &stil, const QString &olcu);
    static QString stilEtiketi(const QString &stil);
    static QString olcuEtiketi(const QString &olcu);

    static KasaBarkodAyari json(const Json &ayarlar);
    // The trimmed text of every field, "aktif" as "1"/"0", the position; never the logo path.
    Json toJson() const;

    QString alan(const QString &anahtar) const { return alanlar.value(anahtar); }
};

// The sizes of the label preview of one style, from its field texts: parsed as decimals, the
// default when they do not parse, then clamped.
struct KasaEtiketOlcusu {
    double genislikMm = 58;
    double yukseklikMm = 30;
    double barkodMm = 12;
    double yazi = 8;

    static KasaEtiketOlcusu ayardan(const KasaBarkodAyari &ayar, const QString &stil);
};

} // namespace tarvix
