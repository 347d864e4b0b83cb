#pragma once

#include <QString>

class QWidget;

namespace tarvix::test {

// The application hosted from app.so is not linked into the test: its widgets are found by
// class or object name. Each gives the first visible one under kok, or null.
QWidget *gorunenSinif(QWidget *kok, const char *sinif);
QWidget *gorunenAd(QWidget *kok, const QString &ad);

// The visible login screen under kok once its card is there (the card is built right after the
// screen's first frame), waiting up to ms; null if it does not come.
QWidget *girisEkraniniBekle(QWidget *kok, int ms);

} // namespace tarvix::test
