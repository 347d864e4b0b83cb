#include "app/kabuk/ilk_kare_sonrasi.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace tarvix {

namespace {

// Watches hedef's paints, a child of it so it goes with it.
class IlkKareIzleyici : public QObject {
public:
    IlkKareIzleyici(QWidget *hedef, std::function<void()> is, int enGecMs)
        : QObject(hedef), hedef_(hedef), is_(std::move(is)) {
        hedef->installEventFilter(this);
        QTimer::singleShot(enGecMs, this, &IlkKareIzleyici::calistir);
    }

    bool eventFilter(QObject *nesne, QEvent *olay) override {
        // The paint runs now and the frame is put out after it: the work waits for the next turn.
        if (nesne == hedef_ && olay->type() == QEvent::Paint && !bekliyor_) {
            bekliyor_ = true;
            hedef_->removeEventFilter(this);
            QMetaObject::invokeMethod(this, &IlkKareIzleyici::calistir, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void calistir() {
        if (!is_)
            return;
        hedef_->removeEventFilter(this);
        const std::function<void()> is = std::exchange(is_, {});
        deleteLater();
        is();
    }

    QWidget *hedef_;
    std::function<void()> is_;
    bool bekliyor_ = false;
};

} // namespace

void ilkKaredenSonra(QWidget *hedef, std::function<void()> is, int enGecMs) {
    new IlkKareIzleyici(hedef, std::move(is), enGecMs);
}

} // namespace tarvix
