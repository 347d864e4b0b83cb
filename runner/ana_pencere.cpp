/*
 * Ties the life of the engine, its window plugin and the popup host to one top-level window. ac()
 * builds them in that order, closeEvent() asks the plugin before letting the window go, and
 * kapat() takes everything down again. kapat() also runs from ac() and the destructor, so it has
 * to cope with parts that were never made or are already gone.
 */
#include "runner/ana_pencere.h"

#include "motor/eklenti_kaydedici.h"
#include "runner/notification_popup_host.h"
#include "runner/pencere_yonetimi_eklentisi.h"

#include <QCloseEvent>
#include <QVBoxLayout>

namespace tarvix::runner {

AnaPencere::AnaPencere(Motor::Ayarlar ayarlar, bool arkaPlan, QWidget *ust)
    : QWidget(ust), ayarlar_(std::move(ayarlar)), arkaPlan_(arkaPlan) {
    setObjectName(QStringLiteral("anaPencere"));
    auto *yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->setSpacing(0);
}

AnaPencere::~AnaPencere() {
    kapat();
}

bool AnaPencere::ac(const QString &baslik, const QPoint &konum, const QSize &boyut, QString *hata) {
    kapat();
    setWindowTitle(baslik);
    setGeometry(QRect(konum, boyut));

    motor_ = std::make_unique<Motor>(ayarlar_);
    // An engine that starts without a view counts as failed too; the plugin and popup do not exist
    // yet, so only the engine needs dropping.
    if (!motor_->baslat(hata) || !motor_->gorunum()) {
        motor_.reset();
        return false;
    }
    eklenti_ = new PencereYonetimiEklentisi(this);
    motor_->eklentiler().kaydet(QString::fromLatin1(PencereYonetimi::kAd), eklenti_);

    Motor::Ayarlar bildirimAyarlari;
    bildirimAyarlari.veriKlasoru = ayarlar_.veriKlasoru;
    bildirimAyarlari.girisNoktasi = QString::fromLatin1(NotificationPopupHost::kGirisNoktasi);
    bildirim_ = std::make_unique<NotificationPopupHost>(motor_->haberci(), this, bildirimAyarlari);

    layout()->addWidget(motor_->gorunum());
    motor_->gorunum()->setFocus();
    motor_->sonrakiKarede([this] {
        // In the background the application decides when the window appears.
        if (!arkaPlan_)
            showNormal();
    });
    return true;
}

void AnaPencere::goster() {
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

void AnaPencere::yokEt() {
    yokEdiliyor_ = true;
    close();
}

void AnaPencere::closeEvent(QCloseEvent *olay) {
    // After yokEt() the plugin is not asked; with no plugin, before ac() succeeds or after
    // kapat(), the close goes through as well.
    if (!yokEdiliyor_ && eklenti_ && !eklenti_->kapatmaIstegi()) {
        olay->ignore();
        return;
    }
    olay->accept();
    kapat();
    Q_EMIT yokEdildi();
}

void AnaPencere::changeEvent(QEvent *olay) {
    QWidget::changeEvent(olay);
    if (olay->type() == QEvent::ActivationChange && isActiveWindow() && eklenti_)
        Q_EMIT eklenti_->odakAlindi();
}

void AnaPencere::kapat() {
    // The popup and its engine go before the main engine.
    bildirim_.reset();
    if (motor_) {
        if (QWidget *gorunum = motor_->gorunum())
            layout()->removeWidget(gorunum);
        motor_.reset();
    }
    // The engine was handed this raw pointer at registration, so the plugin is deleted only once
    // the engine is gone; nulling it keeps closeEvent() and changeEvent() off a dead object.
    delete eklenti_;
    eklenti_ = nullptr;
}

} // namespace tarvix::runner
