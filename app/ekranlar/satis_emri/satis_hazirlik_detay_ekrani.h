#pragma once

#include "app/ekranlar/satis_emri/se_veri.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace tarvix {

class DpxGirdi;
class Kapsayici;
class SatisEmriIstemci;

// "/depo/satis-hazirlik?id=N": one sales order in the warehouse. Its lines with what is asked,
// reserved, missing and prepared; the prepared quantities counted by scanning (a barcode reader
// types the code and Enter) or typed, then saved as absolute targets; the reservation completed,
// the remainder or the whole order cancelled, goods taken back after invoicing. Every change goes
// to the server and the order is read again after it.
class SatisHazirlikDetayEkrani : public QWidget {
    Q_OBJECT
public:
    SatisHazirlikDetayEkrani(Kapsayici &kapsayici, qint64 emirId, QWidget *ust = nullptr);
    ~SatisHazirlikDetayEkrani() override;

    // A return whose answer was lost: it may be sent again only as it was, under its id.
    struct BekleyenIade {
        Json adetler;
        QString neden;
        QString kimlik;
    };

    qint64 emirId() const { return emirId_; }
    const std::optional<SatisEmriDetay> &detay() const { return detay_; }
    const QString &hata() const { return hata_; }
    const QString &taramaMesaji() const { return taramaMesaji_; }
    bool mesgul() const { return mesgul_; }
    const std::optional<BekleyenIade> &bekleyenIade() const { return bekleyen_; }
    DpxGirdi *barkodAlani() const { return barkod_; }
    // The quantity field of a line, once its line arrived.
    DpxGirdi *alan(qint64 kalemId) const { return alanlar_.value(kalemId); }

    QCoro::Task<> yukle();
    // What Enter in the barcode field does with its text.
    void tara(const QString &kod);
    void tumunuHazirla();
    QCoro::Task<> kaydet();
    QCoro::Task<> rezerveTamamla();
    QCoro::Task<> kalanIptal();
    QCoro::Task<> emriIptal();
    QCoro::Task<> iadeAl();
    // Sends a return; a lost answer keeps it as pending, and the same quantities and reason go
    // again under the same id.
    QCoro::Task<> iadeGonder(Json adetler, QString neden);
    void bekleyenIadeyiBirak();

private:
    QHash<qint64, QString> alanMetinleri() const;
    QCoro::Task<> calistir(std::function<QCoro::Task<QString>()> eylem);
    // The order's request on the client, this order's id first and then the values, for calistir.
    template <class... P, class... A>
    std::function<QCoro::Task<QString>()>
    emirIstegi(QCoro::Task<QString> (SatisEmriIstemci::*istek)(qint64, P...), A... degerler) const;
    void ciz();
    QWidget *baslikKarti();
    QWidget *kalemKarti();
    QWidget *olayKarti();
    void alanlariAl();

    Kapsayici &kapsayici_;
    qint64 emirId_;
    std::optional<SatisEmriDetay> detay_;
    QString hata_;
    QString taramaMesaji_;
    bool mesgul_ = false;
    bool ilkOdak_ = true;
    std::optional<BekleyenIade> bekleyen_;
    QVBoxLayout *icerik_ = nullptr;
    QWidget *govde_ = nullptr;
    QWidget *saklama_ = nullptr; // holds the fields while the lines card is built anew
    DpxGirdi *barkod_ = nullptr;
    QLabel *mesajEtiketi_ = nullptr;
    QHash<qint64, DpxGirdi *> alanlar_;
};

// The return window: one quantity field per returnable line and the optional reason; "İade al"
// closes it with the quantities (line id as text → above 0) and the trimmed reason, once they pass
// the limits. It sends nothing itself.
struct SeIadeSonucu {
    Json adetler;
    QString neden;
};
QCoro::Task<std::optional<SeIadeSonucu>> seIadePenceresi(QWidget *baglam, QList<SatisEmriKalemi> kalemler);

} // namespace tarvix
