#include "app/ekranlar/pazaryeri/kanal/kanal_okumasi.h"

namespace tarvix {

void kanalSorguyaEkle(AzSorgu &sorgu, const QString &ad, const QString &deger) {
    if (!deger.isEmpty())
        sorgu.append({ad, deger});
}

QCoro::Task<KanalOkumasi> kanalOku(KanalIstemci istemci, QString yol, AzSorgu sorgu,
                                   std::optional<std::chrono::milliseconds> alim) {
    KanalOkumasi sonuc;
    try {
        QCoro::Task<Json> okuma = istemci.oku(std::move(yol), std::move(sorgu), alim);
        sonuc.veri = co_await std::move(okuma);
    } catch (...) {
        sonuc.hata = kanalHataMetni(std::current_exception());
    }
    co_return sonuc;
}

} // namespace tarvix
