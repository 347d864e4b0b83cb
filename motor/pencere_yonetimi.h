#pragma once

#include <QObject>

class QWidget;

namespace tarvix {

// The window-management plug-in: the host's top-level window that shows the engine's view.
// The application sizes, titles, shows and hides it through ordinary QWidget calls on
// pencere(); closing goes through here so the application can keep running in the tray.
class PencereYonetimi : public QObject {
    Q_OBJECT
public:
    static constexpr const char *kAd = "pencere_yonetimi";

    using QObject::QObject;
    virtual QWidget *pencere() const = 0;
    // While set, closing the window only emits kapatmaIstendi.
    virtual void kapatmayiEngelle(bool engelle) = 0;
    virtual bool kapatmaEngelli() const = 0;
    // Ends the program the way closing the window does when nothing prevents it.
    virtual void yokEt() = 0;
    // Whether the window is on the screen (not hidden in the tray), and whether it is minimised.
    virtual bool gorunur() const;
    virtual bool kucultulmus() const;
    // Whether the window has the keyboard focus (is the active window).
    virtual bool odakta() const;
    // Restores a minimised window, shows a hidden one and gives it the focus.
    virtual void oneGetir();

Q_SIGNALS:
    void kapatmaIstendi();
    // The window became the active window.
    void odakAlindi();
};

} // namespace tarvix
