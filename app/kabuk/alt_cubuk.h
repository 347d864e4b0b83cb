#pragma once

#include "app/guncelleme/guncelleme_kapisi.h"
#include "app/kit/uzerinde_dugmesi.h"

#include <QAbstractButton>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

class QLabel;

namespace tarvix {

class Kapsayici;
class DonenHalka;

// The texts of the bottom bar in one language.
struct AltCubukMetni {
    QString servisler;
    QString oturum;
    QString surumIpucu;
    QString denetle;
    QString denetleniyor;
    QString dugmeIpucu;
    QString denetlenemedi;
    QString denetlenemediAlt;
    QString yeniSurum; // followed by the version
    QString yeniSurumAlt;
    QString guncel;
    QString guncelAlt;
    QString servisYok; // this build has no update service
    QString servisYokAlt;

    // English for true, Turkish otherwise.
    static const AltCubukMetni &dil(bool ingilizce);
};

// The product's version shown in the bar, beside the desktop program's own (TARVIX_SURUM).
inline constexpr const char *kUrunSurumu = "v4.1";

// The update button of the bottom bar: "Güncellemeleri denetle", or a spinning ring and
// "Denetleniyor…" (ignoring clicks) while the update gate reports a running check, whoever
// started it. A click runs the manual check and reports its outcome in a toast.
class GuncellemeDugmesi : public UzerindeDugmesi {
    Q_OBJECT
public:
    GuncellemeDugmesi(GuncellemeKapisi &kapi, bool ingilizce, QWidget *ust = nullptr);

    void dilAyarla(bool ingilizce);
    bool denetleniyor() const { return kapi_.durum().denetleniyor; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QCoro::Task<> denetle();
    void durumGuncelle();

    GuncellemeKapisi &kapi_;
    bool ingilizce_;
    DonenHalka *halka_;
};

// The status strip under the routed screen: the services line, the sign-in's identifier (to
// select and copy), the update button and the version. Its texts follow the interface language.
class AltCubuk : public QWidget {
    Q_OBJECT
public:
    explicit AltCubuk(Kapsayici &kapsayici, QWidget *ust = nullptr);

    bool ingilizce() const { return ingilizce_; }
    QString servisMetni() const;
    QString oturumEtiketi() const;
    QString oturumKimligi() const; // "…" while there is none
    QString surumMetni() const;
    GuncellemeDugmesi *guncellemeDugmesi() const { return dugme_; }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    void metinleriGuncelle();

    bool ingilizce_;
    QLabel *servis_;
    QLabel *oturumEtiketi_;
    QLabel *kimlik_;
    QLabel *surum_;
    GuncellemeDugmesi *dugme_;
};

} // namespace tarvix
