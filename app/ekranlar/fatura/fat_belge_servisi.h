#pragma once

// The one way the invoice screens get a document: from this computer's cache when a sound copy
// of the same version is there, otherwise downloaded, checked and stored. And the cache's upkeep:
// the hourly sweep while invoice screens are shown, and the deletion of a company's folder when
// its user signs out or someone else signs in.

#include "app/ekranlar/fatura/fat_belge_deposu.h"

#include <QDateTime>
#include <QObject>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace tarvix {

class FatIstemci;
class HttpIptal;
class Kapsayici;
struct AuthState;

// The document service of a session: its client, the store and the signed-in user's company (0
// while nobody is signed in), read at each call.
class FatBelgeServisi {
public:
    static constexpr bool kOturumaAit = true;
    static inline const QString kPdfDegil =
        QStringLiteral("Sunucudan geçerli bir PDF gelmedi. Biraz sonra yeniden deneyin.");

    explicit FatBelgeServisi(Kapsayici &oturum);
    FatBelgeServisi(FatIstemci &istemci, FatBelgeDeposu depo, std::function<qint64()> firma);

    // ad: the invoice number, for the offered file name. A PDF that does not begin as one is
    // refused (FatHata, invalid response) and nothing is stored; a failed store leaves yol empty.
    QCoro::Task<FatBelge> getir(qint64 id, QString format, QString anahtar, QString ad,
                                std::shared_ptr<HttpIptal> iptal = {});
    bool onbellekte(qint64 id, const QString &format, const QString &anahtar) const;

    const FatBelgeDeposu &depo() const { return depo_; }
    qint64 firmaId() const { return firma_ ? firma_() : 0; }

private:
    FatIstemci &istemci_;
    FatBelgeDeposu depo_;
    std::function<qint64()> firma_;
};

FatBelgeServisi &fatBelgeServisiProvider(Kapsayici &oturum);

// The cache's upkeep, one for the process, made by the first invoice screen and kept: it watches
// who is signed in and deletes the company's folder when that user signs out, another user signs
// in or the company changes; sweeps at most once an hour (a clock set back sweeps at once).
class FatBelgeBakimi : public QObject {
    Q_OBJECT
public:
    using Saat = std::function<QDateTime()>;

    explicit FatBelgeBakimi(Kapsayici &surec);
    FatBelgeBakimi(FatBelgeDeposu depo, const AuthState &durum);

    // An invoice screen was built: sweeps for the signed-in company when the hour has passed.
    // True when it swept.
    bool supurGerekirse();
    // The signed-in state now (AuthNotifier::degisti).
    void oturumDegisti(const AuthState &durum);
    void saatAyarla(Saat saat) { saat_ = std::move(saat); }
    const FatBelgeDeposu &depo() const { return depo_; }

private:
    using Cift = std::pair<qint64, qint64>; // user, company
    static std::optional<Cift> cift(const AuthState &durum);

    FatBelgeDeposu depo_;
    std::optional<Cift> oturum_;
    std::optional<QDateTime> sonSupurme_;
    Saat saat_;
};

FatBelgeBakimi &fatBelgeBakimi(Kapsayici &kapsayici);

} // namespace tarvix
