/*
 * Builds the small form pieces of the settings screens: a locked value, a label, a password input
 * with an eye button, an error box, a date field and a multi-line text with a counter. The date
 * field is painted by hand, and both the picker and its clear button change it through sec, which
 * updates the field and then tells the owner. The multi-line text passes through say on each
 * change, which enforces the length limit and refreshes the counter. The colours come from the
 * Tema palette.
 */
#include "app/ekranlar/ayarlar/ekran/ay_parcalar.h"

#include "app/core/tema.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_tarih_sor.h"
#include "app/kit/ikon_etiketi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

constexpr Ikon kKilit{0xf023};
constexpr Ikon kGoz{0xf06e};
constexpr Ikon kGozKapali{0xf070};
constexpr Ikon kTakvim{0xf133};
constexpr Ikon kCarpi{0xf00d};

// Asks for a date and hands the answer to the field. The picker offers 1 January a hundred years
// back to 31 December five years ahead: in 2030 that is 1930 to 2035. It opens on the field's
// date, or on today when there is none; closing it without a choice leaves the field as it was.
QCoro::Task<> tarihSor(QPointer<AyTarihAlani> alan) {
    const int yil = QDate::currentDate().year();
    const QDate baslangic = alan->tarih().value_or(QDate::currentDate());
    const QDate enAz(yil - 100, 1, 1);
    const QDate enFazla(yil + 5, 12, 31);
    const std::optional<QDate> secilen = co_await dpxTarihSor(alan, baslangic, enAz, enFazla);
    // The field may have been destroyed while the picker was open; the QPointer is then null and
    // the answer is dropped.
    if (alan && secilen)
        alan->sec(*secilen);
}

} // namespace

AyKilitliAlan::AyKilitliAlan(const QString &metin, const QString &neden, QWidget *ust)
    : QWidget(ust), neden_(neden) {
    setObjectName(QStringLiteral("ay-kilitli"));
    // A plain QWidget subclass does not paint a style sheet's background and border without this
    // attribute.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#ay-kilitli { background: %1; border: 1px solid %2; border-radius: 10px; }")
                      .arg(Tema::stilRengi(Tema::Palet::gri100), Tema::stilRengi(Tema::Palet::gri200)));
    setMinimumHeight(38);
    auto *satir = dpxYatayDuzen(this, -1, {12, 0, 10, 0});
    metin_ = new QLabel(metin.isEmpty() ? QStringLiteral("—") : metin, this);
    metin_->setTextFormat(Qt::PlainText);
    metin_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri700)));
    satir->addWidget(metin_, 1);
    auto *kilit = new IkonEtiketi(kKilit, 12, QColor(Tema::Palet::gri500), this);
    kilit->setObjectName(QStringLiteral("ay-kilit"));
    kilit->setToolTip(neden);
    satir->addWidget(kilit);
}

// Returns the text as shown, so a field made with an empty value gives back the dash.
QString AyKilitliAlan::metin() const {
    return metin_->text();
}

// The label is made without a parent: the caller has to put it in a layout or give it one. The
// size is in pixels, and markup in the text is shown literally.
QLabel *ayFormEtiketi(const QString &metin, QRgb renk, qreal boyut, bool kalin) {
    auto *l = new QLabel(metin);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color: %1; font-size: %2px; %3")
                         .arg(Tema::stilRengi(renk))
                         .arg(boyut)
                         .arg(kalin ? QStringLiteral("font-weight: 600;") : QString()));
    return l;
}

// The eye button takes the suffix slot, replacing any sonEk the caller set. It has to exist before
// the input is built from ayar, while its action needs the finished line edit and so is set last.
DpxGirdi *aySifreGirdisi(DpxGirdi::Ayar ayar, QWidget *ust) {
    auto *goster =
        new DpxDugme({.simge = kGoz, .ipucu = QStringLiteral("Göster"), .ic = QMargins(6, 4, 6, 4)});
    goster->setObjectName(QStringLiteral("sifre-goster"));
    ayar.sonEk = goster;
    auto *g = new DpxGirdi(std::move(ayar), ust);
    g->alan()->setEchoMode(QLineEdit::Password);
    g->alan()->setMaxLength(128);
    QLineEdit *alan = g->alan();
    goster->setEylem([alan, goster] {
        // The state before the click: when the text was hidden, it becomes readable and the button
        // now offers to hide it.
        const bool gizli = alan->echoMode() == QLineEdit::Password;
        alan->setEchoMode(gizli ? QLineEdit::Normal : QLineEdit::Password);
        goster->setSimge(gizli ? kGozKapali : kGoz);
        goster->setToolTip(gizli ? QStringLiteral("Gizle") : QStringLiteral("Göster"));
    });
    return g;
}

AyHataKutusu::AyHataKutusu(QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("ay-hata-kutusu"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        QStringLiteral("#ay-hata-kutusu { background: %1; border: 1px solid %2; border-radius: 10px; }")
            .arg(Tema::stilRengi(Tema::Palet::kirmizi50), Tema::stilRengi(Tema::Palet::kirmizi200)));
    auto *satir = dpxYatayDuzen(this, -1, {12, 9, 12, 9});
    satir->addWidget(new IkonEtiketi(Ikon{0xf071}, 12, QColor(Tema::Palet::kirmizi700), this), 0,
                     Qt::AlignTop);
    metin_ = new QLabel(this);
    metin_->setTextFormat(Qt::PlainText);
    metin_->setWordWrap(true);
    metin_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::kirmizi700)));
    satir->addWidget(metin_, 1);
    hide();
}

// The message also decides visibility: an empty one hides the box, so clearing an error needs no
// separate call.
void AyHataKutusu::mesajAyarla(const QString &mesaj) {
    metin_->setText(mesaj);
    setVisible(!mesaj.isEmpty());
}

QString AyHataKutusu::mesaj() const {
    return metin_->text();
}

AyTarihAlani::AyTarihAlani(std::optional<QDate> tarih, std::function<void(std::optional<QDate>)> degisti,
                           QWidget *ust)
    : QWidget(ust), tarih_(tarih), degisti_(std::move(degisti)) {
    setObjectName(QStringLiteral("ay-tarih"));
    setFixedHeight(38);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    auto *satir = dpxYatayDuzen(this, -1, {0, 0, 6, 0});
    satir->addStretch(1);
    temizle_ = new DpxDugme({.simge = kCarpi,
                             .eylem = [this] { sec(std::nullopt); },
                             .ipucu = QStringLiteral("Temizle"),
                             .ic = QMargins(5, 3, 5, 3)},
                            this);
    temizle_->setObjectName(QStringLiteral("ay-tarih-temizle"));
    temizle_->setVisible(tarih_.has_value());
    satir->addWidget(temizle_);
}

// The state, the clear button and the repaint come before the callback, so a listener that reads
// the field back finds the new date. The callback runs even when the same date is chosen again;
// the constructor's initial date does not trigger it.
void AyTarihAlani::sec(std::optional<QDate> tarih) {
    tarih_ = tarih;
    temizle_->setVisible(tarih_.has_value());
    update();
    if (degisti_)
        degisti_(tarih_);
}

void AyTarihAlani::sor() {
    // The returned task is dropped on purpose of flow: a QCoro task starts at once and runs on to
    // its end without being held.
    tarihSor(this);
}

void AyTarihAlani::mousePressEvent(QMouseEvent *olay) {
    if (olay->button() == Qt::LeftButton && isEnabled())
        sor();
}

void AyTarihAlani::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath yol;
    // Half a pixel inward puts the one-pixel pen on whole pixels: at height 38 the path runs from
    // 0.5 to 37.5 and the line fills the first and last rows instead of blurring over two.
    yol.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    p.fillPath(yol, QColor(Tema::Palet::beyaz));
    p.setPen(QColor(hasFocus() ? Tema::Palet::mavi600 : Tema::Palet::gri200));
    p.drawPath(yol);
    const QString metin =
        tarih_ ? tarih_->toString(QStringLiteral("dd.MM.yyyy")) : QStringLiteral("Tarih seçin");
    p.setPen(QColor(tarih_ ? Tema::Palet::gri700 : Tema::Palet::gri400));
    // The 40 pixels on the right keep the text clear of the clear button.
    p.drawText(rect().adjusted(12, 0, -40, 0), Qt::AlignVCenter | Qt::AlignLeft, metin);
}

AyCokSatirGirdi::AyCokSatirGirdi(const QString &metin, QWidget *ust) : QWidget(ust) {
    auto *dizi = dpxDikeyDuzen(this, 2);
    alan_ = new QPlainTextEdit(this);
    alan_->setObjectName(QStringLiteral("ay-cok-satir"));
    alan_->setTabChangesFocus(true);
    alan_->setStyleSheet(
        QStringLiteral("QPlainTextEdit { background: %1; border: 1px solid %2; border-radius: 10px; "
                       "padding: 6px 8px; } QPlainTextEdit:focus { border-color: %3; }")
            .arg(Tema::stilRengi(Tema::Palet::beyaz), Tema::stilRengi(Tema::Palet::gri200),
                 Tema::stilRengi(Tema::Palet::mavi600)));
    const int satir = alan_->fontMetrics().lineSpacing();
    // Between two and five lines tall: with a line spacing of 16 that is 52 to 100 pixels, after
    // which the text scrolls.
    alan_->setMinimumHeight(2 * satir + 20);
    alan_->setMaximumHeight(5 * satir + 20);
    alan_->setPlainText(metin.left(kEnFazla));
    dizi->addWidget(alan_);
    sayac_ = new QLabel(this);
    sayac_->setAlignment(Qt::AlignRight);
    sayac_->setStyleSheet(
        QStringLiteral("color: %1; font-size: 10.5px;").arg(Tema::stilRengi(Tema::Palet::gri400)));
    dizi->addWidget(sayac_);
    connect(alan_, &QPlainTextEdit::textChanged, this, &AyCokSatirGirdi::say);
    // The initial text was set before the signal was connected, so the counter needs this first
    // call.
    say();
}

QString AyCokSatirGirdi::metin() const {
    return alan_->toPlainText();
}

void AyCokSatirGirdi::setMetin(const QString &metin) {
    alan_->setPlainText(metin.left(kEnFazla));
}

void AyCokSatirGirdi::say() {
    const QString m = alan_->toPlainText();
    if (m.size() > kEnFazla) {
        // Past the limit (a paste): the text is cut back, the cursor kept at the end.
        QSignalBlocker b(alan_);
        // Without the blocker this would emit textChanged and enter say again from within itself.
        // Replacing the whole text also resets the undo history.
        alan_->setPlainText(m.left(kEnFazla));
        alan_->moveCursor(QTextCursor::End);
    }
    // m still holds the text from before the cut, so a paste five characters over the limit must
    // be counted as the limit itself. Lengths are in UTF-16 units: an emoji outside the basic
    // plane counts as two.
    sayac_->setText(QStringLiteral("%1 / %2").arg(std::min<qsizetype>(m.size(), kEnFazla)).arg(kEnFazla));
}

} // namespace tarvix
