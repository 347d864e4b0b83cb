/*
 * Hides the window instead of destroying it and records that, lets each raise clear the answers a
 * test has set, and turns a close request into a signal while closing is blocked.
 */
#include "tests/destek/test_pencere_yonetimi.h"

namespace tarvix::test {

TestPencereYonetimi::TestPencereYonetimi(QWidget *pencere) : PencereYonetimi(pencere), pencere_(pencere) {}

void TestPencereYonetimi::yokEt() {
    yokEdildi_ = true;
    if (pencere_)
        pencere_->hide();
    Q_EMIT yokEtmeIstendi();
}

void TestPencereYonetimi::oneGetir() {
    ++oneGetirmeler;
    gorunurYaniti.reset();
    kucultulmusYaniti.reset();
    odaktaYaniti.reset();
    PencereYonetimi::oneGetir();
}

bool TestPencereYonetimi::kapatmaIstegi() {
    if (!engelli_)
        return true;
    Q_EMIT kapatmaIstendi();
    return false;
}

} // namespace tarvix::test
