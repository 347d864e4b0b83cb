#pragma once

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/cekirdek/ks_akis_temeli.h"
#include "app/ekranlar/kasa/cekirdek/ks_hata.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>

namespace tarvix {

class Kapsayici;
class KasaAktarim;

// What asking the server about an unclear write found.
enum class KsSorguSonucu {
    tamamlandi,  // recorded: the flow has succeeded
    yok,         // the server has no record of it: still unclear
    ulasilamadi, // no answer, or the question could not be asked
};

// The write flow's retry: one automatic resend after a pause.
struct KsAkisAyari {
    std::chrono::milliseconds gecikme{2000};
    int otomatikTekrar = 1;
};

// The process's retry settings of the write flows.
const KsAkisAyari &kasaAkisAyariProvider(Kapsayici &kapsayici);

// The status question of a write of that kind ("satis", "iade", "kapanis"): the reply the first
// write would have given ("yanit") when the server recorded it as that kind, none when it did not;
// throws KsHata when it cannot tell. Each kind's flow reads its own result from that reply.
QCoro::Task<std::optional<Json>> ksIslemSonucuSor(KasaAktarim &aktarim, QString islemId, QString tur);

// The state of one idempotent write (a sale, a return, a day-end close) that must never be
// recorded twice and never be lost: its id and body are stored before it is sent, and a write
// whose outcome is unclear keeps them until the server is asked or the same write is sent again.
// Every change of state is signalled. This part holds what does not depend on the result's type:
// the till's error, the write's kind and its retry setting; the phase, the flags, the busy count
// and the pending record are KsAkisTemeli's, which the cafe's flow shares.
class KsIslemAkisiTemel : public KsAkisTemeli {
    Q_OBJECT
public:
    static inline const QString kCakisma = QStringLiteral(
        "Bu işlem numarasıyla sunucuda zaten bir kayıt var — işlem yapılmış olabilir. Fiş geçmişine "
        "bakın; aynı işlem numarasıyla tekrar denemek çift kayıt oluşturmaz.");

    const std::optional<KsHata> &hata() const { return hata_; }
    bool oncedenGonderildi() const { return oncedenGonderildi_; }
    const KsAkisAyari &ayar() const { return ayar_; }
    // Which write this flow carries (sale, return, day-end close): its unclear texts name it.
    KsYazma yazma() const { return yazma_; }

protected:
    KsIslemAkisiTemel(Kalicilik kalicilik, KsYazma yazma, KsAkisAyari ayar, QObject *ust);

    // The error of a write restored from disk, whose outcome nobody knows yet.
    KsHata geriYuklemeHatasi() const;
    // Whether a failure of a send leaves the write unclear, and with which message. A refusal of
    // an id that went out before with an unclear outcome settles nothing unless it proves that
    // nothing was written.
    KsHata siniflandir(std::exception_ptr hata) const;
    // The write ends before it was sent: its record could not be stored.
    void kayitsizBitir();

    KsYazma yazma_;
    KsAkisAyari ayar_;
    std::optional<KsHata> hata_;
    bool oncedenGonderildi_ = false;
};

// The flow over a write whose result is a T.
template <class T> class KsIslemAkisi : public KsIslemAkisiTemel {
public:
    // Sends the write with the id; throws on failure.
    using Gonderim = std::function<QCoro::Task<T>(QString islemId)>;
    // Asks the server about the id: the write's result when it was recorded, none when not;
    // throws when it cannot tell.
    using DurumSorgusu = std::function<QCoro::Task<std::optional<T>>(QString islemId)>;

    KsIslemAkisi(Kalicilik kalicilik, DurumSorgusu durumSorgusu, KsYazma yazma = KsYazma::satis,
                 KsAkisAyari ayar = {}, QObject *ust = nullptr)
        : KsIslemAkisiTemel(std::move(kalicilik), yazma, ayar, ust), durumSorgusu_(std::move(durumSorgusu)) {}

    const std::optional<T> &sonuc() const { return sonuc_; }
    bool gonderimVar() const { return bool(gonderim_); }

    // Starts a new write whose body already carries islemId: the pending record is stored, then
    // the write is sent, once more after the pause when its outcome is unclear. The result when
    // it was recorded (also when the server confirmed it on asking), else none: the phase tells
    // the rest. Throws the state error (kSurenIslem) while a write is sending, asking or unclear.
    // oncedenGonderildi: the id went out before with an unclear outcome (a released sale paid
    // again unchanged).
    QCoro::Task<std::optional<T>> baslat(Gonderim gonderim, QString islemId, bool oncedenGonderildi = false) {
        baslatilabilir();
        if (!ksIslemIdGecerli(islemId)) {
            // Only a broken stored id gets here; the new one was never sent.
            islemId = ksIslemIdUret();
            oncedenGonderildi = false;
        }
        islemId_ = islemId;
        gonderim_ = std::move(gonderim);
        sonuc_.reset();
        hata_.reset();
        kayitli_ = false;
        oncedenGonderildi_ = oncedenGonderildi;
        gonderimSayisi_ = 0;
        asama_ = KsAkisAsamasi::gonderiliyor;
        ++nesil_;
        bildir();
        QPointer<KsIslemAkisiTemel> ben(this);
        const bool yazildi = co_await kaydiYaz(islemId);
        if (!ben || kapatildi_)
            co_return std::nullopt;
        if (!yazildi) {
            gonderim_ = {};
            kayitsizBitir();
            co_return std::nullopt;
        }
        kayitli_ = true;
        co_return co_await calistir(ayar_.otomatikTekrar);
    }

    // Sends the unclear write again, same id and body, without an automatic resend.
    QCoro::Task<std::optional<T>> tekrarDene() {
        if (asama_ != KsAkisAsamasi::belirsiz || sorguluyor_ || !islemId_ || !gonderim_ || kapatildi_)
            co_return std::nullopt;
        co_return co_await calistir(0);
    }

    // Drops the pending write and its record: the server said it has no such record, or the
    // owner no longer holds it. Not while sending or asking.
    QCoro::Task<> birak() {
        if (asama_ == KsAkisAsamasi::gonderiliyor || sorguluyor_ || kapatildi_)
            co_return;
        asama_ = KsAkisAsamasi::bos;
        islemId_.reset();
        gonderim_ = {};
        hata_.reset();
        sonuc_.reset();
        oncedenGonderildi_ = false;
        ++nesil_;
        bildir();
        co_await kaydiSil();
    }

    // Back to idle after a final outcome.
    void sifirla() {
        if (sorguluyor_ || (asama_ != KsAkisAsamasi::bos && asama_ != KsAkisAsamasi::basarili &&
                            asama_ != KsAkisAsamasi::hata))
            return;
        asama_ = KsAkisAsamasi::bos;
        hata_.reset();
        sonuc_.reset();
        gonderim_ = {};
        bildir();
    }

    // Asks the server what became of the unclear write. Only one question at a time; an answer
    // that finds the flow closed, on another id or no longer unclear changes nothing.
    QCoro::Task<KsSorguSonucu> durumuSor() {
        if (asama_ != KsAkisAsamasi::belirsiz || sorguluyor_ || !islemId_ || kapatildi_)
            co_return KsSorguSonucu::ulasilamadi;
        QPointer<KsIslemAkisiTemel> ben(this);
        const QString id = *islemId_;
        sorguluyor_ = true;
        bildir();
        std::optional<T> bulunan;
        bool basarisiz = false;
        try {
            DurumSorgusu sorgu = durumSorgusu_;
            bulunan = co_await sorgu(id);
        } catch (...) {
            basarisiz = true;
        }
        if (!ben)
            co_return KsSorguSonucu::ulasilamadi;
        sorguluyor_ = false;
        if (basarisiz) {
            bildir();
            co_return KsSorguSonucu::ulasilamadi;
        }
        sayaciGuncelle();
        if (kapatildi_ || islemId_ != id || asama_ != KsAkisAsamasi::belirsiz)
            co_return KsSorguSonucu::ulasilamadi;
        if (!bulunan) {
            bildir();
            co_return KsSorguSonucu::yok;
        }
        co_await basariya(std::move(*bulunan));
        co_return KsSorguSonucu::tamamlandi;
    }

    // Takes up a write found on disk at start, as unclear: the id and how to send it again.
    // Ignored while a write is sending or a question runs.
    void geriYukle(QString islemId, Gonderim gonderim) {
        if (asama_ == KsAkisAsamasi::gonderiliyor || sorguluyor_)
            return;
        islemId_ = std::move(islemId);
        gonderim_ = std::move(gonderim);
        sonuc_.reset();
        hata_ = geriYuklemeHatasi();
        asama_ = KsAkisAsamasi::belirsiz;
        kayitli_ = true;
        oncedenGonderildi_ = true;
        bildir();
    }

protected:
    // Sends the current write, with n automatic resends still allowed.
    QCoro::Task<std::optional<T>> calistir(int n) {
        QPointer<KsIslemAkisiTemel> ben(this);
        const QString id = *islemId_;
        const Gonderim gonderim = gonderim_;
        const quint64 nesil = ++nesil_;
        for (;;) {
            asama_ = KsAkisAsamasi::gonderiliyor;
            hata_.reset();
            ++gonderimSayisi_;
            bildir();
            std::optional<T> sonuc;
            std::exception_ptr hata;
            try {
                if (!gonderim)
                    throw std::logic_error("no send action");
                T alinan = co_await gonderim(id);
                sonuc = std::move(alinan);
            } catch (...) {
                hata = std::current_exception();
            }
            if (!ben)
                co_return std::nullopt;
            if (sonuc) {
                T kopya = *sonuc;
                co_await basariya(std::move(*sonuc));
                co_return kopya;
            }
            KsHata sinif = siniflandir(hata);
            const bool cakisma = sinif.sunucuKodu() == u"ISLEM_ID_CAKISMA";
            const bool belirsiz = sinif.belirsiz();
            hata_ = std::move(sinif);
            if (!belirsiz) {
                asama_ = KsAkisAsamasi::hata;
                bildir();
                co_await kaydiSil();
                co_return std::nullopt;
            }
            asama_ = KsAkisAsamasi::belirsiz;
            oncedenGonderildi_ = true;
            if (cakisma && !kapatildi_) {
                // The server holds something under this id: ask at once, never send again.
                bildir();
                const KsSorguSonucu bulunan = co_await durumuSor();
                if (!ben || bulunan != KsSorguSonucu::tamamlandi)
                    co_return std::nullopt;
                co_return sonuc_;
            }
            bildir();
            if (n < 1 || kapatildi_)
                co_return std::nullopt;
            Bekleme bekleme = bekleme_;
            const std::chrono::milliseconds gecikme = ayar_.gecikme;
            co_await bekleme(gecikme);
            if (!ben || kapatildi_ || asama_ != KsAkisAsamasi::belirsiz || islemId_ != id || nesil_ != nesil)
                co_return std::nullopt;
            --n;
        }
    }

    // The write is recorded: its result is kept and its pending record goes.
    QCoro::Task<> basariya(T sonuc) {
        sonuc_ = std::move(sonuc);
        hata_.reset();
        asama_ = KsAkisAsamasi::basarili;
        oncedenGonderildi_ = false;
        bildir();
        co_await kaydiSil();
    }

    DurumSorgusu durumSorgusu_;
    Gonderim gonderim_;
    std::optional<T> sonuc_;
};

} // namespace tarvix
