/*
 * Draws the settings sections as a column or a wrapping strip of entries and keeps them in step
 * with the page's scroll area. A click travels as secildi to bolumeGit, which highlights the entry
 * and slides the scroll bar to its card; scrolling by hand goes the other way, through
 * tkKaydirmaBolumu to aktifAyarla. While the code itself scrolls, kilit_ stops that second path
 * from moving the highlight. An anchor, a section and its distance from the viewport's top, lets
 * yerineKoy hold the same card in place when the layout changes. A request made before the cards
 * have heights waits in bekleyen_.
 */
#include "app/ekranlar/takvim/ayarlar/takvim_ayar_gezinme.h"

#include "app/core/renk_karisimi.h"
#include "app/core/tema.h"
#include "app/ekranlar/takvim/ayarlar/takvim_ayar_bicim.h"
#include "app/ekranlar/takvim/ortak/tk_palet.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QEasingCurve>
#include <QEnterEvent>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVariantAnimation>

#include <algorithm>

namespace tarvix {

namespace {

constexpr QRgb kVurgu = TkPalet::ayarVurgusu;
constexpr QRgb kSeciliZemin = TkPalet::ayarSeciliZemin;
constexpr QRgb kUzerindeZemin = TkPalet::ayarUzerinde;
constexpr int kSatirYuksekligi = 36;
constexpr int kSatirAraligi = 2;
constexpr int kSeritAraligi = 6;
constexpr int kPanelDolgusu = 12;
constexpr int kRozetYuksekligi = 18;
// Pixels from the end of the scroll range that still count as the end.
constexpr int kSonaYakin = 4;
// A card counts as reached once its top is at most this many pixels below the viewport's top.
constexpr int kUsteYakin = 90;

QFont rozetYazisi() {
    return dpxYazi(11, QFont::Bold);
}

int rozetGenisligi(const QString &metin) {
    // Never narrower than it is high, so a single digit sits in a circle; the 12 is the padding of
    // both sides together.
    return std::max(kRozetYuksekligi, QFontMetrics(rozetYazisi()).horizontalAdvance(metin) + 12);
}

QString degistiMetni() {
    return QStringLiteral("Değişti");
}

} // namespace

TkBolumGorunumu tkBolumGorunumu(const QString &bolum) {
    if (bolum == u"bildirim")
        return {Ikon{0xf0f3}, Tema::Palet::amber500};
    if (bolum == u"ses")
        return {Ikon{0xf028}, Tema::Palet::gok500};
    if (bolum == u"pazaryeri")
        return {Ikon{0xf290}, Tema::Palet::yesil600};
    if (bolum == u"calisma")
        return {Ikon{0xf0b1}, Tema::Palet::zumrut500};
    if (bolum == u"ozel")
        return {Ikon{0xf005}, Tema::Palet::kirmizi500};
    if (bolum == u"renk")
        return {Ikon{0xf53f}, TkPalet::ayarRenkVurgusu};
    // Any other key, "gorunum" among them, gets this look.
    return {Ikon{0xf009}, kVurgu};
}

int tkKaydirmaBolumu(const QList<std::optional<int>> &kartUstleri, int deger, int enFazla) {
    if (kartUstleri.isEmpty())
        return 0;
    // The last card may be too short to ever reach the top, so the end of the range selects it.
    // With a maximum of 900 this begins at 896. A page that does not scroll has a maximum of 0 and
    // must not count as being at its end.
    if (enFazla > 0 && deger >= enFazla - kSonaYakin)
        return int(kartUstleri.size()) - 1;
    int sonuc = 0;
    // The tops are relative to the viewport and must ascend, as the first one beyond the limit
    // ends the search. Tops of -300, 60 and 400 give 1: 60 is within 90 and 400 is not. A hidden
    // card has no top and is passed over.
    for (int i = 0; i < kartUstleri.size(); ++i) {
        if (!kartUstleri[i])
            continue;
        if (*kartUstleri[i] > kUsteYakin)
            break;
        sonuc = i;
    }
    return sonuc;
}

// ---- an entry ----

TkGezinmeSatiri::TkGezinmeSatiri(const QString &bolum, const QString &baslik, QWidget *ust)
    : QAbstractButton(ust), bolum_(bolum), baslik_(baslik), gorunum_(tkBolumGorunumu(bolum)),
      gecis_(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("gezinme-") + bolum);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setText(baslik);
    setToolTip(baslik);
    std::tie(zemin_, yazi_) = hedefRenkler();
    gecis_->setDuration(150);
    gecis_->setStartValue(0.0);
    gecis_->setEndValue(1.0);
    connect(gecis_, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        const qreal t = v.toReal();
        // The target is asked for at each step, so the blend ends on the colours of the entry's
        // present state.
        const auto [zemin, yazi] = hedefRenkler();
        zemin_ = renkKarisimi(eskiZemin_, zemin, t);
        yazi_ = renkKarisimi(eskiYazi_, yazi, t);
        update();
    });
}

std::pair<QColor, QColor> TkGezinmeSatiri::hedefRenkler() const {
    if (secili_)
        return {QColor::fromRgba(kSeciliZemin), QColor::fromRgba(kVurgu)};
    if (uzerinde_)
        return {QColor::fromRgba(kUzerindeZemin), QColor::fromRgba(kVurgu)};
    // At rest the ground is the hover colour at zero opacity, so fading in and out changes the
    // opacity and not the tint.
    return {QColor::fromRgba(Tema::saydam(kUzerindeZemin, 0)), QColor::fromRgba(Tema::Palet::gri600)};
}

void TkGezinmeSatiri::renkleriGecir() {
    // The blend starts from what is drawn now. A pointer that leaves halfway through therefore
    // fades back from the half-blended colour without a jump.
    eskiZemin_ = zemin_;
    eskiYazi_ = yazi_;
    // Starting an animation that is already running does nothing, so it is stopped first to begin
    // again from 0.
    gecis_->stop();
    if (!isVisible()) {
        std::tie(zemin_, yazi_) = hedefRenkler();
        update();
        return;
    }
    gecis_->start();
}

void TkGezinmeSatiri::seciliAyarla(bool secili) {
    if (secili_ == secili)
        return;
    secili_ = secili;
    renkleriGecir();
}

void TkGezinmeSatiri::isaretAyarla(const TkBolumIsareti &isaret) {
    if (isaret_ == isaret)
        return;
    isaret_ = isaret;
    // The tooltip says what the marks mean, as the dot's would.
    QString ipucu = baslik_;
    // An error outranks a change in the tooltip, although the entry draws both marks.
    if (isaret_.hata > 0)
        ipucu += QStringLiteral(" · Bu bölümde hata var");
    else if (isaret_.degisti)
        ipucu += QStringLiteral(" · Kaydedilmemiş değişiklik");
    setToolTip(ipucu);
    update();
}

void TkGezinmeSatiri::enterEvent(QEnterEvent *olay) {
    uzerinde_ = true;
    renkleriGecir();
    QAbstractButton::enterEvent(olay);
}

void TkGezinmeSatiri::leaveEvent(QEvent *olay) {
    uzerinde_ = false;
    renkleriGecir();
    QAbstractButton::leaveEvent(olay);
}

QSize TkGezinmeSatiri::sizeHint() const {
    return {TkAyarGezinme::kSutunGenisligi - 2 * kPanelDolgusu, kSatirYuksekligi};
}

void TkGezinmeSatiri::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(zemin_);
    p.drawRoundedRect(r, 9, 9);
    if (hasFocus()) {
        p.setPen(QPen(QColor::fromRgba(Tema::saydam(kVurgu, 0x66)), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 8, 8);
    }
    qreal x = 12;
    p.setOpacity(secili_ ? 1.0 : 0.8);
    ikonCiz(p, QRectF(x, (height() - 16) / 2.0, 16, 16), gorunum_.simge, 13, yazi_);
    p.setOpacity(1.0);
    x += 16 + 10;

    // The marks stand at the right end; the title takes what is left, cut with "…" when narrow.
    qreal sag = width() - 10;
    QList<std::pair<QString, std::pair<QColor, QColor>>> rozetler;
    if (isaret_.hata > 0)
        rozetler.prepend({QString::number(isaret_.hata),
                          {QColor::fromRgba(Tema::hata), QColor::fromRgba(Tema::Palet::beyaz)}});
    // Put in front, so the change mark stands to the left of the error count.
    if (isaret_.degisti)
        rozetler.prepend({degistiMetni(),
                          {QColor::fromRgba(Tema::Palet::amber50), QColor::fromRgba(Tema::Palet::amber700)}});
    qreal rozetlerGenisligi = 0;
    for (const auto &[metin, renk] : rozetler)
        rozetlerGenisligi += rozetGenisligi(metin) + 6;
    // Each width was summed with a gap of 6, one gap too many for the row, hence the 6 added back.
    // With sag at 200 and marks 50 and 18 wide the sum is 80: the first runs from 126 to 176, the
    // second from 182 to 200.
    qreal rx = sag - rozetlerGenisligi + 6;
    p.setFont(rozetYazisi());
    for (const auto &[metin, renk] : rozetler) {
        const qreal rw = rozetGenisligi(metin);
        const QRectF rr(rx, (height() - kRozetYuksekligi) / 2.0, rw, kRozetYuksekligi);
        p.setPen(renk.first == QColor::fromRgba(Tema::Palet::amber50)
                     ? QPen(QColor::fromRgba(Tema::Palet::amber200), 1)
                     : QPen(Qt::NoPen));
        p.setBrush(renk.first);
        p.drawRoundedRect(rr.adjusted(0.5, 0.5, -0.5, -0.5), kRozetYuksekligi / 2.0, kRozetYuksekligi / 2.0);
        p.setPen(renk.second);
        p.drawText(rr, Qt::AlignCenter, metin);
        rx += rw + 6;
    }
    const QFont f = dpxYazi(13, secili_ ? QFont::DemiBold : QFont::Medium);
    p.setFont(f);
    p.setPen(yazi_);
    // Leaves 8 pixels between the title and the first mark, and never goes below 0 when the marks
    // take all the room.
    const qreal genislik = std::max<qreal>(0, sag - rozetlerGenisligi - x - (rozetler.isEmpty() ? 0 : 2));
    const QString metin = QFontMetricsF(f).elidedText(baslik_, Qt::ElideRight, genislik);
    p.drawText(QRectF(x, 0, genislik, height()), Qt::AlignVCenter | Qt::AlignLeft, metin);
}

// ---- the navigation ----

TkAyarGezinme::TkAyarGezinme(QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("takvim-ayar-gezinme"));
    baslik_ = dpxDuzEtiket(QStringLiteral("Takvim Ayarları"), this);
    baslik_->setFont(dpxYazi(14, QFont::Bold));
    aciklama_ = dpxDuzEtiket(
        QStringLiteral("Takvim görünümü, bildirim ve özel gün tercihlerinizi yapılandırın."), this);
    aciklama_->setWordWrap(true);
    aciklama_->setFont(dpxYazi(12));
    QPalette ap = aciklama_->palette();
    ap.setColor(QPalette::WindowText, QColor::fromRgba(Tema::Palet::gri500));
    aciklama_->setPalette(ap);
    for (const TkAyarBolumu &b : tkAyarBolumleri()) {
        auto *s = new TkGezinmeSatiri(b.anahtar, b.kisaBaslik, this);
        // A click only reports the section. The highlight moves when the listener calls
        // aktifAyarla, so clicks and scrolling share one way of setting it.
        connect(s, &QAbstractButton::clicked, this, [this, k = b.anahtar] { Q_EMIT secildi(k); });
        satirlar_ << s;
    }
    // Comes after the loop, because aktifAyarla can only mark entries that are already in
    // satirlar_.
    aktifAyarla(tkAyarBolumleri().first().anahtar);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedWidth(kSutunGenisligi);
}

void TkAyarGezinme::yandaAyarla(bool yanda) {
    if (yanda_ == yanda)
        return;
    yanda_ = yanda;
    baslik_->setVisible(yanda);
    aciklama_->setVisible(yanda);
    if (yanda) {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        setFixedWidth(kSutunGenisligi);
    } else {
        setMinimumWidth(kSeritSatiri);
        // setFixedWidth had set the maximum too; without lifting it the strip could not grow past
        // the column's width.
        setMaximumWidth(QWIDGETSIZE_MAX);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    yerlestir(width(), true);
    updateGeometry();
    update();
}

void TkAyarGezinme::aktifAyarla(const QString &bolum) {
    if (aktif_ == bolum)
        return;
    aktif_ = bolum;
    for (TkGezinmeSatiri *s : satirlar_)
        s->seciliAyarla(s->bolum() == bolum);
}

void TkAyarGezinme::isaretleriAyarla(const QMap<QString, TkBolumIsareti> &isaretler) {
    // A section missing from the map gets the default mark, which clears whatever it showed
    // before.
    for (TkGezinmeSatiri *s : satirlar_)
        s->isaretAyarla(isaretler.value(s->bolum()));
}

TkBolumIsareti TkAyarGezinme::isaret(const QString &bolum) const {
    const TkGezinmeSatiri *s = satir(bolum);
    return s ? s->isaret() : TkBolumIsareti{};
}

TkGezinmeSatiri *TkAyarGezinme::satir(const QString &bolum) const {
    for (TkGezinmeSatiri *s : satirlar_)
        if (s->bolum() == bolum)
            return s;
    return nullptr;
}

// Measuring and placing share this one calculation so that they cannot disagree. With uygula false
// nothing is moved and only the needed height is returned.
int TkAyarGezinme::yerlestir(int genislik, bool uygula) {
    if (yanda_) {
        const int ic = kSutunGenisligi - 2 * kPanelDolgusu;
        int y = kPanelDolgusu + 2;
        const int bh = baslik_->sizeHint().height();
        if (uygula)
            baslik_->setGeometry(kPanelDolgusu + 4, y, ic - 8, bh);
        y += bh + 2;
        const int ah = aciklama_->heightForWidth(ic - 8);
        if (uygula)
            aciklama_->setGeometry(kPanelDolgusu + 4, y, ic - 8, ah);
        y += ah + 10;
        for (TkGezinmeSatiri *s : satirlar_) {
            if (uygula)
                s->setGeometry(kPanelDolgusu, y, ic, kSatirYuksekligi);
            y += kSatirYuksekligi + kSatirAraligi;
        }
        // The loop adds a gap after the last entry as well; it is taken off again before the
        // bottom padding.
        return y - kSatirAraligi + kPanelDolgusu;
    }
    // The strip: entries of one width, wrapping.
    const int tane = std::max(1, (genislik + kSeritAraligi) / (kSeritSatiri + kSeritAraligi));
    for (int i = 0; i < satirlar_.size(); ++i)
        if (uygula)
            satirlar_[i]->setGeometry((i % tane) * (kSeritSatiri + kSeritAraligi),
                                      (i / tane) * (kSatirYuksekligi + kSeritAraligi), kSeritSatiri,
                                      kSatirYuksekligi);
    // Rounds up: seven entries at three to a row give (7 + 2) / 3 = 3 rows, which are 3 * 36 + 2 *
    // 6 = 120 pixels high.
    const int sira = (int(satirlar_.size()) + tane - 1) / tane;
    return sira * kSatirYuksekligi + (sira - 1) * kSeritAraligi;
}

int TkAyarGezinme::heightForWidth(int genislik) const {
    // The cast is sound because yerlestir changes no widget when uygula is false.
    return const_cast<TkAyarGezinme *>(this)->yerlestir(genislik, false);
}

QSize TkAyarGezinme::sizeHint() const {
    const int w = yanda_ ? kSutunGenisligi : 3 * kSeritSatiri + 2 * kSeritAraligi;
    return {w, heightForWidth(w)};
}

QSize TkAyarGezinme::minimumSizeHint() const {
    const int w = yanda_ ? kSutunGenisligi : kSeritSatiri;
    return {w, heightForWidth(w)};
}

void TkAyarGezinme::resizeEvent(QResizeEvent *) {
    const int h = yerlestir(width(), true);
    // Setting the height causes another resize event; the comparison ends that round once the
    // height fits.
    if (height() != h)
        setFixedHeight(h);
}

void TkAyarGezinme::paintEvent(QPaintEvent *) {
    if (!yanda_)
        return;
    // The column's white panel, as the kit's cards are drawn.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgba(Tema::kartKenari), 1));
    p.setBrush(QColor::fromRgba(Tema::yuzey));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
}

// ---- the scroll ----

TkBolumKaydirici::TkBolumKaydirici(QScrollArea *kaydirma, TkAyarGezinme *gezinme, QObject *ust)
    : QObject(ust), kaydirma_(kaydirma), gezinme_(gezinme),
      kayma_(new QPropertyAnimation(kaydirma->verticalScrollBar(), "value", this)) {
    kayma_->setDuration(280);
    kayma_->setEasingCurve(QEasingCurve::OutCubic);
    // Runs only when the slide reaches its end, not when it is stopped. Manual scrolling then
    // moves the highlight again and the target becomes the anchor.
    connect(kayma_, &QPropertyAnimation::finished, this, [this] {
        kilit_ = false;
        hedefeTutun(hedef_);
    });
    connect(kaydirma->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &TkBolumKaydirici::kaydirmaDegisti);
    connect(kaydirma->verticalScrollBar(), &QScrollBar::rangeChanged, this, &TkBolumKaydirici::yerineKoy);
    connect(gezinme, &TkAyarGezinme::secildi, this, &TkBolumKaydirici::bolumeGit);
    kaydirma->installEventFilter(this);
}

void TkBolumKaydirici::kartlariAyarla(QList<std::pair<QString, QWidget *>> kartlar) {
    for (const auto &[k, w] : kartlar_)
        if (w)
            w->removeEventFilter(this);
    kartlar_.clear();
    for (const auto &[k, w] : kartlar) {
        kartlar_.append({k, QPointer<QWidget>(w)});
        w->installEventFilter(this);
    }
    capayiTut();
}

std::optional<int> TkBolumKaydirici::kartUstu(QWidget *kart) const {
    // isVisibleTo asks about the card within the page, so a card hidden there has no top, while a
    // page not yet shown does not matter.
    if (!kart || !kaydirma_ || !kaydirma_->widget() || !kart->isVisibleTo(kaydirma_->widget()))
        return std::nullopt;
    return kart->mapTo(kaydirma_->widget(), QPoint(0, 0)).y();
}

std::optional<int> TkBolumKaydirici::bolumUstu(const QString &bolum) const {
    QWidget *kart = nullptr;
    for (const auto &[k, w] : kartlar_)
        if (k == bolum)
            kart = w;
    return kartUstu(kart);
}

bool TkBolumKaydirici::dizildi() const {
    if (!kaydirma_ || !kaydirma_->isVisible() || !kaydirma_->widget())
        return false;
    // Laid out: the cards have their heights.
    for (const auto &[k, w] : kartlar_)
        if (!w || w->height() <= 0)
            return false;
    return kaydirma_->widget()->height() > 0;
}

QList<std::optional<int>> TkBolumKaydirici::kartUstleri() const {
    QList<std::optional<int>> l;
    const int deger = kaydirma_ ? kaydirma_->verticalScrollBar()->value() : 0;
    for (const auto &[k, w] : kartlar_) {
        const std::optional<int> u = kartUstu(w);
        // Turns page positions into viewport positions, as tkKaydirmaBolumu expects. Hidden cards
        // keep an empty slot so that an index still points to the same entry of kartlar_.
        l << (u ? std::optional<int>(*u - deger) : std::nullopt);
    }
    return l;
}

void TkBolumKaydirici::kaydirmaDegisti() {
    // During a slide the bar passes the cards in between, and without the lock the highlight would
    // flicker through them.
    if (kilit_ || !dizildi() || kartlar_.isEmpty() || !gezinme_)
        return;
    const QScrollBar *c = kaydirma_->verticalScrollBar();
    const int i = tkKaydirmaBolumu(kartUstleri(), c->value(), c->maximum());
    gezinme_->aktifAyarla(kartlar_.at(i).first);
    capayiTut();
}

void TkBolumKaydirici::capayiTut() {
    if (!dizildi() || kilit_)
        return;
    // The first card whose bottom is below the viewport's top: the one the user reads.
    const int deger = kaydirma_->verticalScrollBar()->value();
    // With cards at 0 (300 high) and 320 (200 high) and the bar at 310, the first ends above the
    // viewport, so the second is held at a distance of 10.
    for (const auto &[k, w] : kartlar_) {
        const std::optional<int> u = kartUstu(w);
        if (u && *u + w->height() > deger) {
            capaBolum_ = k;
            capaUzaklik_ = *u - deger;
            return;
        }
    }
}

void TkBolumKaydirici::bolumeGit(const QString &bolum) {
    if (gezinme_)
        gezinme_->aktifAyarla(bolum);
    if (!dizildi()) {
        bekleyen_ = bolum;
        return;
    }
    // A request that can be carried out now replaces an older waiting one, which would otherwise
    // pull the page away later.
    bekleyen_.clear();
    const std::optional<int> u = bolumUstu(bolum);
    if (!u)
        return;
    QScrollBar *c = kaydirma_->verticalScrollBar();
    // A card near the end may not reach the top: with its top at 900 and a maximum of 700 the
    // slide ends at 700.
    const int hedef = std::clamp(*u, c->minimum(), c->maximum());
    kayma_->stop();
    if (hedef == c->value()) {
        // Stopping a slide does not emit finished, so a lock left by the interrupted one has to be
        // released here.
        kilit_ = false;
        hedefeTutun(bolum);
        return;
    }
    kilit_ = true;
    hedef_ = bolum;
    kayma_->setStartValue(c->value());
    kayma_->setEndValue(hedef);
    kayma_->start();
}

void TkBolumKaydirici::bekleyeniUygula() {
    if (bekleyen_.isEmpty() || !dizildi())
        return;
    // Emptied before the bar is touched: setMaximum can emit rangeChanged, which leads through
    // yerineKoy back here while a request is still waiting.
    const QString b = std::exchange(bekleyen_, QString());
    for (const auto &[k, w] : kartlar_)
        if (k == b)
            if (const std::optional<int> u = kartUstu(w)) {
                QScrollBar *c = kaydirma_->verticalScrollBar();
                // The scroll area may not have fitted its range yet, and clamping to an old
                // maximum of 0 would leave the page at its top. A page 1500 high in a viewport of
                // 600 gives 900.
                c->setMaximum(std::max(0, kaydirma_->widget()->height() - kaydirma_->viewport()->height()));
                kilit_ = true;
                c->setValue(std::clamp(*u, c->minimum(), c->maximum()));
                kilit_ = false;
                if (gezinme_)
                    gezinme_->aktifAyarla(b);
            }
    hedefeTutun(b);
}

void TkBolumKaydirici::hedefeTutun(const QString &bolum) {
    // The card asked for stays the one held, at the top, even where the page's end stopped it
    // short: a card above it that grows then brings it up to where it was asked to be.
    capaBolum_ = bolum;
    capaUzaklik_ = 0;
}

bool TkBolumKaydirici::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == kaydirma_) {
        if (olay->type() == QEvent::Show && !bekleyen_.isEmpty())
            QTimer::singleShot(0, this, &TkBolumKaydirici::bekleyeniUygula); // laid out by then
        // False lets the event go on to its widget; the filter only watches.
        return false;
    }
    // A card took its place in the page.
    if (olay->type() == QEvent::Move || olay->type() == QEvent::Resize)
        for (const auto &[k, w] : kartlar_)
            if (w == nesne) {
                yerineKoy();
                break;
            }
    return false;
}

void TkBolumKaydirici::yerineKoy() {
    // The page was laid out again (a card moved, or the scroll box fitted its range to the page:
    // the two come in either order): first the section asked for before the page was laid out;
    // else the card being scrolled to, or the one being read, stays where it stood, so nothing
    // moves under the pointer when a card above it grows.
    if (!dizildi())
        return;
    if (!bekleyen_.isEmpty()) {
        bekleyeniUygula();
        return;
    }
    const QString bolum = kilit_ ? hedef_ : capaBolum_;
    const std::optional<int> u = bolumUstu(bolum);
    if (!u)
        return;
    QScrollBar *c = kaydirma_->verticalScrollBar();
    if (kilit_) {
        // Moves the end of the running slide to the card's new position, so it lands there without
        // starting over.
        if (kayma_->state() == QAbstractAnimation::Running)
            kayma_->setEndValue(std::clamp(*u, c->minimum(), c->maximum()));
        return;
    }
    // If the held card moves from 320 to 420 at a distance of 10, the bar goes from 310 to 410 and
    // the card stays put on the screen.
    const int hedef = std::clamp(*u - capaUzaklik_, c->minimum(), c->maximum());
    if (hedef != c->value()) {
        // The wished distance is kept, not the one reached. With a card at 900 and a distance of
        // 10 the bar should stand at 890; if the range ends at 700, a later, longer range can
        // still bring it there.
        const int uzaklik = capaUzaklik_;
        kilit_ = true; // the highlight stays: the same card is in view
        c->setValue(hedef);
        kilit_ = false;
        // Held to the card even where the page's end stopped it short.
        capaUzaklik_ = uzaklik;
    }
}

} // namespace tarvix
