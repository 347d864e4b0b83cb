/*
 * Builds and paints the status strip at the bottom of the window, with its update button. A
 * language change enters through the notifier, sets ingilizce_ and runs metinleriGuncelle, which
 * refills the labels and passes the language on to the button. The button keeps no check state of
 * its own: it reads the gate's, and repaints when the gate reports a change. A click starts a
 * coroutine that waits for the gate's manual check and turns the outcome into a toast.
 */
#include "app/kabuk/alt_cubuk.h"

#include "app/core/tema.h"
#include "app/giris/dil_notifier.h"
#include "app/kabuk/kenar_cizim.h"
#include "app/kabuk/oturum_kimligi.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVariantAnimation>

namespace tarvix {

namespace {

const QString kMasaustuSurumu = QStringLiteral(TARVIX_SURUM);

// The designated initialisers must keep the order in which AltCubukMetni declares its fields. A
// field left out compiles and shows as an empty text, so a new one has to be filled in here and in
// ingilizce() alike.
AltCubukMetni turkce() {
    return {
        .servisler = QStringLiteral("Tarvix Servisler: Aktif"),
        .oturum = QStringLiteral("Oturum:"),
        .surumIpucu = QStringLiteral("Masaüstü uygulaması ") + kMasaustuSurumu,
        .denetle = QStringLiteral("Güncellemeleri denetle"),
        .denetleniyor = QStringLiteral("Denetleniyor…"),
        .dugmeIpucu = QStringLiteral("Masaüstü uygulaması ") + kMasaustuSurumu +
                      QStringLiteral(" — güncellemeleri denetle"),
        .denetlenemedi = QStringLiteral("Güncelleme denetlenemedi"),
        .denetlenemediAlt = QStringLiteral("İnternet bağlantınızı denetleyip tekrar deneyin."),
        .yeniSurum = QStringLiteral("Yeni sürüm hazır: "),
        .yeniSurumAlt = QStringLiteral("Alttaki karttan kurabilirsiniz."),
        .guncel = QStringLiteral("Tarvix güncel"),
        .guncelAlt = QStringLiteral("Kullandığınız ") + kMasaustuSurumu + QStringLiteral(" en yeni sürüm."),
        .servisYok = QStringLiteral("Bu sürümde güncelleme denetimi yok"),
        .servisYokAlt = QStringLiteral("Kullandığınız sürüm: ") + kMasaustuSurumu + u'.',
    };
}

AltCubukMetni ingilizce() {
    return {
        .servisler = QStringLiteral("Tarvix Services: Active"),
        .oturum = QStringLiteral("Session:"),
        .surumIpucu = QStringLiteral("Desktop app ") + kMasaustuSurumu,
        .denetle = QStringLiteral("Check for updates"),
        .denetleniyor = QStringLiteral("Checking…"),
        .dugmeIpucu =
            QStringLiteral("Desktop app ") + kMasaustuSurumu + QStringLiteral(" — check for updates"),
        .denetlenemedi = QStringLiteral("Could not check for updates"),
        .denetlenemediAlt = QStringLiteral("Check your connection and try again."),
        .yeniSurum = QStringLiteral("New version ready: "),
        .yeniSurumAlt = QStringLiteral("Use the card at the bottom to install."),
        .guncel = QStringLiteral("Tarvix is up to date"),
        .guncelAlt = QStringLiteral("Version ") + kMasaustuSurumu + QStringLiteral(" is the latest."),
        .servisYok = QStringLiteral("Update checks are not available in this version"),
        .servisYokAlt = QStringLiteral("You are using version ") + kMasaustuSurumu + u'.',
    };
}

using kenar::yazi;

// The green dot of the services line, with its faint ring.
class YesilNokta : public QWidget {
public:
    explicit YesilNokta(QWidget *ust) : QWidget(ust) { setFixedSize(11, 11); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(Tema::saydam(Tema::Palet::yesil600, 46)));
        p.drawEllipse(rect());
        p.setBrush(QColor(Tema::Palet::yesil600));
        // Drawn over the faint 11 px disc: 2 + 7 + 2 = 11, so a 2 px ring stays visible on every
        // side.
        p.drawEllipse(QRectF(2, 2, 7, 7));
    }
};

} // namespace

// A small progress ring that turns while it is shown.
class DonenHalka : public QWidget {
public:
    explicit DonenHalka(QWidget *ust) : QWidget(ust), animasyon_(new QVariantAnimation(this)) {
        setFixedSize(12, 12);
        animasyon_->setStartValue(0.0);
        animasyon_->setEndValue(360.0);
        animasyon_->setDuration(900);
        // -1 repeats without end, so hideEvent has to stop the animation; otherwise it would go on
        // asking for repaints while nothing is shown.
        animasyon_->setLoopCount(-1);
        connect(animasyon_, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
            aci_ = v.toReal();
            update();
        });
    }

protected:
    void showEvent(QShowEvent *) override { animasyon_->start(); }
    void hideEvent(QHideEvent *) override { animasyon_->stop(); }
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(Tema::Palet::kul500), 1.6, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise when positive. The minus
        // sign therefore turns the ring clockwise: at aci_ 90 the arc starts at -1440. It spans
        // 270 degrees, and the open quarter makes the turning visible.
        p.drawArc(QRectF(1, 1, 10, 10), int(-aci_ * 16), 270 * 16);
    }

private:
    QVariantAnimation *animasyon_;
    qreal aci_ = 0;
};

const AltCubukMetni &AltCubukMetni::dil(bool ingilizceMi) {
    // Both sets are built once, on the first call, and live until the program ends, so callers may
    // keep the returned reference.
    static const AltCubukMetni tr = turkce();
    static const AltCubukMetni en = ingilizce();
    return ingilizceMi ? en : tr;
}

GuncellemeDugmesi::GuncellemeDugmesi(GuncellemeKapisi &kapi, bool ingilizceMi, QWidget *ust)
    : UzerindeDugmesi(ust), kapi_(kapi), ingilizce_(ingilizceMi), halka_(new DonenHalka(this)) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    halka_->move(8, 0);
    connect(&kapi_, &GuncellemeKapisi::durumDegisti, this, &GuncellemeDugmesi::durumGuncelle);
    // The task is dropped on purpose: a QCoro task starts at once and runs on without its handle,
    // which is why denetle guards itself against the button's end.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (!denetleniyor())
            denetle();
    });
    // The gate signals changes only, and a check may already be running when the button is built.
    durumGuncelle();
}

void GuncellemeDugmesi::dilAyarla(bool ingilizceMi) {
    if (ingilizceMi == ingilizce_)
        return;
    ingilizce_ = ingilizceMi;
    durumGuncelle();
}

void GuncellemeDugmesi::durumGuncelle() {
    const AltCubukMetni &m = AltCubukMetni::dil(ingilizce_);
    const bool calisiyor = denetleniyor();
    setText(calisiyor ? m.denetleniyor : m.denetle);
    setToolTip(m.dugmeIpucu);
    halka_->setVisible(calisiyor);
    // Centred again at every state change, because the constructor's call comes before the layout
    // has set the height. At 28 px the 12 px ring lands at y = 8.
    halka_->move(8, (height() - halka_->height()) / 2);
    // sizeHint depends on the text, which has just changed, so the layout must ask for it again.
    updateGeometry();
    update();
}

QSize GuncellemeDugmesi::sizeHint() const {
    const QFontMetrics fm(yazi(12));
    // Left margin 8, icon slot 14, gap 6, the text, right margin 8: a 100 px text gives 136 x 28.
    // paintEvent uses the same offsets, so change them together.
    return {8 + 14 + 6 + fm.horizontalAdvance(text()) + 8, 28};
}

QCoro::Task<> GuncellemeDugmesi::denetle() {
    QPointer<GuncellemeDugmesi> ben(this);
    // Taken at the click, so the toast keeps that language even if the interface switches during
    // the check.
    const bool ingilizceMi = ingilizce_;
    GuncellemeKapisi *kapi = &kapi_;
    const ElleDenetimSonucu sonuc = co_await kapi->elleDenetle();
    // The button may have been destroyed during the wait; no member may be touched before this
    // test.
    if (!ben)
        co_return;
    const AltCubukMetni &m = AltCubukMetni::dil(ingilizceMi);
    switch (sonuc) {
    case ElleDenetimSonucu::denetlenemedi:
        dpxBildirim(ben, m.denetlenemedi, {.alt = m.denetlenemediAlt, .hata = true});
        break;
    case ElleDenetimSonucu::yeniSurum:
        // The version comes from the gate's state after the check, as the outcome itself carries
        // none. The text before it ends in a space.
        dpxBildirim(ben, m.yeniSurum + ben->kapi_.durum().bilgi.surum, {.alt = m.yeniSurumAlt});
        break;
    case ElleDenetimSonucu::guncel:
        dpxBildirim(ben, m.guncel, {.alt = m.guncelAlt});
        break;
    case ElleDenetimSonucu::servisYok:
        dpxBildirim(ben, m.servisYok, {.alt = m.servisYokAlt});
        break;
    }
}

void GuncellemeDugmesi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (uzerinde_ || isDown()) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(Tema::saydam(Tema::Palet::siyah, isDown() ? 20 : 10)));
        p.drawRoundedRect(QRectF(rect()), 6, 6);
    }
    // While a check runs the ring stands in this slot: it is 12 px wide from x = 8, inside the
    // icon's 14.
    if (!denetleniyor())
        ikonCiz(p, QRectF(8, 0, 14, height()), {0xF019, IkonStili::Dolu}, 12,
                QColor(Tema::Palet::kul500)); // download
    p.setFont(yazi(12));
    p.setPen(QColor(Tema::Palet::kul500));
    p.drawText(QRect(8 + 14 + 6, 0, width() - 28, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
}

AltCubuk::AltCubuk(Kapsayici &kapsayici, QWidget *ust) : QWidget(ust) {
    DilNotifier &dil = dilProvider(kapsayici);
    // Read before the button is built, which takes the language in its constructor.
    ingilizce_ = dil.ingilizce();
    setMinimumHeight(48);

    auto *duzen = dpxYatayDuzen(this, 8, {18, 8, 18, 8});

    duzen->addWidget(new YesilNokta(this));
    servis_ = new QLabel(this);
    servis_->setFont(yazi(12));
    servis_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::kul500)));
    duzen->addWidget(servis_);
    duzen->addStretch(1);

    oturumEtiketi_ = new QLabel(this);
    oturumEtiketi_->setFont(yazi(12));
    oturumEtiketi_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::kul500)));
    kimlik_ = new QLabel(QStringLiteral("…"), this);
    QFont tekAralik(QStringLiteral("Consolas"));
    // Where Consolas is not installed, the hint makes Qt look for another fixed-width font.
    tekAralik.setStyleHint(QFont::Monospace);
    tekAralik.setPixelSize(12);
    kimlik_->setFont(tekAralik);
    kimlik_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    kimlik_->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border: 1px solid %3; "
                                          "border-radius: 5px; padding: 2px 6px; }")
                               .arg(Tema::stilRengi(Tema::metin), Tema::stilRengi(Tema::Palet::kul100),
                                    Tema::stilRengi(Tema::Palet::kul200)));
    duzen->addWidget(oturumEtiketi_);
    duzen->addWidget(kimlik_);
    // With the equal stretch after the services line, this shares the free width on both sides of
    // the session group.
    duzen->addStretch(1);

    dugme_ = new GuncellemeDugmesi(kapsayici.al<GuncellemeKapisi>(), ingilizce_, this);
    duzen->addWidget(dugme_);
    surum_ = new QLabel(QStringLiteral("Tarvix ") + QLatin1String(kUrunSurumu), this);
    surum_->setFont(yazi(12, 500));
    surum_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::metin)));
    duzen->addWidget(surum_);

    connect(&dil, &DilNotifier::degisti, this, [this](const QString &kod) {
        // Any code other than "en" gives the Turkish texts.
        ingilizce_ = kod == u"en";
        metinleriGuncelle();
    });
    OturumKimligiNotifier &oturum = oturumKimligiProvider(kapsayici);
    const auto kimlikGoster = [this](const std::optional<QString> &k) {
        kimlik_->setText(k.value_or(QStringLiteral("…")));
    };
    connect(&oturum, &OturumKimligiNotifier::degisti, this, kimlikGoster);
    // The signal brings later changes only, so the present value is shown by hand; without one the
    // label reads "…".
    kimlikGoster(oturum.deger());
    // Must come after all the labels and the button exist, since it uses them; until now the
    // services and session labels are empty.
    metinleriGuncelle();
}

void AltCubuk::metinleriGuncelle() {
    const AltCubukMetni &m = AltCubukMetni::dil(ingilizce_);
    servis_->setText(m.servisler);
    oturumEtiketi_->setText(m.oturum);
    surum_->setToolTip(m.surumIpucu);
    // On the constructor's call this returns at once, as the button was built with the same
    // language.
    dugme_->dilAyarla(ingilizce_);
}

QString AltCubuk::servisMetni() const {
    return servis_->text();
}

QString AltCubuk::oturumEtiketi() const {
    return oturumEtiketi_->text();
}

QString AltCubuk::oturumKimligi() const {
    return kimlik_->text();
}

QString AltCubuk::surumMetni() const {
    return surum_->text();
}

void AltCubuk::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath yol;
    // The half pixel puts the 1 px outline on pixel centres, so it stays sharp. The bottom is
    // pushed 12 px, one corner radius, below the widget: at height 48 the shape ends at 60 and its
    // lower curves begin at 48, so they and the bottom line are clipped and only the top corners
    // look round.
    const QRectF alan = QRectF(rect()).adjusted(0.5, 0.5, -0.5, 12);
    yol.addRoundedRect(alan, 12, 12);
    p.fillPath(yol, QColor(Tema::Palet::beyaz));
    p.setPen(QPen(QColor(Tema::kabukCizgisi), 1));
    p.drawPath(yol);
}

} // namespace tarvix
