#pragma once

// The warehouse's instance of the modules' uncertain-write flow: every stock or price write of
// the module (a movement, a hand-out, a transfer's line and steps, a count's posting, a price
// apply) goes through one, with its pending record in the module's private pending file.
#include "app/ekranlar/depo/depo_hata.h"
#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/ekranlar/ortak/yazma_akisi.h"

#include <QPointer>

#include <functional>
#include <memory>

namespace tarvix {

class Kapsayici;

// What became of an edited input while the earlier write was open.
enum class DepoDuzenleme {
    kaydedilmis,    // the read-back found the earlier one stored: nothing else goes
    gonderilebilir, // not found, and the user agreed: the earlier one is dropped
    bekliyor,       // not asked, not agreed, or the read-back could not tell: still open
};

// The flow over one kind of warehouse write: its open outcome's text tells the user where to
// look (the latest movements, the list, the operation history).
template <class T> class DepoYazmaAkisi : public YazmaAkisi<T, DepoHata> {
public:
    using Taban = YazmaAkisi<T, DepoHata>;

    DepoYazmaAkisi(DepoYazma tur, typename Taban::Sonuclandirma geriOku, QObject *ust = nullptr)
        : Taban({}, std::move(geriOku), {}, ust), tur_(tur) {}

    // An edited input while the write is open: read back first; when the server has no trace of
    // it the user is asked (onay: the earlier one may still be stored) before it is dropped.
    QCoro::Task<DepoDuzenleme> duzenlemeyiSor(std::function<QCoro::Task<bool>()> onay) {
        QPointer<YazmaAkisiTemeli> ben(this);
        const YazmaSorgusu bulunan = co_await this->durumuSor();
        if (!ben)
            co_return DepoDuzenleme::bekliyor;
        if (bulunan == YazmaSorgusu::tamamlandi)
            co_return DepoDuzenleme::kaydedilmis;
        if (bulunan == YazmaSorgusu::ulasilamadi || !onay)
            co_return DepoDuzenleme::bekliyor;
        const bool evet = co_await onay();
        if (!ben || !evet || this->asama() != YazmaAsamasi::belirsiz)
            co_return DepoDuzenleme::bekliyor;
        co_await this->birak();
        co_return ben &&this->yeniIslemeAcik() ? DepoDuzenleme::gonderilebilir : DepoDuzenleme::bekliyor;
    }

    // A write of govde on the flow and its outcome (sonuclandir). Another write of the flow still
    // under way is refused as a DepoHata.
    QCoro::Task<T> yazVeSonuclandir(Json govde, typename Taban::Gonderim gonderim, T bos) {
        try {
            co_await this->yaz(std::move(govde), std::move(gonderim));
        } catch (const ModulHatasi &) {
            throw;
        } catch (...) {
            throw DepoHata(ModulHatasi(YazmaAkisiTemeli::kSurenIslem, std::nullopt, ApiErrorKind::unknown));
        }
        co_return co_await sonuclandir(std::move(bos));
    }

    // The open write again under its id and its outcome (sonuclandir).
    QCoro::Task<T> yenidenGonderVeSonuclandir(T bos) {
        co_await this->tekrarDene();
        co_return co_await sonuclandir(std::move(bos));
    }

    // The outcome of the write just sent, read back while it stays open: the stored answer (bos
    // when it came without one), the flow ready for the next write. Throws the error of an outcome
    // still open (the flow keeps it) or of a refusal (the flow is cleared).
    QCoro::Task<T> sonuclandir(T bos) {
        if (this->asama() == YazmaAsamasi::belirsiz)
            co_await this->durumuSor();
        if (this->asama() == YazmaAsamasi::belirsiz)
            throw *this->hata();
        if (this->asama() == YazmaAsamasi::hata) {
            const DepoHata hata = *this->hata();
            this->sifirla();
            throw hata;
        }
        T sonuc = this->sonuc().value_or(std::move(bos));
        this->sifirla();
        co_return sonuc;
    }

protected:
    QString belirsizMetni() const override { return yazmaBelirsizMetni(DepoHata::kurallar(tur_)); }

private:
    DepoYazma tur_;
};

// The pending writes of the signed-in user of the session's company ("bekleyen_depo_…"); none
// while nobody is signed in.
std::shared_ptr<BekleyenYazmalar> depoBekleyenYazmalar(Kapsayici &oturum);

// The texts of a settled or open write, the same on every warehouse screen.
inline const QString kDepoKaydedilmis = QStringLiteral("Kaydedilmiş");
inline const QString kDepoYenidenGonder = QStringLiteral("Kaydedilmemiş — aynı işlemle yeniden gönder");

} // namespace tarvix
