#pragma once

#include <QTimer>

#include <chrono>
#include <functional>

namespace tarvix {

// The one pending timer of a polling alert service (reminders, marketplace alerts); tests run it
// by hand.
class TekAtisZamanlayici {
public:
    virtual ~TekAtisZamanlayici() = default;
    // Replaces a pending run.
    virtual void kur(std::chrono::milliseconds gecikme, std::function<void()> is) = 0;
    virtual void iptal() = 0;
};

class QtTekAtisZamanlayici final : public TekAtisZamanlayici {
public:
    QtTekAtisZamanlayici();
    void kur(std::chrono::milliseconds gecikme, std::function<void()> is) override;
    void iptal() override;

private:
    QTimer zamanlayici_;
    std::function<void()> is_;
};

} // namespace tarvix
