#include "app/kit/dpx_pencere_kilidi.h"

#include "app/kit/dpx_diyalog.h"
#include "motor/modal_kutu.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace tarvix {

namespace {

const QString kAd = QStringLiteral("dpxPencereKilidi");

// The holders of one window, kept on the window itself: the kit's boxes and pop-overs find them
// there without knowing who locked.
class Tutucular final : public QObject {
public:
    using QObject::QObject;

    QList<QPointer<QWidget>> sahipler;

    void temizle() {
        sahipler.removeIf([](const QPointer<QWidget> &s) { return s.isNull(); });
    }
    // Tells the windows floating over this one (the notification cards) whether it is locked.
    void yayinla() {
        temizle();
        const bool kilitli = !sahipler.isEmpty();
        if (QObject *pencere = parent();
            pencere && pencere->property(kPencereKilidiOzelligi).toBool() != kilitli)
            pencere->setProperty(kPencereKilidiOzelligi, kilitli);
    }
};

Tutucular *tutucular(const QWidget *pencere, bool olustur) {
    if (!pencere)
        return nullptr;
    for (QObject *c : pencere->children())
        if (c->objectName() == kAd)
            if (auto *t = dynamic_cast<Tutucular *>(c))
                return t;
    if (!olustur)
        return nullptr;
    auto *t = new Tutucular(const_cast<QWidget *>(pencere));
    t->setObjectName(kAd);
    return t;
}

} // namespace

void dpxPencereyiKilitle(QWidget *sahip) {
    if (!sahip)
        return;
    Tutucular *t = tutucular(sahip->window(), true);
    t->temizle();
    if (!t->sahipler.contains(sahip)) {
        t->sahipler.append(sahip);
        // A holder that goes without letting go: by then its pointer reads null.
        QObject::connect(sahip, &QObject::destroyed, t, &Tutucular::yayinla);
    }
    t->yayinla();
}

void dpxPencereKilidiniBirak(QWidget *sahip) {
    if (!sahip)
        return;
    if (Tutucular *t = tutucular(sahip->window(), false)) {
        t->sahipler.removeAll(sahip);
        QObject::disconnect(sahip, &QObject::destroyed, t, nullptr);
        t->yayinla();
    }
}

bool dpxKilidinDisinda(const QWidget *w) {
    if (!w)
        return false;
    Tutucular *t = tutucular(w->window(), false);
    if (!t)
        return false;
    t->temizle();
    if (t->sahipler.isEmpty())
        return false;
    const bool sahipte =
        std::any_of(t->sahipler.cbegin(), t->sahipler.cend(),
                    [w](const QPointer<QWidget> &s) { return s == w || s->isAncestorOf(w); });
    return !sahipte && !DpxDiyalogKatmani::bul(const_cast<QWidget *>(w));
}

} // namespace tarvix
