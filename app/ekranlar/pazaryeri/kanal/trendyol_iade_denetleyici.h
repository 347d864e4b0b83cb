#pragma once

// The logic of the Trendyol returns tab without a window, a channel tab with its filter
// (kanal_filtreli_sekme.h) over kListeYolu: the list's query (filter, search after a pause), the
// tab's one lock (a sync, a mark or an open label window at a time), the sync, and the mark of a
// rejected package as sent back. The mark goes on the module's uncertain-write flow with its
// pending file, one thing per claim: an open mark is read back or resent unchanged under its id, a
// changed one for the same claim waits until it is settled, and what a crash left open is taken up
// at the next start.

#include "app/ekranlar/pazaryeri/kanal/kanal_filtreli_sekme.h"
#include "app/ekranlar/pazaryeri/kanal/trendyol_iade_veri.h"

#include <QDate>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace tarvix {

class BekleyenYazmalar;
class Kapsayici;

class TrendyolIadeDenetleyici : public KanalFiltreliSekme {
    Q_OBJECT
public:
    static constexpr int kAramaBeklemeMs = 400;
    static inline const QString kListeYolu = QStringLiteral("/kanal-trendyol/iadeler");
    static inline const QString kSenkronYolu = QStringLiteral("/kanal-trendyol/iade/senkron");

    // bekleyen: the pending file, unset the signed-in user's file of the module; bugun: the day
    // the deadlines count from, unset this computer's.
    explicit TrendyolIadeDenetleyici(Kapsayici &oturum, QObject *ust = nullptr,
                                     std::shared_ptr<BekleyenYazmalar> bekleyen = {},
                                     std::function<QDate()> bugun = {});

    QList<TyIade> iadeler() const;
    QDate bugun() const;

    // A chip sets its filter (filtreSec); a tile sets its filter, or clears it when it is the
    // current one.
    void kutuDokun(const QString &anahtar);

    // Under the lock, none while another action runs. The sync reads the list again after a
    // success only; the mark reads it again whatever its outcome, so the band shows the server's
    // state.
    QCoro::Task<std::optional<KanalYazimSonucu>> senkron();
    QCoro::Task<std::optional<KanalYazimSonucu>> gonderildi(QString claimId, bool isaretle);

    // An open mark of the claim: whether it marks ("1") or unmarks; none when nothing is open.
    std::optional<bool> acikIsaret(const QString &claimId) const;
    // The open mark sent again, same body under the same id; and its read-back (the list read
    // for the claim: done when its state is the one sent, else it stays open to resend).
    QCoro::Task<std::optional<KanalYazimSonucu>> ayniyiGonder(QString claimId);
    QCoro::Task<std::optional<KanalYazimSonucu>> durumuSor(QString claimId);

protected:
    // A mark's record holds no path: it is always the mark's.
    KanalAkisi::Gonderim kayittanGonderim(const QString &anahtar, const Json &ek,
                                          const Json &govde) const override;
    // The claim read from the list: stored when its package is in the state the body asked for.
    KanalAkisi::Sonuclandirma geriOkuma(const QString &claimId) override;

private:
    std::function<QDate()> bugun_;
};

} // namespace tarvix
