/*
 * Refuses route changes while a modal box is visible and repeats the last refused one afterwards.
 * gecsinMi stores the route and starts watching the box; its hiding or destruction leads to
 * kapandi, which queues the call to git.
 */
#include "app/kabuk/modal_rota_bekcisi.h"

#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_diyalog.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace tarvix {

ModalRotaBekcisi::ModalRotaBekcisi(SeciliRota &rota, QWidget *kabuk)
    : QObject(kabuk), rota_(rota), kabuk_(kabuk) {
    rota_.bekciEkle(this, [this](const QString &yeni) { return gecsinMi(yeni); });
}

bool ModalRotaBekcisi::gecsinMi(const QString &yeni) {
    QWidget *acik = DpxDiyalogKatmani::enUstteki(kabuk_);
    if (!acik)
        acik = QApplication::activeModalWidget();
    if (!acik || !acik->isVisible())
        return true;
    bekleyen_ = yeni;
    // A further refused move over the same box only replaces bekleyen_.
    if (acik != acik_) {
        if (acik_)
            acik_->removeEventFilter(this);
        acik_ = acik;
        acik->installEventFilter(this);
        connect(acik, &QObject::destroyed, this, &ModalRotaBekcisi::kapandi, Qt::UniqueConnection);
    }
    return false;
}

bool ModalRotaBekcisi::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == acik_ && olay->type() == QEvent::Hide)
        kapandi();
    return QObject::eventFilter(nesne, olay);
}

void ModalRotaBekcisi::kapandi() {
    if (acik_)
        acik_->removeEventFilter(this);
    acik_ = nullptr;
    // On the next turn: the box's own flow finishes first (it may move the route itself).
    QTimer::singleShot(0, this, [this] {
        if (bekleyen_.isEmpty())
            return;
        // Emptied before git runs: if another box is open by then, gecsinMi stores the route
        // again, and clearing afterwards would lose it.
        const QString rota = std::exchange(bekleyen_, QString());
        rota_.git(rota);
    });
}

} // namespace tarvix
