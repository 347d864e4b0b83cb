/*
 * Sets up the common frame of the warehouse screens: a root layout without margins, the page built
 * into it, and focus taken on show. Derived screens add their bodies through govdeTutucusu.
 */
#include "app/ekranlar/depo/depo_ekrani.h"
#include "app/kit/dpx_duzen.h"

#include <QBoxLayout>

namespace tarvix {

namespace {

QBoxLayout *kokKur(QWidget *ekran, Qt::Orientation yon) {
    auto *kok =
        new QBoxLayout(yon == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, ekran);
    kok->setContentsMargins(0, 0, 0, 0);
    kok->setSpacing(0);
    return kok;
}

} // namespace

DepoEkrani::DepoEkrani(Kapsayici &oturum, const QString &ad, Qt::Orientation kokYonu, QWidget *ust)
    : QWidget(ust), oturum_(oturum) {
    setObjectName(ad);
    setFocusPolicy(Qt::StrongFocus);
    kok_ = kokKur(this, kokYonu);
    // Needs kok_ already made; the two pointers below are shortcuts into the skeleton it returns.
    iskelet_ = depoSayfasiKur(this, kok_);
    baslikYeri_ = iskelet_.baslikYeri;
    ilerleme_ = iskelet_.ilerleme;
}

DepoEkrani::~DepoEkrani() = default;

void DepoEkrani::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    setFocus();
}

// Each call appends a new holder and then a stretch, so repeated calls stack downwards.
QVBoxLayout *DepoEkrani::govdeTutucusu(int esneme) {
    auto *yer = new QWidget(iskelet_.sayfa);
    auto *d = dpxDikeyDuzen(yer);
    iskelet_.icerik->addWidget(yer);
    iskelet_.icerik->addStretch(esneme);
    return d;
}

} // namespace tarvix
