#pragma once

#include <QObject>

#include <memory>

namespace tarvix {

// The switch a caller keeps to end a request of the shared client before its answer: a request
// given it (HttpIstek::iptal) is aborted when the switch is thrown, and ends as cancelled
// (HttpHataTuru::iptal); a request that has not started yet is not sent. Thrown once, it stays
// thrown. Used on the UI thread, like the client.
class HttpIptal : public QObject {
    Q_OBJECT
public:
    static std::shared_ptr<HttpIptal> yeni() { return std::make_shared<HttpIptal>(); }

    bool iptalEdildi() const { return iptal_; }
    // Idempotent; the signal comes only the first time.
    void iptalEt();

Q_SIGNALS:
    void iptalOldu();

private:
    bool iptal_ = false;
};

} // namespace tarvix
