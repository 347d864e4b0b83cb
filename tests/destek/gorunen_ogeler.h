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

// Waits for the login screen under kok, types the e-mail and the password, ticks "beni hatırla"
// when asked (it is unticked whenever the card is made) and presses the button; false when the
// screen or one of its fields did not come.
bool girisYap(QWidget *kok, const QString &eposta, const QString &sifre, bool hatirla, int ms = 10000);

// Opens the shell's profile menu under kok and presses its "Çıkış"; false when either is missing.
bool profildenCik(QWidget *kok, int ms = 5000);

} // namespace tarvix::test
