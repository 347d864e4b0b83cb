#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace tarvix {

class Kapsayici;

// Follows the window a screen lives in (the program's main window, else the screen's own) and
// says whether it is out of sight, hidden or minimised, after each show, hide or state change of
// it: a screen out of sight polls slower. A resize of that window is passed on too.
class KafePencereIzi : public QObject {
public:
    KafePencereIzi(Kapsayici &oturum, QWidget *ekran, std::function<void(bool gizli)> gizlilik,
                   std::function<void()> boyut = {});
    ~KafePencereIzi() override;

    bool gizli() const;
    // Moves onto the window the screen lives in now; called again on every show.
    void izle();

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    Kapsayici &oturum_;
    QWidget *ekran_;
    std::function<void(bool)> gizlilik_;
    std::function<void()> boyut_;
    QPointer<QWidget> izlenen_;
};

} // namespace tarvix
