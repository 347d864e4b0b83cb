#pragma once

#include "app/ekranlar/depo/depo_istemci.h"

#include <QHash>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace tarvix {

class HttpClient;
class Kapsayici;
struct FiyatGecmisi;
struct FiyatGeriAlOnizleme;
struct FiyatKartBilgisi;
struct FiyatOnizleme;
struct FiyatSayfasi;
struct FiyatSonucu;

// The price agreements' client, per session: the cards and movements' calls the area uses too, and its own,
// over the warehouse's transport.
class DepoFiyatIstemci : public DepoIstemci {
public:
    static constexpr bool kOturumaAit = true;

    explicit DepoFiyatIstemci(Kapsayici &kapsayici) : DepoIstemci(kapsayici) {}
    explicit DepoFiyatIstemci(HttpClient &client) : DepoIstemci(client) {}

    // Price agreements. A change map goes out as JSON text under
    // "degisiklik"; an apply or undo keeps its operation id while its body is the same and its
    // outcome unknown, so sending it again can only bring back the first answer.
    QCoro::Task<FiyatOnizleme> fiyatOnizle(Json degisiklik);
    QCoro::Task<FiyatSonucu> fiyatUygula(Json degisiklik, QString imza = {},
                                         std::optional<qint64> onayAdet = std::nullopt);
    QCoro::Task<FiyatGeriAlOnizleme> fiyatGeriAlOnizle(qint64 islemId);
    QCoro::Task<FiyatSonucu> fiyatGeriAl(qint64 islemId, QString imza);
    QCoro::Task<FiyatSayfasi> fiyatSayfa();
    // "sayfa" only above 1.
    QCoro::Task<FiyatGecmisi> fiyatGecmis(int sayfa);
    QCoro::Task<FiyatKartBilgisi> fiyatKart(qint64 kartId);

protected:
    // The price writes' transport: a lost answer is the history-check text (kind network, no
    // status); an answer's failure keeps its status and kind. With kalici the operation id stays
    // for the same body while the outcome is open.
    QCoro::Task<Json> gonderFiyat(QString yol, Json govde, bool kalici = false);

private:
    // path and body → the id of a write whose outcome is open; shared with the calls under way.
    std::shared_ptr<QHash<QString, QString>> fiyatIslemKimlikleri_ =
        std::make_shared<QHash<QString, QString>>();
};

DepoFiyatIstemci &depoFiyatIstemciProvider(Kapsayici &kapsayici);

} // namespace tarvix
