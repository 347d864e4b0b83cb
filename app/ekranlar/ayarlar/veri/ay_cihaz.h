#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <utility>

namespace tarvix {

// One connection of a device to the company: the app, the browser extension, the printer agent
// or another kind the server names. Ids repeat across kinds, so the screen keys it by "kind:id".
struct AyCihaz {
    QString tur;
    qint64 id = 0;
    QString cihaz;
    QString platform;
    QString detay;
    QString durum = QStringLiteral("aktif");
    QString sonGorulme; // the server's date-time text
    QString sonIp;
    QString kullanici;
    QString eposta;
    bool buCihaz = false; // the connection this program is signed in with

    static AyCihaz json(const Json &j);
    QString anahtar() const { return tur + u':' + QString::number(id); }
    // An app connection from a desktop system.
    bool masaustu() const;
    // Active and seen within the last ten minutes before simdi.
    bool simdiAktif(const QDateTime &simdi) const;
    // The Turkish-folded device, detail, user, e-mail and IP hold the trimmed query.
    bool eslesir(const QString &sorgu) const;
};

struct AyCihazListesi {
    QList<AyCihaz> baglantilar;
    QHash<QString, qint64> aktifSayilar;       // by kind
    QList<std::pair<QString, QString>> turler; // (code, name); the three known kinds when none came

    static AyCihazListesi json(const Json &j);
    QString turAdi(const QString &kod) const;
};

} // namespace tarvix
