/*
 * Carries the payment of one declaration through a write flow that can end saved, refused or
 * uncertain. The flow gets two callbacks: one posts the payment, the other reads the list back to
 * learn whether it was stored. Pending writes are kept under a key per declaration, and the
 * constructor picks up one left open. Outcomes pass through bitir, which refreshes the session's
 * data when the payment was or may have been stored.
 */
#include "app/ekranlar/muhasebe/beyanname/bm_odeme_yazma.h"

#include "app/ekranlar/muhasebe/tasiyici/rp_hata.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QPointer>

namespace tarvix {

namespace {

// The read-back: the declaration is paid in the list, or the payment is not stored.
MhOdemeAkisi::Sonuclandirma okuma(Kapsayici &oturum, qint64 id) {
    MuhasebeIstemci *istemci = &muhasebeIstemciProvider(oturum);
    return [istemci, id](QString) -> QCoro::Task<std::optional<MhIslemSonucu>> {
        // The inner lambda captures nothing and takes its values as parameters, because a
        // coroutine copies parameters into its own frame, while captures would die with the
        // closure during a wait.
        return [](MuhasebeIstemci *c, qint64 beyanname) -> QCoro::Task<std::optional<MhIslemSonucu>> {
            const MhBeyannameListesi l = co_await c->beyannameler(false);
            for (const MhBeyanname &b : l.beyannameler)
                if (b.id == beyanname && b.durum == u"odendi")
                    co_return MhIslemSonucu{.mesaj = QStringLiteral("Ödeme kaydedilmiş."), .id = beyanname};
            // No value means the list does not show this declaration as paid.
            co_return std::nullopt;
        }(istemci, id);
    };
}

// The send of the payment of declaration id under the id the flow gives it.
MhOdemeAkisi::Gonderim bmOdemeGonderimi(Kapsayici &oturum, qint64 id, const Json &govde) {
    const RpTasiyici *t = &rpTasiyiciProvider(oturum);
    const QString yol = QStringLiteral("/muhasebe/beyannameler/%1/odendi").arg(id);
    return [t, yol, govde](QString islemId) -> QCoro::Task<MhIslemSonucu> {
        // The transport, path and body are copied into the coroutine's frame, so the send does not
        // depend on the outer closure while it waits; a repeated call starts again from the
        // captured path and body.
        return [](RpTasiyici tasiyici, QString y, Json g, QString k) -> QCoro::Task<MhIslemSonucu> {
            HttpGovde h = std::move(g);
            const Json zarf = co_await tasiyici.yaz(std::move(y), std::move(h), std::move(k));
            co_return MhIslemSonucu::zarftan(zarf, QStringLiteral("Beyanname ödendi olarak işaretlendi."));
        }(*t, yol, govde, std::move(islemId));
    };
}

} // namespace

MhOdemeYazici::MhOdemeYazici(Kapsayici &oturum, qint64 beyannameId, QObject *ust)
    : QObject(ust), oturum_(oturum), id_(beyannameId),
      akis_(new MhOdemeAkisi({}, okuma(oturum, beyannameId), {.kimlikOneki = QStringLiteral("mh-")}, this)) {
    // The pending file and key must be set before the restore below, which looks there. Connecting
    // first lets changes raised during the restore reach this object's listeners.
    akis_->bekleyenDosyasiAyarla(mhBekleyenYazmalar(oturum), kayitAnahtari());
    connect(akis_, &YazmaAkisiTemeli::degisti, this, &MhOdemeYazici::degisti);
    oncekiOturumdan_ = akis_->bekleyeniGeriYukle(
        [this](const Json &govde) { return bmOdemeGonderimi(oturum_, id_, govde); });
}

MhOdemeYazici::~MhOdemeYazici() {
    // An open payment stays in the pending file for the next window or start.
    akis_->kapat();
}

QString MhOdemeYazici::kayitAnahtari() const {
    // The id makes the key unique per declaration: 17 gives "mh:odendi:17". Changing the format
    // would orphan payments already pending under the old key.
    return QStringLiteral("mh:odendi:%1").arg(id_);
}

bool MhOdemeYazici::belirsiz() const {
    return akis_->asama() == YazmaAsamasi::belirsiz;
}

bool MhOdemeYazici::mesgul() const {
    return akis_->asama() == YazmaAsamasi::gonderiliyor;
}

const std::optional<MhIslemSonucu> &MhOdemeYazici::sonuc() const {
    return akis_->sonuc();
}

const std::optional<RpHata> &MhOdemeYazici::hata() const {
    return akis_->hata();
}

QCoro::Task<std::optional<MhIslemSonucu>> MhOdemeYazici::yaz(MhOdeme odeme) {
    // The body goes to the flow as well as into the send, built the same way as for a restored
    // payment. Refreshing is left to bitir.
    const Json govde = MuhasebeIstemci::odemeGovdesi(odeme);
    MhOdemeAkisi::Gonderim g = bmOdemeGonderimi(oturum_, id_, govde);
    return akis_->yaz(govde, std::move(g));
}

QCoro::Task<MhOdemeYazici::Sonuc> MhOdemeYazici::yenidenGonder() {
    QPointer<MhOdemeYazici> ben(this);
    std::optional<MhIslemSonucu> s = co_await akis_->tekrarDene();
    // The window may be destroyed during the wait; members are then gone, so the answer is
    // uncertain and nothing else is touched.
    if (!ben)
        co_return Sonuc::belirsiz;
    co_return bitir(s);
}

MhOdemeYazici::Sonuc MhOdemeYazici::bitir(const std::optional<MhIslemSonucu> &sonuc) {
    const YazmaAsamasi a = akis_->asama();
    // Success is tested first, so a result in hand counts as saved whatever the stage.
    if (sonuc || a == YazmaAsamasi::basarili) {
        rpTazele(oturum_);
        return Sonuc::kaydedildi;
    }
    if (a == YazmaAsamasi::belirsiz) {
        // The list behind shows at once whether the first attempt was stored.
        rpTazele(oturum_);
        return Sonuc::belirsiz;
    }
    // A refusal leaves the data as it was, so no refresh is made.
    return Sonuc::reddedildi;
}

QCoro::Task<> MhOdemeYazici::kaydedildiSay() {
    QPointer<MhOdemeYazici> ben(this);
    co_await akis_->kaydedildiSay();
    // The refresh needs oturum_, so it is skipped if this object died during the wait.
    if (ben)
        rpTazele(oturum_);
}

QCoro::Task<> MhOdemeYazici::vazgec() {
    co_await akis_->birak();
}

QString MhOdemeYazici::hataMetni() const {
    return akis_->hata() ? akis_->hata()->message() : QString();
}

} // namespace tarvix
