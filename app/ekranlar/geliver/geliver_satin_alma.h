#pragma once

// The paid label purchase of one confirmation dialog: one request id for every attempt, the
// confirmed total in the body, the attempt kept in the module's pending file before it is sent,
// and after an unclear answer no new attempt until the shipment's state has been checked.

#include "app/ekranlar/geliver/geliver_veri.h"
#include "app/ekranlar/geliver/gl_hata.h"
#include "app/ekranlar/ortak/yazma_akisi.h"

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace tarvix {

enum class GlSatinAlmaAsamasi { bekliyor, gonderiliyor, basarili, hata, belirsiz, kontrolEdiliyor };

// The shared write flow with what only the purchase knows: no automatic resend, its own text for
// an open outcome, and a refusal of 409 that does not say the shipment is cancelled or
// unconnected counts as open (a purchase may exist or be under way).
class GlSatinAlmaYazmasi : public YazmaAkisi<GlSatinAlmaSonucu, GlHata> {
public:
    explicit GlSatinAlmaYazmasi(Sonuclandirma kontrol, QObject *ust = nullptr);

protected:
    QString belirsizMetni() const override { return GlHata::kUcretliBelirsiz; }
    GlHata siniflandir(std::exception_ptr hata) const override;
};

// A lower-case UUID version 4 from the system's secure generator.
QString glIstekIdUret();

class GlSatinAlmaAkisi : public QObject {
    Q_OBJECT
public:
    // Sends the purchase body under the id (in the body and in "X-Istek-Kimligi").
    using Gonderim = std::function<QCoro::Task<GlSatinAlmaSonucu>(QString istekId, Json govde)>;
    // Reads the shipment's state: its purchase, or none when it shows none.
    using Kontrol = std::function<QCoro::Task<std::optional<GlSatinAlmaSonucu>>()>;

    static inline const QString kBulunamadi = QStringLiteral(
        "Satın alma Geliver'da görünmüyor; ücret alınmamış. Geliver işlemi geç yansıtabilir: zaman aşımından "
        "sonra sunucu 5 dakika yeni denemeye izin vermez. Birkaç dakika sonra yeniden kontrol edin; etiket "
        "oluşmadıysa aynı onayla tekrar deneyin (aynı istek numarası gönderilir, çift ödeme olmaz).");

    // govde: the purchase without its id (GeliverIstemci::satinAlGovdesi's keys).
    GlSatinAlmaAkisi(Json govde, Kontrol kontrol, Gonderim gonderim, QObject *ust = nullptr);
    ~GlSatinAlmaAkisi() override;

    // Keeps every attempt in the pending file under the shipment's key. When the file holds an
    // attempt of this shipment that is still open, it is taken up: for the same offer and total
    // its id replaces this dialog's, and only the check (or the same attempt again) may follow;
    // for another offer (or total) the dialog keeps its own body and id, and the check of the
    // open one starts at once: this offer is paid only after it is found not bought, under the
    // dialog's new id. True when one was taken up.
    bool bekleyenDosyasiAyarla(std::shared_ptr<BekleyenYazmalar> dosya, const QString &gonderiId);
    static QString anahtar(const QString &gonderiId) { return QStringLiteral("satin-al:") + gonderiId; }

    const QString &istekId() const { return istekId_; }
    const Json &govde() const { return govde_; }
    bool onaylandi() const { return onaylandi_; }
    bool bakiyeEngeli() const { return bakiyeEngeli_; }
    GlSatinAlmaAsamasi asama() const { return asama_; }
    const std::optional<GlHata> &hata() const { return hata_; }
    const std::optional<GlSatinAlmaSonucu> &sonuc() const { return sonuc_; }
    int deneme() const { return deneme_; }
    bool kontrolGerekli() const { return kontrolGerekli_; }
    bool kaliciEngel() const { return kaliciEngel_; }
    bool bulunamadi() const { return bulunamadi_; }
    const QString &kontrolMesaji() const { return kontrolMesaji_; }
    bool kapandi() const { return kapandi_; }
    // Taken up from the pending file of an earlier dialog.
    bool oncekinden() const { return oncekinden_; }
    const GlSatinAlmaYazmasi &yazma() const { return *yazma_; }
    // The body of another offer's purchase that is open for the shipment and not settled yet.
    const std::optional<Json> &acikBaskaTeklif() const { return baskaTeklif_; }
    // The check found the shipment bought with another offer than the dialog's: that one's body.
    // This dialog's offer was not paid.
    const std::optional<Json> &alinanBaskaTeklif() const { return alinanBaskaTeklif_; }
    // The check found the other offer's purchase absent: this offer goes under the dialog's id.
    bool baskaTeklifAlinmadi() const { return baskaTeklifAlinmadi_; }

    bool gonderebilir() const;
    bool kontrolEdilebilir() const;
    bool kapatilabilir() const;

    void onayla(bool deger);
    void bakiyeEngeliAyarla(bool deger);
    QCoro::Task<> gonder();
    QCoro::Task<> kontrolEt();
    // No more notifications; an open attempt stays in the pending file for the next dialog.
    void kapat();

Q_SIGNALS:
    void degisti();

private:
    void bildir();
    void gonderimSonucu();
    QCoro::Task<> baskaTeklifSonucu(std::optional<GlSatinAlmaSonucu> bulunan);
    bool mesgul() const;

    QString istekId_;
    Json govde_;
    Kontrol kontrol_;
    Gonderim gonderim_;
    std::unique_ptr<GlSatinAlmaYazmasi> yazma_;
    std::exception_ptr kontrolHatasi_;
    bool onaylandi_ = false;
    bool bakiyeEngeli_ = false;
    GlSatinAlmaAsamasi asama_ = GlSatinAlmaAsamasi::bekliyor;
    std::optional<GlHata> hata_;
    std::optional<GlSatinAlmaSonucu> sonuc_;
    int deneme_ = 0;
    bool kontrolGerekli_ = false;
    bool kaliciEngel_ = false;
    bool bulunamadi_ = false;
    QString kontrolMesaji_;
    bool kapandi_ = false;
    bool oncekinden_ = false;
    std::optional<Json> baskaTeklif_;
    std::optional<Json> alinanBaskaTeklif_;
    bool baskaTeklifAlinmadi_ = false;
};

} // namespace tarvix
