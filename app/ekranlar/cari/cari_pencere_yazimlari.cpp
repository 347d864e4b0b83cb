/*
 * Forwards each server write of the small dialogs to the session's CariIstemci and lets
 * yanitiBekle turn the pending answer into a CariYazim value. The functions are plain ones that
 * return a task, not coroutines, so istemci_ is read before they return and no coroutine frame of
 * this class refers back to the object. The client is held by reference and must outlive it.
 */
#include "app/ekranlar/cari/cari_pencere_yazimlari.h"

namespace tarvix {

CariPencereYazimlari::CariPencereYazimlari(Kapsayici &oturum) : istemci_(cariIstemciProvider(oturum)) {}

QCoro::Task<CariYazim<HareketSonucu>> CariPencereYazimlari::hareketEkle(Json govde) {
    return yanitiBekle(istemci_.hareketEkle(std::move(govde)));
}

QCoro::Task<CariYazim<HareketSonucu>> CariPencereYazimlari::hareketSil(qint64 hareketId) {
    return yanitiBekle(istemci_.hareketSil(hareketId));
}

QCoro::Task<CariYazim<SiniflandirmaSatiri>> CariPencereYazimlari::siniflandirmaEkle(int yuva, QString ad) {
    return yanitiBekle(istemci_.siniflandirmaEkle(yuva, std::move(ad)));
}

QCoro::Task<CariYazim<SiniflandirmaSatiri>> CariPencereYazimlari::siniflandirmaDuzenle(qint64 id, int yuva,
                                                                                       QString ad) {
    return yanitiBekle(istemci_.siniflandirmaDuzenle(id, yuva, std::move(ad)));
}

QCoro::Task<CariYazim<SiniflandirmaSilmeSonucu>> CariPencereYazimlari::siniflandirmaSil(qint64 id,
                                                                                        bool onay) {
    return yanitiBekle(istemci_.siniflandirmaSil(id, onay));
}

} // namespace tarvix
