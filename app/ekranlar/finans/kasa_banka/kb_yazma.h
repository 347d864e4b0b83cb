#pragma once

// A movement or transfer write of one window on the modules' uncertain-write flow: the pending
// record in the module's private file before the send, an open outcome resent only unchanged under
// its id, a changed write waiting until it is settled. A new movement and every transfer also
// carry the window's "istek_anahtari": kept while the body is unchanged, new when it changes.
#include "app/ekranlar/finans/fin_hata.h"
#include "app/ekranlar/finans/kasa_banka/kb_veri.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/ortak/yazma_akisi.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace tarvix {

class Kapsayici;

using KbYazmaAkisi = YazmaAkisi<KbYazmaSonucu, FinHata>;

// The pending writes of the session's user and company ("bekleyen_finans_…"); none while nobody is
// signed in.
std::shared_ptr<BekleyenYazmalar> finBekleyenYazmalar(Kapsayici &oturum);

// The request ids of the writes without a key of their own (an account's delete and activation,
// a movement's delete), per session: kept while the same thing is asked again after an open
// outcome, new otherwise.
struct KbKimlikler {
    static constexpr bool kOturumaAit = true;
    explicit KbKimlikler(Kapsayici &) {}
    YazmaKimligi hesapSil;
    YazmaKimligi hesapAktif;
    YazmaKimligi hareketSil;
};

KbKimlikler &kbKimlikler(Kapsayici &oturum);

class KbYazici : public QObject {
    Q_OBJECT
public:
    enum class Tur { hareket, virman };
    // The result of a save.
    enum class Sonuc { kaydedildi, belirsiz, reddedildi, bekliyor };

    // hareketId above 0: an edit of that movement (no request key in the body).
    KbYazici(Kapsayici &oturum, Tur tur, qint64 hareketId = 0, QObject *ust = nullptr);
    ~KbYazici() override;

    // The key of the pending record ("kb:virman", "kb:hareket:yeni", "kb:hareket:<id>").
    QString kayitAnahtari() const;
    KbYazmaAkisi &akis() { return *akis_; }
    const KbYazmaAkisi &akis() const { return *akis_; }
    // An open write from an earlier window or run was taken up.
    bool oncekiOturumdan() const { return oncekiOturumdan_; }
    bool belirsiz() const { return akis_->asama() == YazmaAsamasi::belirsiz; }
    bool mesgul() const { return akis_->asama() == YazmaAsamasi::gonderiliyor; }
    // The body (with its key) of the open write, when one is open.
    std::optional<Json> acikGovde() const;
    // The key a body without one would be sent under now.
    const QString &istekAnahtari() const { return anahtar_; }

    // Sends the body (without "istek_anahtari"). While a write is open an unchanged body goes again
    // under its id and key; a changed one waits (bekliyor). Every outcome but a clear refusal
    // steps FinTazeleme, so the lists behind show whether it was stored.
    QCoro::Task<Sonuc> kaydet(Json govde);
    // The open write again, same id and body.
    QCoro::Task<Sonuc> yenidenGonder();
    // The user found it stored.
    QCoro::Task<> kaydedildiSay();
    // The user found it absent: the write is dropped.
    QCoro::Task<> vazgec();

    const std::optional<KbYazmaSonucu> &sonuc() const { return akis_->sonuc(); }
    QString hataMetni() const;

Q_SIGNALS:
    void degisti();

private:
    KbYazmaAkisi::Gonderim gonderim(const Json &govde) const;
    QCoro::Task<Sonuc> bitir(std::optional<KbYazmaSonucu> sonuc);

    Kapsayici &oturum_;
    Tur tur_;
    qint64 hareketId_;
    KbYazmaAkisi *akis_;
    Json sonGovde_;
    QString anahtar_;
    bool oncekiOturumdan_ = false;
};

} // namespace tarvix
