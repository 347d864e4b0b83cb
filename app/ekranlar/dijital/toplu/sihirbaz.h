#pragma once

// The bulk AI wizard's dialog box: the header, the step bar, the body of the current step in a
// scrolling area and the bottom bar, thin over SihirbazState. A change of the state is drawn on
// the next turn of the event loop, once, so a control that caused it is never deleted inside its
// own click. Closing hands back the month of the first post made (yyyy-MM), else nothing.

#include "app/ekranlar/dijital/toplu/sihirbaz_state.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace tarvix {

class DpxDugme;
class DpxKapatDugmesi;
class Kapsayici;

namespace dijital_toplu {

class UretimAdimi;

// A step's view, drawn again from the state when it changes.
class AdimGorunumu : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    virtual void yenile() = 0;
};

class Sihirbaz : public QWidget {
    Q_OBJECT
public:
    // The state is taken over (its hooks already set by the opener).
    Sihirbaz(Kapsayici &oturum, SihirbazState *durum, QWidget *ust = nullptr);
    ~Sihirbaz() override;

    SihirbazState &durum() { return *durum_; }
    // The rights as the bottom bar reads them: true, false, none while they load.
    void yetkiKaynagi(std::function<std::optional<bool>()> kaynak);

    // Esc, ×, "Kapat": refused while a run goes; a plan not started asks first.
    void kapatIste();
    void hesaplaraGit();

    // Draws the pending change now (tests; the program waits for the event loop).
    void ciz();

    QSize sizeHint() const override;
    // The box is as tall as the window allows (90 %, 420 to 860), whatever the step holds.
    bool hasHeightForWidth() const override { return false; }

protected:
    void showEvent(QShowEvent *olay) override;
    void keyPressEvent(QKeyEvent *olay) override;
    void paintEvent(QPaintEvent *olay) override;

private:
    static QCoro::Task<> kapatSor(QPointer<Sihirbaz> ben);
    void degisti();
    void ustBaslik(QVBoxLayout *l);
    void adimCubugu();
    void govde();
    void altCubuk();
    void bitir();

    Kapsayici &oturum_;
    SihirbazState *durum_;
    std::function<std::optional<bool>()> yetki_;
    DpxKapatDugmesi *kapat_ = nullptr;
    QWidget *cubuk_ = nullptr;
    QScrollArea *kaydirma_ = nullptr;
    QWidget *icerik_ = nullptr;
    QVBoxLayout *icerikDuzeni_ = nullptr;
    QWidget *notlar_ = nullptr;
    AdimGorunumu *adimGorunumu_ = nullptr;
    UretimAdimi *uretim_ = nullptr;
    int gosterilenAdim_ = -1;
    bool hesapYokGosterildi_ = false;
    QWidget *alt_ = nullptr;
    bool cizimBekliyor_ = false;
    bool ilkKare_ = false;
    bool kapaniyor_ = false;
};

// The step views (sihirbaz_adimlari.cpp).
AdimGorunumu *gunAdimi(SihirbazState &d, QWidget *ust);
AdimGorunumu *hesapAdimi(SihirbazState &d, QWidget *ust);
AdimGorunumu *urunAdimi(Kapsayici &oturum, SihirbazState &d, QWidget *ust);
AdimGorunumu *ozetAdimi(SihirbazState &d, QWidget *ust);
// The amber box of the prefill's notes.
QWidget *notKarti(const QStringList &notlar, QWidget *ust);
// "Bağlı sosyal hesap yok" with the way to the social accounts.
QWidget *bagliHesapYok(std::function<void()> git, QWidget *ust);
// The summary's "Platform dağılımı" (chosen days and connected accounts only).
QString platformDagilimi(const SihirbazState &d);
QString tarihAraligi(const SihirbazState &d);
QString gunOzeti(const SihirbazState &d);

} // namespace dijital_toplu

} // namespace tarvix
