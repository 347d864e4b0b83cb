#pragma once

// "Pazaryeri Merkezi": one screen per channel. It watches the channel registry (the built-in
// table stands in while it is missing), shows the channel strip, the header and the tab pills,
// and below them the chosen tab. Tabs with a desktop body are built once and kept alive in a
// stack; coming-soon and refused tabs show a card over it. F5 reloads the registry and every hub
// read.

#include "app/ekranlar/pazaryeri/pzm_rota.h"
#include "app/ekranlar/pazaryeri/pzm_saglayicilar.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <functional>
#include <optional>

class QStackedWidget;
class QVBoxLayout;

namespace tarvix {

class Kapsayici;
class PzmBant;
class PzmBaslik;
class PzmKanalSeridi;
class PzmSekmeSeridi;

class PazaryeriMerkeziEkrani : public QWidget {
    Q_OBJECT
public:
    // A tab's body, by key; none: the key has no desktop body yet (its coming-soon card shows).
    using GovdeYapici = std::function<QWidget *(PazaryeriMerkeziEkrani &ekran, const QString &anahtar,
                                                const PzmKanal &kanal, const PzmIzinler &izinler)>;

    PazaryeriMerkeziEkrani(Kapsayici &oturum, PzmMerkezGirdisi girdi, QWidget *ust = nullptr);
    ~PazaryeriMerkeziEkrani() override;

    const PzmMerkezGirdisi &girdi() const { return girdi_; }
    const QString &sekme() const { return sekme_; }
    const PzmSiparisSorgusu &siparisSorgusu() const { return siparisSorgusu_; }
    const QString &siparisAc() const { return siparisAc_; }
    int siparisSurumu() const { return siparisSurumu_; }

    void _sekmeSec(const QString &anahtar);
    void _siparislereGit(const PzmSiparisSorgusu &sorgu, const QString &siparis = {});
    void _tazele();

    PzmBaslik *baslik() const { return baslik_; }
    PzmSekmeSeridi *sekmeSeridi() const { return sekmeSeridi_; }
    // The body of an opened tab, or null.
    QWidget *sekmeGovdesi(const QString &anahtar) const { return govdeler_.value(anahtar); }
    QWidget *kart() const { return kart_; }
    PzmBant *bant() const { return bant_; }

    // The table of the tab bodies that have landed (the home tab by default).
    static GovdeYapici &_sekmeGovdesi();

protected:
    // Esc from the header or the tab pills clears the orders' selection, as "Seçimi temizle
    // (Esc)" promises; inside the orders tab the tab takes it first.
    void keyPressEvent(QKeyEvent *olay) override;

private:
    void ciz();
    void _govde(const PzmKanal &kanal, const PzmIzinler &izinler);
    void kartKoy(QWidget *kart);

    Kapsayici &oturum_;
    PzmMerkezGirdisi girdi_;
    QString sekme_;
    PzmSiparisSorgusu siparisSorgusu_;
    QString siparisAc_;
    int siparisSurumu_ = 0;
    QSet<QString> acilanSekmeler_;
    PzmYeteneklerSaglayici::Izleme kayit_;

    PzmKanalSeridi *serit_;
    PzmBaslik *baslik_;
    PzmSekmeSeridi *sekmeSeridi_;
    PzmBant *bant_ = nullptr;
    QVBoxLayout *bantYeri_;
    QWidget *cerceve_;
    QStackedWidget *yigin_;
    QHash<QString, QWidget *> govdeler_;
    QPointer<QWidget> kart_;
    QString kartAnahtari_;
};

} // namespace tarvix
