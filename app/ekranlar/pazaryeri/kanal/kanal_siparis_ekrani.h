#pragma once

// The channel screen of idefix and Shopier: the hub's channel strip, the header with the web-panel
// buttons and the fetch, the tab pills, and the tab bodies, each made on first choice and kept.

#include <QPointer>
#include <QString>
#include <QWidget>

class QStackedWidget;

namespace tarvix {

class DpxDugme;
class DpxSekmeSeridi;
class Kapsayici;
class KanalSiparisDenetleyici;
class PzmHero;
struct EkranKurucu;
struct RotaParcalari;
struct PzmTema;

// The screen "/idefix" and "/shopier" open; any other route is none.
EkranKurucu kanalEkraniUret(const RotaParcalari &rota);
// The channel's colours.
PzmTema kanalTemasi(const QString &kanal);

class KanalSiparisEkrani : public QWidget {
    Q_OBJECT
public:
    KanalSiparisEkrani(Kapsayici &oturum, QString kanal, QString ad, QWidget *ust = nullptr);
    ~KanalSiparisEkrani() override;

    KanalSiparisDenetleyici &denetleyici() const { return *denetleyici_; }
    // Opens an order's window: idefix's detail with its operations, or Shopier's detail.
    void siparisAc(const QString &no);

private:
    void ciz();
    QWidget *govdeYap(const QString &anahtar);
    void cek();
    Kapsayici &oturum_;
    QString kanal_, ad_;
    KanalSiparisDenetleyici *denetleyici_;
    PzmHero *hero_;
    DpxDugme *yenile_, *cek_;
    DpxSekmeSeridi *sekmeler_;
    QStackedWidget *yigin_;
    QHash<QString, QWidget *> govdeler_;
    QList<QPointer<DpxDugme>> cekDugmeleri_;
};

} // namespace tarvix
