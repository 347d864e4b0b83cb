#include "app/yazdirma/is_dongusu/baski_ciktisi.h"

#include "app/yazdirma/fis/ham_yazici.h"
#include "app/yazdirma/windows_yazici.h"
#include "app/yazdirma/yazici_hatasi.h"

#include <utility>

namespace tarvix {

QCoro::Task<> baskiCiktisiYazdir(QString yazici, BaskiCiktisi cikti) {
    if (!cikti.sayfalar && !cikti.hamlar.isEmpty() && cikti.hamlar.first().zorunlu) {
        const std::optional<QString> sorun = co_await WindowsYazici::durumSorunu(yazici);
        if (sorun)
            throw YaziciHatasi(*sorun);
    }
    if (cikti.sayfalar) {
        BaskiCiktisi::Sayfalar &s = *cikti.sayfalar;
        co_await WindowsYazici::yazdir(yazici, std::move(s.resimler), s.belgeAdi, s.yukseklikMm, s.genislikMm,
                                       s.kopya);
    }
    for (BaskiCiktisi::Ham &h : cikti.hamlar) {
        if (h.zorunlu) {
            co_await HamYazici::gonder(yazici, std::move(h.bytes), h.belgeAdi);
            continue;
        }
        try {
            co_await HamYazici::gonder(yazici, std::move(h.bytes), h.belgeAdi);
        } catch (...) {
        }
    }
}

} // namespace tarvix
