/*
 * Fills one slot with a loading ring, an error with a retry button, or content made by the
 * caller's builder. Every change goes through ayarla, which retires the shown widget and builds
 * its replacement from scratch, so state held in the old view's widgets is not carried over.
 */
#include "app/ekranlar/ortak/az_durum.h"

#include "app/core/tema.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dugme.h"

#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace tarvix {

namespace {

constexpr Ikon kUyari{0xF071, IkonStili::Dolu};  // triangle-exclamation
constexpr Ikon kYenile{0xF021, IkonStili::Dolu}; // arrows-rotate

// A small indeterminate progress ring, stroke 2; its animation belongs to it.
class DonenHalka : public QWidget {
public:
    explicit DonenHalka(QWidget *ust) : QWidget(ust), animasyon_(new QVariantAnimation(this)) {
        setFixedSize(24, 24);
        animasyon_->setStartValue(0.0);
        animasyon_->setEndValue(360.0);
        animasyon_->setDuration(1000);
        // -1 loops without end; 360 degrees draws like 0, so the restart each second shows no
        // jump.
        animasyon_->setLoopCount(-1);
        connect(animasyon_, &QVariantAnimation::valueChanged, this, [this](const QVariant &d) {
            aci_ = d.toReal();
            update();
        });
        animasyon_->start();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        QPen kalem(QColor(Tema::Palet::mavi600), 2);
        kalem.setCapStyle(Qt::RoundCap);
        ressam.setPen(kalem);
        // Qt counts arc angles in sixteenths of a degree, counterclockwise, so the negated start
        // turns the ring clockwise: at 90 degrees it is -1440. The span of 4320 leaves a quarter
        // open, and the 2-pixel inset keeps the stroke inside the widget.
        ressam.drawArc(QRectF(rect()).adjusted(2, 2, -2, -2), int(-aci_ * 16), 270 * 16);
    }

private:
    QVariantAnimation *animasyon_;
    qreal aci_ = 0;
};

} // namespace

AzDurum::AzDurum(std::function<QWidget *()> icerikKurucu, std::function<void()> yenidenDene, QWidget *ust)
    : QWidget(ust), icerikKurucu_(std::move(icerikKurucu)), yenidenDene_(std::move(yenidenDene)),
      dizi_(new QVBoxLayout(this)) {
    dizi_->setContentsMargins(0, 0, 0, 0);
    dizi_->setSpacing(0);
    // Starts in the loading view, so the content builder is not called during construction.
    ayarla(std::nullopt, false);
}

// Data wins over an error: with veriVar true the content is shown and hata is ignored. Without
// data, a missing hata means still loading.
void AzDurum::ayarla(const std::optional<QString> &hata, bool veriVar) {
    // Later, not now: the retry button of the old view may be the caller.
    if (gosterilen_) {
        // Deletion waits for the event loop, so the old view is taken out of the layout and hidden
        // now; otherwise both would be visible until then.
        dizi_->removeWidget(gosterilen_);
        gosterilen_->hide();
        gosterilen_->deleteLater();
    }
    QWidget *yeni = nullptr;
    if (veriVar) {
        gorunum_ = Gorunum::icerik;
        yeni = icerikKurucu_ ? icerikKurucu_() : nullptr;
        // A missing builder or a null result becomes an empty widget, since the slot below needs a
        // real one.
        if (!yeni)
            yeni = new QWidget;
    } else if (!hata) {
        gorunum_ = Gorunum::yukleniyor;
        yeni = new QWidget;
        auto *dolgu = new QVBoxLayout(yeni);
        dolgu->setContentsMargins(40, 40, 40, 40);
        dolgu->addWidget(new DonenHalka(yeni), 0, Qt::AlignCenter);
    } else {
        gorunum_ = Gorunum::hata;
        yeni = new QWidget;
        auto *dizi = new QVBoxLayout(yeni);
        dizi->setContentsMargins(0, 0, 0, 0);
        dizi->setSpacing(0);
        dizi->addWidget(new DpxBos(kUyari, *hata, yeni));
        // Through a guard: the retry may rebuild this very view.
        QPointer<AzDurum> self(this);
        auto *dugme = new DpxDugme({.etiket = QStringLiteral("Yeniden dene"),
                                    .simge = kYenile,
                                    .birincil = false,
                                    .eylem =
                                        [self] {
                                            if (self && self->yenidenDene_)
                                                self->yenidenDene_();
                                        }},
                                   yeni);
        dugme->setObjectName(QStringLiteral("yenidenDene"));
        dizi->addWidget(dugme, 0, Qt::AlignHCenter);
        dizi->addSpacing(24);
    }
    gosterilen_ = yeni;
    dizi_->addWidget(yeni);
}

} // namespace tarvix
