/*
 * Awaits a staff write, holds whatever it throws as a value, and only then decides what the screen
 * shows. prIslem builds on prYanit, so its error path can await a message box, which a catch block
 * cannot do.
 */
#include "app/ekranlar/personel/personel_islem.h"

#include "app/ekranlar/personel/personel_hata.h"
#include "app/ekranlar/personel/personel_istemci.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_hata.h"

namespace tarvix {

QCoro::Task<PrYanit> prYanit(std::function<QCoro::Task<QString>()> yazma) {
    PrYanit yanit;
    try {
        // Calling yazma inside the try also catches what it throws before it returns a task.
        QCoro::Task<QString> gorev = yazma();
        yanit.mesaj = co_await std::move(gorev);
    } catch (...) {
        yanit.hata = std::current_exception();
    }
    co_return yanit;
}

QCoro::Task<bool> prIslem(QPointer<QWidget> ekran, Kapsayici &kapsayici,
                          std::function<QCoro::Task<QString>()> yazma) {
    QCoro::Task<PrYanit> gorev = prYanit(std::move(yazma));
    const PrYanit yanit = co_await std::move(gorev);
    // The session's container may have gone with the screen (a sign-out): touch neither then.
    if (!ekran)
        co_return !yanit.hata;
    if (!yanit.hata) {
        dpxBildirim(ekran, yanit.mesaj);
        prTazele(kapsayici);
        co_return true;
    }
    const PersonelHata h = PersonelHata::den(yanit.hata);
    const QString ikinci = h.belirsiz() ? PersonelHata::kListeyiYenile : QString();
    co_await dpxHata(ekran, h.message(), ikinci);
    // The box was awaited, so the screen may have closed meanwhile and has to be tested again.
    if (h.belirsiz() && ekran)
        prTazele(kapsayici);
    co_return false;
}

} // namespace tarvix
