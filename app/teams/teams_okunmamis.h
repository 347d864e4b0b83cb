#pragma once

#include <QObject>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <functional>

namespace tarvix {

class HttpClient;
class Kapsayici;

// How the counter ticks: started with the interval and what each tick does, stopped when its
// owner goes. Tests hand a record whose ticks they call themselves.
struct TeamsSayacKancasi {
    std::function<void(int ms, std::function<void()> tik)> baslat;
    std::function<void()> durdur;
};

// Unread team-workspace messages of the signed-in user (0 when none), one per session, so the
// next user starts from 0. The top bar's Teams button and the tray read it. While the shell is up
// it asks the server at once and then every 20 s ("/teams/unread-count"); the chat view asks
// after it has read a conversation. Whole numbers only; every failure keeps the last count.
class TeamsOkunmamis : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;
    static constexpr int kAralikMs = 20000;
    static inline const QString kYol = QStringLiteral("/teams/unread-count");

    explicit TeamsOkunmamis(Kapsayici &kapsayici);
    // Without a server: only ayarla changes it.
    explicit TeamsOkunmamis(QObject *ust = nullptr) : QObject(ust) {}
    ~TeamsOkunmamis() override;

    int deger() const { return sayi_; }
    // A negative count is taken as 0.
    void ayarla(int sayi);
    // Asks the server now; ends when the answer has been handled. Never fails.
    QCoro::Task<> yenile();
    // Ticks every 20 s from now on, the first read at once, until sahip goes or durdur().
    void zamanlayiciyiBaslat(QObject *sahip);
    void zamanlayiciyiDurdur();
    void kancaAyarla(TeamsSayacKancasi kanca) { kanca_ = std::move(kanca); }

Q_SIGNALS:
    void degisti(int sayi);

private:
    Kapsayici *kapsayici_ = nullptr;
    HttpClient *client_ = nullptr;
    int sayi_ = 0;
    QTimer zamanlayici_;
    TeamsSayacKancasi kanca_;
    QMetaObject::Connection sahipBaglantisi_;
};

TeamsOkunmamis &teamsOkunmamisProvider(Kapsayici &kapsayici);

} // namespace tarvix
