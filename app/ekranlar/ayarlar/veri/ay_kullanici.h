#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <QString>

#include <optional>

namespace tarvix {

// One user of the company's user list, read leniently: texts trimmed, a missing value empty, the
// group and department ids none unless they read as whole numbers of 1 or more.
struct AyKullanici {
    qint64 id = 0;
    QString ad;
    QString soyad;
    QString eposta;
    QString durum = QStringLiteral("active");
    QString grupAdi;
    QString kullaniciKodu; // "Kullanıcı ID"
    QString sicilNo;
    QString departmanAdi;
    QString sonGiris; // the server's date-time text
    bool sahip = false;
    std::optional<qint64> grupId;
    std::optional<qint64> departmanId;

    static AyKullanici json(const Json &j);
    // First and last name, trimmed; empty when both are.
    QString adSoyad() const;
    bool aktif() const { return durum == QLatin1String("active"); }
    // Whether the Turkish-lower-cased "name surname user-id e-mail" holds the trimmed query; an
    // empty query matches everyone.
    bool eslesir(const QString &sorgu) const;
};

} // namespace tarvix
