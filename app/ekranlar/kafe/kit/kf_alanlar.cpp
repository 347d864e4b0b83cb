/*
 * Lays out, paints and wires the cafe form controls. Typing happens in a real Qt editor inside a
 * frame that KfGirdi paints around it, with an event filter carrying focus, Enter and resize
 * events from the editor to the frame. The drop-down keeps QComboBox's behaviour under a face of
 * its own. The switch, the checkbox and the stepper store the value they were constructed with and
 * never alter it: a click passes the proposed next value to a std::function, so the picture stays
 * the same until a new control is built. Whether that function exists is settled in the
 * constructor, which enables or disables the control accordingly.
 */
#include "app/ekranlar/kafe/kit/kf_alanlar.h"

#include "app/ekranlar/kafe/kit/kf_metin.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/kit/sarmali_duzen.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QVBoxLayout>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace {

// The caption of a field: upper case, small, bold, letter-spaced, faint, cut with "…"; a required
// field's " *" in danger colour stays whole after it.
class AlanBasligi : public QWidget {
public:
    AlanBasligi(QString metin, bool zorunlu, QWidget *ust)
        : QWidget(ust), metin_(kfBuyukHarf(metin)), zorunlu_(zorunlu) {
        yazi_ = dpxYazi(11, QFont::Bold);
        yazi_.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The height comes from the caption font, so it has to be set after yazi_ is complete;
        // sizeHint and minimumSizeHint both read it back through height().
        setFixedHeight(qCeil(QFontMetricsF(yazi_).height()) + 2);
    }
    const QString &metin() const { return metin_; }
    QSize sizeHint() const override {
        const QFontMetricsF fm(yazi_);
        return QSize(qCeil(fm.horizontalAdvance(metin_ + yildiz())), height());
    }
    // A zero minimum width lets a narrow form squeeze the caption below its text width; paintEvent
    // then shortens the text.
    QSize minimumSizeHint() const override { return QSize(0, height()); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter ressam(this);
        ressam.setFont(yazi_);
        const QFontMetricsF fm(yazi_);
        const qreal yildizG = fm.horizontalAdvance(yildiz());
        // The mark's width is set aside before the caption is cut: in a 100 px widget with a 10 px
        // mark the caption gets 90. The lower bound of 0 covers a widget narrower than the mark.
        const QString kesik = fm.elidedText(metin_, Qt::ElideRight, std::max<qreal>(0, width() - yildizG));
        ressam.setPen(kfRenk(KfPalet::silik));
        ressam.drawText(QRectF(rect()), Qt::AlignLeft | Qt::AlignVCenter, kesik);
        if (zorunlu_) {
            ressam.setPen(kfRenk(KfPalet::tehlike));
            // The mark starts where the shortened caption ends, not at the right edge, so it
            // follows a short caption directly. The extra pixel is slack for fractional text
            // widths.
            ressam.drawText(QRectF(fm.horizontalAdvance(kesik), 0, yildizG + 1, height()),
                            Qt::AlignLeft | Qt::AlignVCenter, yildiz());
        }
    }

private:
    QString yildiz() const { return zorunlu_ ? QStringLiteral(" *") : QString(); }

    QString metin_;
    bool zorunlu_;
    QFont yazi_;
};

// Qt gives the main Return key and the keypad Enter key different codes, so both are tested.
bool enterMi(const QKeyEvent *olay) {
    return olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter;
}

} // namespace

// ---- KfAlan ----

KfAlan::KfAlan(Ayar ayar, QWidget *ust) : QWidget(ust), alan_(ayar.alan), zorunlu_(ayar.zorunlu) {
    auto *d = dpxDikeyDuzen(this, 6);
    baslik_ = new AlanBasligi(ayar.baslik, ayar.zorunlu, this);
    d->addWidget(baslik_);
    // Without a field the widget still shows its caption and help line. Adding the field to the
    // layout makes it a child of this widget, which then deletes it.
    if (alan_)
        d->addWidget(alan_);
    if (!ayar.yardim.isEmpty()) {
        auto *yardim = new QLabel(ayar.yardim, this);
        yardim->setObjectName(QStringLiteral("kf-alan-yardim"));
        yardim->setWordWrap(true);
        yardim->setFont(dpxYazi(12));
        QPalette p = yardim->palette();
        p.setColor(QPalette::WindowText, kfRenk(KfPalet::silik));
        yardim->setPalette(p);
        d->addWidget(yardim);
    }
}

QString KfAlan::baslikMetni() const {
    // The cast relies on the constructor storing an AlanBasligi in baslik_. The header can only
    // name it as a QWidget because the class is local to this source file, so a change of caption
    // type must be made in both places.
    return static_cast<AlanBasligi *>(baslik_)->metin();
}

// ---- KfGirdi ----

KfGirdiSusu kfGirdiSusu(QString etiket, QString ipucu, Ikon onEk, QString sonEk) {
    return {std::move(etiket), std::move(ipucu), onEk, std::move(sonEk)};
}

// sus_ is filled from ayar_, not from the moved-from parameter. That works because ayar_ is
// declared before sus_ in the class; swapping the two members would read ayar_ before it is
// constructed.
KfGirdi::KfGirdi(Ayar ayar, QWidget *ust)
    : QWidget(ust), ayar_(std::move(ayar)), sus_(kfGirdiSusu({}, ayar_.ipucu, {}, ayar_.sonEk)) {
    const QFont yazi = ayar_.yazi.value_or(dpxYazi(14));
    // The vertical margins start at 0, which suits one line centred in a fixed height;
    // yukseklikAyarla replaces them with 10 for a multi-line input.
    auto *d = dpxYatayDuzen(this, 8, {KfGirdiSusu::kIcBosluk, 0, KfGirdiSusu::kIcBosluk, 0});
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QWidget *duzenleyici = nullptr;
    if (!cokSatirli()) {
        tekSatir_ = new QLineEdit(this);
        tekSatir_->setFrame(false);
        tekSatir_->setStyleSheet(QStringLiteral(
            "QLineEdit { background: transparent; border: none; padding: 0px; margin: 0px; }"));
        tekSatir_->setFont(yazi);
        tekSatir_->setPlaceholderText(ayar_.ipucu);
        tekSatir_->setAlignment(ayar_.hiza | Qt::AlignVCenter);
        tekSatir_->setText(ayar_.metin);
        // The pattern limits characters, not form: "", "1.250,50" and "1,,2" all pass, so whoever
        // reads metin() must still parse it and handle failure. The input method hint merely asks
        // an on-screen keyboard for number keys.
        if (ayar_.sayisal) {
            tekSatir_->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]*")), tekSatir_));
            tekSatir_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        }
        // textEdited fires for typing but not for setText, so the initial text is not reported,
        // and metinAyarla has to call bildir itself.
        connect(tekSatir_, &QLineEdit::textEdited, this, [this] { bildir(); });
        duzenleyici = tekSatir_;
        d->addWidget(tekSatir_, 1);
    } else {
        cokSatir_ = new QPlainTextEdit(this);
        cokSatir_->setFrameShape(QFrame::NoFrame);
        cokSatir_->setStyleSheet(QStringLiteral(
            "QPlainTextEdit { background: transparent; border: none; padding: 0px; margin: 0px; }"));
        // The viewport would otherwise fill its own background over the white rounded box painted
        // by KfGirdi.
        cokSatir_->viewport()->setAutoFillBackground(false);
        cokSatir_->setFont(yazi);
        cokSatir_->setPlaceholderText(ayar_.ipucu);
        // Tab moves to the next field of the form instead of inserting a tab character.
        cokSatir_->setTabChangesFocus(true);
        cokSatir_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        cokSatir_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        // yukseklikAyarla computes the height as lines times line height plus fixed margins; a
        // document margin would add space that the sum does not count.
        cokSatir_->document()->setDocumentMargin(0);
        // The text is set before textChanged is connected, since that signal also fires for
        // programmatic changes and would report the initial text as an edit.
        cokSatir_->setPlainText(ayar_.metin);
        connect(cokSatir_, &QPlainTextEdit::textChanged, this, [this] {
            // The height is adjusted first, so the change action already sees the input at its new
            // size.
            yukseklikAyarla();
            bildir();
        });
        duzenleyici = cokSatir_;
        d->addWidget(cokSatir_, 1);
    }
    if (!ayar_.sonEk.isEmpty()) {
        sonEk_ = new QLabel(ayar_.sonEk, this);
        sonEk_->setObjectName(QStringLiteral("kf-girdi-son-ek"));
        sonEk_->setFont(dpxYazi(14, QFont::DemiBold));
        QPalette p = sonEk_->palette();
        p.setColor(QPalette::WindowText, kfRenk(KfPalet::soluk));
        sonEk_->setPalette(p);
        // Beside several lines the trailing text stays level with the first one instead of
        // drifting down as the input grows.
        d->addWidget(sonEk_, 0, cokSatirli() ? Qt::AlignTop : Qt::AlignVCenter);
    }
    // The frame depends on the editor's events: focus changes its border, Enter may submit, and a
    // new width may wrap the text differently. The focus proxy works the other way, passing
    // setFocus on this widget to the editor.
    duzenleyici->installEventFilter(this);
    setFocusProxy(duzenleyici);
    if (ayar_.otomatikOdak)
        duzenleyici->setProperty("dpxIlkOdak", true);
    yukseklikAyarla();
}

QWidget *KfGirdi::duzenleyici() const {
    // The constructor creates exactly one of the two editors and leaves the other pointer null;
    // the methods here branch on that.
    return tekSatir_ ? static_cast<QWidget *>(tekSatir_) : static_cast<QWidget *>(cokSatir_);
}

QString KfGirdi::metin() const {
    return tekSatir_ ? tekSatir_->text() : cokSatir_->toPlainText();
}

void KfGirdi::metinAyarla(const QString &metin) {
    // Setting the text already shown reports nothing, so a change action that writes the same text
    // back does not start a loop.
    if (metin == this->metin())
        return;
    if (tekSatir_) {
        tekSatir_->setText(metin);
        bildir();
    } else {
        cokSatir_->setPlainText(metin);          // textChanged reports it
        cokSatir_->moveCursor(QTextCursor::End); // typing goes on after what was put in
    }
}

void KfGirdi::bildir() {
    if (ayar_.degisti) {
        // The copy keeps the function alive while it runs, even if the action destroys or replaces
        // what holds ayar_. The other controls here copy their member callbacks for the same
        // reason.
        const auto degisti = ayar_.degisti;
        degisti(metin());
    }
}

bool KfGirdi::odakta() const {
    return duzenleyici()->hasFocus();
}

int KfGirdi::gorunenSatir() const {
    if (!cokSatir_)
        return 1;
    const int enAz = ayar_.enAzSatir.value_or(2);
    // Wrapped lines of the text as laid out at the current width.
    int satir = 0;
    // A paragraph counts as one line at least, including one that is empty or has no laid-out
    // lines yet.
    for (QTextBlock b = cokSatir_->document()->begin(); b.isValid(); b = b.next())
        satir += std::max(1, b.layout() ? b.layout()->lineCount() : 1);
    // With satir 5 and enAzSatir unset, 1 wrapped line gives 2, 3 give 3 and 9 give 5. The upper
    // bound is raised to enAz when satir is smaller, because std::clamp requires its low bound not
    // to exceed its high one: enAz 4 with satir 3 always gives 4.
    return std::clamp(satir, std::max(1, enAz), std::max(enAz, ayar_.satir));
}

void KfGirdi::yukseklikAyarla() {
    // This must be the same font the constructor gave the editor, or the computed height would cut
    // lines or leave a gap.
    const int satirYuksekligi = qCeil(QFontMetricsF(ayar_.yazi.value_or(dpxYazi(14))).lineSpacing());
    if (!cokSatir_) {
        setFixedHeight(KfGirdiSusu::kEnAzYukseklik);
        return;
    }
    const int ic = gorunenSatir() * satirYuksekligi;
    cokSatir_->setFixedHeight(ic + 2);
    layout()->setContentsMargins(KfGirdiSusu::kIcBosluk, 10, KfGirdiSusu::kIcBosluk, 10);
    // The 20 is the top and bottom margin of 10 each, and the 2 is slack in the editor's own
    // height. With a line height of 17, three lines give 51, an editor of 53 and a box of 73; a
    // single line would give 39 and is raised to 44.
    setFixedHeight(std::max(KfGirdiSusu::kEnAzYukseklik, ic + 2 + 20));
}

QSize KfGirdi::sizeHint() const {
    // The height is already fixed by yukseklikAyarla, so both hints return it and only suggest a
    // width.
    return QSize(220, height());
}

QSize KfGirdi::minimumSizeHint() const {
    return QSize(80, height());
}

void KfGirdi::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    const bool odak = odakta();
    const qreal kalinlik = odak ? 1.4 : 1.0;
    ressam.setPen(QPen(kfRenk(odak ? KfPalet::marka : KfPalet::cizgi), kalinlik));
    ressam.setBrush(kfRenk(KfPalet::beyaz));
    // The pen is centred on its path, so the rectangle moves in by half the stroke: 0.7 focused,
    // 0.5 otherwise. Without this the outer half would be clipped at the widget's edge.
    const qreal y = kalinlik / 2;
    ressam.drawRoundedRect(QRectF(rect()).adjusted(y, y, -y, -y), KfGirdiSusu::kKose, KfGirdiSusu::kKose);
}

bool KfGirdi::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == duzenleyici()) {
        if (olay->type() == QEvent::FocusIn || olay->type() == QEvent::FocusOut) {
            // update only schedules a repaint, so the border is drawn after the focus change has
            // taken effect and odakta() gives the new state.
            update();
        } else if (olay->type() == QEvent::KeyPress && tekSatir_) {
            auto *tus = static_cast<QKeyEvent *>(olay);
            // Enter is swallowed only when there is a submit action; otherwise the QLineEdit
            // handles it as usual. A multi-line editor never gets here, so Enter starts a new line
            // there.
            if (enterMi(tus) && ayar_.gonder) {
                const auto gonder = ayar_.gonder;
                gonder();
                return true;
            }
        } else if (olay->type() == QEvent::Resize && cokSatir_) {
            // A new width can change the wrapping and thus the line count. Setting the height
            // resizes the editor again, but at the same width the count stays the same, the height
            // no longer changes and the cycle ends.
            yukseklikAyarla();
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

void KfGirdi::mousePressEvent(QMouseEvent *olay) {
    // Clicks on the padding land on this widget, not on the editor, and should still start typing.
    duzenleyici()->setFocus(Qt::MouseFocusReason);
    QWidget::mousePressEvent(olay);
}

void KfGirdi::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    // Focus is taken on the first show only, so hiding and showing the form again does not pull it
    // away from another field.
    if (!gosterildi_) {
        gosterildi_ = true;
        if (ayar_.otomatikOdak)
            duzenleyici()->setFocus(Qt::OtherFocusReason);
    }
}

// ---- KfSeciciTaban ----

namespace {

constexpr int kSeciciYatay = 12;
constexpr char32_t kChevron = 0xF078;

// Both size hints and paintEvent take the chevron's width from here, so the space reserved matches
// the space drawn. The icon size 11 must equal the one passed to ikonCiz.
qreal chevronGenisligi() {
    return QFontMetricsF(ikonYaziTipi(IkonStili::Dolu, 11)).horizontalAdvance(ikon(kChevron));
}

} // namespace

KfSeciciTaban::KfSeciciTaban(QWidget *ust) : QComboBox(ust) {
    setFont(dpxYazi(14));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(44);
    setFocusPolicy(Qt::StrongFocus);
    view()->setFont(dpxYazi(14));
    view()->setTextElideMode(Qt::ElideRight);
    // activated fires when the user picks an item, even the current one, and not on
    // setCurrentIndex. The lambda calls the virtual secildi at that later moment, when the derived
    // class is fully constructed.
    connect(this, &QComboBox::activated, this, [this](int sira) { secildi(sira); });
}

void KfSeciciTaban::etiketleriKur(const QStringList &etiketler, int gosterilen, bool degisebilir) {
    // Filling the list changes the current index several times; blocking signals keeps listeners
    // from taking that for a choice.
    const QSignalBlocker sessiz(this);
    clear();
    addItems(etiketler);
    // addItems on an empty box selects the first item by itself, so the index is set explicitly
    // afterwards; -1 shows nothing.
    setCurrentIndex(gosterilen);
    setEnabled(degisebilir);
    setCursor(degisebilir ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // sizeHint depends on the labels, so the layout has to be told to ask again.
    updateGeometry();
}

QSize KfSeciciTaban::sizeHint() const {
    const QFontMetricsF olcu(font());
    qreal enGenis = 0;
    for (int i = 0; i < count(); ++i)
        enGenis = std::max(enGenis, olcu.horizontalAdvance(itemText(i)));
    // For a widest label of 100 and a chevron of 10 this is 24 + 100 + 8 + 10 = 142: padding on
    // both sides, the label, a gap and the chevron.
    return QSize(qCeil(2 * kSeciciYatay + enGenis + 8 + chevronGenisligi()), 44);
}

QSize KfSeciciTaban::minimumSizeHint() const {
    const QFontMetricsF olcu(font());
    // The narrowest useful box still has room for a lone "…" next to the chevron.
    return QSize(
        qCeil(2 * kSeciciYatay + olcu.horizontalAdvance(QStringLiteral("…")) + 8 + chevronGenisligi()), 44);
}

void KfSeciciTaban::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setPen(QPen(kfRenk(hasFocus() ? KfPalet::marka : KfPalet::cizgi), hasFocus() ? 1.4 : 1.0));
    ressam.setBrush(kfRenk(KfPalet::beyaz));
    // The inset is half of the thicker 1.4 border in both states, so the box does not shift when
    // focus changes.
    ressam.drawRoundedRect(QRectF(rect()).adjusted(0.7, 0.7, -0.7, -0.7), KfGirdiSusu::kKose,
                           KfGirdiSusu::kKose);
    const qreal chevron = chevronGenisligi();
    ikonCiz(ressam, QRectF(width() - kSeciciYatay - chevron, 0, chevron, height()), Ikon{kChevron}, 11,
            kfRenk(KfPalet::silik));
    // At width 200 with a chevron of 10, the chevron starts at 178 and the text runs from 12 to
    // 170, which leaves the gap of 8 counted in sizeHint.
    const QRectF metinAlani(kSeciciYatay, 0, width() - 2 * kSeciciYatay - chevron - 8, height());
    ressam.setFont(font());
    ressam.setPen(kfRenk(isEnabled() ? KfPalet::murekkep : KfPalet::silik));
    ressam.drawText(metinAlani, Qt::AlignVCenter | Qt::AlignLeft,
                    QFontMetricsF(font()).elidedText(currentText(), Qt::ElideRight, metinAlani.width()));
}

// QComboBox's own handler, which would step through the items, is bypassed; QWidget's ignores the
// event, so it travels on to the parent.
void KfSeciciTaban::wheelEvent(QWheelEvent *olay) {
    // A turn of the wheel over a form scrolls the form; it never changes a choice unseen.
    QWidget::wheelEvent(olay);
}

// ---- KfSecimHaplariTaban ----

KfSecimHaplariTaban::KfSecimHaplariTaban(QStringList etiketler, int secili, std::function<void(int)> sec,
                                         QString anahtarOneki, QList<std::optional<QString>> anahtarParcalari,
                                         QWidget *ust)
    : QWidget(ust) {
    auto *d = new SarmaliDuzen(8, 8, false, this);
    for (int i = 0; i < etiketler.size(); ++i) {
        // An index of -1 matches no pill, so none is selected. Each pill captures its own copy of
        // sec and its position.
        auto *hap = new KfHap({.etiket = etiketler.at(i), .secili = i == secili, .eylem = [sec, i] {
                                   if (sec)
                                       sec(i);
                               }});
        if (!anahtarOneki.isEmpty()) {
            // value(i) gives an empty optional when the list is too short, and the pill then falls
            // back to its index: prefix "tur" at position 2 becomes "tur-2". A part that is
            // present but empty is used as it is, giving "tur-".
            const std::optional<QString> parca = anahtarParcalari.value(i);
            hap->setObjectName(anahtarOneki + QLatin1Char('-') + (parca ? *parca : QString::number(i)));
        }
        d->addWidget(hap);
        haplar_ << hap;
    }
}

// ---- KfAnahtar ----

KfAnahtar::KfAnahtar(bool deger, std::function<void(bool)> degisti, QWidget *ust)
    : QAbstractButton(ust), deger_(deger), degisti_(std::move(degisti)) {
    // The button is not checkable, so a click changes no state of its own; it reports the opposite
    // of deger_, and repeated clicks on the same switch report the same value.
    setCheckable(false);
    setFixedSize(sizeHint());
    setEnabled(bool(degisti_));
    setCursor(degisti_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setAccessibleName(QStringLiteral("Anahtar"));
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (degisti_) {
            const auto degisti = degisti_;
            degisti(!deger_);
        }
    });
}

void KfAnahtar::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        ressam.setOpacity(0.5);
    const QRectF iz(2, (height() - 26) / 2.0, width() - 4, 26);
    ressam.setPen(Qt::NoPen);
    ressam.setBrush(kfRenk(deger_ ? KfPalet::basari : KfPalet::cizgi));
    ressam.drawRoundedRect(iz, 13, 13);
    const qreal cap = 20;
    // In the 52 × 44 box the track spans x 2 to 50, so the 20 px thumb starts at 27 when on and at
    // 5 when off, 3 px from the track's end either way.
    const qreal x = deger_ ? iz.right() - 3 - cap : iz.left() + 3;
    ressam.setBrush(kfRenk(KfPalet::beyaz));
    ressam.drawEllipse(QRectF(x, iz.center().y() - cap / 2, cap, cap));
}

// ---- KfOnayKutusu ----

namespace {

// Draws the box from the stored optional and not from QAbstractButton's checked state. The whole
// 44 × 44 area takes clicks although the visible square is only 18 wide, centred by 13 on each
// side.
class OnayKutusuKare : public QAbstractButton {
public:
    OnayKutusuKare(std::optional<bool> deger, bool etkin, QWidget *ust)
        : QAbstractButton(ust), deger_(deger) {
        setFixedSize(44, 44);
        setEnabled(etkin);
        setCursor(etkin ? Qt::PointingHandCursor : Qt::ArrowCursor);
        setObjectName(QStringLiteral("kf-onay-kutusu-kare"));
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        const QRectF kare(13, 13, 18, 18);
        const bool dolu = !deger_ || *deger_;
        ressam.setPen(dolu ? QPen(Qt::NoPen) : QPen(kfRenk(KfPalet::gucluCizgi), 1.6));
        ressam.setBrush(kfRenk(dolu ? KfPalet::marka : KfPalet::beyaz));
        // The unchecked square has a 1.6 border and is inset by half of it, so its outer edge
        // matches the borderless filled one.
        ressam.drawRoundedRect(dolu ? kare : kare.adjusted(0.8, 0.8, -0.8, -0.8), 4, 4);
        if (!deger_)
            ikonCiz(ressam, kare, Ikon{0xF068}, 10, kfRenk(KfPalet::beyaz)); // undetermined: a dash
        else if (*deger_)
            ikonCiz(ressam, kare, Ikon{0xF00C}, 11, kfRenk(KfPalet::beyaz));
    }

private:
    std::optional<bool> deger_;
};

class OnayEtiketi : public QLabel {
public:
    OnayEtiketi(const QString &metin, std::function<void()> tikla, QWidget *ust)
        : QLabel(metin, ust), tikla_(std::move(tikla)) {
        // Plain text keeps a label containing "<" or "&lt;" from being read as rich text.
        setTextFormat(Qt::PlainText);
        setFont(dpxYazi(14));
        QPalette p = palette();
        p.setColor(QPalette::WindowText, kfRenk(KfPalet::murekkep));
        setPalette(p);
        setCursor(tikla_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
        setObjectName(QStringLiteral("kf-onay-kutusu-etiket"));
    }

protected:
    void mouseReleaseEvent(QMouseEvent *olay) override {
        // The release must fall inside the label, so pressing and then dragging off it cancels the
        // click.
        if (tikla_ && olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint())) {
            const auto tikla = tikla_;
            tikla();
        }
        QLabel::mouseReleaseEvent(olay);
    }

private:
    std::function<void()> tikla_;
};

} // namespace

KfOnayKutusu::KfOnayKutusu(Ayar ayar, QWidget *ust) : QWidget(ust), ayar_(std::move(ayar)) {
    auto *d = dpxYatayDuzen(this, 2);
    const bool etkin = bool(ayar_.degisti);
    auto *kare = new OnayKutusuKare(ayar_.deger, etkin, this);
    const std::optional<bool> deger = ayar_.deger;
    const auto degisti = ayar_.degisti;
    QObject::connect(kare, &QAbstractButton::clicked, this, [degisti, deger] {
        // Checked and undetermined both go to unchecked: a three-state box would show
        // undetermined next, which is reported as false.
        if (degisti)
            degisti(deger == false);
    });
    kutu_ = kare;
    d->addWidget(kare);
    if (!ayar_.etiket.isEmpty()) {
        std::function<void()> tikla;
        if (etkin)
            tikla = [degisti, deger] {
                // An empty optional equals neither true nor false, so the two expressions part
                // ways there: the square's deger == false reports false, while this one reports
                // true. No check of degisti is needed because this lambda exists only when there
                // is one.
                degisti(!(deger == true));
            };
        etiket_ = new OnayEtiketi(ayar_.etiket, std::move(tikla), this);
        d->addWidget(etiket_, 1);
    }
    setCursor(etkin ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// ---- AdetTus ----

AdetTus::AdetTus(Ikon simge, QRgb renk, int boyut, std::function<void()> eylem, QWidget *ust)
    : QAbstractButton(ust), simge_(simge), renk_(renk), boyut_(boyut), eylem_(std::move(eylem)) {
    setFixedSize(boyut_, boyut_);
    setEnabled(etkin());
    setCursor(etkin() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Without focus of its own, a tap on the key leaves the keyboard focus where it was, for
    // instance in a text input.
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (eylem_) {
            const auto eylem = eylem_;
            eylem();
        }
    });
}

QRgb AdetTus::cizimRengi() const {
    return etkin() ? renk_ : KfPalet::saydamlik(KfPalet::silik, 128);
}

void AdetTus::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    // The step at 56 is the same as in DegerYazisi, so icon and number grow together.
    ikonCiz(ressam, QRectF(rect()), simge_, boyut_ >= 56 ? 18 : 15, kfRenk(cizimRengi()));
}

// ---- KfAdetSecici ----

namespace {

class DegerYazisi : public QWidget {
public:
    DegerYazisi(QString metin, int boyut, QWidget *ust) : QWidget(ust), metin_(std::move(metin)) {
        yazi_ = dpxYazi(boyut >= 56 ? 18 : 15, QFont::Bold);
        // The width is at least 0.8 of the height, 36 for 44 after rounding up, so short values
        // keep one width; longer text widens the box to its own width plus 8.
        const qreal g = std::max<qreal>(0.8 * boyut, QFontMetricsF(yazi_).horizontalAdvance(metin_) + 8);
        setFixedSize(qCeil(g), boyut);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    const QString &metin() const { return metin_; }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter ressam(this);
        ressam.setFont(yazi_);
        ressam.setPen(kfRenk(KfPalet::murekkep));
        ressam.drawText(QRectF(rect()), Qt::AlignCenter, metin_);
    }

private:
    QString metin_;
    QFont yazi_;
};

} // namespace

QString KfAdetSecici::degerMetni(double deger) {
    if (deger == std::round(deger))
        return QString::number(qint64(std::round(deger)));
    // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 shows as 0,3. Whole values
    // took the integer path above and carry no separator.
    QString t = QString::number(deger, 'g', 15);
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

KfAdetSecici::KfAdetSecici(Ayar ayar, QWidget *ust) : QWidget(ust) {
    std::function<void()> eksi = ayar.eksi;
    // A given minus action wins. Otherwise, with enAz 1, a value of 3 yields an action reporting
    // 2, while a value of 1 leaves eksi empty and so disables the key.
    if (!eksi && ayar.degisti && ayar.deger > ayar.enAz) {
        const auto degisti = ayar.degisti;
        const double deger = ayar.deger;
        eksi = [degisti, deger] {
            degisti(deger - 1);
        };
    }
    std::function<void()> arti = ayar.arti;
    if (!arti && ayar.degisti) {
        const auto degisti = ayar.degisti;
        const double deger = ayar.deger;
        // The value is captured as a copy because ayar ends with the constructor. Each click
        // therefore reports the same number, 4 for a stepper built with 3, until a new stepper
        // replaces it.
        arti = [degisti, deger] {
            degisti(deger + 1);
        };
    }
    // This switches the icon and colour, not the action: at value 1 with enAz 1 the trash can
    // works only if the caller supplied eksi.
    const bool cop = ayar.silBirde && ayar.deger <= 1;
    auto *d = dpxYatayDuzen(this, 0);
    eksi_ = new AdetTus(cop ? Ikon{0xF2ED} : Ikon{0xF068}, cop ? KfPalet::tehlike : KfPalet::murekkep,
                        ayar.boyut, std::move(eksi), this);
    eksi_->setObjectName(ayar.eksiAnahtari);
    arti_ = new AdetTus(Ikon{0x2B}, KfPalet::murekkep, ayar.boyut, std::move(arti), this);
    arti_->setObjectName(ayar.artiAnahtari);
    deger_ = new DegerYazisi(degerMetni(ayar.deger), ayar.boyut, this);
    d->addWidget(eksi_);
    d->addWidget(deger_);
    d->addWidget(arti_);
    setFixedHeight(ayar.boyut);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QString KfAdetSecici::metin() const {
    // The cast holds because the constructor stores a DegerYazisi in deger_.
    return static_cast<DegerYazisi *>(deger_)->metin();
}

// The stepper paints the shared box beneath its children; the keys and the value draw only their
// icon or text and let it show through.
void KfAdetSecici::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setPen(QPen(kfRenk(KfPalet::cizgi), 1));
    ressam.setBrush(kfRenk(KfPalet::beyaz));
    ressam.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
}

// ---- KfPara ----

KfPara::KfPara(double tutar, QFont yazi, std::optional<QRgb> renk, QWidget *ust)
    : QWidget(ust), tutar_(tutar), yazi_(std::move(yazi)), renk_(renk.value_or(KfPalet::murekkep)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Clicks pass through the amount to the widget beneath it, so it can sit on a clickable
    // surface.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QString KfPara::metin() const {
    return kfPara(tutar_);
}

QSize KfPara::sizeHint() const {
    const QFontMetricsF fm(yazi_);
    // Measures the same metin() that paintEvent draws. The fixed size policy holds the widget to
    // this width, and the extra pixel guards against clipping the last digit.
    return QSize(qCeil(fm.horizontalAdvance(metin())) + 1, qCeil(fm.height()));
}

void KfPara::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setFont(yazi_);
    ressam.setPen(kfRenk(renk_));
    ressam.drawText(QRectF(rect()), Qt::AlignLeft | Qt::AlignVCenter, metin());
}

} // namespace tarvix
