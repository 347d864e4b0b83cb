#include "app/ekranlar/finans/kasa_banka/kb_yazma.h"

#include "app/ekranlar/finans/fin_yazici_govde.h"
#include "app/ekranlar/finans/kasa_banka/kb_istemci.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <cmath>

namespace tarvix {

template class FinYazici<KbYazmaSonucu>;

KbKimlikler &kbKimlikler(Kapsayici &oturum) {
    return oturum.al<KbKimlikler>();
}

namespace {

// A movement's edit read back from its account's movements of that day: the row with every
// field of the body stored; anything else (the old values, or the row not on that day) leaves
// the write open.
QCoro::Task<std::optional<KbYazmaSonucu>> kbDuzenlemeGeriOku(const KbIstemci *istemci, qint64 id,
                                                             Json govde) {
    KbHareketSorgusu s;
    s.hesapId = crI(azAlan(govde, "hesap_id"));
    s.bas = crS(azAlan(govde, "islem_tarihi"));
    s.bit = s.bas;
    s.limit = 200;
    const KbHareketListesi l = co_await istemci->hareketler(s);
    for (const KbHareket &h : l.hareketler)
        if (h.id == id && h.hesapId == s.hesapId && h.tarih.startsWith(s.bas) &&
            h.yon == crS(azAlan(govde, "yon")) && std::abs(h.tutar - crD(azAlan(govde, "tutar"))) < 0.005 &&
            h.aciklama == crS(azAlan(govde, "aciklama")) && h.belgeNo == crS(azAlan(govde, "belge_no")))
            co_return KbYazmaSonucu{};
    co_return std::nullopt;
}

KbYazici::Ayar kbAyari(Kapsayici &oturum, KbYazici::Tur tur, qint64 id) {
    KbIstemci *istemci = &kbIstemciProvider(oturum);
    const bool virman = tur == KbYazici::Tur::virman;
    return {.kayitAnahtari = virman   ? QStringLiteral("kb:virman")
                             : id > 0 ? QStringLiteral("kb:hareket:%1").arg(id)
                                      : QStringLiteral("kb:hareket:yeni"),
            .anahtarli = virman || id < 1,
            .gonderim = [istemci, virman, id](const Json &govde) -> KbYazmaAkisi::Gonderim {
                if (virman)
                    return [istemci, govde](QString islemId) {
                        return istemci->virman(govde, std::move(islemId));
                    };
                return [istemci, id, govde](QString islemId) {
                    return istemci->hareketKaydet(id, govde, std::move(islemId));
                };
            },
            // A new movement and a transfer go again under their key, which the server answers
            // with its first result; an edit is read back from the account's movements.
            .geriOku = !virman && id > 0 ? std::function<QCoro::Task<std::optional<KbYazmaSonucu>>(Json)>(
                                               [istemci, id](Json govde) {
                                                   return kbDuzenlemeGeriOku(istemci, id, std::move(govde));
                                               })
                                         : nullptr};
}

} // namespace

KbYazici::KbYazici(Kapsayici &oturum, Tur tur, qint64 hareketId, QObject *ust)
    : FinYazici(oturum, kbAyari(oturum, tur, tur == Tur::virman ? 0 : hareketId), ust) {}

} // namespace tarvix
