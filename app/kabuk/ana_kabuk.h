#pragma once

#include "app/kabuk/sag_panel_bolgesi.h"

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <memory>

class QShortcut;

namespace tarvix {

class KabukBildirimKosesi;

class AltCubuk;
class KabukKilidi;
class Kapsayici;
class KenarCubugu;
class UstCubuk;
struct SunucuMenuAgaci;

// The main window's content for a signed-in user: the sidebar, the top bar, the screen of the
// selected route, the right-hand panel and the bottom bar, with the shell's shortcuts, the window
// title and the periodic menu refresh. Made at each sign-in, dropped at sign-out.
class AnaKabuk : public QWidget {
    Q_OBJECT
public:
    // panelKurucu builds the right-hand panels; empty: the assistant and team panels.
    explicit AnaKabuk(Kapsayici &kapsayici, QWidget *ust = nullptr,
                      SagPanelBolgesi::PanelKurucu panelKurucu = {});
    ~AnaKabuk() override;

    // "<caption> — Tarvix", or "Tarvix" when the route has no caption in the menu.
    static QString pencereBasligi(const SunucuMenuAgaci &menu, const QString &rota);

    QWidget *icerik() const { return icerik_; }
    const QString &icerikRotasi() const { return icerikRotasi_; }
    KenarCubugu *kenar() const { return kenar_; }
    UstCubuk *ustCubuk() const { return ustCubuk_; }
    AltCubuk *altCubuk() const { return altCubuk_; }
    SagPanelBolgesi *sagPanel() const { return sagPanel_; }

protected:
    bool event(QEvent *olay) override;
    void showEvent(QShowEvent *olay) override;

private:
    void kisayollariKur();
    void escEkranaVer();
    void icerigiGuncelle();
    void basligiGuncelle();
    void odagiGeriAl();
    void odakDegisti(QWidget *eski, QWidget *yeni);
    bool kabuktaMi(const QWidget *w) const;
    // Whether w stands in the shell's own window (a box laid over it included), not a window of its own.
    bool ayniPencerede(const QWidget *w) const;
    QWidget *odakHedefi();

    Kapsayici &kapsayici_;
    KenarCubugu *kenar_;
    UstCubuk *ustCubuk_;
    AltCubuk *altCubuk_;
    SagPanelBolgesi *sagPanel_;
    QWidget *icerikAlani_;
    KabukBildirimKosesi *bildirimKosesi_ = nullptr;
    QWidget *icerik_ = nullptr;
    QString icerikRotasi_;
    // The widget of the shown screen that last had the focus: where the focus goes back when
    // the palette, a pop-up or a panel gives it up.
    QPointer<QWidget> icerikOdagi_;
    bool ilkGosterim_ = true;
    QShortcut *escKisayolu_ = nullptr;
    QList<QShortcut *> kisayollar_;
    // Goes in the destructor, before the parts it hides.
    std::unique_ptr<KabukKilidi> kilit_;
};

} // namespace tarvix
