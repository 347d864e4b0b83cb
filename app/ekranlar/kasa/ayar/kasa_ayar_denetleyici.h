#pragma once

#include "app/ekranlar/kasa/cekirdek/kasa_ayar.h"
#include "app/ekranlar/kasa/cekirdek/kasa_fis.h"
#include "app/ekranlar/kasa/cekirdek/kasa_kayitlari.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <qcoro/qcorotask.h>

namespace tarvix {

class Kapsayici;

// The till settings of this computer while their dialog is open: the working copy every control
// changes, the firm whose till is chosen (followed when the user changes), the installed printers
// (read once), and the dialog's actions: saving, the theme saved at once, the test receipt with
// the copy as it stands and the printer's own test page. Nothing goes to the server.
class KasaAyarDenetleyici : public QObject {
    Q_OBJECT
public:
    // The test page's height; its width is the paper's.
    static constexpr double kTestSayfasiBoyuMm = 80;

    KasaAyarDenetleyici(Kapsayici &oturum, QList<KasaTanim> kasalar, QObject *ust = nullptr);

    const KasaAyar &calisma() const { return calisma_; }
    // The working copy differs from the stored settings (the theme is stored when picked).
    bool kirli() const;
    const QList<KasaTanim> &kasalar() const { return kasalar_; }
    qint64 firma() const { return firma_; }
    // The stored till of the firm when it is one of the list, else 0.
    qint64 seciliKasa() const;
    // The installed printers' names, the default first.
    const QStringList &yazicilar() const { return yazicilar_; }
    bool testSuruyor() const { return testSuruyor_; }
    bool testSayfasiSuruyor() const { return testSayfasiSuruyor_; }

    void degistir(const KasaAyar::Degisiklik &degisiklik);
    void kasaSec(qint64 kasa);
    // The mode brings its cut: on for raw ESC/POS, off for the driver.
    void kipSec(KasaBaskiKipi kip);
    // Saved at once, apart from the other edits.
    void temaSec(bool koyu);

    // Stores the working copy; kaydedildi follows once it is written.
    QCoro::Task<> kaydet();
    // Prints the test receipt with the working copy.
    QCoro::Task<> testFisi();
    // Sends the printing layer's test page to the chosen printer (the default one when none is
    // chosen), as wide as the paper.
    QCoro::Task<> testSayfasi();

Q_SIGNALS:
    // The signed-in firm changed: the till field shows its till.
    void firmaDegisti();
    void mesgulDegisti();
    void kaydedildi();
    // A toast for the dialog.
    void bildirim(const QString &baslik, const QString &alt, bool hata);

private:
    Kapsayici &oturum_;
    QList<KasaTanim> kasalar_;
    KasaAyar calisma_;
    QStringList yazicilar_;
    qint64 firma_ = 0;
    bool testSuruyor_ = false;
    bool testSayfasiSuruyor_ = false;
};

// The test receipt for those settings: the Turkish letters, one item, the mode and the paper.
KasaFis ksTestFisi(const KasaAyar &ayar);

} // namespace tarvix
