/*
 * Settles deletions left open in the pending file from later reads of the account, and lets a
 * caller wait for those reads. The two cariSilmeleriSonuclandir overloads share sonuclandir, which
 * picks the account's records and leaves the verdict to a callback. CariSilmeOkumalari counts the
 * running reads, so each basla needs its bitir. A caller waits with cariSilmeOkumalariniBekle and
 * then asks cariSilmeAcik.
 */
#include "app/ekranlar/cari/cari_silme_kayitlari.h"

#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/ekranlar/ortak/oturum_bekleyenleri.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QDeadlineTimer>
#include <QPointer>
#include <QStringList>

#include <qcoro/qcorosignal.h>

#include <functional>

namespace tarvix {

namespace {

// Written by cariSilmeEki and read back in sonuclandir; a record stored under other names would no
// longer match its account.
constexpr char kCari[] = "cari_id";
constexpr char kFatura[] = "fatura_id";

// The movement of a deletion's key, 0 for any other record of the file.
qint64 silinenHareket(const QString &anahtar) {
    // Takes apart what cariSilmeAnahtari builds, so the two change together. "cari-hareket:42:sil"
    // gives 42; a fourth part, another ending or an id of -5 gives 0.
    const QStringList p = anahtar.split(u':');
    if (p.size() != 3 || p[0] != u"cari-hareket" || p[2] != u"sil")
        return 0;
    bool tamam = false;
    const qint64 id = p[1].toLongLong(&tamam);
    return tamam && id > 0 ? id : 0;
}

// The account's open deletions, each put to karar with its movement and invoice. A record kept
// without its account (written before the account was kept beside it) stays open: the statement
// of an account says nothing of another account's movements.
void sonuclandir(Kapsayici &kapsayici, qint64 cariId,
                 const std::function<BekleyenDurumu(qint64 hareket, qint64 fatura)> &karar) {
    const std::shared_ptr<BekleyenYazmalar> dosya =
        kullanicininBekleyenYazmalari(kapsayici, QStringLiteral("cari"));
    if (!dosya || dosya->yol().isEmpty() || cariId <= 0)
        return;
    bekleyenleriSonuclandir(*dosya, [cariId, &karar](const QString &anahtar, const BekleyenYazma &k) {
        const qint64 hareket = silinenHareket(anahtar);
        if (hareket == 0 || azI(azAlan(k.ek, kCari)) != cariId)
            return BekleyenDurumu::acik;
        return karar(hareket, azI(azAlan(k.ek, kFatura)));
    });
}

} // namespace

QString cariSilmeAnahtari(qint64 hareketId) {
    return QStringLiteral("cari-hareket:%1:sil").arg(hareketId);
}

Json cariSilmeEki(qint64 cariId, qint64 faturaId) {
    Json ek{{kCari, cariId}};
    // Left out when there is no invoice; the invoice page then keeps the record open.
    if (faturaId > 0)
        ek[kFatura] = faturaId;
    return ek;
}

std::optional<bool> cariEkstredeHareketVar(const CariEkstre &ekstre, qint64 hareketId) {
    // A row that is found answers true even in a cut statement, so kesildi is asked only
    // afterwards. With rows 7 and 9 listed, 8 gives false, or no value when the statement was cut.
    for (const EkstreSatiri &s : ekstre.satirlar)
        if (s.silinebilir() && s.refId == hareketId)
            return true;
    if (ekstre.kesildi)
        return std::nullopt;
    return false;
}

void cariSilmeleriSonuclandir(Kapsayici &kapsayici, qint64 cariId, const CariEkstre &ekstre) {
    sonuclandir(kapsayici, cariId, [&ekstre](qint64 hareket, qint64) {
        // The comparison with false is deliberate: an empty optional is not equal to false, so a
        // cut statement keeps the record open. Writing ! instead would settle exactly that case.
        return cariEkstredeHareketVar(ekstre, hareket) == false ? BekleyenDurumu::yazilmis
                                                                : BekleyenDurumu::acik;
    });
}

void cariSilmeleriSonuclandir(Kapsayici &kapsayici, qint64 cariId, const CariSayfa<CariFatura> &sayfa) {
    sonuclandir(kapsayici, cariId, [&sayfa](qint64, qint64 fatura) {
        // Only the invoice's own paid mark tells: paid, by this movement or another, proves nothing
        // of this one.
        for (const CariFatura &f : sayfa.satirlar)
            if (fatura > 0 && f.id == fatura)
                return f.odendi ? BekleyenDurumu::acik : BekleyenDurumu::yazilmis;
        // An invoice not on this page may be on another, so its absence settles nothing.
        return BekleyenDurumu::acik;
    });
}

void CariSilmeOkumalari::basla(qint64 cariId) {
    ++suren_[cariId];
}

void CariSilmeOkumalari::bitir(qint64 cariId) {
    const auto it = suren_.find(cariId);
    if (it == suren_.end())
        return;
    // With two reads running, the first end takes the count from 2 to 1 silently and the second
    // announces it.
    if (--*it > 0)
        return;
    // Erased before the signal, so a listener that asks suren gets 0.
    suren_.erase(it);
    Q_EMIT bitti(cariId);
}

quint64 CariSilmeOkumalari::turIste() {
    const quint64 no = ++turNo_;
    // Queued, so the caller has its number and can be waiting before the signal comes; a direct
    // emit would be missed.
    QMetaObject::invokeMethod(
        this, [this, no] { Q_EMIT tur(no); }, Qt::QueuedConnection);
    return no;
}

CariSilmeOkumalari &cariSilmeOkumalariProvider(Kapsayici &kapsayici) {
    return kapsayici.al<CariSilmeOkumalari>();
}

QCoro::Task<bool> cariSilmeOkumalariniBekle(Kapsayici &kapsayici, qint64 cariId,
                                            std::chrono::milliseconds sure) {
    // The object may go during any co_await, so it is tested again after each one. The container
    // is used only before the first.
    const QPointer<CariSilmeOkumalari> o(&cariSilmeOkumalariProvider(kapsayici));
    // One deadline covers both waits: of 3000 ms, a first wait of 200 leaves 2800 for the second.
    const QDeadlineTimer son(sure);
    const quint64 no = o->turIste();
    for (;;) {
        const std::optional<quint64> gelen = co_await qCoro(o.data(), &CariSilmeOkumalari::tur,
                                                            std::chrono::milliseconds(son.remainingTime()));
        // Another waiter's turn carries a different number and the loop goes on; an empty result
        // means time ran out.
        if (!o || !gelen || *gelen == no)
            break;
    }
    // bitti comes for other accounts too, so the count is checked again after each wake.
    while (o && o->suren(cariId) > 0 && !son.hasExpired())
        co_await qCoro(o.data(), &CariSilmeOkumalari::bitti, std::chrono::milliseconds(son.remainingTime()));
    // Also true when time ran out with reads still running.
    co_return !o.isNull();
}

bool cariSilmeAcik(Kapsayici &kapsayici, qint64 hareketId) {
    const std::shared_ptr<BekleyenYazmalar> dosya =
        kullanicininBekleyenYazmalari(kapsayici, QStringLiteral("cari"));
    if (!dosya || dosya->yol().isEmpty())
        return true;
    return dosya->al(cariSilmeAnahtari(hareketId)).has_value();
}

} // namespace tarvix
