#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace tarvix {

class Kapsayici;

// The program's window locked for everything but the screen that holds it (the till's PIN lock,
// whoever locked it): while any screen holds it, the route stays where it is (every move is
// refused, whoever asks: a menu entry, the palette, an alert, a link), the shell shows nothing but
// that screen, and no box or pop-over of another opens over the window. The screen lets go once
// its PIN is accepted, or by going; signing out ends the lock with the session.
class PencereKilidi : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;

    explicit PencereKilidi(Kapsayici &oturum);

    bool kilitli() const;

    // sahip, standing in its window, holds the lock (tut) or lets go (birak); holding twice is
    // holding once.
    void tut(QWidget *sahip);
    void birak(QWidget *sahip);
    void ayarla(QWidget *sahip, bool tutar);

Q_SIGNALS:
    // When the window becomes locked or free. A holder that goes tells it on the next turn, when
    // what went with it is gone too.
    void degisti(bool kilitli);

private:
    void temizle();
    void bildir();

    QList<QPointer<QWidget>> sahipler_;
    bool bildirilen_ = false;
};

PencereKilidi &pencereKilidiProvider(Kapsayici &oturum);

} // namespace tarvix
