#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

namespace tarvix {

class Kapsayici;

// An account another module may put on its record (the cafe's on-account line).
struct CariAday {
    qint64 id = 0;
    QString ad{};

    bool operator==(const CariAday &) const = default;
};

// The taxpayer registry's answer for a tax or identity number; every field may be empty.
struct MukellefBilgisi {
    QString baslik{};
    QString unvan{};
    QString eposta{};
    QString adres{};
    QString vergiDairesi{};

    static MukellefBilgisi json(const Json &m);
    bool bos() const;
};

// The account lookups another module uses without linking the account module: the account
// module puts the session's source in place (its registration's oturumHizmetleri), a test its
// own. Without one every call fails with kYok, a text fit to show.
class CariKaynagi {
public:
    static constexpr bool kOturumaAit = true;
    static inline const QString kYok = QStringLiteral("Cari hesaplar bu oturumda kullanılamıyor.");

    // Active accounts whose name, title or code holds the text, at most enFazla, in the order the
    // account list gives them.
    using Arama = std::function<QCoro::Task<QList<CariAday>>(QString metin, int enFazla)>;
    // The taxpayer registry's record of a tax or identity number.
    using MukellefSorgusu = std::function<QCoro::Task<MukellefBilgisi>(QString numara)>;

    CariKaynagi() = default;
    CariKaynagi(Arama ara, MukellefSorgusu mukellef) : ara_(std::move(ara)), mukellef_(std::move(mukellef)) {}

    bool var() const { return bool(ara_); }
    // The calls touch the source only until their first wait.
    QCoro::Task<QList<CariAday>> ara(QString metin, int enFazla) const;
    QCoro::Task<MukellefBilgisi> mukellef(QString numara) const;

private:
    Arama ara_;
    MukellefSorgusu mukellef_;
};

// The session's account source.
CariKaynagi &cariKaynagi(Kapsayici &oturum);

} // namespace tarvix
