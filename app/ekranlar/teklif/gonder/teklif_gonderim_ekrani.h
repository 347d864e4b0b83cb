#pragma once

// The send centre of one quote at "/teklif/gonder?id=": the header, a warning when a newer
// revision exists, the form on the left and the check, archive, links, decisions and history on
// the right (side by side from 1100 px, stacked below). It watches the quote and its send data,
// runs the check after the first frame and on F5, and leaves every write to its flow.

#include "app/ekranlar/teklif/gonder/teklif_gonderim_akisi.h"
#include "app/ekranlar/teklif/gonder/tkl_gonderim_saglayici.h"
#include "app/ekranlar/teklif/tkl_saglayicilar.h"

#include <QDateTime>
#include <QWidget>

#include <functional>
#include <memory>

class QScrollArea;
class QVBoxLayout;

namespace tarvix {

class DpxIkiSutun;
class TklDurumYigini;
class TklGonderimSolPaneli;
struct TeklifArsivDosyasi;

class TeklifGonderimEkrani : public QWidget {
    Q_OBJECT
public:
    static constexpr int kGenisEsik = 1100;

    TeklifGonderimEkrani(Kapsayici &oturum, qint64 belgeId, QWidget *ust = nullptr);
    // With other questions and toasts (tests record them).
    TeklifGonderimEkrani(Kapsayici &oturum, qint64 belgeId, TklGonderimSorulari sorular,
                         QWidget *ust = nullptr);
    ~TeklifGonderimEkrani() override;

    qint64 belgeId() const { return belgeId_; }
    TeklifGonderimAkisi *akis() const { return akis_; }
    TklGonderimSolPaneli *solPanel() const { return sol_; }
    TeklifGonderimKapisi kapi() const;
    bool yanYana() const;
    // The links' "now" (tests fix it).
    void simdiAyarla(std::function<QDateTime()> simdi) { simdi_ = std::move(simdi); }
    // Opens an archived PDF in the viewer box.
    void arsivAc(const TeklifArsivDosyasi &dosya);

protected:
    void showEvent(QShowEvent *olay) override;

private:
    void yenile();
    void sayfayiKur();
    void sagiKur();
    void kapiyiGuncelle();

    Kapsayici &oturum_;
    qint64 belgeId_;
    TeklifGonderimAkisi *akis_;
    TeklifDetaySaglayici::Izleme detay_;
    TeklifGonderimSaglayici::Izleme veri_;
    std::function<QDateTime()> simdi_;
    bool yenileniyor_ = false;
    bool gosterildi_ = false;
    bool sagKirli_ = true;
    bool sonKapiAcik_ = false;
    TklDurumYigini *yigin_;
    QScrollArea *sayfa_ = nullptr;
    QVBoxLayout *baslikYeri_ = nullptr;
    QWidget *baslik_ = nullptr;
    QString baslikImzasi_;
    QWidget *yeniSurum_ = nullptr;
    DpxIkiSutun *sutunlar_ = nullptr;
    TklGonderimSolPaneli *sol_ = nullptr;
    QVBoxLayout *sagYeri_ = nullptr;
    QWidget *sag_ = nullptr;
};

} // namespace tarvix
