#pragma once

#include "app/ekranlar/dijital/dj_kayit_formu.h"
#include "app/ekranlar/dijital/paket/dj_paket_formu_durumu.h"

#include <qcoro/qcorotask.h>

#include <functional>

namespace tarvix {

class DjTarihKutusu;
class DpxGirdi;

// The agreement and template form's body on the window frame: the template to fill from, the
// client, name, fee (with what will be stored under it), content limit, what is included, and
// for an agreement its dates and states. The save runs on the record's write flow ("paket:<id>",
// a new one "paket:yeni"): pending file, never resent by itself; an open outcome keeps the window
// with its input and offers only "Durumu sorgula", "Kaydedildi say" and "Tekrar dene".
class DijitalPaketFormu : public DjKayitFormu {
    Q_OBJECT
public:
    DijitalPaketFormu(Kapsayici &oturum, DjPaketFormuDurumu durum, DjKayitAkisi &akis,
                      QWidget *ust = nullptr);
    ~DijitalPaketFormu() override;

    DjPaketFormuDurumu &durum() { return d_; }
    void oku() override;
    void ciz() override;
    bool kirli() const override;
    // For tests: another question in place of the kit's confirmation of a state change.
    void onaySorusuAyarla(std::function<QCoro::Task<bool>()> soru) { onay_ = std::move(soru); }

    QCoro::Task<> kaydet();

private:
    // The state with the fields' texts as typed.
    DjPaketFormuDurumu okunan() const;
    void tazele() override;
    void sonucuUygula(const std::optional<DjKayit> &sonuc, const std::optional<DjHata> &hata) override;

    DjPaketFormuDurumu d_;
    DjPaketFormuDurumu ilk_;
    std::function<QCoro::Task<bool>()> onay_;
    DpxGirdi *ad_ = nullptr;
    DpxGirdi *ucret_ = nullptr;
    DpxGirdi *limit_ = nullptr;
    DjTarihKutusu *baslangic_ = nullptr;
    DjTarihKutusu *bitis_ = nullptr;
    std::function<void()> yenidenCiz_;
};

using DjPaketFormuAyari = DjKayitFormuAyari<DijitalPaketFormu>;

// The form in the kit's window over baglam with the leave guard; true after a save.
QCoro::Task<bool> dijitalPaketFormu(QWidget *baglam, Kapsayici &oturum, DjPaketFormuDurumu durum,
                                    DjKayitAkisi *akis, DjPaketFormuAyari ayar = {});

} // namespace tarvix
