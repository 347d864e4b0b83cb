#pragma once

#include "app/kit/ikon_yazi_tipi.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

namespace tarvix {

class Kapsayici;
class SekmeSeridi;

// One tab of a module header. A tab is a route: choosing it selects the route in the main window,
// or, with the web flag, opens the route as a path of the web panel in the browser.
struct ModulSekme {
    QString anahtar; // compared with the header's selected key
    QString etiket;
    QString rota;
    Ikon simge{};
    bool web = false;
    std::optional<QString> rozet{};     // shown in a pill after the label unless empty
    std::optional<QColor> rozetRengi{}; // the pill's fill; without it light grey with grey text
};

// The header most module screens open with: the module's icon, title and subtitle, the screen's
// action elements, and a row of tabs that scrolls sideways when it does not fit. It holds no data:
// the screen says which tab is active, and choosing a tab changes the route, whose screen builds
// the header again.
class ModulBaslik : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        Ikon simge{};
        QString baslik{};
        QString altBaslik{};
        QString seciliAnahtar{};
        QList<ModulSekme> sekmeler{};
        QList<QWidget *> eylemler{}; // taken over by the header; may be empty
    };

    ModulBaslik(Kapsayici &kapsayici, Ayar ayar, QWidget *ust = nullptr);
    ~ModulBaslik() override;

    const QString &seciliAnahtar() const;
    // The same tabs with another one active: it is brought into view after the next frame.
    void seciliAnahtarAyarla(const QString &anahtar);

    static constexpr int kKose = 14;
    static constexpr int kAltBosluk = 14; // before the screen's content

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    SekmeSeridi *serit_;
};

} // namespace tarvix
