#pragma once

#include <QPointer>
#include <QWidget>

namespace tarvix {

// Keeps the keyboard focus, the cursor and the selection of a field that outlives a rebuild of
// the body around it (a search field whose every key redraws the list under it): taken out of
// its layout the field loses the focus, so the second key of "532" would go nowhere. Made before
// the rebuild, it puts the focus back when it goes, once the field sits in its new place.
class OdakKoruma {
public:
    explicit OdakKoruma(QWidget *alan);
    ~OdakKoruma();
    OdakKoruma(const OdakKoruma &) = delete;
    OdakKoruma &operator=(const OdakKoruma &) = delete;

private:
    QPointer<QWidget> alan_;
    QPointer<QWidget> odak_; // the widget within alan that had the focus, if any
    int imlec_ = -1;
    int secimBasi_ = -1;
    int secimBoyu_ = 0;
};

} // namespace tarvix
