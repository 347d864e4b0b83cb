#pragma once

// What the quote module's galleries share: the run of one (the stand-in in the process, the
// states drawn into the folder after "--png-klasoru", else a screen left open to try by hand) and
// the first quote a query lists on the stand-in.

#include "app/ekranlar/teklif/liste/teklif_liste.h"
#include "app/ekranlar/teklif/liste/teklif_sorgusu.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/tarvix_shared/core/utils/rota_parcalari.h"
#include "tests/destek/bekle.h"
#include "tests/destek/galeri.h"

#include <QApplication>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace tarvix::test {

// The id of the first quote the stand-in lists for the route's query sorgu; 0 when none came in
// 10 s.
inline qint64 ilkTeklif(Kapsayici &oturum, const RotaParametreleri &sorgu) {
    std::optional<TeklifListe> l;
    QCoro::Task<> is = [](TeklifIstemci &i, TeklifSorgusu q,
                          std::optional<TeklifListe> *sonuc) -> QCoro::Task<> {
        try {
            QCoro::Task<TeklifListe> liste = i.liste(std::move(q));
            *sonuc = co_await std::move(liste);
        } catch (...) {
            *sonuc = TeklifListe{};
        }
    }(teklifIstemciProvider(oturum), TeklifSorgusu::rotadan(sorgu), &l);
    kosulBekle([&] { return l.has_value(); }, 10000);
    return l && !l->satirlar.isEmpty() ? l->satirlar.first().id : 0;
}

// The whole of a quote gallery over its session G (a DemoOturumu): hazirla starts the stand-in;
// with "--png-klasoru DIR" pngYaz draws the states into DIR and its code ends the run, else the
// screen ekran makes (none: the run fails) stays open at 1400 × 860 until it is closed.
template <class G>
int teklifGalerisi(int argc, char **argv, const std::function<bool(G &)> &hazirla,
                   const std::function<int(G &, const QString &)> &pngYaz,
                   const std::function<std::unique_ptr<QWidget>(G &)> &ekran) {
    QApplication uygulama(argc, argv);
    const QString png = pngKlasoruSecenegi(uygulama);
    G g;
    if (!hazirla(g))
        return 1;
    if (!png.isEmpty())
        return pngYaz(g, png);
    const std::unique_ptr<QWidget> w = ekran(g);
    if (!w)
        return 1;
    w->resize(1400, 860);
    w->show();
    return uygulama.exec();
}

} // namespace tarvix::test
