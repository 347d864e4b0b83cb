#pragma once

// The finance tab without a window: the chosen month, the last good answer kept while another
// month loads or a reload fails (dropped by a refusal so that the card shows it), the route's
// day opened once, and the texts of the stale band.

#include "app/ekranlar/pazaryeri/pzm_finans.h"
#include "app/ekranlar/pazaryeri/pzm_kanal.h"
#include "app/ekranlar/pazaryeri/pzm_son_deger.h"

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
    const std::optional<PzmFinansTam> &son() const { return veri_.son(); }
    // The error of a failed load that is not loading again, else none.
    std::exception_ptr hata() const { return veri_.hata(); }
    bool yukleniyor() const { return veri_.yukleniyor(); }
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

    Kapsayici &oturum_;
    PzmKanal kanal_;
    QString secilen_;
    QString acilacakGun_;
    PzmSonDeger<PzmAyAnahtari, PzmFinansTam> veri_;
};

} // namespace tarvix
