#pragma once

// The shell's own state; the selected route (SeciliRota, ekranaGit) is the seam's and comes along.
#include "app/ekranlar/secili_rota.h"

#include <QObject>
#include <QString>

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

    // Opens that panel, or closes it when it is the one open; returns the new state.
    SagPanel degistir(SagPanel panel);
    SagPanel kapat();

Q_SIGNALS:
    void degisti(tarvix::SagPanel panel);

private:
    void ayarla(SagPanel panel);

    SagPanel panel_ = SagPanel::yok;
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
