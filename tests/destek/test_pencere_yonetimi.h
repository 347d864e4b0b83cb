#pragma once

#include "motor/pencere_yonetimi.h"

#include <QPointer>
#include <QWidget>

#include <optional>

namespace tarvix::test {

// The window-management plug-in of the test host: as the runner's, but the end of the window
// only hides it and is recorded, so that the test keeps running and can look at it.
class TestPencereYonetimi final : public PencereYonetimi {
    Q_OBJECT
public:
    explicit TestPencereYonetimi(QWidget *pencere);

    QWidget *pencere() const override { return pencere_.data(); }
    void kapatmayiEngelle(bool engelle) override { engelli_ = engelle; }
    bool kapatmaEngelli() const override { return engelli_; }
    void yokEt() override;
    // The window's own answers unless a test set one.
    bool gorunur() const override { return gorunurYaniti.value_or(PencereYonetimi::gorunur()); }
    bool kucultulmus() const override { return kucultulmusYaniti.value_or(PencereYonetimi::kucultulmus()); }
    bool odakta() const override { return odaktaYaniti.value_or(PencereYonetimi::odakta()); }
    void oneGetir() override;

    std::optional<bool> gorunurYaniti;
    std::optional<bool> kucultulmusYaniti;
    std::optional<bool> odaktaYaniti;
    int oneGetirmeler = 0;

    bool yokEdildi() const { return yokEdildi_; }
    // Called by the host window on a close request; true when the close may go on.
    bool kapatmaIstegi();

Q_SIGNALS:
    void yokEtmeIstendi();

private:
    QPointer<QWidget> pencere_;
    bool engelli_ = false;
    bool yokEdildi_ = false;
};

} // namespace tarvix::test
