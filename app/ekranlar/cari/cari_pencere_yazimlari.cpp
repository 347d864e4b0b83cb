#include "app/ekranlar/cari/cari_pencere_yazimlari.h"

namespace tarvix {

CariPencereYazimlari::CariPencereYazimlari(Kapsayici &oturum) : istemci_(cariIstemciProvider(oturum)) {}

QCoro::Task<CariYazim<HareketSonucu>> CariPencereYazimlari::hareketEkle(Json govde) {
    CariIstemci *istemci = &istemci_;
    CariYazim<HareketSonucu> y;
    try {
        y.deger = co_await istemci->hareketEkle(std::move(govde));
    } catch (...) {
        y.hata = std::current_exception();
    }
    co_return y;
}

QCoro::Task<CariYazim<HareketSonucu>> CariPencereYazimlari::hareketSil(qint64 hareketId) {
    CariIstemci *istemci = &istemci_;
    CariYazim<HareketSonucu> y;
    try {
        y.deger = co_await istemci->hareketSil(hareketId);
    } catch (...) {
        y.hata = std::current_exception();
    }
    co_return y;
}

QCoro::Task<CariYazim<HareketSonucu>> CariPencereYazimlari::faturaOdendi(qint64 faturaId, QDate tarih) {
    CariIstemci *istemci = &istemci_;
    CariYazim<HareketSonucu> y;
    try {
        y.deger = co_await istemci->faturaOdendi(faturaId, tarih);
    } catch (...) {
        y.hata = std::current_exception();
    }
    co_return y;
}

QCoro::Task<CariYazim<SiniflandirmaSatiri>> CariPencereYazimlari::siniflandirmaEkle(int yuva, QString ad) {
    CariIstemci *istemci = &istemci_;
    CariYazim<SiniflandirmaSatiri> y;
    try {
        y.deger = co_await istemci->siniflandirmaEkle(yuva, std::move(ad));
    } catch (...) {
        y.hata = std::current_exception();
    }
    co_return y;
}

QCoro::Task<CariYazim<SiniflandirmaSatiri>> CariPencereYazimlari::siniflandirmaDuzenle(qint64 id, int yuva,
                                                                                       QString ad) {
    CariIstemci *istemci = &istemci_;
    CariYazim<SiniflandirmaSatiri> y;
    try {
        y.deger = co_await istemci->siniflandirmaDuzenle(id, yuva, std::move(ad));
    } catch (...) {
        y.hata = std::current_exception();
    }
    co_return y;
}

QCoro::Task<CariYazim<SiniflandirmaSilmeSonucu>> CariPencereYazimlari::siniflandirmaSil(qint64 id,
                                                                                        bool onay) {
    CariIstemci *istemci = &istemci_;
    CariYazim<SiniflandirmaSilmeSonucu> y;
    try {
        y.deger = co_await istemci->siniflandirmaSil(id, onay);
    } catch (...) {
        y.hata = std::current_exception();
    }
    co_return y;
}

} // namespace tarvix
