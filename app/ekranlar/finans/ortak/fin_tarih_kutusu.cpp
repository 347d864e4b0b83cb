/*
 * Shows an optional date in a hand-painted field and opens a date picker on a click or key. ac()
 * collects the first day, the range and the pick callback, and the coroutine secimiAc() waits for
 * the answer. A pick goes through tarihAyarla() to the caller's action, and goster() brings text,
 * colour and cross in line with the stored date. acik_ spans the whole wait, so one box has at
 * most one picker open.
 */
#include "app/ekranlar/finans/ortak/fin_tarih_kutusu.h"

#include "app/core/tema.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kapat_dugmesi.h"
#include "app/kit/dpx_tarih_sor.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <qcoro/qcorotask.h>

namespace tarvix {

namespace {

constexpr int kYukseklik = 34;

// The parameters are values because the coroutine outlives the call that started it. The box is
// held weakly, as its form may be torn down while the picker is open.
QCoro::Task<> secimiAc(QPointer<FinTarihKutusu> kutu, QString baslik, QDate baslangic,
                       std::function<void(const QDate &)> sec, std::pair<QDate, QDate> aralik) {
    DpxTarihSorusu soru;
    soru.baslangic = baslangic;
    soru.enAz = aralik.first;
    soru.enFazla = aralik.second;
    soru.yardim = std::move(baslik);
    soru.takvimAdi = QStringLiteral("fin-takvim");
    soru.pencereAdi = QStringLiteral("fin-tarih-penceresi");
    QWidget *baglam = kutu ? kutu->window() : nullptr;
    const std::optional<QDate> secilen = co_await dpxTarihSor(baglam, std::move(soru));
    // A cancelled picker gives no date, and a box deleted during the wait drops the pick; in both
    // cases the action does not run.
    if (!kutu || !secilen || !sec)
        co_return;
    sec(*secilen);
}

} // namespace

// Only the year of bugun counts, so the range covers whole calendar years: the year 2000 gives
// 1985 through 2010.
std::pair<QDate, QDate> FinTarihKutusu::aralik(const QDate &bugun) {
    return {QDate(bugun.year() - 15, 1, 1), QDate(bugun.year() + 10, 12, 31)};
}

FinTarihKutusu::FinTarihKutusu(Ayar ayar, QWidget *ust) : QWidget(ust), ayar_(std::move(ayar)) {
    setFixedHeight(kYukseklik);
    setMinimumWidth(132);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    auto *dizi = dpxYatayDuzen(this, 6, {10, 0, 6, 0});
    dizi->addWidget(
        new IkonEtiketi(Ikon{0xf133, IkonStili::Cizgi}, 12, QColor::fromRgba(Tema::Palet::gri400), this));
    metin_ = new QLabel(this);
    metin_->setFont(dpxYazi(12.5));
    dizi->addWidget(metin_, 1);
    temizle_ = new DpxKapatDugmesi({.ipucu = QStringLiteral("Temizle")}, this);
    temizle_->setFixedSize(18, 18);
    connect(temizle_, &QAbstractButton::clicked, this, [this] {
        if (ayar_.temizle) {
            // The copy survives if the action rebuilds the form and deletes this box. The box does
            // not clear its own date: it goes on showing it until tarihAyarla() is called.
            const std::function<void()> temizle = ayar_.temizle;
            temizle();
        }
    });
    dizi->addWidget(temizle_);
    goster();
}

void FinTarihKutusu::tarihAyarla(std::optional<QDate> tarih) {
    ayar_.tarih = tarih;
    goster();
}

QString FinTarihKutusu::gorunenMetin() const {
    // An invalid date is treated as no date, the same test goster() and ac() use.
    return ayar_.tarih && ayar_.tarih->isValid() ? ayar_.tarih->toString(QStringLiteral("dd.MM.yyyy"))
                                                 : ayar_.yerTutucu;
}

void FinTarihKutusu::goster() {
    const bool var = ayar_.tarih && ayar_.tarih->isValid();
    metin_->setText(gorunenMetin());
    // Disabled, it reads as the kit's disabled fields: grey fill, faded text.
    metin_->setStyleSheet(QStringLiteral("QLabel { color: %1; } QLabel:disabled { color: %2; }")
                              .arg(Tema::stilRengi(var ? Tema::Palet::gri800 : Tema::alanIpucu),
                                   Tema::stilRengi(Tema::Palet::gri400)));
    // The cross needs both a date to clear and an action to clear it with.
    temizle_->setVisible(var && static_cast<bool>(ayar_.temizle));
}

// May return while the picker is still open; the result arrives later through the callback. Calls
// made in the meantime do nothing.
void FinTarihKutusu::ac() {
    if (acik_)
        return;
    acik_ = true;
    // One reading of the clock for the picker's first day and its range.
    const QDate bugun = QDate::currentDate();
    const QDate baslangic = ayar_.tarih && ayar_.tarih->isValid() ? *ayar_.tarih : bugun;
    QPointer<FinTarihKutusu> ben(this);
    // The box draws the picked day itself before the pick action runs: a caller that only
    // stores the day (or rebuilds its form from it) still shows what was picked.
    auto sec = [ben, f = ayar_.sec](const QDate &g) {
        if (ben)
            ben->tarihAyarla(g);
        if (f)
            f(g);
    };
    // A range from the settings wins over the default. The class name is needed in the call
    // because the local variable aralik already hides the method there.
    const std::pair<QDate, QDate> aralik = ayar_.aralik.value_or(FinTarihKutusu::aralik(bugun));
    // acik_ is cleared once the picker has closed, whatever it answered.
    secimiAc(ben, ayar_.baslik, baslangic, std::move(sec), aralik).then([ben] {
        if (ben)
            ben->acik_ = false;
    });
}

void FinTarihKutusu::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgba(hasFocus() ? Tema::birincil : Tema::alanKenari), 1));
    p.setBrush(QColor::fromRgba(isEnabled() ? Tema::Palet::beyaz : Tema::Palet::gri100));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

void FinTarihKutusu::mouseReleaseEvent(QMouseEvent *olay) {
    // A release outside the box opens nothing, so dragging away cancels the click.
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()))
        ac();
}

void FinTarihKutusu::keyPressEvent(QKeyEvent *olay) {
    if (olay->key() == Qt::Key_Space || olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter) {
        ac();
        return;
    }
    // Keys that do not open the picker keep their default handling and can reach the parent.
    QWidget::keyPressEvent(olay);
}

} // namespace tarvix
