#pragma once

class QUrl;

namespace tarvix {

// Secure connections need the process's trusted roots in place first. Putting them there
// loads the TLS library (a noticeable part of start-up), so it happens right before the first
// request rather than before the first frame: start-up registers the step, and every client
// calls tlsHazirla() before it starts a request or a secure connection. The step runs once,
// on the first call; with no step registered (tests, tools) the call does nothing.
using TlsAdimi = void (*)();
void tlsHazirligiKaydet(TlsAdimi adim);
void tlsHazirla();
// The same, only when the address is a secure one: the TLS library is several megabytes resident,
// and a computer that speaks plain http to a server on its own network never needs it.
void tlsHazirla(const QUrl &adres);

} // namespace tarvix
