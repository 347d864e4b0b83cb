/*
 * Draws the animated waiting scene of a generation run and a picture that sharpens as it arrives,
 * both driven by a clock that can be the real one or one moved by hand. The scene's two repeating
 * timers advance a seconds count and a line count, from which the labels are rewritten; a new
 * input restarts both counts when the step changes. The picture widget fetches by address, drops
 * replies for an address it has left, and derives opacity and blur from one opening animation. A
 * clock passed in is held by plain pointer and must outlive the widget using it; without one, the
 * widget owns a real clock.
 */
#include "app/ekranlar/dijital/dijital_ai_uretim_sahnesi.h"

#include "app/core/tema.h"
#include "app/ekranlar/dijital/dj_gorsel.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVariantAnimation>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarvix {

namespace {

// Runs on the event loop: timers are children of kok_, so those not stopped go with the clock,
// while animations stay with their callers and are merely started and stopped here. Ids count up
// from 1, which leaves 0 free for the scene to mean "no timer".
class GercekSaat : public DjSahneSaati {
public:
    int baslat(int ms, std::function<void()> tik) override {
        auto *t = new QTimer(&kok_);
        t->setInterval(ms);
        QObject::connect(t, &QTimer::timeout, &kok_, std::move(tik));
        t->start();
        const int id = sonraki_++;
        zamanlayicilar_.insert(id, t);
        return id;
    }
    void durdur(int id) override {
        // take both looks up and forgets the id, so stopping an unknown or already stopped id does
        // nothing.
        if (QTimer *t = zamanlayicilar_.take(id))
            delete t;
    }
    void animasyon(QVariantAnimation *a) override { a->start(); }
    void birak(QVariantAnimation *a) override { a->stop(); }

private:
    QObject kok_;
    QHash<int, QTimer *> zamanlayicilar_;
    int sonraki_ = 1;
};

QString renkStili(QRgb r, int boyut, int agirlik) {
    return QStringLiteral("color:%1;font-size:%2px;font-weight:%3;background:transparent;")
        .arg(Tema::stilRengi(r))
        .arg(boyut)
        .arg(agirlik);
}

// The canvas: it alone repaints on every pulse frame.
class Tuval : public QWidget {
public:
    Tuval(QVariantAnimation *puls, QWidget *ust) : QWidget(ust), puls_(puls) {
        setObjectName(QStringLiteral("aiTuval"));
        // It paints every pixel (its corners in the windows' white), so a frame repaints it alone
        // and not the scene under it.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // The canvas holds no animation state of its own: a pulse step only asks for a repaint,
        // and paintEvent reads the pulse's current value.
        QObject::connect(puls, &QVariantAnimation::valueChanged, this, [this] { update(); });
    }
    void adimAyarla(DjUretimAdimi adim) {
        adim_ = adim;
        update();
    }
    void oranAyarla(double oran) {
        // A zero or negative ratio falls back to 16:9, which also keeps the division below valid.
        // 16:9 gives 420 x 236; a ratio of 0.8 would be 525 high, so the height becomes 280 and
        // the width 224.
        oran = oran > 0 ? oran : 16.0 / 9.0;
        // At most 420 wide and 280 high, at the ratio.
        double g = 420, y = g / oran;
        if (y > 280) {
            y = 280;
            g = y * oran;
        }
        setFixedSize(int(std::round(g)), int(std::round(y)));
    }
    int boyamaSayisi = 0;

protected:
    void paintEvent(QPaintEvent *) override {
        ++boyamaSayisi;
        const double t = puls_->currentValue().toDouble();
        QPainter p(this);
        p.fillRect(rect(), QColor::fromRgba(Tema::Palet::beyaz));
        p.setRenderHint(QPainter::Antialiasing);
        // Half a pixel in on each side puts the 1 px border on whole pixels and keeps it inside
        // the widget.
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath yol;
        yol.addRoundedRect(r, 16, 16);
        p.fillPath(yol, QColor::fromRgba(Tema::Palet::lacivert900));
        p.setClipPath(yol);
        parilti(p, t);
        kure(p, t);
        // The clip has to go before the border is drawn, or the outer half of its line would be
        // cut off along the path.
        p.setClipping(false);
        p.setPen(QPen(QColor::fromRgba(Tema::saydam(Tema::Palet::beyaz, 0x22)), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(yol);
        p.setPen(QColor::fromRgba(Tema::saydam(Tema::Palet::beyaz, 0xCC)));
        p.setFont(dpxYazi(12, QFont::DemiBold));
        // The sphere sits 6 above the middle and reaches at most 22 from its centre, so its edge
        // ends 16 below the middle and the caption starts clear of it at 34.
        const QRectF yazi(0, height() / 2.0 + 34, width(), 20);
        p.drawText(yazi, Qt::AlignCenter,
                   adim_ == DjUretimAdimi::gorsel ? QStringLiteral("Görsel oluşturuluyor")
                                                  : QStringLiteral("Metin yazılıyor"));
    }

private:
    // The sweeping highlight: once across the canvas per pulse.
    void parilti(QPainter &p, double t) {
        // u runs from -0.5 to 1.5 while the highlight reaches 0.3 to each side, so it starts
        // before one corner and ends past the opposite one. At t = 0 and t = 1 all three stops
        // clamp to the same edge, where the last colour set replaces the others, so the loop
        // restarts with no highlight in view.
        const double u = 2 * t - 0.5;
        QLinearGradient g(QPointF(0, 0), QPointF(width(), height()));
        // Gradient stops are only accepted from 0 to 1, and the moving positions leave that range.
        const auto kenet = [](double x) {
            return std::clamp(x, 0.0, 1.0);
        };
        g.setColorAt(kenet(u - 0.3), QColor::fromRgba(Tema::Palet::saydamBeyaz));
        g.setColorAt(kenet(u), QColor::fromRgba(Tema::saydam(Tema::Palet::beyaz, 0x14)));
        g.setColorAt(kenet(u + 0.3), QColor::fromRgba(Tema::Palet::saydamBeyaz));
        p.fillRect(rect(), g);
    }
    // The pulsing sphere in the middle, with its indigo glow.
    void kure(QPainter &p, double t) {
        // A full sine turn per pulse, scaled to 0..1, has the same value at t = 0 and t = 1, so
        // the loop has no jump. The diameter is 42 at t = 0, 44 at t = 0.25 and 40 at t = 0.75.
        const double s = (std::sin(2 * std::numbers::pi * t) + 1) / 2;
        const QPointF m(width() / 2.0, height() / 2.0 - 6);
        const double cap = 40 + 4 * s;
        QRadialGradient isilti(m, cap / 2 + 22);
        QColor indigo = QColor::fromRgba(Tema::Palet::civit500);
        indigo.setAlphaF(0.18 + 0.12 * s);
        // Inside 0.4 of its radius the glow is flat; the ball covers that part at every size (at
        // diameter 40, 16.8 against a radius of 20), so only the fading ring shows.
        isilti.setColorAt(0.4, indigo);
        isilti.setColorAt(1, QColor::fromRgba(Tema::saydam(Tema::Palet::civit500, 0)));
        p.setPen(Qt::NoPen);
        p.setBrush(isilti);
        p.drawEllipse(m, cap / 2 + 22, cap / 2 + 22);
        const double yari = 24;
        // The centre of the shading is moved up and to the left, which makes the ball look lit
        // from there. Its radius stays 24 while the ball itself pulses.
        QRadialGradient g(m + QPointF(-0.3 * yari, -0.35 * yari), yari);
        g.setColorAt(0, QColor::fromRgba(Tema::Palet::indigo100));
        g.setColorAt(0.55, QColor::fromRgba(Tema::Palet::civit500));
        g.setColorAt(1, QColor::fromRgba(Tema::Palet::mor700));
        p.setBrush(g);
        p.drawEllipse(m, cap / 2, cap / 2);
    }

    QVariantAnimation *puls_;
    DjUretimAdimi adim_ = DjUretimAdimi::metin;
};

// One step row: a mark and a label.
QWidget *adimSatiri(const QString &etiket, const QString &hal) {
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("adimSatiri"));
    w->setProperty("hal", hal);
    w->setProperty("etiket", etiket);
    auto *l = dpxYatayDuzen(w, 8);
    QRgb renk = Tema::Palet::gri400;
    if (hal == u"bitti") {
        renk = Tema::Palet::yesil600;
        l->addWidget(new IkonEtiketi(Ikon{0xf058}, 14, QColor::fromRgba(renk)));
    } else if (hal == u"suruyor") {
        renk = Tema::Palet::gri900;
        l->addWidget(new DpxDonenSimge(13, Tema::Palet::mor600));
    } else {
        l->addWidget(new IkonEtiketi(Ikon{0xf111, IkonStili::Cizgi}, 14, QColor::fromRgba(renk)));
    }
    auto *e = new QLabel(etiket);
    e->setTextFormat(Qt::PlainText);
    e->setStyleSheet(renkStili(renk, 13, hal == u"suruyor" ? 600 : 500));
    l->addWidget(e);
    l->addStretch(1);
    return w;
}

} // namespace

std::unique_ptr<DjSahneSaati> djGercekSaat() {
    return std::make_unique<GercekSaat>();
}

// The first tick is due one interval after simdi_. During ilerle that is still the start of the
// current frame, so a timer started from within a tick counts from there.
int DjElleSaat::baslat(int ms, std::function<void()> tik) {
    const int id = sonrakiId_++;
    zamanlayicilar_.insert(id, {ms, simdi_ + ms, std::move(tik)});
    return id;
}

void DjElleSaat::durdur(int id) {
    zamanlayicilar_.remove(id);
}

// The animation is not started, only listed; its time moves when ilerle sets it.
void DjElleSaat::animasyon(QVariantAnimation *a) {
    animasyonlar_ << a;
}

void DjElleSaat::birak(QVariantAnimation *a) {
    animasyonlar_.removeAll(a);
}

// Moves the time on by ms in frames of at most kare: 100 ms with a frame of 16 makes six frames of
// 16 and one of 4. In each frame the due timers tick first, then the animations move. kare and the
// timers' intervals must be positive, or the loops would not end.
void DjElleSaat::ilerle(int ms, int kare) {
    const int hedef = simdi_ + ms;
    while (simdi_ < hedef) {
        const int adim = std::min(kare, hedef - simdi_);
        const int yeni = simdi_ + adim;
        // The timers due in this frame, earliest first; a tick may stop or start others.
        for (;;) {
            // A due time is compared with the frame's end, so a timer shorter than the frame ticks
            // several times in it: one of 40 ms ticks twice in a first frame of 100, for 40 and
            // for 80.
            int enErken = -1, secilen = 0;
            for (auto it = zamanlayicilar_.cbegin(); it != zamanlayicilar_.cend(); ++it)
                if (it->sonraki <= yeni && (enErken < 0 || it->sonraki < enErken)) {
                    enErken = it->sonraki;
                    secilen = it.key();
                }
            if (enErken < 0)
                break;
            Zamanlayici &z = zamanlayicilar_[secilen];
            // The next due time is set before the tick, because the tick may remove this entry or
            // add others, after which z must not be used.
            z.sonraki += z.aralik;
            // A copy keeps the function alive while it runs, even if the tick stops its own timer
            // and the entry is destroyed.
            const std::function<void()> tik = z.tik;
            tik();
        }
        simdi_ = yeni;
        // Runs over a copy of the list, since setting a time calls handlers that may add or
        // release animations; the pointer check skips those deleted meanwhile.
        for (const QPointer<QVariantAnimation> &a : QList(animasyonlar_))
            if (a) {
                // A repeating one runs on round its loop; a single one stops at its end.
                const int t = a->currentTime() + adim;
                // With a duration of 1000, a time of 990 plus 16 becomes 6 in an endless animation
                // and 1000 in a single one.
                a->setCurrentTime(a->loopCount() < 0 ? t % a->duration() : std::min(t, a->duration()));
            }
    }
}

DijitalAiUretimSahnesi::DijitalAiUretimSahnesi(Girdi girdi, DjSahneSaati *saat, QWidget *ust)
    : QWidget(ust), girdi_(girdi) {
    setObjectName(QStringLiteral("aiUretimSahnesi"));
    // kendiSaati_ is only filled when no clock was given; the rest of the class uses saat_ and
    // need not know which it is.
    if (!saat) {
        kendiSaati_ = djGercekSaat();
        saat = kendiSaati_.get();
    }
    saat_ = saat;
    puls_ = new QVariantAnimation(this);
    puls_->setStartValue(0.0);
    puls_->setEndValue(1.0);
    puls_->setDuration(kPulsMs);
    // -1 repeats without end, which is also what DjElleSaat::ilerle looks at to decide on
    // wrapping.
    puls_->setLoopCount(-1);
    gecis_ = new QVariantAnimation(this);
    gecis_->setStartValue(0.0);
    gecis_->setEndValue(1.0);
    gecis_->setDuration(kGecisMs);

    auto *d = dpxDikeyDuzen(this, 12, {0, 8, 0, 8});
    auto *tuval = new Tuval(puls_, this);
    tuval->oranAyarla(girdi_.oran);
    tuval->adimAyarla(girdi_.adim);
    tuval_ = tuval;
    d->addWidget(tuval_, 0, Qt::AlignHCenter);
    adimEtiketi_ = new QLabel(this);
    adimEtiketi_->setObjectName(QStringLiteral("adimSatiri"));
    adimEtiketi_->setTextFormat(Qt::PlainText);
    adimEtiketi_->setAlignment(Qt::AlignCenter);
    adimEtiketi_->setStyleSheet(renkStili(Tema::Palet::gri800, 14, 600));
    auto *efekt = new QGraphicsOpacityEffect(adimEtiketi_);
    efekt->setOpacity(1);
    adimEtiketi_->setGraphicsEffect(efekt);
    // The effect is the connection's context, so the connection ends when the label deletes its
    // effect.
    connect(gecis_, &QVariantAnimation::valueChanged, efekt,
            [efekt](const QVariant &v) { efekt->setOpacity(v.toDouble()); });
    connect(gecis_, &QVariantAnimation::finished, this, [this] { saat_->birak(gecis_); });
    d->addWidget(adimEtiketi_);
    gecen_ = new QLabel(this);
    gecen_->setObjectName(QStringLiteral("gecenSure"));
    gecen_->setTextFormat(Qt::PlainText);
    gecen_->setAlignment(Qt::AlignCenter);
    d->addWidget(gecen_);
    satirKutusu_ = new QWidget(this);
    satirDuzeni_ = dpxDikeyDuzen(satirKutusu_, 6, {0, 4, 0, 4});
    d->addWidget(satirKutusu_, 0, Qt::AlignHCenter);
    auto *not_ = new QLabel(QStringLiteral("Üretim tamamlanana kadar bu pencere kapatılamaz."), this);
    not_->setAlignment(Qt::AlignCenter);
    not_->setStyleSheet(renkStili(Tema::Palet::gri400, 12, 400));
    d->addWidget(not_);
    // Both calls fill widgets created above, so they have to stay last.
    metinleriCiz(false);
    satirlariCiz();
}

DijitalAiUretimSahnesi::~DijitalAiUretimSahnesi() {
    // The clock may outlive the scene, so its two timers have to be taken off it here.
    durdur();
}

void DijitalAiUretimSahnesi::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    // Only the first show starts the pulse and the timers; hiding and showing again keeps the
    // counts.
    if (basladi_)
        return;
    basladi_ = true;
    saat_->animasyon(puls_);
    baslat();
}

void DijitalAiUretimSahnesi::baslat() {
    // Stopping first makes a restart replace the timers; otherwise the old pair would go on
    // ticking and the counts would run double.
    durdur();
    saniye_ = 0;
    satir_ = 0;
    QPointer<DijitalAiUretimSahnesi> ben(this);
    // A tick after the scene has gone does nothing.
    saniyeId_ = saat_->baslat(kSaniyeMs, [ben] {
        if (ben)
            ben->saniyeTiki();
    });
    satirId_ = saat_->baslat(kSatirMs, [ben] {
        if (ben)
            ben->satirTiki();
    });
    metinleriCiz(false);
}

void DijitalAiUretimSahnesi::durdur() {
    if (saniyeId_)
        saat_->durdur(saniyeId_);
    if (satirId_)
        saat_->durdur(satirId_);
    saniyeId_ = satirId_ = 0;
}

void DijitalAiUretimSahnesi::saniyeTiki() {
    // The seconds shown are a count of ticks, not a measured time.
    ++saniye_;
    metinleriCiz(false);
}

void DijitalAiUretimSahnesi::satirTiki() {
    ++satir_;
    metinleriCiz(true);
}

void DijitalAiUretimSahnesi::guncelle(Girdi girdi) {
    // Compared before girdi_ is overwritten. An update within the same step, such as a new ratio,
    // leaves the seconds and the line running on.
    const bool adimDegisti = girdi.adim != girdi_.adim;
    girdi_ = girdi;
    auto *t = static_cast<Tuval *>(tuval_);
    t->oranAyarla(girdi_.oran);
    t->adimAyarla(girdi_.adim);
    // Before the first show there is nothing to restart: showEvent starts the timers with whatever
    // input is set by then.
    if (adimDegisti && basladi_)
        baslat();
    metinleriCiz(adimDegisti);
    satirlariCiz();
}

QString DijitalAiUretimSahnesi::adimMetni(DjUretimAdimi adim, int sayac) {
    static const QStringList kMetin{
        QStringLiteral("Marka tonunuz analiz ediliyor"), QStringLiteral("Hedef kitle ve amaç eşleniyor"),
        QStringLiteral("Cümleler kuruluyor"), QStringLiteral("Hashtag önerileri seçiliyor")};
    static const QStringList kGorsel{
        QStringLiteral("Kompozisyon planlanıyor"), QStringLiteral("Işık ve renk paleti ayarlanıyor"),
        QStringLiteral("Detaylar işleniyor"), QStringLiteral("Son rötuşlar yapılıyor")};
    const QStringList &l = adim == DjUretimAdimi::gorsel ? kGorsel : kMetin;
    // Wraps the counter to 0..3 for negative values too: 5 gives 1 and -1 gives 3. The 4 must
    // match the length of both lists.
    return l.at(((sayac % 4) + 4) % 4);
}

QString DijitalAiUretimSahnesi::gecenMetni(DjUretimAdimi adim, int saniye) {
    if (!gecenUzun(saniye))
        return QStringLiteral("%1 sn · lütfen bekleyin").arg(saniye);
    return QStringLiteral("%1 sn · %2 1-2 dakika sürebilir")
        .arg(saniye)
        .arg(adim == DjUretimAdimi::gorsel ? QStringLiteral("Görsel üretimi") : QStringLiteral("Üretim"));
}

void DijitalAiUretimSahnesi::metinleriCiz(bool gecis) {
    const QString satir = adimMetni(girdi_.adim, satir_);
    // The seconds tick comes through here as well, so the line is only touched, and only fades,
    // when its text really changes.
    if (adimEtiketi_->text() != satir) {
        adimEtiketi_->setText(satir);
        if (gecis && basladi_) {
            gecis_->stop();
            // Going back to 0 makes the new line transparent at once; a clock that does not start
            // animations itself relies on this rewind.
            gecis_->setCurrentTime(0);
            saat_->animasyon(gecis_);
        }
    }
    gecen_->setText(gecenMetni(girdi_.adim, saniye_));
    const bool uzun = gecenUzun(saniye_);
    // An unset property also reads as false, so the validity check is what gives the label its
    // style on the first call. Later the style sheet is set only when the wait changes between
    // short and long.
    if (gecen_->property("uzun").toBool() != uzun || !gecen_->property("uzun").isValid()) {
        gecen_->setProperty("uzun", uzun);
        gecen_->setStyleSheet(renkStili(uzun ? Tema::Palet::amber600 : Tema::Palet::gri500, 12, 500));
    }
}

void DijitalAiUretimSahnesi::satirlariCiz() {
    // takeAt hands over the layout item but not its widget, so both are deleted, the widget first
    // as it is reached through the item.
    while (QLayoutItem *o = satirDuzeni_->takeAt(0)) {
        delete o->widget();
        delete o;
    }
    if (girdi_.metinSatiri) {
        // Finished text wins over the current step. With the text done and the picture step
        // running, the rows read "bitti" and "suruyor"; during the text step they read "suruyor"
        // and "bekliyor".
        const QString hal = girdi_.metinBitti                     ? QStringLiteral("bitti")
                            : girdi_.adim == DjUretimAdimi::metin ? QStringLiteral("suruyor")
                                                                  : QStringLiteral("bekliyor");
        satirDuzeni_->addWidget(adimSatiri(QStringLiteral("Metin ve hashtag'ler"), hal));
    }
    if (girdi_.gorselSatiri)
        satirDuzeni_->addWidget(adimSatiri(
            QStringLiteral("Yayın görseli"),
            girdi_.adim == DjUretimAdimi::gorsel ? QStringLiteral("suruyor") : QStringLiteral("bekliyor")));
}

// Gives each row as label and state joined by a colon, for instance "Yayın görseli:bekliyor", in
// display order.
QStringList DijitalAiUretimSahnesi::satirlar() const {
    QStringList l;
    for (int k = 0; k < satirDuzeni_->count(); ++k)
        if (QWidget *w = satirDuzeni_->itemAt(k)->widget())
            l << w->property("etiket").toString() + u':' + w->property("hal").toString();
    return l;
}

// ---- the sharpening picture

DijitalNetlesenGorsel::DijitalNetlesenGorsel(Kapsayici *oturum, QString adres, double oran,
                                             int enFazlaYukseklik, Sigdir sigdir, DjSahneSaati *saat,
                                             QWidget *ust)
    : QWidget(ust), oturum_(oturum), oran_(oran > 0 ? oran : 1), enFazla_(enFazlaYukseklik), sigdir_(sigdir) {
    setObjectName(QStringLiteral("netlesenGorsel"));
    if (!saat) {
        kendiSaati_ = djGercekSaat();
        saat = kendiSaati_.get();
    }
    saat_ = saat;
    acilis_ = new QVariantAnimation(this);
    acilis_->setStartValue(0.0);
    acilis_->setEndValue(1.0);
    acilis_->setDuration(kAcilisMs);
    connect(acilis_, &QVariantAnimation::valueChanged, this, [this] { update(); });
    connect(acilis_, &QVariantAnimation::finished, this, [this] { saat_->birak(acilis_); });
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Last, because it uses the clock and the opening animation set up above.
    adresAyarla(adres);
}

DijitalNetlesenGorsel::~DijitalNetlesenGorsel() {
    if (saat_)
        saat_->birak(acilis_);
}

void DijitalNetlesenGorsel::adresAyarla(const QString &adres) {
    // An address that has already given a picture or failed is not fetched again; one still
    // loading is asked for anew.
    if (adres == adres_ && (!resim_.isNull() || yok_))
        return;
    adres_ = adres;
    // Marks replies still on their way as out of date.
    ++nesil_;
    basladi_ = false;
    yok_ = false;
    resim_ = QImage();
    bulanik_ = QImage();
    // A real blur is never negative, so -1 forces the next blurred frame to be worked out from the
    // new picture.
    bulanikSigma_ = -1;
    saat_->birak(acilis_);
    acilis_->stop();
    acilis_->setCurrentTime(0);
    update();
    getir();
}

void DijitalNetlesenGorsel::getir() {
    if (adres_.isEmpty() || !oturum_) {
        // Without a session this counts as a failure. With a session and an empty address it does
        // not, and the frame stays bare with no message.
        yok_ = !adres_.isEmpty() || !oturum_;
        return;
    }
    const int nesil = nesil_;
    QPointer<DijitalNetlesenGorsel> ben(this);
    djGorselGetir(*oturum_, adres_, this, [ben, nesil](const QImage &r) {
        // If the address changes while a fetch runs, nesil_ has moved past the captured number,
        // and the late picture cannot replace the newer one.
        if (!ben || ben->nesil_ != nesil)
            return;
        ben->gorselGeldi(r);
    });
}

void DijitalNetlesenGorsel::gorselGeldi(const QImage &resim) {
    if (resim.isNull()) {
        yok_ = true;
        update();
        return;
    }
    resim_ = resim;
    yok_ = false;
    // The opening runs once per address; a further picture for the same address is swapped in
    // without starting it over.
    if (!basladi_) {
        basladi_ = true;
        acilis_->setCurrentTime(0);
        saat_->animasyon(acilis_);
    }
    update();
}

// The animation itself is linear and the easing is applied here. Halfway, e is 0.875 and the
// opacity about 0.92; it starts at 0.35, so the picture is faintly visible from its first frame.
double DijitalNetlesenGorsel::opaklik() const {
    const double e =
        QEasingCurve(QEasingCurve::OutCubic).valueForProgress(acilis_->currentValue().toDouble());
    return 0.35 + 0.65 * e;
}

double DijitalNetlesenGorsel::bulaniklik() const {
    const double e =
        QEasingCurve(QEasingCurve::OutCubic).valueForProgress(acilis_->currentValue().toDouble());
    const double s = (1 - e) * 18;
    // Starts at 18 and is 2.25 halfway. Under 0.2 it counts as none, so for roughly the last fifth
    // of the opening paintEvent draws the sharp picture directly.
    return s >= 0.2 ? s : 0;
}

int DijitalNetlesenGorsel::heightForWidth(int genislik) const {
    return std::min(enFazla_, int(std::round(genislik / oran_)));
}

QSize DijitalNetlesenGorsel::sizeHint() const {
    // Starts from a width of 420; if the height limit cuts in, the width shrinks with it. A ratio
    // of 1 and a limit of 300 give 300 x 300.
    const int y = std::min(enFazla_, int(std::round(420 / oran_)));
    return {int(std::round(y * oran_)), y};
}

void DijitalNetlesenGorsel::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The frame: the ratio, at most the height limit, centred.
    int y = std::min(height(), std::min(enFazla_, int(std::round(width() / oran_))));
    int g = int(std::round(y * oran_));
    // Rounding can push the width one pixel over: 100 wide at ratio 1.5 gives a height of 67 and
    // then a width of 101, so it is set back to 100.
    if (g > width()) {
        g = width();
        y = int(std::round(g / oran_));
    }
    const QRectF cerceve((width() - g) / 2.0, (height() - y) / 2.0, g, y);
    QPainterPath yol;
    yol.addRoundedRect(cerceve, 12, 12);
    p.fillPath(yol, QColor::fromRgba(Tema::Palet::lacivert900));
    p.setClipPath(yol);
    // Tested before the empty picture, since a failed load normally has no picture and would
    // otherwise end as a bare frame.
    if (yok_) {
        p.setPen(QColor::fromRgba(Tema::Palet::gri400));
        p.setFont(dpxYazi(12));
        p.drawText(cerceve, Qt::AlignCenter, QStringLiteral("Görsel yüklenemedi"));
        return;
    }
    if (resim_.isNull())
        return;
    QSizeF boy = resim_.size();
    // For a square picture in a 400 x 200 frame, doldur gives 400 x 400 and the clip cuts 100 off
    // the top and bottom; the other mode gives 200 x 200 with the frame's colour at the sides.
    boy.scale(cerceve.size(),
              sigdir_ == Sigdir::doldur ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    const QRectF hedef(cerceve.center().x() - boy.width() / 2, cerceve.center().y() - boy.height() / 2,
                       boy.width(), boy.height());
    const double sigma = bulaniklik();
    // Set after the frame was filled, so only the picture fades in over it.
    p.setOpacity(opaklik());
    if (sigma <= 0) {
        p.drawImage(hedef, resim_);
        return;
    }
    // Worked out once per frame: shrinking by the blur's width and drawing it back smoothly.
    const QSize hedefBoyu = hedef.size().toSize();
    // The small copy is kept for repaints at the same blur and size; a change in either makes a
    // new one.
    if (bulanikSigma_ != sigma || bulanikBoyu_ != hedefBoyu) {
        // At a blur of 18 the divisor is 8.2, so a target 400 wide shrinks to 48. The lower bound
        // of 1 keeps very small targets from giving an empty image.
        const double bolen = 1 + sigma / 2.5;
        const QSize kucuk(std::max(1, int(hedefBoyu.width() / bolen)),
                          std::max(1, int(hedefBoyu.height() / bolen)));
        bulanik_ = resim_.scaled(kucuk, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        bulanikSigma_ = sigma;
        bulanikBoyu_ = hedefBoyu;
    }
    // Stretching the small copy back up is what blurs it, and it needs the smooth transform hint
    // set above, or it would show as blocks.
    p.drawImage(hedef, bulanik_);
}

} // namespace tarvix
