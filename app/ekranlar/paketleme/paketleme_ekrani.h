#pragma once

// The screen of "/paketleme": while shown it owns the station's sounds, camera, recorder and
// controller, shows the day's figures, the company settings in force and the upload queue, and
// hosts the station panel. When it goes the controller is released first, which stops the film.

#include "app/ekranlar/paketleme/pk_kayitlar.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>

class QStackedWidget;
class QVBoxLayout;

namespace tarvix {

class ArsivPaneli;
class DpxModulBaslik;
class IstasyonAyariNotifier;
class IstasyonDenetcisi;
class IstasyonPaneli;
class Kapsayici;
class KameraKaydi;
class KameraSurucusu;
class KameraYoneticisi;
class PaketlemeIstemci;
class PaketlemeSesi;
class PkEkranSahibi;
class VideoKuyrugu;

class PaketlemeEkrani : public QWidget {
    Q_OBJECT
public:
    explicit PaketlemeEkrani(Kapsayici &oturum, QWidget *ust = nullptr);
    // With another capture facility (tests and galleries).
    PaketlemeEkrani(Kapsayici &oturum, std::shared_ptr<KameraSurucusu> surucu, QWidget *ust = nullptr);
    ~PaketlemeEkrani() override;

    IstasyonDenetcisi &denetci() const { return *denetci_; }
    KameraYoneticisi &kamera() const { return *kamera_; }
    IstasyonPaneli *istasyonPaneli() const { return panel_; }
    ArsivPaneli *arsivPaneli() const { return arsiv_; }
    // 0 the station, 1 the archive.
    void sekmeSec(int sekme);
    int sekme() const { return sekme_; }
    // Which body shows: "yukleniyor", "yetkisiz", "hata" or "istasyon".
    QString govdeDurumu() const;
    bool kameraErtelendi() const { return ertelenen_; }

    static inline const QString kYetkiYok =
        QStringLiteral("Kargo Paketleme için yetkiniz yok. \"Kargo Paketleyebilir\", \"Kargo Paketleme "
                       "Ayarlarını Değiştirebilir\" "
                       "ya da \"Kargo Paketleme Videolarını İzleyebilir\" izinlerinden biri gerekir; firma "
                       "yöneticiniz Ayarlar → "
                       "Kullanıcılar ve İzinler bölümünden verebilir.");
    static inline const QString kPaketlemeYetkisiYok =
        QStringLiteral("Paketleme için \"Kargo Paketleyebilir\" yetkisi gerekir. Firma yöneticiniz Ayarlar → "
                       "Kullanıcılar ve "
                       "İzinler bölümünden verebilir.");

private:
    void denetciDegisti();
    void yeniden();
    void basligiKur();
    void govdeyiKur();
    void yenile();
    PaketlemeYetki yetki() const;
    bool kameraEtkin() const;
    VideoSinirlari sinirlar() const;
    QCoro::Task<> kamerayiAyarla(bool yenidenOlc = false);
    QCoro::Task<> ayarlar();
    QCoro::Task<> kuyruk();

    Kapsayici &oturum_;
    PaketlemeIstemci &istemci_;
    IstasyonAyariNotifier &istasyon_;
    VideoKuyrugu &kuyruk_;
    std::unique_ptr<PaketlemeSesi> ses_;
    KameraYoneticisi *kamera_ = nullptr; // disposed when the screen goes: it deletes itself
    std::unique_ptr<KameraKaydi> kayit_;
    std::unique_ptr<PkEkranSahibi> sahip_;
    std::unique_ptr<IstasyonDenetcisi> denetci_;

    bool ilkOzet_ = true;
    bool ertelenen_ = false;
    QString baslikImzasi_;
    QVBoxLayout *dizi_ = nullptr;
    DpxModulBaslik *baslik_ = nullptr;
    QStackedWidget *govde_ = nullptr;
    QWidget *yukleniyor_ = nullptr, *yetkisiz_ = nullptr, *hata_ = nullptr, *istasyonSayfasi_ = nullptr;
    IstasyonPaneli *panel_ = nullptr;
    QWidget *paketlemeYetkisiz_ = nullptr;
    QStackedWidget *sekmeler_ = nullptr;
    ArsivPaneli *arsiv_ = nullptr;
    int sekme_ = 0;
};

} // namespace tarvix
