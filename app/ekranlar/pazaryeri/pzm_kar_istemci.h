#pragma once

// The profit board's one read: GET "/pazaryeri/kar-panosu" ("ay" only when given), a 45 s answer
// limit, under the hub's read-retry rule. Only an object saying "success" true is a board.

#include "app/ekranlar/pazaryeri/pzm_istemci.h"
#include "app/ekranlar/pazaryeri/pzm_kar.h"

#include <QString>

#include <qcoro/qcorotask.h>

namespace tarvix {

class KpIstemci {
public:
    static constexpr bool kOturumaAit = true;
    static constexpr std::chrono::milliseconds kSure{45000};

    explicit KpIstemci(Kapsayici &oturum);
    explicit KpIstemci(PzmIstemci istemci, PzmBekleme bekle = pzmTekrarBekle)
        : istemci_(std::move(istemci)), bekle_(std::move(bekle)) {}

    QCoro::Task<KpPano> pano(QString ay) const;

private:
    static QCoro::Task<KpPano> _birKez(PzmIstemci istemci, QString ay);
    PzmIstemci istemci_;
    PzmBekleme bekle_;
};

KpIstemci &kpIstemciProvider(Kapsayici &oturum);

} // namespace tarvix
