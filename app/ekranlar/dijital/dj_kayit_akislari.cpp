/*
 * Keeps one write flow per record id, so a form opened again for the same record meets the same
 * open write. A flow is wired to the pending file when first asked for, and asking for the stored
 * writes goes through that same path, so it creates the flows it needs before querying them.
 */
#include "app/ekranlar/dijital/dj_kayit_akislari.h"

#include "app/ekranlar/dijital/dj_bekleyen.h"
#include "app/ekranlar/dijital/dj_hata.h"
#include "app/ekranlar/ortak/yazma_akisi.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace tarvix {

namespace {

// Turns the list's yes or no into the flow's terms: an empty record means found, nullopt means not
// found. No server message comes with it.
QCoro::Task<std::optional<DjKayit>> geriOku(DjKayitAkislari::Bul bul, DijitalIstemci istemci, qint64 id,
                                            Json govde) {
    QCoro::Task<bool> arama = bul(std::move(istemci), id, std::move(govde));
    const bool var = co_await arama;
    co_return var ? std::optional<DjKayit>(DjKayit{}) : std::nullopt;
}

} // namespace

DjKayitAkislari::DjKayitAkislari(Kapsayici &oturum, QString onEk, Bul bul, Kaydet kaydet, QObject *sahip)
    : oturum_(oturum), onEk_(std::move(onEk)), bul_(bul), kaydet_(kaydet), sahip_(sahip) {}

DjKayitAkislari::Akis &DjKayitAkislari::akis(qint64 id) {
    if (Akis *f = akislar_.value(id))
        return *f;
    const DijitalIstemci istemci = dijitalIstemciProvider(oturum_);
    Akis::GovdeliSonuclandirma sorgu = [istemci, id, bul = bul_](QString, Json govde) {
        return geriOku(bul, istemci, id, std::move(govde));
    };
    auto *f = new Akis({}, std::move(sorgu), dijitalAkisAyari(id <= 0), sahip_);
    f->bekleyenDosyasiAyarla(dijitalBekleyenYazmalar(oturum_),
                             onEk_ + u':' + (id > 0 ? QString::number(id) : QStringLiteral("yeni")));
    // Rebuilds the send from the stored body alone, since the form that made it may be gone; the
    // request id is supplied when it is sent.
    f->bekleyeniGeriYukle([istemci, kaydet = kaydet_](const Json &govde) {
        return istemci.gonderim<DjKayit>([govde, kaydet](const DijitalIstemci &c, QString kimlik) {
            return (c.*kaydet)(govde, std::move(kimlik));
        });
    });
    akislar_.insert(id, f);
    return *f;
}

void DjKayitAkislari::bekleyenleriSor() {
    const std::shared_ptr<BekleyenYazmalar> dosya = dijitalBekleyenYazmalar(oturum_);
    if (!dosya)
        return;
    // The colon is part of the match, so a longer onEk that starts with this one is not taken for
    // it.
    const QString onEk = onEk_ + u':';
    for (const auto &[anahtar, kayit] : dosya->hepsi()) {
        if (!anahtar.startsWith(onEk))
            continue;
        const QString kalan = anahtar.mid(onEk.size());
        bool tamam = false;
        const qint64 id = kalan == u"yeni" ? 0 : kalan.toLongLong(&tamam);
        // "<onEk>:17" asks flow 17 and "<onEk>:yeni" flow 0; a remainder such as "abc" or "0" is
        // skipped.
        if (kalan == u"yeni" || (tamam && id > 0))
            akis(id).durumuSor();
    }
}

} // namespace tarvix
