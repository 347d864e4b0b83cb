#include "app/ekranlar/ortak/bant_yeri.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QMoveEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>

#include <optional>

namespace tarvix {

namespace {

class BantYeriTutucu : public QObject {
public:
    BantYeriTutucu(QWidget *bant, QAbstractScrollArea *alan) : QObject(bant), bant_(bant), alan_(alan) {
        alan->installEventFilter(this);
        connect(alan->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { uygula(); });
        hazir_ = alan->isVisible();
        dolu_ = tuttugu();
    }

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override {
        if (nesne != alan_ || !bant_)
            return false;
        switch (olay->type()) {
        case QEvent::Show:
            // The screen's own first layout places everything at once: nothing stood under the
            // pointer yet.
            hazir_ = false;
            QTimer::singleShot(0, this, [this] { hazir_ = alan_ && alan_->isVisible(); });
            break;
        case QEvent::Hide:
            hazir_ = false;
            break;
        case QEvent::Move: {
            // The band's layout places it just before the scroll area, when it is shown (before
            // its own show event), hidden or grows: a move that comes with a change of the room
            // it takes is its doing.
            const int dolu = tuttugu();
            const auto *m = static_cast<QMoveEvent *>(olay);
            const int fark = m->pos().y() - m->oldPos().y();
            if (hazir_ && dolu != dolu_ && fark != 0) {
                if (!hedef_)
                    QTimer::singleShot(0, this, [this] { hedef_.reset(); });
                hedef_ = hedef_.value_or(alan_->verticalScrollBar()->value()) + fark;
                uygula();
            }
            dolu_ = dolu;
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    int tuttugu() const { return bant_ && !bant_->isHidden() ? bant_->height() : 0; }

    void uygula() {
        // Set at the move, then again once the view's new height has widened the range (the
        // value is clamped to the old range until then).
        if (!alan_ || !hedef_)
            return;
        QScrollBar *cubuk = alan_->verticalScrollBar();
        if (cubuk->value() != *hedef_)
            cubuk->setValue(*hedef_);
    }

    QPointer<QWidget> bant_;
    QPointer<QAbstractScrollArea> alan_;
    std::optional<int> hedef_;
    int dolu_ = 0;
    bool hazir_ = false;
};

} // namespace

void bantYerindeTut(QWidget *bant, QAbstractScrollArea *alan) {
    if (bant && alan)
        new BantYeriTutucu(bant, alan);
}

} // namespace tarvix
