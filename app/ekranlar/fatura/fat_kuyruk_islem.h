#pragma once

// The confirmation window of a queue action ("iptal", "dene", "gonder", "taslak"): it explains the
// action, sends it once under a request id kept per content (the action and the reason), reads the
// item back when the answer was lost, and reports the outcome. "gonder" may issue the invoice twice
// at the integrator when it is in fact there; its box is the user's check.

#include "app/ekranlar/fatura/fat_kuyruk.h"
#include "app/ekranlar/fatura/fat_pencereler.h"
#include "app/ekranlar/fatura/fat_sonuclar.h"
#include "app/ekranlar/fatura/fat_yazma.h"

#include <optional>

namespace tarvix {

class DpxGirdi;
class DpxOnayKutusu;

// Whether the action took effect, read from the item as it is now: "iptal" when it is cancelled,
// "gonder" when it is no longer to be checked, "dene" when it is sending, issued or tried more
// often than before; none when that cannot be told ("taslak", or a "dene" without those signs).
std::optional<bool> fatKuyrukIslemEtkisi(const QString &islem, const FatKuyrukOzet &once,
                                         const FatKuyrukOzet &simdi);

class FatKuyrukIslemPenceresi : public FatYazmaPenceresi {
    Q_OBJECT
public:
    FatKuyrukIslemPenceresi(Kapsayici &oturum, QString islem, FatKuyrukOzet ozet, QWidget *ust = nullptr);

    const QString &islem() const { return islem_; }
    const std::optional<FatKuyrukIslemSonucu> &sonuc() const { return sonuc_; }
    DpxGirdi *nedenAlani() const { return neden_; }
    DpxOnayKutusu *kontrolKutusu() const { return kontrol_; }
    // The confirm button's work; nothing while a request runs.
    QCoro::Task<> gonder();

protected:
    std::function<void()> eylem() override;
    void yenile() override;

private:
    QString islem_;
    FatKuyrukOzet ozet_;
    std::optional<FatKuyrukIslemSonucu> sonuc_;
    bool onayli_ = false;
    DpxGirdi *neden_ = nullptr;
    DpxOnayKutusu *kontrol_ = nullptr;
};

// Shows the window for the action and, when it ended with a result and baglam is still there,
// reports it (a toast; the notice for a cancelled item that may be at TYE; nothing for "taslak").
QCoro::Task<std::optional<FatKuyrukIslemSonucu>> fatKuyrukIslemPenceresi(QWidget *baglam, Kapsayici &oturum,
                                                                         QString islem, FatKuyrukOzet ozet);
// What "taslak" made: the draft's number and the way to it in the web panel.
QCoro::Task<> fatKuyrukTaslakBilgisi(QWidget *baglam, FatKuyrukIslemSonucu sonuc);

} // namespace tarvix
