#pragma once

// A list row's write on the finance writer (a deletion, a payment taken back) as the shared row
// action: the question, the row marked busy meanwhile, then the notice of the stored answer (a
// critical warning in its own window) or the failure's box. The writer is made once the question is
// answered and goes once the outcome is read, so an open outcome stays in the pending file and the
// same press later goes under the same request id; every outcome but a clear refusal reloads the
// finance lists through the writer.

#include "app/ekranlar/finans/fin_yazici.h"
#include "app/ekranlar/finans/finans_yardim.h"
#include "app/ekranlar/ortak/satir_eylemi.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <utility>

namespace tarvix {

// The failure's text while another write of the row waits for an open one; empty: the writer's
// error.
template <class T>
QCoro::Task<SatirYaniti> finSatirGonder(std::function<FinYazici<T> *()> yap, Json govde, QString bekliyor) {
    QPointer<FinYazici<T>> yazici = yap();
    const FinYaziciTemeli::Sonuc s = co_await yazici->gonder(std::move(govde));
    SatirYaniti y;
    y.sonuc = s == FinYaziciTemeli::Sonuc::kaydedildi ? SatirSonucu::kaydedildi
              : s == FinYaziciTemeli::Sonuc::belirsiz ? SatirSonucu::belirsiz
                                                      : SatirSonucu::reddedildi;
    if (!yazici)
        co_return y;
    if (const std::optional<T> &sonuc = yazici->sonuc()) {
        y.mesaj = sonuc->mesaj;
        y.uyari = sonuc->uyari;
    }
    y.hata = s == FinYaziciTemeli::Sonuc::bekliyor && !bekliyor.isEmpty() ? bekliyor : yazici->hataMetni();
    if (yazici->belirsiz())
        y.sonuc = SatirSonucu::belirsiz;
    delete yazici;
    co_return y;
}

// True when it was stored. yap makes the writer (owned by the screen) after the question.
template <class T>
QCoro::Task<bool> finSatirEylemi(QWidget *baglam, std::function<FinYazici<T> *()> yap, Json govde,
                                 SatirEylemiAyari ayar, QString bekliyor = {}) {
    ayar.gonder = [yap = std::move(yap), govde = std::move(govde), bekliyor = std::move(bekliyor)] {
        return finSatirGonder<T>(yap, govde, bekliyor);
    };
    ayar.bildir = [](QWidget *b, QString baslik, SatirYaniti y) {
        return finSonucBildir(b, baslik, y.uyari);
    };
    const SatirSonucu s = co_await satirEylemi(baglam, std::move(ayar));
    co_return s == SatirSonucu::kaydedildi;
}

} // namespace tarvix
