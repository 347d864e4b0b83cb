#pragma once

#include <QDateTime>
#include <QObject>

#include <chrono>

class QTimer;

namespace tarvix {

class Kapsayici;

// The point of sale's minute clock: the current time, set again every interval (30 s) so that
// the open times of tables and tickets advance without asking the server. No timer for an interval
// of zero or less; the timer stops with the clock.
class KafeDakikaSaati : public QObject {
    Q_OBJECT
public:
    explicit KafeDakikaSaati(Kapsayici &kapsayici);
    explicit KafeDakikaSaati(std::chrono::milliseconds aralik, QObject *ust = nullptr);

    const QDateTime &deger() const { return deger_; }
    bool isliyor() const;
    // One tick: the time now (the timer's; tests call it by hand).
    void tik();

Q_SIGNALS:
    void degisti();

private:
    QDateTime deger_;
    QTimer *zamanlayici_ = nullptr;
};

KafeDakikaSaati &kafeDakikaProvider(Kapsayici &kapsayici);

} // namespace tarvix
