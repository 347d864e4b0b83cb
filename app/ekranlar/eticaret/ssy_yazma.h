#pragma once

// Stock synchronisation's writes on the module's one uncertain-write flow: a match, its removal, a
// quick stock or price and a synchronisation run each keep their attempt in the module's pending
// file ("eticaret") under "ssy:" + path + ":" + the cell or product, before the form goes out. A
// lost answer leaves it open: the same input goes again under the same id; nothing is resent by
// itself. An open write is read back from the state (a synchronisation run excepted: the state
// keeps nothing of a run of its own); a changed input first reads the open one back and goes only
// once it is found not stored, else it waits until the open one is settled.

#include "app/ekranlar/eticaret/site_siparis_yazma.h"
#include "app/ekranlar/eticaret/ssy_veri.h"

namespace tarvix {

// The form as the pending record keeps it (an object of texts, in the form's order), and back.
Json ssyGovde(const SsyIstemci::Form &form);
SsyIstemci::Form ssyForm(const Json &govde);

// The send of that body to that path as a form, under the id the flow gives.
SsYazmaAkisi::Gonderim ssyGonderim(const SsyIstemci *istemci, QString yol, Json govde);

// A flow for the writes to that path for one thing, taking up a write left open there earlier.
SsYazmaAkisi *ssyYazmaAkisi(Kapsayici &oturum, const QString &yol, const QString &sey, QObject *ust);

} // namespace tarvix
