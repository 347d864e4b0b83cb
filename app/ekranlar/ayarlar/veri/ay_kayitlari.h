#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tarvix {

// One editable field of the company: its key in the server's answer and save, the label the form
// shows and the longest value the server takes.
struct AyFirmaAlani {
    QString anahtar;
    QString etiket;
    int enFazla = 0;
};

// The 21 editable company fields, in the order they are sent, read and checked.
const QList<AyFirmaAlani> &ayFirmaAlanlari();
// The field of that key; none for a key the table does not hold.
std::optional<AyFirmaAlani> ayFirmaAlani(const QString &anahtar);

// A country the company may choose.
struct AyUlke {
    QString kod; // upper-case
    QString ad;
    QString tel; // the dialling code without "+", may be empty

    static std::optional<AyUlke> json(const Json &j);
    // "Türkiye (+90)", or the name alone without a dialling code.
    QString etiket() const;
};

// The company's profile: its numbers and the 21 field values, trimmed (empty when absent).
struct AyFirmaProfili {
    qint64 firmaNo = 0;
    QString firmaUid;
    QString logo;
    QHash<QString, QString> degerler;

    static AyFirmaProfili json(const Json &j);
    QString deger(const QString &anahtar) const { return degerler.value(anahtar); }
    // The company's identity shown to the user: its uid, else its number, else empty.
    QString kimlik() const;
    QString ad() const { return deger(QStringLiteral("name")); }
};

// What the company screen shows: the profile, the saved logo, whether the user may edit, the
// countries and the logo rule.
struct AyFirmaGorunumu {
    static constexpr qint64 kLogoVarsayilanBayt = 2097152;

    AyFirmaProfili profil;
    QString logoUrl;
    bool duzenleyebilir = false;
    QList<AyUlke> ulkeler;
    qint64 logoEnFazlaBayt = kLogoVarsayilanBayt;
    QStringList logoUzantilari;

    static AyFirmaGorunumu json(const Json &j);
    bool logoVar() const { return !logoUrl.isEmpty() || !profil.logo.isEmpty(); }
    // The size limit for people: "2 MB", "1,5 MB".
    QString logoSiniriMetni() const;
};

// One user group.
struct AyGrup {
    qint64 id = 0;
    QString ad;
    QString aciklama;
    qint64 kullaniciSayisi = 0;
    bool sistem = false;

    static AyGrup json(const Json &j);
};

} // namespace tarvix
