#pragma once

#include "app/bildirim/bildirim_tercihleri.h"

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvix {

class AuthNotifier;
class BildirimTercihIstemci;
class Kapsayici;

// The signed-in user's notification sounds (bildirimTercihleriProvider), a service of the
// session: read once when someone signs in and again whenever another user does; the defaults,
// without a request, while nobody is signed in. A read never fails (the client gives the
// defaults), so the value is missing only while a read runs.
class BildirimTercihleriNotifier : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;

    // Follows the container's session (AuthNotifier) over the container's client.
    explicit BildirimTercihleriNotifier(Kapsayici &kapsayici);
    // Without a session of its own: the owner calls kullaniciAyarla.
    explicit BildirimTercihleriNotifier(BildirimTercihIstemci &istemci, QObject *ust = nullptr);
    ~BildirimTercihleriNotifier() override;

    // None while the read for the current user runs.
    const std::optional<BildirimTercihleri> &deger() const { return deger_; }
    const std::optional<qint64> &kullaniciId() const { return kullaniciId_; }

    // The signed-in user's id, none after sign-out. Another id reads again; the same id changes
    // nothing.
    void kullaniciAyarla(std::optional<qint64> kullaniciId);
    void oturumuIzle(AuthNotifier &auth);

    // Saves one choice; the value becomes what the server then holds. Throws
    // BildirimTercihHatasi and leaves the value as it was.
    QCoro::Task<> sesKaydet(QString tur, QString kod);

Q_SIGNALS:
    void degisti();

private:
    QCoro::Task<> oku(quint64 nesil);
    void ayarla(std::optional<BildirimTercihleri> deger);

    BildirimTercihIstemci &istemci_;
    std::optional<qint64> kullaniciId_;
    bool kullaniciBelli_ = false;
    std::optional<BildirimTercihleri> deger_;
    // Bumped by every change of user and every applied save: an older answer is not applied.
    quint64 nesil_ = 0;
};

BildirimTercihleriNotifier &bildirimTercihleriProvider(Kapsayici &kapsayici);

// The sound of a kind ("siparis_sesi", …) for the session of this container, or "nazik" while
// none is known (loading, nobody signed in, no session).
QString turSesiOku(Kapsayici &kapsayici, const QString &tur);
// The calendar sound, or "nazik" while none is known.
QString takvimSesiOku(Kapsayici &kapsayici);

} // namespace tarvix
