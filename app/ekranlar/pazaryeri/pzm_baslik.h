#pragma once

// The top of a hub channel screen: the channel strip (one folder tab per marketplace), the hero
// header with the channel's tile, title, last pull, auto-pull state, "Şimdi çek" and "Diğer", and
// the tab pills on the kit's tab strip.

#include "app/ekranlar/pazaryeri/pzm_izinler.h"
#include "app/ekranlar/pazaryeri/pzm_kanal.h"

#include <QFrame>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QMenu;
class QScrollArea;

namespace tarvix {

class DpxDonenSimge;
class DpxSekmeSeridi;
class Kapsayici;
class PzmCekimDugmesi;

// The route a strip button opens from the current tab: the target's same tab when it is open
// there (a coming-soon finance tab counts as open), else the target's home; a key that is no hub
// channel opens "/" + key.
QString pzmKanalGecisi(const QString &hedef, const QString &sekme, const std::optional<PzmYetenekler> &kayit);

class PzmKanalSeridi : public QWidget {
    Q_OBJECT
public:
    PzmKanalSeridi(Kapsayici &oturum, QString kanal, QString sekme, QWidget *ust = nullptr);
    void ayarla(const QString &sekme, const std::optional<PzmYetenekler> &kayit);

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    void ciz();
    // Each tab's state from the sidebar's own table, the server's menu: a channel whose entry is
    // closed until it is set up is drawn so and opens where the sidebar opens it.
    void menuyuOku();
    int tamGenislik_ = 0; // the row with the roomy tabs
    bool dar_ = false;
    Kapsayici &oturum_;
    QString kanal_, sekme_;
    std::optional<PzmYetenekler> kayit_;
    QList<QWidget *> dugmeler_;
    QScrollArea *kaydirma_;
};

// The hero header: the tile, the title block, a spinner while busy, and the owner's actions.
class PzmHero : public QFrame {
    Q_OBJECT
public:
    PzmHero(QWidget *ust = nullptr);
    void ayarla(const PzmTema &tema, const QString &kisa, const QString &baslik, const QString &altBaslik,
                bool mesgul);
    void eylemEkle(QWidget *eylem);

private:
    QLabel *karo_, *ust_, *baslik_, *alt_;
    DpxDonenSimge *donen_;
    QWidget *eylemler_;
};

// The hub channel's header: the hero with the last pull, the auto-pull chip, the pull button and
// the "Diğer" menu.
class PzmBaslik : public PzmHero {
    Q_OBJECT
public:
    PzmBaslik(Kapsayici &oturum, const QString &kanal, std::function<void()> tazele, QWidget *ust = nullptr);
    void ayarla(const PzmKanal &kanal, const PzmIzinler &izinler, bool mesgul, const QString &retMetni);
    PzmCekimDugmesi *cekim() const { return cekim_; }
    QMenu *menu() const { return menu_; }

private:
    void menuKur(const PzmKanal &kanal);
    QLabel *sonCekim_, *otomatik_;
    PzmCekimDugmesi *cekim_;
    QMenu *menu_;
    std::function<void()> tazele_;
    Kapsayici &oturum_;
};

// The tab pills on the kit's strip; a pill calls back with its key in every state.
class PzmSekmeSeridi : public QWidget {
    Q_OBJECT
public:
    PzmSekmeSeridi(std::function<void(const QString &)> secildi, QWidget *ust = nullptr);
    void ayarla(const PzmKanal &kanal, const QString &sekme);
    DpxSekmeSeridi *serit() const { return serit_; }
    const QList<QString> &anahtarlar() const { return anahtarlar_; }

private:
    DpxSekmeSeridi *serit_;
    QList<QString> anahtarlar_;
    std::function<void(const QString &)> secildi_;
};

} // namespace tarvix
