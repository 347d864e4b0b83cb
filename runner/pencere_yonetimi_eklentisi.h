#pragma once

#include "motor/pencere_yonetimi.h"

#include <QPointer>
#include <QWidget>

namespace tarvix::runner {

class AnaPencere;

// The window-management plug-in the runner registers on the main engine.
class PencereYonetimiEklentisi final : public PencereYonetimi {
    Q_OBJECT
public:
    explicit PencereYonetimiEklentisi(AnaPencere *pencere);
    QWidget *pencere() const override;
    void kapatmayiEngelle(bool engelle) override { engelli_ = engelle; }
    bool kapatmaEngelli() const override { return engelli_; }
    void yokEt() override;

    // Called by the window on a close request; true when the close may go on.
    bool kapatmaIstegi();

private:
    QPointer<AnaPencere> pencere_;
    bool engelli_ = false;
};

} // namespace tarvix::runner
