#pragma once

// How far a page's module header and its outermost cards stand from the page's left and right
// edges: a header that keeps the page's margins has the cards' gaps on both sides.

#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_modul_baslik.h"

#include <QPoint>
#include <QWidget>

#include <algorithm>
#include <limits>
#include <optional>

namespace tarvix::test {

struct MhKenarlar {
    QWidget *baslik = nullptr;
    int baslikSol = 0, baslikSag = 0, kartSol = 0, kartSag = 0;
};

// None without a shown header or a shown card beside it.
inline std::optional<MhKenarlar> mhKenarlar(QWidget *sayfa) {
    auto *baslik = sayfa->findChild<DpxModulBaslik *>();
    if (!baslik || !baslik->isVisibleTo(sayfa))
        return std::nullopt;
    const auto sol = [sayfa](QWidget *c) {
        return c->mapTo(sayfa, QPoint()).x();
    };
    const auto sag = [sayfa](QWidget *c) {
        return sayfa->width() - c->mapTo(sayfa, QPoint(c->width(), 0)).x();
    };
    MhKenarlar k{baslik, sol(baslik), sag(baslik), std::numeric_limits<int>::max(),
                 std::numeric_limits<int>::max()};
    for (DpxKart *kart : sayfa->findChildren<DpxKart *>())
        if (kart != baslik && !baslik->isAncestorOf(kart) && kart->isVisibleTo(sayfa)) {
            k.kartSol = std::min(k.kartSol, sol(kart));
            k.kartSag = std::min(k.kartSag, sag(kart));
        }
    if (k.kartSol == std::numeric_limits<int>::max())
        return std::nullopt;
    return k;
}

} // namespace tarvix::test
