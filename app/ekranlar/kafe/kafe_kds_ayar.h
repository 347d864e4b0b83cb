#pragma once

// This computer's kitchen display settings: the three waiting thresholds that colour the tickets,
// and whether the per-product summary is open, kept in "kafe_kds_ayar.json".

#include "app/ekranlar/kafe/kit/kf_palet.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QHashFunctions>
#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <memory>
#include <optional>

namespace tarvix {

class Kapsayici;

// Three waiting thresholds and the level and tone of a wait against them. The kitchen display
// uses this computer's minutes; the point of sale colours its tables with 30, 60 and 90.
struct KfEsik {
    using Sure = std::chrono::milliseconds;

    Sure dikkat = std::chrono::minutes(5);
    Sure uyari = std::chrono::minutes(10);
    Sure tehlike = std::chrono::minutes(15);

    static KfEsik dakika(int dikkat, int uyari, int tehlike);

    // 3 from tehlike, 2 from uyari, 0 below dikkat, else 1.
    int seviye(Sure bekleme) const;
    // The level's tone: neutral, blue, amber, red.
    KfTon ton(Sure bekleme) const { return seviyeTonu(seviye(bekleme)); }
    static KfTon seviyeTonu(int seviye);

    friend bool operator==(const KfEsik &, const KfEsik &) = default;
};

// The display's settings; valid when 1 ≤ dikkatDk < uyariDk < tehlikeDk ≤ 180.
struct KdsAyar {
    static constexpr const char *kDosyaAdi = "kafe_kds_ayar.json";
    static constexpr int kEnCok = 180;

    int dikkatDk = 5;
    int uyariDk = 10;
    int tehlikeDk = 15;
    bool ozetAcik = false;

    struct Degisiklik {
        std::optional<int> dikkatDk{};
        std::optional<int> uyariDk{};
        std::optional<int> tehlikeDk{};
        std::optional<bool> ozetAcik{};
    };

    bool gecerli() const;
    // Whole minutes (halves of fractions away from zero, texts parsed, anything else the default);
    // invalid minutes all fall back to 5, 10 and 15 while the summary flag read stays. The flag
    // is open only for the boolean true.
    static KdsAyar json(const Json &m);
    Json toJson() const;
    KdsAyar copyWith(const Degisiklik &d) const;
    // The thresholds of a valid record; 5, 10 and 15 minutes of an invalid one.
    KfEsik esik() const;
    // A copy with threshold i (0, 1, anything else 2) set to dakika within its bounds (1..178,
    // 2..179, 3..180) and the others moved to keep the three strictly increasing.
    KdsAyar esikla(int i, int dakika) const;
    bool varsayilanEsikler() const { return dikkatDk == 5 && uyariDk == 10 && tehlikeDk == 15; }

    friend bool operator==(const KdsAyar &, const KdsAyar &) = default;
};

inline size_t qHash(const KdsAyar &a, size_t seed = 0) noexcept {
    return qHashMulti(seed, a.dikkatDk, a.uyariDk, a.tehlikeDk, a.ozetAcik);
}

// Where the settings are kept.
class KdsAyarDepo {
public:
    // With this variable set the process keeps the settings in memory (tests).
    static constexpr const char *kBellekDegiskeni = "TARVIX_KDS_AYAR_BELLEKTE";

    virtual ~KdsAyarDepo() = default;
    // The stored object, or none.
    virtual std::optional<Json> oku() = 0;
    // Stores it whole; throws std::runtime_error when it could not.
    virtual QCoro::Task<> yaz(Json nesne) = 0;

    static std::unique_ptr<KdsAyarDepo> olustur(Kapsayici &kapsayici);
};

// "kafe_kds_ayar.json" in the application-data folder, through the cafe's one write queue.
class KdsDosyaDepo final : public KdsAyarDepo {
public:
    explicit KdsDosyaDepo(QString klasor);

    QString dosyaYolu() const { return dosyaYolu_; }
    std::optional<Json> oku() override;
    QCoro::Task<> yaz(Json nesne) override;

private:
    QString dosyaYolu_;
};

// The last object written, and how many writes came.
class KdsBellekDepo final : public KdsAyarDepo {
public:
    std::optional<Json> oku() override { return son_; }
    QCoro::Task<> yaz(Json nesne) override;
    int yazmaSayisi() const { return yazma_; }

private:
    std::optional<Json> son_;
    int yazma_ = 0;
};

KdsAyarDepo &kafeKdsAyarDepoProvider(Kapsayici &kapsayici);

// The settings for the whole process, read from the store the first time they are asked for. A
// valid record other than the current one becomes current at once and is written; the same (unless
// the last write failed) or an invalid one changes and writes nothing. A failed write keeps the
// record in memory and reaches the caller.
class KdsAyarNotifier : public QObject {
    Q_OBJECT
public:
    explicit KdsAyarNotifier(Kapsayici &kapsayici);
    explicit KdsAyarNotifier(KdsAyarDepo &depo, QObject *ust = nullptr);

    const KdsAyar &deger() const { return ayar_; }
    QCoro::Task<> ayarla(KdsAyar ayar);
    // Opens or closes the summary panel and stores the choice.
    QCoro::Task<> ozetDegistir();

Q_SIGNALS:
    void degisti(const tarvix::KdsAyar &ayar);

private:
    KdsAyarDepo &depo_;
    KdsAyar ayar_;
    bool yazilamadi_ = false; // the last write failed
};

KdsAyarNotifier &kafeKdsAyarProvider(Kapsayici &kapsayici);

} // namespace tarvix
