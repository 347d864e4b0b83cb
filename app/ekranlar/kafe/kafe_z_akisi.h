#pragma once

// The Z close of the signed-in user's cafe register: one write flow per (company, user), held
// here and not by the X/Z window, so that a close whose outcome is unclear outlives the window.
// Before the first send the close (its request id, counted cash and note) is stored in this
// user's private folder, and it is removed only on a certain outcome: a program that stops in the
// middle finds it at the next start and shows it as unclear, to be sent again under the same id.

#include "app/ekranlar/kafe/kafe_yazma_akisi.h"
#include "app/ekranlar/kafe/kafe_yetki.h"
#include "app/ekranlar/kafe/kafe_z_veri.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

namespace tarvix {

class Kapsayici;
class KafeIstemci;
class KasaYerelDepo;

using KafeZAkisi = KafeYazmaAkisi<KafeKapanisSonucu>;

// A close stored before it is sent.
struct KafeBekleyenZ {
    QString istekId;
    double sayilanNakit = 0;
    QString not_;

    // None for an empty or unusable record (no valid id, no amount).
    static std::optional<KafeBekleyenZ> json(const Json &m);
    Json toJson() const;
    bool operator==(const KafeBekleyenZ &) const = default;
};

class KafeZAkisiKaynagi : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;

    explicit KafeZAkisiKaynagi(Kapsayici &oturum);
    // Tests: the client, the store and the signed-in pair given.
    KafeZAkisiKaynagi(KafeIstemci &istemci, KasaYerelDepo &depo, KafeOturum oturum, QObject *ust = nullptr);
    ~KafeZAkisiKaynagi() override;

    KafeZAkisi &akis() const { return *akis_; }
    // The close being sent or unclear, as stored; none when nothing is pending.
    const std::optional<KafeBekleyenZ> &bekleyen() const { return bekleyen_; }
    // True once the stored close of this user has been looked for.
    bool diskOkundu() const { return diskOkundu_; }

    // Starts the close of the period with the counted cash and the trimmed note; refused (the
    // flow's state error) while one is sending or unclear.
    QCoro::Task<std::optional<KafeKapanisSonucu>> kapat(double sayilanNakit, QString not_);

    // The stored record's name for a company and a user.
    static QString dosyaAdi(qint64 firma, qint64 kullanici);

Q_SIGNALS:
    // A new flow took the old one's place (another user or company signed in).
    void yenilendi();
    void diskOkunduSinyali();

private:
    static QCoro::Task<> kalicilik(QPointer<KafeZAkisiKaynagi> ben, quint64 kurulum,
                                   std::optional<QString> istekId);
    void kur();
    QCoro::Task<> diskiOku();
    QCoro::Task<> kaydet(std::optional<QString> istekId);
    KafeZAkisi::Eylem eylem(double sayilanNakit, QString not_) const;

    Kapsayici *oturumKapsayici_ = nullptr;
    KafeIstemci &istemci_;
    KasaYerelDepo &depo_;
    KafeOturum kimlik_;
    std::unique_ptr<KafeZAkisi> akis_;
    // What the next send stores: set by kapat before the flow asks for the record.
    std::optional<KafeBekleyenZ> hazirlanan_;
    std::optional<KafeBekleyenZ> bekleyen_;
    bool diskOkundu_ = false;
    quint64 kurulum_ = 0;
};

KafeZAkisiKaynagi &kafeZAkisiProvider(Kapsayici &oturum);

} // namespace tarvix
