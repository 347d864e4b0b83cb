#pragma once

#include <QUrl>

namespace tarvix::test {

// A port of 127.0.0.1 with no server on it: connections are refused, as by a server that is not
// running. The port is held by a socket that is bound but never listens, so that no other program
// of a parallel test run can be given it while a test expects refusals there; birak() lets it go
// for a server the test starts on it later.
class KapaliPort {
public:
    KapaliPort();
    ~KapaliPort();
    KapaliPort(const KapaliPort &) = delete;
    KapaliPort &operator=(const KapaliPort &) = delete;

    quint16 port() const { return port_; } // 0 when no port could be held
    // "http://127.0.0.1:PORT" followed by yol.
    QUrl adres(const QString &yol = QStringLiteral("/api/mobile")) const;
    void birak();

private:
    int fd_ = -1;
    quint16 port_ = 0;
};

// The API address of a port held closed for the whole test program.
QUrl kapaliApiAdresi();

} // namespace tarvix::test
