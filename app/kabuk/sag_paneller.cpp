#include "app/kabuk/sag_paneller.h"

#include "app/asistan/asistan_paneli.h"
#include "app/asistan/asistan_paneli_acici.h"
#include "app/core/tema.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/teams/teams_genis.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// Until the team workspace is built, its panel is its header with the close button over an empty
// state.
QWidget *panel(Kapsayici &kapsayici, const QString &ad, const QString &baslik, const QString &aciklama,
               QWidget *ust) {
    auto *kok = new QWidget(ust);
    kok->setObjectName(ad);
    auto *yerlesim = new QVBoxLayout(kok);
    yerlesim->setContentsMargins(16, 12, 12, 16);
    auto *ustSatir = new QHBoxLayout;
    auto *etiket = new QLabel(baslik, kok);
    QFont yazi = etiket->font();
    yazi.setPixelSize(15);
    yazi.setWeight(QFont::DemiBold);
    etiket->setFont(yazi);
    auto *kapat = new QToolButton(kok);
    kapat->setObjectName(QStringLiteral("panelKapat"));
    kapat->setAutoRaise(true);
    kapat->setText(QStringLiteral("✕"));
    kapat->setToolTip(QStringLiteral("Kapat"));
    QObject::connect(kapat, &QToolButton::clicked, kok,
                     [&kapsayici] { kapsayici.al<SagPanelDurumu>().kapat(); });
    ustSatir->addWidget(etiket, 1);
    ustSatir->addWidget(kapat);
    yerlesim->addLayout(ustSatir);
    auto *bos = new QLabel(aciklama, kok);
    bos->setWordWrap(true);
    bos->setAlignment(Qt::AlignCenter);
    bos->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri500)));
    yerlesim->addWidget(bos, 1);
    return kok;
}

} // namespace

QWidget *sagPanelKur(Kapsayici &kapsayici, SagPanel hangisi, QWidget *ust) {
    if (hangisi == SagPanel::teams)
        return panel(kapsayici, QStringLiteral("TeamsPaneli"), QStringLiteral("Ekip"),
                     QStringLiteral("Ekip çalışma alanı bu sürümde masaüstünde yok."), ust);
    return new AsistanPaneli(
        kapsayici, [&kapsayici] { kapsayici.al<SagPanelDurumu>().kapat(); }, ust);
}

void asistanAcmaIstekleriniIzle(Kapsayici &kapsayici, QObject *baglam) {
    QObject::connect(&kapsayici.al<AsistanPaneliAcici>(), &AsistanPaneliAcici::acIstendi, baglam,
                     [&kapsayici] {
                         SagPanelDurumu &durum = kapsayici.al<SagPanelDurumu>();
                         if (durum.deger() != SagPanel::asistan)
                             durum.degistir(SagPanel::asistan);
                     });
}

bool teamsGenisMi(Kapsayici &kapsayici) {
    return teamsGenisProvider(kapsayici).deger();
}

void teamsGenisIzle(Kapsayici &kapsayici, QObject *baglam, std::function<void()> degisince) {
    QObject::connect(&teamsGenisProvider(kapsayici), &TeamsGenis::degisti, baglam,
                     [degisince = std::move(degisince)] { degisince(); });
}

} // namespace tarvix
