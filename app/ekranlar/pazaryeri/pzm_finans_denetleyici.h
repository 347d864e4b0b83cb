#pragma once

// The finance tab without a window: the chosen month, the last good answer kept while another
// month loads or a reload fails (dropped by a refusal so that the card shows it), the route's
// day opened once, and the texts of the stale band.

#include "app/ekranlar/pazaryeri/pzm_finans.h"
#include "app/ekranlar/pazaryeri/pzm_kanal.h"

#include <QObject>

#include <exception>
#include <optional>

namespace tarvix {

class Kapsayici;

class PzmFinansDenetleyici : public QObject {
    Q_OBJECT
public:
    // baslangic: the route's "tarih"; a YYYY-MM-DD day chooses its month and is opened once.
    PzmFinansDenetleyici(Kapsayici &oturum, PzmKanal kanal, const QString &baslangic, QObject *ust = nullptr);

    const PzmKanal &kanal() const { return kanal_; }
    const QString &secilen() const { return secilen_; }
    const std::optional<PzmFinansTam> &son() const { return son_; }
    // The error of a failed load that is not loading again, else none.
    std::exception_ptr hata() const;
    bool yukleniyor() const;
    // The day the route asked for, handed out once.
    QString acilacakGunuAl();

    void aySec(const QString &ay);
    void tekrarDene();

    QString eskiBaslik() const;
    QString eskiDetay() const;

Q_SIGNALS:
    void degisti();

private:
    void izle();
    void durumDegisti();

    Kapsayici &oturum_;
    PzmKanal kanal_;
    QString secilen_;
    QString acilacakGun_;
    std::optional<PzmFinansTam> son_;
    PzmFinansTamSaglayici::Izleme izleme_;
    QMetaObject::Connection bag_;
};

} // namespace tarvix
