/*
 * Answers document requests from the local cache when it can and from the server when it cannot,
 * and empties the cache as sign-ins change. getir looks a document up by company, invoice, format
 * and key, falls through to a download when the copy is unusable, and stores what came before
 * returning the bytes. The upkeep object remembers the last user and company pair, compares it
 * with each sign-in signal, and limits how often the sweep runs.
 */
#include "app/ekranlar/fatura/fat_belge_servisi.h"

#include "app/ekranlar/fatura/fat_hata.h"
#include "app/ekranlar/fatura/fat_istemci.h"
#include "app/ekranlar/fatura/fat_sonuclar.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"

#include <QFile>

namespace tarvix {

namespace {

qint64 girisliFirma(Kapsayici &k) {
    const auto &kullanici = k.al<AuthNotifier>().state().user;
    return kullanici ? kullanici->companyId : 0;
}

} // namespace

FatBelgeServisi::FatBelgeServisi(Kapsayici &oturum)
    : FatBelgeServisi(fatIstemciProvider(oturum), FatBelgeDeposu(),
                      [k = &oturum] { return girisliFirma(*k); }) {}

FatBelgeServisi::FatBelgeServisi(FatIstemci &istemci, FatBelgeDeposu depo, std::function<qint64()> firma)
    : istemci_(istemci), depo_(std::move(depo)), firma_(std::move(firma)) {}

bool FatBelgeServisi::onbellekte(qint64 id, const QString &format, const QString &anahtar) const {
    return depo_.bul(firmaId(), id, format, anahtar).has_value();
}

QCoro::Task<FatBelge> FatBelgeServisi::getir(qint64 id, QString format, QString anahtar, QString ad,
                                             std::shared_ptr<HttpIptal> iptal) {
    // The service may go with its session while the download runs: what is used after the wait
    // is copied first.
    const FatBelgeDeposu depo = depo_;
    // Read once before the wait, so the lookup and the later store use the same company's folder
    // even if the sign-in changes during the download.
    const qint64 firma = firmaId();
    const QString temizAnahtar = FatBelgeDeposu::temizAnahtar(anahtar);
    if (const std::optional<QString> yol = depo.bul(firma, id, format, anahtar)) {
        QFile dosya(*yol);
        if (dosya.open(QIODevice::ReadOnly)) {
            QByteArray baytlar = dosya.readAll();
            // A copy that cannot be opened, fails while being read or is empty does not end the
            // call; it falls through to the download.
            if (dosya.error() == QFileDevice::NoError && !baytlar.isEmpty())
                co_return FatBelge{id,   format,       fatBelgeAdi(ad, id, format),
                                   *yol, temizAnahtar, std::move(baytlar)};
        }
    }
    FatDosya dosya = co_await istemci_.belge(id, format, std::move(iptal));
    // Checked before the store, so a reply that is not a PDF never becomes a cached copy. Other
    // formats pass unchecked here.
    if (format == u"pdf" && !fatPdfMi(dosya.baytlar))
        throw FatHata(kPdfDegil, std::nullopt, ApiErrorKind::invalidResponse);
    const QString yanitAnahtari = dosya.anahtar();
    // The key named by the reply wins over the requested one: asked with "a1" and answered with
    // "b2", the document is stored and returned under "b2".
    const QString saklanan = !yanitAnahtari.isEmpty() ? yanitAnahtari : temizAnahtar;
    QString yol;
    // The bytes are already in memory, so a failed store must not fail the fetch.
    try {
        yol = depo.yaz(firma, id, format, saklanan, dosya.baytlar);
    } catch (...) {
        yol.clear();
    }
    QString sunulan = fatGuvenliAd(dosya.ad, format);
    if (sunulan.isEmpty())
        sunulan = fatBelgeAdi(ad, id, format);
    co_return FatBelge{id, format, sunulan, yol, saklanan, std::move(dosya.baytlar)};
}

FatBelgeServisi &fatBelgeServisiProvider(Kapsayici &oturum) {
    return oturum.al<FatBelgeServisi>();
}

// ---- FatBelgeBakimi ----

std::optional<FatBelgeBakimi::Cift> FatBelgeBakimi::cift(const AuthState &durum) {
    if (!durum.user)
        return std::nullopt;
    return Cift{durum.user->id, durum.user->companyId};
}

FatBelgeBakimi::FatBelgeBakimi(FatBelgeDeposu depo, const AuthState &durum)
    : depo_(std::move(depo)), oturum_(cift(durum)) {}

FatBelgeBakimi::FatBelgeBakimi(Kapsayici &surec)
    : FatBelgeBakimi(FatBelgeDeposu(), surec.al<AuthNotifier>().state()) {
    connect(&surec.al<AuthNotifier>(), &AuthNotifier::degisti, this, &FatBelgeBakimi::oturumDegisti);
}

void FatBelgeBakimi::oturumDegisti(const AuthState &durum) {
    const std::optional<Cift> yeni = cift(durum);
    // Signals that leave the pair unchanged must not delete anything. From (7, 3) to (9, 3) the
    // company stays but the user differs, so folder 3 is deleted.
    if (yeni == oturum_)
        return;
    if (oturum_ && oturum_->second > 0)
        depo_.firmayiSil(oturum_->second);
    oturum_ = yeni;
}

bool FatBelgeBakimi::supurGerekirse() {
    const QDateTime simdi = saat_ ? saat_() : QDateTime::currentDateTime();
    // 3599 seconds after the last sweep this returns false; at 3600 it sweeps.
    if (sonSupurme_ && simdi >= *sonSupurme_ && sonSupurme_->secsTo(simdi) < 3600)
        return false;
    // Set before the sweep, so one that throws also counts as this hour's.
    sonSupurme_ = simdi;
    depo_.supur(oturum_ ? std::optional<qint64>(oturum_->second) : std::nullopt, simdi);
    return true;
}

FatBelgeBakimi &fatBelgeBakimi(Kapsayici &kapsayici) {
    return kapsayici.al<FatBelgeBakimi>();
}

} // namespace tarvix
