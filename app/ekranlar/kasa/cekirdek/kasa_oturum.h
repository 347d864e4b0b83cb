#pragma once

#include <QObject>
#include <QString>

namespace tarvix {

class AuthNotifier;
class Kapsayici;

// The till session: who is signed in, for which company. Every till file, pending write and
// till right is keyed by firma and kullanici.
struct KasaOturum {
    QString ad{};
    qint64 firma = 0;
    bool kasaPersoneli = false;
    qint64 kullanici = 0;

    bool operator==(const KasaOturum &) const = default;
};

// The till session of the signed-in user, recomputed at every change of the session; signals
// only when it changed.
class KasaOturumNotifier : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;
    explicit KasaOturumNotifier(Kapsayici &kapsayici);
    explicit KasaOturumNotifier(AuthNotifier &auth, QObject *ust = nullptr);

    const KasaOturum &deger() const { return deger_; }

Q_SIGNALS:
    void degisti(const tarvix::KasaOturum &oturum);

private:
    void hesapla();

    AuthNotifier &auth_;
    KasaOturum deger_;
};

KasaOturumNotifier &kasaOturumProvider(Kapsayici &kapsayici);

} // namespace tarvix
