/*
 * Builds one notification card and animates it in and out. The card itself keeps its place in the
 * column and only passes on sizes; a child face holds the content and is moved and faded by
 * canlandir, the one path for both animations. Clicks on the face or its buttons meet in bildir,
 * which calls the panel's callback; that marks the card as leaving and comes back through
 * guncelle, often within the same call. Once leaving, a card accepts no further input and does not
 * return.
 */
#include "app/bildirim/pencere/kart.h"

#include "app/bildirim/pencere/bildirim_goreceli_zaman.h"
#include "app/bildirim/pencere/bildirim_vurgusu.h"
#include "app/bildirim/pencere/kart_dugmeleri.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/kit/sarmali_duzen.h"
#include "app/bildirim/pencere/satirli_metin.h"
#include "app/core/gomulu_png.h"
#include "app/core/renk_karisimi.h"
#include "app/core/tema.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace tarvix::bildirim_penceresi {

using Json = nlohmann::ordered_json;

namespace {

constexpr int kKenarKalinligi = 3;
constexpr int kSol = 13;
constexpr int kUst = 10;
constexpr int kSag = 8;
constexpr int kAlt = 13;
// The 34 of TurKutusu plus the 11 of spacing in anaSatir; change the three together or the buttons
// no longer line up with the texts.
constexpr int kEylemGirintisi = 45; // under the texts, past the kind box and its gap
constexpr int kUzerindeGecisMs = 120;
constexpr QRgb kUzerindeZemin = Tema::bildirimUzerinde;
// Both shifts are fractions of the card's width: at 372 pixels the entrance starts 67 pixels to
// the right and the leave ends 45 to the right.
constexpr qreal kGirisKaymasi = 0.18;
constexpr qreal kAyrilmaKaymasi = 0.12;

constexpr QRgb kBaslikRengi = Tema::Palet::gri900;
constexpr QRgb kSolukMetin = Tema::Palet::gri500;
constexpr QRgb kGovdeRengi = Tema::Palet::gri600;
constexpr QRgb kZamanRengi = Tema::Palet::gri400;

QColor renk(QRgb argb) {
    return QColor::fromRgba(argb);
}

// The product mark of the header: the application icon, rounded.
class UrunIsareti : public QWidget {
public:
    explicit UrunIsareti(QWidget *ust) : QWidget(ust) {
        setFixedSize(15, 15);
        // Lets a click on the mark fall through to the face, where it counts as a click on the
        // card.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        const QPixmap &ikon = urunIsaretiResmi(size(), devicePixelRatioF());
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        ressam.setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath yol;
        yol.addRoundedRect(QRectF(rect()), 3.5, 3.5);
        ressam.setClipPath(yol);
        if (ikon.isNull())
            ressam.fillRect(rect(), renk(Tema::Palet::marka500)); // a build without the picture
        else
            ressam.drawPixmap(rect(), ikon);
    }
};

// The kind box: the kind's icon on a light wash of the accent.
class TurKutusu : public QWidget {
public:
    TurKutusu(Ikon simge, QRgb vurgu, QWidget *ust) : QWidget(ust), simge_(simge), vurgu_(vurgu) {
        setFixedSize(34, 34);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        ressam.setPen(Qt::NoPen);
        // 255 * 0.11 rounds to an alpha of 28.
        ressam.setBrush(renk(Tema::saydam(vurgu_, qRound(255 * 0.11))));
        ressam.drawRoundedRect(QRectF(rect()), 9, 9);
        ikonCiz(ressam, QRectF(rect()), simge_, 14.5, renk(vurgu_));
    }

private:
    Ikon simge_;
    QRgb vurgu_;
};

SatirliMetin *tekSatir(const QString &metin, qreal boyut, QFont::Weight agirlik, QRgb r, QWidget *ust) {
    return new SatirliMetin(metin, dpxYazi(boyut, agirlik), renk(r), 0, 1, ust);
}

} // namespace

// Keeps one scaled picture for all cards and redraws it only when the size or the screen's scale
// changes. The reference points at that single slot, so a later call with other values changes
// what it shows.
const QPixmap &urunIsaretiResmi(QSize boyut, qreal olcek) {
    static QPixmap resim;
    static QSize resminBoyutu;
    static qreal resminOlcegi = 0;
    if (boyut != resminBoyutu || olcek != resminOlcegi) {
        const QImage tam = gomuluPng(QStringLiteral(":/assets/images/tarvix-icon.png"));
        if (tam.isNull()) {
            resim = QPixmap();
        } else {
            // Drawn down as the card drew the whole icon before, so the mark looks as it did.
            QImage kucuk((QSizeF(boyut) * olcek).toSize(), QImage::Format_ARGB32_Premultiplied);
            kucuk.fill(Qt::transparent);
            QPainter ressam(&kucuk);
            ressam.setRenderHint(QPainter::SmoothPixmapTransform);
            ressam.drawImage(QRectF(QPointF(0, 0), QSizeF(kucuk.size())), tam);
            ressam.end();
            resim = QPixmap::fromImage(kucuk);
        }
        resim.setDevicePixelRatio(olcek);
        // Recorded even when the picture could not be loaded, so a null result is kept too and not
        // looked up again on every paint.
        resminBoyutu = boyut;
        resminOlcegi = olcek;
    }
    return resim;
}

// The card's face: background, accent border and content. It slides and fades inside the card
// while the card keeps its place in the panel's column.
class Kart::Yuz : public QWidget {
public:
    Yuz(Kart *kart, QRgb vurgu) : QWidget(kart), kart_(kart), vurgu_(vurgu), gecis_(this, kUzerindeGecisMs) {
        setCursor(Qt::PointingHandCursor);
    }
    UzerindeGecisi &gecis() { return gecis_; }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter ressam(this);
        const qreal t = gecis_.deger();
        ressam.fillRect(rect(), renkKarisimi(Tema::Palet::beyaz, kUzerindeZemin, t));
        // Drawn after the background, which covers the whole face and would hide the stripe.
        ressam.fillRect(QRect(0, 0, kKenarKalinligi, height()), renk(vurgu_));
    }
    void mousePressEvent(QMouseEvent *olay) override {
        // Accepting the press makes the face the receiver of the matching release; an ignored
        // press would pass to the parent and the click would be lost here.
        if (olay->button() == Qt::LeftButton)
            olay->accept();
        else
            QWidget::mousePressEvent(olay);
    }
    void mouseReleaseEvent(QMouseEvent *olay) override {
        // A press that is dragged off the face and let go outside does nothing.
        if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()))
            kart_->bildir(QStringLiteral("ac"));
        else
            QWidget::mouseReleaseEvent(olay);
    }

private:
    Kart *kart_;
    QRgb vurgu_;
    UzerindeGecisi gecis_;
};

Kart::Kart(const ZelpaBildirim &bildirim, const QDateTime &simdi, bool kapaniyor, EylemGeriCagirimi onEylem,
           QWidget *ust)
    : QWidget(ust), bildirim_(bildirim), simdi_(simdi), onEylem_(std::move(onEylem)),
      vurgu_(bildirimVurgusu(bildirim)), yuz_(new Yuz(this, vurgu_)),
      saydamlik_(new QGraphicsOpacityEffect(this)), giris_(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("bildirimKarti"));
    setFocusPolicy(Qt::NoFocus);
    QSizePolicy politika(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Tells the column to ask heightForWidth, since wrapped texts make the height depend on the
    // width.
    politika.setHeightForWidth(true);
    setSizePolicy(politika);

    auto *dikey = dpxDikeyDuzen(yuz_, 0, {kKenarKalinligi + kSol, kUst, kSag, kAlt});
    dikey->addWidget(ustSatir());
    dikey->addSpacing(8);
    dikey->addWidget(anaSatir());
    if (!bildirim_.eylemler.isEmpty()) {
        dikey->addSpacing(11);
        auto *alan = new QWidget(yuz_);
        auto *alanDuzeni = dpxDikeyDuzen(alan, 0, {kEylemGirintisi, 0, 6, 0});
        eylemler_ = eylemSatiri();
        alanDuzeni->addWidget(eylemler_);
        // ertele_ stays null unless the card has both actions and snooze options; erteleAc tests
        // for that.
        if (!bildirim_.ertelemeSecenekleri.isEmpty()) {
            ertele_ = erteleSatiri();
            // An explicitly hidden child stays hidden when the panel shows the card.
            ertele_->hide();
            alanDuzeni->addWidget(ertele_);
        }
        dikey->addWidget(alan);
    }
    yuz_->installEventFilter(this);

    yuz_->setGraphicsEffect(saydamlik_);
    giris_->setDuration(kGirisMs);
    giris_->setEasingCurve(QEasingCurve::OutCubic);
    giris_->setStartValue(0.0);
    giris_->setEndValue(1.0);
    connect(giris_, &QVariantAnimation::valueChanged, this, [this](const QVariant &d) {
        // Keeps an entrance value from overwriting the position once the leave has taken over.
        if (kapaniyor_)
            return;
        const qreal t = d.toReal();
        // Slide and opacity run opposite ways: at t 0.5 the face is 0.09 of the width to the right
        // and half opaque.
        canlandir(kGirisKaymasi * (1.0 - t), t);
    });
    // Puts the face at its starting offset, fully transparent, before it can be painted in its
    // final place.
    canlandir(kGirisKaymasi, 0.0);
    giris_->start();
    // A card built while its showing is already leaving goes through the same leave; it starts
    // from opacity 0, so it takes up its room without appearing.
    if (kapaniyor)
        guncelle(simdi, true);
}

Kart::~Kart() = default;

QWidget *Kart::ustSatir() {
    auto *satir = new QWidget(yuz_);
    auto *d = dpxYatayDuzen(satir, 0);
    d->addWidget(new UrunIsareti(satir), 0, Qt::AlignVCenter);
    d->addSpacing(7);
    auto *urun = tekSatir(QStringLiteral("Tarvix"), 11.5, QFont::Bold, kBaslikRengi, satir);
    urun->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    d->addWidget(urun, 0, Qt::AlignVCenter);
    auto *etiket = tekSatir(QStringLiteral("  ·  ") + bildirim_.gorunenUstEtiket(), 11.5, QFont::Normal,
                            kSolukMetin, satir);
    etiket->setObjectName(QStringLiteral("kartUstEtiketi"));
    // Ignored together with the stretch of 1 gives the label whatever width is left, so a long one
    // cannot widen the card.
    etiket->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    d->addWidget(etiket, 1, Qt::AlignVCenter);
    const QString zaman = bildirimGoreceliZaman(bildirim_.zaman, simdi_);
    // The time label is made only here. If the text is empty now, zaman_ stays null and later
    // updates do not add one.
    if (!zaman.isEmpty()) {
        d->addSpacing(8);
        zaman_ = tekSatir(zaman, 11, QFont::Normal, kZamanRengi, satir);
        zaman_->setObjectName(QStringLiteral("kartZamani"));
        zaman_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        d->addWidget(zaman_, 0, Qt::AlignVCenter);
        d->addSpacing(4);
    }
    auto *kapat = new IkonDugmesi(
        {0xF00D, IkonStili::Dolu}, [this] { bildir(QStringLiteral("kapat")); }, satir);
    kapat->setObjectName(QStringLiteral("kartKapat"));
    kapat->setAccessibleName(QStringLiteral("Kapat"));
    d->addWidget(kapat, 0, Qt::AlignVCenter);
    return satir;
}

QWidget *Kart::anaSatir() {
    auto *satir = new QWidget(yuz_);
    auto *d = dpxYatayDuzen(satir, 0, {0, 0, 6, 0});
    d->addWidget(new TurKutusu(bildirimTurIkonu(bildirim_.tur), vurgu_, satir), 0, Qt::AlignTop);
    d->addSpacing(11);

    // Has no parent yet and is adopted by addLayout at the end; the texts are therefore given
    // satir as their parent explicitly.
    auto *metinler = dpxDikeyDuzen(nullptr, 0);
    auto *baslik = new SatirliMetin(bildirim_.baslik, dpxYazi(13.6, QFont::Bold), renk(kBaslikRengi),
                                    13.6 * 1.3, 2, satir);
    baslik->setObjectName(QStringLiteral("kartBasligi"));
    metinler->addWidget(baslik);
    if (!bildirim_.govde.isEmpty()) {
        metinler->addSpacing(3);
        auto *govde =
            new SatirliMetin(bildirim_.govde, dpxYazi(12.4), renk(kGovdeRengi), 12.4 * 1.4, 3, satir);
        govde->setObjectName(QStringLiteral("kartGovdesi"));
        metinler->addWidget(govde);
    }
    if (!bildirim_.alt.isEmpty()) {
        metinler->addSpacing(5);
        auto *altSatir = dpxYatayDuzen(nullptr, 6);
        const Ikon simge = bildirim_.tur == BildirimTuru::hatirlatma ? Ikon{0xF3C5, IkonStili::Dolu}
                                                                     : Ikon{0xF02B, IkonStili::Dolu};
        altSatir->addWidget(new IkonEtiketi(simge, 10, renk(kZamanRengi), satir), 0, Qt::AlignVCenter);
        auto *alt = tekSatir(bildirim_.alt, 11.6, QFont::Normal, kSolukMetin, satir);
        alt->setObjectName(QStringLiteral("kartAlti"));
        altSatir->addWidget(alt, 1, Qt::AlignVCenter);
        metinler->addLayout(altSatir);
    }
    d->addLayout(metinler, 1);
    return satir;
}

QWidget *Kart::eylemSatiri() {
    auto *satir = new QWidget(yuz_);
    satir->setObjectName(QStringLiteral("kartEylemleri"));
    auto *d = new SarmaliDuzen(6, 6, false, satir);
    d->satirHizasiAyarla(SarmaliDuzen::SatirHizasi::orta);
    const bool erteleVar = !bildirim_.ertelemeSecenekleri.isEmpty();
    for (const BildirimEylemi &eylem : bildirim_.eylemler) {
        // With snooze options, "er" opens the row of choices and reports nothing yet; without them
        // it is reported at once like any other action.
        const bool acar = erteleVar && eylem.id == QLatin1String("er");
        const QString id = eylem.id;
        auto *dugme = new Dugme(
            eylem.etiket, vurgu_, eylem.birincil, false, acar ? Ikon{0xF078} : Ikon{},
            [this, acar, id] {
                if (acar)
                    erteleAc(true);
                else
                    bildir(id);
            },
            satir);
        dugme->setObjectName(QStringLiteral("eylem-") + id);
        d->addWidget(dugme);
    }
    return satir;
}

QWidget *Kart::erteleSatiri() {
    auto *satir = new QWidget(yuz_);
    satir->setObjectName(QStringLiteral("kartErtele"));
    auto *d = new SarmaliDuzen(6, 6, false, satir);
    d->satirHizasiAyarla(SarmaliDuzen::SatirHizasi::orta);
    auto *etiket = tekSatir(QStringLiteral("Ertele:"), 11.8, QFont::DemiBold, kSolukMetin, satir);
    etiket->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    etiket->setContentsMargins(0, 0, 2, 0);
    d->addWidget(etiket);
    for (const ErtelemeSecenegi &secenek : bildirim_.ertelemeSecenekleri) {
        const qint64 dk = secenek.dk;
        auto *dugme = new Dugme(
            secenek.etiket, vurgu_, false, dk == bildirim_.varsayilanErteleme, Ikon{},
            [this, dk] {
                // A choice of 10 goes out as action "er" with the data {"dk": 10}.
                bildir(QStringLiteral("er"), Json{{"dk", dk}});
            },
            satir);
        dugme->setObjectName(QStringLiteral("ertele-%1").arg(dk));
        d->addWidget(dugme);
    }
    auto *geri = new IkonDugmesi(
        {0xF060, IkonStili::Dolu}, [this] { erteleAc(false); }, satir);
    geri->setObjectName(QStringLiteral("erteleGeri"));
    geri->setAccessibleName(QStringLiteral("Geri"));
    d->addWidget(geri);
    return satir;
}

// Swaps the two rows in the same place. The change of height travels up as layout requests:
// eventFilter here tells the column, and the panel's own filter then plans a new measurement.
void Kart::erteleAc(bool acik) {
    if (!ertele_ || acik == erteleAcik_ || kapaniyor_)
        return;
    erteleAcik_ = acik;
    eylemler_->setVisible(!acik);
    ertele_->setVisible(acik);
}

// Any action, a plain click on the face included, ends in the controller's kapat, which starts the
// leave. The test of kapaniyor_ stops a second action from a card on its way out.
void Kart::bildir(const QString &eylem, const Json &veri) {
    if (kapaniyor_ || !onEylem_)
        return;
    // A copy: the panel may rebuild, and this card may go, while the action runs.
    const auto is = onEylem_;
    is(eylem, veri);
}

void Kart::guncelle(const QDateTime &simdi, bool kapaniyor) {
    simdi_ = simdi;
    if (zaman_)
        zaman_->metinAyarla(bildirimGoreceliZaman(bildirim_.zaman, simdi_));
    // Runs once: later calls with true do not restart the leave, and false does not undo it. The
    // time text above is still refreshed.
    if (kapaniyor && !kapaniyor_) {
        kapaniyor_ = true;
        setAttribute(Qt::WA_TransparentForMouseEvents);
        giris_->stop();
        // The leave starts from wherever the entrance had got to, so a card closed early does not
        // jump. From shift 0.09 and opacity 0.5, halfway through the leave gives 0.0975 and 0.25.
        const qreal baslangicKaymasi = kayma_;
        const qreal baslangicOpakligi = opaklik_;
        ayrilma_ = new QVariantAnimation(this);
        ayrilma_->setDuration(kAyrilmaMs);
        ayrilma_->setStartValue(0.0);
        ayrilma_->setEndValue(1.0);
        connect(ayrilma_, &QVariantAnimation::valueChanged, this,
                [this, baslangicKaymasi, baslangicOpakligi](const QVariant &d) {
                    const qreal t = d.toReal();
                    // The animation runs linearly and only the slide is eased here: it starts
                    // slowly while the opacity falls evenly.
                    const qreal egri = QEasingCurve(QEasingCurve::InQuad).valueForProgress(t);
                    canlandir(baslangicKaymasi + (kAyrilmaKaymasi - baslangicKaymasi) * egri,
                              baslangicOpakligi * (1.0 - t));
                });
        ayrilma_->start();
    }
}

bool Kart::uzerinde() const {
    return yuz_->gecis().uzerinde();
}

QString Kart::goreceliZamanMetni() const {
    return zaman_ ? zaman_->metin() : QString();
}

// Stores both values as well as applying them, since yerlestir needs the shift on each resize and
// the leave needs both as its starting point.
void Kart::canlandir(qreal kayma, qreal opaklik) {
    kayma_ = kayma;
    opaklik_ = opaklik;
    // The effect draws through an offscreen picture: only while it is needed.
    saydamlik_->setEnabled(opaklik < 1.0);
    saydamlik_->setOpacity(opaklik);
    yerlestir();
}

void Kart::yerlestir() {
    // Only x changes. The face keeps the card's full size, so its texts do not wrap anew during
    // the slide, and the part pushed past the right edge is clipped by the card.
    yuz_->setGeometry(qRound(kayma_ * width()), 0, width(), height());
}

int Kart::heightForWidth(int genislik) const {
    // The card has no layout of its own, so this and both size hints must come from the face's
    // layout; otherwise the column would have no height to give it.
    return yuz_->heightForWidth(genislik);
}

QSize Kart::sizeHint() const {
    return yuz_->sizeHint();
}

QSize Kart::minimumSizeHint() const {
    return yuz_->minimumSizeHint();
}

void Kart::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    // No layout moves the face along with the card, so each resize has to.
    yerlestir();
}

void Kart::enterEvent(QEnterEvent *olay) {
    // Taken from the card and not from the face, so the hover state follows the area that stays
    // put while the face slides.
    yuz_->gecis().ayarla(true);
    QWidget::enterEvent(olay);
}

void Kart::leaveEvent(QEvent *olay) {
    yuz_->gecis().ayarla(false);
    QWidget::leaveEvent(olay);
}

bool Kart::eventFilter(QObject *nesne, QEvent *olay) {
    // The face's content changed its height (the snooze row opened): the column makes room.
    if (nesne == yuz_ && olay->type() == QEvent::LayoutRequest)
        updateGeometry();
    // The event is only observed and still reaches the face.
    return QWidget::eventFilter(nesne, olay);
}

} // namespace tarvix::bildirim_penceresi
