/*
 * Turns a time in milliseconds into eased or repeating progress values, and runs the timer that
 * tells layers to advance. A KatmanSaati ties a layer to a clock: goster picks the clock, states
 * the wanted speed and joins, and gizle leaves. AnimasyonSaati keeps joined and fast layers in two
 * sets, from which ayarla derives whether the timer runs and how often.
 */
#include "app/giris/animasyon_saati.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace {
constexpr int kHizliAralik = 16;
constexpr int kYavasAralik = 33;

double bezier(double a, double b, double s) { // one coordinate, end points 0 and 1
    const double u = 1 - s;
    return 3 * u * u * s * a + 3 * u * s * s * b + s * s * s;
}
} // namespace

double kubikEgri(double x1, double y1, double x2, double y2, double t) {
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    // The curve's x is monotonic for x1, x2 in 0..1: bisection finds s with x(s) = t.
    double alt = 0, ust = 1, s = t;
    // Forty halvings narrow s to about 1e-12, far finer than a frame can show.
    for (int i = 0; i < 40; ++i) {
        s = (alt + ust) / 2;
        if (bezier(x1, x2, s) < t)
            alt = s;
        else
            ust = s;
    }
    return bezier(y1, y2, (alt + ust) / 2);
}

double GidipGelen::deger(qint64 ms) const {
    // With sureMs 1000, 1500 ms gives a phase of 1.5 and so 0.5 on the way back; negative times
    // count as 0.
    const double evre = std::fmod(double(std::max<qint64>(ms, 0)), 2 * sureMs) / sureMs;
    return evre <= 1 ? evre : 2 - evre;
}

double Donen::deger(qint64 ms) const {
    return std::fmod(double(std::max<qint64>(ms, 0)), sureMs) / sureMs;
}

double TekSeferlik::deger(qint64 ms) const {
    return std::clamp(double(ms) / sureMs, 0.0, 1.0);
}

AnimasyonSaati::AnimasyonSaati(QObject *ust, Kaynak kaynak) : QObject(ust), kaynak_(std::move(kaynak)) {
    gecen_.start();
    zamanlayici_.setTimerType(Qt::PreciseTimer);
    zamanlayici_.setInterval(kYavasAralik);
    connect(&zamanlayici_, &QTimer::timeout, this, [this] { Q_EMIT tik(simdi()); });
}

AnimasyonSaati *AnimasyonSaati::ekranSaati(const QWidget *katman) {
    // The search starts at the parent, and the nearest ancestor with such a clock as its direct
    // child wins.
    for (const QWidget *ata = katman ? katman->parentWidget() : nullptr; ata; ata = ata->parentWidget())
        if (auto *saat =
                ata->findChild<AnimasyonSaati *>(QLatin1String(kEkranSaati), Qt::FindDirectChildrenOnly))
            return saat;
    return nullptr;
}

qint64 AnimasyonSaati::simdi() const {
    return kaynak_ ? kaynak_() : gecen_.elapsed();
}

void AnimasyonSaati::katil(const QObject *katman) {
    katmanlar_.insert(katman);
    ayarla();
}

void AnimasyonSaati::ayril(const QObject *katman) {
    katmanlar_.remove(katman);
    hizlilar_.remove(katman);
    ayarla();
}

void AnimasyonSaati::hizliIste(const QObject *katman, bool hizli) {
    if (hizli)
        hizlilar_.insert(katman);
    else
        hizlilar_.remove(katman);
    ayarla();
}

void AnimasyonSaati::ayarla() {
    const int aralik = hizlilar_.isEmpty() ? kYavasAralik : kHizliAralik;
    // Setting the interval of a running QTimer restarts it, so an unchanged one is left alone;
    // otherwise each join or request would put off the next tick.
    if (zamanlayici_.interval() != aralik)
        zamanlayici_.setInterval(aralik);
    if (katmanlar_.isEmpty())
        zamanlayici_.stop();
    else if (!zamanlayici_.isActive())
        zamanlayici_.start();
}

KatmanSaati::KatmanSaati(QWidget *katman, std::function<void(qint64)> tik, AnimasyonSaati::Kaynak kaynak)
    : katman_(katman), tik_(std::move(tik)), kaynakli_(static_cast<bool>(kaynak)) {
    kendi_ = new AnimasyonSaati(katman, std::move(kaynak));
    bagla(kendi_);
}

KatmanSaati::~KatmanSaati() {
    // Null when a screen's clock was deleted before the layer's link to it.
    if (saat_)
        saat_->ayril(katman_);
}

void KatmanSaati::bagla(AnimasyonSaati *saat) {
    if (saat == saat_ && baglanti_)
        return;
    if (saat_)
        saat_->ayril(katman_);
    QObject::disconnect(baglanti_);
    saat_ = saat;
    baglanti_ = QObject::connect(saat, &AnimasyonSaati::tik, katman_, tik_);
}

void KatmanSaati::goster() {
    AnimasyonSaati *ekran = kaynakli_ ? nullptr : AnimasyonSaati::ekranSaati(katman_);
    bagla(ekran ? ekran : kendi_);
    katildi_ = true;
    // Asked before joining, so that a stopped timer starts at the right interval; ayril had
    // dropped any earlier request.
    saat_->hizliIste(katman_, hizli_);
    saat_->katil(katman_);
}

void KatmanSaati::gizle() {
    katildi_ = false;
    if (saat_)
        saat_->ayril(katman_);
}

void KatmanSaati::hizliAyarla(bool hizli) {
    hizli_ = hizli;
    // While the layer is hidden the wish is only kept for goster: passed on, it would hold a
    // shared clock at 16 ms for the other layers.
    if (saat_ && katildi_)
        saat_->hizliIste(katman_, hizli);
}

} // namespace tarvix
