#include "app/kit/dpx_liste_ekrani.h"

#include "app/core/tema.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_mesgul_cizgisi.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/kit/pencere_kisayolu.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

DpxListeEkrani::DpxListeEkrani(QWidget *ust) : QWidget(ust) {
    kok_ = dpxYatayDuzen(this, 0);
    kaydirma_ = dpxKaydirmaAlani(this);
    sayfa_ = new QWidget;
    // A page that grows or shrinks with its rows repaints only what it newly shows: the header,
    // the filters and the card's top stay where they were (a page turn of rows of other heights
    // repainted the whole screen in a second frame).
    sayfa_->setAttribute(Qt::WA_StaticContents);
    icerik_ = dpxDikeyDuzen(sayfa_, 14, {18, 18, 18, 18});
    baslikYeri_ = new QWidget(sayfa_);
    dpxDikeyDuzen(baslikYeri_);
    icerik_->addWidget(baslikYeri_);
    ilerleme_ = dpxMesgulCizgisi(2, sayfa_);
    ilerleme_->setStyleSheet(
        QStringLiteral(
            "QProgressBar { border: none; background: %1; } QProgressBar::chunk { background: %2; }")
            .arg(Tema::stilRengi(Tema::Palet::mavi100), Tema::stilRengi(Tema::Palet::mavi600)));
    // Over the gap under the header, outside the layout: the line coming and going while a page
    // loads moves nothing below it (a page turn repaints the card alone).
    ilerleme_->hide();
    ilerlemeGecikmesi_ = new QTimer(this);
    ilerlemeGecikmesi_->setSingleShot(true);
    ilerlemeGecikmesi_->setInterval(kIlerlemeGecikmesi);
    connect(ilerlemeGecikmesi_, &QTimer::timeout, this, [this] {
        ilerlemeyiYerlestir();
        ilerleme_->show();
        ilerleme_->raise();
    });
    baslikYeri_->installEventFilter(this);
    kartYeri_ = new QWidget(sayfa_);
    dpxDikeyDuzen(kartYeri_);
    icerik_->addWidget(kartYeri_);
    icerik_->addStretch(1);
    kaydirma_->setWidget(sayfa_);
    kok_->addWidget(kaydirma_, 1);
    connect(pencereKisayolu(this, Qt::Key_F5), &QShortcut::activated, this, [this] {
        if (tazele_)
            tazele_();
    });
}

DpxListeEkrani::~DpxListeEkrani() = default;

void DpxListeEkrani::kartKoy(DpxListeKarti *kart) {
    kart_ = kart;
    kartYeri_->layout()->addWidget(kart_);
    connect(kart_, &DpxListeKarti::halDegisti, this, &DpxListeEkrani::reddiUygula);
    reddiUygula();
}

void DpxListeEkrani::baslikKoy(QWidget *baslik) {
    if (baslik_) {
        baslik_->hide();
        baslik_->deleteLater();
    }
    baslik_ = baslik;
    if (baslik_)
        baslikYeri_->layout()->addWidget(baslik_);
    reddiUygula();
}

void DpxListeEkrani::reddiUygula() {
    // A create button or an export over a list the server refused would only be refused again.
    if (auto *b = qobject_cast<DpxModulBaslik *>(baslik_))
        b->eylemleriGosterAyarla(!kart_ || kart_->hal() != DpxListeKarti::Hal::yetkiYok);
}

void DpxListeEkrani::ustuneEkle(QWidget *parca) {
    icerik_->insertWidget(icerik_->indexOf(kartYeri_), parca);
}

void DpxListeEkrani::altinaEkle(QWidget *parca) {
    // Before the closing stretch.
    icerik_->insertWidget(icerik_->count() - 1, parca);
}

void DpxListeEkrani::yenileniyorAyarla(bool yenileniyor) {
    if (!yenileniyor) {
        ilerlemeGecikmesi_->stop();
        ilerleme_->hide();
        return;
    }
    // A page that comes within the pause (most do) shows no line: the turn paints once.
    if (ilerleme_->isHidden() && !ilerlemeGecikmesi_->isActive())
        ilerlemeGecikmesi_->start();
}

bool DpxListeEkrani::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == baslikYeri_ && (olay->type() == QEvent::Move || olay->type() == QEvent::Resize))
        ilerlemeyiYerlestir();
    return QWidget::eventFilter(nesne, olay);
}

void DpxListeEkrani::ilerlemeyiYerlestir() {
    // In the middle of the layout's spacing under the header.
    const QRect b = baslikYeri_->geometry();
    const int bosluk = icerik_->spacing();
    ilerleme_->setGeometry(b.x(), b.y() + b.height() + (bosluk - ilerleme_->height()) / 2, b.width(),
                           ilerleme_->height());
}

void DpxListeEkrani::yerlesimiTamamla() {
    // Each pass settles one level and asks the next one up: the table, its card, the page, the
    // scroll area; a pass with nothing asked does nothing.
    for (int i = 0; i < 8; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void DpxListeEkrani::tazelemeAyarla(std::function<void()> tazele) {
    tazele_ = std::move(tazele);
}

} // namespace tarvix
