#pragma once

// The report tabs of the reports screen: each a toolbar over its RpVeri frame. The screen hands
// in the selection and what a change of it does.

#include "app/ekranlar/muhasebe/raporlar/rapor_okuyucular.h"

#include <functional>

class QWidget;

namespace tarvix {

class Kapsayici;

QWidget *rpGenelSekmesi(Kapsayici &oturum, RpDonemSecimi secim,
                        std::function<void(const RpDonemSecimi &)> degisince);
QWidget *rpKdvSekmesi(Kapsayici &oturum, RpKdvSecimi secim,
                      std::function<void(const RpKdvSecimi &)> degisince);
// The year stepper lives in the tab: the year is not written back into the route.
QWidget *rpVergiSekmesi(Kapsayici &oturum, int yil);
// Always as of today.
QWidget *rpVadeSekmesi(Kapsayici &oturum);
QWidget *rpFinansSekmesi(Kapsayici &oturum, RpDonemSecimi secim,
                         std::function<void(const RpDonemSecimi &)> degisince);
// mod: "nakit" or "tahakkuk", as the route said; modDegisince hears the user's choice of another.
QWidget *rpNakitSekmesi(Kapsayici &oturum, RpDonemSecimi secim,
                        std::function<void(const RpDonemSecimi &)> degisince, QString mod,
                        std::function<void(const QString &)> modDegisince = {});

} // namespace tarvix
