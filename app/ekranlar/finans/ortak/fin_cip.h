#pragma once

#include <QRgb>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace tarvix {

// A filter chip: its label, an optional count in a small badge after it, the selected look
// (filled with the accent, white text) or the plain one (white, light grey under the mouse, a grey
// border). A click runs the tap action.
class FinCip : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        QString etiket{};
        std::optional<qint64> sayi{};
        bool secili = false;
        std::optional<QRgb> vurgu{}; // the theme's blue when none
        std::function<void()> dokun{};
    };

    explicit FinCip(Ayar ayar, QWidget *ust = nullptr);

    const Ayar &ayar() const { return ayar_; }
    // The count's badge text: the count grouped in threes ("1.234").
    QString sayiMetni() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;
    void keyPressEvent(QKeyEvent *olay) override;

private:
    Ayar ayar_;
    bool uzerinde_ = false;
};

} // namespace tarvix
