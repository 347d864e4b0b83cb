#pragma once

#include <QObject>

namespace tarvix {

class Kapsayici;

// The login hold flag: while set, the session gate keeps the login screen whatever the session
// says. Set when a sign-in request starts; released when it fails, or when the closing transition
// after a successful one has played.
class GirisTutucu : public QObject {
    Q_OBJECT
public:
    GirisTutucu() = default;

    bool deger() const { return deger_; }
    void tut() { ayarla(true); }
    void birak() { ayarla(false); }

Q_SIGNALS:
    void degisti(bool deger);

private:
    void ayarla(bool deger);

    bool deger_ = false;
};

// The container's hold flag; it lives as long as the process.
GirisTutucu &girisTutucuProvider(Kapsayici &kapsayici);

} // namespace tarvix
