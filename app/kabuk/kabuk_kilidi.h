#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QShortcut;
class QWidget;

namespace tarvix {

class PencereKilidi;

// The shell's side of the window's lock (PencereKilidi): while the window is locked, the shell's
// own parts (the sidebar, the bars, the right-hand panel) are hidden, so the locked screen and its
// cover take the whole window, and the shell's keys (the palette, the panels, Esc) are off. What
// those parts hold (a panel's text, the sidebar's width) stays for when the lock goes.
class KabukKilidi : public QObject {
    Q_OBJECT
public:
    // kabuk: the shell, laid out anew at once, so no frame shows the parts' place empty.
    KabukKilidi(PencereKilidi &kilit, QWidget *kabuk, QList<QWidget *> parcalar, QList<QShortcut *> tuslar,
                QObject *ust = nullptr);

    bool kilitli() const { return kilitli_; }

private:
    void uygula(bool kilitli);

    struct Parca {
        QPointer<QWidget> w;
        bool gorunurdu = true;
    };
    QPointer<QWidget> kabuk_;
    QList<Parca> parcalar_;
    QList<QPointer<QShortcut>> tuslar_;
    bool kilitli_ = false;
};

} // namespace tarvix
