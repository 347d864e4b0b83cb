#pragma once

#include <QObject>

namespace tarvix {

class Kapsayici;

// The team panel's wide mode (760 instead of 420 wide); the shell resizes its right-hand region
// when it changes.
class TeamsGenis : public QObject {
    Q_OBJECT
public:
    explicit TeamsGenis(QObject *ust = nullptr) : QObject(ust) {}

    bool deger() const { return genis_; }
    void ayarla(bool genis);
    // Flips the mode; the new value.
    bool degistir();

Q_SIGNALS:
    void degisti(bool genis);

private:
    bool genis_ = false;
};

TeamsGenis &teamsGenisProvider(Kapsayici &kapsayici);

} // namespace tarvix
