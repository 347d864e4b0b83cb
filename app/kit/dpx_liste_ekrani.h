#pragma once

#include <QWidget>

#include <chrono>
#include <functional>

class QHBoxLayout;
class QProgressBar;
class QScrollArea;
class QTimer;
class QVBoxLayout;

namespace tarvix {

class DpxListeKarti;

// The frame of a list screen: a scrolling page (18 px around, 14 between its parts) with the
// module header's place at its top, under it the 2 px line that runs while a newer page is on its
// way (the rows shown stay), the owner's parts over the list card (a filter card, KPI tiles), the
// card (DpxListeKarti: the list's states, table and pager) and the owner's parts under it. F5
// anywhere in the window reloads. The page is the first part of a row (kok), beside which a
// screen may put a side part (the barcode station).
class DpxListeEkrani : public QWidget {
    Q_OBJECT
public:
    explicit DpxListeEkrani(QWidget *ust = nullptr);
    ~DpxListeEkrani() override;

    // The list's card, a DpxListeKarti or the module's own made on it; taken over. Given once,
    // when the screen has what the card's actions need. While the card shows a refused right the
    // module header's actions are hidden: a refused screen offers nothing it refuses.
    void kartKoy(DpxListeKarti *kart);
    // The module header at the top; a second call replaces the first (the old one goes later).
    void baslikKoy(QWidget *baslik);
    // A part of the owner's over the card, in the order given, and one under it.
    void ustuneEkle(QWidget *parca);
    void altinaEkle(QWidget *parca);
    // The thin line under the header, over the gap there: nothing moves when it comes or goes.
    // It shows once a newer page has been on its way kIlerlemeGecikmesi, so a quick one never
    // flashes it.
    void yenileniyorAyarla(bool yenileniyor);
    static constexpr std::chrono::milliseconds kIlerlemeGecikmesi{200};
    // What F5 does.
    void tazelemeAyarla(std::function<void()> tazele);
    // After the rows changed: their new heights reach the card, the page and its scroll bar in
    // this turn, so the frame that shows the rows is the only one (left to the event loop, each
    // level's new size came a pass later and the page's a frame later, repainting the card again).
    void yerlesimiTamamla();

    DpxListeKarti *kart() const { return kart_; }
    QProgressBar *ilerleme() const { return ilerleme_; }
    QWidget *baslik() const { return baslik_; }
    // The row the page stands in, the page and its column, for a side part that moves between
    // beside the page and its top.
    QHBoxLayout *kok() const { return kok_; }
    QScrollArea *kaydirma() const { return kaydirma_; }
    QWidget *sayfa() const { return sayfa_; }
    QVBoxLayout *icerik() const { return icerik_; }

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void ilerlemeyiYerlestir();
    void reddiUygula(); // the header's actions as the card's state allows

    QHBoxLayout *kok_;
    QScrollArea *kaydirma_;
    QWidget *sayfa_;
    QVBoxLayout *icerik_;
    QWidget *baslikYeri_;
    QWidget *baslik_ = nullptr;
    QProgressBar *ilerleme_;
    QTimer *ilerlemeGecikmesi_;
    QWidget *kartYeri_;
    DpxListeKarti *kart_ = nullptr;
    std::function<void()> tazele_;
};

} // namespace tarvix
