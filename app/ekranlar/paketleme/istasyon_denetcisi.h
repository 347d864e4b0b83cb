#pragma once

// The packing station's controller: every scanned code and button press comes through okut, bitir
// or sorun and runs as one task after another (at most three waiting or running). It opens the
// order, counts products, finishes or holds the package while the recorder films it, and keeps the
// state the screen draws. The user is reached only through the host screen.

#include "app/ekranlar/paketleme/islem_zinciri.h"
#include "app/ekranlar/paketleme/istasyon_mantigi.h"
#include "app/ekranlar/paketleme/pk_arsiv.h"
#include "app/ekranlar/paketleme/pk_kayitlar.h"
#include "app/ekranlar/paketleme/pk_ses.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace tarvix {

class IstasyonSahibi;
class KameraKaydi;
class PaketlemeIstemci;

struct IstasyonBaglami {
    std::function<void(PkSes)> ses;  // plays one of the station's signals
    std::function<bool()> turkceQ;   // the foreground window types Turkish-Q
    std::function<QDateTime()> saat; // "now" of this computer
};

class IstasyonDenetcisi : public QObject {
    Q_OBJECT
public:
    static constexpr int kEnCokIs = 3;

    IstasyonDenetcisi(IstasyonSahibi &sahip, PaketlemeIstemci &istemci, KameraKaydi &kayit,
                      IstasyonBaglami baglam, QObject *ust = nullptr);
    ~IstasyonDenetcisi() override;

    // Each completes when its task has run or was refused.
    QCoro::Task<> okut(QString kod);
    QCoro::Task<> bitir();
    QCoro::Task<> sorun();
    QCoro::Task<> yenile(bool sessiz = false);
    void ayarlarGuncellendi(const PaketlemeAyarlari &ayarlar);
    // The screen is closing: nothing more runs or notifies; completes when the recording stopped.
    QCoro::Task<> birak();

    const std::optional<PaketlemeOzet> &ozet() const { return ozet_; }
    const QString &hataMetni() const { return hataMetni_; }
    bool yetkisiz() const { return yetkisiz_; }
    const std::optional<AktifPaket> &aktif() const { return aktif_; }
    const QList<PaketlemeKaydi> &sonKayitlar() const { return sonKayitlar_; }
    bool isleniyor() const { return isleniyor_; }
    bool birakildi() const { return birakildi_; }
    PaketlemeIstemci &istemci() const { return istemci_; }
    bool urunDogrulama() const { return ozet_ && ozet_->ayarlar.urunDogrulama; }

Q_SIGNALS:
    void degisti();

private:
    enum class Is { okut, bitir, sorun };

    QCoro::Task<> sirala(Is is, QString kod);
    QCoro::Task<> calistir(Is is, QString kod);
    QCoro::Task<> okutIsi(QString kod);
    QCoro::Task<> siparisAc(QString kod, std::optional<QString> duzeltilmis);
    QCoro::Task<> urunOkut(QString kod, std::optional<QString> duzeltilmis);
    QCoro::Task<> bitirIsi();
    QCoro::Task<> sorunIsi();

    void duzenUyarisi();
    void bildir(const QString &baslik, BildirimStili stil, const QString &alt = {},
                std::optional<int> sureMs = std::nullopt);
    void cal(PkSes ses);
    void bildirDegisim();

    IstasyonSahibi &sahip_;
    PaketlemeIstemci &istemci_;
    KameraKaydi &kayit_;
    IstasyonBaglami baglam_;

    std::optional<PaketlemeOzet> ozet_;
    QString hataMetni_;
    bool yetkisiz_ = false;
    std::optional<AktifPaket> aktif_;
    QList<PaketlemeKaydi> sonKayitlar_;
    bool isleniyor_ = false;

    IslemZinciri zincir_;
    int isSayisi_ = 0;
    bool duzenUyarildi_ = false;
    bool birakildi_ = false;
};

} // namespace tarvix
