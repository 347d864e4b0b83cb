#pragma once

#include "app/kit/ikon.h"
#include "app/kit/uzerinde_dugmesi.h"

#include <QImage>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <optional>

namespace tarvix {

class TokensizIstemci;

// A product's picture in a rounded square, cut to fill it, fetched through the tokenless client
// (the session's token never goes with a picture); a pale icon when there is none or it cannot be
// had. With an action it is a button: a small round blue edit badge at its lower right, a slightly
// darker face under the mouse, and a click runs the action.
class KartGorseli : public UzerindeDugmesi {
    Q_OBJECT
public:
    KartGorseli(std::optional<QUrl> adres, int kenar, Ikon bosSimge, TokensizIstemci *istemci,
                QWidget *ust = nullptr);

    // An empty function: no badge, no clicks.
    void eylemAyarla(std::function<void()> eylem, const QString &ipucu = {});
    bool eylemVar() const { return static_cast<bool>(eylem_); }
    bool resimVar() const { return !resim_.isNull(); }
    const std::optional<QUrl> &adres() const { return adres_; }

    QSize sizeHint() const override { return {kenar_, kenar_}; }

Q_SIGNALS:
    void yuklendi();

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    std::optional<QUrl> adres_;
    int kenar_;
    Ikon bosSimge_;
    QImage resim_;
    std::function<void()> eylem_;
};

} // namespace tarvix
