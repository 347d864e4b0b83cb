#pragma once

#include <QAbstractButton>

#include <functional>

namespace tarvix {

// A small grey text link that turns blue under the mouse; a click runs the action.
class DpxBaglanti : public QAbstractButton {
    Q_OBJECT
public:
    DpxBaglanti(const QString &metin, std::function<void()> eylem, QWidget *parent = nullptr);

    void setEylem(std::function<void()> eylem) { eylem_ = std::move(eylem); }
    QString metin() const { return metin_; }
    bool uzerinde() const { return uzerinde_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;

private:
    QString metin_; // not QAbstractButton's text, which would turn "&" into a shortcut
    std::function<void()> eylem_;
    bool uzerinde_ = false;
};

} // namespace tarvix
