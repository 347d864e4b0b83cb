#pragma once

#include "app/kabuk/oturum_kimligi.h"
#include "app/kabuk/ust_cubuk_ozeti.h"

#include <QObject>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

namespace tarvix {

class AuthNotifier;
class HttpClient;
class KanalBaglantilari;
class Kapsayici;

// The top-bar summary of the signed-in user (the container's ustCubukOzetiProvider), read with
// GET "/ust-cubuk" at once when someone signs in and then every 300 s; invalidate() reads it
// again at once and starts a new period. A failed read leaves no value until a later read
// succeeds.
//
// The figures belong to one user of one company: at sign-out, and whenever another user or
// company signs in, the value is dropped at once, so nobody sees the previous user's avatar,
// counts or software; an answer that arrives for the previous user is thrown away.
class UstCubukOzetiNotifier : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;
    static constexpr std::chrono::milliseconds kYenilemeAraligi{std::chrono::seconds(300)};

    // Follows the container's session (AuthNotifier) over its HTTP client.
    explicit UstCubukOzetiNotifier(Kapsayici &kapsayici);
    // Without a session of its own: the owner calls kimlikAyarla.
    explicit UstCubukOzetiNotifier(HttpClient &client, QObject *ust = nullptr);
    ~UstCubukOzetiNotifier() override;

    // The current summary; none while the first read for this user runs, after a failed read and
    // while nobody is signed in.
    const std::optional<UstCubukOzeti> &deger() const { return deger_; }
    const std::optional<OturumKimligi> &kimlik() const { return kimlik_; }
    bool okunuyor() const { return okunuyor_; }

    // Who is signed in now (none after sign-out). Another identity drops the value and reads
    // at once for the new one; the same identity again changes nothing.
    void kimlikAyarla(std::optional<OturumKimligi> kimlik);
    // Follows that session from now on (taking its current state at once).
    void oturumuIzle(AuthNotifier &auth);

    // Reads again at once (a read under way is superseded) and starts a new period.
    void invalidate();
    // The same, completing when this read has ended (whether or not it was applied).
    QCoro::Task<> yenile();

    // For tests: a shorter period. Takes effect from the next read.
    void araligiAyarla(std::chrono::milliseconds aralik);

Q_SIGNALS:
    void degisti(const std::optional<tarvix::UstCubukOzeti> &ozet);

private:
    QCoro::Task<> okuma(quint64 nesil);
    void ayarla(std::optional<UstCubukOzeti> deger);

    HttpClient &client_;
    // The session's table of connected channels, kept as the summary says (none without a
    // session's container).
    KanalBaglantilari *baglantilar_ = nullptr;
    std::optional<OturumKimligi> kimlik_;
    std::optional<UstCubukOzeti> deger_;
    // Bumped by every new read and every change of identity: an answer tagged with an older
    // number is not applied.
    quint64 nesil_ = 0;
    bool okunuyor_ = false;
    QTimer zamanlayici_;
};

// The container's top-bar summary.
UstCubukOzetiNotifier &ustCubukOzetiProvider(Kapsayici &kapsayici);

} // namespace tarvix
