/*
 * Implements the panel's clock with the system's local time and one-shot Qt timers; the factory
 * hands the caller sole ownership of a new instance.
 */
#include "app/bildirim/pencere/panel_saati.h"

#include <QTimer>

namespace tarvix {

namespace {

class GercekSaat final : public PanelSaati {
public:
    QDateTime simdi() const override { return QDateTime::currentDateTime(); }
    void sonra(int ms, QObject *baglam, std::function<void()> is) override {
        QTimer::singleShot(ms, Qt::PreciseTimer, baglam, std::move(is));
    }
};

} // namespace

std::unique_ptr<PanelSaati> gercekPanelSaati() {
    return std::make_unique<GercekSaat>();
}

} // namespace tarvix
