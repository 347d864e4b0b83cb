#pragma once

#include <QWidget>

namespace tarvix {

// The light layer behind the login card: three soft spheres and drifting dust, fading in over
// its first 1.7 s. Takes no mouse input.
class AuthOrtamIsigi : public QWidget {
    Q_OBJECT
public:
    explicit AuthOrtamIsigi(QWidget *ust = nullptr);
    ~AuthOrtamIsigi() override;

protected:
    void paintEvent(QPaintEvent *olay) override;
};

} // namespace tarvix
