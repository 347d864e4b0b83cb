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

    explicit DepoFiyatIstemci(Kapsayici &kapsayici);
    explicit DepoFiyatIstemci(HttpClient &client);
    ~DepoFiyatIstemci();

    // Price agreements. A change map goes out as JSON text under "degisiklik". An apply or undo
    // is the session's price write flow (pending key "fiyat", one open price write at a time):
    // on disk before the send; an open outcome is read back from the operation history (the
    // operation whose "istek_id" is the write's) and thrown as an open DepoHata, and the same
    // body again goes under the same id; another price write meanwhile reads the open one back
    // first and goes only once the history settles it. tekrar: the user confirmed applying again
    // a change the server says was applied minutes ago.
    QCoro::Task<FiyatOnizleme> fiyatOnizle(Json degisiklik);
    QCoro::Task<FiyatSonucu> fiyatUygula(Json degisiklik, QString imza = {},
                                         std::optional<qint64> onayAdet = std::nullopt, bool tekrar = false);
    // The open price write: whether there is one, its text; the user found it in the history;
    // the same write again under its id (throws like an apply).
    bool fiyatBelirsiz() const;
    QString fiyatBelirsizMetni() const;
    QCoro::Task<> fiyatKaydedildiSay();
    QCoro::Task<FiyatSonucu> fiyatYenidenGonder();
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
    class Akis;
    // The apply and undo writes; shared with the calls under way.
    std::shared_ptr<Akis> akis_;
};

DepoFiyatIstemci &depoFiyatIstemciProvider(Kapsayici &kapsayici);

} // namespace tarvix
