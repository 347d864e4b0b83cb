#pragma once

#include "app/kabuk/kabuk_durumu.h"

#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>

namespace tarvix {

// The shell's right-hand region: the open panel on a white card, sliding in and out over 240 ms
// while keeping its full width (the region clips it rather than squeezing it). The last panel is
// kept while the region closes, so it stays visible as it slides out.
class SagPanelBolgesi : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSureMs = 240;
    static constexpr int kSagBosluk = 18;
    static constexpr int kAsistanGenisligi = 400;
    static constexpr int kTeamsGenisligi = 420;
    static constexpr int kTeamsGenisGenisligi = 760;

    // kurucu builds a panel's content; genisMi tells whether the team panel's wide mode is on.
    using PanelKurucu = std::function<QWidget *(SagPanel panel, QWidget *ust)>;
    SagPanelBolgesi(PanelKurucu kurucu, std::function<bool()> genisMi, QWidget *ust = nullptr);

    // The region's width for that panel: its own width and the card's right margin, 0 for none.
    static int hedefGenislik(SagPanel panel, bool teamsGenis);

    SagPanel acik() const { return acik_; }
    SagPanel gosterilen() const { return gosterilen_; }
    QWidget *icerik() const { return icerik_; }
    int hedef() const { return hedef_; }
    bool kayiyor() const { return animasyon_.state() == QAbstractAnimation::Running; }

    // The panel state changed (or the wide mode): animate towards the new width.
    void ayarla(SagPanel panel);
    void genislikDegisti();

    QSize sizeHint() const override { return {width(), 0}; }

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    void kartiYerlestir();
    void bitti();

    PanelKurucu kurucu_;
    std::function<bool()> genisMi_;
    SagPanel acik_ = SagPanel::yok;
    SagPanel gosterilen_ = SagPanel::yok;
    QWidget *kart_;
    QPointer<QWidget> icerik_;
    int hedef_ = 0;
    int kartGenisligi_ = 0;
    QVariantAnimation animasyon_;
};

} // namespace tarvix
