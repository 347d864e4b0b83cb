#include "app/ana_giris.h"

#include "motor/eklenti_kaydedici.h"
#include "motor/motor_baglami.h"
#include "motor/pencere_yonetimi.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

namespace tarvix {

namespace {

constexpr QSize kPencereBoyutu(1400, 860);
constexpr QSize kEnKucukBoyut(1100, 700);

// Normal title bar, not full screen, maximised or minimised, 1400 × 860, centred on the display
// under the mouse cursor, at least 1100 × 700, titled "Tarvix".
void pencereyiHazirla(QWidget *pencere) {
    pencere->setWindowState(Qt::WindowNoState);
    pencere->setMinimumSize(kEnKucukBoyut);
    pencere->resize(kPencereBoyutu);
    QScreen *ekran = QGuiApplication::screenAt(QCursor::pos());
    if (!ekran)
        ekran = QGuiApplication::primaryScreen();
    if (ekran) {
        QRect alan(QPoint(), kPencereBoyutu);
        alan.moveCenter(ekran->availableGeometry().center());
        pencere->move(alan.topLeft());
    }
    pencere->setWindowTitle(QStringLiteral("Tarvix"));
}

} // namespace

void anaGiris(MotorBaglami &baglam, const QStringList &argumanlar) {
    const bool arkaPlan = argumanlar.contains(QStringLiteral("--arka-plan"));

    QWidget *kok = baglam.kokGorunum();
    kok->setObjectName(QStringLiteral("ZelpaMasaustu"));
    auto *yerlesim = new QVBoxLayout(kok);
    auto *baslik = new QLabel(QStringLiteral("Tarvix"), kok);
    baslik->setObjectName(QStringLiteral("kokBaslik"));
    baslik->setAlignment(Qt::AlignCenter);
    QFont yazi = baslik->font();
    yazi.setPointSize(28);
    yazi.setBold(true);
    baslik->setFont(yazi);
    yerlesim->addWidget(baslik);

    if (auto *yonetim = baglam.eklentiler().bul<PencereYonetimi>(QString::fromLatin1(PencereYonetimi::kAd))) {
        QWidget *pencere = yonetim->pencere();
        pencereyiHazirla(pencere);
        if (!arkaPlan) {
            pencere->show();
            pencere->activateWindow();
        }
    }
}

} // namespace tarvix
