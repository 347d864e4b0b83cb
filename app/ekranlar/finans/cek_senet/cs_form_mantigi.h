#pragma once

// What the cheque form and the status window decide without a widget: their values, the lock of
// a record past its first status, the checks (field errors by body key), the bodies (an edit sends
// only the changed keys), the account a step uses and the effect lines the user reads first.

#include "app/ekranlar/finans/cek_senet/cs_durum.h"
#include "app/ekranlar/finans/cek_senet/cs_veri.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace tarvix {

struct CsFormDegerleri {
    QString tur = QStringLiteral("cek");
    QString yon = QStringLiteral("alinan");
    QString tutarMetni{};
    std::optional<QDate> vade{};
    std::optional<QDate> duzenleme{};
    QString belgeNo{}, bankaAdi{}, kesideci{}, aciklama{};
    qint64 cariId = 0;
    QString cariAdi{};
    // The user's "Cari deftere işle" choice; none while untouched.
    std::optional<bool> defterSecimi{};
    QDate islemTarihi{};

    static CsFormDegerleri yeni(const QString &yon, const QDate &bugun);
    static CsFormDegerleri kayittan(const CekSenet &kayit, const QDate &bugun);
    bool operator==(const CsFormDegerleri &) const = default;
};

// The customer right a ledger posting needs: only from loaded options, and never once the server
// refused it in this sign-in.
bool csCariHakki(const std::optional<CsFormSecenekleri> &secenekler, bool reddedildi);

// A record past its direction's first status, or under another accounting model.
bool csKilitli(const std::optional<CekSenet> &kayit);
// The effective ledger choice: the user's, else the customer right; never without the right.
bool csDefterIsle(const CsFormDegerleri &d, bool cariHakki);
QMap<QString, QString> csFormDenetle(const CsFormDegerleri &d);
// The body without "istek_anahtari" (the writer adds it to a new record's).
Json csFormGovdesi(const CsFormDegerleri &d, const std::optional<CekSenet> &kayit, bool cariHakki);
QStringList csFormEtkileri(const CsFormDegerleri &d, const std::optional<CekSenet> &kayit, bool cariHakki);
QString csFormBasligi(const std::optional<CekSenet> &kayit);

struct CsDurumDegerleri {
    QDate islemTarihi{};
    std::optional<qint64> secilenHesap{}; // the user's pick, 0 included
    bool defter = true;
    qint64 ciroId = 0;
    QString ciroAdi{};
    QString aciklama{};
    bool operator==(const CsDurumDegerleri &) const = default;
};

qint64 csSeciliHesap(const CsGecis &g, const CekSenet &kayit, const std::optional<CsFormSecenekleri> &s,
                     const CsDurumDegerleri &d);
Json csDurumGovdesi(const CsGecis &g, const CekSenet &kayit, const std::optional<CsFormSecenekleri> &s,
                    const CsDurumDegerleri &d, bool cariHakki);
QStringList csDurumEtkileri(const CsGecis &g, const CsDurumDegerleri &d);
// The notice of a step that went through.
QString csDurumBildirimi(const CsDurumSonucu &sonuc, const QString &hedef);

} // namespace tarvix
