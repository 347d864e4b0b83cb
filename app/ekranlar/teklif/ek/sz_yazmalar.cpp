/*
 * Keeps one write flow per intent string for the session and sends the quote module's posts
 * through it. yaz finds or makes the flow with akis, drops an open attempt whose body has changed,
 * and hands the flow a send that takes its request id from the flow; the outcome returns as the
 * envelope or as a thrown TeklifHata. The flows sit in akislar_ and share the pending file dosya_,
 * from which akis takes up what an earlier run left open. A flow can go away while yaz waits, so
 * it checks a guarded pointer before using the flow again.
 */
#include "app/ekranlar/teklif/ek/sz_yazmalar.h"

#include "app/ekranlar/ortak/oturum_bekleyenleri.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/ekranlar/teklif/ek/sz_akis.h"
#include "app/ekranlar/teklif/teklif_hata.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QPointer>

#include <algorithm>

namespace tarvix {

namespace {

std::shared_ptr<BekleyenYazmalar> bekleyenDosyasi(Kapsayici &oturum) {
    return kullanicininBekleyenYazmalari(oturum, QStringLiteral("teklif"));
}

// A plain coroutine function, never a capturing lambda.
QCoro::Task<Json> gonder(TeklifIstemci *istemci, QString yol, Json govde, bool belgeGerekir, QString kimlik) {
    Json zarf = co_await istemci->yaz(std::move(yol), std::move(govde), std::nullopt, std::move(kimlik));
    // With belgeGerekir an answer holding belge_id 0 throws as open, while 12 passes; without it
    // the envelope is returned unchecked.
    if (belgeGerekir && azI(azAlan(azAlan(zarf, "data"), "belge_id")) <= 0)
        throw TeklifHata::belirsizYazma();
    co_return zarf;
}

// The send of govde to yol under the id the flow gives it.
SzOlusturmaAkisi::Gonderim szGonderimi(Kapsayici &oturum, QString yol, Json govde, bool belgeGerekir) {
    TeklifIstemci *istemci = &teklifIstemciProvider(oturum);
    // The lambda copies yol and govde on each call instead of moving them, so one send can be
    // called again with the same body. istemci is a bare pointer and must outlive the send.
    return [istemci, yol, govde, belgeGerekir](QString kimlik) {
        return gonder(istemci, yol, govde, belgeGerekir, std::move(kimlik));
    };
}

} // namespace

SzYazmalar::SzYazmalar(Kapsayici &oturum) : oturum_(oturum), dosya_(bekleyenDosyasi(oturum)) {}

SzYazmalar::~SzYazmalar() {
    // Open attempts stay in the pending file for this user's next sign-in.
    for (SzOlusturmaAkisi *a : std::as_const(akislar_))
        a->kapat();
}

// The first call for an intent fixes its path, read-back and resend; a later call gets the same
// flow and its other arguments are ignored.
SzOlusturmaAkisi &SzYazmalar::akis(const QString &niyet, const QString &yol, bool belgeGerekir,
                                   GeriOkuma geriOku, GonderimUret uret) {
    if (SzOlusturmaAkisi *a = akislar_.value(niyet))
        return *a;
    // The user's second press is the resend: none goes by itself.
    const bool olusturur = bool(geriOku);
    auto *a = new SzOlusturmaAkisi({}, std::move(geriOku),
                                   YazmaAkisiAyari{.otomatikTekrar = 0, .olusturur = olusturur}, this);
    // Without a signed-in user there is no pending file (nobody to keep it for).
    if (!dosya_->yol().isEmpty())
        a->bekleyenDosyasiAyarla(dosya_, niyet);
    a->bekleyeniGeriYukle([this, yol, belgeGerekir, uret](const Json &g) {
        return uret ? uret(g) : szGonderimi(oturum_, yol, g, belgeGerekir);
    });
    akislar_.insert(niyet, a);
    return *a;
}

SzYazmalar::Gonderim SzYazmalar::gonderim(const QString &yol, Json govde, bool belgeGerekir) const {
    return szGonderimi(oturum_, yol, std::move(govde), belgeGerekir);
}

// An attempt that is still just in the pending file does not count here; akis must have taken it
// up first.
bool SzYazmalar::acik(const QString &niyet) const {
    const SzOlusturmaAkisi *a = akislar_.value(niyet);
    return a && a->asama() == YazmaAsamasi::belirsiz;
}

QList<qint64> SzYazmalar::oncekiDonusumler() const {
    // "sozlesme:donustur:0" without its last character is the prefix, so the key
    // "sozlesme:donustur:42" leaves "42" below.
    const QString onek = donusturNiyeti(0).chopped(1);
    QList<qint64> l;
    for (const auto &[niyet, kayit] : dosya_->hepsi()) {
        if (!niyet.startsWith(onek))
            continue;
        // Taken up and not sent again: still the earlier run's.
        if (const SzOlusturmaAkisi *a = akislar_.value(niyet);
            a && (a->asama() != YazmaAsamasi::belirsiz || a->gonderimSayisi() > 0))
            continue;
        // toLongLong gives 0 for text that is no number, so such a key is skipped.
        if (const qint64 id = niyet.mid(onek.size()).toLongLong(); id > 0)
            l << id;
    }
    std::sort(l.begin(), l.end());
    return l;
}

QCoro::Task<bool> SzYazmalar::donusumOkundu(qint64 teklifId, QString yol, bool yazilmis) {
    SzOlusturmaAkisi &a = akis(donusturNiyeti(teklifId), yol, true);
    const BekleyenDurumu d =
        co_await a.okunanlaSonuclandir(yazilmis ? BekleyenDurumu::yazilmis : BekleyenDurumu::acik);
    // The answer is the flow's own verdict after settling, not the yazilmis passed in.
    co_return d == BekleyenDurumu::yazilmis;
}

QCoro::Task<> SzYazmalar::kaydedildiSay(QString niyet) {
    if (SzOlusturmaAkisi *a = akislar_.value(niyet))
        co_await a->kaydedildiSay();
}

QCoro::Task<Json> SzYazmalar::yaz(QString niyet, QString yol, Json govde, bool belgeGerekir) {
    QPointer<SzYazmalar> ben(this);
    SzOlusturmaAkisi &a = akis(niyet, yol, belgeGerekir);
    QPointer<SzOlusturmaAkisi> ak(&a);
    if (a.asama() == YazmaAsamasi::gonderiliyor)
        throw TeklifHata(YazmaAkisiTemeli::kSurenIslem, std::nullopt, ApiErrorKind::unknown);
    // Another input is another write: the open attempt with the old input goes (a creating flow
    // reads it back first, in its own yaz).
    if (!a.ayar().olusturur && a.asama() == YazmaAsamasi::belirsiz && a.govde() && *a.govde() != govde) {
        co_await a.birak();
        if (!ak)
            throw TeklifHata(QStringLiteral("İşlem tamamlanamadı, tekrar deneyin."), std::nullopt,
                             ApiErrorKind::cancelled);
    }
    // govde is copied into both arguments: their evaluation order is unspecified, so moving it
    // into one could leave the other an emptied body.
    std::optional<Json> sonuc = co_await a.yaz(govde, szGonderimi(oturum_, yol, govde, belgeGerekir));
    if (!ak)
        throw TeklifHata(QStringLiteral("İşlem tamamlanamadı, tekrar deneyin."), std::nullopt,
                         ApiErrorKind::cancelled);
    if (sonuc)
        co_return *sonuc;
    // No result and no error still throws, as open, so a caller never takes silence for success.
    if (a.hata())
        throw *a.hata();
    throw TeklifHata::belirsizYazma();
}

QCoro::Task<QString> SzYazmalar::mesajla(SzYazmalar *yazmalar, QString niyet, QString yol, Json govde) {
    const Json zarf = co_await yazmalar->yaz(std::move(niyet), std::move(yol), std::move(govde), false);
    co_return szSunucuMesaji(zarf);
}

SzYazmalar &szYazmalar(Kapsayici &oturum) {
    return oturum.al<SzYazmalar>();
}

} // namespace tarvix
