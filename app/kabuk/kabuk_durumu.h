#pragma once

// The shell's own state; the selected route (SeciliRota, ekranaGit) is the seam's and comes along.
#include "app/ekranlar/secili_rota.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

namespace tarvix {

class Kapsayici;
class YerelAyar;

// The right-hand panel of the shell.
enum class SagPanel { yok, asistan, teams };

// "SagPanel." followed by the member name.
QString sagPanelMetni(SagPanel panel);

class SagPanelDurumu : public QObject {
    Q_OBJECT
public:
    explicit SagPanelDurumu(QObject *ust = nullptr) : QObject(ust) {}
    // The container's: closes at the start of every sign-out (cikisYap).
    explicit SagPanelDurumu(Kapsayici &kapsayici);

    SagPanel deger() const { return panel_; }

    // The user's own moves: opens that panel, or closes it when it is the one open. While the
    // open panel holds input it would drop, its guard asks first and the change waits for the
    // answer (so the state returned may still be the old one).
    SagPanel degistir(SagPanel panel);
    SagPanel kullaniciKapat();
    // Closes without asking: sign-out, and a panel that has asked on its own.
    SagPanel kapat();

    // A panel's question before it goes, asked when the user moves away from that panel: it
    // calls devam once it may go, and never when the user keeps it. Held while sahip lives; a
    // later guard replaces it.
    using KapanisSorusu = std::function<void(std::function<void()> devam)>;
    void kapanisBekcisiKur(SagPanel hangisi, QObject *sahip, KapanisSorusu sor);

Q_SIGNALS:
    void degisti(tarvix::SagPanel panel);

private:
    void ayarla(SagPanel panel);
    void sorVeAyarla(SagPanel panel);

    SagPanel panel_ = SagPanel::yok;
    SagPanel bekciPaneli_ = SagPanel::yok;
    QPointer<QObject> bekciSahibi_;
    KapanisSorusu bekci_;
};

// Whether the sidebar is the narrow icon rail. A choice of this computer: it starts from the
// settings file and every change is saved there, so it outlives sign-out and restarts.
class KenarDar : public QObject {
    Q_OBJECT
public:
    static std::unique_ptr<KenarDar> olustur(Kapsayici &kapsayici);

    explicit KenarDar(YerelAyar &ayar, QObject *ust = nullptr);

    bool deger() const { return dar_; }

    void degistir();
    void ayarla(bool dar);

Q_SIGNALS:
    void degisti(bool dar);

private:
    YerelAyar &ayar_;
    bool dar_;
};

// Requests to focus the global search field: each change of the counter is one request.
class AramaIstegi : public QObject {
    Q_OBJECT
public:
    explicit AramaIstegi(QObject *ust = nullptr) : QObject(ust) {}

    int deger() const { return sayac_; }
    void iste();

Q_SIGNALS:
    void degisti(int sayac);

private:
    int sayac_ = 0;
};

} // namespace tarvix
