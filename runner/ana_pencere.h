#pragma once

#include "motor/motor.h"

#include <QWidget>

#include <memory>

namespace tarvix::runner {

class NotificationPopupHost;
class PencereYonetimiEklentisi;

// The one top-level window: hosts the main engine's view, owns the notification popup host,
// shows itself at the engine's first frame unless started in the background.
class AnaPencere : public QWidget {
    Q_OBJECT
public:
    AnaPencere(Motor::Ayarlar ayarlar, bool arkaPlan, QWidget *ust = nullptr);
    ~AnaPencere() override;

    // Creates the engine and its view; false when either fails.
    bool ac(const QString &baslik, const QPoint &konum, const QSize &boyut, QString *hata = nullptr);
    // A second copy asked for the window: restore it if minimised, show it, bring it forward.
    void goster();
    // Destroys the window for good, whatever the application's close handling says.
    void yokEt();

    Motor *motor() const { return motor_.get(); }
    NotificationPopupHost *bildirimSunucusu() const { return bildirim_.get(); }

Q_SIGNALS:
    void yokEdildi();

protected:
    void closeEvent(QCloseEvent *olay) override;
    void changeEvent(QEvent *olay) override;

private:
    void kapat();

    Motor::Ayarlar ayarlar_;
    bool arkaPlan_;
    bool yokEdiliyor_ = false;
    std::unique_ptr<Motor> motor_;
    std::unique_ptr<NotificationPopupHost> bildirim_;
    PencereYonetimiEklentisi *eklenti_ = nullptr;
};

} // namespace tarvix::runner
