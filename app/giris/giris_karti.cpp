/*
 * Builds the login card, a fixed outer widget with a glass panel that moves and tilts inside it,
 * and ties its controls to a GirisAkisi. Input goes to akis_, and its degisti comes back to
 * durumuGoster, which writes the whole state into the controls, so these do not decide their own
 * state. Shaking, clearing the password and focusing it arrive as separate signals. Layout can be
 * put off with yerlesimiErtele before the entrance has moved, and yerlesimeBasla then lays the
 * card out and starts the entrance again. Texts are set apart from construction, so a change of
 * language runs the same path as the first fill.
 */
#include "app/giris/giris_karti.h"

#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/core/yerel_ayar.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/giris/baglanti_testi_penceresi.h"
#include "app/giris/dil_notifier.h"
#include "app/giris/giris_boyayicilar.h"
#include "app/giris/giris_hareketi.h"
#include "app/giris/giris_hatasi.h"
#include "app/giris/giris_kontrolleri.h"
#include "app/giris/giris_metni.h"
#include "app/giris/giris_stili.h"
#include "app/giris/kart_hareketi.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <utility>

namespace tarvix {

namespace {

constexpr char32_t kZarf = 0xF0E0;  // envelope, regular
constexpr char32_t kKilit = 0xF023; // lock, solid
constexpr int kYanPay = 36;
constexpr int kUstPay = 16; // the error box stands this far below the card's top edge
constexpr int kAltPay = 32;
constexpr int kYukselme = 18;

// A rotation about the x or y axis seen with a perspective of 1/1100.
QTransform perspektifDonus(qreal derece, Qt::Axis eksen) {
    // Both matrices turn about the origin, so the caller must first move the panel's centre there.
    // The third column holds the perspective divisor: at 10 degrees about y, a point at x = 200
    // gets 1 - 0.174 * 200 / 1100 = 0.968 and lands at 197 / 0.968, about 203, so that side looks
    // nearer.
    const qreal a = qDegreesToRadians(derece);
    const qreal c = std::cos(a), s = std::sin(a);
    constexpr qreal kUzaklik = 1100;
    if (eksen == Qt::YAxis)
        return QTransform(c, 0, -s / kUzaklik, 0, 1, 0, 0, 0, 1);
    return QTransform(1, 0, 0, 0, c, -s / kUzaklik, 0, 0, 1);
}

QLabel *yazi(qreal boyut, int agirlik, const QString &renk, QWidget *ust) {
    auto *etiket = new QLabel(ust);
    etiket->setFont(kartYazisi(boyut, agirlik));
    etiket->setStyleSheet(QStringLiteral("color: %1;").arg(renk));
    etiket->setWordWrap(true);
    return etiket;
}

// A quiet notice under the remember-me row: an info mark and a wrapped line of text.
class BilgiSatiri : public QWidget {
public:
    explicit BilgiSatiri(QWidget *ust) : QWidget(ust), yazi(new QLabel(this)) {
        yazi->setFont(kartYazisi(12));
        yazi->setStyleSheet(
            QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::saydam(GirisRenk::uyariSarisi, 224))));
        yazi->setWordWrap(true);
        auto *duzen = dpxYatayDuzen(this, 0, {0, 2, 0, 0});
        // The mark is painted, not a widget, so the layout has to keep its room free.
        duzen->addSpacing(kIsaret + 8);
        duzen->addWidget(yazi, 1);
    }
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QFontMetricsF olcu(yazi->font());
        // Centred on the height of one text line from the label's top, so that the mark stays
        // beside the first line when the notice wraps.
        const QRectF alan(0, yazi->y() + (olcu.height() - kIsaret) / 2, kIsaret, kIsaret);
        ikonCiz(p, alan, {0xF05A, IkonStili::Dolu}, 12,
                QColor::fromRgba(Tema::saydam(GirisRenk::uyariSarisi, 224))); // circle-info
    }

    static constexpr int kIsaret = 13;
    QLabel *yazi;
};

} // namespace

// The glass panel: draws the card and tilts with the pointer. The tilt and the perspective are
// drawn on the panel itself; the controls on it stay flat so that they keep their exact hit areas.
class GirisKarti::Govde : public QWidget {
public:
    explicit Govde(GirisKarti *kart) : QWidget(kart), kart(kart) {
        // Without tracking, moves arrive only while a button is held, and the panel would not
        // follow a hovering pointer.
        setMouseTracking(true);
        setAttribute(Qt::WA_Hover);
    }

    void paintEvent(QPaintEvent *) override {
        const QPointF egim = kart->egim();
        // Hidden, the panel is painted only into a picture (the sign-in transition's): it keeps
        // no picture of its own then.
        if (!egim.isNull() || !isVisible()) {
            QPainter p(this);
            ciz(p, egim);
            return;
        }
        // Untilted the panel looks the same frame after frame while the lights behind it move:
        // it is drawn once per look and copied.
        const Gorunum gorunum{size(), devicePixelRatioF(), kart->sifreGirdisi()->hasFocus(),
                              kart->gecisEtkin_};
        // hideEvent empties the picture but leaves resimGorunumu as it was, so the null test is
        // what brings a new drawing when the panel is shown again with the same look.
        if (resim.isNull() || !(gorunum == resimGorunumu)) {
            // Sized in device pixels: a 400 by 500 panel at a ratio of 1.5 gets a 600 by 750
            // picture, which the ratio set next maps back to 400 by 500.
            resim = QPixmap(size() * gorunum.dpr);
            resim.setDevicePixelRatio(gorunum.dpr);
            resim.fill(Qt::transparent);
            QPainter r(&resim);
            ciz(r, {});
            resimGorunumu = gorunum;
        }
        QPainter(this).drawPixmap(0, 0, resim);
    }

    void hideEvent(QHideEvent *) override { resim = QPixmap(); }

    void ciz(QPainter &p, const QPointF &egim) {
        p.setRenderHint(QPainter::Antialiasing);
        // The half pixel inset puts the middle of the 1 px outline on pixel centres, which keeps
        // the straight edges sharp.
        const QRectF kutu = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        if (!egim.isNull()) {
            QTransform t;
            // Each step is put in front of the ones before it, so a point passes through them from
            // the last to the first: centre to origin, turn about y, turn about x, and back.
            t.translate(kutu.center().x(), kutu.center().y());
            t = perspektifDonus(egim.x(), Qt::XAxis) * t;
            t = perspektifDonus(egim.y(), Qt::YAxis) * t;
            t.translate(-kutu.center().x(), -kutu.center().y());
            p.setTransform(t);
        }
        const bool sifreOdakta = kart->sifreGirdisi()->hasFocus();
        const bool gecis = kart->gecisEtkin_;
        QPainterPath sekil;
        sekil.addRoundedRect(kutu, 20, 20);

        // Halo, brighter while the password field has the focus.
        const qreal hale = sifreOdakta ? 0.30 : 0.16;
        // Drawn from the largest to the smallest with weights 1 to 8, which add up to 36. Where
        // all eight overlap, their alphas sum to about hale * 36 / 72, half of hale: 0.08 at rest
        // and 0.15 with the password field focused.
        for (int i = 8; i >= 1; --i) {
            p.setPen(Qt::NoPen);
            p.setBrush(renk(GirisRenk::mavi, hale * (9 - i) / 72.0));
            p.drawRoundedRect(kutu.adjusted(-i, -i + 3, i, i + 3), 20 + i, 20 + i);
        }
        // There is no blur of what lies behind: a little more opacity keeps the text as readable.
        QLinearGradient zemin(kutu.topLeft(), kutu.bottomRight());
        zemin.setColorAt(0, renk(GirisRenk::kartUst, gecis ? 0.93 : 0.80));
        zemin.setColorAt(1, renk(GirisRenk::kartAlt, gecis ? 0.96 : 0.88));
        p.fillPath(sekil, zemin);

        // The clip keeps the dots and the gloss inside the rounded corners. Restoring drops it
        // again, as the outline is centred on that same edge and would lose its outer half.
        p.save();
        p.setClipPath(sekil);
        p.setOpacity(0.5);
        zerreciklerCiz(p, QSizeF(kutu.width(), 130));
        p.setOpacity(1);
        // The gloss ends at 45 % of the height; below that the gradient goes on with its last,
        // fully transparent colour, so filling the whole box is harmless.
        QLinearGradient parlama(kutu.topLeft(), QPointF(kutu.left(), kutu.top() + kutu.height() * 0.45));
        parlama.setColorAt(0, beyaz(0.06));
        parlama.setColorAt(1, beyaz(0));
        p.fillRect(kutu, parlama);
        p.restore();

        // The brush is still the halo's here, and drawPath would fill the panel with it.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(sifreOdakta ? renk(GirisRenk::odakMavi, 0.55) : renk(GirisRenk::acikMavi, 0.18), 1));
        p.drawPath(sekil);
    }

    void mouseMoveEvent(QMouseEvent *olay) override {
        // During the entrance the panel is still rising under the pointer, and in the closing
        // transition it has to stay flat.
        if (kart->yuksel_->state() == QAbstractAnimation::Running || kart->gecisEtkin_)
            return;
        // A short time for following the pointer; leaving the panel lets it settle back over 550
        // ms.
        kart->egimAyarla(egimHedefi(olay->position(), size()), 140);
    }
    void leaveEvent(QEvent *) override { kart->egimAyarla({}, 550); }

    GirisKarti *kart;
    QVBoxLayout *duzen = nullptr;

private:
    // Everything that the look of the untilted panel depends on. Whatever else ciz comes to read
    // must be added here too, or paintEvent goes on copying an outdated picture.
    struct Gorunum {
        QSize boyut;
        qreal dpr = 0;
        bool sifreOdakta = false;
        bool gecis = false;
        friend bool operator==(const Gorunum &, const Gorunum &) = default;
    };
    QPixmap resim;
    Gorunum resimGorunumu;
};

GirisKarti::GirisKarti(Kapsayici &kapsayici, GirisGeriCagrilari geriCagrilar, QWidget *ust,
                       GirisSureleri sureler, YerelAyar *ayar)
    : QWidget(ust), kapsayici_(kapsayici),
      akis_(new GirisAkisi(kapsayici, ayar ? *ayar : YerelAyar::instance(), std::move(geriCagrilar), sureler,
                           this)),
      govde_(new Govde(this)), yuksel_(tekSeferlik(this, 850)), salla_(tekSeferlik(this, 520)),
      egim_(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("girisKarti"));
    setMaximumWidth(kEnGenis);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    baslik_ = yazi(24, 700, Tema::stilRengi(Tema::Palet::beyaz), govde_);
    altBaslik_ = yazi(14, 400, Tema::stilRengi(Tema::saydam(Tema::Palet::beyaz, 158)), govde_);

    eposta_ = new KoyuAlan(kZarf, true, nullptr, govde_);
    eposta_->girdi()->setObjectName(QStringLiteral("eposta"));
    eposta_->girdi()->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase);
    // Made before the password field because that takes it as an argument. A click just flips the
    // state in akis_; the masking and the button's own look are set in durumuGoster.
    goz_ = new GozDugmesi([this] { akis_->sifreGorunurAyarla(!akis_->sifreGorunur()); });
    sifre_ = new KoyuAlan(kKilit, false, goz_, govde_);
    sifre_->girdi()->setObjectName(QStringLiteral("sifre"));
    sifre_->ipucuAyarla(QString(8, QChar(0x2022)));
    sifre_->maskeliAyarla(true);
    setTabOrder(eposta_->girdi(), sifre_->girdi());

    beniHatirla_ = new OnayKutusu([this](bool deger) { akis_->beniHatirlaAyarla(deger); }, govde_);
    beniHatirla_->setObjectName(QStringLiteral("beniHatirla"));
    sifremiUnuttum_ = new ParlakBaglanti(
        13, false, [] { siteyiAc(QStringLiteral("/forgot-password")); }, govde_);
    sifremiUnuttum_->setObjectName(QStringLiteral("sifremiUnuttum"));
    dugme_ = new GirisDugmesi([this] { gonder(); }, govde_);
    dugme_->setObjectName(QStringLiteral("girisDugmesi"));
    hesabinYokMu_ = yazi(13.5, 400, Tema::stilRengi(Tema::saydam(Tema::Palet::beyaz, 153)), govde_);
    // Stands between two stretches next to the link, so it must keep its natural width instead of
    // wrapping.
    hesabinYokMu_->setWordWrap(false);
    kayitOl_ = new ParlakBaglanti(
        14, true, [] { siteyiAc(QStringLiteral("/register")); }, govde_);
    kayitOl_->setObjectName(QStringLiteral("kayitOl"));

    auto *duzen = dpxDikeyDuzen(govde_, 0, {kYanPay, kUstPay, kYanPay, kAltPay});
    govde_->duzen = duzen;
    duzen->addSpacing(18);
    duzen->addWidget(baslik_);
    duzen->addSpacing(6);
    duzen->addWidget(altBaslik_);
    duzen->addSpacing(26);
    duzen->addWidget(eposta_);
    duzen->addWidget(sifre_);
    auto *satir = dpxYatayDuzen();
    satir->addWidget(beniHatirla_);
    satir->addStretch(1);
    satir->addWidget(sifremiUnuttum_, 0, Qt::AlignVCenter);
    duzen->addLayout(satir);
    auto *bilgi = new BilgiSatiri(govde_);
    bilgi->setObjectName(QStringLiteral("oturumSaklanamaz"));
    bilgi->setContentsMargins(0, 8, 0, 0);
    bilgi->hide();
    saklanamazNotu_ = bilgi;
    duzen->addWidget(bilgi);
    duzen->addSpacing(22 - 8); // the button keeps 8 px of its own for its glow
    duzen->addWidget(dugme_);
    duzen->addSpacing(24 - 8);
    auto *kayit = dpxYatayDuzen(nullptr, 0);
    kayit->addStretch(1);
    kayit->addWidget(hesabinYokMu_, 0, Qt::AlignVCenter);
    kayit->addWidget(kayitOl_, 0, Qt::AlignVCenter);
    kayit->addStretch(1);
    duzen->addLayout(kayit);

    // Any change of the text, however it came (keys, a paste, the input method, undo), clears the
    // mark of the attempt: it described the text that was sent, and would otherwise stand under
    // a corrected address beside its green tick.
    connect(eposta_->girdi(), &QLineEdit::textChanged, this, [this](const QString &metin) {
        akis_->epostaYazildi();
        eposta_->gecerliAyarla(epostaGecerli(metin));
    });
    // textEdited leaves out changes made by code, so the clear() on sifreTemizlendi does not reach
    // sifreYazildi as if the user had typed.
    connect(sifre_->girdi(), &QLineEdit::textEdited, akis_, &GirisAkisi::sifreYazildi);
    connect(eposta_->girdi(), &QLineEdit::returnPressed, this, [this] { sifre_->girdi()->setFocus(); });
    connect(sifre_->girdi(), &QLineEdit::returnPressed, this, &GirisKarti::gonder);

    connect(akis_, &GirisAkisi::degisti, this, &GirisKarti::durumuGoster);
    connect(akis_, &GirisAkisi::sallaIstendi, this, [this] {
        // start() does nothing on a running animation; the stop lets a second request begin the
        // shake afresh.
        salla_->stop();
        salla_->start();
    });
    connect(akis_, &GirisAkisi::sifreTemizlendi, this, [this] { sifre_->girdi()->clear(); });
    connect(akis_, &GirisAkisi::sifreOdagiIstendi, this, [this] { sifre_->girdi()->setFocus(); });
    connect(salla_, &QVariantAnimation::valueChanged, this, &GirisKarti::yerlestir);
    // The last valueChanged comes while the state is still Running. This further call finds it
    // stopped, so the offset is 0 and the panel stands straight again.
    connect(salla_, &QVariantAnimation::finished, this, &GirisKarti::yerlestir);
    // The panel's halo and outline depend on the password field's focus, which is not the panel's
    // own, so it gets no focus event for it and repaints on each change in the application.
    connect(qApp, &QApplication::focusChanged, govde_, qOverload<>(&QWidget::update));
    connect(&dilProvider(kapsayici_), &DilNotifier::degisti, this, &GirisKarti::metinleriYenile);

    egim_->setStartValue(0.0);
    egim_->setEndValue(1.0);
    egim_->setDuration(550);
    connect(egim_, &QVariantAnimation::valueChanged, govde_, qOverload<>(&QWidget::update));

    // Entrance: fades in and rises from 18 px below.
    auto *opaklik = new QGraphicsOpacityEffect(govde_);
    opaklik->setOpacity(0);
    govde_->setGraphicsEffect(opaklik);
    connect(yuksel_, &QVariantAnimation::valueChanged, this, [this, opaklik] {
        opaklik->setOpacity(egriDegeri(yumusakEgri(), ilerleme(yuksel_)));
        yerlestir();
    });
    connect(yuksel_, &QVariantAnimation::finished, this, [this] {
        // Deletes the effect, while the handler above keeps its pointer. That holds because
        // yuksel_ is not started again once it has finished: yerlesimiErtele turns back as soon as
        // progress has left 0.
        govde_->setGraphicsEffect(nullptr);
        yerlestir();
    });
    yuksel_->start();

    metinleriYenile();
    durumuGoster();
    // The e-mail field takes the keyboard at the first frame.
    QTimer::singleShot(0, this, [this] { eposta_->girdi()->setFocus(); });
}

GirisKarti::~GirisKarti() = default;

QLineEdit *GirisKarti::epostaGirdisi() const {
    return eposta_->girdi();
}

FlashKutusu *GirisKarti::hataKutusu() const {
    return hataKutusu_.data();
}

QLineEdit *GirisKarti::sifreGirdisi() const {
    return sifre_->girdi();
}

void GirisKarti::yerlesimiErtele() {
    // Works only until the entrance has made its first step; after that the panel may already be
    // visible, and taking its layout away would show.
    if (yerlesimErtelendi_ || ilerleme(yuksel_) > 0)
        return;
    yerlesimErtelendi_ = true;
    // Every layout of the card, its fields' own too: a layout measures its widgets as it is shown.
    for (QLayout *duzen : govde_->findChildren<QLayout *>())
        if (duzen->isEnabled()) {
            // Layouts that were already off are not noted, so yerlesimeBasla does not switch them
            // on.
            duzen->setEnabled(false);
            bekleyenDuzenler_.push_back(duzen);
        }
    // Progress is still 0 here, so the stopped animation goes on reading as 0 and the panel stays
    // transparent.
    yuksel_->stop();
    updateGeometry();
}

void GirisKarti::yerlesimeBasla() {
    if (!yerlesimErtelendi_)
        return;
    // Cleared before anything is measured, since heightForWidth answers 0 while it is set.
    yerlesimErtelendi_ = false;
    // Takes the list and leaves an empty one behind. The entries are guarded pointers, as a layout
    // may be gone by now.
    const auto duzenler = std::exchange(bekleyenDuzenler_, {});
    for (const QPointer<QLayout> &duzen : duzenler)
        if (duzen)
            duzen->setEnabled(true);
    // The card's own first: it places the fields, whose layouts then fill them.
    govde_->duzen->activate();
    for (const QPointer<QLayout> &duzen : duzenler)
        if (duzen)
            duzen->activate();
    updateGeometry();
    // Runs the entrance from its beginning, with the full 850 ms, however long the layout was put
    // off.
    yuksel_->start();
}

void GirisKarti::gecisEtkinAyarla(bool etkin) {
    if (gecisEtkin_ == etkin)
        return;
    gecisEtkin_ = etkin;
    if (etkin) {
        egim_->stop();
        // With both ends at zero the card is still flat when the transition mode is switched off,
        // instead of jumping back to an old tilt.
        oncekiEgim_ = hedefEgim_ = {};
    }
    govde_->update();
}

qreal GirisKarti::sallamaKaymasi() const {
    // A finished animation keeps its last value, so the state decides whether there is an offset.
    return salla_->state() == QAbstractAnimation::Running ? sallaX(salla_->currentValue().toReal()) : 0.0;
}

// x is the angle in degrees about the x axis and y the one about the y axis. Halfway along the
// curve from (0, 0) to (4, -2) this gives (2, -1).
QPointF GirisKarti::egim() const {
    if (gecisEtkin_)
        return {};
    const qreal e = egriDegeri(yumusakEgri(), ilerleme(egim_));
    return oncekiEgim_ + (hedefEgim_ - oncekiEgim_) * e;
}

void GirisKarti::egimAyarla(QPointF hedef, int ms) {
    // Must be read before the stop: a stopped animation counts as complete in ilerleme, and the
    // tilt would jump to the old target before turning to the new one.
    const QPointF simdi = egim();
    egim_->stop();
    oncekiEgim_ = simdi;
    hedefEgim_ = hedef;
    egim_->setDuration(ms);
    egim_->start();
}

// The button and Enter in the password field both end here. The texts are read from the fields at
// this moment; the card keeps no copy.
void GirisKarti::gonder() {
    akis_->gonder(eposta_->girdi()->text(), sifre_->girdi()->text());
}

void GirisKarti::metinleriYenile() {
    const GirisMetni &m = girisMetniProvider(kapsayici_);
    baslik_->setText(m.baslik);
    altBaslik_->setText(m.altBaslik);
    eposta_->etiketAyarla(m.eposta);
    eposta_->ipucuAyarla(m.epostaIpucu);
    sifre_->etiketAyarla(m.sifre);
    beniHatirla_->yaziAyarla(m.beniHatirlaYazisi);
    sifremiUnuttum_->yaziAyarla(m.sifremiUnuttum);
    // The row has no spacing of its own, so this blank separates the question from the link.
    hesabinYokMu_->setText(m.hesabinYokMu + QLatin1Char(' '));
    kayitOl_->yaziAyarla(m.kayitOl);
    // The cast relies on the constructor having stored a BilgiSatiri in this pointer.
    static_cast<BilgiSatiri *>(saklanamazNotu_)->yazi->setText(m.oturumSaklanamaz);
    // A shown error keeps the texts of the attempt it belongs to; only its link follows.
    if (hataKutusu_)
        hataKutusu_->baglantiYazisiAyarla(m.baglantiyiTestEt);
    // The button's text, the rule lines and the eye button's text depend on the state as well as
    // the language, so they are renewed there.
    durumuGoster();
}

// Sets every control from akis_ whatever has changed, so it may be called at any time and repeated
// without harm.
void GirisKarti::durumuGoster() {
    const GirisMetni &m = girisMetniProvider(kapsayici_);
    const GirisAkisi::Durum durum = akis_->durum();
    dugme_->durumAyarla(durum);
    dugme_->yaziAyarla(durum == GirisAkisi::Durum::bosta        ? m.girisYap
                       : durum == GirisAkisi::Durum::yukleniyor ? m.girisYapiliyor
                                                                : m.girisBasarili);
    const bool bosta = durum == GirisAkisi::Durum::bosta;
    eposta_->etkinAyarla(bosta);
    sifre_->etkinAyarla(bosta);
    // After a refused sign-in the box above says what went wrong; a rule line under a valid
    // address or a long enough password would contradict it.
    const bool reddedildi = akis_->kimlikReddi();
    // After a refusal the error state is still passed on; just its text is left empty.
    eposta_->hataAyarla(akis_->epostaHatasi(), reddedildi ? QString() : m.epostaGecersiz);
    sifre_->hataAyarla(akis_->sifreHatasi(), reddedildi ? QString() : m.sifreKisa);
    sifre_->maskeliAyarla(!akis_->sifreGorunur());
    goz_->gosterimAyarla(akis_->sifreGorunur(), akis_->sifreGorunur() ? m.sifreyiGizle : m.sifreyiGoster);
    beniHatirla_->degerAyarla(akis_->beniHatirla());
    // Told where it matters: when the user asks to be remembered on a computer that cannot.
    saklanamazNotu_->setVisible(akis_->oturumSaklanamaz() && akis_->beniHatirla());
    // The counter tells attempts apart where the text cannot: a second failure with the same
    // message still gets a new box, while other state changes leave the shown one alone. The
    // second test removes a box whose error has been withdrawn.
    if (gosterilenHata_ != akis_->hataSayaci() || (hataKutusu_ && !akis_->hataBasligi()))
        hataKutusunuYenile();
    updateGeometry();
}

void GirisKarti::hataKutusunuYenile() {
    // Noted before the early return, so that a count without a title does not bring durumuGoster
    // back here on every change.
    gosterilenHata_ = akis_->hataSayaci();
    // Deleted at once rather than later, which takes it out of the layout before the new box goes
    // in and leaves the guarded pointer null.
    if (hataKutusu_)
        delete hataKutusu_.data();
    if (!akis_->hataBasligi())
        return;
    // Stays empty after a refused sign-in, where testing the connection would not help.
    std::function<void()> baglanti;
    if (akis_->baglantiHatasi())
        baglanti = [this] {
            baglantiTestiniAc(this);
        };
    hataKutusu_ =
        new FlashKutusu(*akis_->hataBasligi(), akis_->hataDetayi(),
                        girisMetniProvider(kapsayici_).baglantiyiTestEt, std::move(baglanti), govde_);
    govde_->duzen->insertWidget(0, hataKutusu_);
    // A child added to a visible parent starts hidden, and layouts leave hidden widgets out of
    // their height, which durumuGoster asks to have measured next.
    hataKutusu_->show();
}

int GirisKarti::heightForWidth(int genislik) const {
    if (yerlesimErtelendi_)
        return 0;
    // The card has no layout of its own, so the panel's is asked. Widths above kEnGenis are
    // measured at kEnGenis, as the card grows no wider.
    return govde_->duzen->totalHeightForWidth(std::min(genislik, kEnGenis));
}

QSize GirisKarti::sizeHint() const {
    return {kEnGenis, heightForWidth(kEnGenis)};
}

QSize GirisKarti::minimumSizeHint() const {
    return {320, heightForWidth(320)};
}

void GirisKarti::resizeEvent(QResizeEvent *) {
    yerlestir();
}

void GirisKarti::yerlestir() {
    // Starts 18 px down and ends at 0: where the curve reads 0.5, the panel stands 9 px low.
    const qreal yukselme = kYukselme * (1 - egriDegeri(yumusakEgri(), ilerleme(yuksel_)));
    // Rise and shake are joined in this one place, so neither animation overwrites the other's
    // offset. The card's own geometry stays put, and the layout around it is not disturbed.
    govde_->setGeometry(int(std::round(sallamaKaymasi())), int(std::round(yukselme)), width(), height());
}

} // namespace tarvix
