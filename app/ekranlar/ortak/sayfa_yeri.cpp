#include "app/ekranlar/ortak/sayfa_yeri.h"

#include <QBoxLayout>
#include <QScrollBar>
#include <QSpacerItem>
#include <QWidget>

#include <algorithm>

namespace tarvix {

SayfaYeriTutucu::SayfaYeriTutucu(QScrollBar *cubuk) : QObject(cubuk), cubuk_(cubuk) {
    connect(cubuk_, &QScrollBar::rangeChanged, this, [this](int, int enFazla) { aralikDegisti(enFazla); });
    // Wheel, keys, the bar's arrows and its handle all come as actions; a value set by the page's
    // own layout does not.
    connect(cubuk_, &QScrollBar::actionTriggered, this, [this] {
        tutuluyor_ = false;
        sonuSerbest_ = false;
    });
    // So does any other move (a focused field scrolled into view), but not the clamp of a page
    // short for the moment: that leaves the value at the end, above the place held.
    connect(cubuk_, &QScrollBar::valueChanged, this, [this](int deger) {
        if (tutuluyor_ && deger != hedef_ && !(deger == cubuk_->maximum() && deger < hedef_))
            tutuluyor_ = false;
        // Of the room at the foot, only what the view still shows stays.
        if (bosluk_ > 0 && !tutuluyor_)
            boslukAyarla(std::max(0, bosluk_ - (cubuk_->maximum() - deger)));
    });
}

void SayfaYeriTutucu::tut() {
    // A hold already running keeps its place: the page may be short at this moment.
    if (tutuluyor_)
        return;
    hedef_ = cubuk_->value();
    tutuluyor_ = hedef_ > 0;
}

void SayfaYeriTutucu::sonuTut(QBoxLayout *duzen) {
    if (duzen_ || !duzen)
        return;
    duzen_ = duzen;
    ayirma_ = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    duzen_->addSpacerItem(ayirma_);
    sonGorunum_ = gorunumYuksekligi();
}

void SayfaYeriTutucu::sonuBirak() {
    // The page asked for comes in as it will (its reads answer later): nothing of the one before
    // is held until the user scrolls it.
    boslukAyarla(0);
    tutuluyor_ = false;
    sonuSerbest_ = true;
}

int SayfaYeriTutucu::gorunumYuksekligi() const {
    // The page's layout is on the scrolled widget, whose parent is the view.
    const QWidget *sayfa = duzen_ ? duzen_->parentWidget() : nullptr;
    const QWidget *gorunum = sayfa ? sayfa->parentWidget() : nullptr;
    return gorunum ? gorunum->height() : -1;
}

void SayfaYeriTutucu::boslukAyarla(int bosluk) {
    if (!ayirma_ || bosluk == bosluk_)
        return;
    bosluk_ = bosluk;
    ayirma_->changeSize(0, bosluk_, QSizePolicy::Minimum, QSizePolicy::Fixed);
    duzen_->invalidate();
}

void SayfaYeriTutucu::aralikDegisti(int enFazla) {
    if (duzen_) {
        // Told before the bar clamps its value to the new end. A view of another height (the
        // window resized) lays the page out anew: the room goes and the clamp is the resize's.
        const int gorunum = gorunumYuksekligi();
        const int deger = cubuk_->value();
        if (gorunum != sonGorunum_) {
            sonGorunum_ = gorunum;
            boslukAyarla(0);
        } else if (deger > enFazla && !sonuSerbest_) {
            boslukAyarla(bosluk_ + deger - enFazla);
            hedef_ = deger;
            tutuluyor_ = true;
        }
    }
    if (tutuluyor_ && hedef_ <= enFazla && cubuk_->value() != hedef_)
        cubuk_->setValue(hedef_);
}

} // namespace tarvix
