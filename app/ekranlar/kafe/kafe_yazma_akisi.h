#pragma once

#include "app/ekranlar/kafe/kafe_hata.h"
#include "app/ekranlar/kafe/kafe_yetki.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/ortak/yazma_akisi.h"

#include <QVariant>

#include <qcoro/qcorotask.h>
#include <qcoro/qcorotimer.h>

#include <chrono>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>

namespace tarvix {

// The stage of a cafe write flow: the shared flow's phases under the cafe's name.
using KafeAkisAsamasi = YazmaAsamasi;

// The cafe's retry of a write flow from its polling settings.
YazmaAkisiAyari kafeAkisAyari(const KafeYoklamaAyari &ayar);

// One cafe write that must reach the server at most once and stay visible while pending (a
// ticket's payment, the register's Z close), on the shared uncertain-write flow: it keeps the
// request id, resends once by itself after an uncertain outcome and lets the user resend with the
// same id, and refuses a new write while one is being sent or is uncertain. The persistence hook
// (YazmaAkisiTemeli::Kalicilik) is called with the id before the first send and with none when the
// record may go. Each write starts under a fresh id and may carry the caller's label (the
// payment: the ticket being paid).
template <class T> class KafeYazmaAkisi : public YazmaAkisi<T, KafeHata> {
    using Taban = YazmaAkisi<T, KafeHata>;

public:
    using Kalicilik = typename Taban::Kalicilik;
    using Eylem = typename Taban::Gonderim;

    explicit KafeYazmaAkisi(const KafeYoklamaAyari &ayar = {}, Kalicilik kalicilik = {},
                            QObject *ust = nullptr)
        : Taban(std::move(kalicilik), {}, kafeAkisAyari(ayar), ust) {}

    // Sends of the current write, the automatic and manual retries included.
    int deneme() const { return this->gonderimSayisi_; }
    // An earlier send of the current id ended uncertain.
    bool belirsizKaldi() const { return this->oncedenGonderildi_; }
    bool kapandi() const { return this->kapatildi_; }
    // The run counter: a waiting automatic retry belongs to one run.
    quint64 calistirma() const { return this->nesil_; }
    int otomatikTekrar() const { return this->ayar_.otomatikTekrar; }
    std::chrono::milliseconds tekrarGecikmesi() const { return this->ayar_.gecikme; }
    bool eylemVar() const { return this->gonderimVar(); }

    // Starts a new write under a fresh id; its result, or none when it failed (the stage and the
    // error tell the rest). Throws the state error while a write is sending or uncertain.
    QCoro::Task<std::optional<T>> baslat(Eylem eylem) { return baslat(std::move(eylem), QVariant()); }
    QCoro::Task<std::optional<T>> baslat(Eylem eylem, QVariant etiket) {
        return this->baslatIc(std::move(eylem), this->yeniKimlik(), false, std::nullopt, Json::object(),
                              std::move(etiket));
    }

    // Takes up a write found on disk at start as uncertain: its id, how to send it again under it,
    // its label and the error to show, so no other write starts before it is settled. Its stored
    // record goes once the outcome is known. Ignored unless the flow is free for it.
    void geriYukle(QString istekId, Eylem eylem, QVariant etiket, KafeHata hata) {
        this->geriYukleIc(std::move(istekId), std::move(eylem), std::nullopt, Json::object(),
                          std::move(etiket), std::move(hata), false);
    }
    // The same without a label, with the cafe's uncertain message.
    void geriYukle(QString istekId, Eylem eylem) {
        KafeHata hata = this->kendiHatasi(KafeHata::kBelirsiz, ApiErrorKind::unknown, true);
        geriYukle(std::move(istekId), std::move(eylem), QVariant(), std::move(hata));
    }
};

// A cafe write without a flow of its own: the same request id on both attempts (istekId when it
// is a valid one, else a fresh id), one automatic retry after an uncertain outcome and a pause of
// gecikme; the result, or the last KafeHata thrown. bekleme replaces the timer (tests).
template <class T>
QCoro::Task<T> kafeYaz(std::function<QCoro::Task<T>(QString istekId)> eylem,
                       std::optional<QString> istekId = {},
                       std::chrono::milliseconds gecikme = std::chrono::milliseconds(800),
                       YazmaAkisiTemeli::Bekleme bekleme = {}) {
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
