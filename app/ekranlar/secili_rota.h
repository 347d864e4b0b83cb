#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

namespace tarvix {

class Kapsayici;

// The selected route (path and optional query, e.g. "/musteriler?tip=musteri"): the one piece
// of navigation state. The shell shows the screen of this text; modules move the user by
// replacing it. Lives as long as the container, starting on "/dashboard".
//
// A screen that must not be left as it is (a form with unsaved edits) puts a guard on it: every
// change asks the guards first, and one that says no keeps the route where it is. Such a guard
// asks the user in its own time and moves the route itself once they agree.
class SeciliRota : public QObject {
    Q_OBJECT
public:
    static constexpr const char *kBaslangic = "/dashboard";

    // Asked before the route becomes yeni: true lets the change go, false keeps the route.
    using Bekci = std::function<bool(const QString &yeni)>;

    explicit SeciliRota(QObject *ust = nullptr);

    const QString &deger() const { return rota_; }

    // The text trimmed becomes the route, whether a screen exists for it or not, once every guard
    // lets it go; an empty text and "#" leave the route as it is, and so does the route itself.
    void git(const QString &rota);
    // Back to "/dashboard", as at sign-out: no guard is asked.
    void sifirla();
    // The shown screen writes its own state into its route's query (a report's mode): the text
    // becomes rota, of the same path, and the screen stays as it is (yerindeDegisti, not
    // degisti); no guard is asked. A route of another path is left to git.
    void yerinde(const QString &rota);

    // Asks bekci before every change for as long as sahip lives, or until bekciKaldir(sahip);
    // one guard per owner, a second replaces the first. Guards are asked in the order they came,
    // and the first that says no ends the asking.
    void bekciEkle(QObject *sahip, Bekci bekci);
    void bekciKaldir(QObject *sahip);

Q_SIGNALS:
    void degisti(const QString &rota);
    void yerindeDegisti(const QString &rota);

private:
    struct Nobet {
        QPointer<QObject> sahip;
        Bekci bekci;
        QMetaObject::Connection baglanti{};
    };

    bool bekcilerIzinVerir(const QString &yeni);
    void ayarla(const QString &rota);

    QString rota_;
    std::vector<Nobet> bekciler_;
};

// How modules navigate: the selected route of their container becomes rota (its guards asked).
void ekranaGit(Kapsayici &kapsayici, const QString &rota);

} // namespace tarvix
