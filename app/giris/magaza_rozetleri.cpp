/*
 * Lays out two centred labels and two store buttons by hand inside an inner widget, and lets one
 * animation fade that widget in and slide it up. Texts come from the shared container and are read
 * again at each language change. A single routine both measures and places the content, so the
 * height reported to a layout and the real arrangement agree. Heights are remembered by width, so
 * whatever changes a text or a font must drop them before the next measurement.
 */
#include "app/giris/magaza_rozetleri.h"

#include "app/core/tema.h"
#include "app/giris/dil_notifier.h"
#include "app/giris/giris_hareketi.h"
#include "app/giris/giris_metni.h"
#include "app/giris/giris_stili.h"
#include "app/giris/giris_sutun_kontrolleri.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QVariantAnimation>

namespace tarvix {

namespace {

constexpr int kAra = 10;
constexpr int kYukselme = 30;
// The wait as a share of the whole run, about 0.146. Subtracting it and dividing by the rest
// stretches the last 700 ms over 0 to 1: a progress of 0.573 becomes about 0.5.
constexpr qreal kBekleme = 120.0 / 820.0;

} // namespace

QString MagazaRozetleri::appStoreAdresi() {
    return QStringLiteral(TARVIX_APP_STORE_URL);
}

QString MagazaRozetleri::googlePlayAdresi() {
    return QStringLiteral(TARVIX_GOOGLE_PLAY_URL);
}

MagazaRozetleri::MagazaRozetleri(Kapsayici &kapsayici, QWidget *ust)
    : QWidget(ust), kapsayici_(kapsayici), ic_(new QWidget(this)), baslik_(new QLabel(ic_)),
      aciklama_(new QLabel(ic_)),
      appStore_(
          new MagazaDugmesi(MagazaDugmesi::Logo::apple, QStringLiteral("App Store"), appStoreAdresi(), ic_)),
      googlePlay_(new MagazaDugmesi(MagazaDugmesi::Logo::play, QStringLiteral("Google Play"),
                                    googlePlayAdresi(), ic_)),
      giris_(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("magazaRozetleri"));
    setMaximumWidth(kEnGenis);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    appStore_->setObjectName(QStringLiteral("appStore"));
    googlePlay_->setObjectName(QStringLiteral("googlePlay"));
    baslik_->setFont(kartYazisi(13, 600));
    baslik_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::beyaz)));
    baslik_->setAlignment(Qt::AlignCenter);
    aciklama_->setFont(kartYazisi(11.5));
    aciklama_->setStyleSheet(
        QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::saydam(Tema::Palet::beyaz, 153))));
    aciklama_->setAlignment(Qt::AlignCenter);
    aciklama_->setWordWrap(true);
    // The remembered heights are computed from these four widgets, so their font and style changes
    // have to be noticed here.
    for (QWidget *parca : {static_cast<QWidget *>(baslik_), static_cast<QWidget *>(aciklama_),
                           static_cast<QWidget *>(appStore_), static_cast<QWidget *>(googlePlay_)})
        parca->installEventFilter(this);

    // Starts fully transparent, so the block does not flash before the first animation step. The
    // inner widget owns the effect.
    auto *opaklik = new QGraphicsOpacityEffect(ic_);
    opaklik->setOpacity(0);
    ic_->setGraphicsEffect(opaklik);
    giris_->setStartValue(0.0);
    giris_->setEndValue(1.0);
    giris_->setDuration(820);
    connect(giris_, &QVariantAnimation::valueChanged, this, [this, opaklik] {
        opaklik->setOpacity(
            egriDegeri(bezierEgrisi(0.4, 0.0, 0.2, 1.0), (ilerleme(giris_) - kBekleme) / (1 - kBekleme)));
        yerlestir();
    });
    // Removing the effect also deletes it, which leaves the pointer captured by the valueChanged
    // handler dangling. The animation must therefore not be started again after it has finished.
    connect(giris_, &QVariantAnimation::finished, this, [this] {
        ic_->setGraphicsEffect(nullptr);
        yerlestir();
    });
    giris_->start();

    connect(&dilProvider(kapsayici_), &DilNotifier::degisti, this, &MagazaRozetleri::metinleriYenile);
    metinleriYenile();
}

QString MagazaRozetleri::baslik() const {
    return baslik_->text();
}

QString MagazaRozetleri::aciklama() const {
    return aciklama_->text();
}

// The order matters: new texts first, then the old heights are dropped, then the parts are placed
// by their new sizes.
void MagazaRozetleri::metinleriYenile() {
    const GirisMetni &m = girisMetniProvider(kapsayici_);
    baslik_->setText(m.cebinizde);
    aciklama_->setText(m.cebinizdeAciklama);
    appStore_->yaziAyarla(m.iphoneIcin);
    googlePlay_->yaziAyarla(m.androidIcin);
    yukseklikleriUnut();
    yerlestir();
}

bool MagazaRozetleri::eventFilter(QObject *nesne, QEvent *olay) {
    // A style sheet reaches the parts when they are polished, and may change their fonts.
    if (olay->type() == QEvent::FontChange || olay->type() == QEvent::StyleChange)
        yukseklikleriUnut();
    return QWidget::eventFilter(nesne, olay);
}

// The heights go before updateGeometry(), because the parent layout answers that by asking for
// sizes again and would otherwise get the old ones.
void MagazaRozetleri::yukseklikleriUnut() {
    yukseklikler_.clear();
    updateGeometry();
}

// Only a pure question may be answered from the stored heights. A placing call has to run the
// layout every time, since moving the widgets is its purpose, and it refreshes the stored height
// on the way.
int MagazaRozetleri::icerikYuksekligi(int genislik, bool yerlestirilsin) {
    if (!yerlestirilsin) {
        if (const auto bilinen = yukseklikler_.constFind(genislik); bilinen != yukseklikler_.cend())
            return *bilinen;
    }
    const int yukseklik = icerikYerlesimi(genislik, yerlestirilsin);
    yukseklikler_.insert(genislik, yukseklik);
    return yukseklik;
}

// Measures, and moves the widgets only if yerlestirilsin is set. With buttons 150 and 160 px wide
// the pair needs 320 px: at a width of 440 they start at x 60 and 220, at 300 they are stacked and
// centred one by one.
int MagazaRozetleri::icerikYerlesimi(int genislik, bool yerlestirilsin) {
    int y = 0;
    const int bh = baslik_->sizeHint().height();
    if (yerlestirilsin)
        baslik_->setGeometry(0, y, genislik, bh);
    y += bh + 3;
    const int ah = aciklama_->heightForWidth(genislik);
    if (yerlestirilsin)
        aciklama_->setGeometry(0, y, genislik, ah);
    y += ah + kAra;
    const QSize a = appStore_->sizeHint();
    const QSize g = googlePlay_->sizeHint();
    if (a.width() + kAra + g.width() <= genislik) {
        if (yerlestirilsin) {
            const int x = (genislik - a.width() - kAra - g.width()) / 2;
            appStore_->setGeometry(QRect(QPoint(x, y), a));
            googlePlay_->setGeometry(QRect(QPoint(x + a.width() + kAra, y), g));
        }
        return y + std::max(a.height(), g.height());
    }
    if (yerlestirilsin) {
        appStore_->setGeometry(QRect(QPoint((genislik - a.width()) / 2, y), a));
        googlePlay_->setGeometry(QRect(QPoint((genislik - g.width()) / 2, y + a.height() + kAra), g));
    }
    return y + a.height() + kAra + g.height();
}

// The cast is needed because a measurement fills the height store. Widths above kEnGenis are
// answered as kEnGenis, matching the maximum width set in the constructor.
int MagazaRozetleri::heightForWidth(int genislik) const {
    return const_cast<MagazaRozetleri *>(this)->icerikYuksekligi(std::min(genislik, kEnGenis), false);
}

QSize MagazaRozetleri::sizeHint() const {
    return {kEnGenis, heightForWidth(kEnGenis)};
}

QSize MagazaRozetleri::minimumSizeHint() const {
    return {200, heightForWidth(200)};
}

void MagazaRozetleri::resizeEvent(QResizeEvent *) {
    yerlestir();
}

// Reads the animation's progress itself, so a resize or a language change in the middle of the
// entrance keeps the current offset. Halfway along the curve the inner widget sits 15 px down.
// Only that widget moves, so the surrounding layout stays still.
void MagazaRozetleri::yerlestir() {
    const qreal e =
        egriDegeri(bezierEgrisi(0.4, 0.0, 0.2, 1.0), (ilerleme(giris_) - kBekleme) / (1 - kBekleme));
    const int yukselme = int(std::round(kYukselme * (1 - e)));
    ic_->setGeometry(0, yukselme, width(), height());
    icerikYuksekligi(width(), true);
}

} // namespace tarvix
