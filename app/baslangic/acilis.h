#pragma once

#include <QPixmap>
#include <QWidget>

namespace tarvix {

// The splash while the session is being restored: the application icon on a white tile over the
// dark navy page and a small spinning ring. No text, no input.
class Acilis : public QWidget {
    Q_OBJECT
public:
    explicit Acilis(QWidget *ust = nullptr);

protected:
    void paintEvent(QPaintEvent *olay) override;
    void showEvent(QShowEvent *olay) override;
    void hideEvent(QHideEvent *olay) override;

private:
    QTimer *saat_;
    QPixmap kutu_;
    int aci_ = 0;
};

} // namespace tarvix
