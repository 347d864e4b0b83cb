/*
 * Builds a label whose size and weight come from its font and whose colour comes from a style
 * sheet.
 */
#include "app/ekranlar/siparis_kontrol/sk_yazi.h"

#include "app/core/tema.h"

#include <QLabel>

namespace tarvix {

QLabel *skYazi(const QString &metin, int punto, int agirlik, QRgb renk, QWidget *ust) {
    auto *l = new QLabel(metin, ust);
    // QLabel's default would detect and render markup in the text.
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    f.setPixelSize(punto);
    f.setWeight(QFont::Weight(agirlik));
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(Tema::stilRengi(renk)));
    return l;
}

} // namespace tarvix
