#include "app/ekranlar/ortak/sayfa_yeri.h"

#include <QScrollBar>

namespace tarvix {

SayfaYeriTutucu::SayfaYeriTutucu(QScrollBar *cubuk) : QObject(cubuk), cubuk_(cubuk) {
    connect(cubuk_, &QScrollBar::rangeChanged, this, [this](int, int enFazla) { aralikDegisti(enFazla); });
    // Wheel, keys, the bar's arrows and its handle all come as actions; a value set by the page's
    // own layout does not.
    connect(cubuk_, &QScrollBar::actionTriggered, this, [this] { tutuluyor_ = false; });
    // So does any other move (a focused field scrolled into view), but not the clamp of a page
    // short for the moment: that leaves the value at the end, above the place held.
    connect(cubuk_, &QScrollBar::valueChanged, this, [this](int deger) {
        if (tutuluyor_ && deger != hedef_ && !(deger == cubuk_->maximum() && deger < hedef_))
            tutuluyor_ = false;
    });
}

void SayfaYeriTutucu::tut() {
    // A hold already running keeps its place: the page may be short at this moment.
    if (tutuluyor_)
        return;
    hedef_ = cubuk_->value();
    tutuluyor_ = hedef_ > 0;
}

void SayfaYeriTutucu::aralikDegisti(int enFazla) {
    if (tutuluyor_ && hedef_ <= enFazla && cubuk_->value() != hedef_)
        cubuk_->setValue(hedef_);
}

} // namespace tarvix
