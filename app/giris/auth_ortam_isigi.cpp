#include "app/giris/auth_ortam_isigi.h"

#include "app/giris/animasyon_saati.h"
#include "app/giris/giris_boyayicilari.h"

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
    {0xFF2563EB, 0.50, 380},
    {0xFF22D3EE, 0.26, 320},
    {0xFF60A5FA, 0.22, 240},
};

// Soft spheres hundreds of pixels wide: a 2 px step of their box is not to be seen.
int adim(double v) {
    return int(std::lround(v / 2)) * 2;
}

QRect kureKutusu(double boyut, double x, double y, double olcek) {
    const double kenar = 132 + boyut;
    const QPointF merkez(x - 66 + kenar / 2, y - 66 + kenar / 2);
    const int yeni = adim(kenar * olcek);
    return QRect(adim(merkez.x()) - yeni / 2, adim(merkez.y()) - yeni / 2, yeni, yeni);
}

} // namespace

AuthOrtamIsigi::AuthOrtamIsigi(QWidget *ust) : QWidget(ust), saat_(new AnimasyonSaati(this)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    saat_->hizliAyarla(true); // the fade-in
    connect(saat_, &AnimasyonSaati::tik, this, [this] { ilerle(); });
}

AuthOrtamIsigi::~AuthOrtamIsigi() = default;

void AuthOrtamIsigi::showEvent(QShowEvent *) {
    saat_->baslat();
}

void AuthOrtamIsigi::hideEvent(QHideEvent *) {
    saat_->durdur();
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
    d.toz = int(std::lround(kParcacik.deger(ms) * 62)) % 62;
    d.boyut = size();
    return d;
}

void AuthOrtamIsigi::ilerle() {
    const qint64 ms = saat_->simdi();
    saat_->hizliAyarla(ms < kGiris.sureMs);
    const Durum d = durum(ms);
    if (d == durum_)
        return;
    durum_ = d;
    katmanKirli_ = true;
    update();
}

void AuthOrtamIsigi::katmaniCiz() {
    tuvalHazirla(katman_, size(), devicePixelRatioF(), true);
    katmanKirli_ = false;
    if (durum_.opaklik == 0)
        return;
    QPainter p(&katman_);
    p.setOpacity(durum_.opaklik / 255.0);
    for (size_t i = 0; i < durum_.kureler.size(); ++i) {
        QColor renk(kKureler[i].renk);
        renk.setAlphaF(float(kKureler[i].opaklik));
        const QRect &kutu = durum_.kureler[i];
        // The gradient is shaped by the unscaled box; scaling the box scales it all alike.
        const double olcek = kutu.width() / (132 + kKureler[i].boyut);
        yumusakKureCiz(p, kutu, renk, kKureler[i].boyut * olcek);
    }
    parcaciklarCiz(p, size(), durum_.toz);
}

void AuthOrtamIsigi::paintEvent(QPaintEvent *) {
    if (durum_.opaklik < 0 || durum_.boyut != size()) {
        durum_ = durum(saat_->simdi());
        katmanKirli_ = true;
    }
    if (katmanKirli_)
        katmaniCiz();
    if (durum_.opaklik == 0)
        return;
    QPainter p(this);
    p.drawPixmap(0, 0, katman_);
}

} // namespace tarvix
