#pragma once

#include <QObject>

#include <optional>

namespace tarvix {

class Kapsayici;

// Whether the point of sale was last shown to this user in waiter mode (true) or cashier mode
// (false); none until it was shown. The other cafe screens offer the point-of-sale tab in that
// mode. It belongs to the signed-in user: the next one starts with none.
class KafeKasaKipi : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;

    KafeKasaKipi() = default;

    const std::optional<bool> &deger() const { return garson_; }
    // Stores the mode; only a different one is told.
    void ayarla(bool garson);

Q_SIGNALS:
    void degisti();

private:
    std::optional<bool> garson_;
};

KafeKasaKipi &kafeKasaKipiProvider(Kapsayici &oturum);

} // namespace tarvix
