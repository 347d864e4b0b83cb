#pragma once

#include <QObject>

class QScrollBar;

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

private:
    void aralikDegisti(int enFazla);

    QScrollBar *cubuk_;
    int hedef_ = 0;
    bool tutuluyor_ = false;
};

} // namespace tarvix
