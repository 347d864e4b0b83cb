/*
 * Puts a button face on a pull controller that the button owns as a QObject child. Clicks go down
 * to the controller, and its change signal comes back as a redraw through ciz().
 */
#include "app/ekranlar/pazaryeri/pzm_cekim_dugmesi.h"

#include "app/kit/dpx_bildirim.h"

namespace tarvix {

PzmCekimDugmesi::PzmCekimDugmesi(Kapsayici &oturum, const QString &kanal, QWidget *ust)
    : DpxDugme({.etiket = QStringLiteral("Şimdi çek"), .simge = Ikon{0xf0ed}}, ust),
      denetleyici_(new PzmCekimDenetleyici(oturum, kanal, this)) {
    setObjectName(QStringLiteral("pzm-cekim"));
    // As wide as its longest label, so a countdown never moves what stands beside it.
    setEtiket(QStringLiteral("Şimdi çek · 600 sn"));
    // sizeHint() measures the label set just before it, so this order matters; the closing ciz()
    // puts the real label back.
    setMinimumWidth(sizeHint().width());
    setEylem([this] { denetleyici_->cek(); });
    connect(denetleyici_, &PzmCekimDenetleyici::degisti, this, &PzmCekimDugmesi::ciz);
    connect(denetleyici_, &PzmCekimDenetleyici::bildirim, this,
            [this](const QString &baslik, const QString &metin, bool hata) {
                dpxBildirim(this, baslik, {.alt = metin, .hata = hata});
            });
    ciz();
}

void PzmCekimDugmesi::ayarla(const PzmCekimDenetleyici::Girdi &girdi) {
    denetleyici_->ayarla(girdi);
}

void PzmCekimDugmesi::ciz() {
    setEtiket(denetleyici_->etiket());
    setMesgul(denetleyici_->cekiliyor());
    // Stays enabled during a pull even if etkin() is false; a click then reaches cek(), which does
    // nothing.
    setEnabled(denetleyici_->etkin() || denetleyici_->cekiliyor());
    setToolTip(denetleyici_->ipucu());
}

} // namespace tarvix
