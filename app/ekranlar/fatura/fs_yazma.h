#pragma once

// The undo and the outside-stock mark of an incoming invoice, each sent once under its request id
// and, when its answer was lost, checked by reading the invoice's preparation back: the card tells
// the user from that whether the write took effect, and a second send with the same id is answered
// by the server with the first outcome. The posting itself moves stock and goes on the shared
// uncertain-write flow (fat_yazma_akislari.h).

#include "app/ekranlar/fatura/fat_yazma.h"
#include "app/ekranlar/fatura/fs_veri.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

namespace tarvix {

class FsIstemci;

// The client is taken by value: it only refers to the process's HTTP client, so a write that
// outlives the session's services still has it.

// Done when the invoice waits for its posting again.
QCoro::Task<FatYazmaSonucu<QString>> fsGeriAlYaz(FsIstemci istemci, qint64 faturaId, QString kimlik);
// Done when the invoice reads as outside stock.
QCoro::Task<FatYazmaSonucu<QString>> fsStokDisiYaz(FsIstemci istemci, qint64 faturaId, QString kimlik);

} // namespace tarvix
