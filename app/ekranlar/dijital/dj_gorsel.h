#pragma once

#include <QImage>
#include <QString>

#include <functional>

class QObject;
class QWidget;

namespace tarvix {

class Kapsayici;

// Whether an agency record's picture address (avatar, cover, medium, thumbnail, made absolute by
// the record) may be fetched: an http or https address with a host. Other hosts' addresses are
// allowed; they are fetched without the session's token.
bool djGorselAdresi(const QString &adres);

// Such a picture through the tokenless client (TokensizIstemci: never the session's token, no
// cookies, a size limit): bitti gets it, or a null image for an address that may not be fetched
// (at once) or that cannot be had; never once alici has gone.
void djGorselGetir(Kapsayici &oturum, const QString &adres, QObject *alici,
                   std::function<void(const QImage &)> bitti);

// A thumbnail's picture, fetched so: kept in *resim (a member of w) as olcek makes it and w
// repainted; nothing for a picture that cannot be had, nor once w has gone.
void djResmiGetir(Kapsayici &oturum, const QString &adres, QWidget *w, QImage *resim,
                  std::function<QImage(const QImage &)> olcek);

} // namespace tarvix
