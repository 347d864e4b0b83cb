/*
 * Fills both report callbacks of a row action from one toast function, wrapping each plain call in
 * a task that satirEylemi can await.
 */
#include "app/ekranlar/ortak/satir_eylemi_bildirimi.h"

#include "app/kit/dpx_bildirim.h"

#include <QPointer>
#include <QWidget>

#include <utility>

namespace tarvix {

namespace {

// The parameters are values because a coroutine's frame would keep only references otherwise, and
// the calling lambda's locals end when it returns the task.
QCoro::Task<> bildir(SatirBildirimi bildirim, QString baslik, QString alt, bool hata) {
    if (bildirim)
        bildirim(std::move(baslik), std::move(alt), hata);
    co_return;
}

} // namespace

SatirBildirimi satirKitBildirimi(QWidget *baglam) {
    const QPointer<QWidget> b = baglam;
    return [b](QString baslik, QString alt, bool hata) {
        if (b)
            dpxBildirim(b, baslik, {.alt = alt, .hata = hata});
    };
}

void satirBildirimleriAyarla(SatirEylemiAyari &ayar, SatirBildirimi bildirim) {
    ayar.bildir = [bildirim, alti = ayar.bildirimAlti](QWidget *, QString baslik, SatirYaniti y) {
        QString alt = y.uyari.isEmpty() ? alti : y.uyari;
        return bildir(bildirim, std::move(baslik), std::move(alt), false);
    };
    ayar.hataGoster = [bildirim](QString baslik, QString metin) {
        return bildir(bildirim, std::move(baslik), std::move(metin), true);
    };
}

} // namespace tarvix
