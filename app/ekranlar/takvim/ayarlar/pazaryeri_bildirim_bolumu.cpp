/*
 * Keeps two marketplace alert switches in step with a stored preference that lives in the
 * notifier, not in the widgets. A flip writes through the notifier, and its change signal leads to
 * ciz, which copies the stored values back into the switches. ciz also runs at the end of
 * construction and at each show, since the presence of the order alert service decides whether the
 * switches are locked and the note is visible. The sample card goes straight to the notification
 * centre and does not look at that service.
 */
#include "app/ekranlar/takvim/ayarlar/pazaryeri_bildirim_bolumu.h"

#include "app/bildirim/bildirim_merkezi.h"
#include "app/bildirim/bildirim_tercihleri_notifier.h"
#include "app/bildirim/pazaryeri/py_kartlari.h"
#include "app/bildirim/pazaryeri/py_tercih_notifier.h"
#include "app/bildirim/pazaryeri/siparis_bildirim_servisi.h"
#include "app/ekranlar/takvim/ayarlar/ayar_bolumu_parcalari.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_anahtar.h"
#include "app/kit/dpx_duzen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvix {

PazaryeriBildirimBolumu::PazaryeriBildirimBolumu(Kapsayici &oturum, QWidget *ust)
    : QWidget(ust), oturum_(oturum) {
    setObjectName(QStringLiteral("pazaryeri-bildirim"));
    auto *d = dpxDikeyDuzen(this, 14);
    auto *giris = new QLabel(
        QStringLiteral(
            "Pazaryerinden yeni sipariş ya da müşteri sorusu geldiğinde ekranın sağ altında bildirim açılır "
            "(uygulama tepsideyken de). Bildirim 10 sn sonra kapanır; okuyana kadar saatin yanındaki Tarvix "
            "simgesinin menüsünde kalır. Bu seçim yalnız bu bilgisayarda ve sizin hesabınız için "
            "geçerlidir."),
        this);
    giris->setWordWrap(true);
    d->addWidget(giris);
    not__ = new QLabel(
        QStringLiteral("Sipariş bildirimleri için e-ticaret görüntüleme yetkisi gerekir; hesabınızda bu "
                       "yetki olmadığından bildirim gelmez."),
        this);
    not__->setObjectName(QStringLiteral("pazaryeri-notu"));
    tkAyarNotuBicimle(not__);
    d->addWidget(not__);
    PyTercihNotifier &tercih = pyTercihProvider(oturum_);
    siparis_ = new DpxAnahtar(tercih.deger().siparis,
                              [this](bool b) { pyTercihProvider(oturum_).siparisAyarla(b); });
    soru_ = new DpxAnahtar(tercih.deger().soru, [this](bool b) { pyTercihProvider(oturum_).soruAyarla(b); });
    d->addWidget(new DpxAlan(
        QStringLiteral("Yeni sipariş bildirimleri"), false, siparis_,
        QStringLiteral("Trendyol, Hepsiburada, PTT AVM, n11, Pazarama ve Trendruum siparişleri.")));
    d->addWidget(
        new DpxAlan(QStringLiteral("Müşteri soruları"), false, soru_,
                    QStringLiteral("Trendyol ürün soruları (cevaplanmayan soru satıcı puanını düşürür).")));
    QPushButton *ornek = tkOrnekSirasiEkle(d, this, QStringLiteral("Örnek sipariş bildirimi göster"),
                                           QStringLiteral("ornek-siparis"),
                                           QStringLiteral("Düğmeleri sunucuya bir şey göndermez."));
    connect(ornek, &QPushButton::clicked, this, &PazaryeriBildirimBolumu::ornekGoster);
    // Passing this as the context ends the connection with the section, so a later change cannot
    // call ciz on a destroyed widget.
    connect(&tercih, &PyTercihNotifier::degisti, this, [this] { ciz(); });
    connect(&tercih, &PyTercihNotifier::kaydedilemedi, this, [this] {
        dpxBildirim(
            this, QStringLiteral("Bildirim tercihi kaydedilemedi"),
            {.alt = QStringLiteral("Bu bilgisayardaki ayar dosyası yazılamadı; kayıtlı seçim geçerli."),
             .hata = true});
    });
    // Must come after the note and both switches exist, as ciz dereferences all three; it sets the
    // lock and the note before the first show.
    ciz();
}

// isHidden tells whether the note itself was hidden, not whether it is on screen, so the text is
// returned even while the section's page is not open.
QString PazaryeriBildirimBolumu::not_() const {
    return not__->isHidden() ? QString() : not__->text();
}

void PazaryeriBildirimBolumu::ornekGoster() {
    // The user's preferences are optional: while there are none, the card falls back to the
    // "nazik" sound instead of waiting for them.
    const std::optional<BildirimTercihleri> &t = bildirimTercihleriProvider(oturum_).deger();
    const QString ses = t ? t->sesi(QStringLiteral("siparis_sesi")) : QStringLiteral("nazik");
    tkOrnekBildirimGoster(this, &bildirimMerkeziProvider(oturum_), pyOrnekKart(ses),
                          QStringLiteral("Örnek bildirim gösterilemedi"));
}

// The alert service comes and goes with the shell and the user's rights: read again when shown.
void PazaryeriBildirimBolumu::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    ciz();
}

// One null check drives the note and the locks in opposite senses: without the service the note
// appears and both switches lock. The stored values are still copied in, so a locked switch goes
// on showing the user's choice.
void PazaryeriBildirimBolumu::ciz() {
    const bool servis = siparisBildirimServisiProvider(oturum_) != nullptr;
    not__->setVisible(!servis);
    const PyTercih &t = pyTercihProvider(oturum_).deger();
    siparis_->setDeger(t.siparis);
    soru_->setDeger(t.soru);
    siparis_->setKilitli(!servis);
    soru_->setKilitli(!servis);
}

} // namespace tarvix
