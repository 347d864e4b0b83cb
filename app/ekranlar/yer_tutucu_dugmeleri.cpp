/*
 * Builds a centred row of two buttons, one going to the dashboard inside the program and one
 * handing the given route to siteyiAc, the latter with an icon drawn at run time.
 */
#include "app/ekranlar/yer_tutucu_dugmeleri.h"

#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace tarvix {

namespace {

QIcon yeniSekmeIkonu(const QColor &renk) {
    constexpr int boyut = 14;
    QPixmap resim(boyut * 2, boyut * 2);
    // With a ratio of 2 the 28 by 28 pixels count as 14 by 14 units, so this must be set before
    // the painter starts, or the icon would fill only a quarter of the image.
    resim.setDevicePixelRatio(2);
    resim.fill(Qt::transparent);
    QPainter ressam(&resim);
    // Font Awesome "arrow-up-right-from-square"
    ikonCiz(ressam, QRectF(0, 0, boyut, boyut), Ikon{0xF08E, IkonStili::Dolu}, 12, renk);
    ressam.end();
    return QIcon(resim);
}

} // namespace

QWidget *yerTutucuDugmeleri(Kapsayici &kapsayici, const QString &rota, QWidget *ust) {
    auto *satir = new QWidget(ust);
    auto *yerlesim = dpxYatayDuzen(satir, 10);

    auto *anaSayfa = new QPushButton(QStringLiteral("Ana Sayfa"), satir);
    anaSayfa->setObjectName(QStringLiteral("anaSayfaDugmesi"));
    Kapsayici *k = &kapsayici;
    // The row is the connection's context, so the connection ends with it; the container is held
    // by pointer and must outlive the row.
    QObject::connect(anaSayfa, &QPushButton::clicked, satir,
                     [k] { ekranaGit(*k, QStringLiteral("/dashboard")); });

    auto *panelde = new QPushButton(QStringLiteral("Panelde Aç"), satir);
    panelde->setObjectName(QStringLiteral("paneldeAcDugmesi"));
    panelde->setProperty(Tema::dugmeTuruOzelligi, QStringLiteral("dolu"));
    panelde->setIcon(yeniSekmeIkonu(QColor(Tema::Palet::beyaz)));
    QObject::connect(panelde, &QPushButton::clicked, satir, [rota] { siteyiAc(rota); });

    yerlesim->addStretch();
    yerlesim->addWidget(anaSayfa);
    yerlesim->addWidget(panelde);
    yerlesim->addStretch();
    return satir;
}

} // namespace tarvix
