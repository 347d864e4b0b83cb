#pragma once

// The one uncertain-write flow of the modules: a money or stock write that must reach the server
// at most once and never be lost. Its pending record is on disk before it is sent; an uncertain
// outcome keeps the id and the body until the write is read back, confirmed by the user or sent
// again unchanged under the same id, and a changed write waits meanwhile. The till's sale, return
// and close (KsIslemAkisi) and the cafe's payment and Z close (KafeYazmaAkisi) are instances.

#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/ekranlar/ortak/modul_hatasi.h"
#include "app/ekranlar/ortak/yazma_akisi_temeli.h"

#include <QPointer>

#include <concepts>
#include <exception>
#include <stdexcept>
#include <type_traits>

namespace tarvix {

struct ModulHataKurallari;

// What one failed send of a write leaves, read the same way for every module: the flow's outcome
// table.
enum class YazmaCikisi {
    // a clear refusal: nothing was written
    kesin,
    // the transport marked it open: no answer after the request went out, an answer the module's
    // table leaves open (a gateway status, any 5xx under the strict table), a success status whose
    // body cannot be read
    belirsiz,
    // a 5xx other than 501 whose body does not say that nothing was written: the server may have
    // written before it failed
    sunucuHatasi,
    // a refusal that does not prove nothing was written, after an earlier send of the same id
    // ended open: the earlier one may be stored
    oncekiBelirsiz,
};

// The outcome of a failed send: hata is the module's record, kanit says that the refusal proves
// that nothing was written (its body said so, or the module's own proof), oncedenBelirsiz that an
// earlier send of the id ended open.
YazmaCikisi yazmaCikisi(const ModulHatasi &hata, bool kanit, bool oncedenBelirsiz);

// A refusal of the body itself, which settles a resend of the same id and body as never stored.
bool yenidenGonderimReddi(const ModulHatasi &hata);

// The uncertain text of a module's table.
QString yazmaBelirsizMetni(const ModulHataKurallari &kurallar);

// The flow over one write whose result is a T and whose failures are the module's record E (a
// ModulHatasi with `static const ModulHataKurallari &kurallar()` and a constructor from the base).
// E may add `bool yazilmadiginaKanit() const` (the refusal proves that nothing was written) and
// `E belirsizOlarak() const` (the record marked open after an earlier open send); without them
// the body's own word (ModulHatasi::yazilmadigiSoylendi) proves it, and so does a refusal of the
// body itself (yenidenGonderimReddi) answering the same id sent again: the same body was refused,
// so the first send of it was too. Any other refusal keeps it open, with the common sentence
// added.
// A write that was open and then shown stored (the read-back, the answer to its resend under the
// same id, the user's word) is settled as stored, once for every module (kayitBulundu): a flow of
// creates then creates nothing more for the thing until its owner starts over, and there another
// body goes under a new id only after the user has seen that the open write did not happen.
// Every change of state is signalled (degisti).
template <class T, class E> class YazmaAkisi : public YazmaAkisiTemeli {
    static_assert(std::is_base_of_v<ModulHatasi, E>, "the flow's errors are a module's records");

public:
    // Sends the write under the id (in "X-Istek-Kimligi", and in the body where the module's
    // server wants it); throws the module's record on failure.
    using Gonderim = std::function<QCoro::Task<T>(QString islemId)>;
    // The read-back of an uncertain write: the result the write gave when the server has it,
    // none when it has no record of it; throws when it cannot tell. The module's own step (the
    // till's status question, the record the write would have made, the history, the stock).
    using Sonuclandirma = std::function<QCoro::Task<std::optional<T>>(QString islemId)>;
    // The read-back that is also given the body the open write holds, for a module that looks for
    // the record the write would have made (by its name, its date, its amount): the body sent, the
    // one taken up from the pending file, or an empty object for a write the flow holds no body of
    // (baslat, geriYukle without one), as its pending record holds then.
    using GovdeliSonuclandirma = std::function<QCoro::Task<std::optional<T>>(QString islemId, Json govde)>;

    explicit YazmaAkisi(Kalicilik kalicilik = {}, Sonuclandirma sonuclandirma = {}, YazmaAkisiAyari ayar = {},
                        QObject *ust = nullptr)
        : YazmaAkisiTemeli(std::move(kalicilik), ayar, ust), sonuclandirma_(std::move(sonuclandirma)) {}

    // The flow over a read-back of the body form. A template only so that a call leaving the
    // read-back out ({}, nullptr) or giving the id form still means the form above.
    template <class F>
    requires std::invocable<F &, QString, Json>
    explicit YazmaAkisi(Kalicilik kalicilik, F sonuclandirma, YazmaAkisiAyari ayar = {},
                        QObject *ust = nullptr)
        : YazmaAkisiTemeli(std::move(kalicilik), ayar, ust) {
        GovdeliSonuclandirma sorgu(std::move(sonuclandirma));
        if (!sorgu)
            return;
        // Over the id form, so that every step that asks goes as before. The body is read when a
        // question starts, from the write held then; the function lives and runs only in this flow.
        sonuclandirma_ = [this, sor = std::move(sorgu)](QString islemId) {
            return sor(std::move(islemId), govde_.value_or(Json::object()));
        };
    }

    const std::optional<T> &sonuc() const { return sonuc_; }
    const std::optional<E> &hata() const { return hata_; }
    bool gonderimVar() const { return bool(gonderim_); }

    // Starts a new write whose body already carries islemId: the pending record is stored, then
    // the write is sent, again after the pause when its outcome is uncertain. The result when it
    // was stored (also when the read-back found it), else none: the phase tells the rest. Throws
    // the state error (kSurenIslem) while a write is sending, asking or uncertain.
    // oncedenGonderildi: the id went out before with an uncertain outcome (a released write made
    // again unchanged). A broken id is replaced by a new one and counts as never sent.
    QCoro::Task<std::optional<T>> baslat(Gonderim gonderim, QString islemId, bool oncedenGonderildi = false) {
        return baslatIc(std::move(gonderim), std::move(islemId), oncedenGonderildi, std::nullopt,
                        Json::object(), QVariant());
    }

    // A write of govde, the body without its id (gonderim puts the id it is given in). While the
    // flow's write is uncertain the same body goes again under its id; another body first settles
    // the open one (oncekiniSonuclandir): found absent, it goes under a new id (on a creating flow
    // only once the user has seen that: first the state error kOncekiBulunamadi); found stored, or
    // when that cannot be told, it is not sent (the state errors kOncekiKaydedildi, kSurenIslem).
    // On a creating flow, after a write found stored (kayitBulundu) nothing more is created: the
    // same body gives the stored result, another one kOncekiKaydedildi. Otherwise it is a new
    // write under a new id. The pending record (in the pending file) holds the body and ek.
    QCoro::Task<std::optional<T>> yaz(Json govde, Gonderim gonderim) {
        return yaz(std::move(govde), std::move(gonderim), Json::object());
    }
    QCoro::Task<std::optional<T>> yaz(Json govde, Gonderim gonderim, Json ek) {
        if (kayitBulundu_ && ayar_.olusturur)
            co_return bulunanaYaz(govde);
        if (asama_ == YazmaAsamasi::belirsiz && govde_ && *govde_ == govde)
            co_return co_await tekrarDene();
        QPointer<YazmaAkisiTemeli> ben(this);
        co_await oncekiniSonuclandir();
        if (!ben)
            co_return std::nullopt;
        co_return co_await baslatIc(std::move(gonderim), yeniKimlik(), false, std::move(govde), std::move(ek),
                                    QVariant());
    }

    // As yaz, under an id the caller holds for the thing written (one per purchase dialog, sent
    // with every attempt of it, so the server answers a repeat with its first result). While the
    // flow's write is uncertain only the same body under the same id goes again; another one
    // first settles it, as in yaz.
    QCoro::Task<std::optional<T>> yazKimlikle(Json govde, QString islemId, Gonderim gonderim,
                                              Json ek = Json::object()) {
        if (kayitBulundu_ && ayar_.olusturur)
            co_return bulunanaYaz(govde);
        if (asama_ == YazmaAsamasi::belirsiz && govde_ && *govde_ == govde && islemId_ == islemId)
            co_return co_await tekrarDene();
        QPointer<YazmaAkisiTemeli> ben(this);
        co_await oncekiniSonuclandir();
        if (!ben)
            co_return std::nullopt;
        co_return co_await baslatIc(std::move(gonderim), std::move(islemId), false, std::move(govde),
                                    std::move(ek), QVariant());
    }

    // Before another body: an uncertain write is settled first. Already seen absent
    // (yoklukGosterildi), it is dropped with its record. Else it is read back: found stored, it
    // ends done with its result (kayitBulundu) and the state error kOncekiKaydedildi is thrown, for
    // the owner to show the stored record; found absent, it is dropped — on a creating flow only
    // after the user has seen it: the state error kOncekiBulunamadi (which the owner shows; the
    // next other body goes); with no read-back, or none that could answer, the state error
    // kSurenIslem. Nothing while no write is uncertain.
    QCoro::Task<> oncekiniSonuclandir() {
        if (asama_ != YazmaAsamasi::belirsiz || sorguluyor_ || kapatildi_)
            co_return;
        if (yoklukGoruldu_) {
            co_await birak();
            co_return;
        }
        if (!sonuclandirma_)
            co_return;
        QPointer<YazmaAkisiTemeli> ben(this);
        const YazmaSorgusu bulunan = co_await durumuSor();
        if (!ben)
            co_return;
        if (bulunan == YazmaSorgusu::tamamlandi)
            throw std::logic_error(kOncekiKaydedildi.toStdString());
        if (bulunan == YazmaSorgusu::yok && asama_ == YazmaAsamasi::belirsiz) {
            // A set or a step goes on at once. A create waits: the state error's text is the
            // user's sight of it, and only the next other body goes.
            if (!ayar_.olusturur) {
                co_await birak();
                co_return;
            }
            yoklukGosterildi();
            throw std::logic_error(kOncekiBulunamadi.toStdString());
        }
    }

    // Sends the uncertain write again, same id and body, without an automatic resend.
    QCoro::Task<std::optional<T>> tekrarDene() {
        if (asama_ != YazmaAsamasi::belirsiz || sorguluyor_ || !islemId_ || !gonderim_ || kapatildi_)
            co_return std::nullopt;
        co_return co_await calistir(0);
    }

    // Reads back what became of the uncertain write (the module's step). Only one question at a
    // time; an answer that finds the flow closed, on another id or no longer uncertain changes
    // nothing.
    QCoro::Task<YazmaSorgusu> durumuSor() {
        if (asama_ != YazmaAsamasi::belirsiz || sorguluyor_ || !islemId_ || kapatildi_ || !sonuclandirma_)
            co_return YazmaSorgusu::ulasilamadi;
        QPointer<YazmaAkisiTemeli> ben(this);
        const QString id = *islemId_;
        sorguluyor_ = true;
        bildir();
        std::optional<T> bulunan;
        bool basarisiz = false;
        try {
            Sonuclandirma sorgu = sonuclandirma_;
            bulunan = co_await sorgu(id);
        } catch (...) {
            basarisiz = true;
        }
        if (!ben)
            co_return YazmaSorgusu::ulasilamadi;
        sorguluyor_ = false;
        if (basarisiz) {
            bildir();
            co_return YazmaSorgusu::ulasilamadi;
        }
        sayaciGuncelle();
        if (kapatildi_ || islemId_ != id || asama_ != YazmaAsamasi::belirsiz)
            co_return YazmaSorgusu::ulasilamadi;
        if (!bulunan) {
            bildir();
            co_return YazmaSorgusu::yok;
        }
        co_await basariya(std::move(*bulunan), true);
        co_return YazmaSorgusu::tamamlandi;
    }

    // The user says that the uncertain write was stored (they found the record it made): it ends
    // as done without a result, and its pending record goes. Only while it is uncertain and no
    // question runs.
    QCoro::Task<> kaydedildiSay() {
        if (asama_ != YazmaAsamasi::belirsiz || sorguluyor_ || kapatildi_)
            co_return;
        ++nesil_;
        otomatikBekliyor_ = false;
        sonuc_.reset();
        hata_.reset();
        asama_ = YazmaAsamasi::basarili;
        oncedenGonderildi_ = false;
        kayitBulundu_ = true;
        yoklukGoruldu_ = false;
        bildir();
        co_await kaydiSil();
    }

    // A read of the thing the open write touched (its list, its record: what the screen reads
    // first, also right after a restart) shows what became of it. Stored: settled as stored once,
    // as the user's word would (kayitBulundu), and its pending record goes; stale (the thing moved
    // on since): dropped with its record; open: nothing changes and the owner shows the band
    // where the thing is. What it did: acik when nothing changed (no open write, or a question or
    // a send runs, whose own answer settles it).
    QCoro::Task<BekleyenDurumu> okunanlaSonuclandir(BekleyenDurumu durum) {
        if (asama_ != YazmaAsamasi::belirsiz || sorguluyor_ || kapatildi_ || durum == BekleyenDurumu::acik)
            co_return BekleyenDurumu::acik;
        if (durum == BekleyenDurumu::yazilmis)
            co_await kaydedildiSay();
        else
            co_await birak();
        co_return durum;
    }

    // Drops the write and its pending record (also while it is uncertain: the read-back found no
    // record of it, or the owner no longer holds it); a waiting resend is not sent. Not while
    // sending or asking.
    QCoro::Task<> birak() {
        if (asama_ == YazmaAsamasi::gonderiliyor || sorguluyor_ || kapatildi_)
            co_return;
        ++nesil_;
        otomatikBekliyor_ = false;
        asama_ = YazmaAsamasi::bos;
        islemId_.reset();
        gonderim_ = {};
        hata_.reset();
        sonuc_.reset();
        oncedenGonderildi_ = false;
        kayitBulundu_ = false;
        yoklukGoruldu_ = false;
        etiket_ = QVariant();
        govde_.reset();
        ek_ = Json::object();
        bildir();
        co_await kaydiSil();
    }

    // Back to idle after a final outcome, for another thing (a write found stored included: the
    // owner has shown it and starts over); ignored while sending, asking or uncertain.
    void sifirla() {
        if (sorguluyor_ || kapatildi_ || asama_ == YazmaAsamasi::gonderiliyor ||
            asama_ == YazmaAsamasi::belirsiz)
            return;
        asama_ = YazmaAsamasi::bos;
        kayitBulundu_ = false;
        hata_.reset();
        sonuc_.reset();
        gonderim_ = {};
        etiket_ = QVariant();
        govde_.reset();
        ek_ = Json::object();
        bildir();
    }

    // Takes up a write found on disk at start as uncertain: its id, how to send it again and, when
    // known, its body. False, and nothing changes, while a write is sending or asking, over
    // another uncertain write, for a broken id.
    bool geriYukle(QString islemId, Gonderim gonderim, std::optional<Json> govde = std::nullopt) {
        E hata = kendiHatasi(belirsizMetni(), ApiErrorKind::unknown, true);
        return geriYukleIc(std::move(islemId), std::move(gonderim), std::move(govde), Json::object(),
                           QVariant(), std::move(hata), false);
    }

    // Takes up the write the pending file holds for the flow's key (at start, or when its screen
    // is opened again) as uncertain; gonderimYap makes its send from the stored body. False when
    // the file holds none, or the flow has another write open.
    bool bekleyeniGeriYukle(const std::function<Gonderim(const Json &govde)> &gonderimYap) {
        if (!dosya_ || !gonderimYap)
            return false;
        std::optional<BekleyenYazma> kayit = dosya_->al(anahtar_);
        if (!kayit || !geriYuklenebilir(kayit->kimlik, false))
            return false;
        Gonderim gonderim = gonderimYap(kayit->govde);
        E hata = kendiHatasi(belirsizMetni(), ApiErrorKind::unknown, true);
        return geriYukleIc(kayit->kimlik, std::move(gonderim), kayit->govde, kayit->ek, QVariant(),
                           std::move(hata), false);
    }

protected:
    // The flow's own record: a write taken up from disk, an outcome nobody could read, a record
    // that could not be stored.
    virtual E kendiHatasi(QString mesaj, ApiErrorKind tur, bool belirsiz) const {
        return E(ModulHatasi(std::move(mesaj), std::nullopt, tur, Json::object(), QString(), belirsiz));
    }
    // The text of a write whose outcome is open.
    virtual QString belirsizMetni() const { return yazmaBelirsizMetni(E::kurallar()); }
    // How a failed send is read: the outcome table over the module's record; anything that is
    // not one (a reply that could not be read into the result) leaves the write open.
    virtual E siniflandir(std::exception_ptr hata) const {
        try {
            if (hata)
                std::rethrow_exception(hata);
        } catch (const E &h) {
            switch (yazmaCikisi(h, kanitVar(h, oncedenGonderildi_), oncedenGonderildi_)) {
            case YazmaCikisi::kesin:
            case YazmaCikisi::belirsiz:
                return h;
            case YazmaCikisi::sunucuHatasi:
                return E(h.belirsizKopyasi(belirsizMetni()));
            case YazmaCikisi::oncekiBelirsiz:
                return oncekiBelirsizOlarak(h);
            }
        } catch (...) {
        }
        // Anything else broke while sending or reading the answer: nobody knows what the server did.
        return kendiHatasi(belirsizMetni(), ApiErrorKind::invalidResponse, true);
    }
    // The server says it holds something under this id already: it is read back at once and
    // never sent again.
    virtual bool kimlikSunucuda(const E &) const { return false; }

    QCoro::Task<std::optional<T>> baslatIc(Gonderim gonderim, QString islemId, bool oncedenGonderildi,
                                           std::optional<Json> govde, Json ek, QVariant etiket) {
        baslatilabilir();
        if (!kimlikGecerli(islemId)) {
            // Only a broken stored id gets here; the new one was never sent.
            islemId = yeniKimlik();
            oncedenGonderildi = false;
        }
        yeniYazma(islemId, std::move(gonderim), std::move(govde), std::move(ek), std::move(etiket));
        hata_.reset();
        kayitli_ = false;
        oncedenGonderildi_ = oncedenGonderildi;
        asama_ = YazmaAsamasi::gonderiliyor;
        bildir();
        QPointer<YazmaAkisiTemeli> ben(this);
        const bool yazildi = co_await kaydiYaz(islemId);
        if (!ben || kapatildi_)
            co_return std::nullopt;
        if (!yazildi) {
            // Nothing went out: a plain failure, and a new write may start at once.
            gonderim_ = {};
            islemId_.reset();
            asama_ = YazmaAsamasi::hata;
            hata_ = kendiHatasi(kKayitYazilamadi, ApiErrorKind::unknown, false);
            bildir();
            co_return std::nullopt;
        }
        kayitli_ = true;
        co_return co_await calistir(ayar_.otomatikTekrar);
    }

    bool geriYukleIc(QString islemId, Gonderim gonderim, std::optional<Json> govde, Json ek, QVariant etiket,
                     E hata, bool yerine) {
        if (!geriYuklenebilir(islemId, yerine))
            return false;
        kayitliAnahtar_ = anahtar_;
        kayitliKimlik_ = islemId;
        yeniYazma(std::move(islemId), std::move(gonderim), std::move(govde), std::move(ek),
                  std::move(etiket));
        hata_ = std::move(hata);
        oncedenGonderildi_ = true;
        kayitli_ = true;
        asama_ = YazmaAsamasi::belirsiz;
        bildir();
        return true;
    }

    // Sends the current write, with n automatic resends still allowed.
    QCoro::Task<std::optional<T>> calistir(int n) {
        QPointer<YazmaAkisiTemeli> ben(this);
        const QString id = *islemId_;
        const Gonderim gonderim = gonderim_;
        const quint64 nesil = ++nesil_;
        otomatikBekliyor_ = false;
        for (;;) {
            asama_ = YazmaAsamasi::gonderiliyor;
            hata_.reset();
            // Whatever an earlier question found, this send may change it.
            yoklukGoruldu_ = false;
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
                // After an open outcome the answer to the same id shows the write stored.
                co_await basariya(std::move(*sonuc), oncedenGonderildi_);
                co_return kopya;
            }
            E sinif = siniflandir(hata);
            const bool belirsiz = sinif.belirsiz();
            const bool sunucuda = belirsiz && kimlikSunucuda(sinif);
            hata_ = std::move(sinif);
            if (!belirsiz) {
                asama_ = YazmaAsamasi::hata;
                bildir();
                co_await kaydiSil();
                co_return std::nullopt;
            }
            asama_ = YazmaAsamasi::belirsiz;
            oncedenGonderildi_ = true;
            if (sunucuda && !kapatildi_) {
                bildir();
                const YazmaSorgusu bulunan = co_await durumuSor();
                if (!ben || bulunan != YazmaSorgusu::tamamlandi)
                    co_return std::nullopt;
                co_return sonuc_;
            }
            if (n < 1 || kapatildi_) {
                bildir();
                co_return std::nullopt;
            }
            otomatikBekliyor_ = true;
            bildir();
            Bekleme bekleme = bekleme_;
            const std::chrono::milliseconds gecikme = ayar_.gecikme;
            co_await bekleme(gecikme);
            // Dropped, restarted or settled meanwhile: this run is over and touches nothing.
            if (!ben || nesil_ != nesil)
                co_return std::nullopt;
            otomatikBekliyor_ = false;
            if (kapatildi_ || asama_ != YazmaAsamasi::belirsiz || islemId_ != id)
                co_return std::nullopt;
            --n;
        }
    }

    // The write is stored: its result is kept and its pending record goes. acikken: it had been
    // open, so it is held as found (kayitBulundu).
    QCoro::Task<> basariya(T sonuc, bool acikken = false) {
        sonuc_ = std::move(sonuc);
        hata_.reset();
        asama_ = YazmaAsamasi::basarili;
        oncedenGonderildi_ = false;
        kayitBulundu_ = acikken;
        yoklukGoruldu_ = false;
        bildir();
        co_await kaydiSil();
    }

    Sonuclandirma sonuclandirma_;
    Gonderim gonderim_;
    std::optional<T> sonuc_;
    std::optional<E> hata_;

private:
    // The write the flow now holds, in place of any earlier one: a new run, nothing sent yet.
    void yeniYazma(QString islemId, Gonderim gonderim, std::optional<Json> govde, Json ek, QVariant etiket) {
        ++nesil_;
        otomatikBekliyor_ = false;
        islemId_ = std::move(islemId);
        gonderim_ = std::move(gonderim);
        govde_ = std::move(govde);
        ek_ = std::move(ek);
        etiket_ = std::move(etiket);
        sonuc_.reset();
        gonderimSayisi_ = 0;
        kayitBulundu_ = false;
        yoklukGoruldu_ = false;
    }

    // A write after one found stored: the same body is that record (nothing goes), another one
    // would be a second create of the thing.
    std::optional<T> bulunanaYaz(const Json &govde) const {
        if (govde_ && *govde_ == govde)
            return sonuc_;
        throw std::logic_error(kOncekiKaydedildi.toStdString());
    }

    static bool kanitVar(const E &h, bool oncedenGonderildi) {
        if constexpr (requires(const E &e) {
                          { e.yazilmadiginaKanit() } -> std::convertible_to<bool>;
                      })
            return h.yazilmadigiSoylendi() || h.yazilmadiginaKanit();
        else
            return h.yazilmadigiSoylendi() || (oncedenGonderildi && yenidenGonderimReddi(h));
    }
    static E oncekiBelirsizOlarak(const E &h) {
        if constexpr (requires(const E &e) {
                          { e.belirsizOlarak() } -> std::convertible_to<E>;
                      })
            return h.belirsizOlarak();
        else
            return E(h.belirsizKopyasi(h.message() + QLatin1Char('\n') + kOncekiBelirsiz));
    }
};

} // namespace tarvix
