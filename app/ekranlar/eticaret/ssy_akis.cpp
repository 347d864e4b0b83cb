/*
 * Passes byte pieces from one thread to another through a queue. One mutex guards the queue, its
 * byte count and the flags, and the condition variable wakes a reader waiting in tur or sonraki.
 * dolu merely reports the level and makes nobody wait.
 */
#include "app/ekranlar/eticaret/ssy_akis.h"

#include <utility>

namespace tarvix {

void SsyAkis::basladi(int durum, const QByteArray &icerikTuru) {
    Q_UNUSED(durum);
    {
        const std::lock_guard k(kilit_);
        tur_ = icerikTuru;
        basladi_ = true;
    }
    degisti_.notify_all();
}

void SsyAkis::parca(QByteArray parca) {
    {
        const std::lock_guard k(kilit_);
        if (kapali_ || bitti_)
            return;
        bekleyenBayt_ += parca.size();
        bekleyen_.push_back(std::move(parca));
    }
    degisti_.notify_all();
}

bool SsyAkis::dolu() const {
    const std::lock_guard k(kilit_);
    return !kapali_ && bekleyenBayt_ >= kSinir;
}

void SsyAkis::bitir(const QByteArray &icerikTuru) {
    {
        const std::lock_guard k(kilit_);
        // A type already given by basladi stands.
        if (!basladi_)
            tur_ = icerikTuru;
        bitti_ = true;
    }
    degisti_.notify_all();
}

QByteArray SsyAkis::tur() {
    std::unique_lock k(kilit_);
    degisti_.wait(k, [this] { return basladi_ || bitti_; });
    return tur_;
}

std::string_view SsyAkis::sonraki() {
    QByteArray birakilan;
    std::unique_lock k(kilit_);
    // Freed outside the lock: the client's next piece need not wait for it.
    birakilan = std::exchange(okunan_, QByteArray());
    degisti_.wait(k, [this] { return !bekleyen_.empty() || bitti_ || kapali_; });
    // Pieces queued before bitir are still handed out; only an empty queue ends the reading.
    if (bekleyen_.empty())
        return {};
    okunan_ = std::move(bekleyen_.front());
    bekleyen_.pop_front();
    bekleyenBayt_ -= okunan_.size();
    // The view points into okunan_, so it is valid only until the next sonraki or kapat.
    return std::string_view(okunan_.constData(), std::size_t(okunan_.size()));
}

void SsyAkis::kapat() {
    // Declared outside the lock's block, so the pieces are freed after it is released.
    std::deque<QByteArray> birakilan;
    QByteArray okunan;
    {
        const std::lock_guard k(kilit_);
        kapali_ = true;
        birakilan.swap(bekleyen_);
        okunan = std::exchange(okunan_, QByteArray());
        bekleyenBayt_ = 0;
    }
    degisti_.notify_all();
}

} // namespace tarvix
