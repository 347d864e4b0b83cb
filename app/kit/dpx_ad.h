#pragma once

#include "app/kit/uzerinde_dugmesi.h"

#include <QFont>

#include <functional>

namespace tarvix {

// A name in a list or table: one line of dark text cut with an ellipsis. With an action it is
// clickable (hand pointer, blue under the mouse); without one it is plain text.
class DpxAd : public UzerindeDugmesi {
    Q_OBJECT
public:
    DpxAd(const QString &metin, std::function<void()> eylem = {}, QFont::Weight agirlik = QFont::Normal,
          QWidget *parent = nullptr);

    void setEylem(std::function<void()> eylem);
    bool eylemVar() const { return static_cast<bool>(eylem_); }
    QString metin() const { return metin_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *) override;

private:
    QString metin_; // not QAbstractButton's text, which would turn "&" into a shortcut
    QFont yazisi() const;

    std::function<void()> eylem_;
    QFont::Weight agirlik_;
};

} // namespace tarvix
