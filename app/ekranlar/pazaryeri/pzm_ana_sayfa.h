#pragma once

// The channel home tab: the month summary and today/yesterday over one summary read; a tap on a
// count opens the orders tab with that filter for the shown month; then the pending work.

#include "app/ekranlar/pazaryeri/pzm_izinler.h"
#include "app/ekranlar/pazaryeri/pzm_kanal.h"
#include "app/ekranlar/pazaryeri/pzm_ozet_bolumleri.h"
#include "app/ekranlar/pazaryeri/pzm_siparis_sorgusu.h"

#include <QScrollArea>

#include <functional>

namespace tarvix {

class Kapsayici;
class PzmBekleyenIsler;

class PzmAnaSayfaSekmesi : public QScrollArea {
    Q_OBJECT
public:
    using SiparislereGit = std::function<void(const PzmSiparisSorgusu &sorgu, const QString &siparis)>;
    PzmAnaSayfaSekmesi(Kapsayici &oturum, const PzmKanal &kanal, const PzmIzinler &izinler,
                       SiparislereGit git, PzmBugun bugun = {}, QWidget *ust = nullptr);
    const QString &ay() const { return ay_; }
    void ayAyarla(const QString &ay);
    PzmAyOzetiBolumu *ayBolumu() const { return ayBolumu_; }
    PzmGunKarBolumu *gunBolumu() const { return gunBolumu_; }
    PzmBekleyenIsler *bekleyen() const { return bekleyen_; }
    // The orders query of a tapped count of the shown month.
    PzmSiparisSorgusu sorgu(const QString &durum, const QString &fatura) const;

private:
    QString ay_;
    PzmBugun bugun_;
    SiparislereGit git_;
    PzmAyOzetiBolumu *ayBolumu_;
    PzmGunKarBolumu *gunBolumu_;
    PzmBekleyenIsler *bekleyen_;
};

} // namespace tarvix
