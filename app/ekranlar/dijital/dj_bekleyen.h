#pragma once

#include "app/ekranlar/ortak/yazma_akisi_temeli.h"

#include <QDateTime>

#include <memory>

namespace tarvix {

class BekleyenYazmalar;
class Kapsayici;

// The agency's pending writes of the signed-in user and company, one file made once per session
// and handed to every agency write flow before its first write; none while nobody is signed in.
class DijitalBekleyenler {
public:
    static constexpr bool kOturumaAit = true;

    explicit DijitalBekleyenler(Kapsayici &oturum);
    const std::shared_ptr<BekleyenYazmalar> &dosya() const { return dosya_; }
    // When the session's file was first asked for: a record put before then is an earlier run's.
    const QDateTime &acilis() const { return acilis_; }

private:
    std::shared_ptr<BekleyenYazmalar> dosya_;
    QDateTime acilis_ = QDateTime::currentDateTimeUtc();
};

std::shared_ptr<BekleyenYazmalar> dijitalBekleyenYazmalar(Kapsayici &oturum);

// The settings of every agency write flow: an open outcome waits for the user (no resend by
// itself); the request id makes the user's repeat harmless. olusturur: the flow makes new records
// (a new payment, agreement, campaign, client), so one found stored is never made again.
YazmaAkisiAyari dijitalAkisAyari(bool olusturur = false);

} // namespace tarvix
