#include "app/ekranlar/cari/cari_pencere_yazimlari.h"

namespace tarvix {

namespace {

// The write already runs; its answer or its failure becomes the value.
template <class T> QCoro::Task<CariYazim<T>> yakala(QCoro::Task<T> yazma) {
    CariYazim<T> y;
    try {
        y.deger = co_await std::move(yazma);
    } catch (...) {
        y.hata = std::current_exception();
    }
    co_return y;
}

} // namespace

CariPencereYazimlari::CariPencereYazimlari(Kapsayici &oturum) : istemci_(cariIstemciProvider(oturum)) {}

QCoro::Task<CariYazim<HareketSonucu>> CariPencereYazimlari::hareketEkle(Json govde) {
    return yakala(istemci_.hareketEkle(std::move(govde)));
}

QCoro::Task<CariYazim<HareketSonucu>> CariPencereYazimlari::hareketSil(qint64 hareketId) {
    return yakala(istemci_.hareketSil(hareketId));
}

QCoro::Task<CariYazim<SiniflandirmaSatiri>> CariPencereYazimlari::siniflandirmaEkle(int yuva, QString ad) {
    return yakala(istemci_.siniflandirmaEkle(yuva, std::move(ad)));
}

QCoro::Task<CariYazim<SiniflandirmaSatiri>> CariPencereYazimlari::siniflandirmaDuzenle(qint64 id, int yuva,
                                                                                       QString ad) {
    return yakala(istemci_.siniflandirmaDuzenle(id, yuva, std::move(ad)));
}

QCoro::Task<CariYazim<SiniflandirmaSilmeSonucu>> CariPencereYazimlari::siniflandirmaSil(qint64 id,
                                                                                        bool onay) {
    return yakala(istemci_.siniflandirmaSil(id, onay));
}

} // namespace tarvix
