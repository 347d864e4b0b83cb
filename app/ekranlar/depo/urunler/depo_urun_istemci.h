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
class YazmaAkisiTemeli;

// The product a stock push is for: its card, its name, and what finds its row in the list again
// (its code, barcode or name).
struct StokUrunu {
    qint64 kartId = 0;
    QString ad;
    QString arama;
};

// The product list's client, per session: the cards and movements' calls the area uses too, and its own, over
// the warehouse's transport.
class DepoUrunIstemci : public DepoIstemci {
public:
    static constexpr bool kOturumaAit = true;

    explicit DepoUrunIstemci(Kapsayici &kapsayici);
    explicit DepoUrunIstemci(HttpClient &client);
    ~DepoUrunIstemci();

    // The product list: a page ("partial" 1), the header (10 rows and
    // the header data), the matrix switch.
    QCoro::Task<UrunListesi> urunler(UrunSorgusu sorgu);
    QCoro::Task<UrunBasligi> urunBasligi();
    QCoro::Task<QString> pazaryeriMatrisi(bool acik, QString islemId = {});

    // One product's stock pushed to one marketplace as a form; the marketplace's new stock, none
    // when the answer has none. The session's stock-push flow (pending key "pazaryeri-stok", one
    // open push at a time): on disk before the send; an open outcome is read back from the
    // product's row of the list (found by urun.arama: the cell shows the pushed stock)
    // and thrown as an open DepoHata; the same push again goes under the same id; another push
    // while one is open is refused (the state error) until the open one is settled.
    QCoro::Task<std::optional<qint64>> pazaryeriStokGonder(MatrisHucresi hucre, qint64 stok,
                                                           StokUrunu urun = {});
    // The open push: whether there is one and what it was ("pazaryeri", "urun", "stok");
    // read back once more (true when that settled it); the user saw it in the list; the same
    // push again under its id (throws like a push).
    bool stokGonderimiBelirsiz() const;
    Json stokGonderimi() const;
    QCoro::Task<bool> stokGonderiminiOku();
    QCoro::Task<> stokGonderimiKaydedildiSay();
    QCoro::Task<std::optional<qint64>> stokGonderiminiYenidenGonder();
    // The flow itself, for its pause (tests).
    YazmaAkisiTemeli &stokGonderimAkisi() const;

private:
    class StokAkisi;
    // The stock pushes; shared with the calls under way.
    std::shared_ptr<StokAkisi> stokAkisi_;
};

DepoUrunIstemci &depoUrunIstemciProvider(Kapsayici &kapsayici);

} // namespace tarvix
