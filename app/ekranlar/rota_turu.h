#pragma once

#include <QString>

#include <functional>

namespace tarvix {

class Kapsayici;

// How the desktop shows a route: its own screen, the stand-in of a module not written yet
// (HazirlananEkran), or the placeholder of a path the desktop never has (TasinmadiEkrani), which
// only the web panel shows.
enum class RotaTuru { ekran, hazirlanan, tasinmadi };

// The resolver's answer for modules, which cannot link the resolver (it links them). The shell
// registers the resolver's test; without one every route counts as a screen of the desktop.
class RotaTuruTesti {
public:
    using Test = std::function<RotaTuru(const QString &rota)>;

    void kaydet(Test test) { test_ = std::move(test); }
    RotaTuru operator()(const QString &rota) const { return test_ ? test_(rota) : RotaTuru::ekran; }

private:
    Test test_;
};

RotaTuru rotaTuru(Kapsayici &kapsayici, const QString &rota);

} // namespace tarvix
