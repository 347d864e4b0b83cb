#pragma once

#include <qcoro/qcorotask.h>

#include <QPointer>

class QWidget;

namespace tarvix {

// Full screen for the screens that offer it (the till's sale screen, the kitchen display): the
// operating-system window as they see it. Any call may throw when the window is not there; the
// callers swallow it.
class KsPencereYonetimi {
public:
    virtual ~KsPencereYonetimi() = default;
    virtual bool tamEkranda() = 0;
    virtual bool buyutulmus() = 0;
    virtual void buyut() = 0;
    virtual void buyutmeyiKaldir() = 0;
    virtual void tamEkranAyarla(bool acik) = 0;

    // Whether the window was maximised when ksOsTamEkran put it into full screen.
    bool buyukGirdi = false;
};

// The program's main window: the active top-level window, else the first visible one.
class KsAnaPencereYonetimi : public KsPencereYonetimi {
public:
    bool tamEkranda() override;
    bool buyutulmus() override;
    void buyut() override;
    void buyutmeyiKaldir() override;
    void tamEkranAyarla(bool acik) override;

private:
    QWidget *pencere();
};

// The process's window (one remembered maximised flag for the whole process).
KsPencereYonetimi &ksPencereYonetimi();

// Puts the window into (acik) or out of full screen and never fails. A window that was
// maximised comes back maximised. Null: the process's window.
QCoro::Task<> ksOsTamEkran(bool acik, KsPencereYonetimi *pencere = nullptr);
// Whether the window is full screen now; false when that cannot be asked.
QCoro::Task<bool> ksOsTamEkranda(KsPencereYonetimi *pencere = nullptr);

} // namespace tarvix
