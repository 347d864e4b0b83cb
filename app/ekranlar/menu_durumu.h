#pragma once

#include "app/ekranlar/menu_onbellegi.h"
#include "app/tarvix_shared/features/menu/sunucu_menu_agaci.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

namespace tarvix {

class HttpClient;
class Kapsayici;
class ModulListesi;

// The menu of the signed-in user (one per container): the sidebar, the window title
// and the placeholder screen follow it. It starts from the menu cached for that user and
// company, or the built-in one, and is replaced by what GET "/menu" answers. The modules' own
// entries (ModulKaydi::menuEklemesi, from the list of the container's process) are added to every
// tree it holds.
//
// The session is handed in from outside (kullaniciAyarla) so the shell can wire it to the
// sign-in state; a new user or a sign-out discards the tree and builds it afresh.
class MenuDurumu : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;
    static constexpr std::chrono::seconds kYenilemeAraligi{300};

    // On the container's HTTP client, module list and the application-data folder; in a session's
    // container, for the user and company it was made for.
    explicit MenuDurumu(Kapsayici &kapsayici);
    // moduller: whose entries to add (none without), a list that outlives the menu.
    MenuDurumu(HttpClient &client, QString veriKlasoru, const ModulListesi *moduller = nullptr,
               QObject *ust = nullptr);
    ~MenuDurumu() override;

    const SunucuMenuAgaci &agac() const { return agac_; }
    const std::optional<MenuKimligi> &kimlik() const { return kimlik_; }
    bool yenileniyor() const { return yenileniyor_; }

    // Who is signed in now (none after sign-out). The tree is discarded and built again at
    // once for them: their cached menu, else the built-in one. A refresh still on its way
    // for the previous user is not applied.
    void kullaniciAyarla(std::optional<MenuKimligi> kimlik);

    // Fetches the menu and replaces the tree when it changed; never fails (failures are
    // logged and the tree stays). A call while one runs, or with nobody signed in, returns at
    // once.
    QCoro::Task<> yenile();

    // Refreshes now and then every 300 s for as long as sahip lives (the shell, while it
    // exists), or until zamanlayiciyiDurdur(). A later sahip takes the timer over: an earlier
    // one going away then stops nothing.
    void zamanlayiciyiBaslat(QObject *sahip);
    void zamanlayiciyiDurdur();
    bool zamanlayiciCalisiyor() const { return zamanlayici_.isActive(); }

Q_SIGNALS:
    void degisti(const tarvix::SunucuMenuAgaci &agac);

private:
    SunucuMenuAgaci yerelEklemeler(const SunucuMenuAgaci &agac) const;
    SunucuMenuAgaci kur() const;
    void ayarla(SunucuMenuAgaci agac);

    HttpClient &client_;
    const ModulListesi *moduller_;
    MenuOnbellegi onbellek_;
    std::optional<MenuKimligi> kimlik_;
    SunucuMenuAgaci agac_;
    // Bumped whenever the tree is discarded, so a refresh that began before knows its answer
    // belongs to someone else.
    quint64 nesil_ = 0;
    bool yenileniyor_ = false;
    QTimer zamanlayici_;
    QMetaObject::Connection sahipBaglantisi_;
};

} // namespace tarvix
