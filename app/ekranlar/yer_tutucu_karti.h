#pragma once

#include "app/tarvix_shared/features/menu/sunucu_menu_agaci.h"

#include <QFrame>
#include <QString>

class QLabel;

namespace tarvix {

class Kapsayici;
class SvgIkon;

// The card of a route the desktop cannot show yet: the route's module icon, its menu caption
// (the route itself without one), the module's name, a word that the web panel has it, and the
// ways out ("Ana Sayfa", "Panelde Aç"). It follows the menu, so a later menu gives it its
// caption. It shows nothing of how the program names its screens or reads the route.
class YerTutucuKarti : public QFrame {
    Q_OBJECT
public:
    static constexpr int kGenislik = 460;

    YerTutucuKarti(Kapsayici &kapsayici, QString rota, QWidget *ust = nullptr);

    QString baslik() const;
    QString modulEtiketi() const; // empty when not shown
    QString ikonSvg() const;

private:
    void menuyuUygula(const SunucuMenuAgaci &agac);

    QString rota_;
    SvgIkon *ikon_;
    QLabel *baslik_;
    QLabel *modulEtiketi_;
};

// The card centred on an otherwise empty screen.
void yerTutucuKartiniOrtala(QWidget *ekran, YerTutucuKarti *kart);

} // namespace tarvix
