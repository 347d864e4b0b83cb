/*
 * Binds to port 0 so that the kernel picks a free loopback port, then reads the number back with
 * getsockname.
 */
#include "tests/destek/kapali_port.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tarvix::test {

KapaliPort::KapaliPort() : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in adres{};
    adres.sin_family = AF_INET;
    adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t uzunluk = sizeof adres;
    if (fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr *>(&adres), uzunluk) == 0 &&
        ::getsockname(fd_, reinterpret_cast<sockaddr *>(&adres), &uzunluk) == 0)
        port_ = ntohs(adres.sin_port);
}

KapaliPort::~KapaliPort() {
    birak();
}

QUrl KapaliPort::adres(const QString &yol) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(yol));
}

void KapaliPort::birak() {
    if (fd_ >= 0)
        ::close(fd_);
    // The destructor comes here too: after an explicit release, -1 keeps it from closing a
    // descriptor number reused since.
    fd_ = -1;
}

QUrl kapaliApiAdresi() {
    // Made on the first call, then held until the program exits.
    static const KapaliPort tutulan;
    return tutulan.adres();
}

} // namespace tarvix::test
