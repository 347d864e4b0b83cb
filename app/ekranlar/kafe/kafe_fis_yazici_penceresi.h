#pragma once

// "Fiş yazıcısı (bu bilgisayar)": the printer of this computer's pre-bills, closing receipts and
// X and Z reports, with its mode, paper, code table and cut, and a test receipt printed with what
// is on the screen. "Kaydet" writes over the settings as they are now, so a change made elsewhere
// meanwhile stays; a failed write says why and keeps the dialog open. An editor window: with a
// setting changed, Esc, × and "Vazgeç" ask before dropping it; Ctrl+S saves.

#include "app/ekranlar/kafe/kafe_yerel.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <qcoro/qcorotask.h>

class QVBoxLayout;

namespace tarvix {

class DpxFormPenceresi;
class Kapsayici;
struct KasaFis;

class KafeFisYaziciPenceresi : public QWidget {
    Q_OBJECT
public:
    // yazicilar: the printers installed here; none reads them from the system.
    explicit KafeFisYaziciPenceresi(Kapsayici &oturum, std::optional<QStringList> yazicilar = std::nullopt,
                                    QWidget *ust = nullptr);

    const KafeYerelAyar &ayar() const { return a_; }
    const QStringList &yazicilar() const { return yazicilar_; }
    bool basiliyor() const { return basiliyor_; }
    // The printers the drop-down offers: (value, label), the system default first.
    QList<std::pair<QString, QString>> yaziciSecenekleri() const;
    void degistir(const KafeYerelAyar::Degisiklik &d);

    QCoro::Task<> testBas();
    QCoro::Task<> kaydet();

    // The editor window around it, for formPenceresiAc.
    DpxFormPenceresi *cerceve();
    // A setting differs from what the dialog opened with.
    bool kirli() const { return !(a_ == acilis_); }

private:
    void kur();

    Kapsayici &oturum_;
    KafeYerelAyar a_;
    const KafeYerelAyar acilis_;
    QStringList yazicilar_;
    bool basiliyor_ = false;
    int hamPayi_ = 0; // what the raw mode's parts add, kept free in the driver mode
    QVBoxLayout *dizi_;
    QPointer<DpxFormPenceresi> cerceve_;
};

// The test receipt: one line of two teas.
KasaFis kafeDenemeFisi();

QCoro::Task<> kafeFisYaziciPenceresiAc(QWidget *baglam, Kapsayici &oturum);

} // namespace tarvix
