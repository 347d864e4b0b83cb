#pragma once

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace tarvix {

class BildirimPaneliDenetleyici;

namespace bildirim_penceresi {
class Kart;
class UstSerit;
} // namespace bildirim_penceresi

// The notification window's content: up to three cards, oldest on top, under the top strip when
// there is more than one, 372 pixels wide and aligned to the bottom-right. It reports its
// laid-out size through the controller, so the native window fits it, and tells the controller
// whether the pointer is over it.
class BildirimPaneli : public QWidget {
    Q_OBJECT
public:
    static constexpr int kGenislik = 372;

    explicit BildirimPaneli(BildirimPaneliDenetleyici *denetleyici, QWidget *ust = nullptr);
    ~BildirimPaneli() override;

    BildirimPaneliDenetleyici *denetleyici() const;
    // The cards in the order shown, top first.
    QList<bildirim_penceresi::Kart *> kartlar() const;
    bildirim_penceresi::UstSerit *ustSerit() const;

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *olay) override;
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;
    void hideEvent(QHideEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void yenile();
    void olcumPlanla();
    void olc();
    int icerikYuksekligi() const;

    QPointer<BildirimPaneliDenetleyici> denetleyici_; // may go first when the window closes
    QWidget *icerik_;
    QHash<QString, QPointer<bildirim_penceresi::Kart>> kartlar_;
    QList<QPointer<QWidget>> cizgiler_;
    QPointer<bildirim_penceresi::UstSerit> serit_;
    int seritKartSayisi_ = -1;
    int seritFazla_ = -1;
    bool olcumPlanli_ = false;
};

} // namespace tarvix
