/*
 * Sends the staff writes, with one flow object per path that remembers the stage, the body and the
 * last error of its attempt. A write goes from prYazimla through prIslem and mesajla to yaz, which
 * settles what to do with an earlier attempt and then lets the flow send through the function
 * gonderim builds. All flows share one pending file, and akis creates each on demand and takes up
 * what the file holds for its path. A flow can be destroyed while a coroutine waits on it, so yaz
 * checks it after its awaits.
 */
#include "app/ekranlar/personel/personel_yazmalar.h"

#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/ekranlar/oturum_kimligi.h"
#include "app/ekranlar/personel/personel_islem.h"
#include "app/ekranlar/personel/personel_istemci.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"

#include <QPointer>

namespace tarvix {

namespace {

std::shared_ptr<BekleyenYazmalar> bekleyenDosyasi(Kapsayici &oturum) {
    AuthNotifier *auth = oturum.bul<AuthNotifier>();
    const std::optional<OturumKimligi> kimlik = auth ? OturumKimligi::durumdan(auth->state()) : std::nullopt;
    // Without a signed-in user the store has no file (nobody to keep it for).
    return std::make_shared<BekleyenYazmalar>(QStringLiteral("personel"), kimlik ? kimlik->firmaId : 0,
                                              kimlik ? kimlik->kullaniciId : 0);
}

// A plain coroutine function, never a capturing lambda.
QCoro::Task<Json> gonder(PersonelIstemci *istemci, QString yol, Json govde, QString kimlik) {
    // The arguments are held by value in this coroutine's frame, so they last until the request
    // has ended.
    Json zarf = co_await istemci->_gonder(std::move(yol), std::move(govde), std::move(kimlik));
    co_return zarf;
}

// Thrown when a flow disappeared during an await: its stage and error can no longer be read.
PersonelHata kesildi() {
    return PersonelHata(ModulHatasi(QStringLiteral("İşlem tamamlanamadı, tekrar deneyin."), std::nullopt,
                                    ApiErrorKind::cancelled));
}

} // namespace

// The pending file is chosen once, from the user signed in at construction.
PersonelYazmalar::PersonelYazmalar(Kapsayici &oturum) : oturum_(oturum), dosya_(bekleyenDosyasi(oturum)) {}

// The flows are QObject children, deleted by the base class after this body, so they are still
// alive for kapat().
PersonelYazmalar::~PersonelYazmalar() {
    // Open attempts stay in the pending file for this user's next sign-in.
    for (PrYazmaAkisi *a : std::as_const(akislar_))
        a->kapat();
}

PrYazmaAkisi::Gonderim PersonelYazmalar::gonderim(QString yol, Json govde) {
    PersonelIstemci *istemci = &personelIstemciProvider(oturum_);
    // This lambda is not a coroutine itself: it copies path and body into gonder's parameters, so
    // a running request does not depend on the lambda still existing.
    return [istemci, yol, govde](QString kimlik) {
        return gonder(istemci, yol, govde, std::move(kimlik));
    };
}

PrYazmaAkisi &PersonelYazmalar::akis(const QString &yol) {
    if (PrYazmaAkisi *a = akislar_.value(yol))
        return *a;
    auto *a = new PrYazmaAkisi({}, {}, YazmaAkisiAyari{.otomatikTekrar = 0}, this);
    if (!dosya_->yol().isEmpty())
        a->bekleyenDosyasiAyarla(dosya_, yol);
    // A restored attempt has its body from the file but no way to send it, so a send function is
    // built from that body here.
    a->bekleyeniGeriYukle([this, yol](const Json &g) { return gonderim(yol, g); });
    akislar_.insert(yol, a);
    return *a;
}

bool PersonelYazmalar::acik(const QString &yol) const {
    const PrYazmaAkisi *a = akislar_.value(yol);
    return a && a->asama() == YazmaAsamasi::belirsiz;
}

QHash<QString, Json> PersonelYazmalar::acikGovdeler() const {
    QHash<QString, Json> l;
    for (const auto &[yol, kayit] : dosya_->hepsi())
        l.insert(yol, kayit.govde);
    // A flow of this session knows better than the file: settled, its record is gone; open, its
    // body is the one it sends.
    for (auto it = akislar_.cbegin(); it != akislar_.cend(); ++it) {
        // A flow that is still sending meets neither branch, so whatever the file holds for it
        // stays in the result.
        if (it.value()->asama() == YazmaAsamasi::belirsiz && it.value()->govde())
            l.insert(it.key(), *it.value()->govde());
        else if (it.value()->asama() != YazmaAsamasi::gonderiliyor)
            l.remove(it.key());
    }
    return l;
}

bool PersonelYazmalar::oncekiOturumdan(const QString &yol) const {
    // Once a flow exists it decides: an open attempt with no send counted was restored, not made
    // here. Without a flow, a record in the file is enough.
    if (const PrYazmaAkisi *a = akislar_.value(yol))
        return a->asama() == YazmaAsamasi::belirsiz && a->gonderimSayisi() == 0;
    return dosya_->al(yol).has_value();
}

QCoro::Task<BekleyenDurumu> PersonelYazmalar::okunanla(QString yol, BekleyenDurumu durum) {
    PrYazmaAkisi &a = akis(yol);
    const BekleyenDurumu sonuc = co_await a.okunanlaSonuclandir(durum);
    co_return sonuc;
}

QCoro::Task<Json> PersonelYazmalar::yazBekleterek(QString yol, Json govde) {
    PrYazmaAkisi &a = akis(yol);
    // The same body passes and is resent by yaz. If a payout from account 1 is open, pressing
    // again for account 1 goes on, while account 2 is refused before anything is sent.
    if (a.asama() == YazmaAsamasi::belirsiz && a.govde() && *a.govde() != govde)
        throw PersonelHata(ModulHatasi(YazmaAkisiTemeli::kSurenIslem, std::nullopt, ApiErrorKind::unknown));
    Json zarf = co_await yaz(std::move(yol), std::move(govde));
    co_return zarf;
}

QCoro::Task<Json> PersonelYazmalar::yaz(QString yol, Json govde) {
    PrYazmaAkisi &a = akis(yol);
    // The reference alone would dangle if the flow were deleted during an await, so this pointer
    // is checked before the reference is used again.
    QPointer<PrYazmaAkisi> ak(&a);
    if (a.asama() == YazmaAsamasi::gonderiliyor)
        throw PersonelHata(ModulHatasi(YazmaAkisiTemeli::kSurenIslem, std::nullopt, ApiErrorKind::unknown));
    // Another body is another write: the open attempt with the old one goes.
    if (a.asama() == YazmaAsamasi::belirsiz && a.govde() && *a.govde() != govde) {
        co_await a.birak();
        if (!ak)
            throw kesildi();
    }
    std::optional<Json> sonuc = co_await a.yaz(govde, gonderim(yol, govde));
    if (!ak)
        throw kesildi();
    // The order matters: an accepted envelope first, then the flow's definite error, and with
    // neither the outcome is reported as open.
    if (sonuc)
        co_return *sonuc;
    if (a.hata())
        throw *a.hata();
    throw PersonelHata(ModulHatasi(PersonelHata::kBelirsizMetin, std::nullopt, ApiErrorKind::unknown,
                                   Json::object(), QString(), true));
}

QCoro::Task<QString> PersonelYazmalar::mesajla(PersonelYazmalar *yazmalar, PrYazim yazim) {
    // Only the body is moved out; the message is still needed after the await.
    const Json zarf = co_await yazmalar->yaz(yazim.yol, std::move(yazim.govde));
    co_return PersonelIstemci::_mesaj(zarf, yazim.mesaj);
}

PersonelYazmalar &personelYazmalarProvider(Kapsayici &oturum) {
    return oturum.al<PersonelYazmalar>();
}

QCoro::Task<bool> prYazimla(QPointer<QWidget> ekran, Kapsayici &oturum, PrYazim yazim) {
    PersonelYazmalar *yazmalar = &personelYazmalarProvider(oturum);
    // The lambda keeps its own copy of the write and hands mesajla a fresh one on each call, so it
    // can run after this function's argument is gone.
    std::function<QCoro::Task<QString>()> yazma = [yazmalar, yazim]() {
        return PersonelYazmalar::mesajla(yazmalar, yazim);
    };
    QCoro::Task<bool> islem = prIslem(std::move(ekran), oturum, std::move(yazma));
    co_return co_await std::move(islem);
}

} // namespace tarvix
