/*
 * Keeps all slides stacked at the same spot and shows one at a time, moving on when its time is
 * used up. Clock ticks add to the time spent, which fills the bar and finally calls git(); the
 * arrows and dots go through git() too. sigdir() only searches for a scale that suits a given
 * room, while olcekAyarla() applies one. The stack's height is remembered for one width, so a
 * change of content or scale must invalidate it before anything is placed.
 */
#include "app/giris/senaryo_kaydirici.h"

#include "app/core/tema.h"
#include "app/giris/giris_renkleri.h"
#include "app/giris/kaydirici_dugmeleri.h"
#include "app/giris/senaryo_slayti.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace {
constexpr int kYiginEnAz = 440;
constexpr int kEnAz = 510;
constexpr int kCubukBoyu = 6;
constexpr int kSatirBoyu = 35;                           // the arrows' 34 px and their 1 px lift
// Comes to 65 px and is not scaled: a smaller scale gains room from the slides alone.
constexpr int kAlti = 14 + kCubukBoyu + 10 + kSatirBoyu; // from the stack down: bar and arrows
constexpr double kOlcekAdimi = 0.02;

SenaryoSlayti::Girdi slaytGirdisi(const SenaryoKaydirici::Girdi &g, int i) {
    return {g.senaryolar[i], g.metrikMetni, g.dil, g.sayfa};
}
} // namespace

SenaryoKaydirici::SenaryoKaydirici(Girdi girdi, QPointer<TokensizIstemci> istemci, QWidget *ust,
                                   AnimasyonSaati::Kaynak saat)
    : QWidget(ust), girdi_(std::move(girdi)) {
    // Guarantees at least one slide, which front() below and every use of indeks_ depend on.
    if (girdi_.senaryolar.isEmpty())
        girdi_.senaryolar = {varsayilanSenaryo(girdi_.dil)};
    for (int i = 0; i < girdi_.senaryolar.size(); ++i) {
        // Every slide is built at once, so all pictures start loading together.
        auto *slayt = new SenaryoSlayti(
            slaytGirdisi(girdi_, i), istemci, [this](bool d) { duraklat(d); }, this);
        slaytlar_.push_back(slayt);
    }
    slaytlar_.front()->gosterilenAyarla(true, false);
    sol_ = new NavDugme(
        true, [this] { git(indeks_ - 1); }, this);
    sag_ = new NavDugme(
        false, [this] { git(indeks_ + 1); }, this);
    noktalar_ = new NoktaSatiri(
        adet(), [this](int i) { git(i); }, this);
    sol_->etkinAyarla(coklu());
    sag_->etkinAyarla(coklu());
    // Without several slides no clock is made and saat_ stays null, hence the tests in the show
    // and hide handlers.
    if (coklu()) {
        // The bar moves a pixel every 13 ms or so: the screen's 30 frames a second keep it smooth.
        saat_ = std::make_unique<KatmanSaati>(
            this, [this](qint64 ms) { tik(ms); }, std::move(saat));
        // It ticks from its creation on, unless it is made inside a window that is not shown (a
        // start in the background): then from when it shows.
        if (!parentWidget() || window()->isVisible())
            saat_->goster();
    }
    setMinimumHeight(kEnAz);
}

// Tries scales on the slides without changing any of them, so it can be called freely before
// olcekAyarla().
SlaytOlcegi SenaryoKaydirici::sigdir(int genislik, int yukseklik) const {
    const auto kesilir = [&](SlaytOlcegi o) {
        return std::any_of(slaytlar_.cbegin(), slaytlar_.cend(),
                           [&](const SenaryoSlayti *s) { return s->baslikKesilir(genislik, o); });
    };
    // Whole steps, so that the same room always gives the same scale.
    const int enFazlaAdim = int(std::lround((1 - kEnKucukOlcek) / kOlcekAdimi));
    int adim = 0;
    SlaytOlcegi olcek;
    const auto kucult = [&] {
        if (adim >= enFazlaAdim)
            return false;
        ++adim;
        // Computed from the step count and rounded to three decimals, so no error builds up: step
        // 7 gives 0.86. olcekAyarla() compares scales for equality and relies on this.
        olcek.oran = std::round((1 - adim * kOlcekAdimi) * 1000) / 1000;
        return true;
    };
    // Largest first: every title whole, on three lines if it can be done, else on four; then the
    // whole scroller within the height.
    while (kesilir(olcek) && kucult()) {
    }
    // Three lines failed even at the smallest scale, so the search starts over at full size with
    // four.
    if (kesilir(olcek)) {
        adim = 0;
        olcek = SlaytOlcegi{1, 4};
        while (kesilir(olcek) && kucult()) {
        }
    }
    // Continues from the step already reached and keeps the line count. It ends at the smallest
    // scale even if the height is still exceeded, so the result is not a promise that everything
    // fits.
    while (yukseklikIcin(genislik, olcek) > yukseklik && kucult()) {
    }
    return olcek;
}

void SenaryoKaydirici::olcekAyarla(SlaytOlcegi olcek) {
    if (olcek == olcek_)
        return;
    olcek_ = olcek;
    // No widget has a width of -1, so the next question measures again. This must come before
    // yerlestir(), which places the bar and arrows by that height.
    yiginGenisligi_ = -1;
    for (SenaryoSlayti *s : slaytlar_)
        s->olcekAyarla(olcek);
    setMinimumHeight(enAzYukseklik(olcek.oran));
    yerlestir();
    update();
    Q_EMIT medyaKutusuDegisti();
}

int SenaryoKaydirici::enAzYukseklik(double oran) {
    return int(std::round(kEnAz * oran));
}

SenaryoKaydirici::~SenaryoKaydirici() = default;

// The slides and dots are built once in the constructor, so input with another slide count or
// another language is ignored. That also turns away an empty list.
void SenaryoKaydirici::girdiAyarla(Girdi girdi) {
    if (girdi.senaryolar.size() != adet() || girdi.dil != girdi_.dil)
        return;
    girdi_ = std::move(girdi);
    yiginGenisligi_ = -1;
    for (int i = 0; i < adet(); ++i)
        slaytlar_[size_t(i)]->girdiAyarla(slaytGirdisi(girdi_, i));
    yerlestir();
    Q_EMIT medyaKutusuDegisti();
}

double SenaryoKaydirici::ilerleme() const {
    if (!coklu())
        return 1;
    return std::clamp(std::floor(harcanan_) / kSlaytSuresiMs, 0.0, 1.0);
}

// The double remainder wraps both ways, as % keeps the sign in C++: with 4 slides, -1 becomes 3
// and 4 becomes 0. With yenidenBaslat the time restarts even if the target is already shown.
void SenaryoKaydirici::git(int hedef, bool yenidenBaslat) {
    if (!coklu())
        return;
    const int n = adet();
    const int yeni = ((hedef % n) + n) % n;
    if (yenidenBaslat)
        harcanan_ = 0;
    if (yeni != indeks_) {
        slaytlar_[size_t(indeks_)]->gosterilenAyarla(false);
        indeks_ = yeni;
        slaytlar_[size_t(indeks_)]->gosterilenAyarla(true);
        noktalar_->seciliAyarla(indeks_);
        // Sent after indeks_ has changed, so a listener that asks for medyaKutusu() gets the new
        // slide's box.
        Q_EMIT medyaKutusuDegisti();
    }
    cubuguGuncelle();
}

void SenaryoKaydirici::tik(qint64 simdi) {
    const std::optional<qint64> onceki = damga_;
    // The stamp moves on during a pause too, so the pause is not counted afterwards: with ticks at
    // 6000 (paused) and 6033 (running), only 33 ms are added. The first tick after a reset just
    // sets the stamp.
    damga_ = simdi;
    if (duraklatildi_ || !onceki)
        return;
    harcanan_ += double(simdi - *onceki);
    if (harcanan_ < kSlaytSuresiMs) {
        cubuguGuncelle();
        return;
    }
    // Time beyond the limit is dropped, so each slide starts from zero.
    harcanan_ = 0;
    git(indeks_ + 1, false);
}

void SenaryoKaydirici::duraklat(bool d) {
    if (coklu())
        duraklatildi_ = d;
}

void SenaryoKaydirici::showEvent(QShowEvent *) {
    if (saat_)
        saat_->goster();
}

void SenaryoKaydirici::hideEvent(QHideEvent *) {
    if (saat_)
        saat_->gizle();
    damga_.reset(); // a hidden stretch is not time spent on the slide
}

// Laying the slides' text out is costly: measured once per width (and per content and scale).
int SenaryoKaydirici::yiginYuksekligi(int genislik) const {
    if (genislik == yiginGenisligi_)
        return yigin_;
    yigin_ = yiginYuksekligi(genislik, olcek_);
    yiginGenisligi_ = genislik;
    return yigin_;
}

// The tallest slide decides, with a scaled minimum, so the bar and arrows do not jump when slides
// of different heights change places.
int SenaryoKaydirici::yiginYuksekligi(int genislik, SlaytOlcegi olcek) const {
    int yukseklik = int(std::round(kYiginEnAz * olcek.oran));
    for (const SenaryoSlayti *s : slaytlar_)
        yukseklik = std::max(yukseklik, s->yukseklikIcin(genislik, olcek));
    return yukseklik;
}

// At full scale a 440 px stack needs 505 px, and the minimum lifts that to 510.
int SenaryoKaydirici::yukseklikIcin(int genislik) const {
    return std::max(enAzYukseklik(olcek_.oran), yiginYuksekligi(genislik) + kAlti);
}

int SenaryoKaydirici::yukseklikIcin(int genislik, SlaytOlcegi olcek) const {
    // Only the current scale may use the remembered height; trial scales are measured afresh and
    // leave it untouched.
    if (olcek == olcek_)
        return yukseklikIcin(genislik);
    return std::max(enAzYukseklik(olcek.oran), yiginYuksekligi(genislik, olcek) + kAlti);
}

QRectF SenaryoKaydirici::cubukKutusu() const {
    return QRectF(0, yiginYuksekligi(width()) + 14, width(), kCubukBoyu);
}

QRect SenaryoKaydirici::medyaKutusu() const {
    const SenaryoSlayti *s = slaytlar_[size_t(indeks_)];
    return s->medyaKutusu().translated(s->pos());
}

// Everything below the stack follows from its height: with 440 px the bar spans 454 to 460 and the
// arrows start at 470. The dots go 1 px lower to centre on the circles, whose widgets include room
// for the lift.
void SenaryoKaydirici::yerlestir() {
    const int w = width();
    for (SenaryoSlayti *s : slaytlar_)
        s->setGeometry(0, 0, w, s->yukseklikIcin(w));
    const int satirY = int(cubukKutusu().bottom()) + 10;
    const int satirGenisligi = sol_->width() + 10 + noktalar_->width() + 10 + sag_->width();
    int x = (w - satirGenisligi) / 2;
    sol_->move(x, satirY);
    x += sol_->width() + 10;
    noktalar_->move(x, satirY + 1 + (34 - noktalar_->height()) / 2);
    x += noktalar_->width() + 10;
    sag_->move(x, satirY);
}

void SenaryoKaydirici::resizeEvent(QResizeEvent *) {
    yerlestir();
    Q_EMIT medyaKutusuDegisti();
}

// Asks for a repaint only when the filled width changes by a whole pixel, and only of the bar. At
// 600 px, going from 0.5 to 0.5005 stays at 300 and paints nothing.
void SenaryoKaydirici::cubuguGuncelle() {
    const int dolu = int(std::lround(ilerleme() * width()));
    if (dolu == cizilenDolu_)
        return;
    update(cubukKutusu().toAlignedRect());
}

void SenaryoKaydirici::paintEvent(QPaintEvent *) {
    const QRectF kutu = cubukKutusu();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath iz;
    iz.addRoundedRect(kutu, kCubukBoyu / 2.0, kCubukBoyu / 2.0);
    QColor izRengi(QColor(Tema::Palet::beyaz));
    izRengi.setAlphaF(0.22f);
    p.fillPath(iz, izRengi);
    // Recorded here, where it is really drawn, so cubuguGuncelle() compares with what is on
    // screen.
    cizilenDolu_ = int(std::lround(ilerleme() * width()));
    const double dolu = cizilenDolu_;
    if (dolu <= 0)
        return;
    const QRectF dolgu(kutu.left(), kutu.top(), dolu, kutu.height());
    // The gradient spans the filled part rather than the whole track, so its leading end is white
    // at any progress.
    QLinearGradient egim(dolgu.topLeft(), dolgu.topRight());
    egim.setColorAt(0, QColor(GirisRenk::cizgiMavi));
    egim.setColorAt(1, QColor(Tema::Palet::beyaz));
    QPainterPath yol;
    yol.addRoundedRect(dolgu, kCubukBoyu / 2.0, kCubukBoyu / 2.0);
    p.fillPath(yol, egim);
}

} // namespace tarvix
