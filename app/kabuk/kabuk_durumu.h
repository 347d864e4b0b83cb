#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace tarvix {

class Kapsayici;
class YerelAyar;

// The selected route (path and optional query, e.g. "/musteriler?tip=musteri"): the one piece
// of navigation state. The shell shows the screen of this text; modules move the user by
// replacing it. Lives as long as the container, starting on "/dashboard".
class SeciliRota : public QObject {
    Q_OBJECT
public:
    static constexpr const char *kBaslangic = "/dashboard";

    explicit SeciliRota(QObject *ust = nullptr);

    const QString &deger() const { return rota_; }

    // The text trimmed becomes the route, whether a screen exists for it or not; an empty
    // text and "#" leave the route as it is.
    void git(const QString &rota);
    // Back to "/dashboard", as at sign-out.
    void sifirla();
    // True while a reset tells its change: a screen that holds the user on unsaved edits lets a
    // sign-out go.
    bool sifirlaniyor() const { return sifirlaniyor_; }

Q_SIGNALS:
    void degisti(const QString &rota);

private:
    void ayarla(const QString &rota);

    QString rota_;
    bool sifirlaniyor_ = false;
};

// How modules navigate: the selected route of their container becomes rota.
void ekranaGit(Kapsayici &kapsayici, const QString &rota);

// The right-hand panel of the shell.
enum class SagPanel { yok, asistan, teams };

// "SagPanel." followed by the member name.
QString sagPanelMetni(SagPanel panel);

class SagPanelDurumu : public QObject {
    Q_OBJECT
public:
    explicit SagPanelDurumu(QObject *ust = nullptr) : QObject(ust) {}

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
