#pragma once

// The create of a new account on the shared uncertain-write flow: its request id goes in
// "X-Istek-Kimligi" and stays while the same body follows an open outcome, so the server makes the
// account once; the attempt waits in the user's pending file ("cari", key "cari:yeni") before it
// is sent; and an open create is read back by what it would have made: the newest account under
// the same short name whose name, title, type, tax number, e-mail and phone are the body's (the
// list's search finds it on any server; a code left empty is the server's to give).

#include "app/ekranlar/cari/cari_veri.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QObject;

namespace tarvix {

class CariHata;
class CariIstemci;
class Kapsayici;
template <class T, class E> class YazmaAkisi;

using CariYeniAkisi = YazmaAkisi<CariDetay, CariHata>;

// The flow of the user's new account, owned by ust; acik tells whether a create left open before
// (the form's last visit, the program's last run) was taken up (then govde() holds it).
CariYeniAkisi *cariYeniAkisiKur(Kapsayici &kapsayici, QObject *ust, bool &acik);

// The send of govde under the id the flow gives it.
std::function<QCoro::Task<CariDetay>(QString)> cariYeniGonderimi(Kapsayici &kapsayici, Json govde);

// The read-back: the account the body made, none when the server has none; throws when the
// server cannot be asked.
QCoro::Task<std::optional<CariDetay>> cariYeniKaydiBul(CariIstemci *istemci, Json govde);

} // namespace tarvix
