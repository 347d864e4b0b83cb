#pragma once

// Which computer prints each station's tickets, as the server keeps it (one per station): read for
// this computer, claimed or released by a cafe manager, and the local printer mark kept in line.

#include "app/ekranlar/kafe/kafe_veri.h"
#include "app/ekranlar/ortak/yazma_akisi_temeli.h"

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

namespace tarvix {

class Kapsayici;

class KafeYaziciTanimServisi : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;

    explicit KafeYaziciTanimServisi(Kapsayici &oturum);

    // This computer's kitchen device id.
    QString cihaz() const;
    // The assignment as the server holds it; the local mark follows it. Failures come as KafeHata.
    QCoro::Task<KafeYaziciListesi> oku();
    // Claims (bas) or releases this computer's printer role for the station, through one
    // uncertain-safe write (repeated once after 800 ms with the same id), marks this computer
    // accordingly and wakes the print service. A failure changes nothing here.
    QCoro::Task<KafeYaziciListesi> ayarla(KafeIstasyon istasyon, bool bas);

    // The pause before the repeat of an uncertain write (tests).
    void beklemeAyarla(YazmaAkisiTemeli::Bekleme bekleme) { bekleme_ = std::move(bekleme); }

private:
    QCoro::Task<> eslestir(KafeYaziciListesi liste);

    Kapsayici &oturum_;
    YazmaAkisiTemeli::Bekleme bekleme_;
};

KafeYaziciTanimServisi &kafeYaziciTanimProvider(Kapsayici &oturum);

} // namespace tarvix
