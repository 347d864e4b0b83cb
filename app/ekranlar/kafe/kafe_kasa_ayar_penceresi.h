#pragma once

// "Kafe kasası": which register of the company's cash-and-bank records the cafe books its takings
// and its Z into. A cafe manager picks another active register or opens a new one in one step; the
// retail till's drawer must not be it, or one drawer is counted by two Z closings. The server
// decides; the window shows its answer. Opened by the payment and the X/Z windows when the server
// refuses a write for the register's sake.

#include "app/ekranlar/kafe/kafe_hata.h"
#include "app/ekranlar/kafe/kafe_veri.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QVBoxLayout;

namespace tarvix {

class Kapsayici;
class KafeIstemci;
class KfDugme;
class KfGirdi;

class KafeKasaAyarPenceresi : public QWidget {
    Q_OBJECT
public:
    // The confirmation before a new register: title, confirm label, points. True to go on.
    using Onay =
        std::function<QCoro::Task<bool>(QWidget *baglam, QString baslik, QString onay, QStringList maddeler)>;

    explicit KafeKasaAyarPenceresi(KafeIstemci &istemci, QWidget *ust = nullptr);

    // The pause before the one automatic retry of an uncertain save (tests shorten it).
    std::chrono::milliseconds gecikme{2000};
    Onay onay;

    const std::optional<KafeAyarlar> &ayarlar() const { return ayarlar_; }
    const std::optional<KafeHata> &yuklemeHatasi() const { return yuklemeHatasi_; }
    bool yukleniyor() const { return yukleniyor_; }
    bool kaydediliyor() const { return kaydediliyor_; }
    std::optional<qint64> seciliId() const { return seciliId_; }
    const QString &yazmaHatasi() const { return yazmaHatasi_; }
    const QString &bilgi() const { return bilgi_; }
    // At least one save succeeded while the window was open.
    bool kaydedildi() const { return *kaydedildi_; }
    // The flag as the opener reads it after the window is gone.
    std::shared_ptr<const bool> kaydedildiBayragi() const { return kaydedildi_; }
    KfGirdi *adAlani() const { return ad_; }

    // The frame with its buttons, for dpxDiyalogAc.
    QWidget *cerceve();
    bool kapatilabilir() const { return !kaydediliyor_; }
    // Closes with the saved flag, unless a save runs; asks first while kirli.
    void kapat();
    // A new register's name typed and not opened, or another register picked and not used.
    bool kirli() const;

    QCoro::Task<> yukle();
    // A tap on a register row: selects it, saving nothing.
    void secimYap(qint64 id);
    // "Bu kasayı kullan".
    QCoro::Task<> sec();
    // "Aç ve seç".
    QCoro::Task<> olustur();

private:
    QCoro::Task<> yaz(std::function<QCoro::Task<KafeAyarlar>(QString)> yazma, QString istekId,
                      QString basari);
    // Reads the settings again without the loading view, after a save whose outcome is unclear.
    QCoro::Task<> sessizYukle();
    void kur();
    void dugmeleriGuncelle();
    QWidget *kasaSatiri(const KafeKasaSecenegi &secenek);

    KafeIstemci &istemci_;
    std::optional<KafeAyarlar> ayarlar_;
    std::optional<KafeHata> yuklemeHatasi_;
    bool yukleniyor_ = true;
    bool kaydediliyor_ = false;
    std::optional<qint64> seciliId_;
    QString yazmaHatasi_;
    QString bilgi_;
    std::shared_ptr<bool> kaydedildi_ = std::make_shared<bool>(false);
    // A new register's request id, kept while its name stays the same so that a second press after
    // an unclear answer cannot open a second register.
    QString olusturId_;
    QString olusturAdi_;
    // The name of the register opened here last: a field still holding it is no unsaved input.
    QString acilanAd_;

    QVBoxLayout *durumYeri_;
    QWidget *icerik_;
    QVBoxLayout *listeYeri_;
    QVBoxLayout *altYeri_;
    KfDugme *olustur_ = nullptr;
    KfGirdi *ad_ = nullptr;
    KfDugme *kaydet_ = nullptr;
    KfDugme *kapatDugmesi_ = nullptr;
};

// Shows the window as a modal dialog that a click outside does not close; true when at least one
// save succeeded.
QCoro::Task<bool> kafeKasaAyarPenceresiAc(QWidget *baglam, Kapsayici &oturum);

} // namespace tarvix
