#include "app/ekranlar/paketleme/paket_video_oynatici.h"

#include "app/core/tema.h"
#include "app/ekranlar/paketleme/pk_bicim.h"
#include "app/ekranlar/paketleme/video_oynatici_denetleyici.h"
#include "app/ekranlar/paketleme/video_oynatma.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_duzen.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSlider>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <chrono>

namespace tarvix {

namespace {

using namespace Tema::Palet;
constexpr int kEnAzYukseklik = 120;

QString hizMetni(double hiz) {
    return (hiz == std::floor(hiz) ? QString::number(int(hiz))
                                   : QLocale(QLocale::Turkish).toString(hiz, 'f', 1)) +
           QStringLiteral("×");
}

QToolButton *dugme(const QString &metin, const QString &ipucu, QWidget *ust) {
    auto *d = new QToolButton(ust);
    d->setText(metin);
    d->setToolTip(ipucu);
    d->setAutoRaise(true);
    d->setCursor(Qt::PointingHandCursor);
    d->setMinimumSize(30, 28);
    return d;
}

} // namespace

PaketVideoOynatici::PaketVideoOynatici(PaketlemeIstemci &istemci, std::shared_ptr<VideoOynatmaTesisi> tesis,
                                       qint64 kayitId, PaketVideo video, QWidget *ust)
    : QWidget(ust), denetleyici_(new PaketVideoOynaticiDenetleyici(istemci, std::move(tesis), kayitId,
                                                                   std::move(video), this)) {
    setObjectName(QStringLiteral("pkVideoOynatici"));
    auto *v = dpxDikeyDuzen(this, 6);

    alan_ = new QWidget(this);
    alan_->setFixedHeight(kEnAzYukseklik);
    alan_->setObjectName(QStringLiteral("pkVideoAlani"));
    alan_->setAttribute(Qt::WA_StyledBackground);
    alan_->setStyleSheet(
        QStringLiteral("#pkVideoAlani{background:%1;border-radius:10px;}").arg(Tema::stilRengi(gri900)));
    alan_->installEventFilter(this);
    alan_->setCursor(Qt::PointingHandCursor);
    sayfalar_ = new QStackedLayout(alan_);
    sayfalar_->setStackingMode(QStackedLayout::StackOne);

    yukleniyor_ = new QWidget(alan_);
    auto *yv = new QVBoxLayout(yukleniyor_);
    yv->addWidget(DpxDonenSimge::halka(yukleniyor_), 0, Qt::AlignCenter);
    sayfalar_->addWidget(yukleniyor_);

    metin_ = new QLabel(alan_);
    metin_->setObjectName(QStringLiteral("pkVideoMetni"));
    metin_->setTextFormat(Qt::PlainText);
    metin_->setWordWrap(true);
    metin_->setAlignment(Qt::AlignCenter);
    metin_->setContentsMargins(16, 16, 16, 16);
    metin_->setStyleSheet(QStringLiteral("color:%1;font-size:13px;").arg(Tema::stilRengi(gri200)));
    sayfalar_->addWidget(metin_);

    videoSayfasi_ = new QWidget(alan_);
    auto *vs = new QStackedLayout(videoSayfasi_);
    vs->setStackingMode(QStackedLayout::StackAll);
    oynatIsareti_ = new QLabel(QStringLiteral("▶"), videoSayfasi_);
    oynatIsareti_->setAlignment(Qt::AlignCenter);
    oynatIsareti_->setAttribute(Qt::WA_TransparentForMouseEvents);
    oynatIsareti_->setStyleSheet(
        QStringLiteral("color:%1;font-size:54px;background:transparent;").arg(Tema::stilRengi(beyaz)));
    vs->addWidget(oynatIsareti_);
    sayfalar_->addWidget(videoSayfasi_);
    v->addWidget(alan_);

    auto *satir = new QHBoxLayout;
    satir->setSpacing(6);
    oynat_ = dugme(QStringLiteral("▶"), QStringLiteral("Oynat"), this);
    oynat_->setObjectName(QStringLiteral("pkVideoOynat"));
    connect(oynat_, &QToolButton::clicked, denetleyici_, &PaketVideoOynaticiDenetleyici::oynatDuraklat);
    satir->addWidget(oynat_);
    zaman_ = new QLabel(this);
    zaman_->setObjectName(QStringLiteral("pkVideoZaman"));
    zaman_->setStyleSheet(QStringLiteral("color:%1;font-size:12px;").arg(Tema::stilRengi(gri600)));
    // Qt 6.4 offers no tabular figures: a width for the widest time keeps the slider from moving.
    zaman_->setMinimumWidth(zaman_->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00 / 00:00:00")));
    zaman_->setAlignment(Qt::AlignCenter);
    satir->addWidget(zaman_);
    konum_ = new QSlider(Qt::Horizontal, this);
    konum_->setObjectName(QStringLiteral("pkVideoKonum"));
    connect(konum_, &QSlider::sliderMoved, denetleyici_, [this](int ms) { denetleyici_->konumaGit(ms); });
    connect(konum_, &QSlider::actionTriggered, this, [this](int eylem) {
        if (eylem != QAbstractSlider::SliderMove && eylem != QAbstractSlider::SliderNoAction)
            denetleyici_->konumaGit(konum_->sliderPosition());
    });
    satir->addWidget(konum_, 1);
    hiz_ = dugme(QString(), QStringLiteral("Oynatma hızı"), this);
    hiz_->setObjectName(QStringLiteral("pkVideoHiz"));
    hiz_->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(hiz_);
    for (const double h : {0.5, 1.0, 1.5, 2.0}) {
        QAction *a = menu->addAction(hizMetni(h));
        a->setCheckable(true);
        a->setData(h);
        connect(a, &QAction::triggered, denetleyici_, [this, h] { denetleyici_->hizSec(h); });
    }
    hiz_->setMenu(menu);
    satir->addWidget(hiz_);
    disari_ = dugme(QStringLiteral("↗"), QStringLiteral("Tarayıcıda / sistem oynatıcısında aç"), this);
    disari_->setObjectName(QStringLiteral("pkVideoDisari"));
    connect(disari_, &QToolButton::clicked, denetleyici_, [this] { denetleyici_->disaridaAc(); });
    satir->addWidget(disari_);
    yeniden_ = dugme(QStringLiteral("⟳"), QStringLiteral("Yeniden dene"), this);
    yeniden_->setObjectName(QStringLiteral("pkVideoYeniden"));
    // Its place stays while hidden, so the row's buttons never move when a failure shows it.
    QSizePolicy p = yeniden_->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    yeniden_->setSizePolicy(p);
    connect(yeniden_, &QToolButton::clicked, denetleyici_, &PaketVideoOynaticiDenetleyici::yenidenDene);
    satir->addWidget(yeniden_);
    v->addLayout(satir);

    connect(denetleyici_, &PaketVideoOynaticiDenetleyici::oynatmaDegisti, this,
            &PaketVideoOynatici::oynatmaDegisti);
    connect(denetleyici_, &PaketVideoOynaticiDenetleyici::degisti, this, &PaketVideoOynatici::guncelle);
    guncelle();
    denetleyici_->baslat();
}

PaketVideoOynatici::~PaketVideoOynatici() {
    // The controller first: it disposes of the playback, whose view is a child of the area.
    delete denetleyici_;
}

QString PaketVideoOynatici::alanMetni() const {
    return sayfalar_->currentWidget() == metin_ ? metin_->text() : QString();
}

double PaketVideoOynatici::oran() const {
    const OynatmaDegeri d = denetleyici_->deger();
    return d.hazir && d.oran > 0 ? d.oran : 16.0 / 9.0;
}

void PaketVideoOynatici::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    alanBoyu();
}

// The area's height follows the width the detail gives the player, in the video's shape.
void PaketVideoOynatici::alanBoyu() {
    if (width() > 0)
        alan_->setFixedHeight(std::max(kEnAzYukseklik, int(width() / oran())));
}

bool PaketVideoOynatici::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == alan_ && olay->type() == QEvent::MouseButtonRelease && denetleyici_->oynatma() &&
        denetleyici_->hata().isEmpty()) {
        denetleyici_->oynatDuraklat();
        return true;
    }
    return QWidget::eventFilter(nesne, olay);
}

void PaketVideoOynatici::oynatmaDegisti() {
    VideoOynatma *o = denetleyici_->oynatma();
    if (!o)
        return; // the old view goes with its playback
    QWidget *g = o->gorunum(videoSayfasi_);
    if (g && g != gorunum_) {
        gorunum_ = g;
        g->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto *vs = static_cast<QStackedLayout *>(videoSayfasi_->layout());
        vs->insertWidget(0, g);
        oynatIsareti_->raise();
    }
}

void PaketVideoOynatici::guncelle() {
    const PaketVideoOynaticiDenetleyici &d = *denetleyici_;
    const OynatmaDegeri deger = d.deger();
    const bool oynatmaVar = d.oynatma() != nullptr;
    if (d.yukleniyor())
        sayfalar_->setCurrentWidget(yukleniyor_);
    else if (!d.hata().isEmpty()) {
        metin_->setText(d.hata());
        sayfalar_->setCurrentWidget(metin_);
    } else if (oynatmaVar) {
        sayfalar_->setCurrentWidget(videoSayfasi_);
        oynatIsareti_->setVisible(!deger.oynuyor);
    } else {
        metin_->setText(QStringLiteral("Video yüklenemedi."));
        sayfalar_->setCurrentWidget(metin_);
    }
    oynat_->setEnabled(oynatmaVar);
    oynat_->setText(deger.oynuyor ? QStringLiteral("❚❚") : QStringLiteral("▶"));
    oynat_->setToolTip(deger.oynuyor ? QStringLiteral("Duraklat") : QStringLiteral("Oynat"));
    using std::chrono::milliseconds;
    zaman_->setText(kronometre(milliseconds(oynatmaVar ? deger.konumMs : 0)) + QStringLiteral(" / ") +
                    kronometre(milliseconds(oynatmaVar ? deger.sureMs : 0)));
    const qint64 sure = oynatmaVar ? deger.sureMs : 0;
    konum_->setEnabled(oynatmaVar && sure > 0);
    if (!konum_->isSliderDown()) {
        const QSignalBlocker b(konum_);
        konum_->setMaximum(int(std::max<qint64>(1, sure)));
        konum_->setValue(int(std::clamp<qint64>(deger.konumMs, 0, std::max<qint64>(0, sure))));
    }
    hiz_->setText(hizMetni(d.hiz()));
    for (QAction *a : hiz_->menu()->actions())
        a->setChecked(a->data().toDouble() == d.hiz());
    yeniden_->setVisible(!d.hata().isEmpty());
    alanBoyu();
}

} // namespace tarvix
