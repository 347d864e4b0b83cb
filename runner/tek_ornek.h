#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QLockFile;
class QLocalServer;

namespace tarvix::runner {

// One copy of the program per user: the first copy holds a lock file and listens on a local
// socket, both in folders that only this user may enter (the lock in the runtime folder, else the
// data folder; the socket see kanalYolu); a second copy asks the first, through the socket, to
// show its window.
class TekOrnek : public QObject {
    Q_OBJECT
public:
    static constexpr const char *kKilitAdi = "Tarvix.Masaustu.TekOrnek";

    explicit TekOrnek(QObject *ust = nullptr);
    ~TekOrnek() override;

    // Takes the lock. A lock left by a copy that died is taken over; a lock that cannot be
    // made at all, or no private folder to make it in, lets this copy run as the first one.
    // bekleMs: how long to wait for a running copy to let go (a freshly installed version waits
    // for the one that started it to end).
    bool ilkKopya(int bekleMs = 0);
    // For a second copy: asks the running copy to show its window.
    bool gosterIste();

    // Where the lock lives; empty when no folder private to this user is at hand.
    static QString klasor();
    // The socket: "tarvix-<hash of the data folder>" in the runtime folder, else in the private
    // temporary folder of ours, where the whole path fits a local socket's name (some hundred
    // bytes). A long data folder's path never reaches it, the same folder always gives the same
    // name and two data folders two names. Empty when no private folder is short enough.
    static QString kanalYolu();

Q_SIGNALS:
    void gosterIstendi();

private:
    void dinle();

    std::unique_ptr<QLockFile> kilit_;
    QLocalServer *sunucu_ = nullptr;
};

} // namespace tarvix::runner
