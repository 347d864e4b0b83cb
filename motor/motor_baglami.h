#pragma once

#include <QStringList>

#include <functional>

class QWidget;

namespace tarvix {

class Haberci;
class EklentiKaydedici;

// What an engine gives the entry point it runs.
class MotorBaglami {
public:
    virtual ~MotorBaglami() = default;

    // The engine's view: the entry point builds its UI inside it (it has no layout yet).
    virtual QWidget *kokGorunum() const = 0;
    // The application's end of the engine's messenger.
    virtual Haberci *haberci() const = 0;
    virtual EklentiKaydedici &eklentiler() = 0;
    // Runs once after the engine's next frame.
    virtual void sonrakiKarede(std::function<void()> geriCagirim) = 0;
    // Holds the engine's first frame back until the application has something to show; each
    // call is matched by one ilkKareyeIzinVer. The host shows its window after that frame, so
    // the user never sees an empty view first. A hold not given back in time lapses.
    virtual void ilkKareyiErtele() = 0;
    virtual void ilkKareyeIzinVer() = 0;
    virtual QString girisNoktasi() const = 0;
};

} // namespace tarvix
