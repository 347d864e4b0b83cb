#pragma once

#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_kayit_akisi.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

namespace tarvix {

class Kapsayici;

// The write flows of one list's records by id, made on first use: each keeps its open write in
// the module's pending file under "<onEk>:<id>" (a new record "<onEk>:yeni") and takes one left
// there by an earlier run back (sent again only on "Tekrar dene"); its read-back asks the list
// whether it holds a record with what was sent.
class DjKayitAkislari {
public:
    using Akis = DjKayitAkisi;
    // Whether the list holds the record of id (a new one: any) with what govde says.
    using Bul = QCoro::Task<bool> (*)(DijitalIstemci istemci, qint64 id, Json govde);
    // The save of a record's body under the flow's request id.
    using Kaydet = QCoro::Task<DjKayit> (DijitalIstemci::*)(Json govde, QString kimlik) const;

    DjKayitAkislari(Kapsayici &oturum, QString onEk, Bul bul, Kaydet kaydet, QObject *sahip);

    Akis &akis(qint64 id);
    // Every write of this list left open in the pending file, read back once.
    void bekleyenleriSor();

private:
    Kapsayici &oturum_;
    QString onEk_;
    Bul bul_;
    Kaydet kaydet_;
    QObject *sahip_;
    QHash<qint64, Akis *> akislar_;
};

} // namespace tarvix
