#pragma once

class QObject;

namespace tarvix {

// What the sale screen's controller needs to know of, and do to, the widgets that show it. The
// controller works without one (a till driven by a program): nothing is then shown, focused or
// above it.
class KasaSatisGorunumu {
public:
    virtual ~KasaSatisGorunumu() = default;

    virtual bool gorunur() const = 0;
    // A dialog or another page covers the screen.
    virtual bool ustteBaskaSeyVar() const = 0;
    virtual bool okuyucuOdakta() const = 0;
    virtual bool okuyucuYerlesik() const = 0;
    // Another editable text field that is not read-only holds the keyboard focus.
    virtual bool baskaMetinAlaniOdakta() const = 0;
    // Whether the object is the screen or inside it.
    virtual bool icinde(const QObject *nesne) const = 0;
    // This screen is a page pushed over another one (the full-screen copy).
    virtual bool geriSayfaVar() const = 0;

    virtual void okuyucuyaOdaklan(bool tumunuSec) = 0;
    // Closes every dialog and page over the screen.
    virtual void usttekileriKapat() = 0;
    // Takes the keyboard focus away from wherever it is on the screen.
    virtual void odagiBirak() = 0;
    // The full-screen copy: pushed over the whole window; the controller hears of its close
    // through tamEkranKopyasiKapandi.
    virtual void tamEkranKopyasiAc() = 0;
    // Closes this page (the full-screen copy going back).
    virtual void sayfayiKapat() = 0;
};

} // namespace tarvix
