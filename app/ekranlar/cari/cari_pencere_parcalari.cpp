#include "app/ekranlar/cari/cari_pencere_parcalari.h"

#include "app/core/tema.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace tarvix {

QWidget *cariNotKutusu(const QString &metin, CariNotTonu ton, QWidget *ust) {
    QRgb zemin = Tema::Palet::gri100, kenar = Tema::Palet::gri200, yazi = Tema::Palet::gri600;
    Ikon simge{0xf05a};
    if (ton == CariNotTonu::hata) {
        zemin = Tema::Palet::kirmizi50, kenar = Tema::Palet::kirmizi200, yazi = Tema::Palet::kirmizi700;
        simge = Ikon{0xf071};
    } else if (ton == CariNotTonu::uyari) {
        zemin = Tema::Palet::amber50, kenar = Tema::Palet::amber200, yazi = Tema::Palet::amber700;
    }
    auto *kutu = new QFrame(ust);
    kutu->setObjectName(QStringLiteral("cariNot"));
    kutu->setStyleSheet(QStringLiteral("QFrame#cariNot { background: %1; border: 1px solid %2; border-radius: 10px; }")
                            .arg(Tema::stilRengi(zemin), Tema::stilRengi(kenar)));
    auto *satir = new QHBoxLayout(kutu);
    satir->setContentsMargins(12, 10, 12, 10);
    satir->setSpacing(10);
    satir->addWidget(new IkonEtiketi(simge, 15, QColor::fromRgba(yazi), kutu), 0, Qt::AlignTop);
    auto *etiket = new QLabel(metin, kutu);
    etiket->setObjectName(QStringLiteral("metin"));
    etiket->setTextFormat(Qt::PlainText);
    etiket->setWordWrap(true);
    etiket->setFont(dpxYazi(13));
    etiket->setStyleSheet(QStringLiteral("color: %1; background: transparent; border: none;").arg(Tema::stilRengi(yazi)));
    satir->addWidget(etiket, 1);
    return kutu;
}

QLabel *cariKucukYazi(const QString &metin, bool kirmizi, QWidget *ust) {
    auto *e = new QLabel(metin, ust);
    e->setTextFormat(Qt::PlainText);
    e->setWordWrap(true);
    e->setFont(dpxYazi(12));
    e->setStyleSheet(QStringLiteral("color: %1;").arg(
        Tema::stilRengi(kirmizi ? Tema::Palet::kirmizi600 : Tema::Palet::gri500)));
    return e;
}

CariBeyazKutu::CariBeyazKutu(QWidget *ust) : QWidget(ust) {
    setAttribute(Qt::WA_NoSystemBackground);
}

void CariBeyazKutu::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(rect(), 16, 16);
}

} // namespace tarvix
