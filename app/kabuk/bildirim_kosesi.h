#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>

class QWidget;

namespace tarvix {

// Tells the main window where the notification cards may stand without covering a working
// control: the shown screen's area (alan), cut off above the lowest action bar
// (dpxEylemCubuguIsaretle) that reaches into the card column at its right. Published on the
// window as kBildirimKosesiOzelligi (motor/bildirim_kosesi.h), again whenever the area or one of
// its action bars shows, hides, moves or changes size, or yenile is called (a new screen); taken
// away when the area hides. The buttons inside the screen do not shape it: the popup stands in
// one place, its bottom-right, for the first card as for the later ones.
class KabukBildirimKosesi : public QObject {
public:
    explicit KabukBildirimKosesi(QWidget *alan);
    ~KabukBildirimKosesi() override;

    // Measures again on the next turn (a screen was put in the area).
    void yenile();
    // The corner as it was published last, in the window's coordinates.
    QRect kose() const { return kose_; }

    // The corner of an area (in the window's coordinates) above the bars that reach into its
    // card column; the whole area when none does, an empty one when the area is empty.
    static QRect hesapla(const QRect &alan, const QList<QRect> &cubuklar, int sutunGenisligi);

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void olc();
    void yayinla(const QRect &kose);

    QPointer<QWidget> alan_;
    QPointer<QWidget> pencere_;
    QList<QPointer<QWidget>> cubuklar_;
    QTimer zamanlayici_;
    QRect kose_;
};

} // namespace tarvix
