#pragma once

#include "demo_sunucu/demo_json.h"

#include <QString>
#include <QStringList>

#include <map>

namespace tarvix::demo {

// The demo data in memory: every *.json file under the data folder, keyed by its path
// relative to the folder without the extension ("firma", "kasa/urunler"). Writes change
// memory only, so every start begins from the files again.
class DemoVeri {
public:
    // Replaces what is held with the files of the folder. Fails on a missing folder or a file
    // that is not JSON; the message names the file.
    bool yukle(const QString &dizin, QString *hata = nullptr);

    // The document of that name; a missing one is created as null, so a module can start a
    // document of its own.
    Json &belge(const QString &ad);
    // A missing document reads as null.
    const Json &belge(const QString &ad) const;
    bool belgeVar(const QString &ad) const;
    QStringList belgeAdlari() const;

    // The element of an array document whose "id" equals id; nullptr when there is none.
    Json *kayit(const QString &belgeAdi, const Json &id);
    const Json *kayit(const QString &belgeAdi, const Json &id) const;

    // A user of "kullanicilar".
    Json *kullanici(qint64 id) { return kayit(QStringLiteral("kullanicilar"), Json(id)); }
    const Json *kullanici(qint64 id) const { return kayit(QStringLiteral("kullanicilar"), Json(id)); }
    // The first user of "kullanicilar" with that e-mail address (letter case ignored).
    const Json *kullaniciEpostayla(const QString &eposta) const;

    const QString &dizin() const { return dizin_; }

private:
    std::map<QString, Json> belgeler_; // std::map: references handed out stay valid on insert
    QString dizin_;
};

// A user record as it may be shown: without "password".
Json parolasizKullanici(Json kayit);

} // namespace tarvix::demo
