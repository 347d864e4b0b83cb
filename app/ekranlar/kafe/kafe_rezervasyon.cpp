#include "app/ekranlar/kafe/kafe_rezervasyon.h"

#include "app/ekranlar/kafe/kit/kf_palet.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace tarvix {

QString kafeRezDurumEtiketi(KafeRezDurum durum) {
    switch (durum) {
    case KafeRezDurum::bekliyor:
        return QStringLiteral("Bekliyor");
    case KafeRezDurum::onaylandi:
        return QStringLiteral("Onaylandı");
    case KafeRezDurum::geldi:
        return QStringLiteral("Geldi");
    case KafeRezDurum::gelmedi:
        return QStringLiteral("Gelmedi");
    case KafeRezDurum::iptal:
        return QStringLiteral("İptal");
    }
    return {};
}

QString KafeRezervasyon::durumEtiketi() const {
    return durumEtiketiSunucu.isEmpty() ? kafeRezDurumEtiketi(durum) : durumEtiketiSunucu;
}

namespace kafe {

Blok::Blok(KafeRezervasyon rezervasyon, std::function<void()> tikla, QWidget *ust)
    : QWidget(ust), rezervasyon_(std::move(rezervasyon)), tikla_(std::move(tikla)) {
    setObjectName(QStringLiteral("rez-blok-%1").arg(rezervasyon_.id));
    setToolTip(ipucuMetni(rezervasyon_));
    setCursor(Qt::PointingHandCursor);
}

const KfTon &Blok::ton(KafeRezDurum durum) {
    switch (durum) {
    case KafeRezDurum::bekliyor:
        return kfTonUyari;
    case KafeRezDurum::onaylandi:
        return kfTonBilgi;
    case KafeRezDurum::geldi:
        return kfTonBasari;
    case KafeRezDurum::gelmedi:
        return kfTonTehlike;
    case KafeRezDurum::iptal:
        break;
    }
    return kfTonNotr;
}

QString Blok::ipucuMetni(const KafeRezervasyon &r) {
    QString metin = r.saat + QLatin1Char(' ') + r.ad + QStringLiteral(" · ") + QString::number(r.kisi) +
                    QStringLiteral(" kişi · ") + r.durumEtiketi();
    if (!r.not_.isEmpty())
        metin += QLatin1Char('\n') + r.not_;
    return metin;
}

void Blok::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    const KfTon &t = ton(rezervasyon_.durum);
    const QRectF alan = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath yol;
    yol.addRoundedRect(alan, 8, 8);
    ressam.setPen(QPen(kfRenk(t.kenar), 1));
    ressam.setBrush(kfRenk(t.zemin));
    ressam.drawPath(yol);
    ressam.save();
    ressam.setClipPath(yol);
    ressam.fillRect(QRectF(0, 0, 4, height()), kfRenk(t.on));
    ressam.restore();

    const QFont saatYazisi = dpxYazi(12, QFont::DemiBold);
    const QFont adYazisi = dpxYazi(12.5);
    const QFont kisiYazisi = dpxYazi(12, QFont::Bold);
    qreal x = 10;
    const qreal saatG = QFontMetricsF(saatYazisi).horizontalAdvance(rezervasyon_.saat);
    ressam.setFont(saatYazisi);
    ressam.setPen(kfRenk(t.on));
    ressam.drawText(QRectF(x, 0, saatG + 1, height()), Qt::AlignVCenter | Qt::AlignLeft, rezervasyon_.saat);
    x += saatG + 8;
    const QString kisi = QString::number(rezervasyon_.kisi);
    const qreal kisiG = QFontMetricsF(kisiYazisi).horizontalAdvance(kisi);
    const qreal sag = width() - 8 - 11 - 3 - kisiG;
    ressam.setFont(adYazisi);
    ressam.setPen(kfRenk(KfPalet::murekkep));
    const qreal adYeri = std::max<qreal>(0, sag - 6 - x);
    ressam.drawText(QRectF(x, 0, adYeri, height()), Qt::AlignVCenter | Qt::AlignLeft,
                    QFontMetricsF(adYazisi).elidedText(rezervasyon_.ad, Qt::ElideRight, adYeri));
    ressam.setFont(kisiYazisi);
    ressam.setPen(kfRenk(KfPalet::soluk));
    ressam.drawText(QRectF(sag, 0, kisiG + 1, height()), Qt::AlignVCenter | Qt::AlignLeft, kisi);
    ikonCiz(ressam, QRectF(sag + kisiG + 3, (height() - 11) / 2.0, 11, 11), Ikon{0xF007}, 10,
            kfRenk(KfPalet::soluk));
}

void Blok::mouseReleaseEvent(QMouseEvent *olay) {
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()) && tikla_) {
        const auto tikla = tikla_;
        tikla();
    }
    QWidget::mouseReleaseEvent(olay);
}

} // namespace kafe

} // namespace tarvix
