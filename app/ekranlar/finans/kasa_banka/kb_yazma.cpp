#include "app/ekranlar/finans/kasa_banka/kb_yazma.h"

#include "app/ekranlar/finans/fin_yazici_govde.h"
#include "app/ekranlar/finans/kasa_banka/kb_istemci.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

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

// The source account's movements of the transfer's day.
QCoro::Task<KbHareketListesi> kbVirmanGunu(const KbIstemci *istemci, Json govde) {
    KbHareketSorgusu s;
    s.hesapId = crI(azAlan(govde, "kaynak_id"));
    s.bas = crS(azAlan(govde, "islem_tarihi"));
    s.bit = s.bas;
    s.limit = 200;
    const KbHareketListesi l = co_await istemci->hareketler(s);
    co_return l;
}

// Before a transfer goes: the newest movement its source account had on that day, so that its
// read-back tells the transfer from an earlier one of the same amount.
QCoro::Task<Json> kbVirmanOncesi(const KbIstemci *istemci, Json govde) {
    const KbHareketListesi l = co_await kbVirmanGunu(istemci, govde);
    qint64 enBuyuk = 0;
    for (const KbHareket &h : l.hareketler)
        enBuyuk = std::max(enBuyuk, h.id);
    co_return Json{{"onceki_son_hareket", enBuyuk}};
}

// A transfer read back from its source account's movements of that day: an outgoing transfer leg
// newer than what the account had before the send, of the amount (and description) sent. Without
// that baseline it cannot tell.
QCoro::Task<std::optional<KbYazmaSonucu>> kbVirmanGeriOku(const KbIstemci *istemci, Json govde, Json ek) {
    const Json &taban = azAlan(ek, "onceki_son_hareket");
    if (!taban.is_number_integer())
        throw std::runtime_error("no baseline to read the transfer back against");
    const qint64 onceki = taban.get<qint64>();
    const KbHareketListesi l = co_await kbVirmanGunu(istemci, govde);
    const QString aciklama = crS(azAlan(govde, "aciklama"));
    for (const KbHareket &h : l.hareketler)
        if (h.id > onceki && h.tur == u"virman_cikis" &&
            std::abs(h.tutar - crD(azAlan(govde, "tutar"))) < 0.005 &&
            (aciklama.isEmpty() || h.aciklama == aciklama))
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
            // A new movement goes again under its key, which the server answers with its first
            // result; an edit and a transfer are read back from the account's movements, a
            // transfer against what its source account had before it went.
            .geriOku = virman ? std::function<QCoro::Task<std::optional<KbYazmaSonucu>>(Json, Json)>(
                                    [istemci](Json govde, Json ek) {
                                        return kbVirmanGeriOku(istemci, std::move(govde), std::move(ek));
                                    })
                       : id > 0 ? std::function<QCoro::Task<std::optional<KbYazmaSonucu>>(Json, Json)>(
                                      [istemci, id](Json govde, Json) {
                                          return kbDuzenlemeGeriOku(istemci, id, std::move(govde));
                                      })
                                : nullptr,
            .oncesi = virman ? std::function<QCoro::Task<Json>(Json)>([istemci](Json govde) {
                return kbVirmanOncesi(istemci, std::move(govde));
            })
                             : nullptr};
}

} // namespace

KbYazici::KbYazici(Kapsayici &oturum, Tur tur, qint64 hareketId, QObject *ust)
    : FinYazici(oturum, kbAyari(oturum, tur, tur == Tur::virman ? 0 : hareketId), ust) {}

} // namespace tarvix
