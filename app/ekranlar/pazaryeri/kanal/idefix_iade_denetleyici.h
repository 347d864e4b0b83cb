#pragma once

// The logic of the idefix returns tab without a window: the list's query (search after a pause,
// filter), the numbered reads of which only the latest counts, and the one lock of the tab under
// which every action runs to its end, reload included. The row writes that move money or stock
// ("teslim-alindi", "onayla", "depoya-al") and the full sync go on the module's uncertain-write
// flow with its pending file: an open one is resent only unchanged under its id, a changed write
// of the same row waits until it is settled, and what a crash left open is taken up at the next
// start. The windows' writes (a rejection, a new return) go plainly under a request id kept for
// the same input.

#include "app/ekranlar/pazaryeri/kanal/idefix_iade_veri.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_filtreli_sekme.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace tarvix {

class BekleyenYazmalar;
class Kapsayici;

// One body's send under the id the module's flow gives it, an open outcome carrying the returns'
// cause line and the write's advice (kanal_akisi.h); the questions' answers go the same way.
std::function<QCoro::Task<Json>(QString)> idfAkisGonderimi(const KanalIstemci &istemci, const QString &yol,
                                                           const Json &govde, const QString &oneri,
                                                           std::optional<std::chrono::milliseconds> alim);
// The open outcome's text of the idefix returns and questions: the cause line, then the advice.
QString idfBelirsizMetni(const std::exception_ptr &hata, const QString &oneri);

// A channel tab with its filter (kanal_filtreli_sekme.h) over "/kanal-idefix/iadeler", whose row
// writes settle when the list shows them carried out, and the waiting count as its badge.
class IdefixIadeDenetleyici : public KanalFiltreliSekme {
    Q_OBJECT
public:
    static inline const QString kTamamlandi = QStringLiteral("İşlem tamamlandı");

    // bekleyen: the pending file; unset, the signed-in user's file of the module.
    explicit IdefixIadeDenetleyici(Kapsayici &oturum, QObject *ust = nullptr,
                                   std::shared_ptr<BekleyenYazmalar> bekleyen = {});

    QList<IdfIade> iadeler() const;

    // One row write or the sync under the lock: none when another action runs. After a success or
    // an open outcome the list is read again before it ends; a row write the list shows carried
    // out is then settled as done. Nothing resends by itself.
    QCoro::Task<std::optional<KanalYazimSonucu>> yaz(IdfIadeYazimi yazim);
    // A window's write, the lock being the caller's: no reload.
    QCoro::Task<KanalYazimSonucu> pencereYaz(IdfIadeYazimi yazim);
    QCoro::Task<std::optional<KanalYazimSonucu>> ayniyiGonder(QString anahtar);

protected:
    bool listedeYapildi(const QString &anahtar, const QString &yol, const Json &govde) const override;

private:
    QCoro::Task<KanalYazimSonucu> isi(const IdfIadeYazimi &y);
};

} // namespace tarvix
