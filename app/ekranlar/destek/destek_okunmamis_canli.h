#pragma once

#include <QObject>

#include <optional>
#include <utility>

namespace tarvix {

class AuthNotifier;
class Kapsayici;

// The live number of unread support replies, one per container: none until the support service
// has counted them. The count belongs to one user of one company, so it goes back to none
// whenever another user or company signs in, and at sign-out.
class DestekOkunmamisCanli : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;
    // Follows the container's session.
    explicit DestekOkunmamisCanli(Kapsayici &kapsayici);
    // Without a session of its own: the owner calls oturumDegisti.
    explicit DestekOkunmamisCanli(QObject *ust = nullptr) : QObject(ust) {}

    const std::optional<qint64> &deger() const { return deger_; }

    // Ignored below 0.
    void ayarla(qint64 n);
    // Lowers a known count, never below 0; nothing when no count is known or n is not above 0.
    void dus(qint64 n);
    // Another user or company (or nobody) is signed in now: back to none.
    void oturumDegisti(std::optional<std::pair<qint64, qint64>> kullaniciVeFirma);

Q_SIGNALS:
    void degisti(const std::optional<qint64> &deger);

private:
    void koy(std::optional<qint64> deger);

    std::optional<std::pair<qint64, qint64>> oturum_;
    std::optional<qint64> deger_;
};

} // namespace tarvix
