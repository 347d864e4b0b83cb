/*
 * Builds the rows, fields and texts of the settings forms from the kit's widgets, with margins,
 * sizes and colours fixed here so that the forms match. The widgets are made without a parent and
 * get one when their layout is placed in a widget, so a caller has to add what it receives.
 */
#include "app/ekranlar/kasa/firma_ayar/kasa_ayar_parcalari.h"

#include "app/core/tema.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_yazi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tarvix {

QVBoxLayout *ksAyarBolumu(QVBoxLayout *form, const QString &baslik) {
    auto *bolum = new QWidget;
    auto *dizi = dpxDikeyDuzen(bolum, 10, {0, 0, 0, 8});
    dizi->addWidget(ksAyarYazisi(baslik, 15, Tema::Palet::gri900, true));
    form->addWidget(bolum);
    // Returns the section's inner layout, already in the form with its title as first row; the
    // caller appends below it.
    return dizi;
}

DpxGirdi *ksAyarGirdisi(const QString &anahtar, bool sayisal, std::function<void(const QString &)> degisti,
                        const QString &ipucu) {
    auto *g = new DpxGirdi({.ipucu = ipucu, .sayisal = sayisal, .degisti = std::move(degisti)});
    // An empty key leaves the field without an object name.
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

QVBoxLayout *ksAyarFormDizisi(QWidget *form) {
    auto *dizi = dpxDikeyDuzen(form, 14, {20, 16, 20, 16});
    return dizi;
}

QVBoxLayout *ksAyarOnizlemeDizisi(QWidget *panel, QLabel *baslik, const QString &not_) {
    auto *dizi = dpxDikeyDuzen(panel, 8, {16, 16, 16, 16});
    dizi->addWidget(baslik);
    dizi->addWidget(ksAyarYazisi(not_, 12, Tema::Palet::gri500));
    return dizi;
}

KsLogoDurumu ksLogoDurumuEkle(QVBoxLayout *bolum, std::function<void()> kaldir) {
    auto *satir = new QWidget;
    auto *dizi = dpxYatayDuzen(satir);
    // The text starts empty; the caller sets it through the returned pointer.
    KsLogoDurumu d{.durum = ksAyarYazisi({}, 13, Tema::Palet::gri600),
                   .kaldir = new DpxDugme({.etiket = QStringLiteral("Kaldır"), .eylem = std::move(kaldir)})};
    // The stretch gives the text the spare width and keeps the button at the row's end.
    dizi->addWidget(d.durum, 1);
    dizi->addWidget(d.kaldir);
    bolum->addWidget(satir);
    // The struct only points at the two widgets; the row owns them, so the pointers are good as
    // long as the section lives.
    return d;
}

} // namespace tarvix
