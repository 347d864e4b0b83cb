#pragma once

#include "app/ekranlar/kasa/cekirdek/kasa_ayar.h"

#include <QObject>

#include <qcoro/qcorotask.h>

namespace tarvix {

class Kapsayici;
class KasaYerel;

// This computer's till settings for the whole program: the defaults at once, the file's content
// shortly after, unless the settings were saved meanwhile (then the save wins).
class KasaAyarNotifier : public QObject {
    Q_OBJECT
public:
    explicit KasaAyarNotifier(Kapsayici &kapsayici);
    explicit KasaAyarNotifier(KasaYerel &yerel, QObject *ust = nullptr);

    const KasaAyar &deger() const { return deger_; }
    // Whether the file has been read (or a save came first).
    bool yuklendi() const { return yuklendi_; }

    // Makes the settings current at once, then writes them.
    QCoro::Task<> kaydet(KasaAyar ayar);
    QCoro::Task<> temaSec(bool koyu);

Q_SIGNALS:
    void degisti(const tarvix::KasaAyar &ayar);
    void yuklemeBitti();

private:
    KasaYerel &yerel_;
    KasaAyar deger_;
    quint64 kayitlar_ = 0;
    bool yuklendi_ = false;

    QCoro::Task<> yukle();
};

KasaAyarNotifier &kasaAyarProvider(Kapsayici &kapsayici);

} // namespace tarvix
