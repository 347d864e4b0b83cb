#pragma once

#include <QObject>

#include <optional>

namespace tarvix {

class Kapsayici;

// The table another screen opened from a reservation, for the point of sale to select: set by the
// reservations screen before it switches to the point of sale, taken once with tuket.
class KafeRezAcilanMasa : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;

    KafeRezAcilanMasa() = default;

    const std::optional<qint64> &deger() const { return masaId_; }
    void ayarla(qint64 masaId);
    // The id, cleared in the same step, so that the table is taken once.
    std::optional<qint64> tuket();

Q_SIGNALS:
    void degisti();

private:
    std::optional<qint64> masaId_;
};

KafeRezAcilanMasa &kafeRezAcilanMasaProvider(Kapsayici &oturum);

} // namespace tarvix
