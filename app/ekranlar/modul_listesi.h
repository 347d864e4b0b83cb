#pragma once

#include "app/ekranlar/modul_kaydi.h"

#include <QList>
#include <QString>

#include <optional>

#include <vector>

class QWidget;

namespace tarvix {

class Kapsayici;
struct SunucuMenuAgaci;

// The modules of the application as the process's container holds them. The "main" entry point
// puts the program's list in at start (moduller(), app/ekranlar/moduller.h); a test puts the
// modules it needs, or records of its own; without one the list is empty. The shell, the resolver,
// the palette, the sidebar, the top bar, the menu, the session gate and the tray read it here, so
// none of them links a module.
class ModulListesi {
public:
    ModulListesi() = default;
    explicit ModulListesi(std::vector<ModulKaydi> moduller) : moduller_(std::move(moduller)) {}

    const std::vector<ModulKaydi> &moduller() const { return moduller_; }

    // The count a module registered for that place in the shell; null when none did.
    const ModulRozeti *rozet(const QString &yer) const;
    // Every module's top-bar buttons, in the order of the list.
    QList<QWidget *> ustCubukDugmeleri(Kapsayici &oturum, QWidget *ust) const;
    // The title a module gave the route's path (the query left out); none when no module did.
    std::optional<QString> baslik(const QString &rota) const;
    // The shell a module registered under that name; null when none did.
    QWidget *kabuk(const QString &ad, Kapsayici &oturum, QWidget *ust) const;
    // The tree with every module's own entries added, in the order of the list.
    SunucuMenuAgaci menuyeEkle(const SunucuMenuAgaci &agac) const;

private:
    std::vector<ModulKaydi> moduller_;
};

// The list of the container's process.
const ModulListesi &modulListesi(Kapsayici &kapsayici);

// Puts the list into the process's container; only before anything has read it.
void modulListesiniKoy(Kapsayici &kapsayici, std::vector<ModulKaydi> moduller);

} // namespace tarvix
