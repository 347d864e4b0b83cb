#include "app/ekranlar/kasa/firma_ayar/kasa_ayar_parcalari.h"

#include "app/core/tema.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_yazi.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tarvix {

QVBoxLayout *ksAyarBolumu(QVBoxLayout *form, const QString &baslik) {
    auto *bolum = new QWidget;
    auto *dizi = new QVBoxLayout(bolum);
    dizi->setContentsMargins(0, 0, 0, 8);
    dizi->setSpacing(10);
    dizi->addWidget(ksAyarYazisi(baslik, 15, Tema::Palet::gri900, true));
    form->addWidget(bolum);
    return dizi;
}

DpxGirdi *ksAyarGirdisi(const QString &anahtar, bool sayisal, std::function<void(const QString &)> degisti,
                        const QString &ipucu) {
    auto *g = new DpxGirdi({.ipucu = ipucu, .sayisal = sayisal, .degisti = std::move(degisti)});
    if (!anahtar.isEmpty())
        g->setObjectName(anahtar);
    return g;
}

QLabel *ksAyarYazisi(const QString &metin, int boyut, QRgb renk, bool kalin) {
    auto *l = dpxDuzEtiket(metin);
    QFont f = l->font();
    f.setPixelSize(boyut);
    f.setWeight(kalin ? QFont::DemiBold : QFont::Normal);
    l->setFont(f);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(renk)));
    return l;
}

} // namespace tarvix
