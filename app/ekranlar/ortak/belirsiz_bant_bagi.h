#pragma once

// The uncertain band of an editor window wired to the write flow once, so that each window only
// says what its outcome means: the band follows the flow (shown while the write is open, with the
// flow's text until the window says more, its ways on waiting while a send or a question runs),
// "Durumu sorgula" reads the write back (found stored, it is applied; else the band says what was
// found, and a window told "not found" may then send changed input as a new record), "Kaydedildi
// say" counts it stored and closes the window, "Tekrar dene" sends the same body under the same id
// with the window busy, and every step's outcome is read the same way. A write found stored —
// however it was found — ends the window with the stored record (kayitBulundu): never a second
// create.
//
//   bagi_ = new BelirsizBantBagi<DjKayit, DjHata>(*akis_, {.bulunamadi = …, .uygula = …}, this);
//   dikey->addWidget(bagi_->bant());
//   …
//   Gorev gorev = akis_->yaz(govde, std::move(gonderim));
//   const auto s = co_await bagi_->calistir(std::move(gorev));

#include "app/ekranlar/ortak/alan_hatalari.h"
#include "app/ekranlar/ortak/belirsiz_bant.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_hata.h"

#include <QPointer>

#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>

namespace tarvix {

inline const QString kBelirsizBulunamadi = QStringLiteral(
    "Sunucuda bu kayıt bulunamadı. \"Tekrar dene\" aynı kaydı aynı işlem numarasıyla gönderir; "
    "ikinci bir kayıt oluşmaz. Alanları değiştirip kaydederseniz yeni kayıt olarak gider.");
inline const QString kBelirsizOgrenilemedi =
    QStringLiteral("Kaydın durumu öğrenilemedi. Bağlantıyı kontrol edip yeniden sorgulayın.");

// T the write's result, E the module's error record (with E::den(const std::exception &)).
template <class T, class E> class BelirsizBantBagi : public QObject {
public:
    using Akis = YazmaAkisi<T, E>;
    using Gorev = QCoro::Task<std::optional<T>>;
    using Uygula = std::function<void(const std::optional<T> &sonuc, const std::optional<E> &hata)>;

    // What one step of the flow came to: the result when stored; the module's record of a
    // refusal or of an open outcome (the flow's own when the step threw none); or the state
    // error's text (an earlier write still open, found absent or found stored: nothing was sent).
    // bulundu: the write had been open and is now found stored (the read-back, its resend's
    // answer): the window ends with the stored record, whatever the step sent.
    struct Sonuc {
        std::optional<T> sonuc;
        std::optional<E> hata;
        QString durumHatasi;
        bool bulundu = false;
    };

    struct Ayar {
        // The band's text when the read-back found no record of the write.
        QString bulunamadi = kBelirsizBulunamadi;
        // When the read-back could not tell.
        QString ogrenilemedi = kBelirsizOgrenilemedi;
        // A settled step (the read-back's find, a resend's outcome): the window's own ending
        // (the toast, closing, the field errors).
        Uygula uygula;
        // After the user counted the write stored, before the window closes (the lists read
        // again).
        std::function<void()> kaydedildi{};
    };

    // The band is made over sahip (place bant() in its layout); this goes with sahip.
    BelirsizBantBagi(Akis &akis, Ayar ayar, QWidget *sahip)
        : QObject(sahip), akis_(&akis), ayar_(std::move(ayar)) {
        const QPointer<BelirsizBantBagi> ben(this);
        const auto eylem = [ben](QCoro::Task<> (BelirsizBantBagi::*adim)()) {
            return [ben, adim] {
                if (ben)
                    (ben->*adim)();
            };
        };
        BelirsizBant::Ayar b;
        b.dugmeler = {
            {BelirsizBant::kSorgula, QStringLiteral("durumuSorgula"), eylem(&BelirsizBantBagi::durumuSor)},
            {BelirsizBant::kKaydedildiSay, QStringLiteral("kaydedildiSay"),
             eylem(&BelirsizBantBagi::kaydedildiSay)},
            {BelirsizBant::kTekrarDene, QStringLiteral("tekrarDene"), eylem(&BelirsizBantBagi::tekrarDene)}};
        bant_ = new BelirsizBant(std::move(b), sahip);
    }

    BelirsizBant *bant() const { return bant_; }
    void pencereAyarla(DpxFormPenceresi *pencere) { pencere_ = pencere; }
    DpxFormPenceresi *pencere() const { return pencere_; }

    bool belirsiz() const { return akis_->asama() == YazmaAsamasi::belirsiz; }
    // A send or a question runs.
    bool mesgul() const { return akis_->sorguluyor() || akis_->asama() == YazmaAsamasi::gonderiliyor; }

    // The band after a change of the flow: open, it keeps the text it shows, else takes the
    // flow's; settled, it goes with its text.
    void ciz() {
        QString metin;
        if (belirsiz()) {
            metin = bant_->metin();
            if (metin.isEmpty())
                metin = akis_->hata() ? akis_->hata()->message() : yazmaBelirsizMetni(E::kurallar());
        }
        // Found not stored, changed input may go as a new record: the fields take it again.
        bant_->alanlariTut(!akis_->yoklukGoruldu());
        bant_->goster(metin, mesgul());
    }
    // The window's own word on the open write (an edit that waits for it).
    void metinAyarla(const QString &metin) {
        bant_->metinAyarla(metin);
        ciz();
    }
    // The flow's own text again, after a step that changed its outcome.
    void metniYenile() {
        bant_->metinAyarla(QString());
        ciz();
    }

    // Awaits one step of the flow (yaz, yazKimlikle, tekrarDene), started by the caller, and
    // reads what it came to. durumAyri: a state error is given as its text rather than as the
    // module's record.
    QCoro::Task<Sonuc> calistir(Gorev gorev, bool durumAyri = true) {
        const QPointer<BelirsizBantBagi> ben(this);
        Sonuc s;
        try {
            s.sonuc = co_await gorev;
        } catch (const std::logic_error &e) {
            if (durumAyri)
                s.durumHatasi = QString::fromUtf8(e.what());
            else
                s.hata = E::den(e);
        } catch (const std::exception &e) {
            s.hata = E::den(e);
        }
        if (!ben)
            co_return s;
        if (s.durumHatasi.isEmpty() && !s.sonuc && !s.hata && akis_->hata())
            s.hata = *akis_->hata();
        s.bulundu = akis_->kayitBulundu();
        if (s.bulundu && !s.sonuc)
            s.sonuc = akis_->sonuc();
        co_return s;
    }

    // A refusal of the save: its field errors under their fields (every other field's taken
    // away); when it names none, or some that no field took, metin in the kit's warning
    // "Kaydedilemedi" over the window's body.
    void reddiGoster(const E &hata, const QString &metin) {
        const QList<std::pair<QString, QString>> alanlar = modulAlanHatalari(hata);
        if (pencere_ && pencere_->alanHatalariAyarla(alanlar).isEmpty() && !alanlar.isEmpty())
            return;
        uyar(qobject_cast<QWidget *>(parent()), metin);
    }

    // "Durumu sorgula".
    QCoro::Task<> durumuSor() {
        const QPointer<BelirsizBantBagi> ben(this);
        const YazmaSorgusu s = co_await akis_->durumuSor();
        if (!ben)
            co_return;
        if (s == YazmaSorgusu::tamamlandi) {
            if (ayar_.uygula)
                ayar_.uygula(akis_->sonuc(), std::nullopt);
            co_return;
        }
        metinAyarla(s == YazmaSorgusu::yok ? ayar_.bulunamadi : ayar_.ogrenilemedi);
        // The band said so: changed input may now go as a new record.
        if (s == YazmaSorgusu::yok) {
            akis_->yoklukGosterildi();
            ciz();
        }
    }

    // "Kaydedildi say": only while the write is open (the flow's rule). A band hosted outside an
    // editor window has its host's kaydedildi do the ending.
    QCoro::Task<> kaydedildiSay() {
        const QPointer<BelirsizBantBagi> ben(this);
        const bool pencereli = !pencere_.isNull();
        co_await akis_->kaydedildiSay();
        if (!ben || (pencereli && !pencere_))
            co_return;
        if (ayar_.kaydedildi)
            ayar_.kaydedildi();
        if (pencere_)
            pencere_->bitir(true);
    }

    // "Tekrar dene": the same body under the same id, the window busy meanwhile (a band outside
    // an editor window waits while a step of the flow runs).
    QCoro::Task<> tekrarDene() {
        if (pencere_ ? pencere_->mesgul() : mesgul())
            co_return;
        const QPointer<BelirsizBantBagi> ben(this);
        if (pencere_)
            pencere_->mesgulAyarla(true);
        Gorev gorev = akis_->tekrarDene();
        const Sonuc s = co_await calistir(std::move(gorev), false);
        if (!ben)
            co_return;
        if (pencere_)
            pencere_->mesgulAyarla(false);
        if (ayar_.uygula)
            ayar_.uygula(s.sonuc, s.hata);
    }

private:
    static QCoro::Task<> uyar(QPointer<QWidget> baglam, QString metin) {
        if (baglam)
            co_await dpxHata(baglam, QStringLiteral("Kaydedilemedi"), metin);
    }

    Akis *akis_;
    Ayar ayar_;
    BelirsizBant *bant_ = nullptr;
    QPointer<DpxFormPenceresi> pencere_;
};

} // namespace tarvix
