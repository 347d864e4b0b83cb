#pragma once

#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_sekme_seridi.h"
#include "app/kit/sarmali_duzen.h"

#include <QList>
#include <QString>

#include <functional>

namespace tarvix {

// The header card a module's page opens with: an optional back button, the icon on a pale tile,
// the title and the subtitle at the left, the page's action elements at the right (the two groups
// wrap under each other when narrow), and, when given, a row of tabs under them. It holds no data:
// the page says which tab is selected, and choosing another one reports the tab (its hedef says
// what it opens); the page that follows builds the header again.
class DpxModulBaslik : public DpxKart {
    Q_OBJECT
public:
    struct Ayar {
        Ikon simge{};
        QString baslik{};
        QString altBaslik{};
        std::function<void()> geri{}; // the back button, when given
        QList<QWidget *> eylemler{};  // taken over; may be empty
        // Where the actions stand on the title's line: at its top, or centred on the tile.
        SarmaliDuzen::SatirHizasi eylemHizasi = SarmaliDuzen::SatirHizasi::ust;
        QList<DpxSekme> sekmeler{};
        QString seciliAnahtar{};
        std::function<void(const DpxSekme &)> sekmeSecildi{};
    };

    explicit DpxModulBaslik(Ayar ayar, QWidget *ust = nullptr);

    const QString &seciliAnahtar() const { return seciliAnahtar_; }
    // The same tabs with another one selected: it is brought into view after the next frame.
    void seciliAnahtarAyarla(const QString &anahtar);
    // The tabs again with new pills (a live count changed); nothing without tabs.
    void sekmeleriAyarla(QList<DpxSekme> sekmeler);
    // Null without tabs.
    DpxSekmeSeridi *sekmeSeridi() const { return serit_; }

    // The page's action elements shown, or hidden while the page offers nothing (its list was
    // refused): the title and the tabs stay.
    void eylemleriGosterAyarla(bool goster);

    // On a short page the header gives its room to the content: the subtitle goes, and where the
    // tabs say the page (no back button, no actions) the title line goes too, as the shell's top
    // bar names the page already. The page says when; back to the full header with false.
    void sikiAyarla(bool siki);
    bool siki() const { return siki_; }

    // As tall as its width needs: the actions that wrap under the title make it taller.
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    QString seciliAnahtar_;
    DpxSekmeSeridi *serit_ = nullptr;
    QWidget *ustSatir_ = nullptr;
    QWidget *eylemler_ = nullptr;
    QWidget *altBaslik_ = nullptr;
    QSpacerItem *sekmeAraligi_ = nullptr;
    bool basligiAtlanabilir_ = false;
    bool siki_ = false;
};

} // namespace tarvix
