#include "app/ekranlar/ortak/az_kart.h"

#include "app/core/tema.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/kirpilan_icerik.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace tarvix {

namespace {

constexpr QRgb kKenar = Tema::Palet::gri200;
constexpr QRgb kBaslikYazisi = Tema::Palet::gri900;

} // namespace

AzKart::AzKart(QWidget *govde, const QString &baslik, Ikon simge, const QList<QWidget *> &eylemler,
               QWidget *ust)
    : QWidget(ust), govde_(govde) {
    auto *dis = new QVBoxLayout(this);
    dis->setContentsMargins(1, 1, 1, 1); // the border is painted outside the content
    dis->setSpacing(0);
    auto *icerik = new KirpilanIcerik(AzKart::kKose - 1, this);
    dis->addWidget(icerik);
    auto *dizi = new QVBoxLayout(icerik);
    dizi->setContentsMargins(0, 0, 0, 0);
    dizi->setSpacing(0);

    if (!baslik.isEmpty()) {
        baslikSatiri_ = new QWidget(icerik);
        auto *satir = new QHBoxLayout(baslikSatiri_);
        satir->setContentsMargins(14, 12, 14, 10);
        satir->setSpacing(0);
        if (!simge.bos()) {
            satir->addWidget(new IkonEtiketi(simge, 13, QColor::fromRgba(Tema::birincil), baslikSatiri_));
            satir->addSpacing(8);
        }
        auto *etiket = new QLabel(baslik, baslikSatiri_);
        etiket->setObjectName(QStringLiteral("azKartBasligi"));
        etiket->setTextFormat(Qt::PlainText);
        etiket->setFont(dpxYazi(13.5, QFont::Bold));
        QPalette renkler = etiket->palette();
        renkler.setColor(QPalette::WindowText, QColor::fromRgba(kBaslikYazisi));
        etiket->setPalette(renkler);
        satir->addWidget(etiket, 1);
        for (QWidget *eylem : eylemler)
            if (eylem)
                satir->addWidget(eylem);
        dizi->addWidget(baslikSatiri_);
    } else {
        for (QWidget *eylem : eylemler)
            delete eylem; // actions live in the header; without one they have no place
    }
    if (govde)
        dizi->addWidget(govde);
}

void AzKart::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setPen(QPen(QColor::fromRgba(kKenar), 1));
    ressam.setBrush(Qt::white);
    ressam.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kKose, kKose);
}

} // namespace tarvix
