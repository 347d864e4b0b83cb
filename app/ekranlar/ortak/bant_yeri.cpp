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
    BantYeriTutucu(QWidget *bant, QAbstractScrollArea *alan) : QObject(bant), alan_(alan) {
        bant->installEventFilter(this);
        alan->installEventFilter(this);
        connect(alan->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { uygula(); });
        hazir_ = alan->isVisible();
    }

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override {
        if (!alan_)
            return false;
        if (nesne == alan_) {
            switch (olay->type()) {
            case QEvent::Show:
                // The screen's own first layout places everything at once: nothing stood
                // under the pointer yet.
                hazir_ = false;
                QTimer::singleShot(0, this, [this] { hazir_ = alan_ && alan_->isVisible(); });
                break;
            case QEvent::Hide:
                hazir_ = false;
                break;
            case QEvent::Move:
                if (bekliyor_) {
                    const auto *m = static_cast<QMoveEvent *>(olay);
                    const int fark = m->pos().y() - m->oldPos().y();
                    hedef_ = hedef_.value_or(alan_->verticalScrollBar()->value()) + fark;
                    uygula();
                }
                break;
            default:
                break;
            }
            return false;
        }
        const QEvent::Type t = olay->type();
        if ((t == QEvent::Show || t == QEvent::Hide || t == QEvent::Resize) && hazir_ && !bekliyor_) {
            // The layouts the band's change asks for run before the next timer turn.
            bekliyor_ = true;
            QTimer::singleShot(0, this, [this] {
                bekliyor_ = false;
                hedef_.reset();
            });
        }
        return false;
    }

private:
    void uygula() {
        // Set at the move, then again once the view's new height has widened the range (the
        // value is clamped to the old range until then).
        if (!alan_ || !hedef_)
            return;
        QScrollBar *cubuk = alan_->verticalScrollBar();
        if (cubuk->value() != *hedef_)
            cubuk->setValue(*hedef_);
    }

    QPointer<QAbstractScrollArea> alan_;
    std::optional<int> hedef_;
    bool bekliyor_ = false;
    bool hazir_ = false;
};

} // namespace

void bantYerindeTut(QWidget *bant, QAbstractScrollArea *alan) {
    if (bant && alan)
        new BantYeriTutucu(bant, alan);
}

} // namespace tarvix
