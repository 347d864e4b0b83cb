#pragma once

#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/urun_sorgusu.h"
#include "app/ekranlar/depo/urunler/urun_listesi.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace tarvix {

class HttpClient;
class Kapsayici;

// The product list's client, per session: the cards and movements' calls the area uses too, and its own, over
// the warehouse's transport.
class DepoUrunIstemci : public DepoIstemci {
public:
    static constexpr bool kOturumaAit = true;

    explicit DepoUrunIstemci(Kapsayici &kapsayici) : DepoIstemci(kapsayici) {}
    explicit DepoUrunIstemci(HttpClient &client) : DepoIstemci(client) {}

    // The product list: a page ("partial" 1), the header (10 rows and
    // the header data), the matrix switch, and one product's stock pushed to one marketplace as
    // a form; the push gives the marketplace's new stock, none when the answer has none.
    QCoro::Task<UrunListesi> urunler(UrunSorgusu sorgu);
    QCoro::Task<UrunBasligi> urunBasligi();
    QCoro::Task<QString> pazaryeriMatrisi(bool acik, QString islemId = {});
    QCoro::Task<std::optional<qint64>> pazaryeriStokGonder(MatrisHucresi hucre, qint64 stok,
                                                           QString islemId = {});
};

DepoUrunIstemci &depoUrunIstemciProvider(Kapsayici &kapsayici);

} // namespace tarvix
