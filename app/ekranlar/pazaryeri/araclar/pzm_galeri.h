#pragma once

// What the marketplace galleries share over tests/destek/galeri.h: a window in the page's colour,
// shown holding a screen or a window, and a drawing saved under the gallery's prefix, its view's name and its
// size.

#include "tests/destek/galeri.h"

#include <QDir>
#include <QSize>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>

namespace tarvix::test {

// A window of boyut in the page's colour; the caller owns it.
inline QWidget *galeriSayfasi(QSize boyut) {
    auto *w = new QWidget;
    sayfaZeminiVer(*w);
    w->resize(boyut);
    return w;
}

// A shown page of boyut holding ekran edge to edge; the caller owns it.
inline QWidget *galeriEkrani(QSize boyut, QWidget *ekran) {
    QWidget *w = galeriSayfasi(boyut);
    auto *d = new QVBoxLayout(w);
    d->setContentsMargins(0, 0, 0, 0);
    d->addWidget(ekran);
    w->show();
    return w;
}

// A shown page of boyut with pencere in its middle; the caller owns it.
inline QWidget *galeriPenceresi(QSize boyut, QWidget *pencere) {
    QWidget *w = galeriSayfasi(boyut);
    auto *d = new QVBoxLayout(w);
    d->addWidget(pencere, 0, Qt::AlignCenter);
    w->show();
    return w;
}

// cizilen (w when not given) drawn into klasor as "<onek>_<ad>_<W>x<H>.png", the size being w's,
// as resimKaydet draws it.
inline bool galeriResmiKaydet(const QString &klasor, const QString &onek, QWidget &w, const QString &ad,
                              QWidget *cizilen = nullptr) {
    const QString yol =
        QDir(klasor).filePath(QStringLiteral("%1_%2_%3x%4.png").arg(onek, ad).arg(w.width()).arg(w.height()));
    return resimKaydet(cizilen ? cizilen : &w, yol);
}

} // namespace tarvix::test
