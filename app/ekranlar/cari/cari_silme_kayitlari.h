#pragma once

// A movement's deletion left open in the pending file ("cari-hareket:<movement>:sil") is settled
// by what later reads of its account show, not only by the read-back of its own press: once the
// deletion went through, the statement no longer lists the row, so there is nothing left to
// press and the record would otherwise stay for good.

#include "app/ekranlar/cari/cari_liste_veri.h"
#include "app/ekranlar/cari/cari_sekme_veri.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

namespace tarvix {

class Kapsayici;

QString cariSilmeAnahtari(qint64 hareketId);
// What the record keeps beside its body for the later reads: the account whose statement lists
// the movement and, for a paid mark taken back, the invoice it settled (0: none).
Json cariSilmeEki(qint64 cariId, qint64 faturaId);

// Whether the statement lists the movement as one that can be deleted; none when it does not
// and was cut short by its row limit (the movement may be among the rows left out).
std::optional<bool> cariEkstredeHareketVar(const CariEkstre &ekstre, qint64 hareketId);

// The account's fresh statement settles as stored the open deletions of its movements that it
// no longer lists; a movement still listed, or a statement cut short, keeps its record open.
void cariSilmeleriSonuclandir(Kapsayici &kapsayici, qint64 cariId, const CariEkstre &ekstre);
// A fresh page of the account's invoices settles as stored the open take-back of an invoice's
// paid mark once the page shows that invoice unpaid.
void cariSilmeleriSonuclandir(Kapsayici &kapsayici, qint64 cariId, const CariSayfa<CariFatura> &sayfa);

// The account reads that settle open deletions (statement and invoice pages), counted per
// account while they run: a deletion left open waits for the reads of the refresh after it, which
// may settle it, before it tells the user that its outcome is open.
class CariSilmeOkumalari : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;
    explicit CariSilmeOkumalari(Kapsayici &) {}

    int suren(qint64 cariId) const { return suren_.value(cariId); }
    void basla(qint64 cariId);
    void bitir(qint64 cariId);
    // A turn of the event loop after everything already queued (the refresh's reloads among it).
    quint64 turIste();

Q_SIGNALS:
    void bitti(qint64 cariId);
    void tur(quint64 no);

private:
    QHash<qint64, int> suren_;
    quint64 turNo_ = 0;
};
CariSilmeOkumalari &cariSilmeOkumalariProvider(Kapsayici &kapsayici);

// Waits, at most sure, until the account's settling reads that a refresh just asked for (they
// start once the event loop turns) have ended. False when the session went meanwhile.
QCoro::Task<bool> cariSilmeOkumalariniBekle(Kapsayici &kapsayici, qint64 cariId,
                                            std::chrono::milliseconds sure);
// Whether the pending file still holds the deletion's record. True too when there is no file
// to look in: nothing is then known settled.
bool cariSilmeAcik(Kapsayici &kapsayici, qint64 hareketId);

} // namespace tarvix
