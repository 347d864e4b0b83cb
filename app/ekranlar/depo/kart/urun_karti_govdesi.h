#pragma once

#include "app/ekranlar/depo/kart/urun_karti_denetleyici.h"

#include <QPointer>
#include <QWidget>

class QProgressBar;
class QScrollArea;
class QVBoxLayout;

namespace tarvix {

class AyarKarti;
class DpxSekmeSeridi;
class Kapsayici;
class UrunKanalSekmesi;

// The product card dialog's box, a thin view over its controller: the header (picture, name,
// status, stock level, code, barcode, category, brand, the web-panel button and the close button),
// a thin progress line while a reload runs, then the key figures, the missing-information strip,
// the tabs and the selected tab. Esc closes it with the changed flag at any time. It is drawn
// anew a turn after each change of the controller, so nothing it shows goes while it is emitting.
class FormBekcisi;

class UrunKartiGovdesi : public QWidget {
    Q_OBJECT
public:
    UrunKartiGovdesi(Kapsayici &oturum, qint64 kartId, const UrunKartiDenetleyici::Arayuz *arayuz = nullptr,
                     QWidget *ust = nullptr);
    ~UrunKartiGovdesi() override;

    UrunKartiDenetleyici &denetleyici() const { return *denetleyici_; }
    // How often the view was drawn (tests wait on it).
    int cizimSayisi() const { return cizim_; }
    // The selected tab's page (null before the card arrived).
    QWidget *sekmeSayfasi() const { return sayfa_; }
    DpxSekmeSeridi *sekmeler() const { return sekmeler_; }
    QWidget *kapatDugmesi() const { return kapat_; }
    // The settings the edit tab holds differ from the card's: closing the card or leaving its
    // route asks first (the form frame's leave guard).
    bool kirli() const;
    FormBekcisi &bekci() const { return *bekci_; }
    // The dialog's close guard (an outside click): true when the card may close now; else the
    // question is asked and the card closes once the user agrees.
    bool kapatilabilir();
    QProgressBar *ilerleme() const { return ilerleme_; }

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return false; }

    static constexpr int kGenislik = 1200;

Q_SIGNALS:
    void cizildi();

protected:
    void paintEvent(QPaintEvent *olay) override;
    void showEvent(QShowEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void yenileIste();
    void yenile();
    QWidget *ustKur();
    QWidget *govdeKur();
    QWidget *sayfaKur(int sekme);
    QWidget *ikiSutun(QWidget *sol, QWidget *sag);

    Kapsayici &oturum_;
    UrunKartiDenetleyici *denetleyici_;
    QVBoxLayout *dizi_;
    QWidget *ust_ = nullptr;
    QProgressBar *ilerleme_;
    QWidget *alan_ = nullptr;
    QScrollArea *kaydirma_ = nullptr;
    QWidget *kapat_ = nullptr;
    DpxSekmeSeridi *sekmeler_ = nullptr;
    QWidget *sayfa_ = nullptr;
    int sayfaSekmesi_ = -1;
    // Kept across redraws and tab switches: the settings card while the stored values stay (so
    // what the user typed stays), and the channel tab (its read and open breakdowns).
    QPointer<AyarKarti> ayarKarti_;
    QPointer<UrunKanalSekmesi> kanalSekmesi_;
    FormBekcisi *bekci_;
    bool yenilemeBekliyor_ = false;
    int cizim_ = 0;
};

} // namespace tarvix
