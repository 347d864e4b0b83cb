#pragma once

// The support centre's cached reads: the ticket list per query, a ticket's detail per id, and an
// attachment's bytes per id, each shared by every view that watches the same key. A step of
// DestekTazeleme reloads every list and detail (the old value kept while reloading); every support
// write ends with one, after a failure too. A failed read is tried again by the module transport's
// rule; tests hand a rule of their own.

#include "app/ekranlar/destek/veri/destek_kayitlari.h"
#include "app/ekranlar/ortak/tazeleme_sayaci.h"
#include "app/tarvix_shared/core/providers/oturum_saglayicisi.h"

#include <QByteArray>
#include <QHash>
#include <QTimer>

#include <chrono>
#include <memory>

namespace tarvix {

class Kapsayici;

// The support refresh counter.
class DestekTazeleme : public TazelemeSayaci {
    Q_OBJECT
public:
    explicit DestekTazeleme(Kapsayici &) {}
    DestekTazeleme() = default;
};

TARVIX_KURALLI_OTURUM_SAGLAYICISI(DestekListesiSaglayici, destekListesiProvider,
                                  SaglayiciAilesi<DestekSorgusu, DestekListe>);

TARVIX_KURALLI_OTURUM_SAGLAYICISI(DestekDetayiSaglayici, destekDetayiProvider,
                                  SaglayiciAilesi<qint64, DestekDetay>);

// An attachment's bytes stay for a while after the last view of them closes, so that opening the
// same ticket again, or the preview after the thumbnail, downloads nothing; a failed download is
// not kept once its last view has gone.
class DestekEkBaytSaglayici final : public SaglayiciAilesi<qint64, QByteArray> {
public:
    static constexpr bool kOturumaAit = true;
    static constexpr std::chrono::seconds kTutma{300};

    explicit DestekEkBaytSaglayici(Kapsayici &oturum, YenidenDenemeKurali kural = {});
    DestekEkBaytSaglayici(Yukleyici yukleyici, YenidenDenemeKurali kural,
                          std::chrono::milliseconds tutma = kTutma);

    // A view that goes hands its watch back here: a loaded value stays watched for the holding
    // time (a later hand-back of the same id starts it anew).
    void birak(Izleme izleme);
    qsizetype tutulan() const { return tutulanlar_.size(); }

private:
    struct Tutma {
        Izleme izleme;
        QTimer zamanlayici;
    };
    std::chrono::milliseconds tutma_;
    QHash<qint64, std::shared_ptr<Tutma>> tutulanlar_;
};

DestekTazeleme &destekTazelemeProvider(Kapsayici &oturum);
DestekEkBaytSaglayici &destekEkBaytProvider(Kapsayici &oturum);

} // namespace tarvix
