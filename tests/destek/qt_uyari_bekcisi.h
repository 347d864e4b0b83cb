#pragma once

// Fails the running test program on the warnings by which Qt says it refused part of what the
// program asked, and then goes on as if nothing happened: a connection it would not make (a
// unique connection to a functor, a signal or slot that does not exist, arguments it cannot
// queue), a child made across threads, a timer started or stopped from another thread, a
// recursive repaint. Each is a fault of the program (a band that never clears, a button that does
// nothing), and without this the test that made it still passes.
//
// test_kaydi.h installs it on top of Qt Test's own handler once Qt Test has started logging, for
// every test program; each such warning fails the test function it happens in (and the program,
// when it happens outside one or on another thread). The message still reaches Qt Test's log.

#include <QString>

namespace tarvix::test {

// Installs the guard over the present handler. Called between QTest::qInit and QTest::qRun.
void qtUyarilariniIzle();

// The program's result: sonuc, or 1 when a guarded warning was seen and sonuc was 0.
int qtUyariSonucu(int sonuc);

// True when mesaj is one of the warnings above.
bool qtRedUyarisi(const QString &mesaj);

} // namespace tarvix::test
