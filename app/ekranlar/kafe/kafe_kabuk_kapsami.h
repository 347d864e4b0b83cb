#pragma once

#include "app/ekranlar/kafe/kafe_sekme.h"

#include <QEvent>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace tarvix {

// The scope the cafe shell puts around its whole view, and the thin strip around each of its
// action groups: the header's measure and whether it is the thin strip. A view asks the nearest
// one with olcu and is told (olayTuru) when that scope's measure or thin flag changes, and only
// then.
class KafeKabukKapsami : public QWidget {
    Q_OBJECT
public:
    explicit KafeKabukKapsami(KafeSeritOlcu olcu = KafeSeritOlcu::genis, bool ince = false,
                              QWidget *ust = nullptr);

    KafeSeritOlcu olcuDegeri() const { return olcu_; }
    bool ince() const { return ince_; }
    // Tells the dependants when either value differs from what it held.
    void ayarla(KafeSeritOlcu olcu, bool ince);

    // The nearest scope above w, w itself included; null without one.
    static KafeKabukKapsami *bul(const QWidget *w);
    // The measure of the nearest scope, genis without one; w is told of its changes from now on.
    static KafeSeritOlcu olcu(QWidget *w);
    // What a dependant receives when its scope changed.
    static QEvent::Type olayTuru();

private:
    KafeSeritOlcu olcu_;
    bool ince_;
    QList<QPointer<QWidget>> bagimlilar_;
};

} // namespace tarvix
