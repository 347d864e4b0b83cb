#include "app/giris/auth_ortam_isigi.h"

#include "app/giris/animasyon_saati.h"
#include "app/giris/giris_boyayicilari.h"
#include "app/giris/giris_renkleri.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace {

constexpr GidipGelen kA{26000};
constexpr GidipGelen kB{32000};
constexpr GidipGelen kC{21000};
constexpr Donen kParcacik{46000};
constexpr TekSeferlik kGiris{1700};

struct KureTanimi {
    QRgb renk;
    double opaklik;
    double boyut;
};
constexpr KureTanimi kKureler[3] = {
    {GirisRenk::mavi, 0.50, 380},
    {GirisRenk::turkuaz, 0.26, 320},
    {GirisRenk::vurgu, 0.22, 240},
};

// Soft spheres hundreds of pixels wide: a 4 px step of their box is not to be seen, and each
// step repaints the sphere's box with everything in front of it.
int adim(double v) {
    return int(std::lround(v / 4)) * 4;
}

QRect kureKutusu(double boyut, double x, double y, double olcek) {
    const double kenar = 132 + boyut;
    const QPointF merkez(x - 66 + kenar / 2, y - 66 + kenar / 2);
    const int yeni = adim(kenar * olcek);
    return QRect(adim(merkez.x()) - yeni / 2, adim(merkez.y()) - yeni / 2, yeni, yeni);
}

// Sphere i, its unscaled box mapped onto kutu.
void kureCiz(QPainter &p, size_t i, const QRectF &kutu) {
    const int kenar = int(132 + kKureler[i].boyut);
    p.save();
    p.translate(kutu.topLeft());
    // A painter never scales below one pixel per unit by itself.
    p.scale(kutu.width() / kenar, kutu.height() / kenar);
    QColor renk(kKureler[i].renk);
    renk.setAlphaF(float(kKureler[i].opaklik));
    // The gradient is shaped by the unscaled box; scaling the box scales it all alike.
    yumusakKureCiz(p, QRectF(0, 0, kenar, kenar), renk, kKureler[i].boyut);
    p.restore();
}

} // namespace

AuthOrtamIsigi::AuthOrtamIsigi(QWidget *ust)
    : QWidget(ust), saat_(std::make_unique<KatmanSaati>(this, [this](qint64) { ilerle(); })) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    saat_->hizliAyarla(true); // the fade-in
}

AuthOrtamIsigi::~AuthOrtamIsigi() = default;

AnimasyonSaati &AuthOrtamIsigi::saat() const {
    return saat_->saat();
}

void AuthOrtamIsigi::showEvent(QShowEvent *) {
    saat_->goster();
}

void AuthOrtamIsigi::hideEvent(QHideEvent *) {
    saat_->gizle();
    kureResimleri_ = {}; // made again on the next paint
}

AuthOrtamIsigi::Durum AuthOrtamIsigi::durum(qint64 ms) const {
    Durum d;
    const double g = egriCikis(std::clamp((kGiris.deger(ms) * 1.7 - 0.2) / 1.5, 0.0, 1.0));
    d.opaklik = int(std::lround(g * 255));
    const double a = egriGirisCikis(kA.deger(ms));
    const double b = egriGirisCikis(kB.deger(ms));
    const double c = egriGirisCikis(kC.deger(ms));
    const double w = width(), h = height();
    d.kureler[0] = kureKutusu(kKureler[0].boyut, 38 * a - 70, 46 * a - 90, 1 + 0.1 * a);
    d.kureler[1] =
        kureKutusu(kKureler[1].boyut, w + 60 - 320 - 44 * b, h + 110 - 320 - 34 * b, 1.06 - 0.06 * b);
    d.kureler[2] = kureKutusu(kKureler[2].boyut, 0.8 * w - 240 + 26 * c, 0.42 * h - 40 * c, 0.96 + 0.12 * c);
    // The dust (dots at 2.7 % white) drifts in 2 px steps: each step repaints the whole column.
    d.toz = int(std::lround(kParcacik.deger(yavasZaman(ms)) * 31)) * 2 % 62;
    d.boyut = size();
    return d;
}

void AuthOrtamIsigi::ilerle() {
    const qint64 ms = saat_->simdi();
    saat_->hizliAyarla(ms < kGiris.sureMs);
    const Durum d = durum(ms);
    if (d == durum_)
        return;
    if (d.opaklik != durum_.opaklik || d.toz != durum_.toz || d.boyut != durum_.boyut) {
        durum_ = d;
        update();
        return;
    }
    // Only spheres moved: their old and new boxes, and nothing of the rest of the column.
    QRegion bolge;
    for (size_t i = 0; i < d.kureler.size(); ++i)
        if (d.kureler[i] != durum_.kureler[i])
            bolge += d.kureler[i].united(durum_.kureler[i]).adjusted(-1, -1, 1, 1) & rect();
    durum_ = d;
    update(bolge);
}

// Soft spheres: kept at half the resolution (a quarter of the memory) and drawn smoothly scaled.
void AuthOrtamIsigi::kureleriHazirla() {
    const qreal yari = devicePixelRatioF() / 2;
    for (size_t i = 0; i < kureResimleri_.size(); ++i) {
        const int kenar = int(132 + kKureler[i].boyut);
        const QSize boyut = (QSizeF(kenar, kenar) * yari).toSize();
        if (kureResimleri_[i].size() == boyut)
            continue;
        kureResimleri_[i] = QPixmap(boyut);
        kureResimleri_[i].fill(Qt::transparent);
        QPainter p(&kureResimleri_[i]);
        kureCiz(p, i, QRectF(QPointF(), QSizeF(boyut)));
    }
}

void AuthOrtamIsigi::paintEvent(QPaintEvent *olay) {
    if (durum_.opaklik < 0 || durum_.boyut != size())
        durum_ = durum(saat_->simdi());
    if (durum_.opaklik == 0)
        return;
    // Hidden, the light is painted only into a picture (the sign-in transition's): the spheres
    // are drawn straight there, and none is kept.
    const bool tutulur = isVisible();
    if (tutulur)
        kureleriHazirla();
    QPainter p(this);
    p.setClipRegion(olay->region());
    // The layer fades in as a whole; each piece at that opacity looks the same but where the
    // soft spheres overlap, and there only during the first 1.7 s.
    p.setOpacity(durum_.opaklik / 255.0);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect sinir = olay->region().boundingRect();
    for (size_t i = 0; i < durum_.kureler.size(); ++i) {
        if (!durum_.kureler[i].intersects(sinir))
            continue;
        if (tutulur)
            p.drawPixmap(QRectF(durum_.kureler[i]), kureResimleri_[i], QRectF());
        else
            kureCiz(p, i, QRectF(durum_.kureler[i]));
    }
    parcaciklarCiz(p, size(), durum_.toz);
}

} // namespace tarvix
