/*
 * A date field that shows its day or a hint, opens the date picker on a click and can be emptied
 * by a small button. The value lives in deger_, and guncelle brings the text, colours, button and
 * cursor in line after each change. Picking and clearing report through degisti_; setDeger changes
 * the field silently.
 */
#include "app/ekranlar/personel/personel_tarih_alani.h"

#include "app/core/tema.h"
#include "app/ekranlar/personel/organizasyon_ortak.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_tarih_sor.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolButton>

namespace tarvix {

namespace {

constexpr Ikon kTakvim{0xF133, IkonStili::Cizgi};

// The parameters are by value so that they live in the coroutine's frame while the picker is open.
// The field may be destroyed meanwhile; the QPointer is then null and bitti, which holds the bare
// field pointer, is not called.
QCoro::Task<> tarihSor(QPointer<PrTarihAlani> alan, DpxTarihSorusu soru,
                       std::function<void(std::optional<QDate>)> bitti) {
    QCoro::Task<std::optional<QDate>> gorev = dpxTarihSor(alan, std::move(soru));
    const std::optional<QDate> secilen = co_await std::move(gorev);
    if (alan)
        bitti(secilen);
}

} // namespace

PrTarihAlani::PrTarihAlani(std::optional<QDate> deger, QString ipucu, Degisti degisti, bool temizlenebilir,
                           bool saltOkunur, QWidget *ust)
    : QWidget(ust), deger_(std::move(deger)), ipucu_(std::move(ipucu)), degisti_(std::move(degisti)),
      temizlenebilir_(temizlenebilir), saltOkunur_(saltOkunur), bugun_([] { return QDate::currentDate(); }) {
    setMinimumHeight(36);
    auto *d = dpxYatayDuzen(this, 6, {12, 0, 6, 0});
    auto *simge = new QLabel(QString::fromUcs4(&kTakvim.kod, 1), this);
    simge->setFont(ikonYaziTipi(kTakvim.stil, 12));
    simge->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri500)));
    d->addWidget(simge);
    metin_ = new QLabel(this);
    metin_->setObjectName(QStringLiteral("pr-tarih-metni"));
    d->addWidget(metin_, 1);
    temizle_ = qobject_cast<QToolButton *>(prIkonDugme(
        kOrgCarpi, QStringLiteral("Temizle"),
        [this] {
            if (saltOkunur_)
                return;
            // The field is brought up to date before the callback, so a listener that reads it
            // finds the new state.
            deger_.reset();
            guncelle();
            if (degisti_)
                degisti_(std::nullopt);
        },
        0, this));
    d->addWidget(temizle_);
    // Must come last: it uses both the label and the clear button.
    guncelle();
}

void PrTarihAlani::setDeger(std::optional<QDate> deger) {
    deger_ = std::move(deger);
    guncelle();
}

void PrTarihAlani::setSaltOkunur(bool saltOkunur) {
    saltOkunur_ = saltOkunur;
    guncelle();
}

QString PrTarihAlani::metin() const {
    return deger_ ? deger_->toString(QStringLiteral("dd.MM.yyyy")) : ipucu_;
}

void PrTarihAlani::guncelle() {
    metin_->setText(metin());
    metin_->setStyleSheet(QStringLiteral("color: %1;")
                              .arg(Tema::stilRengi(deger_ ? Tema::Palet::gri800 : Tema::Palet::gri400)));
    // The button shows only when there is a date to clear, clearing is allowed and the field can
    // be edited.
    temizle_->setVisible(deger_ && temizlenebilir_ && !saltOkunur_);
    setCursor(saltOkunur_ ? Qt::ArrowCursor : Qt::PointingHandCursor);
    update();
}

void PrTarihAlani::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(Tema::Palet::gri200));
    p.setBrush(QColor(saltOkunur_ ? Tema::Palet::gri100 : Tema::Palet::beyaz));
    // The half-pixel inset centres the one-pixel pen on the edge pixels, so the border is neither
    // blurred nor cut off.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

void PrTarihAlani::mouseReleaseEvent(QMouseEvent *olay) {
    // The widget pressed receives the release even when the pointer has left it, so letting go
    // outside the field cancels the click.
    if (olay->button() == Qt::LeftButton && !saltOkunur_ && rect().contains(olay->position().toPoint()))
        sec();
    QWidget::mouseReleaseEvent(olay);
}

void PrTarihAlani::sec() {
    // One picker at a time, however often the field is clicked while it opens.
    if (aciliyor_)
        return;
    aciliyor_ = true;
    const int yil = bugun_().year();
    DpxTarihSorusu soru;
    soru.baslangic = deger_ ? *deger_ : bugun_();
    // In 2024 the choice runs from 01.01.1964 to 31.12.2029.
    soru.enAz = QDate(yil - 60, 1, 1);
    soru.enFazla = QDate(yil + 5, 12, 31);
    tarihSor(this, std::move(soru), [this](std::optional<QDate> secilen) {
        // Cleared before the empty answer is looked at, or a dismissed picker would keep the field
        // from opening again. Without a date the old value stays and nothing is reported.
        aciliyor_ = false;
        if (!secilen)
            return;
        deger_ = secilen;
        guncelle();
        if (degisti_)
            degisti_(secilen);
    });
}

} // namespace tarvix
