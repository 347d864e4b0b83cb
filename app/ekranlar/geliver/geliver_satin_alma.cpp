/*
 * Drives one paid label purchase from the user's tick to a settled result, on top of the shared
 * write flow held in yazma_. gonder sends the body under istekId_, gonderimSonucu turns the write
 * flow's stage into asama_, and kontrolEt reads the shipment's state when the outcome is open or
 * failed. kontrolGerekli_ is the lock between the two: an open outcome sets it, and gonder refuses
 * until a check clears it. bekleyenDosyasiAyarla can start the flow in that open state from an
 * earlier attempt. kapandi_ ends notifications and makes a resumed coroutine return before it
 * touches the state.
 */
#include "app/ekranlar/geliver/geliver_satin_alma.h"

#include "app/ekranlar/ortak/modul_aktarim.h"

#include <QPointer>

namespace tarvix {

namespace {

// These two reasons make a 409 a definite refusal. siniflandir leaves such an error as it is, and
// gonderimSonucu turns it into a lasting block.
bool kaliciSebep(const GlHata &h) {
    const QString s = h.sebep();
    return s == QLatin1String("iptal_edilmis") || s == QLatin1String("bagli_degil");
}

} // namespace

GlSatinAlmaYazmasi::GlSatinAlmaYazmasi(Sonuclandirma kontrol, QObject *ust)
    : YazmaAkisi({}, std::move(kontrol), YazmaAkisiAyari{.otomatikTekrar = 0}, ust) {}

GlHata GlSatinAlmaYazmasi::siniflandir(std::exception_ptr hata) const {
    GlHata h = YazmaAkisi::siniflandir(std::move(hata));
    // A 409 with another reason becomes an open outcome, so the write flow keeps the attempt and a
    // check has to follow. One with "iptal_edilmis" passes unchanged and ends as a plain failure.
    if (!h.belirsiz() && h.kod() == 409 && !kaliciSebep(h))
        return GlHata(h.belirsizKopyasi(h.message()));
    return h;
}

QString glIstekIdUret() {
    return modulIslemIdUret();
}

GlSatinAlmaAkisi::GlSatinAlmaAkisi(Json govde, Kontrol kontrol, Gonderim gonderim, QObject *ust)
    : QObject(ust), istekId_(glIstekIdUret()), govde_(std::move(govde)), kontrol_(std::move(kontrol)),
      gonderim_(std::move(gonderim)) {
    // The id travels apart from the body, so the comparison with a pending body in
    // bekleyenDosyasiAyarla sees only the purchase itself and not two differing ids.
    govde_.erase("istek_id");
    // The flow's read-back is the shipment's state; its failure is kept for the dialog's line.
    auto sorgu = [this](QString) -> QCoro::Task<std::optional<GlSatinAlmaSonucu>> {
        // The inner lambda captures nothing and takes the object as a parameter: a coroutine's
        // parameters live in its frame, while captures would die with the temporary lambda at the
        // first suspension.
        return [](GlSatinAlmaAkisi *ben) -> QCoro::Task<std::optional<GlSatinAlmaSonucu>> {
            // A copy of the callable, since the object and its member may be gone while the read
            // is still running.
            Kontrol k = ben->kontrol_;
            QPointer<GlSatinAlmaAkisi> koruma(ben);
            try {
                co_return co_await k();
            } catch (...) {
                if (koruma)
                    koruma->kontrolHatasi_ = std::current_exception();
                // Rethrown so that the write flow also sees the read as failed; kontrolHatasi_
                // only keeps the text for kontrolEt.
                throw;
            }
        }(this);
    };
    yazma_ = std::make_unique<GlSatinAlmaYazmasi>(std::move(sorgu));
}

GlSatinAlmaAkisi::~GlSatinAlmaAkisi() {
    kapat();
}

bool GlSatinAlmaAkisi::bekleyenDosyasiAyarla(std::shared_ptr<BekleyenYazmalar> dosya,
                                             const QString &gonderiId) {
    if (!yazma_->bekleyenDosyasiAyarla(std::move(dosya), anahtar(gonderiId)))
        return false;
    // The resend function is rebuilt around the stored body, not govde_, so repeating the old
    // attempt sends what it sent before. It holds copies and does not depend on this object.
    Gonderim g = gonderim_;
    const bool alindi = yazma_->bekleyeniGeriYukle([g](const Json &govde) {
        return GlSatinAlmaYazmasi::Gonderim([g, govde](QString id) { return g(std::move(id), govde); });
    });
    if (!alindi)
        return false;
    oncekinden_ = true;
    if (yazma_->govde() && *yazma_->govde() != govde_) {
        // Another offer (or another total) of this shipment is open: this box pays only what it
        // shows, so the open one is settled first and never sent for this one.
        baskaTeklif_ = *yazma_->govde();
        hata_ = yazma_->hata();
        asama_ = GlSatinAlmaAsamasi::belirsiz;
        kontrolGerekli_ = true;
        bildir();
        // kontrolEt runs only from belirsiz or hata, so asama_ is set before it. The returned task
        // is dropped on purpose: a QCoro task starts at once and goes on without being awaited.
        kontrolEt();
        return true;
    }
    // Same purchase: taking over the stored id makes any further attempt a repeat of the old one
    // instead of a second purchase.
    istekId_ = *yazma_->islemId();
    if (yazma_->govde())
        govde_ = *yazma_->govde();
    // The tick is restored with the attempt, so after a check that finds nothing gonder can go on
    // without a new one.
    onaylandi_ = true;
    hata_ = yazma_->hata();
    asama_ = GlSatinAlmaAsamasi::belirsiz;
    kontrolGerekli_ = true;
    bildir();
    return true;
}

bool GlSatinAlmaAkisi::mesgul() const {
    return asama_ == GlSatinAlmaAsamasi::gonderiliyor || asama_ == GlSatinAlmaAsamasi::kontrolEdiliyor;
}

// A failed attempt may be sent again at once, unless it left kontrolGerekli_ or kaliciEngel_ set.
// Nothing here resets kaliciEngel_, so it holds for the life of the object.
bool GlSatinAlmaAkisi::gonderebilir() const {
    return onaylandi_ && !bakiyeEngeli_ && !mesgul() && asama_ != GlSatinAlmaAsamasi::basarili &&
           !kontrolGerekli_ && !kaliciEngel_ && !kapandi_;
}

bool GlSatinAlmaAkisi::kontrolEdilebilir() const {
    return !kapandi_ && (asama_ == GlSatinAlmaAsamasi::belirsiz || asama_ == GlSatinAlmaAsamasi::hata);
}

bool GlSatinAlmaAkisi::kapatilabilir() const {
    return !mesgul();
}

void GlSatinAlmaAkisi::bildir() {
    if (!kapandi_)
        Q_EMIT degisti();
}

// The tick cannot change while a send or check runs, nor after a success.
void GlSatinAlmaAkisi::onayla(bool deger) {
    if (mesgul() || asama_ == GlSatinAlmaAsamasi::basarili || onaylandi_ == deger)
        return;
    onaylandi_ = deger;
    bildir();
}

void GlSatinAlmaAkisi::bakiyeEngeliAyarla(bool deger) {
    if (bakiyeEngeli_ == deger)
        return;
    bakiyeEngeli_ = deger;
    bildir();
}

QCoro::Task<> GlSatinAlmaAkisi::gonder() {
    // An unsettled purchase of another offer stops the send here as well, apart from the
    // conditions of gonderebilir.
    if (!gonderebilir() || baskaTeklif_)
        co_return;
    QPointer<GlSatinAlmaAkisi> ben(this);
    // Set before the first co_await, so a second call during the send fails gonderebilir and
    // returns.
    asama_ = GlSatinAlmaAsamasi::gonderiliyor;
    hata_.reset();
    kontrolMesaji_.clear();
    ++deneme_;
    bildir();
    GlSatinAlmaYazmasi *y = yazma_.get();
    try {
        if (y->asama() == YazmaAsamasi::belirsiz) {
            // The check found nothing: the same attempt again, same id and body.
            co_await y->tekrarDene();
        } else {
            const Gonderim g = gonderim_;
            // The body is captured by value, so the send does not reach back into this object.
            GlSatinAlmaYazmasi::Gonderim gonderim = [g, govde = govde_](QString id) {
                return g(std::move(id), govde);
            };
            // Copies are moved into the write flow; govde_ and istekId_ stay intact for a later
            // attempt under the same id.
            Json govde = govde_;
            QString id = istekId_;
            co_await y->yazKimlikle(std::move(govde), std::move(id), std::move(gonderim));
        }
    } catch (const std::exception &e) {
        if (ben)
            hata_ = GlHata::den(e);
    }
    // The object may have been destroyed or closed during the await, so ben is tested before any
    // member is read.
    if (!ben || kapandi_)
        co_return;
    gonderimSonucu();
    bildir();
}

void GlSatinAlmaAkisi::gonderimSonucu() {
    bulunamadi_ = false;
    switch (yazma_->asama()) {
    case YazmaAsamasi::basarili:
        sonuc_ = yazma_->sonuc();
        hata_.reset();
        kontrolGerekli_ = false;
        asama_ = GlSatinAlmaAsamasi::basarili;
        return;
    case YazmaAsamasi::belirsiz:
        hata_ = yazma_->hata();
        kontrolGerekli_ = true;
        // A refusal of 409 is the server's word that something is going on with the shipment:
        // shown as a refusal, with the check as its only way on.
        asama_ = hata_ && hata_->kod() == 409 ? GlSatinAlmaAsamasi::hata : GlSatinAlmaAsamasi::belirsiz;
        return;
    case YazmaAsamasi::hata:
    case YazmaAsamasi::bos:
    case YazmaAsamasi::gonderiliyor:
        break;
    }
    // The write flow's error takes precedence; without one, the exception caught in gonder stays
    // in hata_.
    if (yazma_->hata())
        hata_ = yazma_->hata();
    asama_ = GlSatinAlmaAsamasi::hata;
    // A 422 or a final 409 blocks further sends of this dialog. For example, 409 with
    // "bagli_degil" lands here, while 409 with another reason has already left through the
    // belirsiz case.
    if (hata_ && ((hata_->kod() == 409 && kaliciSebep(*hata_)) || hata_->kod() == 422))
        kaliciEngel_ = true;
}

QCoro::Task<> GlSatinAlmaAkisi::kontrolEt() {
    if (!kontrolEdilebilir())
        co_return;
    QPointer<GlSatinAlmaAkisi> ben(this);
    // Kept so that a failed check puts the flow back where it was, with kontrolGerekli_ unchanged.
    const GlSatinAlmaAsamasi onceki = asama_;
    asama_ = GlSatinAlmaAsamasi::kontrolEdiliyor;
    kontrolMesaji_.clear();
    kontrolHatasi_ = nullptr;
    bildir();
    std::optional<GlSatinAlmaSonucu> bulunan;
    bool basarisiz = false;
    // An open attempt is checked through the write flow, which calls the read-back set up in the
    // constructor, so its own stage is settled along with this one.
    if (yazma_->asama() == YazmaAsamasi::belirsiz) {
        const YazmaSorgusu s = co_await yazma_->durumuSor();
        if (!ben || kapandi_)
            co_return;
        if (s == YazmaSorgusu::tamamlandi)
            bulunan = yazma_->sonuc();
        basarisiz = s == YazmaSorgusu::ulasilamadi;
    } else {
        // Nothing is open: the check is a plain read of the shipment.
        try {
            Kontrol k = kontrol_;
            bulunan = co_await k();
        } catch (...) {
            if (ben)
                kontrolHatasi_ = std::current_exception();
            basarisiz = true;
        }
        if (!ben || kapandi_)
            co_return;
    }
    // A failed read settles nothing about the other offer: baskaTeklif_ stays and the check can be
    // repeated.
    if (baskaTeklif_ && !basarisiz) {
        co_await baskaTeklifSonucu(std::move(bulunan));
        co_return;
    }
    if (basarisiz) {
        asama_ = onceki;
        kontrolMesaji_ = QStringLiteral("Durum sorgulanamadı: ") + glHataMetni(kontrolHatasi_);
    } else if (bulunan) {
        sonuc_ = std::move(bulunan);
        hata_.reset();
        kontrolGerekli_ = false;
        asama_ = GlSatinAlmaAsamasi::basarili;
    } else {
        // Clearing the lock lets gonder run again; if the write flow is still open there, it
        // repeats the same attempt.
        kontrolGerekli_ = false;
        bulunamadi_ = true;
        asama_ = GlSatinAlmaAsamasi::hata;
        hata_ = GlHata(kBulunamadi, ApiErrorKind::unknown);
    }
    bildir();
}

QCoro::Task<> GlSatinAlmaAkisi::baskaTeklifSonucu(std::optional<GlSatinAlmaSonucu> bulunan) {
    QPointer<GlSatinAlmaAkisi> ben(this);
    // Copied first, because baskaTeklif_ is reset before the body is handed to alinanBaskaTeklif_.
    const Json baska = *baskaTeklif_;
    if (bulunan) {
        // The read-back settled the other offer's purchase (its record went): the shipment has
        // its label, and this offer is not bought on top of it.
        baskaTeklif_.reset();
        alinanBaskaTeklif_ = baska;
        sonuc_ = std::move(bulunan);
        hata_.reset();
        kontrolGerekli_ = false;
        asama_ = GlSatinAlmaAsamasi::basarili;
        bildir();
        co_return;
    }
    // Nothing was bought: the open record goes, and this offer is a new purchase under the
    // dialog's own id once the user ticks it.
    co_await yazma_->birak();
    if (!ben || kapandi_)
        co_return;
    baskaTeklif_.reset();
    baskaTeklifAlinmadi_ = true;
    hata_.reset();
    kontrolGerekli_ = false;
    asama_ = GlSatinAlmaAsamasi::bekliyor;
    bildir();
}

// May be called more than once; the destructor calls it too. kapandi_ is set first, so nothing the
// write flow does while closing can raise degisti.
void GlSatinAlmaAkisi::kapat() {
    if (kapandi_)
        return;
    kapandi_ = true;
    if (yazma_)
        yazma_->kapat();
}

} // namespace tarvix
