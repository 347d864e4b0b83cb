#pragma once

// Deleting invoices entered by hand: one from its row, or the manual ones among the selected rows.
// Integration invoices are never sent; every attempt of one dialog carries the same request id.

#include "app/ekranlar/fatura/fat_pencereler.h"
#include "app/ekranlar/fatura/fat_sonuclar.h"
#include "app/ekranlar/fatura/fat_veri.h"

#include <QList>

#include <memory>
#include <optional>

class QLabel;

namespace tarvix {

class FatNot;

class FatSilPenceresi : public FatYazmaPenceresi {
    Q_OBJECT
public:
    FatSilPenceresi(Kapsayici &oturum, qint64 id, QString faturaNo, QWidget *ust = nullptr);
    // "<number or Fatura #id> kalıcı olarak silinir, dosyası da silinir. Geri alınamaz."
    static QString metin(qint64 id, const QString &faturaNo);
    QCoro::Task<> sil();

protected:
    std::function<void()> eylem() override;

private:
    qint64 id_;
    QString no_;
};

QCoro::Task<bool> fatSilPenceresi(QWidget *baglam, Kapsayici &oturum, qint64 id, QString faturaNo);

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
