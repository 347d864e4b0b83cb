/*
 * Draws the date field and runs its picker. A click, Space, Return or Enter leads to sec, which
 * opens the picker in the coroutine secimiAc; the picked day and the clear cross both end in
 * bildir, which calls the owner's degisti. The field does not store the new value itself: the
 * owner hands it back through degerAyarla, and until then the old date stays on show. acik_ keeps
 * a second picker from opening over the first.
 */
#include "app/ekranlar/teklif/tkl_tarih_alani.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/teklif/tkl_okuyucular.h"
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

// The arguments are taken by value because the coroutine lives on past sec's stack frame, and the
// field as a QPointer because it may be destroyed while the picker is open.
QCoro::Task<> secimiAc(QPointer<TklTarihAlani> alan, QDate baslangic, std::pair<QDate, QDate> aralik,
                       std::function<void(const QString &)> sec) {
    DpxTarihSorusu soru;
    soru.baslangic = baslangic;
    soru.enAz = aralik.first;
    soru.enFazla = aralik.second;
    soru.takvimAdi = QStringLiteral("tkl-takvim");
    soru.pencereAdi = QStringLiteral("tkl-tarih-penceresi");
    QWidget *baglam = alan ? alan->window() : nullptr;
    const std::optional<QDate> secilen = co_await dpxTarihSor(baglam, std::move(soru));
    if (!alan || !secilen || !sec)
        co_return;
    sec(tklGun(*secilen));
}

} // namespace

std::pair<QDate, QDate> TklTarihAlani::aralik(const QDate &bugun) {
    // For a day in 2025 this gives 1 January 2015 to 1 January 2035, so the last year offers its
    // first day alone.
    return {QDate(bugun.year() - 10, 1, 1), QDate(bugun.year() + 10, 1, 1)};
}

TklTarihAlani::TklTarihAlani(Ayar ayar, QWidget *ust) : QWidget(ust), ayar_(std::move(ayar)) {
    setFixedHeight(38);
    setMinimumWidth(120);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The tab order passes a read-only field by; sec refuses it as well.
    setFocusPolicy(ayar_.saltOkunur ? Qt::NoFocus : Qt::TabFocus);
    if (!ayar_.saltOkunur)
        setCursor(Qt::PointingHandCursor);
    auto *dizi = dpxYatayDuzen(this, 6, {10, 0, 6, 0});
    dizi->addWidget(
        new IkonEtiketi(Ikon{0xf133, IkonStili::Cizgi}, 12, QColor::fromRgba(Tema::Palet::gri400), this));
    metin_ = dpxDuzEtiket(QString(), this);
    metin_->setFont(dpxYazi(12.5));
    // Lets the label shrink below its text's width, so a long hint does not hold the field wide.
    metin_->setMinimumWidth(10);
    dizi->addWidget(metin_, 1);
    temizle_ = new DpxKapatDugmesi({.ipucu = QStringLiteral("Temizle")}, this);
    temizle_->setObjectName(QStringLiteral("tkl-tarih-temizle"));
    temizle_->setFixedSize(18, 18);
    connect(temizle_, &QAbstractButton::clicked, this, [this] { bildir(QString()); });
    dizi->addWidget(temizle_);
    goster();
}

void TklTarihAlani::degerAyarla(const QString &deger) {
    ayar_.deger = deger;
    goster();
}

QString TklTarihAlani::gorunenMetin() const {
    // A stored text that does not parse as a date shows the hint, as an empty one does.
    return crTarihOku(ayar_.deger) ? tklTarih(ayar_.deger) : ayar_.ipucu;
}

void TklTarihAlani::goster() {
    const bool var = crTarihOku(ayar_.deger).has_value();
    metin_->setText(metin_->fontMetrics().elidedText(gorunenMetin(), Qt::ElideRight, 400));
    metin_->setStyleSheet(
        QStringLiteral("color: %1;").arg(Tema::stilRengi(var ? Tema::Palet::gri800 : Tema::alanIpucu)));
    temizle_->setVisible(var && ayar_.temizlenebilir && !ayar_.saltOkunur);
}

void TklTarihAlani::bildir(const QString &deger) {
    if (ayar_.degisti) {
        // Called through a copy: the handler may destroy this field, and ayar_ with it, while the
        // function is still running.
        const std::function<void(const QString &)> f = ayar_.degisti;
        f(deger);
    }
}

void TklTarihAlani::sec() {
    if (acik_ || ayar_.saltOkunur)
        return;
    acik_ = true;
    const QDate bugun = QDate::currentDate();
    const std::optional<QDateTime> simdi = crTarihOku(ayar_.deger);
    const QDate baslangic = simdi ? simdi->date() : bugun;
    QPointer<TklTarihAlani> ben(this);
    auto sec = [ben](const QString &g) {
        if (ben)
            ben->bildir(g);
    };
    // Runs after a choice and after a cancel alike, so the field can be opened again; a field
    // destroyed meanwhile is not touched.
    secimiAc(ben, baslangic, aralik(bugun), std::move(sec)).then([ben] {
        if (ben)
            ben->acik_ = false;
    });
}

void TklTarihAlani::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgba(hasFocus() ? Tema::birincil : Tema::alanKenari), 1));
    p.setBrush(QColor::fromRgba(ayar_.saltOkunur ? Tema::Palet::gri50 : Tema::Palet::beyaz));
    // The half-pixel inset puts the 1 px border on pixel centres and keeps it inside the widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}

void TklTarihAlani::mouseReleaseEvent(QMouseEvent *olay) {
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()))
        sec();
}

void TklTarihAlani::keyPressEvent(QKeyEvent *olay) {
    if (olay->key() == Qt::Key_Space || olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter) {
        sec();
        return;
    }
    QWidget::keyPressEvent(olay);
}

} // namespace tarvix
