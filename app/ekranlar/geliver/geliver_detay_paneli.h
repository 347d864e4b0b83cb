#pragma once

// One Geliver shipment beside the list (or in a dialog on a narrow window): its data, recipient,
// the offers of a draft with the way into the paid purchase, the bought offer, the products, the
// tracking events; the label, tracking page and order links, a refresh from Geliver and the
// cancellation of a draft.

#include "app/ekranlar/geliver/geliver_veri.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QVBoxLayout;
class QProgressBar;

namespace tarvix {

class GeliverIstemci;
class Kapsayici;

class GlDetayPaneli : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        QString id;
        std::optional<GlSatir> satir{};
        GlYetki yetki{};
        std::function<void()> kapat{};
        std::function<void()> degisti{};
    };
    GlDetayPaneli(Kapsayici &oturum, Ayar ayar, QWidget *ust = nullptr);

    const std::optional<GlDetay> &detay() const { return detay_; }
    const QString &hataMetni() const { return hataMetni_; }
    bool yukleniyor() const { return yukleniyor_; }
    bool calisiyor() const { return calisiyor_; }

    QCoro::Task<> yukle(bool tazele = false);
    QCoro::Task<> iptalEt();
    QCoro::Task<> teklifSec(GlTeklif teklif);

protected:
    void showEvent(QShowEvent *olay) override;

private:
    void yenile();
    QWidget *icerik(const GlSatir &r);
    std::optional<GlSatir> gosterilen() const;

    Kapsayici *oturum_;
    GeliverIstemci *istemci_;
    Ayar ayar_;
    std::optional<GlDetay> detay_;
    QString hataMetni_;
    bool yukleniyor_ = true;
    bool calisiyor_ = false;
    bool ilkGosterim_ = true;
    quint64 nesil_ = 0;
    QVBoxLayout *govdeYeri_;
    QWidget *govde_ = nullptr;
    QWidget *baslik_ = nullptr;
    QProgressBar *ilerleme_;
};

// "/eticaret/site/siparisler/goruntule?no=" and the order reference.
QString glSiparisRotasi(const QString &siparisRef);

} // namespace tarvix
