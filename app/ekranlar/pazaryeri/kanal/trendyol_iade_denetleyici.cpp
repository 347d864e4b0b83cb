/*
 * Builds and settles the writes of the returns tab as coroutines: each action takes the tab's lock
 * with kilitAl, makes the task of its write and hands it to bitir with the rule for reading the
 * list again and the text of a success. A sync goes through duzYaz, while a mark goes through a
 * flow keyed by its claim id, so a resend, a read-back and a lookup of the open body all find the
 * same flow. The read-back compares the body held by that flow with the package in the list.
 */
#include "app/ekranlar/pazaryeri/kanal/trendyol_iade_denetleyici.h"

#include "app/ekranlar/pazaryeri/kanal/kanal_akisi.h"
#include "app/ekranlar/pazaryeri/pzm_yazma_akisi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QPointer>

namespace tarvix {

namespace {

const QString kOnek = QStringLiteral("tyi:");
// Each completes "Tekrar denemeden önce …" of the open outcome's text.
const QString kOneri = QStringLiteral("\"Durumu sorgula\" ile işaretin sunucuda olup olmadığına bakın");
const QString kSenkronOneri = QStringLiteral("listeyi yenileyip son senkron zamanına bakın");

// The path is fixed here, so the body alone is enough to build the send again from a stored
// record.
KanalAkisi::Gonderim isaretGonderimi(const KanalIstemci &istemci, const Json &govde) {
    return kanalAkisGonderimi(istemci, kTyGonderildiYolu, govde, kOneri, std::nullopt, kanalBelirsizMetni);
}

// The read-back of an open mark: the claim's package in the state the body asked for means it was
// stored; any other state, or no such claim, means it was not.
QCoro::Task<std::optional<Json>> isaretiOku(KanalIstemci istemci, QString claimId, bool isaretle) {
    QCoro::Task<Json> t = istemci.oku(TrendyolIadeDenetleyici::kListeYolu);
    const Json veri = co_await std::move(t);
    for (const Json &j : azL(azAlan(veri, "iadeler")))
        if (azS(azAlan(j, "claim_id")) == claimId) {
            // The first row with the claim's id decides and no later row is looked at. Example: a
            // body with "1" asks for true, so a package whose gonderildi is true counts as stored;
            // one with false, or a claim without redPaket, gives none.
            const TyIade i = TyIade::fromJson(j);
            if (i.redPaket && i.redPaket->gonderildi == isaretle)
                co_return Json{{"success", true}, {"message", "Kaydedildi"}};
            co_return std::nullopt;
        }
    co_return std::nullopt;
}

// The text "1" alone means mark; another text reads as unmark.
bool isaretMi(const Json &govde) {
    return azS(azAlan(govde, "gonderildi")) == u"1";
}

// Turns the flow's answer into a result the screen can show. akis is dereferenced at once, so the
// claim must have a flow; durumuSor asks acikMi before it calls this.
QCoro::Task<KanalYazimSonucu> geriOkut(QPointer<KanalAkisi> akis) {
    QCoro::Task<YazmaSorgusu> t = akis->durumuSor();
    const YazmaSorgusu s = co_await std::move(t);
    switch (s) {
    case YazmaSorgusu::tamamlandi:
        co_return KanalYazimSonucu{KanalSonuc::tamam, QStringLiteral("İşaret sunucuda kayıtlı.")};
    case YazmaSorgusu::yok:
        // Answered as belirsiz and not as hata, because the mark is still open and may be sent
        // again.
        co_return KanalYazimSonucu{KanalSonuc::belirsiz,
                                   QStringLiteral("İşaret sunucuya ulaşmamış; aynısını gönderebilirsiniz.")};
    default:
        break;
    }
    co_return KanalYazimSonucu{KanalSonuc::belirsiz, QStringLiteral("Durum sorgulanamadı; biraz sonra tekrar "
                                                                    "deneyin.")};
}

} // namespace

TrendyolIadeDenetleyici::TrendyolIadeDenetleyici(Kapsayici &oturum, QObject *ust,
                                                 std::shared_ptr<BekleyenYazmalar> bekleyen,
                                                 std::function<QDate()> bugun)
    : KanalFiltreliSekme(oturum, {.listeYolu = kListeYolu, .onek = kOnek, .aramaBeklemeMs = kAramaBeklemeMs},
                         std::move(bekleyen), ust),
      bugun_(std::move(bugun)) {
    // Called from this body because the overrides kayittanGonderim and geriOkuma are not reachable
    // while the base constructor runs.
    bekleyenleriAl();
}

KanalAkisi::Gonderim TrendyolIadeDenetleyici::kayittanGonderim(const QString &, const Json &,
                                                               const Json &govde) const {
    return isaretGonderimi(istemci(), govde);
}

KanalAkisi::Sonuclandirma TrendyolIadeDenetleyici::geriOkuma(const QString &claimId) {
    // The flow is made after its read-back: the body it holds is looked up when asked.
    return [this, claimId](QString) {
        // Without a flow or a body isaretle falls to false. The lambda keeps this, so it must not
        // be called after the controller is gone.
        const KanalAkisi *a = akis(claimId);
        const bool isaretle = a && a->govde() && isaretMi(*a->govde());
        return isaretiOku(istemci(), claimId, isaretle);
    };
}

QList<TyIade> TrendyolIadeDenetleyici::iadeler() const {
    return listeSatirlari<TyIade>("iadeler");
}

QDate TrendyolIadeDenetleyici::bugun() const {
    return bugun_ ? bugun_() : QDate::currentDate();
}

void TrendyolIadeDenetleyici::kutuDokun(const QString &anahtar) {
    filtreSec(filtre() == anahtar ? QString() : anahtar);
}

QCoro::Task<std::optional<KanalYazimSonucu>> TrendyolIadeDenetleyici::senkron() {
    if (!kilitAl())
        co_return std::nullopt;
    QCoro::Task<KanalYazimSonucu> is =
        duzYaz(QStringLiteral("senkron"), kSenkronYolu, Json::object(), kSenkronOneri, std::nullopt);
    QCoro::Task<std::optional<KanalYazimSonucu>> son =
        bitir(std::move(is), Tazeleme::basarida, QStringLiteral("İadeler senkronlandı"));
    co_return co_await std::move(son);
}

QCoro::Task<std::optional<KanalYazimSonucu>> TrendyolIadeDenetleyici::gonderildi(QString claimId,
                                                                                 bool isaretle) {
    if (!kilitAl())
        co_return std::nullopt;
    // The claim id is the key, which keeps one flow per claim.
    QCoro::Task<KanalYazimSonucu> is = akistaYaz({.anahtar = claimId,
                                                  .yol = kTyGonderildiYolu,
                                                  .govde = tyGonderildiGovdesi(claimId, isaretle),
                                                  .oneri = kOneri});
    // Whatever the outcome, the band shows the server's state.
    QCoro::Task<std::optional<KanalYazimSonucu>> son =
        bitir(std::move(is), Tazeleme::herZaman, QStringLiteral("Kaydedildi"));
    co_return co_await std::move(son);
}

std::optional<bool> TrendyolIadeDenetleyici::acikIsaret(const QString &claimId) const {
    const std::optional<Json> govde = acikGovde(claimId);
    if (!govde)
        return std::nullopt;
    return isaretMi(*govde);
}

QCoro::Task<std::optional<KanalYazimSonucu>> TrendyolIadeDenetleyici::ayniyiGonder(QString claimId) {
    // acikMi is asked before kilitAl: in the other order, a claim with nothing open would return
    // with the lock taken.
    if (!acikMi(claimId) || !kilitAl())
        co_return std::nullopt;
    QCoro::Task<KanalYazimSonucu> is = akistaTekrar(claimId);
    QCoro::Task<std::optional<KanalYazimSonucu>> son =
        bitir(std::move(is), Tazeleme::herZaman, QStringLiteral("Kaydedildi"));
    co_return co_await std::move(son);
}

QCoro::Task<std::optional<KanalYazimSonucu>> TrendyolIadeDenetleyici::durumuSor(QString claimId) {
    // Same order as in ayniyiGonder: the lock is touched only once the claim is known to be open.
    if (!acikMi(claimId) || !kilitAl())
        co_return std::nullopt;
    QCoro::Task<KanalYazimSonucu> is = geriOkut(akis(claimId));
    QCoro::Task<std::optional<KanalYazimSonucu>> son =
        bitir(std::move(is), Tazeleme::herZaman, QStringLiteral("Kaydedildi"));
    co_return co_await std::move(son);
}

} // namespace tarvix
