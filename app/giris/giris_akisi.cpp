/*
 * Runs a sign-in as one coroutine: it marks bad fields, awaits the session notifier's login, holds
 * the loading look for its minimum time, then takes the success or failure path from the
 * notifier's state. State changes are announced through degisti, and a second coroutine started by
 * the constructor reports a memory-only store. Since the object can be destroyed at any suspension
 * or callback, both coroutines reach it through a QPointer that is checked again after each.
 */
#include "app/giris/giris_akisi.h"

#include "app/core/yerel_ayar.h"
#include "app/giris/dil_notifier.h"
#include "app/giris/giris_hatasi.h"
#include "app/giris/giris_metni.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "platform/korumali_depo.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <qcoro/qcorosignal.h>
#include <qcoro/qcorotimer.h>

namespace tarvix {

namespace {

constexpr int kEnKisaSifre = 6;

// The waits of the flow are lower bounds the user sees: an ordinary timer may fire a few percent
// early, a precise one does not.
QCoro::Task<> bekle(std::chrono::milliseconds sure) {
    QTimer zamanlayici;
    zamanlayici.setTimerType(Qt::PreciseTimer);
    zamanlayici.setSingleShot(true);
    zamanlayici.start(sure);
    co_await zamanlayici;
}

} // namespace

GirisAkisi::GirisAkisi(Kapsayici &kapsayici, YerelAyar &ayar, GirisGeriCagrilari geriCagrilar,
                       GirisSureleri sureler, QObject *ust)
    : QObject(ust), kapsayici_(kapsayici), ayar_(ayar), geriCagrilar_(std::move(geriCagrilar)),
      sureler_(sureler) {
    saklamaYokla();
}

// Nobody awaits this task, so it may resume after the object is gone; self is tested before any
// member is touched.
QCoro::Task<> GirisAkisi::saklamaYokla() {
    QPointer<GirisAkisi> self(this);
    const KorumaliSaklama saklama = co_await kapsayici_.al<KorumaliDepo>().saklamaBelirle();
    if (!self || saklama != KorumaliSaklama::yalnizBellek)
        co_return;
    self->oturumSaklanamaz_ = true;
    Q_EMIT self->degisti();
}

void GirisAkisi::beniHatirlaAyarla(bool deger) {
    if (beniHatirla_ == deger)
        return;
    beniHatirla_ = deger;
    Q_EMIT degisti();
}

void GirisAkisi::sifreGorunurAyarla(bool deger) {
    if (sifreGorunur_ == deger)
        return;
    sifreGorunur_ = deger;
    Q_EMIT degisti();
}

void GirisAkisi::epostaYazildi() {
    if (!epostaHatasi_)
        return;
    epostaHatasi_ = false;
    Q_EMIT degisti();
}

void GirisAkisi::sifreYazildi() {
    if (!sifreHatasi_)
        return;
    sifreHatasi_ = false;
    Q_EMIT degisti();
}

QCoro::Task<> GirisAkisi::gonder(QString eposta, QString sifre) {
    // The messages of this attempt stay in the language it was submitted in.
    const GirisMetni metin = girisMetniProvider(kapsayici_);

    const bool epostaKotu = !epostaGecerli(eposta);
    const bool sifreKotu = sifre.size() < kEnKisaSifre;
    epostaHatasi_ = epostaKotu;
    sifreHatasi_ = sifreKotu;
    kimlikReddi_ = false;
    if (epostaKotu || sifreKotu) {
        // This attempt failed here: a box about an earlier one would stand over the new marks and
        // contradict them.
        hataBasligi_.reset();
        hataDetayi_.reset();
        baglantiHatasi_ = false;
    }
    Q_EMIT degisti();
    if (epostaKotu || sifreKotu) {
        Q_EMIT sallaIstendi();
        co_return;
    }
    // Tested only after validation, so a submit during loading still refreshes the marks but sends
    // no second request. After success durum_ stays basarili, and later submits end here too.
    if (durum_ != Durum::bosta)
        co_return;

    QPointer<GirisAkisi> self(this);
    // A copy in the coroutine's frame, because the minimum wait below reads it before self is
    // checked again.
    const GirisSureleri sureler = sureler_;
    durum_ = Durum::yukleniyor;
    Q_EMIT degisti();
    if (geriCagrilar_.onStart)
        geriCagrilar_.onStart();
    // onStart is foreign code and may have destroyed this object; kapsayici_ must not be read
    // before this test.
    if (!self)
        co_return;

    AuthNotifier &oturum = kapsayici_.al<AuthNotifier>();
    QPointer<AuthNotifier> oturumBekci(&oturum);
    QElapsedTimer saat;
    saat.start();
    co_await oturum.login(eposta.trimmed(), sifre);
    sifre = QString();
    if (!oturumBekci)
        co_return;
    // Copied before the wait below, so the outcome judged is that of this login even if the
    // notifier's state changes meanwhile.
    const AuthState sonuc = oturumBekci->state();

    const qint64 gecen = saat.elapsed();
    // With the default 420 ms, an answer after 150 ms waits another 270 ms; one after 500 ms goes
    // straight on.
    if (gecen < sureler.enAzYukleme.count())
        co_await bekle(std::chrono::milliseconds(sureler.enAzYukleme.count() - gecen));
    if (!self)
        co_return;

    if (sonuc.status == AuthStatus::authenticated) {
        co_await self->ayar_.beniHatirlaAyarla(self->beniHatirla_);
        if (!self)
            co_return;
        self->durum_ = Durum::basarili;
        // An earlier failure's message would stand next to "signed in" and contradict it.
        self->hataBasligi_.reset();
        self->hataDetayi_.reset();
        self->baglantiHatasi_ = false;
        Q_EMIT self->degisti();
        co_await bekle(sureler.basariBeklemesi);
        if (self && self->geriCagrilar_.onSuccess)
            self->geriCagrilar_.onSuccess();
        co_return;
    }

    // Called while durum_ is still yukleniyor, so a submit made from inside the callback cannot
    // start another request.
    if (self->geriCagrilar_.onFailure)
        self->geriCagrilar_.onFailure();
    if (!self)
        co_return;
    const GirisHatasi hata = girisHatasiniCoz(sonuc, metin);
    self->durum_ = Durum::bosta;
    self->hataBasligi_ = hata.baslik;
    self->hataDetayi_ = hata.detay;
    // Every kind of failure except refused credentials counts as a connection error.
    self->baglantiHatasi_ = hata.tur != GirisHataTuru::kimlik;
    ++self->hataSayaci_;
    if (hata.tur == GirisHataTuru::kimlik) {
        self->epostaHatasi_ = true;
        self->sifreHatasi_ = true;
        self->kimlikReddi_ = true;
        Q_EMIT self->sifreTemizlendi();
    }
    Q_EMIT self->degisti();
    Q_EMIT self->sallaIstendi();
    // The object is also the timer's context, so destroying it cancels the pending focus request.
    QTimer::singleShot(sureler.odakBeklemesi, Qt::PreciseTimer, self.data(), [self] {
        if (self)
            Q_EMIT self->sifreOdagiIstendi();
    });
}

} // namespace tarvix
