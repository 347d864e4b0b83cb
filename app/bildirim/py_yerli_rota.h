#pragma once

#include <QString>

#include <functional>

namespace tarvix {

class Kapsayici;

// Where the marketplace and support alerts ask whether a route has a screen on the desktop (the
// window comes to the front and shows it) or must open in the web panel. The main shell puts the
// test here when it is made.
class PyYerliRota {
public:
    using Test = std::function<bool(const QString &rota)>;

    void testiKaydet(Test test) { test_ = std::move(test); }
    // False when no test is registered or it fails.
    bool operator()(const QString &rota) const;

private:
    Test test_;
};

bool pyYerliRota(Kapsayici &kapsayici, const QString &rota);

} // namespace tarvix
