#pragma once

#include <QStringList>

namespace tarvix::runner {

inline constexpr const char *kArkaPlanBayragi = "--arka-plan";
// Given by the update to the version it has just installed: wait for the old copy to end.
inline constexpr const char *kGuncellemeBayragi = "--guncelleme";
inline constexpr int kGuncellemeBeklemesiMs = 15000;

// Every argument after the program path, in order.
QStringList uygulamaArgumanlari(const QStringList &tumArgumanlar);
// True when the argument text contains "--arka-plan" anywhere (case-sensitive, plain substring),
// so a flag glued into a longer argument still counts.
bool arkaPlanda(const QStringList &uygulamaArgumanlari);

} // namespace tarvix::runner
