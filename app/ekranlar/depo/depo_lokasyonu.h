#pragma once

#include "app/ekranlar/depo/depo_istemci.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

namespace tarvix {

// A location of a warehouse: corridor, shelf and bin with a short code and an optional name.
struct DepoLokasyonu {
    qint64 id = 0;
    qint64 depoId = 0;
    qint64 urunSayisi = 0; // cards whose stored location this is
    QString koridor, raf, goz, kod, ad;

    static DepoLokasyonu json(const Json &json);
    // "Koridor A · Raf 02 · Göz 2", the parts that are there; empty without any.
    QString parcalar() const;
    // The code, or "code · name" when there is a name that differs from the code.
    QString etiket() const;
    bool operator==(const DepoLokasyonu &) const = default;
};

// What a location save sends; id 0 adds one.
struct LokasyonKaydi {
    qint64 id = 0;
    qint64 depoId = 0;
    QString koridor{}, raf{}, goz{}, kod{}, ad{};
};

// The locations' client. Its writes go the warehouse client's way: an operation id each, and a
// lost answer is uncertain, never a plain failure.
class DepoLokasyonIstemci : protected DepoIstemci {
public:
    static constexpr bool kOturumaAit = true;

    explicit DepoLokasyonIstemci(Kapsayici &kapsayici);
    explicit DepoLokasyonIstemci(HttpClient &client) : DepoIstemci(client) {}

    // depoId 0: every warehouse's (no "depo_id" sent). Only records with an id above 0.
    QCoro::Task<QList<DepoLokasyonu>> liste(qint64 depoId);
    // The five texts trimmed; "id" only when editing.
    QCoro::Task<DepoLokasyonu> kaydet(LokasyonKaydi kayit, QString islemId = {});
    QCoro::Task<Json> sil(qint64 id, QString islemId = {});
    // The card's stored location id, 0 for none.
    QCoro::Task<qint64> kartLokasyonId(qint64 kartId);
};

DepoLokasyonIstemci &depoLokasyonIstemciProvider(Kapsayici &kapsayici);

} // namespace tarvix
