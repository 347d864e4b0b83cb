#pragma once

#include "app/ekranlar/kasa/ks_hata.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>

namespace tarvix {

class Kapsayici;
class KasaIstemci;

// The phase of an idempotent write.
enum class KsAkisAsamasi { bos, gonderiliyor, belirsiz, basarili, hata };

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
QCoro::Task<std::optional<Json>> ksIslemSonucuSor(KasaIstemci &istemci, QString islemId, QString tur);

// The state of one idempotent write (a sale, a return, a day-end close) that must never be
// recorded twice and never be lost: its id and body are stored before it is sent, and a write
// whose outcome is unclear keeps them until the server is asked or the same write is sent again.
// Every change of state is signalled. This part holds what does not depend on the result's type:
// the phase, the flags, the busy count of the process and the pending record's removal.
class KsIslemAkisiTemel : public QObject {
    Q_OBJECT
public:
    // Called with the id when a write starts (store the pending record) and with none when the
    // record is to go. Its failures are ignored: they never stop a write.
    using Kalicilik = std::function<QCoro::Task<>(std::optional<QString> islemId)>;

    ~KsIslemAkisiTemel() override;

    KsAkisAsamasi asama() const { return asama_; }
    const std::optional<QString> &islemId() const { return islemId_; }
    const std::optional<KsHata> &hata() const { return hata_; }
    int gonderimSayisi() const { return gonderimSayisi_; }
    bool kayitli() const { return kayitli_; }
    bool oncedenGonderildi() const { return oncedenGonderildi_; }
    bool sorguluyor() const { return sorguluyor_; }
    bool kapatildi() const { return kapatildi_; }
    const KsAkisAyari &ayar() const { return ayar_; }
    // Which write this flow carries (sale, return, day-end close): its unclear texts name it.
    KsYazma yazma() const { return yazma_; }

    // A new write may start: nothing is sending or unclear, and no question is on its way.
    bool yeniIslemeAcik() const;

    // The flow goes: it stops counting as busy and signals nothing more. Also on destruction.
    void kapat();

    // The number of flows of the process that are sending or asking and not closed. The sale
    // screen's idle lock waits while it is above 0.
    static int mesgulSayisi();

Q_SIGNALS:
    void degisti();

protected:
    KsIslemAkisiTemel(Kalicilik kalicilik, KsYazma yazma, KsAkisAyari ayar, QObject *ust);

    // Every change of state goes through here: the busy count, then the signal.
    void bildir();
    void sayaciGuncelle();
    // Removes the pending record, when one is stored and the flow is not closed.
    QCoro::Task<> kaydiSil();
    // The error of a write restored from disk, whose outcome nobody knows yet.
    KsHata geriYuklemeHatasi() const;

    Kalicilik kalicilik_;
    KsYazma yazma_;
    KsAkisAyari ayar_;
    KsAkisAsamasi asama_ = KsAkisAsamasi::bos;
    std::optional<QString> islemId_;
    std::optional<KsHata> hata_;
    int gonderimSayisi_ = 0;
    bool kapatildi_ = false;
    bool kayitli_ = false;
    bool oncedenGonderildi_ = false;
    bool sorguluyor_ = false;

private:
    bool sayildi_ = false;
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
