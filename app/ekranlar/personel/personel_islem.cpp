#include "app/ekranlar/personel/personel_islem.h"

#include "app/ekranlar/personel/personel_hata.h"
#include "app/ekranlar/personel/personel_istemci.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_hata.h"

namespace tarvix {

QCoro::Task<bool> prIslem(QPointer<QWidget> ekran, Kapsayici &kapsayici,
                          std::function<QCoro::Task<QString>()> yazma) {
    std::exception_ptr hata;
    QString mesaj;
    try {
        QCoro::Task<QString> gorev = yazma();
        mesaj = co_await std::move(gorev);
    } catch (...) {
        hata = std::current_exception();
    }
    // The session's container may have gone with the screen (a sign-out): touch neither then.
    if (!ekran)
        co_return !hata;
    if (!hata) {
        dpxBildirim(ekran, mesaj);
        prTazele(kapsayici);
        co_return true;
    }
    const PersonelHata h = PersonelHata::den(hata);
    const QString ikinci = h.belirsiz() ? PersonelHata::kListeyiYenile : QString();
    co_await dpxHata(ekran, h.message(), ikinci);
    if (h.belirsiz() && ekran)
        prTazele(kapsayici);
    co_return false;
}

} // namespace tarvix
