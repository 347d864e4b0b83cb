/*
 * Assembles the small widgets from shared label, layout and icon helpers and the palette's
 * colours. The functions build a fresh widget for each call. The two frames style themselves and
 * hold their content in a layout of their own. Inner labels are made without a parent and get one
 * when a layout takes them in.
 */
#include "app/ekranlar/eticaret/site_siparis_parcalar.h"

#include "app/core/metin.h"
#include "app/core/tema.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"

#include <QHBoxLayout>
#include <QLabel>

namespace tarvix {

using namespace Tema::Palet;

QLabel *ssEtiket(const QString &metin, int piksel, int agirlik, QRgb renk, QWidget *ust) {
    return dpxPikselEtiketi(metin, piksel, QFont::Weight(agirlik), renk, ust);
}

QWidget *ssRozet(const QString &metin, const QColor &renk, QWidget *ust) {
    auto *l = dpxDuzEtiket(metin, ust);
    QColor zemin = renk;
    // Only the background copy gets the alpha. HexArgb writes it into the style sheet as
    // #AARRGGBB, while the text keeps the opaque colour.
    zemin.setAlphaF(0.10);
    l->setStyleSheet(QStringLiteral("QLabel{background:%1;color:%2;border-radius:9px;padding:2px 9px;"
                                    "font-weight:700;font-size:11px;}")
                         .arg(zemin.name(QColor::HexArgb), renk.name()));
    // Maximum stops a row layout from stretching the pill wider than its text.
    l->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return l;
}

QWidget *ssBaslik(const QString &metin, QWidget *sondaki, QWidget *ust) {
    auto *w = new QWidget(ust);
    auto *d = new QHBoxLayout(w);
    d->setContentsMargins(0, 6, 0, 2);
    d->addWidget(ssEtiket(buyukHarf(metin), 11, QFont::Bold, gri500));
    d->addStretch(1);
    if (sondaki)
        d->addWidget(sondaki);
    return w;
}

QWidget *ssBilgi(const QString &etiket, const QString &deger, bool kalin, QColor renk, QWidget *ust) {
    auto *w = new QWidget(ust);
    auto *d = dpxYatayDuzen(w, 8, {0, 1, 0, 1});
    QLabel *e = ssEtiket(etiket, 12, QFont::Normal, gri500);
    // The fixed width lines the values up across rows stacked under each other; a longer label
    // wraps downwards instead of pushing its value aside.
    e->setFixedWidth(130);
    e->setWordWrap(true);
    e->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    d->addWidget(e);
    // A default QColor is invalid and selects kul900; rgb() drops any alpha of a given colour.
    QLabel *v = ssEtiket(deger.isEmpty() ? QStringLiteral("—") : deger, 12,
                         kalin ? QFont::ExtraBold : QFont::Medium, renk.isValid() ? renk.rgb() : kul900);
    v->setTextInteractionFlags(Qt::TextSelectableByMouse);
    v->setWordWrap(true);
    d->addWidget(v, 1);
    return w;
}

SsKart::SsKart(QWidget *govde, QWidget *ust) : QFrame(ust) {
    setObjectName(QStringLiteral("ssKart"));
    // The object name limits the rule to this frame. QLabel derives from QFrame, so a bare QFrame
    // selector would draw the border around labels inside the card too.
    setStyleSheet(QStringLiteral("QFrame#ssKart{background:%1;border:1px solid %2;border-radius:14px;}")
                      .arg(Tema::stilRengi(beyaz), Tema::stilRengi(gri200)));
    auto *d = new QVBoxLayout(this);
    d->setContentsMargins(16, 14, 16, 14);
    if (govde)
        d->addWidget(govde);
}

SsUyari::SsUyari(const QString &metin, bool hata, QWidget *ust) : QFrame(ust) {
    setObjectName(QStringLiteral("ssUyari"));
    const QRgb zemin = hata ? kirmizi50 : amber50;
    const QRgb cizgi = hata ? kirmizi200 : amber200;
    const QRgb yazi = hata ? kirmizi700 : amber700;
    setStyleSheet(QStringLiteral("QFrame#ssUyari{background:%1;border:1px solid %2;border-radius:10px;}")
                      .arg(Tema::stilRengi(zemin), Tema::stilRengi(cizgi)));
    auto *d = dpxYatayDuzen(this, 8, {12, 9, 12, 9});
    d->addWidget(new IkonEtiketi(Ikon{0xf071}, 13, QColor::fromRgb(yazi)), 0, Qt::AlignTop);
    metin_ = ssEtiket(metin, 12, QFont::Medium, yazi);
    metin_->setWordWrap(true);
    d->addWidget(metin_, 1);
}

// Changes the words only: the red or amber look is fixed in the constructor, so another severity
// needs a new strip.
void SsUyari::metinAyarla(const QString &metin) {
    metin_->setText(metin);
}

QString SsUyari::metin() const {
    return metin_->text();
}

} // namespace tarvix
