/*
 * Carries one write through the flow in akis_ and turns the stage it ends in into a Sonuc. A send
 * and a resend both pass their answer to yanittan, which tries a read-back when there is no result
 * and then lets bitir decide. The writer can be destroyed while a coroutine waits, so those that
 * use members after a wait hold a QPointer and test it first.
 */
#include "app/ekranlar/uretim/uretim_yazici.h"

#include "app/ekranlar/ortak/oturum_bekleyenleri.h"
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QPointer>

#include <stdexcept>

namespace tarvix {

std::shared_ptr<BekleyenYazmalar> urBekleyenYazmalar(Kapsayici &oturum) {
    return oturumunBekleyenYazmalari(oturum, QStringLiteral("uretim"));
}

// ayar is moved from, so the flow's arguments read ayar_, which must stay declared before akis_ to
// be initialised first.
UrYazici::UrYazici(Kapsayici &oturum, Ayar ayar, QObject *ust)
    : QObject(ust), ayar_(std::move(ayar)),
      akis_(new Akis({},
                     ayar_.geriOku ? Akis::Sonuclandirma([this](QString) { return acikYazmayiOku(); })
                                   : Akis::Sonuclandirma(),
                     YazmaAkisiAyari{.olusturur = ayar_.olusturur}, this)) {
    akis_->bekleyenDosyasiAyarla(urBekleyenYazmalar(oturum), ayar_.anahtar);
    connect(akis_, &YazmaAkisiTemeli::degisti, this, &UrYazici::degisti);
    UrIstemci *istemci = &urIstemciProvider(oturum);
    const QString yol = ayar_.yol;
    // The closures hold the client and a copy of the path instead of this, so a send under way
    // does not reach into the writer.
    gonderimYap_ = [istemci, yol](const Json &govde) {
        return Akis::Gonderim([istemci, yol, govde](QString id) { return istemci->gonder(yol, govde, id); });
    };
    // Comes last because it needs both the pending file and the sender. Nobody can be connected to
    // degisti yet, so a caller learns of a write taken up here from oncekiOturumdan().
    oncekiOturumdan_ = akis_->bekleyeniGeriYukle(gonderimYap_);
}

UrYazici::~UrYazici() {
    // An open write stays in the pending file for the next window or start.
    akis_->kapat();
}

QCoro::Task<UrYazici::Sonuc> UrYazici::gonder(Json govde, Json ek) {
    QPointer<UrYazici> ben(this);
    // With {"miktar":5} open, {"miktar":6} is turned away before anything is sent, while
    // {"miktar":5} goes on.
    if (belirsiz() && acikGovde() && *acikGovde() != govde)
        co_return Sonuc::bekliyor;
    std::optional<UrYazmaSonucu> s;
    try {
        Akis::Gonderim g = gonderimYap_(govde);
        s = co_await akis_->yaz(govde, std::move(g), std::move(ek));
    } catch (const std::logic_error &) {
        co_return Sonuc::bekliyor;
    }
    // The flow went with the writer, so its stage can no longer be read and the outcome is
    // reported as open.
    if (!ben)
        co_return Sonuc::belirsiz;
    QCoro::Task<Sonuc> yanit = yanittan(s);
    co_return co_await std::move(yanit);
}

QCoro::Task<UrYazici::Sonuc> UrYazici::yenidenGonder() {
    QPointer<UrYazici> ben(this);
    const std::optional<UrYazmaSonucu> s = co_await akis_->tekrarDene();
    if (!ben)
        co_return Sonuc::belirsiz;
    QCoro::Task<Sonuc> yanit = yanittan(s);
    co_return co_await std::move(yanit);
}

QCoro::Task<UrYazici::Sonuc> UrYazici::yanittan(std::optional<UrYazmaSonucu> s) {
    QPointer<UrYazici> ben(this);
    // ben is tested after the wait, before akis_ is used. The result found by the read-back is in
    // the flow, not in s.
    if (!s && co_await geriOkuyarakSonuclandir() && ben)
        co_return bitir(akis_->sonuc());
    if (!ben)
        co_return Sonuc::belirsiz;
    co_return bitir(s);
}

// False means not settled, which is not the same as not stored.
QCoro::Task<bool> UrYazici::geriOkuyarakSonuclandir() {
    if (!ayar_.geriOku || !belirsiz())
        co_return false;
    // Only a write found stored settles it: one not found stays open, for the send may still be
    // on its way; the user's resend under the same id is safe either way.
    co_return co_await akis_->durumuSor() == YazmaSorgusu::tamamlandi;
}

QCoro::Task<bool> UrYazici::vazgec() {
    QPointer<UrYazici> ben(this);
    // The list behind may show it meanwhile: a write found stored is never let go.
    if (co_await geriOkuyarakSonuclandir())
        co_return true;
    if (ben)
        co_await akis_->birak();
    co_return false;
}

QCoro::Task<> UrYazici::kaydedildiSay() {
    co_await akis_->kaydedildiSay();
}

// The function and its arguments are copied into this coroutine's frame, because a lambda
// coroutine uses its captures through the function object, and ayar_ may be destroyed during the
// read.
QCoro::Task<std::optional<UrYazmaSonucu>> UrYazici::acikYazmayiOku() const {
    const std::optional<Json> govde = akis_->govde();
    if (!govde)
        throw std::logic_error("no open body to read back");
    const std::function<QCoro::Task<std::optional<UrYazmaSonucu>>(Json, Json)> oku = ayar_.geriOku;
    const Json ek = akis_->ek();
    co_return co_await oku(*govde, ek);
}

// A result or the successful stage alone is enough for stored. The open stage is tested next,
// since whatever remains is taken as refused.
UrYazici::Sonuc UrYazici::bitir(const std::optional<UrYazmaSonucu> &sonuc) const {
    const YazmaAsamasi a = akis_->asama();
    if (sonuc || a == YazmaAsamasi::basarili)
        return Sonuc::kaydedildi;
    if (a == YazmaAsamasi::belirsiz)
        return Sonuc::belirsiz;
    return Sonuc::reddedildi;
}

} // namespace tarvix
