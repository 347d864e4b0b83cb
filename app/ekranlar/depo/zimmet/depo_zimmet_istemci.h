#pragma once

#include "app/ekranlar/depo/depo_istemci.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace tarvix {

class HttpClient;
class Kapsayici;
struct ZimmetAramaSonucu;
struct ZimmetSayfasi;
struct ZimmetSorgusu;
struct ZimmetVerSonucu;

// The assets' client, per session: the cards and movements' calls the area uses too, and its own, over the
// warehouse's transport.
class DepoZimmetIstemci : public DepoIstemci {
public:
    static constexpr bool kOturumaAit = true;

    explicit DepoZimmetIstemci(Kapsayici &kapsayici) : DepoIstemci(kapsayici) {}
    explicit DepoZimmetIstemci(HttpClient &client) : DepoIstemci(client) {}

    // Assets handed to people. Handing out is read whatever its
    // status: done, or "need_confirm" with what the warehouse holds ("mevcut") and what was asked
    // for ("istenen"); with negatifOnay the same body goes again with "negatif_onay" "1". A return
    // sends "iade_depo_id" only above 0 and the notes only when not empty; a holder's return gives
    // how many lines came back.
    QCoro::Task<ZimmetSayfasi> zimmetSayfasi(ZimmetSorgusu sorgu);
    QCoro::Task<ZimmetVerSonucu> zimmetVer(Json govde, bool negatifOnay = false, QString islemId = {});
    // The hand-out recorded under that operation id among the newest records (the record view's
    // first page), none when the server has none; throws when its rows do not say.
    QCoro::Task<std::optional<ZimmetVerSonucu>> zimmetBul(QString islemId);
    QCoro::Task<QString> zimmetIade(std::optional<qint64> iadeDepoId, qint64 zimmetId, QString notlar = {},
                                    QString islemId = {});
    // What became of a return whose answer was lost, from the record view searched by the
    // record's number: an empty message when the record reads returned, none while it is still
    // out; throws when the record is not among the results.
    QCoro::Task<std::optional<QString>> zimmetIadeBul(qint64 zimmetId, QString zimmetNo);
    QCoro::Task<qint64> zimmetKisiIade(QString kisiAnahtar, QString islemId = {});
    QCoro::Task<ZimmetAramaSonucu> zimmetAra(QString q);
};

DepoZimmetIstemci &depoZimmetIstemciProvider(Kapsayici &kapsayici);

} // namespace tarvix
