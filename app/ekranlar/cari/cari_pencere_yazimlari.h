#pragma once

#include "app/ekranlar/cari/cari_istemci.h"
#include "app/ekranlar/cari/cari_secenek_veri.h"
#include "app/ekranlar/ortak/istek_yaniti.h"

#include <QDate>
#include <QString>

#include <qcoro/qcorotask.h>

namespace tarvix {

class Kapsayici;

// A write's outcome as a value: the server's answer, or the failure for CariHata::den and
// cariHataMetni.
template <class T> using CariYazim = IstekYaniti<T>;

// The server writes of the account's small dialogs (a movement, the undoing of an invoice marked
// paid, the classifications), each outcome a value the dialog only draws. A call touches this
// object only before its first wait, so the dialog may go while one runs.
class CariPencereYazimlari {
public:
    explicit CariPencereYazimlari(Kapsayici &oturum);

    QCoro::Task<CariYazim<HareketSonucu>> hareketEkle(Json govde);
    QCoro::Task<CariYazim<HareketSonucu>> hareketSil(qint64 hareketId);
    QCoro::Task<CariYazim<SiniflandirmaSatiri>> siniflandirmaEkle(int yuva, QString ad);
    QCoro::Task<CariYazim<SiniflandirmaSatiri>> siniflandirmaDuzenle(qint64 id, int yuva, QString ad);
    QCoro::Task<CariYazim<SiniflandirmaSilmeSonucu>> siniflandirmaSil(qint64 id, bool onay);

private:
    CariIstemci &istemci_;
};

} // namespace tarvix
