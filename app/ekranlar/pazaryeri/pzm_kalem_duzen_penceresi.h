#pragma once

// The window that corrects one finance line's unit cost, cargo and service fee: the editor window
// over PzmKalemDuzenDenetleyici. It closes with the finance the server recomputed, or with nothing
// (no change, "Vazgeç"); while a save runs nothing closes it, and a typed change asks first.

#include "app/ekranlar/pazaryeri/pzm_detay.h"
#include "app/kit/dpx_form_penceresi.h"

#include <qcoro/qcorotask.h>

#include <array>
#include <memory>
#include <optional>

namespace tarvix {

class BekleyenYazmalar;
class DpxGirdi;
class Kapsayici;
class PzmBant;
class PzmKalemDuzenDenetleyici;

class PzmKalemDuzenlePenceresi : public DpxFormPenceresi {
    Q_OBJECT
public:
    // sonuc: filled with the server's finance when the window closes after a save.
    PzmKalemDuzenlePenceresi(Kapsayici &oturum, QString kanal, QString siparisNo, PzmFinansKalemi kalem,
                             std::shared_ptr<std::optional<PzmSiparisFinansi>> sonuc,
                             std::shared_ptr<BekleyenYazmalar> bekleyen = {}, QWidget *ust = nullptr);
    ~PzmKalemDuzenlePenceresi() override;

    PzmKalemDuzenDenetleyici &denetleyici() { return *d_; }
    DpxGirdi *girdi(int alan) const { return girdiler_[alan]; }
    PzmBant *hataBandi() const { return bant_; }
    // Escape and an outside click close only while nothing is in flight.
    bool kapatilabilir() const;
    // "Kaydet": the window closes itself when the save is done or nothing changed.
    QCoro::Task<> kaydet();

private:
    void ciz();

    PzmKalemDuzenDenetleyici *d_;
    std::shared_ptr<std::optional<PzmSiparisFinansi>> sonuc_;
    std::array<DpxGirdi *, 3> girdiler_{};
    PzmBant *bant_ = nullptr;
};

// Opens the window as a dialog over baglam's window; the recomputed finance after a save (also
// none when the server sent none), else none. A toast tells of the save.
QCoro::Task<std::optional<PzmSiparisFinansi>>
pzmKalemDuzenle(QWidget *baglam, Kapsayici &oturum, QString kanal, QString siparisNo, PzmFinansKalemi kalem);

} // namespace tarvix
