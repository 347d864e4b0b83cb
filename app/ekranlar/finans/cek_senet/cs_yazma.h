#pragma once

// The writes of the cheques and notes on the modules' uncertain-write flow: saving a record, one
// status step and a deletion, each with its pending record in the module's private file before
// the send. While one is open only the same body goes again under its id (and, for a new record,
// its "istek_anahtari"); a changed one waits until it is settled. Every outcome but a clear
// refusal steps FinTazeleme, so the list and the drawer behind show at once whether it was stored.
#include "app/ekranlar/finans/fin_hata.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QObject>
#include <QString>

#include <optional>

namespace tarvix {

class Kapsayici;

// What a cheque write answered: the record's id (a save), the status now recorded (a step), the
// message and the warning.
struct CsYazmaSonucu {
    qint64 id = 0;
    QString durum{};
    QString mesaj{};
    QString uyari{};
};

using CsYazmaAkisi = YazmaAkisi<CsYazmaSonucu, FinHata>;

class CsYazici : public QObject {
    Q_OBJECT
public:
    enum class Tur { kayit, durum, sil };
    enum class Sonuc { kaydedildi, belirsiz, reddedildi, bekliyor };

    // kayit with id 0: a new record (its body carries "istek_anahtari").
    CsYazici(Kapsayici &oturum, Tur tur, qint64 kayitId, QObject *ust = nullptr);
    ~CsYazici() override;

    // "cs:yeni", "cs:<id>", "cs:<id>:durum", "cs:<id>:sil".
    QString kayitAnahtari() const;
    CsYazmaAkisi &akis() { return *akis_; }
    bool oncekiOturumdan() const { return oncekiOturumdan_; }
    bool belirsiz() const { return akis_->asama() == YazmaAsamasi::belirsiz; }
    bool mesgul() const { return akis_->asama() == YazmaAsamasi::gonderiliyor; }
    std::optional<Json> acikGovde() const { return akis_->govde(); }
    const QString &istekAnahtari() const { return anahtar_; }

    // Sends the body (a new record's without "istek_anahtari").
    QCoro::Task<Sonuc> gonder(Json govde);
    QCoro::Task<Sonuc> yenidenGonder();
    QCoro::Task<> kaydedildiSay();
    QCoro::Task<> vazgec();

    const std::optional<CsYazmaSonucu> &sonuc() const { return akis_->sonuc(); }
    const std::optional<FinHata> &hata() const { return akis_->hata(); }
    QString hataMetni() const;

Q_SIGNALS:
    void degisti();

private:
    CsYazmaAkisi::Gonderim gonderim(const Json &govde) const;
    Sonuc bitir(const std::optional<CsYazmaSonucu> &sonuc);

    Kapsayici &oturum_;
    Tur tur_;
    qint64 kayitId_;
    CsYazmaAkisi *akis_;
    Json sonGovde_;
    QString anahtar_;
    bool oncekiOturumdan_ = false;
};

} // namespace tarvix
