#pragma once

// "Mutfak ekranı ayarları (bu bilgisayar)": this computer's part in the kitchen on one page. Which
// stations' tickets it prints (held on the server, each change written at once after a
// confirmation, by a cafe manager only), the kitchen printer with its mode, paper and cut and a
// test print with them, the display's new-order sound and text size, and its three waiting
// thresholds. Everything but the stations stays in the dialog until "Kaydet". An editor window:
// with a setting changed, Esc, × and "Vazgeç" ask before dropping it; Ctrl+S saves.

#include "app/ekranlar/kafe/kafe_hata.h"
#include "app/ekranlar/kafe/kafe_kds_ayar.h"
#include "app/ekranlar/kafe/kafe_veri.h"
#include "app/ekranlar/kafe/kafe_yerel.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class QScrollArea;
class QVBoxLayout;

namespace tarvix {

class DpxFormPenceresi;
class Kapsayici;

class KafeYaziciAyarPenceresi : public QWidget {
    Q_OBJECT
public:
    explicit KafeYaziciAyarPenceresi(Kapsayici &oturum, QWidget *ust = nullptr);

    // The working copies and what the dialog read (tests).
    const KafeYerelAyar &yerelAyar() const { return a_; }
    const KdsAyar &kdsAyar() const { return k_; }
    const QStringList &yazicilar() const { return yazicilar_; }
    const std::optional<KafeYaziciListesi> &liste() const { return liste_; }

    // The editor window around it, for formPenceresiAc.
    DpxFormPenceresi *cerceve();
    // A setting differs from what the dialog opened with (the stations are written at once).
    bool kirli() const;

    QCoro::Task<> tanimOku();
    QCoro::Task<> istasyon(KafeIstasyon istasyon, bool bas);
    QCoro::Task<> testBas();
    // Stores the working copies and closes; a failed write shows its reason and stays open.
    QCoro::Task<> kaydet();

private:
    void tanimKur();
    void yaziciKur();
    void ekranKur();
    void esikKur();
    void yerelDegistir(const KafeYerelAyar::Degisiklik &d);
    void esikla(int i, int dakika);

    Kapsayici &oturum_;
    KafeYerelAyar a_;
    KdsAyar k_;
    const KafeYerelAyar acilisA_;
    const KdsAyar acilisK_;
    QStringList yazicilar_;
    bool testBasiliyor_ = false;
    std::optional<KafeYaziciListesi> liste_;
    std::optional<KafeHata> hata_;
    std::optional<KafeIstasyon> degisen_;

    QVBoxLayout *tanimYeri_;
    QVBoxLayout *yaziciYeri_;
    QVBoxLayout *ekranYeri_;
    QVBoxLayout *esikYeri_;
    QPointer<DpxFormPenceresi> cerceve_;
};

// Opens the dialog over baglam's window and ends when it closes.
QCoro::Task<> kafeYaziciAyarPenceresiAc(QWidget *baglam, Kapsayici &oturum);

} // namespace tarvix
