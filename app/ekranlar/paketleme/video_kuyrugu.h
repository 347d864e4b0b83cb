#pragma once

#include "app/ekranlar/paketleme/kuyruk_ogesi.h"

#include <QObject>

#include <qcoro/qcorotask.h>

#include <memory>

namespace tarvix {

class Kapsayici;
class VideoYukleyici;

// The signed-in session's upload queue: one uploader over the video folder, bound to the
// session's company (a sign-out drops the session and with it the uploader; the items stay in
// the file for the next sign-in), publishing what the screens draw. The main shell starts it.
class VideoKuyrugu : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;

    explicit VideoKuyrugu(Kapsayici &oturum);
    ~VideoKuyrugu() override;

    const KuyrukGorunumu &gorunum() const { return gorunum_; }
    VideoYukleyici &yukleyici() { return *yukleyici_; }

    // The first call loads the queue and binds the session's company; every call wakes the loop.
    QCoro::Task<> baslat();

Q_SIGNALS:
    void degisti();

private:
    void yansit();

    Kapsayici &oturum_;
    std::unique_ptr<VideoYukleyici> yukleyici_;
    KuyrukGorunumu gorunum_;
    bool basladi_ = false;
};

VideoKuyrugu &videoKuyruguProvider(Kapsayici &oturum);

} // namespace tarvix
