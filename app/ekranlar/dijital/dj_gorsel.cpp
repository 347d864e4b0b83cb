/*
 * Checks picture addresses and fetches them through the tokenless client. djResmiGetir builds on
 * djGorselGetir, which refuses a bad address before any request.
 */
#include "app/ekranlar/dijital/dj_gorsel.h"

#include "app/core/tokensiz_istemci.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

namespace tarvix {

bool djGorselAdresi(const QString &adres) {
    const QUrl u(adres.trimmed(), QUrl::StrictMode);
    const QString sema = u.scheme().toLower();
    // Strict parsing rejects malformed text instead of repairing it, and an address carrying a
    // user name or password is refused even when its host is fine.
    return u.isValid() && (sema == u"http" || sema == u"https") && !u.host().isEmpty() &&
           u.userInfo().isEmpty();
}

void djGorselGetir(Kapsayici &oturum, const QString &adres, QObject *alici,
                   std::function<void(const QImage &)> bitti) {
    if (!djGorselAdresi(adres)) {
        if (bitti)
            bitti(QImage());
        return;
    }
    tokensizIstemciProvider(oturum).gorselGetir(QUrl(adres.trimmed()), alici, std::move(bitti));
}

void djResmiGetir(Kapsayici &oturum, const QString &adres, QWidget *w, QImage *resim,
                  std::function<QImage(const QImage &)> olcek) {
    djGorselGetir(oturum, adres, w,
                  [ben = QPointer<QWidget>(w), resim, olcek = std::move(olcek)](const QImage &r) {
                      // The QPointer is tested before the write because resim lives inside w; a
                      // null image leaves the earlier picture in place.
                      if (!ben || r.isNull())
                          return;
                      *resim = olcek(r);
                      ben->update();
                  });
}

} // namespace tarvix
