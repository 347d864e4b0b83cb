/*
 * Draws the small controls of the plan windows by hand and runs the callbacks they were given. The
 * boxes and buttons keep an action as a std::function and call a copy of it on a click; the
 * multi-line input reports text changes the same way. For the date box and the delete button the
 * held action is also the state: setting or emptying it changes the pointer and the colours, while
 * Qt's own enabled flag stays untouched. The two hover buttons share one scheme, in which an
 * animation moves gecis_ between 0 and 1 and paintEvent() blends its colours by it.
 */
#include "app/ekranlar/dijital/plan/dj_plan_kontrolleri.h"

#include "app/core/renk_karisimi.h"
#include "app/core/tema.h"
#include "app/ekranlar/dijital/dj_gecis.h"
#include "app/ekranlar/dijital/plan/dijital_plan_penceresi.h"
#include "app/kit/dpx_kapat_dugmesi.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QVariantAnimation>

#include <algorithm>

namespace tarvix {

namespace {

// Both size hints of the date box return this height, and its vertical policy is Fixed, so a
// layout keeps the box at it.
constexpr int kYukseklik = 38;
constexpr Ikon kCop{0xf1f8};
constexpr Ikon kAlev{0xf06d};

} // namespace

// --- DjPlanTarihKutusu ---

DjPlanTarihKutusu::DjPlanTarihKutusu(QString metin, Ikon ikon, std::function<void()> dokun,
                                     std::function<void()> temizle, bool yerTutucu, QWidget *ust)
    : QAbstractButton(ust), metin_(std::move(metin)), ikon_(ikon), dokun_(std::move(dokun)),
      temizle_(std::move(temizle)), yerTutucu_(yerTutucu) {
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    temizleDugmesi_ = new DpxKapatDugmesi(
        {.bicim = DpxKapatDugmesi::Bicim::daire, .ipucu = QStringLiteral("Temizle")}, this);
    temizleDugmesi_->setObjectName(QStringLiteral("temizle"));
    connect(temizleDugmesi_, &QAbstractButton::clicked, this, [this] {
        // Needs the tap action too, the same condition under which guncelle() shows the cross.
        if (temizle_ && dokun_) {
            // The plan window's clear action ends in eylemlerAyarla(), which assigns temizle_.
            // Without the copy that would destroy the callable while it is still running.
            const auto t = temizle_; // it may draw the window again
            t();
        }
    });
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (dokun_) {
            const auto d = dokun_;
            d();
        }
    });
    // Comes last because guncelle() uses the cross created above.
    guncelle();
}

DjPlanTarihKutusu::~DjPlanTarihKutusu() = default;

// Changes the text and the prompt flag but not the actions. The tooltip carries the whole text,
// since paintEvent() may cut it.
void DjPlanTarihKutusu::ayarla(QString metin, bool yerTutucu) {
    metin_ = std::move(metin);
    yerTutucu_ = yerTutucu;
    setToolTip(metin_);
    update();
}

// Replaces both actions together, so an argument left empty removes the action held before.
void DjPlanTarihKutusu::eylemlerAyarla(std::function<void()> dokun, std::function<void()> temizle) {
    dokun_ = std::move(dokun);
    temizle_ = std::move(temizle);
    guncelle();
}

QAbstractButton *DjPlanTarihKutusu::temizleDugmesi() const {
    return temizleDugmesi_;
}

void DjPlanTarihKutusu::guncelle() {
    setCursor(dokun_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setFocusPolicy(dokun_ ? Qt::StrongFocus : Qt::NoFocus);
    temizleDugmesi_->setVisible(temizle_ && dokun_);
    // The handler ignores its argument, so it can be called directly to place the cross without
    // waiting for a change of size.
    resizeEvent(nullptr);
    update();
}

QSize DjPlanTarihKutusu::sizeHint() const {
    return {180, kYukseklik};
}

QSize DjPlanTarihKutusu::minimumSizeHint() const {
    return {90, kYukseklik};
}

void DjPlanTarihKutusu::resizeEvent(QResizeEvent *) {
    const QSize s = temizleDugmesi_->sizeHint();
    // Places the cross 8 px from the right edge and centres it in height. A 20 by 20 cross in a
    // box of 180 by 38 lands at x = 152, y = 9.
    temizleDugmesi_->setGeometry(width() - s.width() - 8, (height() - s.height()) / 2, s.width(), s.height());
}

void DjPlanTarihKutusu::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool acik = static_cast<bool>(dokun_);
    // Half a pixel inwards puts the 1 px pen on whole pixels and keeps the border inside the
    // widget.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(QColor::fromRgba(hasFocus() ? Tema::Palet::mavi500 : Tema::Palet::gri300), 1));
    p.setBrush(QColor::fromRgba(acik ? Tema::Palet::beyaz : Tema::Palet::gri50));
    p.drawRoundedRect(r, 8, 8);
    const QColor simgeRengi = QColor::fromRgba(Tema::Palet::gri500);
    ikonCiz(p, QRectF(12, 0, 16, height()), ikon_, 13, simgeRengi);
    // Width kept free at the right. In a 180 px box a visible 20 px cross takes 34 and leaves 180
    // - 36 - 34 = 110 px for the text; without it 132 px remain. The max() below stops a very
    // narrow box from giving a negative width.
    const int sag = temizleDugmesi_->isVisible() ? temizleDugmesi_->width() + 14 : 12;
    const QRect metinAlani(36, 0, std::max(0, width() - 36 - sag), height());
    p.setFont(dpxYazi(13.5));
    p.setPen(QColor::fromRgba(yerTutucu_ ? Tema::alanIpucu : Tema::Palet::gri900));
    p.drawText(metinAlani, Qt::AlignVCenter | Qt::AlignLeft,
               p.fontMetrics().elidedText(metin_, Qt::ElideRight, metinAlani.width()));
}

// --- DjPlanCokSatir ---

DjPlanCokSatir::DjPlanCokSatir(Ayar ayar, QWidget *ust)
    : QPlainTextEdit(ust), enAzSatir_(std::max(1, ayar.enAzSatir)),
      enFazlaSatir_(std::max(std::max(1, ayar.enAzSatir), ayar.enFazlaSatir)),
      degisti_(std::move(ayar.degisti)) {
    // Set before textChanged is connected, so the initial text does not call degisti_.
    setPlainText(ayar.metin);
    setPlaceholderText(ayar.ipucu);
    setFont(dpxYazi(13.5));
    setTabChangesFocus(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setReadOnly(ayar.saltOkunur);
    gorunumuUygula();
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        updateGeometry();
        // The policy is Fixed in height, so the new line count takes effect by setting the height
        // again after each change of text.
        setFixedHeight(sizeHint().height());
        if (degisti_) {
            const auto d = degisti_;
            d(toPlainText());
        }
    });
    setFixedHeight(sizeHint().height());
}

void DjPlanCokSatir::saltOkunurAyarla(bool saltOkunur) {
    // Must precede gorunumuUygula(), which reads isReadOnly() for the focus policy and the
    // colours.
    setReadOnly(saltOkunur);
    gorunumuUygula();
}

void DjPlanCokSatir::gorunumuUygula() {
    setFocusPolicy(isReadOnly() ? Qt::NoFocus : Qt::StrongFocus);
    setStyleSheet(
        QStringLiteral("QPlainTextEdit { background: %1; color: %2; border: 1px solid %3; border-radius: 8px;"
                       " padding: 4px 6px; }"
                       "QPlainTextEdit:focus { border-color: %4; }")
            .arg(Tema::stilRengi(isReadOnly() ? Tema::Palet::gri50 : Tema::Palet::beyaz),
                 Tema::stilRengi(isReadOnly() ? Tema::Palet::gri600 : Tema::Palet::gri900),
                 Tema::stilRengi(Tema::Palet::gri300), Tema::stilRengi(Tema::Palet::mavi500)));
}

int DjPlanCokSatir::yukseklik(int satir) const {
    // With a line spacing of 18 and a document margin of 4, three lines give 54 + 8 + 12 = 74 px.
    return satir * fontMetrics().lineSpacing() + 2 * static_cast<int>(document()->documentMargin()) + 12;
}

QSize DjPlanCokSatir::sizeHint() const {
    // The lines the text takes at the present width (its wrapped lines counted), within the bounds.
    int satir = 0;
    // Each paragraph counts at least once, even with no layout lines yet: paragraphs of 1, 3 and 0
    // laid-out lines make 5.
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        satir += std::max(1, b.layout() ? b.layout()->lineCount() : 1);
    // The constructor makes sure that 1 <= enAzSatir_ <= enFazlaSatir_, which std::clamp needs.
    // With bounds 2 and 6, one line is shown as 2 and nine lines as 6, the rest by scrolling.
    satir = std::clamp(satir, enAzSatir_, enFazlaSatir_);
    return {240, yukseklik(satir)};
}

QSize DjPlanCokSatir::minimumSizeHint() const {
    return {120, yukseklik(enAzSatir_)};
}

void DjPlanCokSatir::keyPressEvent(QKeyEvent *olay) {
    if (enFazlaSatir_ <= 1 && (olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter)) {
        // An ignored key event goes on to the parent widget, so Enter can still act there.
        olay->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(olay);
}

// --- DjPlanIkonDugme ---

DjPlanIkonDugme::DjPlanIkonDugme(Ikon ikon, QString ipucu, std::function<void()> eylem, bool tehlike,
                                 int kenar, QWidget *ust)
    : QAbstractButton(ust), ikon_(ikon), eylem_(std::move(eylem)), tehlike_(tehlike), kenar_(kenar) {
    setFixedSize(kenar, kenar);
    setCursor(Qt::PointingHandCursor);
    // Reached with the Tab key, while a click leaves the focus where it was, for example in a text
    // input.
    setFocusPolicy(Qt::TabFocus);
    if (!ipucu.isEmpty()) {
        setToolTip(ipucu);
        // The button has no text, so the hint also serves as its name for screen readers.
        setAccessibleName(ipucu);
    }
    // The animation is given the address of gecis_, the value that paintEvent() reads.
    animasyon_ = djGecisAnimasyonu(this, 120, &gecis_);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (eylem_) {
            const auto e = eylem_;
            e();
        }
    });
}

DjPlanIkonDugme::~DjPlanIkonDugme() = default;

void DjPlanIkonDugme::enterEvent(QEnterEvent *) {
    djGec(animasyon_, gecis_, 1);
}

void DjPlanIkonDugme::leaveEvent(QEvent *) {
    djGec(animasyon_, gecis_, 0);
}

void DjPlanIkonDugme::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRgb zemin = tehlike_ ? Tema::Palet::kirmizi50 : Tema::Palet::mavi50;
    const QRgb vurgu = tehlike_ ? Tema::Palet::kirmizi600 : Tema::Palet::mavi600;
    // At rest no background is drawn. During the fade gecis_ is the fill's opacity, so 0.5 draws
    // it half transparent.
    if (gecis_ > 0) {
        QColor z = QColor::fromRgba(zemin);
        z.setAlphaF(gecis_);
        p.setPen(Qt::NoPen);
        p.setBrush(z);
        p.drawRoundedRect(QRectF(rect()), 6, 6);
    }
    // The icon scales with the button: a side of 26 gives a size of about 12.
    ikonCiz(p, QRectF(rect()), ikon_, kenar_ * 0.46, renkKarisimi(Tema::Palet::gri500, vurgu, gecis_));
}

// --- DjPlanSilDugmesi ---

DjPlanSilDugmesi::DjPlanSilDugmesi(QString etiket, std::function<void()> eylem, QWidget *ust)
    : QAbstractButton(ust), etiket_(std::move(etiket)) {
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(etiket_);
    animasyon_ = djGecisAnimasyonu(this, 150, &gecis_);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (eylem_) {
            const auto e = eylem_;
            e();
        }
    });
    eylemAyarla(std::move(eylem));
}

DjPlanSilDugmesi::~DjPlanSilDugmesi() = default;

void DjPlanSilDugmesi::eylemAyarla(std::function<void()> eylem) {
    eylem_ = std::move(eylem);
    setCursor(eylem_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Drops the hover tint reached so far, which would otherwise show at once when a new action is
    // set.
    if (!eylem_)
        gecis_ = 0;
    update();
}

QSize DjPlanSilDugmesi::sizeHint() const {
    const QFontMetrics fm(dpxYazi(13, QFont::DemiBold));
    // Left margin 14, icon 14 and gap 6 add up to 34, the x at which paintEvent() starts the
    // label; 14 more follow at the right. A label 20 px wide gives 68.
    return {14 + 14 + 6 + fm.horizontalAdvance(etiket_) + 14, 34};
}

void DjPlanSilDugmesi::enterEvent(QEnterEvent *) {
    // Without an action there is no fade in; the fade out in leaveEvent() needs no such test.
    if (eylem_)
        djGec(animasyon_, gecis_, 1);
}

void DjPlanSilDugmesi::leaveEvent(QEvent *) {
    djGec(animasyon_, gecis_, 0);
}

void DjPlanSilDugmesi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool acik = static_cast<bool>(eylem_);
    const QColor kenar = acik ? renkKarisimi(Tema::Palet::kirmizi200, Tema::Palet::kirmizi300, gecis_)
                              : QColor::fromRgba(Tema::Palet::gri200);
    const QColor zemin = acik ? renkKarisimi(Tema::Palet::beyaz, Tema::Palet::kirmizi50, gecis_)
                              : QColor::fromRgba(Tema::Palet::beyaz);
    const QColor yazi = QColor::fromRgba(acik ? Tema::Palet::kirmizi600 : Tema::Palet::gri400);
    p.setPen(QPen(kenar, 1));
    p.setBrush(zemin);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    ikonCiz(p, QRectF(14, 0, 14, height()), kCop, 12, yazi);
    p.setFont(dpxYazi(13, QFont::DemiBold));
    p.setPen(yazi);
    p.drawText(QRect(34, 0, width() - 34 - 10, height()), Qt::AlignVCenter | Qt::AlignLeft, etiket_);
}

// --- the priority pill ---

DpxPill::Veri djOncelikPiliVerisi(const QString &kod, const QString &etiket) {
    // One colour serves twice: in full for the text, and at low opacity for the background.
    const QColor renk = djOncelikRengi(kod);
    QColor arka = renk;
    arka.setAlphaF(0.13);
    return {djOncelikMetni(kod, etiket), arka, renk, kod == u"kritik" ? kAlev : Ikon{}};
}

DpxPill *djOncelikPili(const QString &kod, const QString &etiket, QWidget *ust) {
    // With a parent given, Qt deletes the pill along with it; without one the caller has to place
    // or delete it.
    return new DpxPill(djOncelikPiliVerisi(kod, etiket), ust);
}

} // namespace tarvix
