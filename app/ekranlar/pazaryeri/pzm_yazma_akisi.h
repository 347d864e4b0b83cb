#pragma once

// The hub's uncertain-write flow, on the modules' one flow (YazmaAkisi): one user action (İşleme
// Al, a question's answer, an invoice approval) keeps one request id for its whole life. A lost
// answer, an unreadable one, a gateway status or a 5xx leaves the outcome open: then only the
// owner's status check may follow, which reads the server's state; a refusal that cannot change
// on resending (401, 403, 404, 422, 426, 501, a used id, a closed integration) closes the action;
// any other failure may be resent under the same id. Never sent twice under two ids, never resent
// by itself.

#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/ekranlar/pazaryeri/pzm_hata.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>
#include <stdexcept>
#include <utility>

namespace tarvix {

class Kapsayici;

enum class PzmYazmaAsamasi { bekliyor, gonderiliyor, basarili, hata, belirsiz, kontrolEdiliyor, dogrulandi };

// The answer of a status check: whether the server's state shows the action fully carried out, a
// one-line verdict, and one (key, verdict) pair per item checked.
struct PzmKontrol {
    bool tamam = false;
    QString mesaj{};
    QList<std::pair<QString, QString>> satirlar{};
    // What the check found carried out, where a write has several items (İşleme Al: the orders it
    // found processed), so a caller can treat them as the answer would have.
    QList<QString> tamamlananlar{};
};

// The shared flow's settings for the hub: its ids in the hub's form, no automatic resend.
YazmaAkisiAyari pzmYazmaAyari();
// The signed-in user's pending hub writes ("pazaryeri"); a store without a file when nobody is.
std::shared_ptr<BekleyenYazmalar> pzmBekleyenDosyasi(Kapsayici &oturum);

template <class T> class PzmYazmaAkisi : public YazmaAkisi<T, PzmHata> {
    using Taban = YazmaAkisi<T, PzmHata>;

public:
    using Eylem = typename Taban::Gonderim;
    using Kontrol = std::function<QCoro::Task<PzmKontrol>()>;

    static inline const QString kSorgulanamadi = QStringLiteral("Durum sorgulanamadı: ");

    explicit PzmYazmaAkisi(Eylem eylem, Kontrol kontrol = {}, QObject *ust = nullptr)
        : Taban({}, {}, pzmYazmaAyari(), ust), eylem_(std::move(eylem)), kontrol_(std::move(kontrol)),
          istekKimligi_(this->yeniKimlik()) {}

    const QString &istekKimligi() const { return istekKimligi_; }
    const std::optional<PzmHata> &sonHata() const { return this->hata_; }
    const std::optional<PzmKontrol> &kontrol() const { return kontrolSonucu_; }
    const QString &kontrolMesaji() const { return kontrolMesaji_; }
    int deneme() const { return deneme_; }

    // The body the action sends and what the owner needs beside it to check or show it: kept in
    // the pending file (bekleyenDosyasiAyarla) before every send, so a crash loses neither.
    void govdeAyarla(Json govde, Json ek = Json::object()) {
        govdeKaydi_ = std::move(govde);
        ekKaydi_ = std::move(ek);
    }

    PzmYazmaAsamasi asama() const {
        if (this->sorguluyor_)
            return PzmYazmaAsamasi::kontrolEdiliyor;
        switch (this->asama_) {
        case YazmaAsamasi::bos:
            return PzmYazmaAsamasi::bekliyor;
        case YazmaAsamasi::gonderiliyor:
            return PzmYazmaAsamasi::gonderiliyor;
        case YazmaAsamasi::basarili:
            return dogrulandi_ ? PzmYazmaAsamasi::dogrulandi : PzmYazmaAsamasi::basarili;
        case YazmaAsamasi::belirsiz:
            return suruyor() ? PzmYazmaAsamasi::hata : PzmYazmaAsamasi::belirsiz;
        case YazmaAsamasi::hata:
            break;
        }
        return PzmYazmaAsamasi::hata;
    }
    // An open or still running outcome waits for a status check.
    bool kontrolGerekli() const { return this->asama_ == YazmaAsamasi::belirsiz; }
    // A resend cannot succeed: the action is closed for sending.
    bool engelli() const {
        return this->asama_ == YazmaAsamasi::hata && this->hata_ && engelleyici(*this->hata_);
    }
    bool gonderebilir() const { return !mesgulVeyaBitti() && !kontrolGerekli() && !engelli(); }
    bool kontrolEdilebilir() const { return !mesgulVeyaBitti() && kontrolGerekli(); }
    // Owners refuse to close their window while a request is in flight.
    bool kapatilabilir() const {
        const PzmYazmaAsamasi a = asama();
        return a != PzmYazmaAsamasi::gonderiliyor && a != PzmYazmaAsamasi::kontrolEdiliyor;
    }

    // Sends the action under the flow's id; does nothing unless gonderebilir. Never throws.
    QCoro::Task<> gonder() {
        if (!gonderebilir())
            co_return;
        ++deneme_;
        kontrolMesaji_.clear();
        // The owner shows the newest outcome: an earlier check no longer speaks for this send.
        kontrolSonucu_.reset();
        Eylem eylem = eylem_;
        const QString id = istekKimligi_;
        std::optional<Json> govde = govdeKaydi_;
        Json ek = ekKaydi_;
        // Nothing of the flow is touched after the wait: the shared flow guards itself.
        try {
            co_await this->baslatIc(std::move(eylem), id, false, std::move(govde), std::move(ek), QVariant());
        } catch (...) {
            // Only the state guard throws there, which gonderebilir has already passed.
        }
    }

    // Reads the server's state of an open outcome; does nothing unless kontrolEdilebilir. Done:
    // verified; not done: the failure carries the verdict and the same id may go again; the check
    // itself failing keeps the outcome open with kontrolMesaji set. Never throws.
    QCoro::Task<> kontrolEt() {
        if (!kontrolEdilebilir())
            co_return;
        QPointer<YazmaAkisiTemeli> ben(this);
        this->sorguluyor_ = true;
        kontrolMesaji_.clear();
        this->bildir();
        std::optional<PzmKontrol> k;
        std::exception_ptr hata;
        try {
            if (!kontrol_)
                throw std::logic_error("no status check");
            Kontrol kontrol = kontrol_;
            PzmKontrol alinan = co_await kontrol();
            k = std::move(alinan);
        } catch (...) {
            hata = std::current_exception();
        }
        if (!ben)
            co_return;
        this->sorguluyor_ = false;
        if (!k) {
            kontrolMesaji_ = kSorgulanamadi + pzmHataMetni(hata);
            this->bildir();
            co_return;
        }
        kontrolSonucu_ = *k;
        if (k->tamam) {
            dogrulandi_ = true;
            this->hata_.reset();
            this->asama_ = YazmaAsamasi::basarili;
        } else {
            this->hata_ = PzmHata(k->mesaj, std::nullopt, ApiErrorKind::unknown);
            this->asama_ = YazmaAsamasi::hata;
        }
        this->oncedenGonderildi_ = false;
        this->bildir();
        co_await this->kaydiSil();
    }

    // Takes up the write the pending file holds for the flow's key as open, under its stored id.
    bool bekleyeniAl(const std::function<Eylem(const Json &govde)> &eylemYap) {
        if (!this->bekleyeniGeriYukle(eylemYap))
            return false;
        istekKimligi_ = *this->islemId();
        eylem_ = this->gonderim_;
        govdeKaydi_ = this->govde();
        ekKaydi_ = this->ek();
        // It went out once before the crash: a resend after the check is the same request.
        deneme_ = 1;
        return true;
    }

    // The flow goes with its owner: a late answer still updates it and tells no one.
    void dispose() { this->kapat(); }

protected:
    PzmHata siniflandir(std::exception_ptr hata) const override {
        PzmHata h = Taban::siniflandir(std::move(hata));
        // The server still carries out the same request: resending cannot help, checking can.
        if (!h.belirsiz() && h.sunucuKodu() == u"istek_suruyor")
            return PzmHata(h.belirsizKopyasi(h.message()));
        return h;
    }

private:
    static bool engelleyici(const PzmHata &h) {
        const int d = h.kod().value_or(0);
        const QString &k = h.sunucuKodu();
        return d == 401 || d == 403 || d == 404 || d == 422 || d == 426 || d == 501 ||
               k == u"istek_kimligi_cakisma" || k == u"entegrasyon_kapali";
    }
    bool suruyor() const { return this->hata_ && this->hata_->sunucuKodu() == u"istek_suruyor"; }
    bool mesgulVeyaBitti() const {
        const PzmYazmaAsamasi a = asama();
        return a == PzmYazmaAsamasi::gonderiliyor || a == PzmYazmaAsamasi::kontrolEdiliyor ||
               a == PzmYazmaAsamasi::basarili || a == PzmYazmaAsamasi::dogrulandi;
    }

    Eylem eylem_;
    Kontrol kontrol_;
    QString istekKimligi_;
    std::optional<Json> govdeKaydi_;
    Json ekKaydi_ = Json::object();
    std::optional<PzmKontrol> kontrolSonucu_;
    QString kontrolMesaji_;
    int deneme_ = 0;
    bool dogrulandi_ = false;
};

} // namespace tarvix
