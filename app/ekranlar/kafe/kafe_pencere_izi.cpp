/*
 * Watches a screen's window through an event filter and turns its events into two callbacks.
 * Nothing is watched until izle picks the window; from then on eventFilter reports visibility one
 * event loop turn later, by asking gizli afresh, and a resize at once.
 */
#include "app/ekranlar/kafe/kafe_pencere_izi.h"

#include "app/bildirim/ana_pencere_baglantisi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "motor/pencere_yonetimi.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace tarvix {

// The screen is the QObject parent and deletes this object, so ekran_ is a plain pointer. gizlilik
// must be callable; only boyut may be empty.
KafePencereIzi::KafePencereIzi(Kapsayici &oturum, QWidget *ekran, std::function<void(bool gizli)> gizlilik,
                               std::function<void()> boyut)
    : QObject(ekran), oturum_(oturum), ekran_(ekran), gizlilik_(std::move(gizlilik)),
      boyut_(std::move(boyut)) {}

KafePencereIzi::~KafePencereIzi() {
    if (izlenen_)
        izlenen_->removeEventFilter(this);
}

bool KafePencereIzi::gizli() const {
    if (const PencereYonetimi *y = oturum_.al<AnaPencereBaglantisi>().yonetim())
        return !y->gorunur() || y->kucultulmus();
    const QWidget *w = ekran_->window();
    return !w->isVisible() || w->isMinimized();
}

void KafePencereIzi::izle() {
    QWidget *w = nullptr;
    if (const PencereYonetimi *y = oturum_.al<AnaPencereBaglantisi>().yonetim())
        w = y->pencere();
    if (!w)
        w = ekran_->window();
    // Repeated calls on the same window end here, leaving its filter in place.
    if (w == izlenen_)
        return;
    if (izlenen_)
        izlenen_->removeEventFilter(this);
    izlenen_ = w;
    // A screen that is its own window is remembered but gets no filter.
    if (w && w != ekran_)
        w->installEventFilter(this);
}

bool KafePencereIzi::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == izlenen_ && (olay->type() == QEvent::WindowStateChange || olay->type() == QEvent::Hide ||
                              olay->type() == QEvent::Show)) {
        // After the event: the window's state is its new one only then.
        QPointer<KafePencereIzi> ben(this);
        QTimer::singleShot(0, this, [ben] {
            if (ben)
                ben->gizlilik_(ben->gizli());
        });
    }
    if (nesne == izlenen_ && olay->type() == QEvent::Resize && boyut_)
        boyut_();
    // The base returns false, so the window still handles the event itself.
    return QObject::eventFilter(nesne, olay);
}

} // namespace tarvix
