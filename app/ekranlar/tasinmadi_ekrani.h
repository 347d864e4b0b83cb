#pragma once

#include <QString>
#include <QWidget>

namespace tarvix {

class Kapsayici;
class YerTutucuKarti;

// The screen of a route the desktop has no screen for: the placeholder card with the route's
// menu caption and module icon, a word that the web panel has it, and the ways out.
class TasinmadiEkrani : public QWidget {
    Q_OBJECT
public:
    static constexpr int kGenislik = 460;

    TasinmadiEkrani(Kapsayici &kapsayici, QString rota, QWidget *ust = nullptr);

    const QString &rota() const { return rota_; }
    YerTutucuKarti *kart() const { return kart_; }
    QString baslik() const;
    QString modulEtiketi() const; // empty when not shown
    QString ikonSvg() const;

private:
    QString rota_;
    YerTutucuKarti *kart_;
};

} // namespace tarvix
