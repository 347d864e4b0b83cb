#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace tarvix {

class Kapsayici;
class YerelAyar;

// How the barcode station shows on every page that hosts it: whole, as a narrow rail, or not at
// all. One state for every host, kept on this computer.
enum class IstasyonDurumu { acik, dar, kapali };

// The column a side-placed station takes: 330, 46 or 0 px.
int istasyonGenisligi(IstasyonDurumu durum);

// The station's display state, read from the local settings when the session starts and stored
// there on every change (a failed write keeps the value for this run).
class IstasyonDurumuNotifier : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;

    explicit IstasyonDurumuNotifier(Kapsayici &kapsayici);
    // On its own settings object (tests).
    explicit IstasyonDurumuNotifier(YerelAyar &ayar, QObject *ust = nullptr);

    IstasyonDurumu durum() const { return durum_; }
    // The user's choice, stored.
    void ayarla(IstasyonDurumu durum);
    // Whether this computer holds a choice of the user's.
    bool secildi() const { return secildi_; }
    // Asked by the first host that knows its window's height: with no choice stored, a window
    // lower than kKisaPencere starts with the narrow form (the whole card would fill the first
    // view of the lists), stored only when the user opens or narrows it. Later calls do nothing.
    void ilkDurumuBelirle(int pencereYuksekligi);
    static constexpr int kKisaPencere = 900;

Q_SIGNALS:
    void degisti();

private:
    YerelAyar &ayar_;
    IstasyonDurumu durum_;
    bool secildi_;
    bool belirlendi_ = false;
};

// The requests through which other screens open the station: each opens the panel and carries
// the movement type the requester wants ("giris", "cikis" or none).
class IstasyonIstegiNotifier : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;

    explicit IstasyonIstegiNotifier(Kapsayici &kapsayici);

    int sayac() const { return sayac_; }
    const std::optional<QString> &tip() const { return tip_; }
    // Sets the display state to open, then publishes the request.
    void ac(std::optional<QString> tip = std::nullopt);

Q_SIGNALS:
    void istendi();

private:
    IstasyonDurumuNotifier &durum_;
    int sayac_ = 0;
    std::optional<QString> tip_;
};

IstasyonDurumuNotifier &istasyonDurumuProvider(Kapsayici &kapsayici);
IstasyonIstegiNotifier &istasyonIstegiProvider(Kapsayici &kapsayici);

// The open transfer a transfer page hands the station: its scans become lines of that transfer.
struct TransferKipi {
    qint64 transferId = 0; // 0 or less: no transfer is open
    bool acik = false;     // the transfer can still take lines
    std::optional<qint64> cikisDepoId{};
    QString cikisDepoAd{};

    bool operator==(const TransferKipi &) const = default;
};

} // namespace tarvix
