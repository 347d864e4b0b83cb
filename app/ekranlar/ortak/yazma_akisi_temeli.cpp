/*
 * Keeps the part of a write flow that does not depend on its result type: phase checks, the
 * pending record and a count of busy flows shared by the whole process. The derived template
 * stores the record through kaydiYaz before it sends, and removes it through kaydiSil once the
 * outcome is settled. The record goes to the pending file when one is set, otherwise to the
 * kalicilik callback. State changes are announced through bildir, which also refreshes the count.
 * Closing is final and silences the flow.
 */
#include "app/ekranlar/ortak/yazma_akisi_temeli.h"

#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/ekranlar/ortak/istek_kimligi.h"
#include "app/ekranlar/ortak/modul_aktarim.h"

#include <qcoro/qcorotimer.h>

#include <stdexcept>

namespace tarvix {

namespace {

// Changed only by sayaciGuncelle, on the UI thread.
int gMesgul = 0;

} // namespace

YazmaAkisiTemeli::YazmaAkisiTemeli(Kalicilik kalicilik, YazmaAkisiAyari ayar, QObject *ust)
    : QObject(ust), kalicilik_(std::move(kalicilik)), ayar_(ayar),
      bekleme_([](std::chrono::milliseconds sure) { return QCoro::sleepFor(sure); }) {}

YazmaAkisiTemeli::~YazmaAkisiTemeli() {
    kapat();
}

bool YazmaAkisiTemeli::yeniIslemeAcik() const {
    return asama_ != YazmaAsamasi::gonderiliyor && asama_ != YazmaAsamasi::belirsiz && !sorguluyor_;
}

void YazmaAkisiTemeli::yoklukGosterildi() {
    if (asama_ != YazmaAsamasi::belirsiz || kapatildi_ || yoklukGoruldu_)
        return;
    yoklukGoruldu_ = true;
    bildir();
}

bool YazmaAkisiTemeli::bekleyenDosyasiAyarla(std::shared_ptr<BekleyenYazmalar> dosya, QString anahtar) {
    if (!yeniIslemeAcik() || kapatildi_)
        return false;
    dosya_ = std::move(dosya);
    anahtar_ = std::move(anahtar);
    return true;
}

void YazmaAkisiTemeli::kapat() {
    if (kapatildi_)
        return;
    // Set before the count is refreshed, so a flow closed in mid-send gives back its share of
    // gMesgul; a second call, as from the destructor, returns above.
    kapatildi_ = true;
    sayaciGuncelle();
    disconnect(this, &YazmaAkisiTemeli::degisti, nullptr, nullptr);
}

int YazmaAkisiTemeli::mesgulSayisi() {
    return gMesgul;
}

void YazmaAkisiTemeli::sayaciGuncelle() {
    const bool mesgul = (asama_ == YazmaAsamasi::gonderiliyor || sorguluyor_) && !kapatildi_;
    // sayildi_ remembers whether this flow is counted: the start of a send adds 1, further signals
    // while it runs add nothing, and its end takes the 1 away.
    if (mesgul == sayildi_)
        return;
    sayildi_ = mesgul;
    gMesgul += mesgul ? 1 : -1;
}

void YazmaAkisiTemeli::bildir() {
    sayaciGuncelle();
    if (!kapatildi_)
        Q_EMIT degisti();
}

QCoro::Task<bool> YazmaAkisiTemeli::kaydiYaz(QString islemId) {
    if (dosya_) {
        // Small and written at once: the record is on disk before this returns.
        const BekleyenYazma kayit{.kimlik = islemId,
                                  .govde = govde_.value_or(Json::object()),
                                  .zaman = QDateTime::currentDateTime(),
                                  .ek = ek_};
        if (!dosya_->koy(anahtar_, kayit))
            co_return false;
        // kaydiSil deletes by the key and id kept here, even if anahtar_ has been changed since.
        kayitliAnahtar_ = anahtar_;
        kayitliKimlik_ = islemId;
        co_return true;
    }
    try {
        Kalicilik kalicilik = kalicilik_;
        if (kalicilik) {
            const std::optional<QString> id = islemId;
            co_await kalicilik(id);
        }
    } catch (...) {
        co_return false;
    }
    co_return true;
}

QCoro::Task<> YazmaAkisiTemeli::kaydiSil() {
    if (!kayitli_ || kapatildi_)
        co_return;
    // Cleared before the wait below, so a second call meanwhile does nothing.
    kayitli_ = false;
    if (dosya_) {
        // A record left behind is found at the next start and settled again.
        dosya_->sil(kayitliAnahtar_, kayitliKimlik_);
        co_return;
    }
    try {
        Kalicilik kalicilik = kalicilik_;
        if (kalicilik) {
            // The empty optional stands for no pending write, where kaydiYaz passes the id.
            const std::optional<QString> yok;
            co_await kalicilik(yok);
        }
    } catch (...) {
        // The record stays on disk; the next start finds it and settles it again.
    }
}

void YazmaAkisiTemeli::baslatilabilir() const {
    if (!yeniIslemeAcik())
        throw std::logic_error(kSurenIslem.toStdString());
}

bool YazmaAkisiTemeli::geriYuklenebilir(const QString &islemId, bool yerine) const {
    if (asama_ == YazmaAsamasi::gonderiliyor || sorguluyor_ || kapatildi_ || !kimlikGecerli(islemId))
        return false;
    // With write A open, B is taken up only when yerine is true, while A itself may be taken up
    // again.
    return yerine || asama_ != YazmaAsamasi::belirsiz || islemId_ == islemId;
}

QString YazmaAkisiTemeli::yeniKimlik() const {
    return ayar_.kimlikOneki.isEmpty() ? modulIslemIdUret() : istekKimligi(ayar_.kimlikOneki);
}

bool YazmaAkisiTemeli::kimlikGecerli(const QString &islemId) const {
    if (ayar_.kimlikOneki.isEmpty())
        return modulIslemIdGecerli(islemId);
    return islemId.startsWith(ayar_.kimlikOneki) &&
           istekKimligiSonekiGecerli(QStringView(islemId).mid(ayar_.kimlikOneki.size()));
}

} // namespace tarvix
