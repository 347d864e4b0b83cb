#pragma once

#include "app/ekranlar/paketleme/pk_diyaloglar.h"
#include "app/ekranlar/paketleme/pk_kayitlar.h"

#include <QWidget>

class QVariantAnimation;

namespace tarvix {

class TokensizIstemci;

// The cancelled or returning order's full-window panel: red for a cancellation, orange for a
// return, its white border pulsing while it is open. The main button has the focus; "Yine de
// paketle" only takes a mouse.
class PkIptalEkrani : public QWidget {
    Q_OBJECT
public:
    PkIptalEkrani(const PaketlemeSiparis &siparis, TokensizIstemci *gorseller, QWidget *ust = nullptr);
    ~PkIptalEkrani() override;

    QRgb panelRengi() const { return renk_; }
    qreal nabiz() const { return nabiz_; }
    QSize sizeHint() const override { return {100000, 100000}; } // the whole window less its margin
    // Sets the pulse's value (tests and the gallery draw a frame of it).
    void nabizAyarla(qreal v);

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QRgb renk_;
    qreal nabiz_ = 0;
    QVariantAnimation *animasyon_;
};

// The order's lines in a white card, 620 wide.
QWidget *pkIptalIcerik(const PaketlemeSiparis &siparis, TokensizIstemci *gorseller, QWidget *ust);

QCoro::Task<IptalKarari> iptalEkraniGoster(QWidget *baglam, PaketlemeSiparis siparis,
                                           TokensizIstemci *gorseller);

} // namespace tarvix
