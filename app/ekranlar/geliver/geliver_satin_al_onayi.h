#pragma once

// The modal confirmation of a paid label purchase: what is bought from whom, the amount with its
// VAT, the balance before and after, an explicit tick naming the amount, and the purchase flow's
// stages. It cannot be closed while a request runs, and Enter never buys.

#include "app/ekranlar/geliver/geliver_satin_alma.h"
#include "app/ekranlar/geliver/geliver_veri.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class QLabel;
class QFrame;

namespace tarvix {

class Kapsayici;
class DpxDugme;
class DpxOnayKutusu;
class GeliverIstemci;
class GlBant;

struct GlSatinAlGirdisi {
    QString gonderiId; // Geliver's "provider_id"
    GlTeklif teklif;
    QString alici;
    QString yer; // a city, or district and city
    QString siparisRef;
};

class GlSatinAlOnayi : public QWidget {
    Q_OBJECT
public:
    GlSatinAlOnayi(Kapsayici &oturum, GlSatinAlGirdisi girdi, QWidget *ust = nullptr);
    ~GlSatinAlOnayi() override;

    GlSatinAlmaAkisi &akis() { return *akis_; }
    const std::optional<GlBakiye> &bakiye() const { return bakiye_; }
    DpxDugme *odeDugmesi() const { return ode_; }
    DpxDugme *vazgecDugmesi() const { return vazgec_; }
    DpxDugme *kontrolDugmesi() const { return kontrol_; }
    DpxOnayKutusu *onayKutusu() const { return onay_; }
    GlBant *durumBandi() const { return durumBandi_; }
    QString bakiyeMetni() const;

    QCoro::Task<> bakiyeOku();

Q_SIGNALS:
    void bitti();

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void yenile();
    void durumEylemi();

    GeliverIstemci *istemci_;
    GlSatinAlGirdisi girdi_;
    std::unique_ptr<GlSatinAlmaAkisi> akis_;
    std::optional<GlBakiye> bakiye_;
    bool yukleniyor_ = true;
    QString bakiyeHatasi_;
    QString yukleUrl_;

    QLabel *anlik_;
    QLabel *sonra_;
    // The "İşlem sonrası bakiye" row, hidden when another offer was bought.
    QWidget *sonraSatiri_;
    QLabel *bakiyeNotu_;
    QFrame *bakiyeKutusu_;
    QWidget *yetersiz_;
    QLabel *bilinmiyor_;
    DpxOnayKutusu *onay_;
    GlBant *durumBandi_;
    DpxDugme *kontrol_;
    GlBant *kontrolBandi_;
    DpxDugme *vazgec_;
    DpxDugme *ode_;
};

// Opens the confirmation over baglam's window; the outcome of a purchase, or none when it was
// closed without one.
QCoro::Task<std::optional<GlSatinAlmaSonucu>> glSatinAlOnayi(QWidget *baglam, Kapsayici &oturum,
                                                             GlSatinAlGirdisi girdi);

} // namespace tarvix
