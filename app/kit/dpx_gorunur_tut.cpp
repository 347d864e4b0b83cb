#include "app/kit/dpx_gorunur_tut.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QWidget>

namespace tarvix {

namespace {

constexpr int kPay = 12;

void simdiKaydir(QWidget *w) {
    // The layouts asked for since w was shown place it first; a second round for those the
    // first one asked for (a scroll area's content grows with its new child).
    for (int tur = 0; tur < 2; ++tur)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (QWidget *u = w->parentWidget(); u; u = u->parentWidget()) {
        auto *alan = qobject_cast<QScrollArea *>(u);
        if (alan && alan->widget() && alan->widget()->isAncestorOf(w))
            alan->ensureWidgetVisible(w, kPay, kPay);
        if (u->isWindow())
            break;
    }
}

class GorunurTutucu : public QObject {
public:
    static constexpr const char *kAd = "dpx-gorunur-tutucu";
    explicit GorunurTutucu(QWidget *w) : QObject(w) {
        setObjectName(QLatin1String(kAd));
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override {
        if (olay->type() == QEvent::Show && nesne == parent())
            dpxGoruneKaydir(static_cast<QWidget *>(nesne));
        return QObject::eventFilter(nesne, olay);
    }
};

} // namespace

void dpxGoruneKaydir(QWidget *w) {
    if (!w)
        return;
    QTimer::singleShot(0, w, [g = QPointer<QWidget>(w)] {
        if (g && g->isVisible())
            simdiKaydir(g);
    });
}

void dpxGosterilinceGoruneKaydir(QWidget *w) {
    if (!w || w->findChild<QObject *>(QLatin1String(GorunurTutucu::kAd), Qt::FindDirectChildrenOnly))
        return;
    new GorunurTutucu(w);
}

} // namespace tarvix
