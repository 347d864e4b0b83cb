#pragma once

#include "app/guncelleme/guncelleme_bilgisi.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>

namespace tarvix {

class GuncellemeIstemcisi;

struct GuncellemeServisiAyarlari {
    QUrl apiTabanUrl;       // the check goes to its scheme, host and port
    QStringList hostlar;    // where updates may come from
    QByteArray acikAnahtar; // raw Ed25519 public key; empty: nothing is ever installed
    QString calismaKlasoru; // private (0700) folder for the downloads
    QString programKlasoru; // where the running program lies; its layout decides the install
    QString uygulamaSurumu = QString::fromLatin1(kUygulamaSurumu);
    std::chrono::milliseconds indirmeAlimi{60000}; // longest silence during a download
    std::chrono::milliseconds cikisGecikmesi{600};
    std::function<void()> cikis; // ends the program once the new version has started

    // The program's own: the API host of the shared client, the allowed hosts and the key of the
    // build, the private temporary folder and the program's folder.
    static GuncellemeServisiAyarlari varsayilan();
};

// Asks the server for a newer version; downloads its archive and detached signature from an
// allowed host into a private folder, checks the announced SHA-256 digest and the Ed25519
// signature, unpacks it into the installation's layout, starts it and ends this program. Nothing
// is unpacked or run on a digest alone. One per process (guncellemeServisiProvider).
class GuncellemeServisi : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kEnBuyukArsiv = 512LL * 1024 * 1024;
    static constexpr const char *kYol = "/api/v1/desktop-apps/tarvix/update";

    using IlerlemeBildirimi = std::function<void(const GuncellemeIlerleme &)>;

    GuncellemeServisi(QObject *ust = nullptr);
    explicit GuncellemeServisi(GuncellemeServisiAyarlari ayarlar, QObject *ust = nullptr);
    ~GuncellemeServisi() override;

    const GuncellemeServisiAyarlari &ayarlar() const { return ayarlar_; }
    bool mesgul() const { return mesgul_; }

    // One check. With hataFirlat false it never fails and answers the empty value on any
    // trouble; with true a transport failure or a bad answer is thrown (GuncellemeHatasi).
    QCoro::Task<GuncellemeBilgisi> denetle(bool hataFirlat = false);

    // Downloads, verifies and installs the update, then ends the program through ayarlar.cikis.
    // Returns normally only on that success; every failure is a GuncellemeHatasi for the user.
    QCoro::Task<> indirVeKur(GuncellemeBilgisi bilgi, IlerlemeBildirimi ilerleme);

    // The archive's file name: "Tarvix-Beta-<surum>-linux.tar.gz", the version cleaned.
    static QString arsivAdi(const QString &surum);

private:
    GuncellemeServisiAyarlari ayarlar_;
    GuncellemeIstemcisi *istemci_;
    bool mesgul_ = false;
};

GuncellemeServisi &guncellemeServisiProvider(class Kapsayici &kapsayici);

} // namespace tarvix
