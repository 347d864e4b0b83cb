/*
 * Keeps one barcode station in the right place on a host page: in a side column while the page is
 * wide, inside its scrolling content while it is narrow. Resizes across the threshold, the making
 * or removal of the station and changes of its shared state all end in yerlestir, which works out
 * margins, column and parent afresh from the current values, so repeated calls settle on the same
 * layout.
 */
#include "app/ekranlar/depo/istasyon/istasyon_yeri.h"
#include "app/kit/dpx_duzen.h"

#include <QBoxLayout>
#include <QEvent>

namespace tarvix {

namespace {
constexpr int kKenar = 18;
constexpr int kYanindaKenar = 14;
} // namespace

IstasyonYeri::IstasyonYeri(Kapsayici &oturum, QWidget *ekran, QBoxLayout *kok, QVBoxLayout *icerik, int sira,
                           QWidget *sayfa, BarkodIstasyonu::Ayar ayar)
    : QObject(ekran), oturum_(oturum), ekran_(ekran), icerik_(icerik), sira_(sira), sayfa_(sayfa),
      ayar_(std::move(ayar)), sutun_(new QWidget(ekran)) {
    sutun_->setObjectName(QStringLiteral("istasyonSutunu"));
    dpxDikeyDuzen(sutun_, 0, {0, kKenar, kKenar, kKenar});
    kok->addWidget(sutun_);
    sutun_->hide();
    ekran_->installEventFilter(this);
    connect(&istasyonDurumuProvider(oturum_), &IstasyonDurumuNotifier::degisti, this,
            &IstasyonYeri::yerlestir);
}

IstasyonYeri::~IstasyonYeri() = default;

void IstasyonYeri::ayarla(bool var) {
    if (var == bool(istasyon_))
        return;
    if (!var) {
        // Deleting the station clears the QPointer, so the yerlestir below finds none and hides
        // the column.
        delete istasyon_.data();
    } else {
        // Works on a copy, so ayar_ stays whole for a station made after this one is removed.
        BarkodIstasyonu::Ayar a = ayar_;
        a.ustte = !genis_;
        istasyon_ = new BarkodIstasyonu(oturum_, std::move(a));
    }
    yerlestir();
}

void IstasyonYeri::transferAyarla(const TransferKipi &transfer) {
    if (ayar_.transfer == transfer)
        return;
    ayar_.transfer = transfer;
    if (istasyon_)
        istasyon_->transferAyarla(transfer);
}

bool IstasyonYeri::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == ekran_ && (olay->type() == QEvent::Resize || olay->type() == QEvent::Show) &&
        ekran_->isVisible())
        // The first page shown in its window settles the station's first form for the session.
        istasyonDurumuProvider(oturum_).ilkDurumuBelirle(ekran_->window()->height());
    if (nesne == ekran_ && olay->type() == QEvent::Resize) {
        const bool genis = ekran_->width() >= kGenisEsik;
        if (genis != genis_) {
            // genis_ starts true, so a page first sized to 899 px is moved inline here, while one
            // of 900 px needs no change.
            genis_ = genis;
            yerlestir();
        }
    }
    return QObject::eventFilter(nesne, olay);
}

void IstasyonYeri::yerlestir() {
    const IstasyonDurumu durum = istasyonDurumuProvider(oturum_).durum();
    const bool yaninda = istasyon_ && genis_;
    QMargins kenar = sayfa_->layout()->contentsMargins();
    kenar.setRight(yaninda && durum != IstasyonDurumu::kapali ? kYanindaKenar : kKenar);
    sayfa_->layout()->setContentsMargins(kenar);
    sutun_->setVisible(yaninda && durum != IstasyonDurumu::kapali);
    // The column has no left margin and 18 px on the right, so a station 330 px wide needs 348.
    sutun_->setFixedWidth(istasyonGenisligi(durum) + kKenar);
    if (!istasyon_)
        return;
    istasyon_->ustteAyarla(!genis_);
    if (genis_) {
        if (istasyon_->parentWidget() != sutun_)
            sutun_->layout()->addWidget(istasyon_);
    } else if (icerik_->indexOf(istasyon_) < 0) {
        // The index check keeps a station that already stands in the content from being inserted
        // again.
        icerik_->insertWidget(sira_, istasyon_);
    }
}

} // namespace tarvix
