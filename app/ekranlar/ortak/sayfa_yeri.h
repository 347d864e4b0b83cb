#pragma once

#include <QObject>

class QBoxLayout;
class QScrollBar;
class QSpacerItem;

namespace tarvix {

// Keeps a page where the user left it while its content is rebuilt from re-read data. The parts
// of the page are replaced one by one, so for a moment the page is shorter and the scroll bar
// would clamp its value, leaving the user near the top once the page is whole again. Once held,
// the place comes back as soon as the page is long enough; the user's own scrolling ends the hold.
class SayfaYeriTutucu : public QObject {
    Q_OBJECT
public:
    explicit SayfaYeriTutucu(QScrollBar *cubuk);

    // Holds the present place until the user scrolls or birak() is called.
    void tut();
    void birak() { tutuluyor_ = false; }
    bool tutuluyor() const { return tutuluyor_; }

    // From now on the page never gets shorter under what the view shows: when a part of it
    // shrinks (a panel loses a card) while the view stands near its end, the height lost stays
    // as empty room at the foot of duzen, the page's own layout, and the place is held, so what
    // stood under the pointer stays where it was. The room goes as the user scrolls up past it,
    // when the view changes its height (the window was resized) and at sonuBirak().
    void sonuTut(QBoxLayout *duzen);
    // Gives the room back at once and holds nothing until the user scrolls again (the user asked
    // for another page: a new period, another view).
    void sonuBirak();
    int ayrilanBosluk() const { return bosluk_; }

private:
    void aralikDegisti(int enFazla);
    void boslukAyarla(int bosluk);
    int gorunumYuksekligi() const;

    QScrollBar *cubuk_;
    int hedef_ = 0;
    bool tutuluyor_ = false;
    QBoxLayout *duzen_ = nullptr;
    QSpacerItem *ayirma_ = nullptr;
    int bosluk_ = 0;
    int sonGorunum_ = -1;
    bool sonuSerbest_ = false;
};

} // namespace tarvix
