#include "app/kabuk/qt_tepsi_simgesi.h"

#include "app/kabuk/tepsi_ikonu.h"

#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>

namespace tarvix {

namespace {

void ogeleriEkle(QMenu *menu, const QList<TepsiOgesi> &ogeler, TepsiSimgesi *alici) {
    for (const TepsiOgesi &o : ogeler) {
        switch (o.tur) {
        case TepsiOgeTuru::ayirici:
            menu->addSeparator();
            continue;
        case TepsiOgeTuru::altMenu: {
            QMenu *alt = menu->addMenu(o.etiket);
            alt->menuAction()->setEnabled(!o.devreDisi);
            ogeleriEkle(alt, o.altOgeler, alici);
            continue;
        }
        case TepsiOgeTuru::normal:
        case TepsiOgeTuru::onayKutusu:
            break;
        }
        QAction *eylem = menu->addAction(o.etiket);
        eylem->setEnabled(!o.devreDisi);
        if (o.tur == TepsiOgeTuru::onayKutusu) {
            eylem->setCheckable(true);
            eylem->setChecked(o.isaretli.value_or(false));
        }
        if (!alici)
            continue;
        const QString anahtar = o.anahtar;
        const bool isaretli = o.isaretli.value_or(false);
        QObject::connect(eylem, &QAction::triggered, alici, [eylem, anahtar, isaretli, alici] {
            // A check box shows the state the controller gives back, not the click's guess: a
            // switch that fails must not look switched.
            if (eylem->isCheckable())
                eylem->setChecked(isaretli);
            Q_EMIT alici->ogeSecildi(anahtar);
        });
    }
}

} // namespace

QtTepsiSimgesi::QtTepsiSimgesi(QObject *ust) : TepsiSimgesi(ust), simge_(new QSystemTrayIcon(this)) {
    connect(simge_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason neden) {
        if (neden == QSystemTrayIcon::Trigger)
            Q_EMIT tiklandi();
    });
}

QtTepsiSimgesi::~QtTepsiSimgesi() {
    delete menu_.data();
}

bool QtTepsiSimgesi::goster() {
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return false;
    if (simge_->icon().isNull())
        simge_->setIcon(tepsiIkonu(false));
    simge_->show();
    return true;
}

void QtTepsiSimgesi::ikonAyarla(const QString &ad) {
    simge_->setIcon(tepsiIkonu(ad == QLatin1String(kDikkatIkonu)));
}

void QtTepsiSimgesi::ipucuAyarla(const QString &metin) {
    simge_->setToolTip(metin);
}

void QtTepsiSimgesi::menuAyarla(const QList<TepsiOgesi> &ogeler) {
    // Swapping the menu under the user's pointer would close it while they read it.
    if (menu_ && menu_->isVisible()) {
        bekleyen_ = ogeler;
        return;
    }
    bekleyen_.reset();
    menuyuKoy(ogeler);
}

void QtTepsiSimgesi::menuyuKoy(const QList<TepsiOgesi> &ogeler) {
    QMenu *yeni = menuKur(ogeler, this);
    // After the click that closes it has been delivered.
    connect(yeni, &QMenu::aboutToHide, this, [this] {
        QTimer::singleShot(0, this, [this] {
            if (!bekleyen_)
                return;
            const QList<TepsiOgesi> ogeler = std::move(*bekleyen_);
            bekleyen_.reset();
            menuyuKoy(ogeler);
        });
    });
    simge_->setContextMenu(yeni);
    // The old menu may be the one whose click brought us here: it goes after that click.
    if (menu_)
        menu_->deleteLater();
    menu_ = yeni;
}

QMenu *QtTepsiSimgesi::menu() const {
    return menu_.data();
}

void QtTepsiSimgesi::kaldir() {
    simge_->hide();
}

QMenu *QtTepsiSimgesi::menuKur(const QList<TepsiOgesi> &ogeler, QObject *alici) {
    auto *menu = new QMenu;
    ogeleriEkle(menu, ogeler, qobject_cast<TepsiSimgesi *>(alici));
    return menu;
}

} // namespace tarvix
