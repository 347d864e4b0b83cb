#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

namespace tarvix {

class KasaAktarim;

// The PIN lock's calls over the till's transport. Its calls use the object only until
// their first wait, so one made for a single call will do; the transport must outlive the call.
class KasaKilitIstemci {
public:
    explicit KasaKilitIstemci(KasaAktarim &aktarim) : aktarim_(aktarim) {}

    // POST "/kasa/kilit/ac" on a client of its own (HttpClient::oturumsuz) carrying the stored
    // token and the shared client's copyable links. A wrong PIN (401 "PIN_HATALI") fails as a
    // refusal (403, forbidden) and keeps the session; any other 401 ends the session.
    QCoro::Task<> kilitAc(QString pin);
    // POST "/kasa/pin": the signed-in user's till PIN, when none is set yet.
    QCoro::Task<> pinTanimla(QString pin);

private:
    KasaAktarim &aktarim_;
};

} // namespace tarvix
