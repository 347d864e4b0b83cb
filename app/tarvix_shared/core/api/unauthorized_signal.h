#pragma once

#include <QObject>

namespace tarvix {

// Raised once for every 401 the server answers; the session listens and signs the user out. The
// value itself means nothing, only that it changed, and it only grows while the process runs.
class UnauthorizedSignal : public QObject {
    Q_OBJECT
public:
    explicit UnauthorizedSignal(QObject *ust = nullptr) : QObject(ust) {}

    int deger() const { return deger_; }
    // Raises the value by one and gives the old value.
    int bump();

Q_SIGNALS:
    void degisti(int eski, int yeni);

private:
    int deger_ = 0;
};

} // namespace tarvix
