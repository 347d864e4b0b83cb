/*
 * Builds a date field from a pick button and an optional clear button, and keeps both in step with
 * the day its owner hands in. It stores no date of its own: a click just runs the owner's action,
 * and the shown day changes when the owner calls gunAyarla.
 */
#include "app/ekranlar/dijital/odeme/dj_tarih_kutusu.h"

#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"

#include <QHBoxLayout>

namespace tarvix {

DjTarihKutusu::DjTarihKutusu(QString bosMetin, std::function<void()> sec, std::function<void()> temizle,
                             QWidget *ust)
    : QWidget(ust), bosMetin_(std::move(bosMetin)) {
    auto *s = dpxYatayDuzen(this, 6);
    // Read before sec is moved into the button below, since a moved-from function can no longer
    // tell whether one was given.
    const bool secilebilir = bool(sec);
    dugme_ = new DpxDugme({.etiket = bosMetin_, .simge = Ikon{0xf073}, .eylem = std::move(sec)}, this);
    dugme_->setFixedHeight(38);
    dugme_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    dugme_->setEnabled(secilebilir);
    s->addWidget(dugme_, 1);
    // Without a clear action temizle_ stays null, which is why the setters test it.
    if (temizle) {
        temizle_ = new DpxDugme({.simge = Ikon{0xf00d},
                                 .eylem = std::move(temizle),
                                 .ipucu = QStringLiteral("Temizle"),
                                 .ic = {8, 6, 8, 6}},
                                this);
        temizle_->setObjectName(QStringLiteral("tarihTemizle"));
        temizle_->hide();
        s->addWidget(temizle_);
    }
}

void DjTarihKutusu::gunAyarla(const std::optional<QDate> &gun) {
    dugme_->setEtiket(gun ? gun->toString(QStringLiteral("dd.MM.yyyy")) : bosMetin_);
    if (temizle_)
        temizle_->setVisible(gun.has_value());
}

void DjTarihKutusu::etkinAyarla(bool etkin) {
    dugme_->setEnabled(etkin);
    if (temizle_)
        temizle_->setEnabled(etkin);
}

QString DjTarihKutusu::metin() const {
    return dugme_->etiket();
}

} // namespace tarvix
