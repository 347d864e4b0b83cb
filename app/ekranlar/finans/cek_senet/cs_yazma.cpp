/*
 * Supplies the generic FinYazici with what is particular to cheques and notes: a pending key, a
 * way to send and, for status steps, a way to read the outcome back. csAyari gathers these from
 * the kind of write and the record id, and the constructor passes them on. Three small coroutines
 * bring the client's differing answers into one CsYazmaSonucu.
 */
#include "app/ekranlar/finans/cek_senet/cs_yazma.h"

#include "app/ekranlar/finans/cek_senet/cs_istemci.h"
#include "app/ekranlar/finans/fin_yazici_govde.h"

#include <stdexcept>

namespace tarvix {

// Emits FinYazici's members for this result type in this unit, so other units can link to them.
template class FinYazici<CsYazmaSonucu>;

namespace {

QCoro::Task<CsYazmaSonucu> csKayitGonder(const CsIstemci *c, qint64 id, Json govde, QString islemId) {
    const CsKayitSonucu s = co_await c->kaydet(id, std::move(govde), std::move(islemId));
    co_return CsYazmaSonucu{.id = s.id, .mesaj = s.mesaj, .uyari = s.uyari};
}

// The answer to a step carries no id, so the caller's is used.
QCoro::Task<CsYazmaSonucu> csDurumGonder(const CsIstemci *c, qint64 id, Json govde, QString islemId) {
    const CsDurumSonucu s = co_await c->durumDegistir(id, std::move(govde), std::move(islemId));
    co_return CsYazmaSonucu{.id = id, .durum = s.durum, .mesaj = s.mesaj, .uyari = s.uyari};
}

QCoro::Task<CsYazmaSonucu> csSilGonder(const CsIstemci *c, qint64 id, QString islemId) {
    const CsKayitSonucu s = co_await c->sil(id, std::move(islemId));
    co_return CsYazmaSonucu{.id = id, .mesaj = s.mesaj, .uyari = s.uyari};
}

// A state change read back from the record: in the state it asked for, it was stored; still in the
// state it was sent from, it was not; anywhere else the record moved on and it cannot be told.
QCoro::Task<std::optional<CsYazmaSonucu>> csDurumGeriOku(const CsIstemci *c, qint64 id, Json govde) {
    const CsDetay d = co_await c->detay(id);
    const QString hedef = crS(azAlan(govde, "durum"));
    const QString onceki = crS(azAlan(govde, "beklenen_durum"));
    // The target is tested first, and an empty field in the body matches nothing. Message and
    // warning stay empty because the record does not hold them.
    if (!hedef.isEmpty() && d.kayit.durum == hedef)
        co_return CsYazmaSonucu{.id = id, .durum = hedef, .mesaj = {}, .uyari = {}};
    if (!onceki.isEmpty() && d.kayit.durum == onceki)
        co_return std::nullopt;
    // Thrown rather than returned, since nullopt already means "not stored".
    throw std::runtime_error("the record moved on to another state");
}

// Save, step and deletion of record 12 get "cs:12", "cs:12:durum" and "cs:12:sil", so their
// pending entries stay apart. New records all share "cs:yeni".
QString csKayitAnahtari(CsYazici::Tur tur, qint64 id) {
    switch (tur) {
    case CsYazici::Tur::kayit:
        return id > 0 ? QStringLiteral("cs:%1").arg(id) : QStringLiteral("cs:yeni");
    case CsYazici::Tur::durum:
        return QStringLiteral("cs:%1:durum").arg(id);
    case CsYazici::Tur::sil:
        break;
    }
    return QStringLiteral("cs:%1:sil").arg(id);
}

CsYazici::Ayar csAyari(Kapsayici &oturum, CsYazici::Tur tur, qint64 id) {
    const CsIstemci *c = &csIstemciProvider(oturum);
    // Only a new record is keyed, its id being below 1. Only a status step gets a read-back,
    // because its body names both the state wanted and the state expected before.
    return {.kayitAnahtari = csKayitAnahtari(tur, id),
            .anahtarli = tur == CsYazici::Tur::kayit && id < 1,
            .catismadaTazele = true,
            .gonderim = [c, tur, id](const Json &govde) -> CsYazmaAkisi::Gonderim {
                switch (tur) {
                case CsYazici::Tur::kayit:
                    // The body is captured by value and copied on each call, so the same closure
                    // can send it again under an id. The coroutine receives its own copies and
                    // does not depend on the closure while suspended; the client must outlive
                    // both.
                    return [c, id, govde](QString islemId) {
                        return csKayitGonder(c, id, govde, std::move(islemId));
                    };
                case CsYazici::Tur::durum:
                    return [c, id, govde](QString islemId) {
                        return csDurumGonder(c, id, govde, std::move(islemId));
                    };
                case CsYazici::Tur::sil:
                    break;
                }
                // A deletion has no body, so govde goes unused here.
                return [c, id](QString islemId) {
                    return csSilGonder(c, id, std::move(islemId));
                };
            },
            .geriOku =
                tur == CsYazici::Tur::durum
                    ? std::function<QCoro::Task<std::optional<CsYazmaSonucu>>(Json, Json)>(
                          [c, id](Json govde, Json) { return csDurumGeriOku(c, id, std::move(govde)); })
                    : nullptr};
}

} // namespace

CsYazici::CsYazici(Kapsayici &oturum, Tur tur, qint64 kayitId, QObject *ust)
    : FinYazici(oturum, csAyari(oturum, tur, kayitId), ust) {}

} // namespace tarvix
