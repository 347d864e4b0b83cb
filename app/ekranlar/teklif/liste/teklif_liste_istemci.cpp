// The list's two reads of the quote client.
#include "app/ekranlar/teklif/liste/teklif_liste.h"
#include "app/ekranlar/teklif/liste/teklif_sorgusu.h"
#include "app/ekranlar/teklif/teklif_istemci.h"

namespace tarvix {

QCoro::Task<TeklifListe> TeklifIstemci::liste(TeklifSorgusu sorgu) {
    const int boyut = sorgu.boyut;
    Sorgu parametreler = sorgu.sorgu();
    // The answer is read once: its rows move into the content, never copied.
    Json kabul = co_await getir(QStringLiteral("/teklif/belgeler"), std::move(parametreler));
    co_return TeklifListe::json(icerik(std::move(kabul)), boyut);
}

QCoro::Task<QList<TeklifRevizyon>> TeklifIstemci::revizyonlar(qint64 id) {
    const Json kabul = co_await getir(QStringLiteral("/teklif/belgeler/%1/revizyonlar").arg(id));
    co_return TeklifRevizyon::liste(icerik(kabul));
}

} // namespace tarvix
