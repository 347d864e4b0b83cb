#include "app/ekranlar/kasa/ks_pencere.h"

#include "app/core/tema.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kapat_dugmesi.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/sarmali_duzen.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// The title in one line, cut with an ellipsis when the header is narrow.
class BaslikYazisi : public QWidget {
public:
    BaslikYazisi(QString metin, QWidget *ust) : QWidget(ust), metin_(std::move(metin)) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setAccessibleName(metin_);
    }
    QSize sizeHint() const override {
        const QFontMetricsF fm(yazi());
        return QSize(qCeil(fm.horizontalAdvance(metin_)), qCeil(fm.height()));
    }
    QSize minimumSizeHint() const override { return QSize(40, sizeHint().height()); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter ressam(this);
        ressam.setFont(yazi());
        ressam.setPen(QColor::fromRgba(Tema::Palet::gri900));
        ressam.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter,
                        QFontMetricsF(yazi()).elidedText(metin_, Qt::ElideRight, width()));
    }

private:
    static QFont yazi() { return dpxYazi(16, QFont::Bold); }
    QString metin_;
};

// A light line across the frame.
QWidget *cizgi(QWidget *ust) {
    auto *c = new QWidget(ust);
    c->setFixedHeight(1);
    c->setAutoFillBackground(true);
    QPalette p = c->palette();
    p.setColor(QPalette::Window, QColor::fromRgba(Tema::Palet::gri100));
    c->setPalette(p);
    return c;
}

} // namespace

KsPencere::KsPencere(Ayar ayar, QWidget *ust)
    : QWidget(ust), baslik_(ayar.baslik), govde_(ayar.govde ? ayar.govde : new QWidget),
      genislik_(ayar.genislik), yukseklik_(ayar.yukseklik),
      kapat_(new DpxKapatDugmesi({.bicim = DpxKapatDugmesi::Bicim::kare,
                                  .ipucu = QStringLiteral("Kapat (Esc)"),
                                  .erisimAdi = QStringLiteral("Kapat")},
                                 this)) {
    setObjectName(QStringLiteral("ksPencere"));
    setAttribute(Qt::WA_StyledBackground, false);
    auto *dizi = dpxDikeyDuzen(this, 0);

    auto *baslik = new QWidget(this);
    baslik->setObjectName(QStringLiteral("ks-pencere-baslik"));
    auto *bs = dpxYatayDuzen(baslik, 10, {20, 12, 12, 12});
    bs->addWidget(new IkonEtiketi(ayar.simge, 17, QColor::fromRgba(kSimgeRengi), baslik));
    bs->addWidget(new BaslikYazisi(ayar.baslik, baslik), 1);
    kapat_->setParent(baslik);
    kapat_->setObjectName(QStringLiteral("ks-pencere-kapat"));
    connect(kapat_, &QAbstractButton::clicked, this, &KsPencere::kapatIste);
    bs->addWidget(kapat_);
    dizi->addWidget(baslik);
    dizi->addWidget(cizgi(this));

    govde_->setParent(this);
    dizi->addWidget(govde_, yukseklik_ ? 1 : 0);

    if (!ayar.eylemler.isEmpty()) {
        dizi->addWidget(cizgi(this));
        auto *alt = new QWidget(this);
        alt->setObjectName(QStringLiteral("ks-pencere-eylemler"));
        auto *ad = dpxYatayDuzen(alt, -1, {16, 12, 16, 12});
        ad->addStretch(1);
        auto *sarmal = new SarmaliDuzen(8, 8);
        for (QWidget *e : ayar.eylemler) {
            e->setParent(alt);
            sarmal->addWidget(e);
        }
        ad->addLayout(sarmal);
        dizi->addWidget(alt);
    }
    kapatilabilirAyarla(ayar.kapatilabilir);
    setFixedWidth(genislik_);
    if (const std::optional<int> h = sinirliYukseklik())
        setFixedHeight(*h);
}

bool KsPencere::kapatilabilir() const {
    return kapat_->isEnabled();
}

void KsPencere::kapatilabilirAyarla(bool acik) {
    kapat_->setEnabled(acik);
}

std::optional<int> KsPencere::sinirliYukseklik() const {
    if (!yukseklik_)
        return std::nullopt;
    QScreen *ekran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!ekran)
        return yukseklik_;
    return std::max(0, std::min(*yukseklik_, ekran->geometry().height() - 48));
}

QSize KsPencere::sizeHint() const {
    const QSize icerik = QWidget::sizeHint();
    return QSize(genislik_, sinirliYukseklik().value_or(icerik.height()));
}

QSize KsPencere::minimumSizeHint() const {
    return QSize(genislik_, sinirliYukseklik().value_or(QWidget::minimumSizeHint().height()));
}

void KsPencere::kapatIste() {
    // The same road as Esc: the dialog asks its guard before it closes.
    DpxDiyalogKatmani *katman = DpxDiyalogKatmani::bul(this);
    if (!katman || !kapatilabilir())
        return;
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(katman, &esc);
}

void KsPencere::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    QPainterPath sekil;
    sekil.addRoundedRect(QRectF(rect()), kKose, kKose);
    ressam.fillPath(sekil, QColor(Tema::Palet::beyaz));
}

} // namespace tarvix
