#pragma once

#include <QDateTime>

#include <chrono>
#include <optional>

namespace tarvix {

// How long one showing of a card has left on screen. Time under the pointer does not count: the
// countdown pauses while the pointer is over the panel and resumes when it leaves.
struct KapanmaSayaci {
    std::chrono::milliseconds toplam{0};
    std::chrono::milliseconds birikmis{0}; // elapsed in earlier running spans
    std::optional<QDateTime> baslangic;    // start of the running span; none while paused

    bool calisiyor() const { return baslangic.has_value(); }
    // Never below 0.
    std::chrono::milliseconds kalan(const QDateTime &simdi) const;
    // Adds the running span to what has elapsed and pauses.
    void durdur(const QDateTime &simdi);
    // Resumes a paused countdown at simdi with at least enAz left, so that a card the user just
    // looked at does not vanish the moment the pointer leaves it.
    void surdur(const QDateTime &simdi, std::chrono::milliseconds enAz);
};

} // namespace tarvix
