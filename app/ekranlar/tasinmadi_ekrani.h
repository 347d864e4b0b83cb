#pragma once

#include "app/tarvix_shared/features/menu/sunucu_menu_agaci.h"

#include <QString>
#include <QWidget>

class QLabel;

namespace tarvix {

class Kapsayici;
class SvgIkon;

// The screen of a route the desktop has no screen for: the route's menu caption and module
// icon, a word that the web panel has it, and the ways out ("Ana Sayfa", "Panelde Aç"). It
// follows the menu, so a later menu gives it its caption.
class TasinmadiEkrani : public QWidget {
    Q_OBJECT
public:
    static constexpr int kGenislik = 460;

    TasinmadiEkrani(Kapsayici &kapsayici, QString rota, QWidget *ust = nullptr);

    const QString &rota() const { return rota_; }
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

} // namespace tarvix
