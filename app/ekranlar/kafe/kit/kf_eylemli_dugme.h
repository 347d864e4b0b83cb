#pragma once

#include "app/ekranlar/kafe/kit/kf_gecis.h"

#include <functional>
#include <utility>

namespace tarvix {

// A drawn kit button that runs its action when it has one: without one it keeps the plain cursor
// and a click does nothing. It takes no focus and repaints as the pointer comes and goes. The
// action is copied before it runs, as running it may build the view again and delete the button.
class KfEylemliDugme : public KfUzerindeDugme {
public:
    explicit KfEylemliDugme(std::function<void()> eylem, QWidget *ust = nullptr)
        : KfUzerindeDugme(ust), eylem_(std::move(eylem)) {
        setCursor(eylem_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
        setFocusPolicy(Qt::NoFocus);
        connect(this, &QAbstractButton::clicked, this, [this] {
            if (eylem_) {
                const auto e = eylem_;
                e();
            }
        });
    }

protected:
    void durumuUygula() override { update(); }

    const std::function<void()> eylem_;
};

} // namespace tarvix
