#pragma once

#include "app/giris/baglanti_raporu.h"

#include <QDialog>
#include <QPointer>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QTimer;
class QVBoxLayout;

namespace tarvix {

class BaglantiTesti;
class BaglantiYoklayici;
class AdimSatiri;
class SonucKutusu;

// Opens the connection test window as a modal dialog over baglam's window, runs the test in it
// and ends when the user closes it.
QCoro::Task<> baglantiTestiniAc(QWidget *baglam);

// The modal dialog in which the connection test runs: it starts the test when first shown,
// shows each step live, sums up with suggestions at the end, saves the report by itself and
// copies it to the clipboard on request. Closed early, the test and the saving still run to
// their end; only the redraws stop.
class BaglantiTestiPenceresi : public QDialog {
    Q_OBJECT
public:
    explicit BaglantiTestiPenceresi(std::shared_ptr<BaglantiYoklayici> yoklayici,
                                    RaporKaydedici kaydet = baglantiRaporunuKaydet, QWidget *ust = nullptr);
    ~BaglantiTestiPenceresi() override;

    // The test of this opening, made on first use against the API's base address.
    std::shared_ptr<BaglantiTesti> test();
    const std::optional<QString> &raporYolu() const { return raporYolu_; }
    const std::optional<QString> &kayitHatasi() const { return kayitHatasi_; }
    bool kopyalandi() const { return kopyalandi_; }
    // How long the copy button says "Kopyalandı" (2 s).
    void kopyalandiSuresiniAyarla(std::chrono::milliseconds sure) { kopyalandiSuresi_ = sure; }

protected:
    void showEvent(QShowEvent *olay) override;
    void done(int sonuc) override;

private:
    static QCoro::Task<> yurut(QPointer<BaglantiTestiPenceresi> pencere, std::shared_ptr<BaglantiTesti> test,
                               RaporKaydedici kaydet);
    void kur();
    void baslat();
    void kopyala();
    void yenile();
    void durumYazisiniGoster();

    std::shared_ptr<BaglantiYoklayici> yoklayici_;
    RaporKaydedici kaydet_;
    std::shared_ptr<BaglantiTesti> test_;
    bool basladi_ = false;
    std::optional<QString> raporYolu_;
    std::optional<QString> kayitHatasi_;
    bool kopyalandi_ = false;
    std::chrono::milliseconds kopyalandiSuresi_{2000};
    QTimer *kopyaZamanlayici_ = nullptr;

    QLabel *altBaslik_ = nullptr;
    QVBoxLayout *adimYerlesimi_ = nullptr;
    QList<AdimSatiri *> satirlar_;
    SonucKutusu *sonucKutusu_ = nullptr;
    QLabel *durumYazisi_ = nullptr;
    QPushButton *kopyalaDugmesi_ = nullptr;
    QPushButton *kapatDugmesi_ = nullptr;
};

} // namespace tarvix
