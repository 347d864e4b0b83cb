#include "app/kit/dpx_menu_ogesi.h"

#include "app/core/tema.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QFontMetricsF>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QWidgetAction>

#include <cmath>

namespace tarvix {

namespace {

constexpr int kYatayDolgu = 16; // the style sheet's padding of a plain entry
constexpr int kSimgeYuvasi = 18;
constexpr int kSimgeAraligi = 10;
constexpr qreal kSimgeBoyu = 12;

// The row of one entry. Mouse events go through to the menu, which hovers and triggers it as it
// does its plain entries; the row only draws, the hover tint while its action is the menu's
// active one (the menu repaints the old and the new active row when that changes).
class MenuSatiri : public QWidget {
public:
    MenuSatiri(QMenu *menu, DpxMenuOgesiAyari ayar)
        : QWidget(menu), menu_(menu), ayar_(std::move(ayar)),
          yazi_(dpxYazi(Tema::menuYaziBoyu, ayar_.kalin ? QFont::DemiBold : QFont::Normal)) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setFixedHeight(ayar_.yukseklik);
    }

    void eylemAyarla(QAction *eylem) { eylem_ = eylem; }

    QSize sizeHint() const override {
        const qreal metin = QFontMetricsF(yazi_).horizontalAdvance(ayar_.etiket);
        return {int(std::ceil(2 * kYatayDolgu + kSimgeYuvasi + kSimgeAraligi + metin)), ayar_.yukseklik};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (menu_ && eylem_ && menu_->activeAction() == eylem_)
            p.fillRect(rect(), QColor::fromRgba(Tema::saydam(Tema::metin, 0x14)));
        const QColor yazi = ayar_.renk.isValid() ? ayar_.renk : QColor::fromRgba(Tema::metin);
        const QColor simge = ayar_.simgeRengi.isValid() ? ayar_.simgeRengi
                             : ayar_.renk.isValid()     ? ayar_.renk
                                                        : QColor(Tema::Palet::gri500);
        if (!ayar_.simge.bos())
            ikonCiz(p, QRectF(kYatayDolgu, (height() - kSimgeYuvasi) / 2.0, kSimgeYuvasi, kSimgeYuvasi),
                    ayar_.simge, kSimgeBoyu, simge);
        p.setFont(yazi_);
        p.setPen(yazi);
        const qreal x = kYatayDolgu + kSimgeYuvasi + kSimgeAraligi;
        p.drawText(QRectF(x, 0, width() - x - kYatayDolgu, height()), Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetricsF(yazi_).elidedText(ayar_.etiket, Qt::ElideRight, width() - x - kYatayDolgu));
    }

private:
    QPointer<QMenu> menu_;
    QPointer<QAction> eylem_;
    DpxMenuOgesiAyari ayar_;
    QFont yazi_;
};

} // namespace

QAction *dpxMenuOgesiEkle(QMenu *menu, const DpxMenuOgesiAyari &ayar) {
    auto *satir = new MenuSatiri(menu, ayar);
    auto *eylem = new QWidgetAction(menu);
    eylem->setDefaultWidget(satir);
    eylem->setText(ayar.etiket);
    eylem->setData(ayar.veri);
    satir->eylemAyarla(eylem);
    menu->addAction(eylem);
    return eylem;
}

} // namespace tarvix
