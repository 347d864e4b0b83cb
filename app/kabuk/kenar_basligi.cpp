/*
 * Paints the company's logo or mark in one of three forms, and fetches the logo when its address
 * changes. The form is never stored: it is worked out from the narrow flag, the address and
 * whether the last fetch failed, and both painting and tooltip follow it. The fetch answers
 * through a callback that updates this state and repaints.
 */
#include "app/kabuk/kenar_basligi.h"

#include "app/core/tema.h"
#include "app/core/tokensiz_istemci.h"
#include "app/kabuk/kabuk_ikonlari.h"
#include "app/kabuk/kenar_cizim.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace tarvix {

using namespace kenar;

KenarBasligi::KenarBasligi(TokensizIstemci &gorseller, QWidget *ust) : QWidget(ust), gorseller_(gorseller) {
    setFixedHeight(kYukseklik);
}

QString KenarBasligi::ad() const {
    return firma_.ad.isEmpty() ? QStringLiteral("Tarvix") : firma_.ad;
}

// The narrow form wins over all else. A logo still loading already counts as the logo form; only a
// failed one falls back to mark and name.
KenarBasligi::Gorunum KenarBasligi::gorunum() const {
    if (dar_)
        return Gorunum::isaret;
    return !firma_.logoUrl.isEmpty() && !logoHatali_ ? Gorunum::logo : Gorunum::isaretVeAd;
}

void KenarBasligi::ayarla(const SunucuMenuFirma &firma, bool dar) {
    firma_ = firma;
    dar_ = dar;
    // The sidebar calls this at each rebuild, so an unchanged address must not fetch again. A
    // failure is likewise kept until the address changes.
    if (firma_.logoUrl != istenen_) {
        istenen_ = firma_.logoUrl;
        // Dropped at once, so the old logo is not painted under the new address.
        logo_ = QImage();
        logoHatali_ = false;
        if (!istenen_.isEmpty()) {
            QPointer<KenarBasligi> ben(this);
            const QString adres = istenen_;
            gorseller_.gorselGetir(QUrl(adres, QUrl::StrictMode), this, [ben, adres](const QImage &resim) {
                // Drops the answer if the header is gone or wants another address by now: after A
                // then B, a late A must not replace B.
                if (!ben || ben->istenen_ != adres)
                    return;
                ben->logo_ = resim;
                ben->logoHatali_ = resim.isNull();
                // A failed fetch changes the form, so the tooltip is chosen again. It is empty
                // where the name is already painted.
                ben->setToolTip(ben->gorunum() == Gorunum::isaretVeAd ? QString() : ben->ad());
                ben->update();
            });
        }
    }
    setToolTip(gorunum() == Gorunum::isaretVeAd ? QString() : ad());
    update();
}

void KenarBasligi::isaretCiz(QPainter &ressam, const QRectF &kare) const {
    QPainterPath yol;
    yol.addRoundedRect(kare, 9, 9);
    if (!firma_.logoUrl.isEmpty()) {
        ressam.fillPath(yol, QColor(Tema::Palet::beyaz));
        ressam.setPen(QPen(QColor::fromRgba(kCizgi), 1));
        ressam.drawPath(yol);
        if (!logo_.isNull()) {
            // Fits the logo into 28 by 28 inside the tile with its proportions kept: 200 by 50
            // becomes 28 by 7. Until an image is there, the layers mark stands in on the white
            // tile.
            QSizeF boyut = logo_.size();
            boyut.scale(28, 28, Qt::KeepAspectRatio);
            QRectF hedef(QPointF(), boyut);
            hedef.moveCenter(kare.center());
            ressam.setRenderHint(QPainter::SmoothPixmapTransform);
            ressam.drawImage(hedef, logo_);
        } else {
            svgCiz(ressam, kare, KabukIkonlari::katmanlar(), 18, QColor::fromRgba(Tema::Palet::kul700));
        }
        return;
    }
    ressam.fillPath(yol, QColor::fromRgba(Tema::Palet::kul800));
    svgCiz(ressam, kare, KabukIkonlari::katmanlar(), 18, QColor(Tema::Palet::beyaz));
}

void KenarBasligi::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.fillRect(QRectF(0, height() - 1, width(), 1), QColor::fromRgba(kCizgi));
    // The middle of the area above the rule: (56 - 1) / 2 = 27.5, so a 32-pixel tile runs from
    // 11.5 to 43.5.
    const qreal orta = (height() - 1) / 2.0;
    switch (gorunum()) {
    case Gorunum::isaret:
        isaretCiz(ressam, QRectF((width() - 32) / 2.0, orta - 16, 32, 32));
        return;
    case Gorunum::logo: {
        if (logo_.isNull())
            return; // still on its way
        QSizeF boyut = logo_.size();
        // At a width of 215 the logo may take 183 by 34, so one of 400 by 100 is drawn as 136 by
        // 34.
        boyut.scale(width() - 32, 34, Qt::KeepAspectRatio);
        ressam.setRenderHint(QPainter::SmoothPixmapTransform);
        ressam.drawImage(QRectF(QPointF(16, orta - boyut.height() / 2), boyut), logo_);
        return;
    }
    case Gorunum::isaretVeAd: {
        isaretCiz(ressam, QRectF(14, orta - 16, 32, 32));
        // Left margin, tile and gap put the text at 56. Both lines also leave 10 pixels free at
        // the right.
        const qreal x = 14 + 32 + 10;
        const QFont adYazi = yazi(font(), 13.5, 700);
        ressam.setFont(adYazi);
        ressam.setPen(QColor::fromRgba(kKoyu));
        ressam.drawText(QRectF(x, orta - 17, width() - x - 10, 18), Qt::AlignLeft | Qt::AlignVCenter,
                        sigdir(adYazi, ad(), width() - x - 10));
        ressam.setFont(yazi(font(), 10, 500));
        ressam.setPen(QColor::fromRgba(kAcikGri));
        ressam.drawText(QRectF(x, orta + 1, width() - x - 10, 16), Qt::AlignLeft | Qt::AlignVCenter,
                        QStringLiteral("ERP Control Center"));
        return;
    }
    }
}

} // namespace tarvix
