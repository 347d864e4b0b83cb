#pragma once

// The writes of the expenses on the modules' uncertain-write flow: saving an expense (with or
// without its document), marking it paid and taking the payment back, deleting it and its
// document, the category writes and the recurring-template writes. Each has its pending record in
// the module's private file before the send and carries its request id in "X-Istek-Kimligi",
// kept while the same body follows an open outcome: a second press of "paid" after a lost answer
// goes under the first one's id, so the server pays once. A new expense also carries the form's
// "istek_anahtari", kept while the body and the chosen document are unchanged and new when they
// change. An open outcome and a success step FinTazeleme at once, so the list and the summary
// behind show whether it was stored.
#include "app/ekranlar/finans/fin_hata.h"
#include "app/ekranlar/finans/masraf/masraf_veri.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QObject>
#include <QString>

#include <optional>

namespace tarvix {

class Kapsayici;

// What an expense write answered; kalem: the category a new one made.
struct MasrafYazmaSonucu {
    QString mesaj{};
    QString uyari{};
    std::optional<MasrafKalemi> kalem{};
};

using MasrafYazmaAkisi = YazmaAkisi<MasrafYazmaSonucu, FinHata>;

class MasrafYazici : public QObject {
    Q_OBJECT
public:
    enum class Tur {
        kayit, // id 0: a new expense
        sil,
        odendi, // {"hesap_id", "odeme_tarihi", "odeme_yontemi"}
        odenmedi,
        belgeSil,
        kalemEkle,     // {"ad"}
        kalemGuncelle, // {"ad"}
        kalemSil,
        tekrarKaydet,  // MasrafTekrarTaslagi::govde
        tekrarDuzenle, // {"ad", "bitis", "tutar"}
        tekrarDurum,   // {"aktif": 0 or 1}
        tekrarSil,
    };
    enum class Sonuc { kaydedildi, belirsiz, reddedildi, bekliyor };

    MasrafYazici(Kapsayici &oturum, Tur tur, qint64 kayitId, QObject *ust = nullptr);
    ~MasrafYazici() override;

    // "masraf:yeni", "masraf:<id>", "masraf:<id>:odendi", "masraf-kalem:<id>:sil",
    // "masraf-tekrar:yeni" …
    QString kayitAnahtari() const;
    MasrafYazmaAkisi &akis() { return *akis_; }
    bool oncekiOturumdan() const { return oncekiOturumdan_; }
    bool belirsiz() const { return akis_->asama() == YazmaAsamasi::belirsiz; }
    bool mesgul() const { return akis_->asama() == YazmaAsamasi::gonderiliyor; }
    std::optional<Json> acikGovde() const { return akis_->govde(); }
    const QString &istekAnahtari() const { return anahtar_; }

    // Sends the body (a new expense's without "istek_anahtari"); a save's document goes with it.
    QCoro::Task<Sonuc> gonder(Json govde, std::optional<MasrafBelgesi> belge = std::nullopt);
    QCoro::Task<Sonuc> yenidenGonder();
    QCoro::Task<> kaydedildiSay();
    QCoro::Task<> vazgec();

    const std::optional<MasrafYazmaSonucu> &sonuc() const { return akis_->sonuc(); }
    const std::optional<FinHata> &hata() const { return akis_->hata(); }
    QString hataMetni() const;

Q_SIGNALS:
    void degisti();

private:
    MasrafYazmaAkisi::Gonderim gonderim(const Json &govde) const;
    Sonuc bitir(const std::optional<MasrafYazmaSonucu> &sonuc);

    Kapsayici &oturum_;
    Tur tur_;
    qint64 kayitId_;
    MasrafYazmaAkisi *akis_;
    Json sonGovde_;
    QString anahtar_;
    bool oncekiOturumdan_ = false;
};

} // namespace tarvix
