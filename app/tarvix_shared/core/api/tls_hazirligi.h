#pragma once

namespace tarvix {

// Secure connections need the process's trusted roots in place first. Putting them there
// loads the TLS library (a noticeable part of start-up), so it happens right before the first
// request rather than before the first frame: start-up registers the step, and every client
// calls tlsHazirla() before it starts a request or a secure connection. The step runs once,
// on the first call; with no step registered (tests, tools) the call does nothing.
using TlsAdimi = void (*)();
void tlsHazirligiKaydet(TlsAdimi adim);
void tlsHazirla();

} // namespace tarvix
