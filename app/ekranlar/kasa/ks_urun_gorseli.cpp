/*
 * Loads a picture by its address, shrinks it and paints it in a rounded square. The constructor
 * and adresAyarla both go through yukle, which gives each load a new number in nesil_; an answer
 * counts only while its number is still the latest, so late answers to an older address are
 * dropped.
 */
#include "app/ekranlar/kasa/ks_urun_gorseli.h"

#include "app/core/tokensiz_istemci.h"
#include "app/ekranlar/kasa/ks_palet.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tarvix {

namespace {
constexpr Ikon kResimSimgesi{0xF03E, IkonStili::Cizgi}; // image
constexpr qreal kKose = 8;
} // namespace

KsUrunGorseli::KsUrunGorseli(QString adres, int kenar, TokensizIstemci *gorseller, QWidget *ust)
    : QWidget(ust), adres_(std::move(adres)), kenar_(kenar), gorseller_(gorseller) {
    setFixedSize(kenar_, kenar_);
    yukle();
}

void KsUrunGorseli::adresAyarla(const QString &adres) {
    if (adres_ == adres)
        return;
    adres_ = adres;
    yukle();
}

QString KsUrunGorseli::icerikAnahtari() const {
    return resim_.isNull() ? QStringLiteral("kasa-gorsel-yok") : QStringLiteral("kasa-gorsel");
}

QImage KsUrunGorseli::kucult(const QImage &resim, int kenar, qreal oran) {
    // Side 48 at ratio 1.5 gives 144 px. As the side is doubled, a picture up to twice as wide as
    // it is high still has enough height to cover the square: 600 by 300 becomes 144 by 72, and 48
    // * 1.5 is 72.
    const int genislik = int(std::lround(oran * kenar * 2));
    if (resim.isNull() || genislik <= 0 || resim.width() <= genislik)
        return resim;
    return resim.scaledToWidth(genislik, Qt::SmoothTransformation);
}

void KsUrunGorseli::yukle() {
    // Raised before the check for an empty address, so that clearing the address also drops an
    // answer still under way.
    const quint64 nesil = ++nesil_;
    const QString adres = adres_.trimmed();
    if (adres.isEmpty() || !gorseller_) {
        resim_ = QImage();
        yukleniyor_ = false;
        update();
        // During construction nobody can be connected yet, so the owner of a new widget has to
        // read its first state directly.
        Q_EMIT degisti();
        return;
    }
    // Set before the request, since the answer may come inside the call; set afterwards, it would
    // stay true for good.
    yukleniyor_ = true;
    const int kenar = kenar_;
    // ben turns null if the widget is destroyed before the answer, so it is tested before a member
    // is read.
    QPointer<KsUrunGorseli> ben(this);
    // The client refuses anything but http(s) and answers at once for a picture it holds.
    gorseller_->gorselGetir(QUrl(adres), this, [ben, nesil, kenar](const QImage &gelen) {
        if (!ben || ben->nesil_ != nesil)
            return;
        ben->yukleniyor_ = false;
        ben->resim_ = kucult(gelen, kenar, ben->devicePixelRatioF());
        ben->update();
        Q_EMIT ben->degisti();
    });
}

void KsUrunGorseli::ciz(QPainter &ressam, const QRectF &alan, const QImage &resim, QRgb kenarRengi,
                        QRgb zemin, QRgb simgeRengi) {
    ressam.save();
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF kutu = alan.adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath sekil;
    sekil.addRoundedRect(kutu, kKose, kKose);
    ressam.fillPath(sekil, QColor::fromRgba(zemin));
    if (resim.isNull()) {
        ikonCiz(ressam, alan, kResimSimgesi, alan.width() * 0.36, QColor::fromRgba(simgeRengi));
    } else {
        ressam.setClipPath(sekil);
        // Cover the square: the shorter side fills it, the longer one is cut evenly.
        const QSizeF boyut = QSizeF(resim.size()).scaled(alan.size(), Qt::KeepAspectRatioByExpanding);
        // A 200 by 100 picture in a 50 px square is drawn 100 by 50, with 25 px cut on the left
        // and right.
        const QRectF hedef(alan.center().x() - boyut.width() / 2, alan.center().y() - boyut.height() / 2,
                           boyut.width(), boyut.height());
        ressam.drawImage(hedef, resim);
        // The clip ends before the border is drawn, or it would cut off the outer half of that
        // line.
        ressam.setClipping(false);
    }
    ressam.setPen(QPen(QColor::fromRgba(kenarRengi), 1));
    ressam.setBrush(Qt::NoBrush);
    ressam.drawPath(sekil);
    ressam.restore();
}

void KsUrunGorseli::paintEvent(QPaintEvent *) {
    const KsPalet &p = KsPalet::of(this);
    QPainter ressam(this);
    ciz(ressam, QRectF(rect()), resim_, p.kenar, p.gorselZemin, p.silik);
}

} // namespace tarvix
