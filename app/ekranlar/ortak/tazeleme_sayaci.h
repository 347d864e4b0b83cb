#pragma once

#include <QObject>

namespace tarvix {

// A session's refresh counter: each step makes the views that follow it reload. A module derives
// a named counter of its own (CariTazeleme, TakvimYenile), so the session's container keeps one
// apart from every other module's.
class TazelemeSayaci : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;
    explicit TazelemeSayaci(QObject *ust = nullptr) : QObject(ust) {}

    int deger() const { return deger_; }
    void artir();

Q_SIGNALS:
    void degisti(int deger);

private:
    int deger_ = 0;
};

} // namespace tarvix
