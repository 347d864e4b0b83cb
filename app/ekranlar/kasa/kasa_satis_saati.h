#pragma once

#include <QDateTime>

#include <chrono>
#include <functional>
#include <memory>

namespace tarvix {

// One pending run of the sale screen: a new kur replaces it.
class KasaSatisZamanlayici {
public:
    virtual ~KasaSatisZamanlayici() = default;
    virtual void kur(std::chrono::milliseconds gecikme, std::function<void()> is) = 0;
    virtual void iptal() = 0;
    virtual bool kurulu() const = 0;
};

// The sale screen's sense of time: a steady millisecond count for the scanner's key timing, the
// wall clock for names and records, and its timers. Tests move all three by hand.
class KasaSatisSaati {
public:
    virtual ~KasaSatisSaati() = default;
    virtual qint64 ms() const = 0;
    virtual QDateTime simdi() const = 0;
    virtual std::unique_ptr<KasaSatisZamanlayici> zamanlayici() = 0;
};

// The machine's clocks and precise Qt timers: a scanner's 40 ms gaps and the 250 ms wait must not
// come early.
std::shared_ptr<KasaSatisSaati> kasaGercekSaat();

} // namespace tarvix
