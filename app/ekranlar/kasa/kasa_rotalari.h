#pragma once

#include "app/ekranlar/ekran_kurucu.h"

#include <QString>
#include <QWidget>

class QVBoxLayout;

namespace tarvix {

class Kapsayici;

// The till's routes: "/kasa-satis" is the sale screen, seven exact paths below it are back-office
// views inside the till's module page, anything else (a trailing slash too) is not the till's.
EkranKurucu kasaEkraniUret(const RotaParcalari &rota);

// The receipt history inside the module page: the search text, and the return action for
// users who may refund or sell.
class KasaGecmisRotaSayfasi : public QWidget {
    Q_OBJECT
public:
    KasaGecmisRotaSayfasi(Kapsayici &kapsayici, QString q, QWidget *ust = nullptr);
    const QString &q() const { return q_; }
    bool iadeEylemiVar() const { return iadeEylemiVar_; }

private:
    QString q_;
    bool iadeEylemiVar_ = false;
};

// The day end of the till chosen on this computer; another choice in the local settings
// replaces the view and its state.
class KasaGunSonuSayfasi : public QWidget {
    Q_OBJECT
public:
    explicit KasaGunSonuSayfasi(Kapsayici &kapsayici, QWidget *ust = nullptr);
    qint64 kasaId() const { return kasaId_; }
    QWidget *gorunum() const { return gorunum_; }

private:
    Kapsayici &kapsayici_;
    qint64 kasaId_ = -1;
    QWidget *gorunum_ = nullptr;
    QVBoxLayout *dizi_ = nullptr;

    void kur();
};

} // namespace tarvix
