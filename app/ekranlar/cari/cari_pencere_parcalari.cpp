/*
 * Builds the small notice and text widgets of the account dialogs and paints their white rounded
 * background. cariNotKutusu passes its plain tone on to cariKucukYazi, so such a note shares the
 * font, wrapping and grey of the other small texts.
 */
#include "app/ekranlar/cari/cari_pencere_parcalari.h"

#include "app/core/tema.h"
#include "app/ekranlar/cari/cari_ortak.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace tarvix {

QWidget *cariNotKutusu(const QString &metin, CariNotTonu ton, QWidget *ust) {
    if (ton == CariNotTonu::sade) {
        QLabel *e = cariKucukYazi(metin, false, ust);
        e->setObjectName(QStringLiteral("cariNot"));
        return e;
    }
    const bool hata = ton == CariNotTonu::hata;
    return new CariUyari(metin, hata ? Ikon{0xf071} : Ikon{0xf05a}, nullptr, hata, ust);
}

QLabel *cariKucukYazi(const QString &metin, bool kirmizi, QWidget *ust) {
    auto *e = dpxDuzEtiket(metin, ust);
    // Plain text makes a message that contains "<" or "&" appear as written, instead of being read
    // as rich text.
    e->setTextFormat(Qt::PlainText);
    e->setWordWrap(true);
    e->setFont(dpxYazi(12));
    e->setStyleSheet(QStringLiteral("color: %1;")
                         .arg(Tema::stilRengi(kirmizi ? Tema::Palet::kirmizi600 : Tema::Palet::gri500)));
    return e;
}

CariBeyazKutu::CariBeyazKutu(QWidget *ust) : QWidget(ust) {
    setAttribute(Qt::WA_NoSystemBackground);
}

void CariBeyazKutu::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(Tema::Palet::beyaz));
    p.drawRoundedRect(rect(), 16, 16);
}

} // namespace tarvix
