/*
 * Builds one of three empty-state layouts, chosen once in the constructor from the icon and the
 * title. Each builder sets metin_, which metin() and ayarla rely on, and takes over the caller's
 * action widgets. Only simgeliKur sets simge_, so a later icon change reaches that form alone.
 */
#include "dpx_bos.h"

#include "app/core/tema.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tarvix {

DpxBos::DpxBos(Ayar ayar, QWidget *ust) : QWidget(ust), baslik_(ayar.baslik) {
    // The icon is tested first: a title given without one still leads to the single line, which
    // does not draw the title, though baslik() returns it.
    if (ayar.simge.bos())
        satirKur(ayar);
    else if (!ayar.baslik.isEmpty())
        baslikliKur(ayar);
    else
        simgeliKur(ayar);
}

// The title stays empty, so this gives the pale icon block, or the single line when the icon is
// empty.
DpxBos::DpxBos(Ikon simge, const QString &metin, QWidget *ust)
    : DpxBos(Ayar{.simge = simge, .metin = metin}, ust) {}

void DpxBos::simgeliKur(const Ayar &ayar) {
    simge_ = new IkonEtiketi(ayar.simge, 26, QColor(Tema::Palet::gri300), this);
    metin_ = new QLabel(ayar.metin, this);
    metin_->setTextFormat(Qt::PlainText);
    auto *dizi = dpxDikeyDuzen(this, 0, {16, 40, 16, 40});
    dizi->addWidget(simge_, 0, Qt::AlignHCenter);
    dizi->addSpacing(6);
    metin_->setFont(dpxYazi(13.12));
    metin_->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(Tema::Palet::gri400)));
    metin_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    metin_->setWordWrap(true);
    metin_->setTextFormat(Qt::PlainText);
    dizi->addWidget(metin_);
    for (QWidget *e : ayar.eylemler) {
        // From here this widget owns the action and deletes it with itself, so the list must hold
        // no null pointers.
        e->setParent(this);
        dizi->addWidget(e, 0, Qt::AlignHCenter);
    }
}

void DpxBos::baslikliKur(const Ayar &ayar) {
    auto *dizi = dpxDikeyDuzen(this, 8, {24, 40, 24, 40});
    // Centred by each item, not by aligning the layout: an aligned layout gives its items only
    // their size hints, so the wrapped text got the narrow width of its own hint and less height
    // than its lines need, and a short place drew the title over the icon.
    auto *simge = new QLabel(tarvix::ikon(ayar.simge.kod), this);
    // This label is local and not kept in simge_, so ayarla changes the text of this form but not
    // its icon.
    simge->setFont(ikonYaziTipi(ayar.simge.stil, 22));
    simge->setAlignment(Qt::AlignCenter);
    simge->setFixedSize(56, 56);
    // The radius is half the fixed side of 56, which turns the square background into a circle.
    simge->setStyleSheet(
        QStringLiteral("background:%1;color:%2;border-radius:28px;")
            .arg(Tema::stilRengi(Tema::Palet::gri100), Tema::stilRengi(Tema::Palet::gri400)));
    dizi->addWidget(simge, 0, Qt::AlignHCenter);
    auto *baslik = dpxPikselEtiketi(ayar.baslik, 16, QFont::Bold, Tema::Palet::gri900, this);
    baslik->setAlignment(Qt::AlignCenter);
    dizi->addWidget(baslik);
    metin_ = dpxPikselEtiketi(ayar.metin, 13, QFont::Normal, Tema::Palet::gri500, this);
    metin_->setAlignment(Qt::AlignCenter);
    metin_->setWordWrap(true);
    dizi->addWidget(metin_);
    for (QWidget *e : ayar.eylemler) {
        e->setParent(this);
        dizi->addWidget(e, 0, Qt::AlignHCenter);
    }
}

void DpxBos::satirKur(const Ayar &ayar) {
    auto *dizi = dpxYatayDuzen(this, 8, {18, 18, 18, 18});
    metin_ = new QLabel(ayar.metin, this);
    metin_->setTextFormat(Qt::PlainText);
    metin_->setFont(dpxYazi(13));
    QPalette p = metin_->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgba(Tema::Palet::gri500));
    metin_->setPalette(p);
    metin_->setWordWrap(true);
    metin_->setObjectName(QStringLiteral("dpx-bos-metin"));
    // The stretch gives the spare width to the text and pushes the actions to the end of the row.
    dizi->addWidget(metin_, 1);
    for (QWidget *e : ayar.eylemler) {
        e->setParent(this);
        dizi->addWidget(e);
    }
}

QString DpxBos::metin() const {
    return metin_->text();
}

void DpxBos::ayarla(Ikon simge, const QString &metin) {
    // Null in the titled and single-line forms. The layout is not chosen again here: an icon
    // passed to a single line does not turn it into the icon block.
    if (simge_)
        simge_->simgeAyarla(simge);
    metin_->setText(metin);
}

} // namespace tarvix
