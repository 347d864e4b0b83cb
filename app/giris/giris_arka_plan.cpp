#include "app/giris/giris_arka_plan.h"

#include "app/giris/animasyon_saati.h"
#include "app/giris/giris_boyayicilari.h"
#include "app/giris/giris_renkleri.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>

#include <cmath>

namespace tarvix {

namespace {

constexpr QRgb kZemin = GirisRenk::sayfa;
constexpr GidipGelen kNabiz{12000};
constexpr GidipGelen kSuzulme{14000};
constexpr Donen kLeke{16000};
// Steps below what the eye can tell apart, and no finer: a step of the ground or the sheen
// repaints the whole window. The ground's opacity moves 0.15 in 10 steps (about a level of
// colour each, a step a second or so), the sheen 18 px in 9; the blobs, blurred over 80 px
// (a 4 px move changes a pixel by under half a per cent), in 4 px.
constexpr int kNabizAdimi = 10;
constexpr int kSuzulmeAdimi = 9;
constexpr int kLekeAdimi = 4;
constexpr qreal kYumusakOran = 0.25; // resolution of the soft layers against the screen's

struct LekeTanimi {
    QRgb renk;
    double boyut;
    double x, y; // anchor: fixed pixels plus fractions of the width and height
    double xOran, yOran;
    double ofset;
};

QRectF lekeKutusu(const LekeTanimi &t, const QSizeF &alan, double evre) {
    const double x = t.x + t.xOran * alan.width();
    const double y = t.y + t.yOran * alan.height();
    const double kenar = t.boyut + 160;
    const QRectF kutu(x - 80, y - 80 - 40 * evre, kenar, kenar);
    const double olcek = 1 + 0.06 * evre;
    const QPointF merkez = kutu.center();
    const double yeni = kenar * olcek;
    return {merkez.x() - yeni / 2, merkez.y() - yeni / 2, yeni, yeni};
}

const LekeTanimi kLekeler[3] = {
    {GirisRenk::maviAcik, 420, -80, -100, 0, 0, 0},
    {GirisRenk::vurgu, 300, -400, -240, 1, 1, 0.3125},
    {GirisRenk::cizgiMavi, 200, 0, 0, 0.35, 0.4, 0.625},
};

} // namespace

GirisArkaPlan::GirisArkaPlan(QWidget *icerik, QWidget *ust)
    : QWidget(ust), icerik_(icerik),
      saat_(std::make_unique<KatmanSaati>(this, [this](qint64) { ilerle(); })) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    icerik_->setParent(this);
}

GirisArkaPlan::~GirisArkaPlan() = default;

AnimasyonSaati &GirisArkaPlan::saat() const {
    return saat_->saat();
}

void GirisArkaPlan::resizeEvent(QResizeEvent *olay) {
    icerik_->setGeometry(QRect(QPoint(), olay->size()));
    govde_ = parlama_ = taban_ = kare_ = QPixmap();
    zemin_ = {};
    lekeler_ = {};
}

void GirisArkaPlan::showEvent(QShowEvent *) {
    saat_->goster();
}

void GirisArkaPlan::hideEvent(QHideEvent *) {
    saat_->gizle();
    // Hidden it keeps no full-size layers: the first paint after it shows again draws the
    // preview and builds them anew.
    govde_ = parlama_ = taban_ = kare_ = QPixmap();
}

GirisArkaPlan::Zemin GirisArkaPlan::zeminDurumu(qint64 an) const {
    const qint64 ms = yavasZaman(an);
    return {int(std::lround(egriGirisCikis(kNabiz.deger(ms)) * kNabizAdimi)),
            int(std::lround(egriGirisCikis(kSuzulme.deger(ms)) * kSuzulmeAdimi))};
}

std::array<GirisArkaPlan::Leke, 3> GirisArkaPlan::lekeDurumu(qint64 ms, QSizeF alan) {
    std::array<Leke, 3> sonuc;
    const double deger = kLeke.deger(ms);
    for (int i = 0; i < 3; ++i) {
        const double f = std::fmod(deger + kLekeler[i].ofset, 1.0);
        const double ucgen = f < 0.5 ? 2 * f : 2 * (1 - f);
        const QRectF kutu = lekeKutusu(kLekeler[i], alan, egriGirisCikis(ucgen));
        const auto adim = [](double v) {
            return int(std::lround(v / kLekeAdimi)) * kLekeAdimi;
        };
        const int kenar = adim(kutu.width());
        sonuc[size_t(i)].kutu = QRect(adim(kutu.left()), adim(kutu.top()), kenar, kenar);
    }
    return sonuc;
}

void GirisArkaPlan::ilerle() {
    const qint64 ms = saat_->simdi();
    const Zemin zemin = zeminDurumu(ms);
    const std::array<Leke, 3> lekeler = lekeDurumu(ms, size());
    if (kare_.isNull()) { // not painted yet: the first paint builds everything
        zemin_ = zemin;
        lekeler_ = lekeler;
        return;
    }
    if (zemin != zemin_) {
        zemin_ = zemin;
        lekeler_ = lekeler;
        tabaniCiz();
        kareyiCiz(rect());
        update();
        return;
    }
    for (size_t i = 0; i < lekeler.size(); ++i) {
        if (lekeler[i] == lekeler_[i])
            continue;
        const QRect alan = lekeler[i].kutu.united(lekeler_[i].kutu).adjusted(-1, -1, 1, 1) & rect();
        lekeler_[i] = lekeler[i];
        kareyiCiz(alan);
        update(alan);
    }
}

// The ground, the sheen and the blobs are soft glows: they are kept at half the resolution
// (a quarter of the memory) and drawn smoothly scaled up, which looks the same. Their pictures
// are plain pixel grids (a painter never scales below one pixel per unit by itself): they are
// drawn into through an explicit scale and laid onto their logical rectangles.
void GirisArkaPlan::katmanlariHazirla() {
    const qreal dpr = devicePixelRatioF();
    const qreal yari = dpr * kYumusakOran;
    const QSize piksel = yumusakBoyut();
    if (govde_.isNull() || govde_.size() != piksel) {
        govde_ = QPixmap(piksel);
        govde_.fill(Qt::transparent);
        QPainter p(&govde_);
        p.scale(yari, yari);
        govdeZeminiCiz(p, size());
        p.end();
        parlama_ = QPixmap(piksel);
        parlama_.fill(Qt::transparent);
        p.begin(&parlama_);
        p.scale(yari, yari);
        govdeParlamasiCiz(p, size());
        taban_ = QPixmap();
    }
    if (taban_.isNull())
        tabaniCiz();
    for (size_t i = 0; i < lekeResimleri_.size(); ++i) {
        const int kenar = int(kLekeler[i].boyut) + 160;
        const QSize boyut = (QSizeF(kenar, kenar) * yari).toSize();
        if (lekeResimleri_[i].size() == boyut)
            continue;
        lekeResimleri_[i] = QPixmap(boyut);
        lekeResimleri_[i].fill(Qt::transparent);
        QPainter p(&lekeResimleri_[i]);
        p.scale(qreal(boyut.width()) / kenar, qreal(boyut.height()) / kenar);
        bulanikDaireCiz(p, QRectF(0, 0, kenar, kenar), QColor(kLekeler[i].renk));
    }
    if (kare_.isNull() || kare_.size() != piksel) {
        kare_ = QPixmap(piksel);
        kareyiCiz(rect());
    }
}

QSize GirisArkaPlan::yumusakBoyut() const {
    return (QSizeF(size()) * (devicePixelRatioF() * kYumusakOran)).toSize();
}

// The frame in one area: the base, then every blob that reaches into it. The frame is soft all
// over, so it is kept at the soft layers' resolution (a quarter of the memory of a full frame)
// and scaled up as it is painted.
void GirisArkaPlan::kareyiCiz(const QRect &alan) {
    if (alan.isEmpty())
        return;
    const qreal yari = devicePixelRatioF() * kYumusakOran;
    const QRect piksel = QRectF(QPointF(alan.topLeft()) * yari, QSizeF(alan.size()) * yari)
                             .toAlignedRect()
                             .adjusted(-1, -1, 1, 1) &
                         kare_.rect();
    QPainter p(&kare_);
    p.setClipRect(piksel);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawPixmap(0, 0, taban_);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (size_t i = 0; i < lekeler_.size(); ++i)
        if (alan.intersects(lekeler_[i].kutu)) {
            const QRectF kutu = lekeler_[i].kutu;
            p.drawPixmap(QRectF(kutu.topLeft() * yari, kutu.size() * yari), lekeResimleri_[i], QRectF());
        }
}

// Solid navy, the ground at its breathing opacity and the sheen at its drift, in one picture.
void GirisArkaPlan::tabaniCiz() {
    const qreal yari = devicePixelRatioF() * kYumusakOran;
    const QSize piksel = yumusakBoyut();
    if (taban_.size() != piksel)
        taban_ = QPixmap(piksel);
    QPainter p(&taban_);
    p.scale(yari, yari);
    p.fillRect(rect(), QColor(kZemin));
    const double nabiz = double(zemin_.nabiz) / kNabizAdimi;
    p.setOpacity(1 - 0.15 * nabiz);
    p.drawPixmap(QRectF(rect()), govde_, QRectF());
    const double e = double(zemin_.suzulme) / kSuzulmeAdimi;
    p.setOpacity((0.65 + 0.25 * e) * 0.75);
    // The sheen is drawn in the "screen" mode into its picture; laying the picture on the ground
    // normally looks the same (for white light the two modes agree exactly, for its pale blue
    // glow within one level of colour) at a tenth of the cost.
    const QPointF merkez(width() / 2.0, height() / 2.0);
    p.translate(merkez.x(), merkez.y() - 18 * e);
    p.scale(1 + 0.03 * e, 1 + 0.03 * e);
    p.translate(-merkez);
    // Smooth gradients need no filtering: nearest sampling is cheaper and looks the same.
    p.drawPixmap(QRectF(rect()), parlama_, QRectF());
}

// The whole picture at a quarter of the resolution, drawn scaled up: smooth glows look the same
// at a fraction of the cost. The first frame (and the first after a resize) shows it while the
// full layers are built right after. Plain painting into an image: it may run on any thread.
QImage GirisArkaPlan::onizlemeResmi(QSize boyut, Zemin zemin, std::array<Leke, 3> lekeler) {
    constexpr qreal kOran = 0.25;
    QImage kucuk(QSize(int(std::ceil(boyut.width() * kOran)), int(std::ceil(boyut.height() * kOran))),
                 QImage::Format_RGB32);
    kucuk.fill(QColor(kZemin));
    QPainter k(&kucuk);
    k.scale(kOran, kOran);
    k.setOpacity(1 - 0.15 * double(zemin.nabiz) / kNabizAdimi);
    govdeZeminiCiz(k, boyut);
    const double e = double(zemin.suzulme) / kSuzulmeAdimi;
    k.setOpacity((0.65 + 0.25 * e) * 0.75);
    const QPointF merkez(boyut.width() / 2.0, boyut.height() / 2.0);
    k.save();
    k.translate(merkez.x(), merkez.y() - 18 * e);
    k.scale(1 + 0.03 * e, 1 + 0.03 * e);
    k.translate(-merkez);
    govdeParlamasiCiz(k, boyut);
    k.restore();
    k.setOpacity(1);
    for (size_t i = 0; i < lekeler.size(); ++i)
        bulanikDaireCiz(k, QRectF(lekeler[i].kutu), QColor(kLekeler[i].renk));
    return kucuk;
}

void GirisArkaPlan::onizlemeyiHazirla(QSize boyut) {
    if (boyut.isEmpty() || onizlemeGelecek_.valid())
        return;
    const qint64 ms = saat_->simdi();
    onizlemeBoyutu_ = boyut;
    onizlemeZemini_ = zeminDurumu(ms);
    onizlemeLekeleri_ = lekeDurumu(ms, boyut);
    onizlemeGelecek_ = AyriIs<QImage>([boyut, zemin = onizlemeZemini_, lekeler = onizlemeLekeleri_] {
        return onizlemeResmi(boyut, zemin, lekeler);
    });
}

void GirisArkaPlan::onizlemeCiz(QPainter &p) {
    QImage kucuk;
    if (onizlemeGelecek_.valid()) {
        // The worker's picture when it was drawn for this size; its steps become the layers', so
        // the frame after it continues it. (Its thread has ended or ends now.)
        QImage hazir = onizlemeGelecek_.get();
        if (onizlemeBoyutu_ == size()) {
            kucuk = std::move(hazir);
            zemin_ = onizlemeZemini_;
            lekeler_ = onizlemeLekeleri_;
        }
    }
    if (kucuk.isNull())
        kucuk = onizlemeResmi(size(), zemin_, lekeler_);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(rect()), kucuk);
}

void GirisArkaPlan::paintEvent(QPaintEvent *olay) {
    if (zemin_.nabiz < 0) {
        zemin_ = zeminDurumu(saat_->simdi());
        lekeler_ = lekeDurumu(saat_->simdi(), size());
    }
    QPainter p(this);
    if (kare_.isNull() || kare_.size() != yumusakBoyut()) {
        onizlemeCiz(p);
        Q_EMIT onizlemeCizildi();
        if (!hazirlanacak_) {
            hazirlanacak_ = true;
            QTimer::singleShot(0, this, [this] {
                hazirlanacak_ = false;
                katmanlariHazirla();
                update();
            });
        }
        return;
    }
    katmanlariHazirla();
    // The whole frame scaled to the whole widget, clipped to the area: every pixel samples the
    // frame the same way whichever area it is painted in, so areas painted apart meet without a
    // seam.
    p.setClipRegion(olay->region());
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(QRectF(rect()), kare_, QRectF());
}

} // namespace tarvix
