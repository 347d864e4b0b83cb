#pragma once

// The home dashboard on "/dashboard": the greeting with the day's order line and the quick
// actions, the month's figures, the sales channels, the stock warnings and the user's shortcuts,
// all from anaSayfaProvider. It reloads every 120 s while shown, on F5 and on "Tekrar Dene"; a
// reload keeps the data on screen, and one whose data did not change rebuilds nothing.

#include "app/ekranlar/ana_sayfa/ana_sayfa_erisim.h"
#include "app/ekranlar/ana_sayfa/ana_sayfa_veri.h"

#include <QDateTime>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <optional>

class QBoxLayout;
class QProgressBar;
class QScrollArea;
class QVBoxLayout;

namespace tarvix {

class AnaStokKarti;
class Kapsayici;

class AnaSayfaEkrani : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        // Today's date and the hour of the greeting; the computer's clock when unset.
        std::function<QDateTime()> saat{};
        std::chrono::milliseconds aralik{std::chrono::seconds(120)};
    };

    explicit AnaSayfaEkrani(Kapsayici &oturum, QWidget *ust = nullptr);
    AnaSayfaEkrani(Kapsayici &oturum, Ayar ayar, QWidget *ust = nullptr);
    ~AnaSayfaEkrani() override;

    // Reloads the dashboard, dropping the answer of a load still running.
    void yenile();

    QTimer &zamanlayici() { return zaman_; }
    // What is shown, for tests: the body (none while loading or after a first failure), how many
    // times it was built, the error text.
    QWidget *govde() const { return govde_; }
    int kurulumSayisi() const { return kurulum_; }
    QString hataMetni() const;
    // The stock tab shown: the user's choice, else the default of the data.
    QString seciliStokSekmesi() const;
    void stokSekmesiSec(const QString &anahtar);

protected:
    void keyPressEvent(QKeyEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;

private:
    void ciz();
    void erisimDegisti();
    void govdeKur(const AnaSayfaVerisi &v);
    void icerigiBosalt();
    void yerlesimiAyarla();
    QDateTime simdi() const;

    Kapsayici &oturum_;
    Ayar ayar_;
    AnaSayfaSaglayici::Izleme izleme_;
    QTimer zaman_;
    QScrollArea *kaydirma_ = nullptr;
    QProgressBar *ilerleme_ = nullptr;
    QTimer ilerlemeBeklemesi_;
    QVBoxLayout *icerikDuzeni_ = nullptr;
    QPointer<QWidget> durum_;
    QPointer<QWidget> govde_;
    QBoxLayout *basDuzeni_ = nullptr;
    QBoxLayout *sutunDuzeni_ = nullptr;
    QWidget *sagSutun_ = nullptr;
    bool tekSutun_ = false; // nothing on the left: the right column takes the whole row
    QPointer<AnaStokKarti> stokKarti_;
    std::optional<AnaSayfaVerisi> gosterilen_;
    AnaSunulanlar sunulan_; // the quick actions and shortcuts the body was built with
    QString seciliSekme_;   // empty until the user picks a tab
    int kurulum_ = 0;
};

} // namespace tarvix
