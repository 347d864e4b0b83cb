#pragma once

// Deleting invoices entered by hand: one from its row (the row action), or the manual ones among
// the selected rows (a dialog whose every attempt carries the same request id). Integration
// invoices are never sent.

#include "app/ekranlar/fatura/fat_pencereler.h"
#include "app/ekranlar/fatura/fat_sonuclar.h"
#include "app/ekranlar/fatura/fat_veri.h"
#include "app/ekranlar/ortak/satir_eylemi.h"

#include <QHash>
#include <QList>

#include <memory>
#include <optional>

class QLabel;

namespace tarvix {

class FatNot;
class YazmaKimligi;

// "<number or Fatura #id> kalıcı olarak silinir, dosyası da silinir. Geri alınamaz."
QString fatSilMetni(qint64 id, const QString &faturaNo);

// The request ids of the rows' deletes, per session: one per invoice, held while its outcome is
// open (so the same press again is the same write) and let go by a clear answer.
class FatSatirKimlikleri {
public:
    static constexpr bool kOturumaAit = true;
    explicit FatSatirKimlikleri(Kapsayici &) {}
    FatSatirKimlikleri() = default;

    std::shared_ptr<YazmaKimligi> al(qint64 faturaId);

private:
    QHash<qint64, std::shared_ptr<YazmaKimligi>> kimlikler_;
};

// The delete of one invoice from its row, on the row action: the red question ("Vazgeç" holding
// the focus, so Enter right after it deletes nothing), the row busy in mesguller, the send under
// the session's id for the invoice, an open outcome (a lost reply, any 5xx, a success that cannot
// be read) read back from the invoice (gone: deleted, "(doğrulandı)"), the toast or the failure
// box, and the invoice views read again after every send.
QCoro::Task<SatirSonucu> fatSatirSil(QWidget *ekran, Kapsayici &oturum, SatirMesgulleri *mesguller, qint64 id,
                                     QString faturaNo);

// How the bulk dialog counts a selection: the manual rows go, the integration ones ("kaynak"
// INTEGRATION) are skipped, and any other row is counted apart as "diğer" rather than taken for
// an integration invoice.
struct FatTopluSilSayimi {
    QList<qint64> manuel{};
    qint64 entegrasyon = 0;
    qint64 diger = 0;
    static FatTopluSilSayimi say(const QList<FatSatir> &satirlar);
    QString metin() const;
};

class FatTopluSilPenceresi : public FatYazmaPenceresi {
    Q_OBJECT
public:
    FatTopluSilPenceresi(Kapsayici &oturum, qint64 sinir, QList<FatSatir> satirlar,
                         std::shared_ptr<std::optional<FatSilSonucu>> sonuc, QWidget *ust = nullptr);

    const FatTopluSilSayimi &sayim() const { return sayim_; }
    QCoro::Task<> sil();
    // The toast's second line for a reply: the skipped counts that are above 0.
    static QString atlananMetni(const FatSilSonucu &s);

protected:
    std::function<void()> eylem() override;

private:
    qint64 sinir_;
    FatTopluSilSayimi sayim_;
    std::shared_ptr<std::optional<FatSilSonucu>> sonuc_;
};

// The reply of a completed deletion; none when the dialog was left otherwise.
QCoro::Task<std::optional<FatSilSonucu>> fatTopluSilPenceresi(QWidget *baglam, Kapsayici &oturum,
                                                              qint64 sinir, QList<FatSatir> satirlar);

} // namespace tarvix
