#pragma once

#include "app/ekranlar/kasa/gecmis/kasa_gecmis_kayitlari.h"
#include "app/ekranlar/kasa/kasa_yetki.h"

#include <QWidget>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QStackedLayout;
class QVBoxLayout;

namespace tarvix {

class DpxDugme;
class DpxIkiSutun;
class DpxGirdi;
class DpxSayfalama;
class Kapsayici;
class KasaGecmisDenetleyici;
struct KasaGecmisBaglami;
template <class T> class DpxMiniSecim;
enum class KasaGecmisAraligi;

// Starts a return of a receipt; given by whoever opens the history.
using KasaIadeBaslat = std::function<void(KasaFisDetayi detay)>;

// The receipt history: range chips, search, the page of receipts with paging and, from 900 wide,
// the chosen receipt beside the list (narrower, a window of its own).
class KasaGecmisGorunumu : public QWidget {
    Q_OBJECT
public:
    static constexpr int kGenisEsik = 900;

    KasaGecmisGorunumu(Kapsayici &oturum, KasaIadeBaslat iadeEt, QString ilkArama, QWidget *ust = nullptr);
    // Over given parts, for tests.
    KasaGecmisGorunumu(Kapsayici &oturum, KasaGecmisBaglami baglam, KasaIadeBaslat iadeEt, QString ilkArama,
                       QWidget *ust = nullptr);
    ~KasaGecmisGorunumu() override;

    KasaGecmisDenetleyici &denetleyici() const { return *denetleyici_; }
    // The chosen receipt beside the list.
    bool genis() const;
    // The start-a-return action the chosen receipt offers now; empty when none.
    std::function<void()> iadeEylemi() const;

private:
    class DetayPaneli;

    Kapsayici &oturum_;
    KasaIadeBaslat iadeEt_;
    KasaYetki yetki_;
    KasaGecmisDenetleyici *denetleyici_ = nullptr;

    QStackedLayout *yigin_ = nullptr;
    QWidget *yetkisiz_ = nullptr;
    QWidget *tumHata_ = nullptr;
    QWidget *icerik_ = nullptr;
    DpxMiniSecim<KasaGecmisAraligi> *araliklar_ = nullptr;
    DpxGirdi *ara_ = nullptr;
    QPushButton *benim_ = nullptr;
    QLabel *kapsamNotu_ = nullptr;
    QProgressBar *ilerleme_ = nullptr;
    QStackedLayout *listeYigini_ = nullptr;
    QWidget *listeBekliyor_ = nullptr;
    QWidget *listeHata_ = nullptr;
    QWidget *listeBos_ = nullptr;
    QWidget *liste_ = nullptr;
    QWidget *listeKaydirma_ = nullptr;
    QVBoxLayout *satirlar_ = nullptr;
    DpxSayfalama *sayfalama_ = nullptr;
    DpxIkiSutun *iki_ = nullptr;
    DetayPaneli *panel_ = nullptr;

    void kur();
    QWidget *suzgecCubuguKur();
    QWidget *listeAlaniKur();
    QWidget *sayfaCubuguKur();
    void yenile();
    void listeyiYenile();
    void satirTiklandi(const KasaGecmisSatiri &satir);
};

// Opens the history as a modal till window and finishes when it closes. With an action, "İade et"
// first closes the topmost window (the detail window, or the history itself) and then starts it.
QCoro::Task<> ksGecmisAc(QWidget *baglam, Kapsayici &oturum, KasaIadeBaslat iadeEt = {});

} // namespace tarvix
