#pragma once

#include "app/giris/giris_senaryosu.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <chrono>

namespace tarvix {

class DilNotifier;
class Kapsayici;
class TokensizIstemci;

// Limits of the sign-in page's download, independent of the shared client's.
struct GirisSayfasiSinirlari {
    std::chrono::milliseconds baglanti{8000};
    std::chrono::milliseconds alim{10000};
    qint64 enFazlaBayt = 2 * 1024 * 1024;
};

// The slides of one language and the address they were read from (relative picture addresses
// resolve against it).
struct GirisSenaryoListesi {
    QList<GirisSenaryosu> senaryolar; // never empty
    QUrl sayfa;
};

// Downloads GET /login?lang=<dil> from the API host with the tokenless client (no token, no
// interceptors; redirects only within the same host) and reads its slides. Any failure (no
// connection, time-out, a status outside 2xx, an oversized page, a redirect elsewhere, a malformed
// entity, the client gone) or a page without slides gives the one built-in slide of that
// language. Never throws; logs nothing.
QCoro::Task<GirisSenaryoListesi> girisSenaryolariniGetir(QPointer<TokensizIstemci> istemci, QUrl apiTaban,
                                                         QString dil, GirisSayfasiSinirlari sinirlar = {});

// The login slides of the current language: fetched when first asked for (iste) and again
// whenever the language changes after that; kept for the life of the process otherwise.
class GirisSenaryolari : public QObject {
    Q_OBJECT
public:
    enum class Durum { yukleniyor, hazir, basarisiz };

    explicit GirisSenaryolari(Kapsayici &kapsayici);
    GirisSenaryolari(DilNotifier &dil, TokensizIstemci &istemci, QUrl apiTaban,
                     GirisSayfasiSinirlari sinirlar = {}, QObject *ust = nullptr);
    ~GirisSenaryolari() override;

    // Starts the first download; later calls do nothing. The login screen asks once its first
    // frame is on the screen: the slides cannot arrive before it, and the download (with the
    // secure connection it sets up) is work that frame does not need.
    void iste();

    Durum durum() const { return durum_; }
    // Ready: the slides (never empty) and the language they are in.
    const GirisSenaryoListesi &liste() const { return liste_; }
    const QString &dil() const { return listeDili_; }

Q_SIGNALS:
    void degisti();

private:
    QCoro::Task<> yukle(QString dil, int nesil);
    void baslat();

    DilNotifier &dilNotifier_;
    QPointer<TokensizIstemci> istemci_;
    QUrl apiTaban_;
    GirisSayfasiSinirlari sinirlar_;
    Durum durum_ = Durum::yukleniyor;
    GirisSenaryoListesi liste_;
    QString listeDili_;
    int nesil_ = 0; // a result of an earlier language is dropped
    bool istendi_ = false;
};

GirisSenaryolari &girisSenaryolariProvider(Kapsayici &kapsayici);

} // namespace tarvix
