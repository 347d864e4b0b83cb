#pragma once

#include "app/ekranlar/kafe/kafe_hata.h"
#include "app/ekranlar/kafe/kafe_yetki.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/cekirdek/ks_akis_temeli.h"

#include <QPointer>
#include <QVariant>

#include <qcoro/qcorotask.h>
#include <qcoro/qcorotimer.h>

#include <chrono>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>

namespace tarvix {

// The stage of a cafe write flow: the till's phases under the cafe's name.
using KafeAkisAsamasi = KsAkisAsamasi;

// The part of the cafe's write flow that does not depend on the result's type: the cafe's error,
// the retry setting, whether an earlier send of the current id ended uncertain, whether an
// automatic retry is waiting, and the caller's label of the write.
class KafeYazmaAkisiTemel : public KsAkisTemeli {
    Q_OBJECT
public:
    const std::optional<KafeHata> &hata() const { return hata_; }
    // Sends of the current write, the automatic and manual retries included.
    int deneme() const { return gonderimSayisi_; }
    bool belirsizKaldi() const { return belirsizKaldi_; }
    bool otomatikBekliyor() const { return otomatikBekliyor_; }
    bool kapandi() const { return kapatildi_; }
    // The run counter: a waiting automatic retry belongs to one run.
    quint64 calistirma() const { return nesil_; }
    // What the caller labelled the write with (the payment flow: the ticket being paid).
    const QVariant &etiket() const { return etiket_; }
    int otomatikTekrar() const { return otomatikTekrar_; }
    std::chrono::milliseconds tekrarGecikmesi() const { return tekrarGecikmesi_; }

protected:
    KafeYazmaAkisiTemel(const KafeYoklamaAyari &ayar, Kalicilik kalicilik, QObject *ust);

    int otomatikTekrar_ = 1;
    std::chrono::milliseconds tekrarGecikmesi_{2000};
    std::optional<KafeHata> hata_;
    bool belirsizKaldi_ = false;
    bool otomatikBekliyor_ = false;
    QVariant etiket_;
};

// One cafe write that must reach the server at most once and stay visible while pending (a
// ticket's payment, the register's Z close): it keeps the request id, retries once by itself
// after an uncertain outcome and lets the user retry with the same id, and refuses a new write
// while one is being sent or is uncertain. The persistence hook (KsAkisTemeli::Kalicilik) is
// called with the id before the first send and with none when the record may go.
template <class T> class KafeYazmaAkisi : public KafeYazmaAkisiTemel {
public:
    using Eylem = std::function<QCoro::Task<T>(QString istekId)>;

    explicit KafeYazmaAkisi(const KafeYoklamaAyari &ayar = {}, Kalicilik kalicilik = {},
                            QObject *ust = nullptr)
        : KafeYazmaAkisiTemel(ayar, std::move(kalicilik), ust) {}

    const std::optional<T> &sonuc() const { return sonuc_; }
    bool eylemVar() const { return bool(eylem_); }

    // Starts a new write under a fresh id; its result, or none when it failed (the stage and the
    // error tell the rest). Throws the state error while a write is sending or uncertain.
    QCoro::Task<std::optional<T>> baslat(Eylem eylem, QVariant etiket = {}) {
        baslatilabilir();
        const QString id = ksIslemIdUret();
        islemId_ = id;
        eylem_ = std::move(eylem);
        sonuc_.reset();
        hata_.reset();
        belirsizKaldi_ = false;
        gonderimSayisi_ = 0;
        etiket_ = std::move(etiket);
        kayitli_ = false;
        asama_ = KsAkisAsamasi::gonderiliyor;
        bildir();
        QPointer<KsAkisTemeli> ben(this);
        const bool yazildi = co_await kaydiYaz(id);
        if (!ben || kapatildi_)
            co_return std::nullopt;
        if (!yazildi) {
            // Nothing went out: a plain failure, and a new write may start at once.
            asama_ = KsAkisAsamasi::hata;
            islemId_.reset();
            eylem_ = {};
            hata_ = KafeHata(kKayitYazilamadi, std::nullopt, ApiErrorKind::unknown);
            bildir();
            co_return std::nullopt;
        }
        kayitli_ = true;
        co_return co_await calistir(otomatikTekrar_);
    }

    // Sends the uncertain write again with the same id, without an automatic retry.
    QCoro::Task<std::optional<T>> tekrarDene() {
        if (asama_ != KsAkisAsamasi::belirsiz || !eylem_ || !islemId_ || kapatildi_)
            co_return std::nullopt;
        co_return co_await calistir(0);
    }

    // Drops the pending write (also while it is uncertain); a waiting automatic retry is not sent.
    QCoro::Task<> birak() {
        if (asama_ == KsAkisAsamasi::gonderiliyor || kapatildi_)
            co_return;
        ++nesil_;
        otomatikBekliyor_ = false;
        asama_ = KsAkisAsamasi::bos;
        islemId_.reset();
        eylem_ = {};
        hata_.reset();
        sonuc_.reset();
        belirsizKaldi_ = false;
        etiket_ = {};
        bildir();
        co_await kaydiSil();
    }

    // Back to idle after a final outcome; ignored while sending or uncertain.
    void sifirla() {
        if (asama_ == KsAkisAsamasi::gonderiliyor || asama_ == KsAkisAsamasi::belirsiz || kapatildi_)
            return;
        asama_ = KsAkisAsamasi::bos;
        hata_.reset();
        sonuc_.reset();
        eylem_ = {};
        etiket_ = {};
        bildir();
    }

    // Takes up a write found on disk at start as uncertain: its id and how to send it again under
    // it. Ignored unless the flow is idle.
    void geriYukle(QString istekId, Eylem eylem) {
        if (asama_ != KsAkisAsamasi::bos || kapatildi_ || !ksIslemIdGecerli(istekId))
            return;
        ++nesil_;
        islemId_ = std::move(istekId);
        eylem_ = std::move(eylem);
        sonuc_.reset();
        hata_ = KafeHata(KafeHata::kBelirsiz, std::nullopt, ApiErrorKind::unknown, Json::object(), QString(), true);
        belirsizKaldi_ = true;
        gonderimSayisi_ = 0;
        kayitli_ = true;
        asama_ = KsAkisAsamasi::belirsiz;
        bildir();
    }

private:
    // The send loop with n automatic retries left.
    QCoro::Task<std::optional<T>> calistir(int n) {
        QPointer<KsAkisTemeli> ben(this);
        const QString id = *islemId_;
        const Eylem eylem = eylem_;
        const quint64 nesil = ++nesil_;
        otomatikBekliyor_ = false;
        for (;;) {
            asama_ = KsAkisAsamasi::gonderiliyor;
            hata_.reset();
            ++gonderimSayisi_;
            bildir();
            std::optional<T> sonuc;
            std::exception_ptr hata;
            try {
                T alinan = co_await eylem(id);
                sonuc = std::move(alinan);
            } catch (...) {
                hata = std::current_exception();
            }
            if (!ben)
                co_return std::nullopt;
            if (sonuc) {
                sonuc_ = sonuc;
                asama_ = KsAkisAsamasi::basarili;
                belirsizKaldi_ = false;
                bildir();
                co_await kaydiSil();
                co_return sonuc;
            }
            KafeHata sinif = KafeHata::gonderimHatasi(hata, belirsizKaldi_);
            const bool belirsiz = sinif.belirsiz();
            hata_ = std::move(sinif);
            if (!belirsiz) {
                asama_ = KsAkisAsamasi::hata;
                bildir();
                co_await kaydiSil();
                co_return std::nullopt;
            }
            asama_ = KsAkisAsamasi::belirsiz;
            belirsizKaldi_ = true;
            if (n < 1 || kapatildi_) {
                bildir();
                co_return std::nullopt;
            }
            otomatikBekliyor_ = true;
            bildir();
            Bekleme bekleme = bekleme_;
            const std::chrono::milliseconds gecikme = tekrarGecikmesi_;
            co_await bekleme(gecikme);
            // Dropped or restarted meanwhile: this run is over and touches nothing.
            if (!ben || nesil_ != nesil)
                co_return std::nullopt;
            otomatikBekliyor_ = false;
            if (kapatildi_ || asama_ != KsAkisAsamasi::belirsiz || islemId_ != id)
                co_return std::nullopt;
            --n;
        }
    }

    Eylem eylem_;
    std::optional<T> sonuc_;
};

// A cafe write without a flow of its own: the same request id on both attempts (istekId when it
// is a valid one, else a fresh id), one automatic retry after an uncertain outcome and a pause of
// gecikme; the result, or the last KafeHata thrown. bekleme replaces the timer (tests).
template <class T>
QCoro::Task<T> kafeYaz(std::function<QCoro::Task<T>(QString istekId)> eylem,
                       std::optional<QString> istekId = {},
                       std::chrono::milliseconds gecikme = std::chrono::milliseconds(800),
                       KsAkisTemeli::Bekleme bekleme = {}) {
    const QString id = istekId && ksIslemIdGecerli(*istekId) ? *istekId : ksIslemIdUret();
    int kalan = 1;
    bool oncekiBelirsiz = false;
    for (;;) {
        std::exception_ptr hata;
        try {
            T sonuc = co_await eylem(id);
            co_return sonuc;
        } catch (...) {
            hata = std::current_exception();
        }
        KafeHata sinif = KafeHata::gonderimHatasi(hata, oncekiBelirsiz);
        if (!sinif.belirsiz() || kalan < 1)
            throw sinif;
        if (gecikme.count() > 0) {
            if (bekleme)
                co_await bekleme(gecikme);
            else
                co_await QCoro::sleepFor(gecikme);
        }
        oncekiBelirsiz = true;
        --kalan;
    }
}

} // namespace tarvix
