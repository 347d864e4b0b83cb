#pragma once

#include "app/ekranlar/siparis_kontrol/sk_kayitlar.h"
#include "app/ekranlar/siparis_kontrol/sk_yerel_depo.h"

#include <QPointer>
#include <QSet>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QTimer;

namespace tarvix {

class Kapsayici;
class DpxDugme;
class SiparisKontrolIstemci;
class SkGecmisKarti;
class SkIptalDenetleyici;
class SkIstasyon;
class SatirMesgulleri;
class SkKararPaneli;
class SkPatlamaBekcisi;
class SkSesCalar;
class SkTusYakalayici;

// The order-check station of "/siparis-kontrol": a scan typed anywhere into the window is caught
// (unless another text field has the focus or a dialog is open), looked up, and its verdict shown
// in large letters, sounded and, for a cancellation or return, flashed over the window; today's
// scans are listed beside it and kept on this computer. The focus comes back to the scan field
// after every action. History writes are folded to one 500 ms after the last change and written
// at once when the screen goes.
class SiparisKontrolEkrani : public QWidget {
    Q_OBJECT
public:
    explicit SiparisKontrolEkrani(Kapsayici &oturum, QWidget *ust = nullptr);
    // For tests: the store, the player and the user's rights given.
    SiparisKontrolEkrani(Kapsayici &oturum, SkYerelDepo depo, SkYetki yetki, QWidget *ust = nullptr);
    ~SiparisKontrolEkrani() override;

    SkIstasyon &istasyon() const { return *istasyon_; }
    QLineEdit *taramaAlani() const { return alan_; }
    bool sesAcik() const { return sesAcik_; }
    // Submits what the scan field holds (Enter, or the scanner's burst ending).
    void gonder();

protected:
    void keyPressEvent(QKeyEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void kur();
    void yerelYukle();
    void gecmisKaydet(const QList<SkGecmisKaydi> &gecmis);
    void kalici(const QList<SkGecmisKaydi> &gecmis);
    void sonucGeldi(const SkSonuc &sonuc, bool guncel);
    void yenile();
    void odakla();
    void sesDegistir();
    QCoro::Task<> rafaDondu(SkSonuc sonuc);
    QCoro::Task<> gecmisiTemizle();

    Kapsayici &oturum_;
    SiparisKontrolIstemci *istemci_;
    SkYerelDepo depo_;
    SkYetki yetki_;
    qint64 firma_ = 0;
    qint64 kullanici_ = 0;
    SkSesCalar *ses_ = nullptr;
    std::unique_ptr<SkIstasyon> istasyon_;
    bool sesAcik_ = true;
    bool gecmisYuklendi_ = false;
    std::optional<QList<SkGecmisKaydi>> bekleyenKayit_;
    QTimer *kayitZamanlayici_ = nullptr;
    // The orders whose back-on-shelf mark is being sent.
    SatirMesgulleri *mesgul_ = nullptr;
    QLineEdit *alan_ = nullptr;
    DpxDugme *sesDugmesi_ = nullptr;
    QLabel *rozet_ = nullptr;
    QWidget *gecIptalSeridi_ = nullptr;
    QLabel *gecIptalMetni_ = nullptr;
    SkKararPaneli *panel_ = nullptr;
    SkGecmisKarti *gecmisKarti_ = nullptr;
    SkPatlamaBekcisi *patlama_ = nullptr;
    SkTusYakalayici *yakalayici_ = nullptr;
    SkIptalDenetleyici *iptaller_ = nullptr;
    QLabel *sayac_ = nullptr;
    QLabel *paketliSayac_ = nullptr;
};

} // namespace tarvix
