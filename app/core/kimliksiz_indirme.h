#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QUrl>

#include <coroutine>
#include <functional>
#include <memory>

class QNetworkReply;
class QNetworkRequest;

namespace tarvix {

// The pieces the clients that fetch outside the API share (pictures and pages of other hosts,
// update files): a GET that carries none of the program's credentials, a cut that is safe to
// ask for from inside a reply's signals, and the size limit taken from the announced length.

// Accept kabul; no cookies sent or kept, no stored authentication, redirects only through the
// caller's own check (at most 5), and HTTP/1.1, whose signals the phase limits are built on.
QNetworkRequest kimliksizGetIstegi(const QUrl &adres, const QByteArray &kabul);

// Ends the reply once, queued: aborting inside one of the reply's own signals finishes it while
// Qt is still at work in it. *kesildi says afterwards whether it was cut.
std::function<void()> yanitKesici(QNetworkReply *yanit, std::shared_ptr<bool> kesildi);

// Cuts the reply (kes) when its announced length or what has come exceeds sinir bytes. The
// reply's read buffer is capped just above the limit, so that Qt stops reading from the network
// there while the queued cut is on its way, however fast the sender is: what is held never grows
// far past the limit. A caller that reads as the bytes come (readyRead) frees the buffer and keeps
// the download going; one that reads only at the end never needs more than the limit, and a
// longer answer fills the buffer past it and is cut.
void boyutSiniriKoy(QNetworkReply *yanit, qint64 sinir, const std::function<void()> &kes);

// Resumes the coroutine from the event loop, so that the caller never goes on inside a signal
// of a reply: whatever it does then (drop the client, start the next request) cannot pull the
// reply away from under Qt's own code (sonrakiTurdaDevamEt: also after the loop's last turn).
struct OlayDongusundenDevam {
    bool await_ready() const noexcept { return QCoreApplication::instance() == nullptr; }
    void await_suspend(std::coroutine_handle<> devam) const;
    void await_resume() const noexcept {}
};

} // namespace tarvix
