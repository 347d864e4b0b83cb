#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>

class QWidget;

#include <functional>

namespace tarvix {

// Cubic Bézier easing through (0,0), (x1,y1), (x2,y2), (1,1), as CSS defines it.
double kubikEgri(double x1, double y1, double x2, double y2, double t);
inline double egriGirisCikis(double t) {
    return kubikEgri(0.42, 0.0, 0.58, 1.0, t);
} // ease in and out
inline double egriCikis(double t) {
    return kubikEgri(0.0, 0.0, 0.58, 1.0, t);
} // ease out
inline double egriYumusak(double t) {
    return kubikEgri(0.25, 0.1, 0.25, 1.0, t);
} // "ease"

// The slow animations that change a whole layer (the ground's breathing and its sheen, the brand
// panel's lights, the dust behind the card) read the time on one shared grid: each of their steps
// repaints the layer with everything in front of it, and on the grid the steps of all of them fall
// into the same frames, one repaint, instead of frames of their own. A second is well below what
// their steps of about a level of colour or two pixels show.
inline constexpr qint64 kYavasAdimMs = 1000;
inline qint64 yavasZaman(qint64 ms) {
    return ms - (ms % kYavasAdimMs + kYavasAdimMs) % kYavasAdimMs;
}

// Float controllers as functions of the time since they started, value 0..1.
struct GidipGelen { // forward over sureMs, backward over sureMs, without end
    double sureMs;
    double deger(qint64 ms) const;
};
struct Donen { // forward over sureMs, restarting at 0, without end
    double sureMs;
    double deger(qint64 ms) const;
};
struct TekSeferlik { // forward once, then holds 1
    double sureMs;
    double deger(qint64 ms) const;
};

// The frame clock of animated views: time since it was made and a tick while it runs. A screen
// owns one (named kEkranSaati) that drives all its layers, so that they change in step and one
// frame shows what changed in all of them; a layer outside such a screen has one of its own.
// Layers join while they are shown and leave when hidden: the clock ticks while any layer is in,
// so a hidden screen costs nothing. Ticks come every 16 ms while a layer asks for it (something
// moves fast) and every 33 ms otherwise; a layer repaints on a tick only when what it shows has
// visibly changed.
class AnimasyonSaati : public QObject {
    Q_OBJECT
public:
    using Kaynak = std::function<qint64()>; // milliseconds; for tests
    static constexpr const char *kEkranSaati = "ekranSaati";

    explicit AnimasyonSaati(QObject *ust = nullptr, Kaynak kaynak = {});

    // The clock of the screen the widget lies in, or null.
    static AnimasyonSaati *ekranSaati(const QWidget *katman);

    qint64 simdi() const;
    void katil(const QObject *katman);
    void ayril(const QObject *katman);
    void hizliIste(const QObject *katman, bool hizli);
    // For a clock used by one view only: the clock itself joins, leaves and asks.
    void baslat() { katil(this); }
    void durdur() { ayril(this); }
    void hizliAyarla(bool hizli) { hizliIste(this, hizli); }
    bool calisiyor() const { return zamanlayici_.isActive(); }

Q_SIGNALS:
    void tik(qint64 ms);

private:
    void ayarla();

    QElapsedTimer gecen_;
    QTimer zamanlayici_;
    Kaynak kaynak_;
    QSet<const QObject *> katmanlar_;
    QSet<const QObject *> hizlilar_;
};

// A layer's link to the clock it ticks with: the clock of the screen it is shown in, else its
// own. The layer calls goster and gizle from its show and hide events.
class KatmanSaati {
public:
    // kaynak (tests): a time source of its own, which keeps the layer on its own clock.
    KatmanSaati(QWidget *katman, std::function<void(qint64)> tik, AnimasyonSaati::Kaynak kaynak = {});
    ~KatmanSaati();
    KatmanSaati(const KatmanSaati &) = delete;
    KatmanSaati &operator=(const KatmanSaati &) = delete;

    AnimasyonSaati &saat() const { return *saat_; }
    qint64 simdi() const { return saat_->simdi(); }
    // Joins the clock of the screen it now lies in (or its own).
    void goster();
    void gizle();
    void hizliAyarla(bool hizli);

private:
    void bagla(AnimasyonSaati *saat);

    QWidget *katman_;
    std::function<void(qint64)> tik_;
    AnimasyonSaati *kendi_;
    bool kaynakli_;
    QPointer<AnimasyonSaati> saat_;
    QMetaObject::Connection baglanti_;
    bool hizli_ = false;
    bool katildi_ = false;
};

} // namespace tarvix
