#pragma once

#include "app/kit/uzerinde_dugmesi.h"

#include <functional>

namespace tarvix {

// A small grey text link that turns blue under the mouse; a click runs the action.
class DpxBaglanti : public UzerindeDugmesi {
    Q_OBJECT
public:
    DpxBaglanti(const QString &metin, std::function<void()> eylem, QWidget *parent = nullptr);

    void setEylem(std::function<void()> eylem) { eylem_ = std::move(eylem); }
    QString metin() const { return metin_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString metin_; // not QAbstractButton's text, which would turn "&" into a shortcut
    std::function<void()> eylem_;
};

} // namespace tarvix
